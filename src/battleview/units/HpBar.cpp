/*
 * Shows a unit's health, action timer, shield, SP, element, boss mark and buffs on one small
 * panel. Setters change the stored values and mostly the bars too; update() then lets the slower
 * of the two health bars catch up, redraws shield and SP, and fetches the buffs from the unit. Two
 * health bars lie on each other, so that a loss or a gain stays visible for a moment. The widgets
 * are found during initWithParam(), so nothing else may be called before it has succeeded.
 */
#include "battleview/units/HpBar.h"

#include "battle/buffs/TblDefBuff.h"
#include "battle/units/BattleUnitProtocol.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "session/GameObjs.h"
#include "ui/screen/Panel.h"

using namespace engine;
using GameConst::EActor;
using manager::MyPicManager;

namespace {

constexpr int kElementCount = 8;
constexpr float kCatchUpFrames = 60; // each frame closes this part of the gap
constexpr float kFlashSeconds = 1.8f;
constexpr float kFlashFadeSeconds = 0.5f;

constexpr float kBarX = 71;
constexpr float kHpBarY = 37;
constexpr float kIconPitch = 23;
constexpr Vec2 kFirstIcon{13, 13};

/// Nothing, and logged, when the unit's record is missing.
std::optional<int> elementOf(int id, EActor kind)
{
    if (kind == EActor::Hero) {
        if (const auto* hero = TABLES::Hero::find(id))
            return hero->majorResist;
        engine::logf("Data Error: heroType ID(%d) is wrong!", id);
    } else if (kind == EActor::Npc) {
        if (const auto* npc = TABLES::NPC::find(id))
            return npc->majorResist;
        engine::logf("Data Error: npcType ID(%d) is wrong!", id);
    } else {
        // Other kinds have no record to look up; 0 is a valid answer for them, whereas an empty
        // one makes the creation fail.
        return 0;
    }
    return std::nullopt;
}

/// Nothing, and logged, when a record of the chosen battle is missing.
std::optional<bool> isBossOfChosenBattle(int npcId)
{
    const int battleId = GameObjs::getSelectBattleData().battleId;
    const auto* battle = TABLES::BattleData::find(battleId);
    if (!battle) {
        engine::logf("Data Error: battleData ID(%d) is wrong!", battleId);
        return std::nullopt;
    }
    const int layoutId = battle->bossWave().npcLayout;
    if (const auto* layout = TABLES::NPCLayout::find(layoutId))
        return layout->boss == npcId;
    engine::logf("Data Error: NPCLayout ID(%d) is wrong!", layoutId);
    return std::nullopt;
}

} // namespace

void HpBar::Gauge::setMax(int value)
{
    // At least 1, because percent() divides by it. The current value is then set again, as its
    // upper limit may have changed.
    max = std::max(value, 1);
    setNow(now);
}

float HpBar::Gauge::percent() const
{
    // Whole percents, rounded down: 2 of 3 gives 66, and 1 of 300 gives 0. The 64-bit product
    // avoids an overflow from about 21 million on. update() compares bars with this result for
    // equality, which works because they were set from the same whole number.
    return static_cast<float>(std::int64_t{now} * 100 / max);
}

float HpBar::Gauge::shownPercent() const
{
    return inLayout ? bar->getPercent() : 0;
}

void HpBar::Gauge::refresh() const
{
    bar->setPercent(percent());
}

HpBar* HpBar::createWithParam(int id, EActor kind, int hp)
{
    auto* bar = make<HpBar>();
    return bar->initWithParam(id, kind, hp) ? bar : nullptr;
}

