// The skip button that the summon rituals place in code over their layouts, with its label.
#pragma once

#include "engine/widgets/Widgets.h"

namespace summon {

struct SkipButton {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;

    /// Added to `parent` at z and z + 1, shown and touchable.
    static SkipButton make(engine::Node* parent, engine::Vec2 place, int z, std::function<void()> tapped);

    void setShown(bool shown) const;
    /// Transparent and untouchable, or fading in to touchable.
    void vanish() const;
    void fadeIn(float delay, float seconds) const;
};

} // namespace summon
