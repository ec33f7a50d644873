/*
 * Builds the two lists of special chapters and keeps them up to date. Each constructor fills its
 * list with cells, opens or closes them as the handlers say, and starts a timer that rechecks
 * them. The hero trial has fixed chapters and refreshes its cells in place, while the time hole
 * asks the handlers which chapters to show and rebuilds the list when the weekday changes. Both
 * share the helpers for the timer, the closed chapter's hint and the figures.
 */
#include "screens/campaign/special/UISpecialChapterList.h"

#include "data/rules/LevelType.h"
#include "data/tables/Tables.h"
#include "screens/campaign/special/SpecialStages.h"
#include "session/Commands.h"
#include "session/requests/PlayerRequests.h"
#include "ui/dialogs/CUIShowMessage.h"

#include <algorithm>

using namespace engine;

namespace {

// Monday is the first of seven words in a row: getStageNotOpenString adds the day's index, 0 to 6,
// to it.
enum class Word { OpensOn = 48105, Monday = 48106 };

constexpr float kCellPitch = 300;
/// On opening, the trial list scrolls this far for each cell before the first open one: less than a cell's pitch.
constexpr float kFirstOpenScrollPerCell = 270;
/// A closed chapter's hint stands this far below the touch.
constexpr float kHintBelowTouch = 75;
constexpr float kListWidth = 585;
// Five cells at a pitch of 300 take 1500, which puts the first at y 1320 and the last at y 120,
// with 120 left free at the foot.
constexpr float kTrialHeight = 1620;
constexpr int kFirstTrialChapter = 121;
constexpr int kTrialChapters = 5;
constexpr int kCellZ = 1;
constexpr float kCheckSeconds = 10;
constexpr const char* kCheckTimer = "checkIsStageOpen";

void showClosedHint(bool show, Vec2 point, int chapterId)
{
    auto* toast = uicontroler::CUIShowMessage::getInstance();
    if (show)
        toast->open(getStageNotOpenString(chapterId), false, uicontroler::CUIShowMessage::ELayoutType::Centre,
                    {point.x, point.y - kHintBelowTouch});
    else
        toast->close();
}

/// Asks `recheck` every few seconds while `on`, so that a chapter opens when its day comes.
void checkEveryFewSeconds(Timers& timers, bool on, const std::function<void()>& recheck)
{
    if (!on)
        return timers.cancel(kCheckTimer);
    // A second start while the timer runs is ignored, so it neither adds a timer nor restarts the
    // wait. The callback is copied because the callers pass a temporary.
    if (!timers.isScheduled(kCheckTimer))
        timers.every(kCheckTimer, kCheckSeconds, [recheck](float) { recheck(); });
}

/// An open chapter's door shows the day's strongest heroes.
template <class Cell>
void showStrongestHeroes(const std::vector<Cell*>& cells)
{
    for (Cell* cell : cells)
        if (cell->getIsOpen())
            cell->updateCharactorDoor();
}

/// The resist kind of the boss that waits on the step to play next, 0 when it has none or a record is missing.
ResistKind getProgressResistKind(int chapterId, LevelType type)
{
    const auto* levels = special::levelsOf(chapterId);
    if (!levels)
        return 0;
    // Progress counts finished steps, so the next is one more, held to the last step once all are
    // done: with 5 steps, progress 3 gives step 4 and progress 5 gives step 5.
    const int step = std::min(special::progressStep(type) + 1, static_cast<int>(levels->stepCount));
    const auto* battle = special::battleRecordOf(chapterId, step);
    const auto* layout = battle ? TABLES::NPCLayout::find(battle->bossWave().npcLayout) : nullptr;
    const auto* boss = layout ? TABLES::NPC::find(layout->boss) : nullptr;
    return boss && boss->majorResist >= 1 && boss->majorResist <= 8 ? boss->majorResist : 0;
}

void setUpList(ScrollView* list)
{
    list->setTouchEnabled(true);
    list->setBounceEnabled(false);
    list->setClippingEnabled(true);
    list->setDirection(ScrollView::Direction::Vertical);
}

} // namespace

std::string getStageNotOpenString(int chapterId)
{
    // Each marked day adds a space and its name, so marks at indexes 0 and 2 add the first and
    // third day. For an unknown chapter the opening words stand alone.
    std::string text = ToWordString(Word::OpensOn);
    if (const auto* chapter = TABLES::StageLayout::find(chapterId))
        for (int day = 0; day < 7; ++day)
            if (chapter->weekdays[day] != 0)
                text += " " + ToWordString(static_cast<int>(Word::Monday) + day);
    return text;
}

// The hero trial

UIHeroTrial* UIHeroTrial::create(Handlers handlers)
{
    auto* view = make<UIHeroTrial>(std::move(handlers));
    return view->hasLayout() ? view : nullptr;
}

UIHeroTrial::UIHeroTrial(Handlers handlers)
    : View("GUI/UI_SpecialStage/HeroTrial.ExportJson"), handlers_(std::move(handlers))
{
    root()->setTouchEnabled(false);
    setUpList(list_);
    list_->setInnerContainerSize({kListWidth, kTrialHeight});
    for (int index = 0; index < kTrialChapters; ++index) {
        const int chapter = kFirstTrialChapter + index;
        const LevelType type = GetLevelTypeByChapterID(chapter);
        UIHeroTrial_com* cell =
            UIHeroTrial_com::create(chapter, type, getProgressResistKind(chapter, type), handlers_.enter,
                                    [this](bool show, Vec2 point, int id) { stageNotOpenInfo(show, point, id); });
        cell->setName(fmt::format("Chapter_{}", chapter));
        cell->setPosition({0, kTrialHeight - kCellPitch * static_cast<float>(index + 1)});
        cell->setIsOpen(handlers_.isOpen(chapter, type));
        cells_.push_back(cell);
        list_->addChild(cell, kCellZ);
    }
    // Has to wait until the loop has built the cells and set their open flags, since it searches
    // them.
    moveToFirstOpenStage();
    setCheckScheduleOpen(true);
}

