/*
 * Runs the step screen of a special chapter for two layouts, with timeHole_ choosing the widget
 * names and rules. The data goes from the stage set to a step's slot, from there to a battle id
 * and then to the battle's record. What is shown follows from stageSetId_ and step_: a tap on a
 * step stores it and calls updateAllInfo, which redraws the buttons, texts, cost and rewards. The
 * battle button tests openness, plays and energy in that order before it calls the enter handler.
 * Each handler used here is tested for being empty first.
 */
#include "screens/campaign/special/UISpecialDifficulty.h"

#include "data/tables/Tables.h"
#include "engine/base/Log.h"
#include "screens/campaign/special/SpecialStages.h"
#include "ui/common/Prompts.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/resources/AudioManager.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemCom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// FirstStep is a base and not a caption itself: the step number is added to it, so step 1 takes
// word 48141 and step 10 word 48150.
enum class Word { Levels = 514, Fight = 507, FirstStep = 48140, NoPlaysLeft = 467 };

constexpr int kTrialSlots = 10;
constexpr int kTimeHoleSlots = 12;
constexpr int kPlayPictures = 10;
// The highest step the time hole may open on, not the lowest: with progress 9 and 8 steps the
// screen opens on step 6.
constexpr int kTimeHoleFirstStep = 6;
constexpr float kRewardPitch = 120;
constexpr float kRewardScale = 0.85f;
// How far the finger may slide sideways, in either direction, before a reward's tip closes;
// exactly 10 still keeps it open.
constexpr float kTipDrift = 10;

// Picks where a run of time hole steps begins among the twelve slots. One step uses slot 7, two
// use 8 and 9, three use 10 to 12; other counts start from slot 1, so six steps fill 1 to 6.
int firstTimeHoleSlot(int steps)
{
    switch (steps) {
    case 1: return 7;
    case 2: return 8;
    case 3: return 10;
    default: return 1;
    }
}

} // namespace

// Sets up the widgets, chooses the first step and draws it. The step has to be settled before
// updateAllInfo, which reads everything from it.
UISpecialDifficulty::UISpecialDifficulty(std::string_view layout, bool timeHole, int stageSetId, Handlers handlers)
    : View(layout), timeHole_(timeHole), stageSetId_(stageSetId), handlers_(std::move(handlers))
{
    root()->setTouchEnabled(true);
    // The hero trial keeps its slots in a scrolling list of their own; the time hole's are looked
    // up on the view directly.
    if (!timeHole_) {
        auto* steps = find<ScrollView>("ScrollView_1");
        steps->setTouchEnabled(true);
        steps->setClippingEnabled(true);
    }
    rewards_->setTouchEnabled(true);
    rewards_->setBounceEnabled(true);
    rewards_->setClippingEnabled(true);
    rewards_->setDirection(ScrollView::Direction::Horizontal);
    setShown("ScrollView_2/ItemGrid", false);
    setPicture("FrameBtn_054", "FrameBtn_054.pkm");
    onTap(find("FrameBtn_054"), [this] { onTouchBattleBtn(); });
    loadPictures({"UI_000_049", "Frame_070", "Frame_101", "UI_003_008"});

    const int progress = handlers_.progressStep ? handlers_.progressStep() : 1;
    if (timeHole_) {
        setCaptions({{"Word_16", Word::Fight}, {"Word_13", Word::Levels}});
        // updateAllInfo repeats this only when there is a playsLeft handler, so without one this
        // call alone decides how many play pictures show.
        initPlayTimes();
        // The inner max keeps a stage set without a record from pulling the step down to 0, since
        // steps count from 1.
        step_ = std::min({progress, kTimeHoleFirstStep, std::max(stepCount(), 1)});
    } else {
        const auto* levels = TABLES::UIWord::find(static_cast<int>(Word::Levels));
        if (!levels) {
            engine::logf("uiWord id (%d) is wrong!", static_cast<int>(Word::Levels));
            // Without the word's record the set-up ends here: no step is hooked up and step_ keeps
            // its initial 1.
            return;
        }
        setText("Word_1", levels->text.str());
        initDiffCom();
        setWord("Word_11", Word::Fight);
        step_ = std::min(progress, kTrialSlots);
    }
    updateAllInfo();
}

