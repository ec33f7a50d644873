/*
 * Switches a dot between a bright and a grey image, with different scales for passed, resting and
 * playable. updateStatus lets a normal dot be touched only while it is the current one; in other
 * story types it is mere scenery. stepOutAction brings the dot in, nowPlayStepAction lights it and
 * nowEndStepAction retires it.
 */
#include "screens/campaign/map/UIStageStepSmall.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kPassedScale = 0.6f;
constexpr float kRestingScale = 0.55f;

void popOut(Node* dot, float overshoot, float scale)
{
    dot->setVisible(true);
    dot->setScale(0.1f);
    // Grows past the final size in 0.5 s, then settles back in 0.3 s.
    dot->runAction(act::sequence({act::scaleTo(0.5f, overshoot), act::scaleTo(0.3f, scale)}));
}

} // namespace

UIStageStepSmall::UIStageStepSmall(Panel map, int step, Touched touched)
    : UIStageStepBase(map, step, "UI_009_004_2.pkm", std::move(touched))
{
    setPicture(gray_, "UI_009_004_1.pkm");
}

void UIStageStepSmall::updateStatus(LevelType type, bool open, bool now)
{
    showRoad(true);
    if (!CheckStoryBattleKind(type))
        return;
    // Outside the normal type a dot counts as passed even with open false: it shows bright at 0.6
    // and takes no touch.
    const bool passed = open || type != LevelType::Normal;
    bright_->stopAllActions();
    bright_->setScale(passed ? kPassedScale : 1);
    bright_->setVisible(passed || now);
    bright_->setTouchEnabled(!passed && now);
    gray_->setVisible(!passed && !now);
}

void UIStageStepSmall::changeLevelTypeReset(LevelType type)
{
    if (std::exchange(type_, type) == type)
        return;
    showRoad(false);
    // A pop that the reset cuts short would leave its dot at a fraction of its size.
    for (Widget* dot : {bright_, gray_}) {
        dot->stopAllActions();
        dot->setScale(1);
        dot->setVisible(false);
    }
    gray_->setTouchEnabled(false);
}

void UIStageStepSmall::nowPlayStepAction()
{
    gray_->setVisible(false);
    setActive(bright_, true);
    bright_->setScale(kRestingScale);
    bright_->runAction(act::scaleTo(0.3f, 1));
}

void UIStageStepSmall::nowEndStepAction()
{
    bright_->setTouchEnabled(false);
    bright_->setScale(kRestingScale);
}

void UIStageStepSmall::stepOutAction()
{
    if (type_ == LevelType::Normal)
        popOut(gray_, 1.2f, 1);
    else if (CheckStoryBattleKind(type_))
        popOut(bright_, 0.57f, kRestingScale);
}
