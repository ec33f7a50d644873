// One named animation of one layout: keys that pose its widgets over time.
#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

#include <memory>

namespace engine {

/// Owned by its layout. It runs on scheduler time while the layout is in the running scene and not paused, and is no
/// action: stopping the layout's actions or cleaning it up leaves it alone.
class LayoutAnimation {
public:
    /// The keys, which all clones of a layout share.
    struct Clip;

    /// From one entry of a file's "actions".
    static std::shared_ptr<const Clip> readClip(const Value& description);

    LayoutAnimation(std::shared_ptr<const Clip> clip, Node& root);

    const std::string& name() const;
    const std::shared_ptr<const Clip>& clip() const { return clip_; }

    /// Starts from the beginning, posing the widgets at once. `onEnd` is called at the end of every pass.
    void play(std::function<void()> onEnd = {});
    /// Leaves the widgets as they are, and forgets the end callback.
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;

    void setLoop(bool loops) { loops_ = loops; }
    bool isLooping() const { return loops_; }
    /// The seconds that one frame of the keys lasts.
    void setUnitTime(float seconds);
    float getUnitTime() const { return unitTime_; }
    float getTotalTime() const;

    /// Poses the widgets at once, playing or not. The time is kept within the animation's length.
    void setCurrentTime(float seconds);
    float getCurrentTime() const { return frame_ * unitTime_; }

private:
    void advance(float seconds);
    void poseAt(float frame);

    std::shared_ptr<const Clip> clip_;
    std::vector<Weak<Node>> targets_; // one for each track
    std::function<void()> onEnd_;
    Timers timers_;
    float unitTime_;
    float frame_ = 0;
    bool loops_;
};

} // namespace engine
