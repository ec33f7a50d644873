/*
 * Fills a scroll list with a row for each achievement that is due and hands a tap on a ready one
 * to the take handler. readTable chooses the missions and queues the building of the rows, then
 * updateMissionInfo, which reads progress again, drops missions that are done and puts complete
 * ones first. Removing a row leads back to readTable after the slide, so that successors come in.
 * Entries and rows share one index, which is why a refresh waits until the rows are complete.
 */
#include "screens/missions/daily/UINormalMission.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "session/GameObjs.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/dialogs/CUIShowReward.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/UIItemCom.h"

#include <fmt/format.h>

namespace {

enum class Word { Take = 158 };

constexpr int kFirstMission = 51;
constexpr int kLastMission = 380;
using daily::kRowHeight;
// The fifth row is the first that needs scrolling: addRow turns touch on there, and delCom turns
// it off again below five entries.
constexpr int kRowsBeforeScrolling = 4;
constexpr int kFrame = 50;
constexpr int kFrameIdle = 1;
constexpr int kFrameReady = 4;
constexpr int kLastPictureKind = 14;
constexpr float kSlotScale = 0.4f;
constexpr float kBigIconItemScale = 0.7f;

// Guide steps that point at an achievement, and the starting hero that decides step 86's.
constexpr int kGuideFirstLevel = 79;
constexpr int kGuideChosenHero = 86;
constexpr int kGuideSecond = 94;
constexpr int kFirstLevelMission = 51;
constexpr int kLeaderMissions[][2] = {{75, 52}, {76, 302}};
constexpr int kSecondMission = 53;

} // namespace

UINormalMission::UINormalMission(Handlers handlers)
    : View("GUI/UI_Daily/DailyChievement.ExportJson"), handlers_(std::move(handlers)),
      list_(find<engine::ScrollView>("ScrollView"))
{
    list_->setVisible(true);
    list_->setDirection(engine::ScrollView::Direction::Vertical);
    list_->setClippingEnabled(true);
    list_->setTouchEnabled(true);
    readTable();
}

// An id without a record gets target 0, so a progress of 0 already counts as complete for it.
int UINormalMission::targetOf(int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    return record ? record->target : 0;
}

// Adds only what is new: ids already listed, already done or without a record are skipped, and an
// empty done handler leaves the list as it was.
void UINormalMission::readTable()
{
    for (int mission = kFirstMission; mission <= kLastMission; ++mission) {
        const auto* record = TABLES::Mission::find(mission);
        if (!record || !handlers_.done || handlers_.done(mission) || isInMissionInfo(mission))
            continue;
        // 0 means no predecessor. A mission whose predecessor is still open is left out and picked
        // up by a later call, such as the one delCom schedules.
        if (record->precedingMission != 0 && !handlers_.done(record->precedingMission))
            continue;
        missions_.entries.push_back({mission, handlers_.progress(mission)});
    }
    if (missions_.rows.empty())
        moveCompletedUp();
    // Queues a task per entry, not per missing row: with five rows built and a sixth entry new,
    // six tasks run, the first adds a row and the other five return at once.
    for (std::size_t i = 0; i < missions_.entries.size(); ++i)
        queueTask(this, [this] { addRow(); });
    queueTask(this, [this] { updateMissionInfo(); });
}

