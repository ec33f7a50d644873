/*
 * Draws one chapter of a special family's list and answers touches on it. The list calls
 * setIsOpen, which stores the flag and runs updateAll: first the door and its figure, then the
 * names and rewards of the step chosen from the player's progress. The same flag decides what a
 * touch does, entering the chapter when it is open and showing a hint when it is closed. One base
 * class serves both families, and heroTrial_ tells it which named parts the layout has.
 */
#include "screens/campaign/special/UISpecialChapterCell.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/actions/Actions.h"
#include "screens/campaign/special/SpecialStages.h"
#include "session/GameObjs.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemCom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kFigureTrack = 1;
constexpr float kHintDrift = 30;
constexpr float kTipDrift = 25;

bool isTimeHoleType(LevelType type)
{
    return type == LevelType::TimeHole || (type >= LevelType::TimeHoleMoreFirst && type <= LevelType::TimeHoleMoreLast);
}

} // namespace

// Leaves the names blank and does not call updateAll, so the cell is filled by the first
// setIsOpen. The root and the figure's holder share one listener, so a touch on either counts as a
// touch on the chapter.
UISpecialChapterCell::UISpecialChapterCell(std::string_view layout, bool heroTrial, int chapterId, LevelType type,
                                           Enter enter, Hint hint)
    : View(layout), heroTrial_(heroTrial), chapterId_(chapterId), type_(type), enter_(std::move(enter)),
      hint_(std::move(hint))
{
    setTouchEnabled(true);
    root()->setTouchEnabled(true);
    const auto touched = [this](Widget* sender, TouchPhase phase) { onTouchStageBtn(sender, phase); };
    root()->addTouchEventListener(touched);
    holder_->setTouchEnabled(true);
    holder_->addTouchEventListener(touched);
    setText(heroTrial_ ? "Word" : "Word_1", "");
    if (!heroTrial_)
        setText("Word", "");
    if (heroTrial_)
        setShown("Image_66", false);
    for (int slot = 0; slot < std::ssize(items_); ++slot) {
        Widget* grid = find(fmt::format("ItemGrid_{}", slot + 1));
        grid->setTouchEnabled(false);
        items_[slot] = addAt(grid, UIItemCom::create(), {0, 0});
        items_[slot]->setVisible(heroTrial_);
    }
    loadPictures({"Frame_037_1", "Frame_113"});
}

// Refreshes even when the flag stays the same, which lets a repeated call pick up new progress,
// rewards or figures.
void UISpecialChapterCell::setIsOpen(bool open)
{
    open_ = open;
    updateAll();
}

// The door comes before the table lookups, so it follows the flag even when a record is missing
// and the method returns early.
void UISpecialChapterCell::updateAll()
{
    if (heroTrial_) {
        updateTitle();
        updateCharactorDoor();
        updateClanType();
    } else {
        updateCharactorDoor();
    }
    const auto* chapter = TABLES::StageLayout::find(chapterId_);
    const auto* levels = special::levelsOf(chapterId_);
    if (!chapter || !levels)
        return;
    const int count = levels->stepCount;
    int step = special::progressStep(type_) + 1;
    if (step >= count && count > 1)
        step = count - 1;
    // Falls back one step when the next one cannot be played yet. With progress 2 in a chapter of
    // 6 steps, step 3 is tried; if the player's level is too low for it, the rewards of step 2 are
    // shown. Step 1 stays whether it is open or not.
    if (!isStageOpen(special::battleOf(chapterId_, step), step) && step > 1)
        --step;
    const auto* battle = special::battleRecordOf(chapterId_, step);
    if (!battle)
        return;
    setItems(battle->firstDrops, battle->secondDrops);
    if (heroTrial_) {
        setWord("Word", chapter->nameWord.get());
    } else {
        setWord("Word_1", chapter->nameWord.get());
        setWord("Word", chapter->subtitleWord.get());
    }
}

