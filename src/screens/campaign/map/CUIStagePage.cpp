/*
 * Runs the story map: it picks a chapter and level type, builds chapter maps when they are first
 * needed and slides between them. Built maps stay in the view, which getChapterUI searches, so
 * later visits reuse them. chapter_, type_ and step_ are the shared state, and the view reads the
 * first two back through its handlers. Touching a stage stores the selection, notes in newStage_
 * whether the stage lies beyond the player's progress, and opens the stage information. When the
 * map is reloaded, that note is compared with the new progress to decide whether to celebrate.
 */
#include "screens/campaign/map/CUIStagePage.h"

#include "data/rules/CommonValue.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/EditBox.h"
#include "screens/campaign/map/Chapters.h"
#include "screens/campaign/map/UIStagePage.h"
#include "screens/campaign/map/UIStagePageBg.h"
#include "screens/campaign/stage/CUIStageInfo.h"
#include "screens/missions/story/CUIStoryTalk.h"
#include "session/Commands.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/GuidePort.h"
#include "ui/core/UIControler.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/Pieces.h"

using namespace engine;

namespace uicontroler {
namespace {

constexpr int kLevelNeededWord = 64;
constexpr int kEliteOpensValue = 12;
constexpr int kHellOpensValue = 14;
constexpr int kTurnedAPageFlag = 678;
constexpr int kMapAfterGuideCourse = 66;
constexpr int kMapAfterGuideFlag = 835;
constexpr float kSlideDistance = 700;

void toastLevelNeeded(int level)
{
    showToast(composeUIWord(kLevelNeededWord, level));
}

// Steps without a battle are skipped, so the result is the first real one. It is null when the
// chapter has no stage set for this type or no step has a battle.
const TABLES::TBattleDataType* firstBattleOf(LevelType type, int chapter)
{
    const auto* stageSet = findStageSet(type, chapter);
    for (int step = 1; stageSet && step <= stageSet->stepCount; ++step)
        if (const int battleId = UIStagePage::getBattleDataID(chapter, type, step))
            return TABLES::BattleData::find(battleId);
    return nullptr;
}

// Slots start at 0 while story types start at 1. Kinds outside the story fall back to slot 0.
std::size_t slotOf(LevelType type)
{
    return CheckStoryBattleKind(type) ? static_cast<std::size_t>(type) - 1 : 0;
}

} // namespace

bool CUIStagePage::createUI()
{
    setShowInfoBar(true);
    if (view()) {
        view()->setVisible(true);
        // The chapter may have no map yet, so it is created before the others are hidden; an
        // existing one is simply returned.
        createChapterUI(chapter_);
        showCurrentChapterAlone();
    } else {
        build();
    }
    // Tested again because build can end without a view, and activate uses it unchecked.
    if (view())
        activate();
    return view() != nullptr;
}

Node* CUIStagePage::makeView()
{
    return make<UIStagePageBg>(UIStagePageBg::Handlers{
        .switchLevelType = [this](LevelType type) { return changeLevleType(type); },
        .nextChapter = [this] { touchNextChapterBtn(); },
        .previousChapter = [this] { touchPreChapterBtn(); },
        .chapter = [this] { return chapter_; },
        .levelType = [this] { return type_; },
    });
}

void CUIStagePage::build()
{
    const LevelProgress progress = storyProgress(type_);
    chooseFirstChapter(progress);
    guide().checkNewbieStatus(UIControler::getInstance()->getNowOpenUI());
    if (!showView())
        return;
    UIStagePage* map = createChapterUI(chapter_);
    view()->updateChapter(chapter_, type_);
    if (map) {
        view()->setLevelTypePage(type_);
        map->setLevelType(type_);
        // With no stage won yet the map points at step 1. Otherwise celebrateNewStage sets the
        // animated status itself, and the plain update is needed only when it declines.
        if (progress.step == 0)
            map->playStepStartAction(1);
        else if (!celebrateNewStage(progress))
            map->updateStatus(false);
    }
    hideView();
}

// Goes back to the last selected story battle if there is one, else to Normal at the player's
// progress. The final checks bring the chapter into 1 to kChapterCount.
void CUIStagePage::chooseFirstChapter(LevelProgress progress)
{
    const Player& player = GameObjs::player();
    const SelectBattleType last = GameObjs::getSelectBattleData();
    const bool isStory = CheckStoryBattleKind(last.levelType);
    // A selection of chapter 1, step 1, battle 1 is taken to mean that nothing has been selected
    // yet.
    const bool noneChosenYet = isStory && last.chapterId == 1 && last.step == 1 && last.battleId == 1;
    const auto show = [this](LevelType type, int chapter, int step) {
        type_ = type;
        chapter_ = chapter;
        step_ = step;
    };

    if (isStory && !noneChosenYet)
        show(last.levelType, last.chapterId, last.step);
    else
        show(LevelType::Normal, progress.chapterId, progress.step);
    // A player whose progress stands at the last step of chapter 2 starts at chapter 3, step 1,
    // provided that chapter is playable and a page has been turned before.
    if (noneChosenYet && CheckBattleIsFinalStep(type_, chapter_, step_) && chapter_ < kChapterCount &&
        CheckCanPlayChapterLevelType(&player, type_, chapter_ + 1) && player.GetGameFlag(kTurnedAPageFlag))
        show(type_, chapter_ + 1, 1);

    if (chapter_ < 1)
        show(LevelType::Normal, 1, 1);
    else if (chapter_ > kChapterCount)
        show(type_, kChapterCount, 1);
}

UIStagePage* CUIStagePage::getChapterUI(int chapter) const
{
    return view() ? view()->getChapterByID(chapter) : nullptr;
}

// Returns the existing map or builds one. Null stands for no view, a chapter out of range or a
// missing layout, and the page buttons rely on it: going back from chapter 1 asks for chapter 0
// and stops there.
UIStagePage* CUIStagePage::createChapterUI(int chapter)
{
    if (!view() || chapter < 1 || chapter > kChapterCount)
        return nullptr;
    if (UIStagePage* built = getChapterUI(chapter))
        return built;
    auto* map = make<UIStagePage>(chapter, UIStagePage::Handlers{
                                               .touchStage = [this](int step) { onTouchStageStep(step); },
                                               .stars = onGetStageCompleteStarCount,
                                               .joinLimit = onGetStageMaxJoinCount,
                                               .joinCount = onGetStageJoinCount,
                                               .nextChapter = [this] { touchNextChapterBtn(); },
                                               .previousChapter = [this] { touchPreChapterBtn(); },
                                           });
    if (!map->hasLayout())
        return nullptr;
    addDeveloperField(*map);
    view()->addChildInScrollView(map, {3, 0}, kChapterCount - chapter); // earlier chapters lie on top
    return map;
}

void CUIStagePage::addDeveloperField(UIStagePage& map)
{
    Widget* frame = addAt(&map, Widget::create(), {25, 900});
    frame->setContentSize({50, 50});
    map.swallowTouches(frame);
    EditBox* field = addAt(&map, hidden(EditBox::create({50, 50})), {100, 900});
    field->setText("0");
    // Points at the field of the map built last; onTouchStageStep reads the story chapter from it.
    storyField_ = field;
}

void CUIStagePage::reloadUIData()
{
    if (!view())
        return;
    // The plain status goes first, so that a celebration, if due, has the last word on what the
    // map shows.
    updateNowStage();
    // The map outlives a battle, so this is also how the player comes back from one.
    celebrateNewStage(storyProgress(type_));
    view()->setVisible(true);
    showCurrentChapterAlone();
    activate();
}

// Suppose progress stands at step 4 and the player enters step 5, which sets newStage_. After a
// win progress.step is 5 and equals step_, so the animation plays; after a defeat it is still 4
// and nothing happens. Clearing the flag keeps it from playing twice.
bool CUIStagePage::celebrateNewStage(LevelProgress progress)
{
    UIStagePage* map = getChapterUI(chapter_);
    // Before the first stage of a chapter is won there is nothing to clear, and the animated status would only take
    // away the swords that point at it.
    if (!map || !newStage_ || progress.step == 0 || chapter_ != progress.chapterId || step_ != progress.step)
        return false;
    newStage_ = false;
    map->updateStatus(true);
    map->playStepEndAction(step_);
    return true;
}

// Needs a view; both callers check for one first.
void CUIStagePage::activate()
{
    view()->setOnActive();
    if (UIStagePage* map = getChapterUI(chapter_))
        map->setOnActive();
    const Player& player = GameObjs::player();
    if (player.GetNewbieGuideStep() == kNewbieGuideDone && !player.GetGameFlag(kMapAfterGuideFlag))
        BATCH_COMMAND(RequestLogCourse, kMapAfterGuideCourse);
}

// Packs level type and chapter into one number: chapter 3 in slot 1 gives 103. Outside the story
// it is 0.
int CUIStagePage::getUINewbieState()
{
    return CheckStoryBattleKind(type_) ? chapter_ + 100 * static_cast<int>(slotOf(type_)) : 0;
}

// The result tells the view whether the type now shown is the requested one. All refusals come
// before any state changes, so a refused switch leaves the current map untouched.
bool CUIStagePage::changeLevleType(LevelType type)
{
    if (type == type_)
        return true;
    if (chapter_ == 1 && (type == LevelType::Elite || type == LevelType::Hell)) {
        const int gate = type == LevelType::Elite ? kEliteOpensValue : kHellOpensValue;
        if (!CheckCommonValueCondition(&GameObjs::player(), gate)) {
            toastLevelNeeded(GetCommonValueValueByTableID(gate));
            return false;
        }
    }
    const int target = chapterToShow(type);
    if (!checkLevelTypeLimit(type, target)) {
        toastLevelNeeded(levelLimit_);
        return false;
    }

    // This may cut a slide short, which then cannot lift its own mask.
    if (UIStagePage* leaving = getChapterUI(chapter_)) {
        leaving->stopAllActions();
        view()->setMaskTouch(false);
    }
    if (UIStagePage* map = createChapterUI(target)) {
        // A map reached again may have been stopped halfway through a slide or left off to the
        // side by one.
        map->stopAllActions();
        map->setPosition({0, 0});
    }
    setChapterID(target);
    type_ = type;
    // A pending celebration belongs to the level type being left.
    newStage_ = false;
    showCurrentChapterAlone();
    updateNowStage();
    return true;
}

// A remembered chapter of 0 means none. The search then walks down from the last chapter to the
// first playable one, and settles on chapter 1 without testing it.
int CUIStagePage::chapterToShow(LevelType type) const
{
    if (const int remembered = getNowLevelTypeChapterID(type))
        return remembered;
    int chapter = kChapterCount;
    while (chapter > 1 && !CheckCanPlayChapterLevelType(&GameObjs::player(), type, chapter))
        --chapter;
    return chapter;
}

bool CUIStagePage::checkLevelTypeLimit(LevelType type, int chapter)
{
    const auto* battle = firstBattleOf(type, chapter);
    if (!battle)
        return false;
    // Kept in a member so that changeLevleType can name the level in its toast. A player exactly
    // at that level passes.
    levelLimit_ = battle->levelNeeded;
    return GameObjs::player().GetLv() >= levelLimit_;
}

int CUIStagePage::getChapterLevelTypeOpenLv(LevelType type, int chapter)
{
    const auto* battle = firstBattleOf(type, chapter);
    return battle ? battle->levelNeeded : 0;
}

void CUIStagePage::touchNextChapterBtn()
{
    const Player& player = GameObjs::player();
    if (!CheckCanPlayChapterLevelType(&player, type_, chapter_ + 1))
        return toastLevelNeeded(getChapterLevelTypeOpenLv(type_, chapter_ + 1));
    UIStagePage* current = getChapterUI(chapter_);
    UIStagePage* next = createChapterUI(chapter_ + 1);
    if (!current || !next)
        return;
    // Later chapters lie underneath, so the next map waits in place while the current one slides
    // off to the left and uncovers it.
    next->setPosition({0, 0});
    next->setVisible(true);
    slideTo(chapter_ + 1, *current, -kSlideDistance);
    // Set on the first turn forward; chooseFirstChapter reads it before opening a following
    // chapter by itself.
    if (!player.GetGameFlag(kTurnedAPageFlag))
        SEND_COMMAND(RequestSetSpecFlag, kTurnedAPageFlag, true);
}

void CUIStagePage::touchPreChapterBtn()
{
    UIStagePage* previous = createChapterUI(chapter_ - 1);
    if (!previous || !getChapterUI(chapter_))
        return;
    // The earlier map lies on top, so here it is the one that moves, coming in from the left over
    // the current map.
    previous->setPositionX(-kSlideDistance);
    previous->setVisible(true);
    slideTo(chapter_ - 1, *previous, kSlideDistance);
}

void CUIStagePage::slideTo(int chapter, UIStagePage& moving, float distance)
{
    constexpr float kSeconds = 0.3f;
    view()->setMaskTouch(true);
    const auto begin = [this, chapter, &moving, distance] {
        // Refreshes the incoming map and the view's heading before the movement; chapter_ itself
        // keeps the old value until arrive.
        updateStage(chapter, type_);
        moving.runAction(act::moveBy(kSeconds, {distance, 0}));
    };
    const auto arrive = [this, chapter, frame = view()] {
        frame->setMaskTouch(false);
        setChapterID(chapter);
        // Stores chapter_, so it has to follow setChapterID. From then on, returning to this level
        // type leads back to this chapter.
        setNowLevelTypeChapterID();
        showCurrentChapterAlone();
    };
    getChapterUI(chapter_)->runAction(act::sequence({act::call(begin), act::delay(2 * kSeconds), act::call(arrive)}));
}

void CUIStagePage::showCurrentChapterAlone()
{
    for (int chapter = 1; chapter <= kChapterCount; ++chapter)
        if (UIStagePage* map = getChapterUI(chapter))
            map->setVisible(chapter == chapter_);
}

// Numbers out of range are ignored and the current chapter stays.
void CUIStagePage::setChapterID(int chapter)
{
    if (chapter >= 1 && chapter <= kChapterCount)
        chapter_ = chapter;
}

void CUIStagePage::setNowLevelTypeChapterID()
{
    lastChapters_[slotOf(type_)] = chapter_;
}

int CUIStagePage::getNowLevelTypeChapterID(LevelType type) const
{
    return lastChapters_[slotOf(type)];
}

void CUIStagePage::updateNowStage()
{
    if (view())
        view()->setLevelTypePage(type_);
    updateStage(chapter_, type_);
}

// Works for a chapter that is not yet current, which slideTo needs; without a map only the view is
// updated.
void CUIStagePage::updateStage(int chapter, LevelType type)
{
    if (UIStagePage* map = getChapterUI(chapter)) {
        map->setLevelType(type);
        map->updateStatus(false);
    }
    if (view())
        view()->updateChapter(chapter, type_);
}

int CUIStagePage::onGetStageCompleteStarCount(LevelType type, int chapter, int step)
{
    // A stage without a stored result counts as 0 stars.
    const LevelResult* best = GameObjs::player().levelInfo().getLevelResult(type, chapter, step);
    return best ? best->stars : 0;
}

int CUIStagePage::onGetStageJoinCount(LevelType type, u16 battleId)
{
    return GameObjs::player().GetLevelJoinCount(type, battleId);
}

int CUIStagePage::onGetStageMaxJoinCount(LevelType type, u16 battleId)
{
    return GameObjs::player().GetLevelMaxJoinCount(type, battleId);
}

void CUIStagePage::onTouchStageStep(int step)
{
    const int battleId = UIStagePage::getBattleDataID(chapter_, type_, step);
    if (battleId == 0)
        return;
    const LevelProgress progress = storyProgress(type_);
    step_ = step;
    // With progress at step 4 of this chapter, touching step 5 sets the flag and touching step 3
    // clears it. It has to be worked out now, because a win moves the progress on.
    newStage_ = chapter_ == progress.chapterId && step > progress.step;
    // Written before the stage information opens; chooseFirstChapter also reads it to return to
    // this stage.
    GameObjs::setSelectBattleData({type_, chapter_, step, battleId});

    const auto* field = dynamic_cast<const EditBox*>(storyField_.get());
    // If the field is gone the cast gives null and the story chapter is 0.
    CUIStoryTalk::getInstance()->setChapterID(field ? ::stoi(field->getText()) : 0);
    CUIStageInfo::getInstance()->openUI();
}

} // namespace uicontroler