UIHeroTrialDifficulty::UIHeroTrialDifficulty(int stageSetId, Handlers handlers)
    : UISpecialDifficulty("GUI/UI_SpecialStage/ChooseLv_2.ExportJson", false, stageSetId, std::move(handlers))
{}

UITimeHoleDifficulty::UITimeHoleDifficulty(int stageSetId, Handlers handlers)
    : UISpecialDifficulty("GUI/UI_SpecialStage/ChooseLv_1.ExportJson", true, stageSetId, std::move(handlers))
{}

// A stage set without a record counts as having no steps, and callers that need a step raise the 0
// to 1 themselves.
int UISpecialDifficulty::stepCount() const
{
    const auto* levels = TABLES::StageDifficultyLayout::find(stageSetId_);
    return levels ? levels->stepCount : 0;
}

// Gives 0 when the set or the slot is missing; callers take 0 as "no battle" and look nothing up
// for it.
int UISpecialDifficulty::battleOfStep(int step) const
{
    const auto* levels = TABLES::StageDifficultyLayout::find(stageSetId_);
    const auto* slot = levels ? levels->step(step) : nullptr;
    return slot ? slot->battle.get() : 0;
}

// Only stores the stage set of the chapter's first column; updateAllInfo has to follow to show it.
// An unknown chapter leaves the former set in place.
void UISpecialDifficulty::setTableID(int chapterId)
{
    if (const auto* chapter = TABLES::StageLayout::find(chapterId))
        stageSetId_ = chapter->columns.front().stageSet;
}

// Stores the step without redrawing. The time hole's limit depends on the stage set, so setTableID
// must come first: with three steps setStep(5) gives 3, while the hero trial would keep 5.
void UISpecialDifficulty::setStep(int step)
{
    const int most = timeHole_ ? std::min(kTrialSlots, std::max(stepCount(), 1)) : kTrialSlots;
    step_ = std::clamp(step, 1, most);
}

// Fills steps_ in step order, so that index 0 is step 1; updateDiffCom relies on this.
void UISpecialDifficulty::initDiffCom()
{
    steps_.clear();
    if (!timeHole_) {
        // The ten slots scroll in their own list.
        const Panel list = panel("ScrollView_1");
        for (int slot = 1; slot <= kTrialSlots; ++slot) {
            auto* marker = list.find(fmt::format("UI_000_048_{}", slot));
            ::setPicture(marker, "UI_000_048.pkm");
            // Markers start hidden, and updateDiffCom shows the one of the chosen step.
            marker->setVisible(false);
            auto* button = list.find(fmt::format("UI_017_004_{}", slot));
            onTap(button, [this, slot] { onTouchStageBtn(slot); });
            auto* lock = list.find(fmt::format("UI_017_003_{}", slot));
            onTap(lock, [this, slot] { onTouchLockStage(slot); });
            // The captions are numbered two ahead of the slots: slot 1 writes word 48141 into
            // Word_3.
            list.setWord(fmt::format("Word_{}", slot + 2), static_cast<int>(Word::FirstStep) + slot);
            steps_.push_back({marker, button, lock});
        }
        return;
    }
    // All slots are hidden first because the range in use shifts with the step count: going from
    // three steps to two would otherwise leave 10 to 12 on screen beside 8 and 9.
    for (int slot = 1; slot <= kTimeHoleSlots; ++slot)
        for (const char* prefix : {"UI_000_048_", "UI_017_002_", "UI_017_003_", "UI_017_004_", "Word_"})
            setShown(fmt::format("{}{}", prefix, slot), false);
    const int count = stepCount();
    const int first = firstTimeHoleSlot(count);
    // The second condition stops at the last slot the layout has, so a set of 13 steps would show
    // 12.
    for (int step = 1; step <= count && first + step - 1 <= kTimeHoleSlots; ++step) {
        const int slot = first + step - 1;
        auto* marker = find(fmt::format("UI_000_048_{}", slot));
        ::setPicture(marker, "UI_000_048.pkm");
        auto* button = find(fmt::format("UI_017_004_{}", slot));
        button->setVisible(true);
        // The tap carries the step, not the slot: with three steps, slot 10 stands for step 1.
        onTap(button, [this, step] { onTouchStageBtn(step); });
        auto* lock = find(fmt::format("UI_017_003_{}", slot));
        onTap(lock, [this, step] { onTouchLockStage(step); });
        setShown(fmt::format("Word_{}", slot), true);
        setWord(fmt::format("Word_{}", slot), static_cast<int>(Word::FirstStep) + step);
        setShown(fmt::format("UI_017_002_{}", slot), true);
        steps_.push_back({marker, button, lock});
    }
}