// A step is open when its battle exists, the player's level is at least levelNeeded, the weekday
// fits and the progress allows it. Battle id 0 means no battle and gives false.
bool UISpecialChapterCell::isStageOpen(int battleId, int step) const
{
    const auto* battle = battleId != 0 ? TABLES::BattleData::find(battleId) : nullptr;
    const Player& player = GameObjs::player();
    return battle && player.GetLv() >= battle->levelNeeded && CheckBattleWeekDay(battle->weekday) &&
           CheckCanPalyBattleData(player.levelInfo().progress(), {type_, chapterId_, step, battleId, 0});
}

void UISpecialChapterCell::updateTitle()
{
    setShown({"UI_017_013", "Frame_113"}, true);
    if (isTimeHoleType(type_) || isHeroTrial(type_)) {
        const char* open = isTimeHoleType(type_) ? "UI_017_015.pkm" : "UI_017_013.pkm";
        setPicture("UI_017_013", open_ ? open : "UI_017_014.pkm");
    }
}

void UISpecialChapterCell::updateClanType()
{
    setShown("Image_66", true);
    // The kind is padded to three digits, so kind 3 shows UI_043_003.pkm; a kind outside 1 to 8,
    // such as the default 0, hides the picture.
    if (resistKind_ >= 1 && resistKind_ <= 8)
        setPicture("Image_66", fmt::format("UI_043_{:03}.pkm", resistKind_));
    else
        setShown("Image_66", false);
}

// Closing removes the figure and clears the pointer, so that the next opening builds a new one.
// The lists also call this directly for open cells, to renew the figure alone.
void UISpecialChapterCell::updateCharactorDoor()
{
    if (open_) {
        door_->setVisible(false);
        initTodayMostPower();
        if (figure_)
            figure_->setVisible(true);
    } else {
        door_->setVisible(true);
        if (figure_) {
            figure_->removeFromParent();
            figure_ = nullptr;
        }
    }
}

// Picks the figure behind an open door: for the time hole the boss in the last wave of the
// chapter's first battle, for the hero trial the day's strongest hero of the type's resist kind.
// When a record is missing it returns early, and a figure already there stays.
void UISpecialChapterCell::initTodayMostPower()
{
    std::string skeleton;
    std::string skin;
    int key = 0;
    if (isTimeHoleType(type_)) {
        const auto* battle = special::battleRecordOf(chapterId_, 1);
        const auto* layout = battle ? TABLES::NPCLayout::find(battle->wave(battle->waveCount).npcLayout) : nullptr;
        const auto* npc = layout ? TABLES::NPC::find(layout->boss) : nullptr;
        if (!npc)
            return;
        key = npc->id;
        skeleton = npc->skeleton.str();
        skin = npc->skin.str();
    } else if (isHeroTrial(type_)) {
        const TodayMostPowerHero* strongest =
            GameObjs::player().getTodayMostPowerByResistKind(GetResistKindByLevelType(type_), 1);
        // The low half of the record's id names the hero; the two bytes above it also tell figures apart.
        const std::uint32_t wholeId = strongest ? strongest->hero.heroId.get() : 0;
        const auto* hero = strongest ? TABLES::Hero::find(static_cast<int>(wholeId & 0xFFFF)) : nullptr;
        if (!hero)
            return;
        // The key is the whole id, not just the hero's half. For 0x00020065 the hero is 101 and
        // the key 131173, so a change in the upper bytes alone also rebuilds the figure.
        key = static_cast<int>(wholeId);
        skeleton = hero->skeleton.str();
        skin = hero->skin.str();
    } else {
        return;
    }
    // Without this test each periodic refresh would rebuild the figure and restart its fade. The
    // pointer is tested as well because the key outlives a figure that was removed or could not be
    // created.
    if (key == figureKey_ && figure_)
        return;
    figureKey_ = key;
    if (figure_) {
        figure_->removeFromParent();
        figure_ = nullptr;
    }
    figure_ = CustomSpAnim::createWithFile(skeleton + ".json", skeleton + ".atlas", 1.0f,
                                           CustomSpAnim::EReplacement::ErrorRole);
    if (!figure_)
        return;
    if (!TABLES::EmptyStrField(skin))
        figure_->setSkin(skin);
    figure_->setName("Figure");
    figure_->setPosition({120, 20});
    figure_->setAnimation(kFigureTrack, "idle", true);
    figure_->setOpacity(0);
    figure_->runAction(act::fadeIn(0.3f));
    holder_->removeAllChildren();
    holder_->addChild(figure_);
}

