/*
 * Runs tutorial steps one at a time on an overlay above the other screens. Opening screens and
 * battle events offer step ids to activeNewbieGuide, which keeps the first permitted one in
 * current_ and shows the overlay still empty; the step then waits until setGuideObjects or a
 * callback setter supplies what it needs. Touches on its targets are posted as events named after
 * the step, and closeUI ends the step but keeps the view for the next one. Notices of shops use
 * the same view and touchCallback_ without setting current_. registerGuide connects all this to
 * the framework and the level.
 */
#include "screens/missions/guide/CUINewbieGuide.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/input/Events.h"
#include "level/LevelManager.h"
#include "level/LevelScreens.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/missions/daily/CUIDaily.h"
#include "screens/missions/guide/GuideGates.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/UIGlobalManager.h"

#include <algorithm>

namespace uicontroler {
namespace {

constexpr const char* kSafeguard = "safeguardNewbieGuilde";
constexpr float kSafeguardSeconds = 1.5f;
constexpr int kGuideLayerZ = 1147;

constexpr u16 kTurnLessonCourse = 67, kTurnLessonLoggedFlag = 836, kTurnLessonDoneFlag = 673;
constexpr int kBattleStepsOnHud[] = {GuideBattleAuto, GuideBattleSpeed};

/// The steps that a screen may start as it opens, by its number.
const std::map<eUIName, std::vector<int>> kStepsOfScreen = {
    {eUIName::HeroSummon, {5, 6}},     {eUIName::HeroList, {17, 29, 41, 106, 48, 82, 89, 97}},
    {eUIName::HeroInfo, {18, 111}},    {eUIName::Friend, {66, 70, 71}},
    {eUIName::FriendSearch, {67, 69}}, {eUIName::EquipMagicSelectHero, {72}},
    {eUIName::StageInfo, {11, 24}},    {eUIName::Market, {53}},
    {eUIName::AlmostTrue, {302}},
};

/// The chapter map's steps by its guide state: the chapter, plus 100 for elite and 200 for hell.
const std::map<int, std::vector<int>> kStepsOfMapState = {
    {1, {10, 23, 301, 76}}, {2, {305}},   {3, {308}},   {4, {311}},   {5, {314}},
    {101, {303}},           {102, {306}}, {103, {309}}, {104, {312}}, {105, {315}},
    {201, {304}},           {202, {307}}, {203, {310}}, {204, {313}}, {205, {316}},
};
constexpr int kStepsOfEveryMap[] = {GuideEliteTab, GuideHellTab};
/// The daily page's steps, which lead to its achievements: not while that page (3) or no page shows.
constexpr int kStepsOfDailyPage[] = {78, 85, 93};
constexpr int kDailyAchievementsPage = 3;

constexpr int kHeroSkillPage = 2;
constexpr int kArenaBackState = 2;

struct FlagOfBattle {
    int battle;
    int courseStep;
};
// The number serves twice: winning battle 1 while the player's guide step is 644 sets flag 644.
constexpr FlagOfBattle kFlagsOfWins[] = {{1, 644}, {2, 646}};

/// What the framework and the level call: the one guide, made when first asked.
class GuideRelay final : public GuidePort {
public:
    bool isNewbieGuiding() override { return guide()->isNewbieGuiding(); }
    void checkNewbieStatus(ReturnBaseCUI* opening) override { guide()->checkNewbieStatus(opening); }
    void updateUIPosition() override { guide()->updateUIPosition(); }
    void activeNewbieGuide(std::span<const int> steps) override { guide()->activeNewbieGuide(steps); }
    int getNowNewbieGuideType() override { return guide()->getNowNewbieGuideType(); }
    int getWaitForSetNewbieGuideType() override { return guide()->getWaitForSetNewbieGuideType(); }
    void setGuideObjects(std::span<engine::Node* const> targets) override { guide()->setGuideObjects(targets); }
    void closeGuide() override { guide()->closeUI(false); }
    bool isVisible() override { return guide()->isVisible(); }

private:
    static CUINewbieGuide* guide() { return CUINewbieGuide::getInstance(); }
};

} // namespace

// ---- Starting a step.

void CUINewbieGuide::activeNewbieGuide(std::span<const int> steps)
{
    if (current_)
        return;
    // Precedence follows the order of the list, not the numbers: the hero list tries 106 before
    // 48. An id without a record or with closed gates is passed over.
    for (const int id : steps) {
        const auto* record = TABLES::NewbieGuide::find(id);
        if (!record || !guide::mayStart(id))
            continue;
        current_ = *record;
        waiting_ = true;
        guiding_ = true;
        // The state is set before the overlay is shown and taken back if it cannot be, as a step
        // left in current_ without a view would keep later ones from starting. No further id is
        // tried then.
        if (!showOverlay()) {
            current_.reset();
            waiting_ = guiding_ = false;
            return;
        }
        UIGlobalManager::getInstance()->setNodeZorder(kGuideLayerZ);
        view()->setMaskDisplay(record->maskOpacity);
        view()->hideAllUIWithOutMask();
        // Callbacks of an earlier step or notice outlive closeUI, so they are dropped here before
        // they can answer touches meant for this step.
        objectsCallback_ = {};
        touchCallback_ = {};
        slideCallback_ = {};
        return;
    }
}

bool CUINewbieGuide::showOverlay()
{
    if (view()) {
        view()->setVisible(true);
        return true;
    }
    return showView();
}

engine::Node* CUINewbieGuide::makeView()
{
    return UINewbieGuide::create({
        .began = [this] { touchGuideObjectsBeginEvent(); },
        .moved = [this] { touchGuideObjectsMoveEvent(); },
        .cancelled = [this] { touchGuideObjectsCancelEvent(); },
        .ended = [this] { touchGuideObjectsEndEvent(); },
        .touched = [this] { touchGuideUIEvent(); },
        .swiped = [this] { slideGuideUIEvent(); },
    });
}

void CUINewbieGuide::checkNewbieStatus(ReturnBaseCUI* opening)
{
    if (!opening)
        return;
    const eUIName screen = opening->screen();
    // This list goes first, and activeNewbieGuide does nothing while a step is current, so the
    // switch below has an effect if none of these started. In the hero's details, 18 and 111 thus
    // come before 49 and 50.
    if (const auto found = kStepsOfScreen.find(screen); found != kStepsOfScreen.end())
        activeNewbieGuide(found->second);

    switch (screen) {
    case eUIName::HeroInfo:
        if (const int page = CUIHeroInfo::getInstance()->getNowPage(); page != -1)
            activeNewbieGuide(std::array<int, 1>{page == kHeroSkillPage ? GuideHeroSkillPage : GuideHeroOtherPage});
        break;
    // The state selects the map's own steps: 102 is chapter 2 on elite and offers 306, while 6 has
    // no entry. Steps 99 and 100 are offered whatever the state, after those.
    case eUIName::StagePageBg:
        if (const auto found = kStepsOfMapState.find(opening->getUINewbieState()); found != kStepsOfMapState.end())
            activeNewbieGuide(found->second);
        activeNewbieGuide(kStepsOfEveryMap);
        break;
    case eUIName::Daily:
        if (const int page = CUIDaily::getInstance()->getNowPage(); page != kDailyAchievementsPage && page != -1)
            activeNewbieGuide(kStepsOfDailyPage);
        break;
    case eUIName::ItemDetail:
        // The plus turns the enumerator into an int, so that the array holds ints and converts to
        // the span; an array of the enum would not.
        if (opening->getUINewbieState() == 1)
            activeNewbieGuide(std::array{+GuideItemEquip});
        break;
    case eUIName::PVP:
        activeNewbieGuide(
            std::array<int, 1>{opening->getUINewbieState() == kArenaBackState ? GuideArenaBack : GuideArena});
        break;
    default: break;
    }
}

// ---- The step in progress.

void CUINewbieGuide::setGuideObjects(std::span<engine::Node* const> targets)
{
    if (!current_ || !view())
        return;
    for (const engine::Node* target : targets)
        if (!target && !timers().isScheduled(kSafeguard))
            timers().once(kSafeguard, kSafeguardSeconds, [this](float elapsed) { safeguardNewbieGuilde(elapsed); });
    view()->setObjectsDisplay(*current_, targets);
    waiting_ = false;
}

void CUINewbieGuide::safeguardNewbieGuilde(float)
{
    closeUI(true);
}

void CUINewbieGuide::closeUI(bool unregister)
{
    if (view()) {
        view()->setVisible(false);
        view()->setOnClose();
    }
    if (TownLayer* town = TownLayer::running())
        town->setRollLock(false);
    // The listener name comes from current_, so this has to precede the reset. With no step
    // current nothing is unregistered, but the view is still hidden and the town's roll lock still
    // released.
    if (unregister && current_)
        uicommon::UICommon::unregisterNewBieEvent(uicommon::UICommon::NewBieTypeToListenerName(current_->id));
    current_.reset();
    guiding_ = false;
}

bool CUINewbieGuide::isVisible() const
{
    return view() && view()->isVisible();
}

void CUINewbieGuide::updateUIPosition()
{
    if (guiding_ && current_ && view())
        view()->updateUIPosition(*current_);
}

void CUINewbieGuide::restoreUIPointer(engine::Node* node)
{
    ViewOwner::restoreUIPointer(dynamic_cast<UINewbieGuide*>(node));
}

void CUINewbieGuide::setClickOnGuideObjectsCallback(Callback callback)
{
    objectsCallback_ = std::move(callback);
    waiting_ = false;
}

void CUINewbieGuide::setClickOnGuideUICallback(Callback callback)
{
    // Supplying a callback ends the wait just as supplying targets does. activeNewbieGuide clears
    // the callbacks, so a step's own must be set after it has started.
    touchCallback_ = std::move(callback);
    waiting_ = false;
}

void CUINewbieGuide::setSlideOnGuideUICallback(Callback callback)
{
    slideCallback_ = std::move(callback);
    waiting_ = false;
}

// ---- Touches that the overlay reports.

void CUINewbieGuide::postListenerEvent(const char* phase) const
{
    engine::events().post(uicommon::UICommon::NewBieTypeToListenerName(getNowNewbieGuideType()) + phase);
}

void CUINewbieGuide::touchGuideObjectsBeginEvent()
{
    postListenerEvent("Begin");
}

void CUINewbieGuide::touchGuideObjectsMoveEvent()
{
    postListenerEvent("Move");
}

void CUINewbieGuide::touchGuideObjectsCancelEvent()
{
    postListenerEvent("Cancel");
}

void CUINewbieGuide::touchGuideObjectsEndEvent()
{
    // The step is over before the screen acts, so that the screen may open or close another.
    const std::string listener = uicommon::UICommon::NewBieTypeToListenerName(getNowNewbieGuideType());
    // The name was taken first because closeUI clears the step. Passing false keeps the listeners
    // long enough to receive the End event; they go last, by the saved name, so that a step
    // started by that event keeps its own.
    closeUI(false);
    engine::events().post(listener + "End");
    uicommon::UICommon::unregisterNewBieEvent(listener);
}

void CUINewbieGuide::touchGuideUIEvent()
{
    if (getNowNewbieGuideType() == GuideTurnLessonSlide)
        return;
    if (current_ && view()) {
        // A step with a focus stays and plays its focus action; one without ends at the touch.
        // touchCallback_ runs in both cases, after any closing; for a shop notice, which has no
        // current step, it is all that runs.
        if (current_->focus != 0)
            view()->playFocusAction();
        else
            closeUI(false);
    }
    if (touchCallback_)
        touchCallback_();
}

void CUINewbieGuide::slideGuideUIEvent()
{
    if (slideCallback_)
        slideCallback_();
}

// ---- Notices of shops.

void CUINewbieGuide::openUnlockShopUI(UnlockShopType kind)
{
    if (view() && view()->isVisible())
        closeUI(false);
    if (!showOverlay())
        return;
    // The notices form a stack: when A and then B are raised, B shows; the first touch pops B and
    // shows A, the second finds one left, empties the stack and closes.
    notices_.push_back(kind);
    view()->setUnlockShopDisplayData(kind);
    UIGlobalManager::getInstance()->setNodeZorder(kGuideLayerZ);
    touchCallback_ = [this] {
        if (notices_.size() >= 2) {
            notices_.pop_back();
            if (view())
                view()->setUnlockShopDisplayData(notices_.back());
        } else {
            notices_.clear();
            closeUI(false);
        }
        return true;
    };
}

// ---- The tutorial battles.

void CUINewbieGuide::handleBattleEvent(ENewbieBattleEvent event)
{
    using enum ENewbieBattleEvent;
    const Player& player = GameObjs::player();
    const int battle = GameObjs::getSelectBattleData().battleId;
    switch (event) {
    case LeaderSkillUsed:
    case MemberSkillUsed:
    case NextWave:
        if (isVisible())
            closeUI(false);
        break;
    case LevelWon:
        for (const FlagOfBattle& win : kFlagsOfWins)
            if (battle == win.battle && player.GetNewbieGuideStep() == win.courseStep)
                BATCH_COMMAND(RequestSetSpecFlag, static_cast<u16>(win.courseStep), true);
        if (isVisible())
            closeUI(false);
        break;
    case BossSuper:
        activeNewbieGuide(std::array{+GuideTurnLesson});
        // Step 63 may be refused by its gates or because another step is current; the level then
        // gets WheelTurned straight away in place of the lesson. Past this test the overlay has
        // come up, so view() is used without a check.
        if (getWaitForSetNewbieGuideType() != GuideTurnLesson) {
            LevelManager::getInstance()->setDemoEvent(WheelTurned);
            break;
        }
        view()->setTeachTurnLayoutVisible(true);
        if (!player.GetGameFlag(kTurnLessonLoggedFlag))
            BATCH_COMMAND(RequestLogCourse, kTurnLessonCourse);
        LevelScreens::instance().closeChat();
        break;
    case WheelTurned:
        // The lesson ends when the wheel turns in battle 3 during step 64, and the flag keeps it
        // from being finished again. The layout that BossSuper put up comes down before closeUI
        // hides the overlay, which later steps reuse.
        if (getNowNewbieGuideType() == GuideTurnLessonSlide && battle == 3 &&
            !player.GetGameFlag(kTurnLessonDoneFlag) && view()) {
            BATCH_COMMAND(RequestSetSpecFlag, kTurnLessonDoneFlag, true);
            view()->setTeachTurnLayoutVisible(false);
            if (isVisible())
                closeUI(false);
        }
        break;
    default: break;
    }
}

} // namespace uicontroler

void registerGuide()
{
    using uicontroler::CUINewbieGuide;
    // bind takes a pointer, so the relay is static and lives until the program ends. The functions
    // below look the guide up at each call, so registering does not make it.
    static uicontroler::GuideRelay relay;
    uicontroler::GuidePort::bind(&relay);

    LevelScreens& level = LevelScreens::instance();
    level.activateBattleGuide = [] {
        CUINewbieGuide::getInstance()->activeNewbieGuide(uicontroler::kBattleStepsOnHud);
    };
    level.handleBattleEvent = [](ENewbieBattleEvent event) { CUINewbieGuide::getInstance()->handleBattleEvent(event); };
    level.closeGuide = [] { CUINewbieGuide::getInstance()->closeUI(false); };
    // The cast carries the number over unchanged, so UnlockNotice and EUnlockShopType must list
    // the shops under the same values.
    level.openUnlockShopUI = [](UnlockNotice notice) {
        CUINewbieGuide::getInstance()->openUnlockShopUI(static_cast<CUINewbieGuide::UnlockShopType>(notice));
    };
}
