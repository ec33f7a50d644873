/*
 * Supplies the town HUD with everything it shows. The view gets callbacks for values, countdowns
 * and button presses, and calls them when it needs them, so it never touches the player model
 * itself. Countdowns are in seconds, and zero or less means that nothing is running. The turntable
 * and investment buttons are decided here, when the view is built and on refreshes, while the
 * guild buttons follow from the countdowns that the view polls.
 */
#include "shell/hud/CUIMainUI.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Viewport.h"
#include "screens/guild/boss/CUIGuildBoss.h"
#include "screens/guild/hall/CUIGuild_Main.h"
#include "screens/missions/event/CUIEvent.h"
#include "screens/shop/invest/CUIInvestGem.h"
#include "screens/shop/vip/CUIVip.h"
#include "session/GameObjs.h"
#include "shell/hud/HudRules.h"
#include "shell/settings/CUIGameSet.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/widgets/Pieces.h"

namespace uicontroler {
namespace {

constexpr int kSecondsPerPowerValue = 74;
constexpr int kTurntableEvent = 21;
constexpr int kStoreTurnVersionValue = 352;
constexpr int kPvpTokenTimer = 1;
constexpr int kInvestmentPlan = 11340;

/// The HUD counts the cap from the VIP row that stands at the VIP level's place in the file, whatever its id.
int getMaxPVPToken()
{
    // The level is used as an index, so level 3 reads the fourth row. A level past the last row
    // gives a cap of 0, which makes the tokens count as full.
    const auto rows = TABLES::VIP::all();
    const std::size_t vipLevel = GameObjs::player().GetVipLv();
    return vipLevel < rows.size() ? rows[vipLevel].maxPvpTokens : 0;
}

std::int64_t getPowerCountDownTime()
{
    Player& player = GameObjs::player();
    if (player.isPowerFull())
        return 0;
    // Last refresh plus the interval, less the present. Refreshed at 1000 with an interval of 300,
    // the answer at 1120 is 180. It turns negative if the refresh is overdue.
    return ConvertGlobalTimeToTimeT(player.powerRefreshTime()) + GetCommonValueValueByTableID(kSecondsPerPowerValue) -
           GetLocalGameTimeT();
}

std::int64_t getPVPTokenCountDownTime()
{
    Player& player = GameObjs::player();
    // Brings the tokens up to date before they are compared with the cap, so each call may change
    // the player's data as well as read it.
    player.RefreshPVPToken();
    if (std::cmp_greater_equal(player.GetPvpToken(), getMaxPVPToken()))
        return 0;
    return std::int64_t{player.GetGameTimer(kPvpTokenTimer)} + kPvpTokenSeconds - GetLocalGameTimeT();
}

std::int64_t getGuildBuffCountDownTime()
{
    const GuildFullData& guild = GameObjs::player().guildFullData();
    // Measured against server time, unlike power and tokens, which use local time. After the end
    // the result is negative, and the view hides the button.
    return guild.guildId != 0 && guild.buffEndTime > 0 ? guild.buffEndTime - GetServerGameTimeT() : 0;
}

std::int64_t getGuildBossCountDownTime()
{
    if (GameObjs::player().guildFullData().guildId == 0 || CUIGuild_Main::getCurrentGuildBossID() <= 0)
        return 0;
    return CUIGuildBoss::getGuildBossCountdownTime(CUIGuildBoss::kHomeScreenEvent);
}

bool checkInvestGemOpen()
{
    return GameObjs::player().getInvestGemState();
}

bool checkInvestGemHintPoint()
{
    const Player& player = GameObjs::player();
    const auto* plan = TABLES::SalesCatalog::find(kInvestmentPlan);
    // The plan must be paid for, and at least one step must be both within the player's level and
    // unclaimed. One such step is enough; an empty table gives false.
    return plan && player.getPayEverMark(plan->everMark) &&
           std::ranges::any_of(TABLES::InvestGem::all(), [&](const auto& step) {
               return step.levelNeeded <= player.GetLv() && !player.GetGameFlag(step.claimedFlag);
           });
}

bool checkHeroTurntableHintPointOpen()
{
    const auto* version = TABLES::CommonValue::find(kStoreTurnVersionValue);
    // The player's version must match the table's and a turn must still be available. Without the
    // table row there is no hint.
    return version && GameObjs::player().activityData().firstStoreTurnVersion == version->value &&
           GameObjs::player().getCanFirstStoreTurn();
}

bool checkHeroTruntableOpen()
{
    // Open while the player's version is behind the table's, or level with it and a turn is left.
    // With 5 in the table, a player at 4 sees the button, one at 5 only with a turn left, one at 6
    // not at all.
    return GameObjs::player().activityData().firstStoreTurnVersion <
               GetCommonValueValueByTableID(kStoreTurnVersionValue) ||
           checkHeroTurntableHintPointOpen();
}

UIMainUI::Values playerValues()
{
    Player& player = GameObjs::player();
    return {player.GetHeadIcon(), player.GetHeadFramePicIndex(), player.GetName(),      player.GetLv(),
            player.GetVipLv(),    player.GetGameMoney(),         player.GetRealMoney(), player.GetPower(),
            player.GetMaxPower(), player.GetPvpToken(),          getMaxPVPToken()};
}

} // namespace

bool CUIMainUI::openUI()
{
    StandaloneCUI::openUI();
    return showView();
}

engine::Node* CUIMainUI::makeView()
{
    // The view keeps these for its whole life, and its timers call the countdowns each second.
    // They capture nothing and look up the player afresh, so no reference can go stale.
    auto* hud = engine::make<UIMainUI>(UIMainUI::Callbacks{
        .values = playerValues,
        .nextPower = getPowerCountDownTime,
        .nextPvpToken = getPVPTokenCountDownTime,
        .guildBuff = getGuildBuffCountDownTime,
        .guildBoss = getGuildBossCountDownTime,
        .openSettings = [] { CUIGameSet::getInstance()->openUI(); },
        .openVip = [] { CUIVip::getInstance()->openUI(); },
        .openTurntable = [] { CUIEventInfo::getInstance()->openUI(kTurntableEvent); },
        .openInvestGem = [] { CUIInvestGem::getInstance()->openUI(); },
        .openGuildBoss = [] { CUIGuildBoss::getInstance()->openUI(CUIGuildBoss::kHomeScreenEvent); },
    });
    // Must precede the first update, which would otherwise show the token count from before the
    // refresh.
    GameObjs::player().RefreshPVPToken();
    hud->updateUIMainUI();
    // The turntable goes before the investment button, whose place depends on whether the
    // turntable is visible.
    hud->setHeroTurntableOpen(checkHeroTruntableOpen());
    hud->setInvestGemOpen(checkInvestGemOpen());
    hud->setVipPntVisible(GameObjs::player().checkGetMonthCardAdd() == MonthCardResult::Ok);
    return hud;
}

// Showing goes through openUI, so the HUD can come up here without an earlier call to open it. The
// other pieces of the HUD do nothing when they have no view.
void CUIMainUI::hideUI(bool hide)
{
    if (hide)
        hideView();
    else
        openUI();
}

void CUIMainUI::handleDisplay()
{
    hideUI(!hud::isTownInView());
}

void CUIMainUI::setRefresh()
{
    if (!view())
        return;
    // The view is tested above, so a change isn't taken while there is nothing to show it on.
    if (takeChange(PlayerDataKind::Player)) {
        view()->updateUIMainUI();
        view()->setHeroTurntableOpen(checkHeroTruntableOpen());
        view()->setHeroTurntableHintPoint(checkHeroTurntableHintPointOpen());
    }
    // Outside the block above, so the red point is worked out on every refresh and not only after
    // a change of the player. A closed plan skips the walk through the steps.
    if (checkInvestGemOpen())
        view()->setInvestGemHintPoint(checkInvestGemHintPoint());
}

// Without a view the notice is dropped, not kept for later. The same goes for the two methods
// below.
void CUIMainUI::noticeMoney()
{
    if (view())
        view()->noticeMoney();
}

void CUIMainUI::noticeRealMoney()
{
    if (view())
        view()->noticeRealMoney();
}

void CUIMainUI::setVipPntVisible(bool shown)
{
    if (view())
        view()->setVipPntVisible(shown);
}

engine::Node* CUIMenuSceneUIBack::makeView()
{
    engine::SpriteFrameCache::instance().addSheet("menuBlurBg.plist");
    engine::ImageView* picture = anchored(engine::ImageView::create("menuBlurBg.pkm"), {0, 0});
    picture->setTouchEnabled(true);
    scaleToWidth(picture, engine::viewport().visibleSize().width);
    return picture;
}

} // namespace uicontroler