void UISpecialChapterCell::setItems(int listA, int listB)
{
    bool complete = false;
    std::vector<int> ids = special::dropItemsOf(listA, listB, &complete);
    if (!complete)
        return;
    // Zeros fill the list up to the five slots, and a zero hides its slot: two items become {a, b,
    // 0, 0, 0}. Of more than five items, the first five are shown.
    ids.resize(std::max<std::size_t>(ids.size(), items_.size()), 0);
    for (std::size_t slot = 0; slot < items_.size(); ++slot) {
        UIItemCom* cell = items_[slot];
        const int itemId = ids[slot];
        cell->setTouchEnabled(itemId != 0);
        if (itemId == 0) {
            cell->setVisible(false);
            continue;
        }
        cell->setByItemID(itemId);
        cell->setVisible(true);
        cell->addTouchEventListener(
            [this, itemId](Widget* sender, TouchPhase phase) { onTouchItem(sender, itemId, phase); });
    }
}

// An open chapter reacts when the touch ends. A closed one shows its hint from the touch's start
// until its end, its cancelling or a long enough move.
void UISpecialChapterCell::onTouchStageBtn(Widget* touched, TouchPhase phase)
{
    if (open_) {
        if (phase == TouchPhase::Ended) {
            if (enter_)
                enter_(chapterId_, type_);
            AudioManager::getInstance()->playEffsound_ui_click();
        }
        return;
    }
    if (!hint_)
        return;
    if (phase == TouchPhase::Began) {
        hint_(true, touched->getTouchBeganPosition(), chapterId_);
    } else if (phase == TouchPhase::Moved) {
        // Only vertical drift counts, the direction in which the lists scroll. From y 500, a move
        // to 535 closes the hint, and moving back does not reopen it.
        if (std::abs(touched->getTouchMovePosition().y - touched->getTouchBeganPosition().y) > kHintDrift)
            hint_(false, {0, 0}, chapterId_);
    } else {
        hint_(false, {0, 0}, chapterId_);
    }
}

void UISpecialChapterCell::onTouchItem(Widget* cell, int itemId, TouchPhase phase)
{
    auto* tip = uicontroler::CUIItemInfomation::getInstance();
    if (phase == TouchPhase::Began) {
        tip->openUI(itemId, cell->getTouchBeganPosition(), true);
        if (tip->view())
            tip->view()->setSubInfomationTextVisible(false);
    } else if (phase == TouchPhase::Moved) {
        const Vec2 drift = cell->getTouchMovePosition() - cell->getTouchBeganPosition();
        // Unlike the chapter's hint, the tip closes on drift along either axis.
        if (std::abs(drift.x) > kTipDrift || std::abs(drift.y) > kTipDrift)
            tip->closeUI();
    } else {
        tip->closeUI();
    }
}

UIHeroTrial_com::UIHeroTrial_com(int chapterId, LevelType type, ResistKind resistKind, Enter enter, Hint hint)
    : UISpecialChapterCell("GUI/UI_SpecialStage/HeroTrial_com.ExportJson", true, chapterId, type, std::move(enter),
                           std::move(hint))
{
    // The base constructor has already run with kind 0, which does no harm because the kind is
    // first read in updateClanType, after setIsOpen.
    resistKind_ = resistKind;
}

UIHeroTrial_com* UIHeroTrial_com::create(int chapterId, LevelType type, ResistKind resistKind, Enter enter, Hint hint)
{
    return make<UIHeroTrial_com>(chapterId, type, resistKind, std::move(enter), std::move(hint));
}

UITimeHole_com::UITimeHole_com(int chapterId, LevelType type, Enter enter, Hint hint)
    : UISpecialChapterCell("GUI/UI_SpecialStage/HeroTrial_com_2.ExportJson", false, chapterId, type, std::move(enter),
                           std::move(hint))
{}

UITimeHole_com* UITimeHole_com::create(int chapterId, LevelType type, Enter enter, Hint hint)
{
    return make<UITimeHole_com>(chapterId, type, std::move(enter), std::move(hint));
}
