/*
 * Shows the four boxes and the list of daily missions, and starts both afresh at 05:00. readTable
 * queues tasks that read the entries and then build one row each; when the last row stands,
 * updateMissionInfo refreshes everything, drops the taken missions and moves the finished ones up.
 * Entries and rows run in parallel by index, and most steps depend on that. Taps go out through
 * the handlers, and changes return through noteModelChanged. A timer feeds setResetTime, which
 * shows the countdown and calls dayReset.
 */
#include "screens/missions/daily/UIDailyMission.h"

#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "data/time/GameTime.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/BitmapText.h"
#include "ui/screen/Toast.h"

#include <fmt/format.h>

namespace {

enum class Word { BoxesTitle = 156, Take = 158, ResetIn = 170, Go = 172, TeamLevelNeeded = 64, VipNeeded = 66 };

constexpr int kFirstMission = 11;
constexpr int kLastMission = 29;
using daily::kRowHeight;
// Shorter than a second, so the countdown does not skip one in normal running; the same second is
// read several times.
constexpr float kTick = 0.2f;
constexpr float kGetFrameSeconds = 0.2f;
// Up to this many rows keep the list's inner height from the layout; from the fourth entry on it
// may have to grow.
constexpr int kRowsBeforeScrolling = 3;
constexpr int kFrame = 50;
constexpr int kFrameIdle = 1;
constexpr int kFrameReady = 4;
constexpr engine::Color kTakenGrey{130, 130, 130};
constexpr engine::Color kWhite{255, 255, 255};
constexpr float kSlotSize = 50;
constexpr float kSlotScale = 0.5f;
constexpr float kSlotTextSize = 20;
constexpr float kNextSlotStep = 55;
constexpr int kAmountZ = 5;
constexpr int kResetSecond = 5 * 3600;

std::string boxName(const char* stem, int box)
{
    return fmt::format("{}{}", stem, box);
}

} // namespace

UIDailyMission::UIDailyMission(Handlers handlers)
    : View("GUI/UI_Daily/DailyMission.ExportJson"), handlers_(std::move(handlers)),
      list_(find<engine::ScrollView>("ScrollView"))
{
    list_->setVisible(true);
    list_->setDirection(engine::ScrollView::Direction::Vertical);
    list_->setClippingEnabled(true);
    list_->setTouchEnabled(true);
    setWord("Word_7", Word::BoxesTitle);
    for (int box = 1; box <= 4; ++box) {
        auto* frame = find<engine::ImageView>(boxName("Frame_050_", box));
        // The tap is passed on whatever the box's state; the handler decides between a request and
        // a toast.
        onTap(frame, [this, box] { handlers_.take(box); });
        manager::MyPicManager::loadFrameWithStatus(frame, kFrame, kFrameIdle);
        // The counts of the boxes are the labels after the first seven: box 1 has Word_8, box 4
        // has Word_11.
        setShown({boxName("Frame_027_", box), boxName("UI_000_047_", box), fmt::format("Word_{}", box + 7),
                  boxName("UI_000_058_", box)},
                 false);
        setPicture(boxName("Frame_027_", box), "Frame_027.pkm");
        setPicture(boxName("UI_000_047_", box), "UI_000_047.pkm");
        setPicture(boxName("UI_000_058_", box), "UI_000_058.pkm");
        const std::string sparkle = boxName("UI_010_011_", box);
        setPicture(sparkle, "UI_010_011.pkm");
        setShown(sparkle, false);
        for (int corner = 1; corner <= 4; ++corner) {
            const std::string edge = fmt::format("UI_010_001_{}_{}", box, corner);
            setPicture(edge, "UI_010_001.pkm");
            setShown(edge, false);
        }
    }
    // Pairs the node's name in the layout with the picture it shows. The two often differ, so a
    // name must not be taken for its picture.
    constexpr std::pair<const char*, const char*> kBoxIcons[] = {{"UI_053_004", "UI_053_003.pkm"},
                                                                 {"UI_024_001_2", "UI_053_004.pkm"},
                                                                 {"UI_053_003", "UI_053_008.pkm"},
                                                                 {"UI_053_009", "UI_053_009.pkm"}};
    for (int box = 1; box <= 4; ++box) {
        setPicture(kBoxIcons[box - 1].first, kBoxIcons[box - 1].second);
        const auto* record = TABLES::Mission::find(box);
        if (!record)
            continue;
        auto* amount = engine::BitmapText::create(fmt::format("X{}", record->rewards[0].amount.get()),
                                                  "GUI/WordColor/NumberWord.fnt");
        amount->setAnchorPoint({0.5f, 0.5f});
        // The boxes stand 142 apart: box 1 gets x = 106, box 4 gets x = 532.
        amount->setPosition({142.0f * box - 36, 307});
        root()->addChild(amount, kAmountZ);
        // Stays null for a box without a record, which setBoxColour allows for.
        amounts_[box - 1] = amount;
    }
    loadPictures({"UI_000_049", "UI_000_070"});
    // The time is the server's, so a changed clock on the device does not move the reset.
    timers().every("reset", kTick, [this] {
        const GlobalTime now = GetServerGlobalTime();
        setResetTime(now.hour * 3600 + now.minute * 60 + now.second);
    });
    readTable();
}

