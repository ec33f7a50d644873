// UIHeroInfo: the flourishes of a new star, a new step, a piece put on and a skill raised.

#include "screens/hero/detail/UIHeroInfo.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "screens/hero/detail/UpgradePanels.h"
#include "ui/core/ScreenRegistry.h"

#include "ui/dialogs/CUIShowReward.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemCom.h"

using engine::Vec2;

namespace {

namespace act = engine::act;

constexpr Vec2 kAboveFigure{490, 920};

/// The pieces that fly into the hero start this far below their cells' place on the screen, taken in the page's space.
constexpr Vec2 kFlightLift{0, 264};
constexpr int kFlightDepth = 20;

/// The piece of the slot that flies into the hero at a step-up; it stays until the step-up panel goes.
std::string flyingPieceName(int slot)
{
    return fmt::format("EquipAnimation{}", slot);
}

} // namespace

void UIHeroInfo::delayPlayHeroStarAnimation()
{
    // The lock starts at once, before the effect does; the timer in `playUpgrade` ends it, 0.1 +
    // 1.1 = 1.2 seconds later.
    lockUI();
    timers().once("playHeroStarUpAnimation", 0.1f, [this] {
        playAnimation("Star");
        playUpgrade("GUI/UI_HeroEffect/Effect_1.ExportJson", [this] {
            starUpPanel_ = engine::make<UIHeroInfo_Evolution>(*ownedHero(heroId_), [this] { closeStarUpUI(); });
            starUpPanel_->setName("herostarUI");
        });
    });
}

void UIHeroInfo::delayPlayHeroStepAnimation()
{
    lockUI();
    timers().once("playHeroStepUpAnimation", 0.5f, [this] {
        playHeroEquipAnimation();
        playUpgrade("GUI/UI_HeroEffect/Effect_2.ExportJson", [this] { showStepUpUI(); });
    });
}

void UIHeroInfo::delayPlayHeroEquipAnimation()
{
    AudioManager::getInstance()->playEffsound_equip();
    lockUI();
    timers().once("playEquipPlusAnimation", 0.5f, [this] { playTextPlusAnimation(beforePress_); });
    // `playUpgrade` is not run for a piece put on, so its lock needs a timer of its own.
    timers().once("unLockUI", 1.5f, [this] { unLockUI(); });
}

void UIHeroInfo::playSkillUpAnimation(SkillKindIndex slot)
{
    // The row is looked for first, since `operator[]` would insert a null row for a slot without
    // one.
    if (skillRows_.contains(slot) && !isSpecialSkill(slot))
        skillRows_[slot]->playSkillUpAnimation();
}

// What a new star and a new step share: effect, cheer and floating gains start together, and
// `showPanel` runs 1.1 seconds later if the same hero is still on view.
void UIHeroInfo::playUpgrade(const char* effectFile, Event showPanel)
{
    const Panel effect = Panel::load(effectFile);
    addAt(this, effect.root(), {0, 40}, 20);
    effect.playAnimation("Effect", [done = effect.root()] { done->runAction(act::removeSelf()); });

    if (CustomSpAnim* skeleton = figure_ ? figure_->getSpineAnim() : nullptr) {
        // The win replaces what track 0 plays, a second one is queued behind it, and the idle then
        // loops until something else is set.
        skeleton->setAnimation(0, Role::ANIM_WIN, false);
        skeleton->addAnimation(0, Role::ANIM_WIN, false);
        skeleton->addAnimation(0, Role::ANIM_IDLE, true);
    }
    playTextPlusAnimation(beforeChange_);

    // The buttons stay live meanwhile, so the player may have left, or gone on to another hero.
    timers().once("showPanel", 1.1f, [this, heroId = heroId_, showPanel = std::move(showPanel)] {
        // Comes before the test below, so the lock ends even when the player has left and no panel
        // opens.
        unLockUI();
        closeStarUpUI();
        // `closeStepUpUI` would also remove the pieces, and some are still in the air: the one of
        // slot 5 starts at 0.5 seconds and lands at 1.5, after this timer.
        if (stepUpPanel_) // the pieces that have just flown stay
            std::exchange(stepUpPanel_, {})->removeFromParent();
        if (isVisible() && heroId == heroId_)
            showPanel();
    });
}

