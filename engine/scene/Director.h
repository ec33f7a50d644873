// The stack of scenes, the fades between them, and the beat of a frame.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Viewport.h"

#include <functional>

namespace engine {

/// A change of the stack shows in runningScene() at once; the new scene enters when the next frame begins.
/// The old one goes on running, without input, until the fade is over. Then it exits, and is cleaned up and
/// let go unless it is still on the stack.
class Director {
public:
    void pushScene(Scene* scene, float fadeSeconds = 0);
    /// On an empty stack this is a push.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// Never pops the last scene.
    void popScene(float fadeSeconds = 0);

    /// The top of the stack, so during a fade the incoming scene. Null before the first.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    Scene* sceneBelow() const { return stack_.size() < 2 ? nullptr : stack_[stack_.size() - 2].get(); }
    bool isChangingScene() const { return leaving_ || shown_ != runningScene(); }
    /// From the advance that began a change of scene until the next: the scene coming has entered in this frame,
    /// which has most often built it too.
    bool isChangeBeginning() const { return changeBeginning_; }

    /// A node that outlives every scene, is drawn over them and hears input before them.
    void setNotificationNode(Node* node);
    Node* notificationNode() const { return notificationNode_; }

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }

    /// While stopped, the main loop neither advances nor draws.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// Asks the main loop to finish.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    /// Called once a scene has been left and let go, when what only it showed can be freed.
    void setAfterSceneLeft(std::function<void()> callback) { afterSceneLeft_ = std::move(callback); }

    /// One frame, short of drawing: scene changes, actions and timers, then the release of unheld objects.
    void advance(float seconds);

    /// Has the node's prepareToDraw() called by the first frame that draws it shown, once.
    void prepareWhenDrawn(Node* node);
    /// A frame's first step of drawing. A frame that draws nothing, as a headless one, takes it all the same, so that
    /// it holds what a drawn frame would.
    void prepareToDraw();

    /// What a frame shows, back to front: this scene, black of this opacity (0 to 1), the notification node.
    Scene* sceneToDraw() const { return leaving_ && fadeElapsed_ < fadeSeconds_ / 2 ? leaving_ : shown_; }
    /// The scene that a fade will show once the one it leaves has faded out, or null.
    Scene* sceneComing() const { return leaving_ && sceneToDraw() == leaving_ ? shown_.get() : nullptr; }
    float fadeOpacity() const { return leaving_ ? 1 - std::abs(2 * fadeElapsed_ / fadeSeconds_ - 1) : 0; }

    /// Lets go of all scenes, timers, listeners and events, ready for another start.
    void shutDown();
    bool isShuttingDown() const { return shuttingDown_; }

private:
    void beginChange();
    void finishChange();
    void retire(Scene* scene);

    /// Whether the frame draws the node: it is shown, under the scene drawn or the notification node.
    bool draws(const Node& node) const;

    std::vector<Handle<Scene>> stack_;
    std::vector<Weak<Node>> toPrepare_;
    Handle<Scene> shown_;
    Handle<Scene> leaving_;
    Handle<Node> notificationNode_;
    std::function<void()> afterSceneLeft_;
    float nextFadeSeconds_ = 0;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    float frameInterval_ = 1.0f / 60;
    bool animating_ = true;
    bool ending_ = false;
    bool shuttingDown_ = false;
    bool changeBeginning_ = false;
};

Director& director();

} // namespace engine