bool UIDailyMission::isLocked(int mission) const
{
    // A missing record and a requirement of 0 both leave the mission unlocked.
    const auto* record = TABLES::Mission::find(mission);
    bool locked = false;
    if (record && record->levelNeeded != 0)
        locked = handlers_.teamLevel() < record->levelNeeded;
    if (record && record->vipLevelNeeded != 0)
        locked = handlers_.vipLevel() < record->vipLevelNeeded;
    return locked;
}

// Queues the work in order: the boxes' targets, then the entries, then one task for each row, so
// that loading many row layouts does not hold up a single frame.
void UIDailyMission::readTable()
{
    queueTask(this, [this] {
        for (int box = 1; box <= 4; ++box) {
            if (const auto* record = TABLES::Mission::find(box)) {
                boxes_[box - 1] = {handlers_.counter(box), record->target};
                setShown({boxName("Frame_027_", box), boxName("UI_000_047_", box), boxName("UI_000_058_", box)}, false);
            }
        }
    });
    queueTask(this, [this] {
        for (int mission = kFirstMission; mission <= kLastMission; ++mission) {
            const auto* record = TABLES::Mission::find(mission);
            // Leaves out missions without a record, those already taken and those already listed.
            // The last test keeps each id unique, which the lookups by id count on.
            if (!record || handlers_.taken(mission) || isInMissionInfo(mission))
                continue;
            missions_.entries.push_back(
                {mission, handlers_.counter(mission), record->target, isLocked(mission), false});
        }
        // Puts the missions ready to take first and keeps the table's order within both groups:
        // with 11 and 13 finished and 12 open, the list reads 11, 13, 12. As this happens before
        // any row exists, no row has to move.
        std::stable_partition(missions_.entries.begin(), missions_.entries.end(),
                              [](const MissionInfo& entry) { return entry.progress >= entry.target && !entry.locked; });
        // The tasks are all alike: each addRow finds its entry from the number of rows already
        // built, not from this index.
        for (std::size_t i = 0; i < missions_.entries.size(); ++i)
            queueTask(this, [this] { addRow(); });
    });
    // The rows come later, so this call can only bring the boxes up to date; addRow repeats it
    // after the last row.
    updateMissionInfo();
}

