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

/// A log-in whose gift is still to be given.
struct GiftDue {
    i64 accountId = 0;

    void transfer(Archive& archive) { archive(accountId); }
};
Saved<std::vector<GiftDue>> giftsDue("events.giftsDue");

void pushActivity(Account& account)
{
    account.send(ActivityDataPush{.activityData = account.player().activityData()});
}

void startEvents(Account& account)
{
    const i64 deadline = GetLocalGameTimeT() + i64{kEventDays} * kSecondsPerDay;
    account.player().setDay7LoginLastTime(deadline);
    account.player().setDay7CostCrystalAddLastTime(deadline);
}

/// Players who join start the events; the sample accounts only when told to.
void openEvents(Account& account)
{
    if (account.kind == AccountKind::New)
        startEvents(account);
}

void startNow(Command& command)
{
    startEvents(command.account());
    pushActivity(command.account());
}

/// A log-in on one of the seven days takes that day's gift, once, when the log-in is over.
void noteLogIn(Account& account)
{
    giftsDue->push_back({account.id()});
}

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
    pushActivity(account);
    player.addMail(kDailyGift, kDailyGiftCount, kGiftWord);
    if (final)
        player.addMail(kFinalGift, kFinalGiftCount, kGiftWord);
}

void postGifts()
{
    for (const GiftDue& due : std::exchange(*giftsDue, {}))
        if (Account* account = findAccount(due.accountId))
            giveLoginGift(*account);
}

const Area area = Area()
                      .onCreate(openEvents)
                      .onLogIn(noteLogIn)
                      .onSecond(postGifts)
                      .control("events start", ": the seven days' events begin now for the account", startNow);

} // namespace
} // namespace standin
