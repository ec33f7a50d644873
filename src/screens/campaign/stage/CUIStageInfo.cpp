/*
 * Feeds the stage page from the player's data and turns its buttons into screens and requests. The
 * battle always comes from the selection kept in GameObjs, read afresh at each use, so it must be
 * stored before the page opens or reloads. After the view is made or reset, its plays and its
 * stars are filled in separately.
 */
#include "screens/campaign/stage/CUIStageInfo.h"

#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "engine/base/Log.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/campaign/stage/CUISweeper.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/BattleRequests.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/Prompts.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

constexpr int kSweepTicketItem = 1098;
constexpr int kNoPlaysLeftWord = 510;
constexpr int kFirstBossBattle = 3;
constexpr int kFirstBossSeenCourse = 19;
constexpr int kFirstBossSeenFlag = 809;

SelectBattleType selected()
{
    return GameObjs::getSelectBattleData();
}

} // namespace

// Checks the records before opening, because UIStageInfo::create gives no view for the same
// missing records.
bool CUIStageInfo::openUI()
{
    return StagePreview::read(selected().battleId) && Screen::openUI();
}

void CUIStageInfo::openToSpecialPage(UIStageInfo::EStageInfoPage page)
{
    openUI();
    // The opening may have been refused, and then there is no page to turn.
    if (view())
        view()->doPage(page);
}

bool CUIStageInfo::createUI()
{
    setShowInfoBar(true);
    if (view())
        return Screen::createUI();
    if (!showView())
        return false;
    // Both tasks look for the view again when they run, and neither relies on the other having
    // run.
    queueTask(view(), [this] { showPlays(); });
    queueTask(view(), [this] { showStars(); });
    activate();
    return true;
}

engine::Node* CUIStageInfo::makeView()
{
    return UIStageInfo::create(selected().battleId, {.energy = getEngy,
                                                     .next = onGoToNextEvent,
                                                     .buy = onGoToBuyEvent,
                                                     .sweepOnce = onGoToRaidEvent,
                                                     .sweepSeveral = onGoToRaidTenEvent});
}

void CUIStageInfo::reloadUIData()
{
    if (!view())
        return;
    // Must come first: it stores the new battle's energy cost, from which showPlays has the sweep
    // count worked out.
    view()->resetGameID(selected().battleId);
    showPlays();
    showStars();
    activate();
}

void CUIStageInfo::setRefresh()
{
    if (takeChange(PlayerDataKind::Player))
        showPlays();
}

void CUIStageInfo::showPlays()
{
    if (view())
        view()->setRemainAndRaid(getRemainCount(), getRaid());
}

void CUIStageInfo::showStars()
{
    if (view())
        view()->setCurStar(getStar());
}

void CUIStageInfo::activate()
{
    view()->setOnActive();
    // Until the player's flag is set, the step is reported at each activation with this battle,
    // not just at the first.
    if (selected().battleId == kFirstBossBattle && !GameObjs::player().GetGameFlag(kFirstBossSeenFlag))
        BATCH_COMMAND(RequestLogCourse, kFirstBossSeenCourse);
}

int CUIStageInfo::getEngy()
{
    return static_cast<int>(GameObjs::player().GetPower());
}

int CUIStageInfo::getRaid()
{
    return GameObjs::player().GetItemCount(kSweepTicketItem);
}

// A limit of 0 stands for no limit and gives kNoPlayLimit, which is negative. With a limit of 5
// and 2 plays made the result is 3.
int CUIStageInfo::getRemainCount()
{
    const Player& player = GameObjs::player();
    const SelectBattleType stage = selected();
    const int limit = player.GetLevelMaxJoinCount(stage.levelType, stage.battleId);
    return limit == 0 ? kNoPlayLimit : limit - player.GetLevelJoinCount(stage.levelType, stage.battleId);
}

// Needs a view, which showStars makes sure of. A step not yet reached by the player's progress has
// 0 stars, and so has one without a stored result.
int CUIStageInfo::getStar()
{
    const LevelInfo& levels = GameObjs::player().levelInfo();
    const auto [type, chapter, step, battleId, ownerId] = selected();
    const bool cleared = levels.getLevelProgress(type).hasReached(chapter, step);
    view()->setFirstIn(!cleared && IsLevelBig(type, chapter, step));
    const LevelResult* best = cleared ? levels.getLevelResult(type, chapter, step) : nullptr;
    return best ? best->stars : 0;
}

// Energy equal to the cost is enough to go on to the formation.
void CUIStageInfo::onGoToNextEvent()
{
    const auto* battle = TABLES::BattleData::find(selected().battleId);
    if (!battle)
        engine::logf("Data Error : BattleData ID(%d) is wrong ! ", selected().battleId);
    else if (getEngy() < battle->energyCost)
        checkAndShowBuyEnergyConfirmWindow();
    else
        CUIFormation::getInstance()->openUI();
}

void CUIStageInfo::onGoToBuyEvent()
{
    showToast(kNoPlaysLeftWord);
}

void CUIStageInfo::onGoToRaidTenEvent(int count)
{
    const SelectBattleType stage = selected();
    // Queued before the window opens, and the window notes the player's level and energy as it
    // opens, to compare with later. A single sweep takes this same path with a count of 1.
    SEND_COMMAND(RequestBattlePlayCount, stage.levelType, stage.chapterId, stage.step, count);
    CUISweeper::getInstance()->openUI(count);
}

} // namespace uicontroler