void UIDailyMission::addRow()
{
    // Entries can have gone since the task was queued, so a task without an entry left to build
    // must do nothing.
    if (rowsComplete())
        return;
    // The number of rows built is the index of the next entry, which holds only while rows are
    // appended in the order of the entries.
    const MissionInfo entry = missions_.entries[missions_.rows.size()];
    Panel row = Panel::load("GUI/UI_Daily/DailyMission_com.ExportJson");
    const auto* record = TABLES::Mission::find(entry.id);
    // An entry without a record gets no texts or taps, but its row is still added below, so that
    // rows and entries keep the same length.
    if (record) {
        row.setPicture("UI_052_006", fmt::format("UI_052_{:03d}.pkm", record->icon.get()));
        row.text("Word_1")->setFontSize(24);
        row.setWord("Word_1", record->nameWord);
        row.setWord("Word_2", record->descriptionWord);
        auto* anchor = row.find<engine::Node>("UI_053_008");
        row.setShown({"UI_053_008", "Word_4", "UI_036_002", "Word_5", "Word_3"}, false);

        std::vector<engine::Widget*> slots;
        std::vector<engine::Text*> texts;
        // A slot is 50 at scale 0.5, so 25 wide on the screen, and the first one stands 102.5 left
        // of the anchor and 12.5 below it. Each label begins 35 to the right of its slot, and the
        // next slot 55 after that, so the slots are 90 apart.
        engine::Vec2 place = anchor->getPosition() - engine::Vec2(kSlotSize * kSlotScale / 2) + engine::Vec2(-90, 0);
        for (int i = 0; i < 3; ++i) {
            auto* slot = engine::make<engine::Layout>();
            slot->setContentSize({kSlotSize, kSlotSize});
            slot->setAnchorPoint({0, 0});
            slot->setScale(kSlotScale);
            slot->setPosition(place);
            auto* label = engine::Text::create("", "Cambria.ttf", kSlotTextSize);
            label->setAnchorPoint({0, 0.5f});
            label->setPosition(place + engine::Vec2(kSlotSize * kSlotScale + 10, kSlotSize * kSlotScale / 2));
            row.root()->addChild(slot);
            row.root()->addChild(label);
            slots.push_back(slot);
            texts.push_back(label);
            // The next slot stands a fixed step after this amount, whatever its width.
            place = label->getPosition() + engine::Vec2(kNextSlotStep, -kSlotSize * kSlotScale / 2);
        }
        handlers_.fillSlots(entry.id, slots, texts);
        // The taps capture the id and look up the index when they happen, because rows are swapped
        // and removed after they are built.
        const int mission = entry.id;
        auto* lock = row.find<engine::ImageView>("UI_000_091");
        lock->setTouchEnabled(true);
        onTap(lock, [this, mission] {
            const int index = getMissionIndex(mission);
            const auto* locked = TABLES::Mission::find(mission);
            // The lock may have opened since the row was made, so the entry's present state
            // decides, not the one at building time.
            if (index < 0 || !missions_.entries[index].locked || !locked)
                return;
            if (locked->levelNeeded != 0)
                showToast(composeUIWord(WordId(Word::TeamLevelNeeded), locked->levelNeeded));
            else if (locked->vipLevelNeeded != 0)
                showToast(composeUIWord(WordId(Word::VipNeeded), locked->vipLevelNeeded));
        });
        onTap(row.find<engine::Button>("FrameBtn_054"), [this, mission] {
            const int index = getMissionIndex(mission);
            if (index < 0)
                return;
            // The same button leads to the mission's screen while it is unfinished and takes the
            // reward afterwards, matching the word that refreshRow puts on it.
            if (missions_.entries[index].progress < missions_.entries[index].target)
                handlers_.go(mission);
            else
                handlers_.take(mission);
        });
        row.setPicture("FrameBtn_054", "FrameBtn_054.pkm");
        row.setPicture("UI_036_002", "UI_036_002.pkm");
        row.setPicture("Frame_037_1", "Frame_037_1.pkm");
        row.setPicture("UI_000_091", "UI_000_091.pkm");
    }
    row.root()->setName(fmt::format("Mission{}", entry.id));
    const int before = static_cast<int>(missions_.rows.size());
    // delCom turns touch off when fewer than four entries are left, so a list built anew turns it
    // on again with its fourth row.
    if (before == kRowsBeforeScrolling)
        list_->setTouchEnabled(true);
    // Must come before the row is placed, as the position is measured from the top of the inner
    // height. Room is made for all entries at once, not row by row.
    missions_.growFor(list_, kRowsBeforeScrolling);
    // Rows are placed from the top down: at an inner height of 640 the first stands at y = 480 and
    // the fourth at y = 0.
    row.root()->setPosition({0, list_->getInnerContainerSize().height - (before + 1) * kRowHeight});
    list_->addChild(row.root());
    missions_.rows.push_back(row.root());
    // refreshRow finds the row by index, so the row has to be in the list first.
    refreshRow(missions_.rows.size() - 1, true);
    // Refreshes were held back while rows were missing; the last row makes up for them.
    if (rowsComplete())
        updateMissionInfo();
}