bool HpBar::initWithParam(int id, EActor kind, int hp)
{
    const auto element = elementOf(id, kind);
    // Only an NPC whose own record was found is looked up in the battle; for others the answer is
    // a plain false. Both lookups come before any widget is loaded, so a failure leaves nothing
    // half built.
    const auto isBoss = element && kind == EActor::Npc ? isBossOfChosenBattle(id) : false;
    if (!element || !isBoss.has_value())
        return false;

    findWidgets();
    root_->setAnchorPoint({0.6f, 0});
    setContentSize(root_->getContentSize());
    setCascadeOpacity(true);

    kindIcon_->setVisible(false);
    kindIcon_->setScale(0.8f);
    kindIcon_->setLocalZOrder(20);
    // Numbers above the last element share the picture of 0: 3 loads UI_043_003.pkm, and 9 loads
    // UI_043_000.pkm.
    MyPicManager::loadToImageView(kindIcon_, fmt::format("UI_043_{:03}.pkm", *element <= kElementCount ? *element : 0));
    mark_->setVisible(false);
    // Whether a unit has the mark is kept in the opacity, because setHPBarVisible() switches the
    // visibility for every unit alike. setLeader() relies on this too.
    mark_->setOpacity(*isBoss && kindIcon_->getOpacity() != 0 ? 255 : 0);

    // The maximum goes first, since the current value is limited by it.
    hp_.setMax(hp);
    hp_.setNow(hp);
    scheduleUpdate();
    return true;
}

void HpBar::findWidgets()
{
    const Panel panel = Panel::load("GUI/HpBar/BloodBar_2.ExportJson", this);
    const auto fullBar = [&panel](const char* name) {
        auto* bar = panel.find<LoadingBar>(name);
        bar->setPercent(100);
        return bar;
    };
    const auto gauge = [&](const char* bar, const char* background) {
        // Asked separately because the bar is used below whether or not the layout has it;
        // shownPercent() reports 0 for one that is absent.
        const bool inLayout = panel.findIfPresent<LoadingBar>(bar) != nullptr;
        return Gauge{.bar = fullBar(bar), .background = panel.find(background), .inLayout = inLayout};
    };
    root_ = panel.root();
    hp_ = gauge("ProgressBar_1", "Bg_1");
    trail_ = fullBar("ProgressBar_2");
    action_ = gauge("ProgressBar_3", "Bg_2");
    shield_ = gauge("ProgressBar_4", "Bg_3");
    sp_ = gauge("ProgressBar_5", "Bg_4");
    kindIcon_ = panel.find<ImageView>("Pic");
    mark_ = panel.find("BossPic");
    for (std::size_t i = 0; i < buffIcons_.size(); ++i)
        buffIcons_[i].image = panel.find<ImageView>(fmt::format("Mode_{}", i + 1));
}

// ---- Values.

void HpBar::modifyHP(int change)
{
    // Cut to what can really happen: at 30 of 100, a change of -50 becomes -30 and one of +90
    // becomes +70. If nothing is left, the last change is kept and the bar does not flash.
    change = change < 0 ? std::max(change, -hp_.now) : std::min(change, hp_.max - hp_.now);
    if (change == 0)
        return;
    lastHpChange_ = change;
    // Only one bar jumps to the new value: the front one for a loss, the trailing one for a gain.
    // update() recognises the direction by this and moves the other.
    hp_.now += change;
    (change < 0 ? hp_.bar : trail_)->setPercent(hp_.percent());
    flashIfHidden();
}

void HpBar::setMaxHP(int max)
{
    hp_.setMax(max);
    refreshBothHpBars();
}

void HpBar::setNowHP(int now)
{
    hp_.setNow(now);
    refreshBothHpBars();
}

void HpBar::refreshBothHpBars()
{
    hp_.refresh();
    trail_->setPercent(hp_.percent());
}

void HpBar::setMaxAS(int max)
{
    action_.setMax(max);
    action_.refresh();
}

void HpBar::setNowAS(int now)
{
    action_.setNow(now);
    action_.refresh();
}

void HpBar::setMaxShield(int max)
{
    shield_.setMax(max);
    shield_.refresh();
}

void HpBar::setNowShield(int now)
{
    const int before = shield_.now;
    shield_.setNow(now);
    // Compared after the value has been set, so that a call which leaves the shield as it was
    // causes no flash. The bar itself is redrawn by update().
    if (shield_.now != before)
        flashIfHidden();
}

void HpBar::setMaxSP(int max)
{
    sp_.setMax(max);
    sp_.refresh();
}

// ---- What is shown.

void HpBar::flashIfHidden()
{
    if (!autoHide_)
        return;
    // Ends the fade of an earlier flash, which would otherwise darken the bar while the new one
    // should still be showing.
    root_->stopAllActions();
    root_->setOpacity(255);
    root_->runAction(act::sequence({act::delay(kFlashSeconds), act::fadeOut(kFlashFadeSeconds)}));
}