// Redraws the screen for step_. When the battle or its story has no record, nothing is touched and
// the former content stays.
void UISpecialDifficulty::updateAllInfo()
{
    const int battleId = battleOfStep(step_);
    const auto* battle = battleId != 0 ? TABLES::BattleData::find(battleId) : nullptr;
    const auto* story = battle ? TABLES::StoryWord::find(battle->storyText) : nullptr;
    if (!battle || !story)
        return;
    if (timeHole_) {
        if (handlers_.playsLeft) {
            // Must precede the next line, which hands the dailyMaximum_ read here to the handler.
            initPlayTimes();
            setTimes(std::max(handlers_.playsLeft(dailyMaximum_), 0));
        }
        setNeedPower(battle->energyCost);
        // The time hole builds its slots anew each time, as the stage set decides how many there
        // are and where they stand. The hero trial's ten are fixed and built once.
        initDiffCom();
    } else {
        setNeedPower(battle->energyCost);
        if (steps_.empty())
            initDiffCom();
    }
    updateDiffCom();
    setInfoTitleAndContent(ToWordString(battle->nameWord.get()), story->text.str());
    updateItemCom(battle->firstDrops, battle->secondDrops);
}

void UISpecialDifficulty::updateDiffCom()
{
    if (!timeHole_) {
        auto* steps = find<ScrollView>("ScrollView_1");
        // Steps 1 to 6 scroll the list to its top and 7 to 10 to its bottom, which brings the
        // chosen step towards view.
        if (step_ < 7)
            steps->jumpToTop();
        else
            steps->jumpToBottom();
    }
    // Without this handler no step can be judged, so markers, buttons and locks stay as they are.
    if (!handlers_.isStepOpen)
        return;
    for (int index = 1; index <= std::ssize(steps_); ++index) {
        const StepWidgets& widgets = steps_[index - 1];
        widgets.marker->setVisible(index == step_);
        const bool open = handlers_.isStepOpen(battleOfStep(index), index);
        ::setGrey(widgets.button, !open);
        // A closed step's button is grey and deaf, while its lock has a tap of its own that shows
        // the hint.
        widgets.button->setTouchEnabled(open);
        if (open) {
            widgets.lock->setVisible(false);
        } else {
            // Takes back the marker set above: a chosen step is marked only while it is open.
            widgets.marker->setVisible(false);
            ::setGrey(widgets.lock, true);
            widgets.lock->setVisible(true);
        }
    }
}

void UISpecialDifficulty::setInfoTitleAndContent(const std::string& title, const std::string& text)
{
    setText(timeHole_ ? "Word_14" : "Word_9", title);
    setText(timeHole_ ? "Word_15" : "Word_10", text);
}

// Draws the cost with one or two digit pictures, which suits 0 to 99: 7 shows a single 7, while 25
// shows 2 and 5.
void UISpecialDifficulty::setNeedPower(int cost)
{
    if (cost < 10) {
        setPicture("UI_010_001_1", special::digitPicture(cost));
        setShown("UI_010_001_2", false);
    } else {
        setPicture("UI_010_001_1", special::digitPicture(cost / 10));
        setPicture("UI_010_001_2", special::digitPicture(cost % 10));
        setShown("UI_010_001_2", true);
    }
}

// The first step's battle sets the daily maximum for the whole screen. With a maximum of 3,
// pictures 1 to 3 show and the other seven are hidden; a missing battle counts as 0 and hides them
// all.
void UISpecialDifficulty::initPlayTimes()
{
    const auto* first = TABLES::BattleData::find(battleOfStep(1));
    dailyMaximum_ = first ? first->playsPerDay : 0;
    for (int picture = 1; picture <= kPlayPictures; ++picture)
        setShown(fmt::format("UI_017_001_{}", picture), picture <= dailyMaximum_);
}