void UIDailyMission::refreshRow(std::size_t index, bool building)
{
    const MissionInfo& entry = missions_.entries[index];
    const Panel row(missions_.rows[index]);
    row.setShown("UI_000_091", entry.locked);
    row.setText("Word_7", fmt::format("{}/{}", entry.progress, entry.target));
    // A new row shows its count; the refresh that follows the last row hides a locked row's.
    row.setShown("Word_7", building || !entry.locked);
    auto* plate = row.find<engine::ImageView>("Frame_050");
    // The button starts hidden and its word is set to "go"; the steps below show it for an
    // unlocked mission and change the word for a finished one. This also undoes what an earlier
    // refresh left.
    row.setShown({"FrameBtn_054", "Word_6"}, false);
    row.setWord("Word_6", WordId(Word::Go));
    manager::MyPicManager::loadFrameWithStatus(plate, kFrame, kFrameIdle);
    // A locked row keeps the idle frame and no button, even when its count has reached the target.
    if (entry.locked)
        return;
    row.setShown({"FrameBtn_054", "Word_6"}, true);
    if (entry.progress >= entry.target) {
        manager::MyPicManager::loadFrameWithStatus(plate, kFrame, kFrameReady);
        row.setWord("Word_6", WordId(Word::Take));
    }
}

void UIDailyMission::setBoxColour(int box, engine::Color colour)
{
    for (const std::string& name :
         {boxName("Frame_050_", box), boxName("UI_000_058_", box), fmt::format("Word_{}", box + 7)})
        find<engine::Node>(name)->setColor(colour);
    // In the order of the boxes, the same as the icon table in the constructor; the two have to
    // change together.
    constexpr const char* kIcons[] = {"UI_053_004", "UI_024_001_2", "UI_053_003", "UI_053_009"};
    find<engine::Node>(kIcons[box - 1])->setColor(colour);
    if (amounts_[box - 1])
        amounts_[box - 1]->setColor(colour);
}

void UIDailyMission::updateMissionInfo()
{
    // refreshRow takes the row at the entry's index, so nothing may be refreshed while some
    // entries still have no row.
    if (!rowsComplete())
        return;
    auto* animation = this->animation("Get");
    for (int box = 1; box <= 4; ++box) {
        Box& state = boxes_[box - 1];
        if (!TABLES::Mission::find(box))
            continue;
        // Capped for the display: a counter of 7 with a target of 5 reads 5/5.
        state.progress = std::min(handlers_.counter(box), state.target);
        setShown({boxName("Frame_027_", box), boxName("UI_000_047_", box), boxName("UI_000_058_", box)}, false);
        setText(fmt::format("Word_{}", box + 7), fmt::format("{}/{}", state.progress, state.target));
        setShown(fmt::format("Word_{}", box + 7), true);
        auto* frame = find<engine::ImageView>(boxName("Frame_050_", box));
        // A target below 1, as before the table has been read, counts as unfinished; otherwise 0/0
        // would pass for a box ready to open.
        if (state.progress < state.target || state.target < 1) {
            manager::MyPicManager::loadFrameWithStatus(frame, kFrame, kFrameIdle);
        } else if (handlers_.taken(box)) {
            // The boxes share one animation: of the taken and the open boxes, the last one decides it.
            if (animation)
                animation->stop();
            setShown(boxName("UI_000_058_", box), true);
            setBoxColour(box, kTakenGrey);
        } else {
            setShown(boxName("UI_000_047_", box), true);
            if (animation) {
                animation->setUnitTime(kGetFrameSeconds);
                animation->setLoop(true);
                if (!animation->isPlaying()) // playing it again would only restart the loop
                    animation->play();
            }
            manager::MyPicManager::loadFrameWithStatus(frame, kFrame, kFrameReady);
            setBoxColour(box, kWhite);
        }
    }

    // The index moves on only when the entry stays. After a removal the next entry has taken the
    // same place, and stepping on would skip it.
    for (std::size_t i = 0; i < missions_.entries.size();) {
        MissionInfo& entry = missions_.entries[i];
        entry.taken = handlers_.taken(entry.id);
        entry.progress = handlers_.counter(entry.id);
        entry.locked = isLocked(entry.id);
        if (entry.progress >= entry.target && entry.taken) {
            // The reference to the entry is no longer valid after this call, so the loop goes on
            // at once without touching it.
            delCom(entry.id);
            continue;
        }
        refreshRow(i, false);
        ++i;
    }
    // Comes after the loop, because the order depends on the counts just read.
    moveCompletedUp();
}

