/*
 * Drives the guild boss screen between the server's records, the tables and the view. openUI fixes
 * the event, reloadUIData asks for the data, and updateUI draws what boss_, own_ and eventId_ hold
 * at that moment, so a reply has to fill them before it calls updateUI. The fight button leads to
 * goToGuildBossBattle, which offers to buy an attempt, opens the formation screen or stops. The
 * day's counts are read from the player's counters each time and are not kept here.
 */
#include "screens/guild/boss/CUIGuildBoss.h"

#include "data/player/Player.h"
#include "data/rules/GuildBossCalendar.h"
#include "data/rules/GuildBossRules.h"
#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "data/time/GameTime.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/guild/boss/CUIGuildBossRule.h"
#include "screens/guild/boss/UIGuildBoss.h"
#include "screens/guild/hall/CUIGuild_Main.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/common/Prompts.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

enum class Word { BuyAttempt = 56515, NoMoreToBuy = 56535, NotRunning = 56595 };

Player& player()
{
    return GameObjs::player();
}

int foughtToday()
{
    return player().GetGameCounter(GameCounter::GuildBossUsed);
}

int boughtToday()
{
    return player().GetGameCounter(GameCounter::GuildBossBought);
}

// Rows are keyed by the purchase's number in the day: with 2 bought, row 3 holds the next price.
// Null when the table has no such row, and both callers then stop without a message.
const TABLES::TBossFightingBuyCoinType* nextPurchase()
{
    return TABLES::BossFightingBuyCoin::find(boughtToday() + 1);
}

} // namespace

CUIGuildBoss::CUIGuildBoss()
{
    settings().showInfoBar = true;
    settings().tickerPosition = ScreenSettings::kTickerUnderInfoBar;
}

bool CUIGuildBoss::openUI(int eventId)
{
    // An unknown event leaves eventId_ as it was. A known one is stored before the base class
    // opens the screen, so what runs from there already reads the new event.
    if (!TABLES::GuildEvent::find(eventId))
        return false;
    eventId_ = eventId;
    return Screen::openUI();
}

void CUIGuildBoss::setEventID(int eventId)
{
    if (TABLES::GuildEvent::find(eventId))
        eventId_ = eventId;
}

engine::Node* CUIGuildBoss::makeView()
{
    auto* view = engine::make<UIGuildBoss>(UIGuildBoss::Handlers{
        .startBattle = [this] { goToGuildBossBattle(); },
        .openRules = [] { CUIGuildBossRule::getInstance()->openUI(); },
    });
    view->setAutoCountdown(true);
    return view;
}

// The screen first shows what it last heard, and again when the answer comes.
void CUIGuildBoss::reloadUIData()
{
    SEND_COMMAND(RequestGuildBossData);
    updateUI();
}

void CUIGuildBoss::updateUI()
{
    // A reply can call this while no view exists; its records stay stored for the next call.
    if (!view() || !TABLES::GuildEvent::find(eventId_))
        return;
    view()->updateGuildBossUI(boss_, own_, eventId_);
    view()->setBattleToken(kTokensPerDay - foughtToday());
    // The battle depends on the boss's level as well as the event. Without a row the view keeps
    // the ground it has.
    if (const auto* battle = getGuildBossBattleData(eventId_, boss_.level))
        view()->setBattlescene(battle->id);
    view()->setCountdownTime(getGuildBossCountdownTime(eventId_));
}

std::int64_t CUIGuildBoss::getGuildBossCountdownTime(int eventId)
{
    const auto* event = TABLES::GuildEvent::find(eventId);
    return event ? guildboss::secondsLeft(*event, GetLocalGameTimeT()) : 0;
}

bool CUIGuildBoss::checkBossEventOpened(int eventId)
{
    return eventId == CUIGuild_Main::getCurrentGuildBossID();
}

void CUIGuildBoss::goToGuildBossBattle()
{
    // Tokens are checked before the event: with 3 fought, the player gets the purchase prompt or
    // its refusal, and whether the event runs is not looked at.
    if (foughtToday() >= kTokensPerDay) {
        if (boughtToday() >= kMostBought) {
            showToast(Word::NoMoreToBuy);
            return;
        }
        const auto* price = nextPurchase();
        if (!price)
            return;
        cuimessage::CUIMessageBox::getInstance()->show(composeUIWord(Word::BuyAttempt, price->crystalPrice),
                                                       [this](bool yes) { confirmToBuyToken(yes); });
        return;
    }
    if (!checkBossEventOpened(eventId_)) {
        showToast(Word::NotRunning);
        return;
    }
    const auto* battle = getGuildBossBattleData(eventId_, boss_.level);
    if (!battle) {
        closeUI();
        return;
    }
    // Both selections are stored before the formation screen opens, and they carry the boss as
    // last heard from the server.
    GameObjs::setSelectBattleData({.levelType = LevelType::GuildBoss, .battleId = battle->id});
    GameObjs::setSelectGuildBossData({.eventId = eventId_, .npcId = boss_.npcId, .level = boss_.level, .hp = boss_.hp});
    CUIFormation::getInstance()->openUI();
}

void CUIGuildBoss::confirmToBuyToken(bool yes)
{
    if (!yes)
        return;
    // The price is looked up again because the box answers later, when the day's count may have
    // changed.
    const auto* price = nextPurchase();
    if (!price)
        return;
    if (player().GetRealMoney() < price->crystalPrice) {
        showNotEnoughGemConfirmWindow();
        return;
    }
    if (player().GuildBossBuyTimesCheck() != BossAttemptResult::Ok)
        return;
    SEND_COMMAND(RequestBuyGuildBossToken);
}

} // namespace uicontroler