void UINormalMission::addRow()
{
    if (rowsComplete())
        return;
    const NormalMissionInfo entry = missions_.entries[missions_.rows.size()];
    Panel row = Panel::load("GUI/UI_Daily/DailyChievement_com.ExportJson");
    row.setShown("Word_3", false);
    if (const auto* record = TABLES::Mission::find(entry.id)) {
        row.text("Word_2")->setFontSize(20);
        row.setWord("Word_2", record->nameWord);
        auto* description = row.text("Word_1");
        // With the width fixed and the height at 0, the wrapped text sets its own height, which is
        // measured against 35 below.
        description->setTextAreaSize({description->getContentSize().width, 0});
        row.setWord("Word_1", record->descriptionWord);

        auto* firstSlot = row.find<engine::Widget>("UI_036_002");
        auto* firstText = row.text("Word_5");
        firstSlot->setScale(kSlotScale);
        std::vector<engine::Widget*> slots{firstSlot};
        std::vector<engine::Text*> texts{firstText};
        for (int i = 1; i < 3; ++i) {
            auto* slot = engine::make<engine::Layout>();
            slot->setContentSize(firstSlot->getContentSize());
            slot->setAnchorPoint(firstSlot->getAnchorPoint());
            slot->setScale(kSlotScale);
            auto* text = engine::Text::create("", firstText->getFontName(), firstText->getFontSize());
            text->setAnchorPoint(firstText->getAnchorPoint());
            row.root()->addChild(slot);
            row.root()->addChild(text);
            slots.push_back(slot);
            texts.push_back(text);
        }
        // Filling comes before placing, since each later slot starts from the width of the text
        // before it.
        handlers_.fillSlots(entry.id, slots, texts);
        float offset = 4;
        if (description->getContentSize().height > 35) {
            description->setFontSize(18);
            description->setPositionY(description->getPositionY() - 3);
            offset = -2;
        } else {
            description->setFontSize(20);
        }
        firstSlot->setPosition(firstSlot->getPosition() + engine::Vec2(-75, offset));
        // Slots and texts form a chain: a text sits (30, 10) from its slot, and the next slot
        // starts 10 past that text, with the -10 bringing it back to the first slot's height. From
        // a slot at (100, 50) the text is at (130, 60); if it is 40 wide, the next slot is at
        // (180, 50).
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                slots[i]->setPosition(texts[i - 1]->getPosition() +
                                      engine::Vec2(texts[i - 1]->getContentSize().width + 10, -10));
            texts[i]->setPosition(slots[i]->getPosition() + engine::Vec2(30, 10));
        }
        setMissionBigIcon(entry.id, row.find<engine::Widget>("ItemGrid"));
        row.setText("Word_4", fmt::format("{}/{}", entry.progress, record->target));
        auto* button = row.find<engine::Button>("FrameBtn_054");
        button->setVisible(false);
        const int mission = entry.id;
        // The handler keeps the mission id, not the row's index, because rows can be swapped and
        // removed later.
        onTouchPhase(button, [this, mission](engine::TouchPhase phase) { touchGetBonusBtn(mission, phase); });
        row.setPicture(button, "FrameBtn_054.pkm");
        row.setWord("Word_6", WordId(Word::Take));
        row.setShown("Word_6", false);
        const bool ready = entry.progress >= record->target;
        manager::MyPicManager::loadFrameWithStatus(row.find<engine::ImageView>("Frame_050"), kFrame,
                                                   ready ? kFrameReady : kFrameIdle);
        row.setPicture("Frame_037_1", "Frame_037_1.pkm");
        row.setShown({button, "Word_6"}, ready);
    }
    row.root()->setName(fmt::format("Achievement{}", entry.id));
    const int before = static_cast<int>(missions_.rows.size());
    if (before == kRowsBeforeScrolling)
        list_->setTouchEnabled(true);
    // The list must grow before the row is placed, as y counts up from the bottom of the inner
    // container. With two rows before it, a row sits at the inner height less three row heights.
    missions_.growFor(list_, kRowsBeforeScrolling);
    row.root()->setPosition({0, list_->getInnerContainerSize().height - (before + 1) * kRowHeight});
    list_->addChild(row.root());
    missions_.rows.push_back(row.root());
}

// The condition decides first, then the first reward: a gift shows the record's own icon, kinds 1
// and 2 an item cell, kinds 3 to 14 a picture numbered by the reward's value, so 7 gives
// UI_054_007.pkm. Other kinds leave the layout as it is.
void UINormalMission::setMissionBigIcon(int mission, engine::Widget* layout)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return;
    const TABLES::MissionReward& first = record->rewards[0];
    if (TABLES::MissionCondition{record->conditionKind} == TABLES::MissionCondition::Gift) {
        ::setPicture(layout, fmt::format("UI_054_{:03d}.pkm", record->icon.get()));
        layout->setOpacity(255);
    } else if (first.kind == 1 || first.kind == 2) {
        auto* cell = UIItemCom::create();
        cell->setShowInfomation(true);
        if (first.value != 0)
            cell->setByItemID(first.value);
        cell->setName("item");
        cell->setScale(kBigIconItemScale);
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition(engine::Vec2(layout->getContentSize().width / 2, layout->getContentSize().height / 2));
        layout->addChild(cell, 1);
    } else if (first.kind >= 3 && first.kind <= kLastPictureKind) {
        ::setPicture(layout, fmt::format("UI_054_{:03d}.pkm", first.value.get()));
        layout->setOpacity(255);
    }
}