void UIHeroTrial::moveToFirstOpenStage()
{
    const auto first = std::ranges::find_if(cells_, &UIHeroTrial_com::getIsOpen);
    if (first == cells_.end())
        return;
    // The scroll takes a percentage of the hidden height. With a list 820 high the range is 1620 -
    // 820 = 800, so a first open cell at index 2 scrolls by 1 * 270 / 800, or 33.75 percent. A
    // list that shows everything has no range to divide by and stays put.
    const float range = list_->getInnerContainerSize().height - list_->getContentSize().height;
    if (range <= 0)
        return;
    const float index = static_cast<float>(first - cells_.begin());
    list_->scrollToPercentVertical((index - 1) * kFirstOpenScrollPerCell / range * 100, 0.1f, false);
}

void UIHeroTrial::setCheckScheduleOpen(bool on)
{
    checkEveryFewSeconds(timers(), on, [this] { recheckStageOpen(); });
}

// Asks for the server's time, but uses no reply here: the open flags come from the handler as it
// answers now.
void UIHeroTrial::recheckStageOpen()
{
    SEND_COMMAND(RequestServerTime);
    for (UIHeroTrial_com* cell : cells_)
        cell->setIsOpen(handlers_.isOpen(cell->getStageLayoutID(), cell->getLevelType()));
}

void UIHeroTrial::myUpdate()
{
    moveToFirstOpenStage();
    updateTodayMostPower();
    recheckStageOpen();
}

void UIHeroTrial::updateTodayMostPower()
{
    showStrongestHeroes(cells_);
}

void UIHeroTrial::stageNotOpenInfo(bool show, Vec2 point, int chapterId)
{
    showClosedHint(show, point, chapterId);
}

// The time hole

UITimeHole* UITimeHole::create(Handlers handlers)
{
    auto* view = make<UITimeHole>(std::move(handlers));
    return view->hasLayout() ? view : nullptr;
}

UITimeHole::UITimeHole(Handlers handlers)
    : View("GUI/UI_SpecialStage/HeroTrial.ExportJson"), handlers_(std::move(handlers))
{
    root()->setTouchEnabled(false);
    // The day must be stored before the first recheck, which compares against it to decide whether
    // to rebuild.
    weekday_ = handlers_.weekday();
    initStage();
    setCheckScheduleOpen(true);
}

void UITimeHole::initStage()
{
    const int count = handlers_.openCount();
    setUpList(list_);
    if (count == 0)
        return;
    // Few chapters are spread out, many keep the pitch of 300. In a list 800 high, 2 chapters get
    // 680 / 3 + 135, about 362, while 5 would get about 248 and are held to 300. Those 5 make an
    // inner height of 1600, with the first cell at y 1300 and the last at y 100.
    const float spacing =
        std::max((list_->getContentSize().height - 120) / static_cast<float>(count + 1) + 135, kCellPitch);
    float total = static_cast<float>(count) * spacing;
    list_->setInnerContainerSize({kListWidth, total + 100});
    total = std::max(total, list_->getInnerContainerSize().height);
    for (int index = 0; index < count; ++index) {
        const int chapter = handlers_.chapterAt(index);
        const LevelType type = GetLevelTypeByChapterID(chapter);
        UITimeHole_com* cell =
            UITimeHole_com::create(chapter, type, handlers_.enter,
                                   [this](bool show, Vec2 point, int id) { stageNotOpenInfo(show, point, id); });
        cell->setName(fmt::format("Chapter_{}", chapter));
        cell->setPosition({0, total - static_cast<float>(index + 1) * spacing});
        cell->setIsOpen(handlers_.isOpen(chapter, type));
        cells_.push_back(cell);
        list_->addChild(cell, kCellZ);
    }
}

void UITimeHole::setCheckScheduleOpen(bool on)
{
    checkEveryFewSeconds(timers(), on, [this] { recheckStageOpen(); });
}

// On an unchanged weekday the cells are left alone. On a new one they are thrown away, because the
// number and choice of chapters may differ.
void UITimeHole::recheckStageOpen()
{
    SEND_COMMAND(RequestServerTime);
    const std::uint8_t weekday = handlers_.weekday();
    if (weekday == weekday_)
        return;
    weekday_ = weekday;
    for (UITimeHole_com* cell : cells_) {
        cell->stopAllActions();
        cell->removeFromParent();
    }
    // Must come before initStage, which appends to cells_; otherwise the removed cells would stay
    // in it and be used by the next update.
    cells_.clear();
    initStage();
}

void UITimeHole::myUpdate()
{
    // Renews the figures of the present cells first; if the recheck then rebuilds the list, the
    // new cells get theirs through setIsOpen.
    updateTodayMostPower();
    recheckStageOpen();
}

void UITimeHole::updateTodayMostPower()
{
    showStrongestHeroes(cells_);
}

void UITimeHole::stageNotOpenInfo(bool show, Vec2 point, int chapterId)
{
    showClosedHint(show, point, chapterId);
}
