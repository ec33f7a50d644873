// The short list over a hero's head of what a move has gained and lost it.
#pragma once

#include "engine/widgets/Layout.h"
#include "ui/common/Abilities.h"

/// The first row is the lowest.
class UIPropertyDelta final : public engine::Widget {
public:
    UIPropertyDelta();
    static UIPropertyDelta* create() { return engine::make<UIPropertyDelta>(); }

    /// The row stays transparent until the list enters.
    void addBuff(const Buff_Ability& change);
    void clearAllBuff();
    void playEnterAnimation();
    void playExitAnimation();

private:
    static engine::Widget* getPropertyComponent(const Buff_Ability& change);
    void typesetComponent();

    engine::Layout* container_ = engine::Layout::create();
    std::vector<engine::Widget*> rows_;
};