void UIDailyMission::moveCompletedUp()
{
    // Works by swapping neighbours, which moves the rows on the screen along with the entries.
    missions_.moveCompletedUp([](const MissionInfo& entry) { return entry.progress >= entry.target; });
}

int UIDailyMission::getMissionIndex(int mission) const
{
    return missions_.indexOf(mission);
}

void UIDailyMission::swapCom(int a, int b)
{
    missions_.swap(a, b);
}

void UIDailyMission::delCom(int mission)
{
    if (missions_.remove(mission) < 0)
        return;
    // Three rows or fewer need no scrolling. With four or more the inner height follows the count:
    // going from five entries to four brings it down from 800 to 640.
    if (missions_.entries.size() < 4)
        list_->setTouchEnabled(false);
    else
        missions_.shrinkTo(list_, missions_.entries.size() * daily::kRowHeight);
}

void UIDailyMission::setResetTime(int secondOfDay)
{
    // Every tick that reads 05:00:00 starts the page afresh, and so does the first tick past it when none read it, as
    // after a frame held up or a while in the background.
    const bool beforeReset = secondOfDay < kResetSecond;
    // True when the tick before was earlier than 05:00 and this one is not: 04:59:59 followed by
    // 05:00:01 counts. The very first tick has nothing to compare with, so a page opened at 06:00
    // does not reset.
    const bool crossed = clockSeen_ && wasBeforeReset_ && !beforeReset;
    // The memory is updated only after the comparison above, which needs the previous tick's
    // value.
    clockSeen_ = true;
    wasBeforeReset_ = beforeReset;

    setText("Word_12", ToWordString(WordId(Word::ResetIn)) + daily::timeToReset(secondOfDay));
    setShown("Word_12", true);
    if (secondOfDay == kResetSecond || crossed) {
        // The page is cleared now, although the server's new counters may not have arrived; the
        // flag asks for another rebuild when they do.
        awaitsServerReset_ = true;
        dayReset();
    }
}

void UIDailyMission::noteModelChanged()
{
    // Reads and clears the flag in one step, so only the first change after the reset rebuilds the
    // page and later ones just refresh it.
    if (std::exchange(awaitsServerReset_, false))
        dayReset();
    else
        updateMissionInfo();
}

void UIDailyMission::dayReset()
{
    // Comes first: row tasks left from the old list would otherwise run among those that readTable
    // queues below.
    cancelTasks(this);
    // Has to be empty before readTable, which skips any mission that is still listed.
    missions_.entries.clear();
    for (int box = 1; box <= 4; ++box) {
        manager::MyPicManager::loadFrameWithStatus(find<engine::ImageView>(boxName("Frame_050_", box)), kFrame,
                                                   kFrameIdle);
        // Takes away the grey of the boxes opened yesterday; updateMissionInfo leaves the colour
        // of an unfinished box alone.
        setBoxColour(box, kWhite);
    }
    // The rows leave the list on the screen before their pointers are dropped, as nothing could
    // find them afterwards.
    for (engine::Widget* row : missions_.rows)
        row->removeFromParent();
    missions_.rows.clear();
    readTable();
}