void UINormalMission::updateMissionInfo()
{
    // A call that comes while rows are still being built has no effect; the task that readTable
    // queues last makes up for it.
    if (!rowsComplete())
        return;
    for (std::size_t i = 0; i < missions_.entries.size();) {
        NormalMissionInfo& entry = missions_.entries[i];
        entry.progress = handlers_.progress(entry.id);
        if (handlers_.done(entry.id)) {
            // delCom takes the entry out and the next one moves to index i, so i stays put. The
            // reference must not be used after the call.
            delCom(entry.id);
            continue;
        }
        const Panel row(missions_.rows[i]);
        const int target = targetOf(entry.id);
        row.setText("Word_4", fmt::format("{}/{}", entry.progress, target));
        const bool ready = entry.progress >= target;
        row.setShown({"FrameBtn_054", "Word_6"}, ready);
        manager::MyPicManager::loadFrameWithStatus(row.find<engine::ImageView>("Frame_050"), kFrame,
                                                   ready ? kFrameReady : kFrameIdle);
        ++i;
    }
    moveCompletedUp();
    setOnActive();
}

void UINormalMission::moveCompletedUp()
{
    missions_.moveCompletedUp([](const NormalMissionInfo& entry) { return entry.progress >= targetOf(entry.id); });
}

int UINormalMission::getMissionIndex(int mission) const
{
    return missions_.indexOf(mission);
}

void UINormalMission::swapCom(int a, int b)
{
    missions_.swap(a, b);
}

void UINormalMission::delCom(int mission)
{
    if (missions_.remove(mission) < 0)
        return;
    // The successors of the taken achievement come in once the rows have slid, also when its row was the last.
    engine::Weak<engine::Node> alive(this);
    // The weak handle is tested before a member is touched, in case the page is gone when the
    // delay ends.
    runAction(engine::act::sequence({engine::act::delay(daily::kSlideSeconds), engine::act::call([this, alive] {
                                         if (!alive)
                                             return;
                                         readTable();
                                         setOnActive();
                                     })}));
    // Counts the entries left: six of seven make six row heights, while four of five take the
    // window's own height, with the list back at the top.
    float height = missions_.entries.size() * daily::kRowHeight;
    if (missions_.entries.size() < 5) {
        height = list_->getContentSize().height;
        list_->scrollToTop(0.1f);
        list_->setTouchEnabled(false);
    }
    missions_.shrinkTo(list_, height);
}

void UINormalMission::scrollToSpecialMission(int mission)
{
    const int index = getMissionIndex(mission);
    if (index < 0 || index >= static_cast<int>(missions_.rows.size()))
        return;
    const float inner = list_->getInnerContainerSize().height;
    const float shown = list_->getContentSize().height;
    // The row's distance from the inner top as a share of the scrollable range. With an inner
    // height of 1000, a window of 600 and a row 200 down, it is 200 / 400, so 50 percent; 500 down
    // would give 125 and is cut to 100. A list that fits its window stays at 0, which also avoids
    // dividing by zero.
    float percent = 0;
    if (inner > shown)
        percent =
            std::min(100.0f, (inner - (kRowHeight + missions_.rows[index]->getPositionY())) / (inner - shown) * 100);
    list_->jumpToPercentVertical(percent);
}

void UINormalMission::touchGetBonusBtn(int mission, engine::TouchPhase phase)
{
    if (phase == engine::TouchPhase::Ended)
        handlers_.take(mission);
}

void UINormalMission::setOnActive()
{
    if (uicontroler::CUIShowReward::existing() && uicontroler::CUIShowReward::existing()->isVisible())
        return;
    int mission = 0;
    switch (uicontroler::guide().getWaitForSetNewbieGuideType()) {
    case kGuideFirstLevel: mission = kFirstLevelMission; break;
    // Hero 75 leads to mission 52 and hero 76 to 302. Another hero leaves mission at 0, an id
    // outside the scanned range, so the index check below returns.
    case kGuideChosenHero:
        for (const auto& [hero, itsMission] : kLeaderMissions)
            if (GameObjs::player().leadHeroId() == hero)
                mission = itsMission;
        break;
    case kGuideSecond: mission = kSecondMission; break;
    default: return;
    }
    const int index = getMissionIndex(mission);
    if (index < 0 || index >= static_cast<int>(missions_.rows.size()))
        return;
    scrollToSpecialMission(mission);
    auto* button = Panel(missions_.rows[index]).find<engine::Button>("FrameBtn_054");
    uicommon::UICommon::pointGuideAt(button, [this, mission, button](engine::TouchPhase phase) {
        // Began lights the button, Ended and Cancelled put it out, and Moved leaves it as it was.
        if (phase != engine::TouchPhase::Moved)
            button->setHighlighted(phase == engine::TouchPhase::Began);
        touchGetBonusBtn(mission, phase);
        if (phase == engine::TouchPhase::Ended)
            AudioManager::getInstance()->playEffsound_ui_click();
    });
}