void UIHeroInfo::playHeroEquipAnimation()
{
    // The hero already has the new step, so the pieces used up are those of the one before: at
    // step 4 the record of step 3 is read.
    const auto* step =
        TABLES::HeroStep::find(TABLES::THeroStepType::idOf(heroId_, ownedHero(heroId_)->GetStepLv() - 1));
    for (int slot = 0; step && slot < kEquipSlotCount; ++slot) {
        // A cell at (100, 700) sends its piece off from (110, 446).
        const Vec2 start = equipment_[slot]->getWorldPosition() - kFlightLift + Vec2(10, 10);
        UIItemCom* piece = addAt(root(), UIItemCom::create(), start, kFlightDepth);
        piece->setName(flyingPieceName(slot));
        piece->setByItemID(step->equipment[slot]);
        piece->setTouchEnabled(false);
        piece->setScale(0.9f);
        // The slots start 0.1 seconds apart. A landed piece stays as a node at a thousandth of its
        // size until `removeFlyingPieces`.
        piece->runAction(act::sequence(
            {act::delay(0.1f * slot), act::spawn({act::jumpTo(1, {470, 770}, 150, 1), act::scaleTo(1, 0.001f)})}));
    }
}

void UIHeroInfo::playTextPlusAnimation(const HeroPropertyList& before)
{
    for (int i = 0; const std::string& gain : getPlusNum(properties_, before)) {
        engine::Text* label = addAt(flourish_, makeOutlinedText(24, {241, 229, 121}), kAboveFigure);
        label->setName(fmt::format("textPlus{}", i));
        label->setText(gain);
        label->setOpacity(0);
        // Each gain starts 0.75 seconds after the one before: the third at 1.5, to be removed at
        // 3. `i` grows here, after the name has used it.
        const float start = 0.75f * i++;
        label->runAction(
            act::sequence({act::delay(start), act::fadeIn(0.1f),
                           act::spawn({act::moveBy(1.5f, {0, 50}), act::fadeOut(1.5f), act::scaleTo(1.5f, 0.9f)})}));
        // Gone a moment before its rise ends, nearly faded.
        label->runAction(act::sequence({act::delay(start + 1.5f), act::removeSelf()}));
    }
}

void UIHeroInfo::showStepUpUI()
{
    // Without values from before, the max HP shows the same number on both sides.
    const HeroPropertyList& before = beforeChange_.empty() ? properties_ : beforeChange_;
    // The new skill's id is cleared as it is handed over, so a later panel does not announce it
    // again.
    stepUpPanel_ = engine::make<UIStepUp>(
        *ownedHero(heroId_), UIStepUp::Change{before[kMaxHpProperty].base, properties_[kMaxHpProperty].base},
        UIStepUp::Change{previousBattlePower_, battlePower_}, std::exchange(newSkillId_, 0),
        [this] { showReimburse(); });
    stepUpPanel_->setName("herostepUI");
}

void UIHeroInfo::showReimburse()
{
    closeStepUpUI();
    std::vector<UIShowReward::RewardDataBase> rewards;
    // Counts and item ids are paired by index: refunds of {3, 0} give one reward, three of
    // `kRefundItems[0]`.
    for (std::size_t i = 0; i < refunds_.size(); ++i)
        if (refunds_[i] > 0)
            rewards.push_back({UIShowReward::Kind::Item, kRefundItems[i], refunds_[i]});
    if (!rewards.empty())
        uicontroler::CUIShowReward::getInstance()->open(rewards);
    ScreenRegistry::instance().hooks().guideOnSecondBar();
}

bool UIHeroInfo::isHeroStarupUIOpen() const
{
    return starUpPanel_.get() != nullptr;
}

bool UIHeroInfo::isHeroStepupUIOpen() const
{
    return stepUpPanel_.get() != nullptr;
}

void UIHeroInfo::closeStarUpUI()
{
    // The member is emptied before the node is removed, so a second call finds nothing to do.
    if (starUpPanel_)
        std::exchange(starUpPanel_, {})->removeFromParent();
}

void UIHeroInfo::closeStepUpUI()
{
    if (stepUpPanel_)
        std::exchange(stepUpPanel_, {})->removeFromParent();
    // Outside the test, so the pieces go even when no panel is open.
    removeFlyingPieces();
}

void UIHeroInfo::removeFlyingPieces()
{
    for (int slot = 0; slot < kEquipSlotCount; ++slot)
        root()->removeChildByName(flyingPieceName(slot));
}