void HpBar::setHPBarVisible(bool visible, bool autoHide)
{
    kindIcon_->setVisible(visible);
    mark_->setVisible(visible);
    trail_->setVisible(visible);
    for (const BuffIcon& icon : buffIcons_)
        icon.image->setVisible(visible && !autoHide);
    autoHide_ = autoHide;
    root_->stopAllActions();
    // With autoHide the parts stay switched on but fully transparent, until flashIfHidden() brings
    // the whole panel up.
    root_->setOpacity(autoHide ? 0 : 255);
    show(hp_, visible);
}

void HpBar::show(const Gauge& gauge, bool visible)
{
    gauge.bar->setVisible(visible);
    gauge.background->setVisible(visible);
    modifyPos();
}

void HpBar::setLeader()
{
    mark_->setOpacity(255);
}

void HpBar::modifyPos()
{
    const auto place = [](const Gauge& gauge, float y) {
        gauge.bar->setPosition({kBarX, y});
        gauge.background->setPosition({kBarX, y});
    };
    // The timer hangs below and the shield lies above; either alone shifts the three to keep them centred.
    const float y = kHpBarY + (action_.bar->isVisible() ? 3.0f : 0.0f) - (shield_.bar->isVisible() ? 3.0f : 0.0f);
    // With the timer alone, health lies at 40 and the timer at 33; with the shield alone, health
    // at 34 and the shield at 42; with both, the shifts cancel out and they lie at 45, 37 and 30.
    place(shield_, y + 8);
    place(hp_, y);
    place(action_, y - 7);
    trail_->setPosition({kBarX, y});
    for (std::size_t i = 0; i < buffIcons_.size(); ++i)
        buffIcons_[i].image->setPosition(kFirstIcon + Vec2(kIconPitch * static_cast<float>(i), 0));
}

void HpBar::setMode(const std::vector<TblDefBuff*>& buffs)
{
    for (std::size_t i = 0; i < buffIcons_.size(); ++i) {
        BuffIcon& icon = buffIcons_[i];
        const auto* record = i < buffs.size() ? TABLES::BuffData::find(buffs[i]->id) : nullptr;
        const int picture = record ? record->icon : 0;
        icon.image->setVisible(picture != 0);
        if (i < buffs.size() && !record)
            return;
        // This runs every frame, so a picture is loaded only when it differs from the icon's last
        // one. An icon that was merely hidden keeps its number and needs no new load when the same
        // buff returns.
        if (picture != 0 && std::exchange(icon.picture, picture) != picture)
            MyPicManager::loadToImageView(icon.image, fmt::format("UI_056_{:03}.pkm", picture));
    }
}

void HpBar::update(float)
{
    const float front = hp_.bar->getPercent();
    const float trail = trail_->getPercent();
    // A share of what is left, so the movement slows down as it closes in: from 100 to 70 the
    // first step is 0.5, and the next is a little smaller.
    const float step = (trail - front) / kCatchUpFrames;
    // The bar that already shows the true value stays, and the other moves towards it.
    if (front == hp_.percent())
        trail_->setPercent(trail - step);
    else if (trail == hp_.percent())
        hp_.bar->setPercent(front + step);

    for (const Gauge* gauge : {&shield_, &sp_})
        if (gauge->bar->isVisible())
            gauge->refresh();

    showBuffsOfUnit();
}

void HpBar::showBuffsOfUnit()
{
    // The unit is held by a plain pointer, so its lifetime has to be checked before each use. Once
    // it has ended, the parent is asked again and the icons are cleared.
    if (unit_ && !unitLife_.expired())
        return setMode(unit_->GetShownBuffs(static_cast<int>(buffIcons_.size())));
    // Asked from the next frame on; a fighter that the fight has let go of is forgotten.
    const auto* role = dynamic_cast<Role*>(getParent());
    unit_ = role ? role->getUnit() : nullptr;
    unitLife_ = unit_ ? unit_->lifetime() : std::weak_ptr<const void>();
    setMode({});
}
