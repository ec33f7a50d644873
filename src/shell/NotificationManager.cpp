/*
 * Schedules local notifications for what will happen while the player is away: full energy, full
 * mines, a friend battle near its end and a long absence. The checks work out a delay in seconds
 * and hand it to `sendNotification`, which drops delays that are not positive. The notification
 * type doubles as the platform's id, so cancelling needs no stored state.
 */
#include "shell/NotificationManager.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/text/Words.h"
#include "data/time/GameTime.h"
#include "session/GameObjs.h"
#include "session/platform/PlatformImpl.h"

namespace {

using enum NotificationManager::ENotificationType;

// The values are the ids under which `ToWordString` finds the texts.
enum class Word {
    ComeBack = 40050,
    Energy = 44061,
    GameMoneyMine = 44062,
    RedCrystalMine = 44063,
    CrystalMine = 44064,
    FriendBattle = 44067,
};

// An id in the common value table, not a number of seconds; the seconds are looked up under it.
constexpr int kSecondsPerEnergyValue = 74;
constexpr int kFriendBattleWarningSeconds = 30 * 60;
constexpr int kAbsenceSeconds = 3 * 24 * 60 * 60;

std::int64_t secondsUntil(const GlobalTime& start, std::int64_t duration)
{
    // May be negative: a start at 1000 with a duration of 600 gives 400 at time 1200 and -100 at
    // 1700.
    return ConvertGlobalTimeToTimeT(start) + duration - GetLocalGameTimeT();
}

/// The periods until a mine is full. The money and red crystal mines' terms are 32-bit and divide as signed numbers,
/// the crystal mines' bytes as unsigned ones.
std::int64_t periodsToFill(EMagicMineType mine, const MineTerms& terms)
{
    // The division drops the remainder, so 100 at a rate of 30 makes 3 periods. The rate must not
    // be 0, which `checkMine` ensures.
    if (mine != EMagicMineType::RedCrystal && mine != EMagicMineType::GameMoney)
        return terms.capacity / terms.rate;
    // Widened first, so that the lowest capacity divided by -1 stays defined.
    return std::int64_t{static_cast<std::int32_t>(terms.capacity)} / static_cast<std::int32_t>(terms.rate);
}

} // namespace

void NotificationManager::CheckNotification()
{
    CheckEnangyFullNotification();
    CheckRedCrystalMineFullNotification();
    CheckBigGameMoneyMineFullNotification();
    CheckSmallCrystalMineFullNotification();
    CheckBigCrystalMineFullNotification();
    CheckFriendBattleLastWarningNotification();
    CheckLongTimeNoSeeNotification();
}

void NotificationManager::cancelAllNotification()
{
    // Must list every type that a check schedules, or its notice would survive the player's
    // return.
    for (const auto type : {FriendBattleLastWarning, EnergyFull, RedCrystalMineFull, GameMoneyMineFull,
                            SmallCrystalMineFull, BigCrystalMineFull, LongTimeNoSee})
        cancelNotification(type);
}

// This overload sends nothing; it picks the text. Both crystal mines share one, and `EnergyFull`
// falls to the default.
std::string NotificationManager::sendNotification(ENotificationType type)
{
    switch (type) {
    case GameMoneyMineFull: return ToWordString(Word::GameMoneyMine);
    case RedCrystalMineFull: return ToWordString(Word::RedCrystalMine);
    case SmallCrystalMineFull:
    case BigCrystalMineFull: return ToWordString(Word::CrystalMine);
    case FriendBattleLastWarning: return ToWordString(Word::FriendBattle);
    case LongTimeNoSee: return ToWordString(Word::ComeBack);
    default: return ToWordString(Word::Energy);
    }
}

void NotificationManager::sendNotification(ENotificationType type, std::int64_t delaySeconds)
{
    if (delaySeconds > 0)
        PlatformImpl::getInstance().showLocalNotification(sendNotification(type), static_cast<int>(delaySeconds),
                                                          static_cast<int>(type));
}

void NotificationManager::cancelNotification(ENotificationType type)
{
    PlatformImpl::getInstance().cancelLocalNotification(static_cast<int>(type));
}

void NotificationManager::CheckEnangyFullNotification()
{
    Player& player = GameObjs::player();
    // Widened before the subtraction. With 10 missing at 300 seconds each, the notice is due 3000
    // seconds after the refresh time.
    const std::int64_t missing = std::int64_t{player.GetMaxPower()} - player.GetPower();
    if (missing > 0)
        sendNotification(EnergyFull, secondsUntil(player.powerRefreshTime(),
                                                  missing * GetCommonValueValueByTableID(kSecondsPerEnergyValue)));
}

void NotificationManager::CheckRedCrystalMineFullNotification()
{
    checkMine(EMagicMineType::RedCrystal, RedCrystalMineFull);
}

void NotificationManager::CheckBigGameMoneyMineFullNotification()
{
    checkMine(EMagicMineType::GameMoney, GameMoneyMineFull);
}

void NotificationManager::CheckSmallCrystalMineFullNotification()
{
    checkMine(EMagicMineType::SmallCrystal, SmallCrystalMineFull);
}

void NotificationManager::CheckBigCrystalMineFullNotification()
{
    checkMine(EMagicMineType::BigCrystal, BigCrystalMineFull);
}

void NotificationManager::checkMine(EMagicMineType mine, ENotificationType type)
{
    const Player& player = GameObjs::player();
    const auto terms = player.mineTerms(mine);
    // Without terms or a rate there is no moment of being full to announce.
    if (!terms || terms->rate == 0)
        return;
    sendNotification(type, secondsUntil(player.mineTime(mine), periodsToFill(mine, *terms) * terms->periodSeconds));
}

void NotificationManager::CheckFriendBattleLastWarningNotification()
{
    const std::int64_t end = GameObjs::player().friendBattle().endTime;
    const std::int64_t now = GetLocalGameTimeT();
    // With 3000 seconds left the delay is 1200; with 1800 or fewer it is not positive and no
    // warning is scheduled.
    if (end > now)
        sendNotification(FriendBattleLastWarning, end - now - kFriendBattleWarningSeconds);
}

void NotificationManager::CheckLongTimeNoSeeNotification()
{
    // Counts from this call, so the three days begin again each time the game goes to the
    // background.
    sendNotification(LongTimeNoSee, kAbsenceSeconds);
}
