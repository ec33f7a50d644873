/*
 * Keeps a stack of scenes and brings what is shown into line with its top once a frame. Pushing,
 * replacing and popping only edit the stack and note a fade; the next advance() sees that shown_
 * differs from the top, begins the change, runs the scheduler and ends a fade that is over.
 * Drawing is prepared separately, by prepareToDraw().
 */
#include "engine/scene/Director.h"

#include "engine/input/Events.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Director::pushScene(Scene* scene, float fadeSeconds)
{
    if (!scene)
        return;
    stack_.emplace_back(scene);
    nextFadeSeconds_ = fadeSeconds;
}

void Director::replaceScene(Scene* scene, float fadeSeconds)
{
    // Holding the replaced scene keeps it alive over the pop, so passing the running scene itself
    // still pushes a live object.
    const Handle<Scene> replaced = runningScene();
    if (scene && replaced)
        stack_.pop_back();
    pushScene(scene, fadeSeconds);
}

void Director::popScene(float fadeSeconds)
{
    if (!sceneBelow())
        return;
    const Handle<Scene> popped = runningScene();
    stack_.pop_back();
    nextFadeSeconds_ = fadeSeconds;
}

void Director::setNotificationNode(Node* node)
{
    if (const Handle<Node> previous = std::exchange(notificationNode_, node); previous && previous != node) {
        previous->exit();
        previous->cleanup();
    }
    if (node)
        node->enter();
}

void Director::advance(float seconds)
{
    changeBeginning_ = shown_ != runningScene();
    if (changeBeginning_)
        beginChange();
    scheduler().advance(seconds);
    // The frame that begins the change counts too: a fade of 0.5 s with frames of 0.25 s ends in
    // the second.
    if (leaving_ && (fadeElapsed_ += seconds) >= fadeSeconds_)
        finishChange();
    framePool::drain();
}

void Director::prepareWhenDrawn(Node* node)
{
    if (node && std::ranges::none_of(toPrepare_, [node](const Weak<Node>& waiting) { return waiting.get() == node; }))
        toPrepare_.emplace_back(node);
}

void Director::prepareToDraw()
{
    // A node that prepares itself may ask again, for the next frame.
    for (Weak<Node>& waiting : std::exchange(toPrepare_, {}))
        if (Node* node = waiting.get(); node && draws(*node))
            node->prepareToDraw();
        else if (node)
            prepareWhenDrawn(node);
}

bool Director::draws(const Node& node) const
{
    if (!node.isShown())
        return false;
    const Node* root = &node;
    while (root->getParent())
        root = root->getParent();
    return root == sceneToDraw() || root == notificationNode_.get();
}

void Director::beginChange()
{
    // A change during a fade ends that fade first, since leaving_ has room for one scene.
    finishChange();
    input().cancelTouches();
    leaving_ = std::exchange(shown_, runningScene());
    fadeSeconds_ = nextFadeSeconds_;
    fadeElapsed_ = 0;
    if (fadeSeconds_ <= 0)
        finishChange();
    shown_->enter();
}

void Director::finishChange()
{
    Handle<Scene> left = std::move(leaving_);
    if (!left || left == shown_)
        return;
    retire(left);
    // Dropped before the callback, which would otherwise run while this handle still kept the
    // scene alive.
    left = nullptr;
    if (afterSceneLeft_ && !shuttingDown_)
        afterSceneLeft_();
}

void Director::retire(Scene* scene)
{
    scene->exit();
    if (std::find(stack_.begin(), stack_.end(), scene) == stack_.end())
        scene->cleanup();
}

void Director::shutDown()
{
    shuttingDown_ = true;
    input().clear();
    finishChange();
    if (const Handle<Scene> last = std::move(shown_))
        retire(last);
    // Each is popped before retire(), which cleans up only what is no longer on the stack.
    while (const Handle<Scene> top = runningScene()) {
        stack_.pop_back();
        retire(top);
    }
    setNotificationNode(nullptr);
    events().clear();
    scheduler().clear();
    framePool::drain();
    *this = Director();
}

Director& director()
{
    static auto& instance = *new Director; // shutDown() ends the scenes, not the order of static destructors
    return instance;
}

} // namespace engine
