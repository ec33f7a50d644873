// The timed events of a new account: a gift for each of its first seven days of log-ins, and seven days in which
// the crystals that it spends count towards a bonus.
#include "session/frames/PlayerFrames.h"
#include "standin/core/Area.h"

#include <utility>

namespace standin {
namespace {

constexpr int kEventDays = 7;
constexpr int kAllDaysMark = 8;
constexpr int kDailyGift = 1098;
constexpr int kDailyGiftCount = 2;
constexpr int kFinalGift = 1076;
constexpr int kFinalGiftCount = 5;
constexpr int kGiftWord = 30527;

/// The gifts of a log-in, which are posted once the log-in is over.
struct GiftDue {
    i64 accountId = 0;
    bool final = false; // the seventh day's great gift too

    void transfer(Archive& archive) { archive(accountId, final); }
};
Saved<std::vector<GiftDue>> giftsDue("events.giftsDue");

void openEvents(Account& account)
{
    const i64 deadline = GetLocalGameTimeT() + i64{kEventDays} * kSecondsPerDay;
    account.player().setDay7LoginLastTime(deadline);
    account.player().setDay7CostCrystalAddLastTime(deadline);
}

/// A log-in on one of the seven days takes that day's gift, once.
void giveLoginGift(Account& account)
{
    Player& player = account.player();
    const i64 now = GetLocalGameTimeT();
    const i64 deadline = player.activityData().day7LoginLastTime;
    if (now > deadline)
        return;
    const i64 day = kEventDays - (deadline - now - 1) / kSecondsPerDay;
    if (day < 1 || day > kEventDays || player.getIsGetDay7LoginMark(static_cast<int>(day)))
        return;
    player.setIsGetDay7LoginMark(static_cast<int>(day), true);
    bool all = true;
    for (int taken = 1; taken <= kEventDays; ++taken)
        all = all && player.getIsGetDay7LoginMark(taken);
    const bool final = all && !player.getIsGetDay7LoginMark(kAllDaysMark);
    if (final)
        player.setIsGetDay7LoginMark(kAllDaysMark, true);
    giftsDue->push_back({account.id(), final});
    account.send(ActivityDataPush{.activityData = player.activityData()});
}

void postGifts()
{
    for (const auto& [accountId, final] : std::exchange(*giftsDue, {})) {
        Account* account = findAccount(accountId);
        if (!account)
            continue;
        account->player().addMail(kDailyGift, kDailyGiftCount, kGiftWord);
        if (final)
            account->player().addMail(kFinalGift, kFinalGiftCount, kGiftWord);
    }
}

const Area area = Area().onCreate(openEvents).onLogIn(giveLoginGift).onSecond(postGifts);

} // namespace
} // namespace standin