// Needs initPlayTimes first for the maximum. With a maximum of 3 and 1 left, the first picture
// gets the one look and the second and third the other.
void UISpecialDifficulty::setTimes(int left)
{
    for (int picture = 1; picture <= std::min(dailyMaximum_, kPlayPictures); ++picture)
        setPicture(fmt::format("UI_017_001_{}", picture), picture <= left ? "UI_017_001_1.pkm" : "UI_017_001_2.pkm");
}

// Keeps the existing cells and only adds or removes the difference, then gives each its new item.
void UISpecialDifficulty::updateItemCom(int listA, int listB)
{
    bool complete = false;
    const std::vector<int> ids = special::dropItemsOf(listA, listB, &complete);
    // When the drops could not be gathered completely, the rewards shown before stay untouched.
    if (!complete)
        return;
    while (items_.size() < ids.size()) {
        UIItemCom* cell = UIItemCom::create();
        cell->setScale(kRewardScale);
        rewards_->addChild(cell);
        items_.push_back(cell);
    }
    while (items_.size() > ids.size()) {
        items_.back()->stopAllActions();
        items_.back()->removeFromParent();
        // The pointer goes out of the list together with the cell, so that items_ holds no widget
        // that has left the view.
        items_.pop_back();
    }
    if (ids.empty())
        return;
    // Four rewards make the inner area 480 points wide, which lets the row scroll once it is wider
    // than the list.
    rewards_->setInnerContainerSize({static_cast<float>(ids.size()) * kRewardPitch, rewards_->getContentSize().height});
    for (std::size_t index = 0; index < ids.size(); ++index) {
        UIItemCom* cell = items_[index];
        cell->setPosition({kRewardPitch * static_cast<float>(index), 0});
        cell->setByItemID(ids[index]);
        // The tag carries the item id to the touch listener, which captures nothing and reads it
        // from the sender.
        cell->setTag(ids[index]);
        cell->setTouchEnabled(true);
        cell->addTouchEventListener([](Widget* sender, TouchPhase phase) {
            auto* tip = uicontroler::CUIItemInfomation::getInstance();
            if (phase == TouchPhase::Began) {
                tip->openUI(sender->getTag(), sender->getTouchBeganPosition(), true);
                if (tip->view())
                    tip->view()->setSubInfomationTextVisible(false);
            } else if (phase == TouchPhase::Moved) {
                if (std::abs(sender->getTouchMovePosition().x - sender->getTouchBeganPosition().x) > kTipDrift)
                    tip->closeUI();
            } else {
                tip->closeUI();
            }
        });
    }
}

void UISpecialDifficulty::onTouchStageBtn(int step)
{
    step_ = step;
    updateAllInfo();
}

// Shows a hint only for a step with a real battle and when a lockHint handler was given.
void UISpecialDifficulty::onTouchLockStage(int step)
{
    const int battleId = battleOfStep(step);
    if (battleId != 0 && TABLES::BattleData::find(battleId) && handlers_.lockHint)
        showToast(handlers_.lockHint(battleId, step));
}

// Tests again that the step is open, since step_ may stand on a closed one: setStep and the
// opening progress do not ask.
void UISpecialDifficulty::onTouchBattleBtn()
{
    AudioManager::getInstance()->playEffsound_ui_click();
    const int battleId = battleOfStep(step_);
    const auto* battle = battleId != 0 ? TABLES::BattleData::find(battleId) : nullptr;
    if (!battle || !handlers_.isStepOpen || !handlers_.isStepOpen(battleId, step_))
        return;
    // A playsPerDay of 0 means no daily limit, so plays are not asked for. Once they are used up
    // the time hole says so, while the hero trial just stays put.
    if (battle->playsPerDay != 0 && handlers_.playsLeft && handlers_.playsLeft(battle->playsPerDay) < 1) {
        if (timeHole_)
            showToast(Word::NoPlaysLeft);
        return;
    }
    // Energy equal to the cost is enough; only less leads to the purchase window.
    if (handlers_.energy && handlers_.energy() < battle->energyCost)
        return checkAndShowBuyEnergyConfirmWindow();
    if (handlers_.enter)
        handlers_.enter(battleId, step_);
}
