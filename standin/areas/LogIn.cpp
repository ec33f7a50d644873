// The pushes that fill the client's model, the clock, the signs of life, and the guide's flags and courses.
#include "standin/areas/LogIn.h"

#include "engine/base/Clock.h"
#include "session/frames/ChatFrames.h"
#include "session/frames/FriendFrames.h"
#include "session/frames/LoginFrames.h"
#include "session/frames/MissionFrames.h"
#include "session/frames/PlayerFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

constexpr int kRefused = 1;

bool isGuideFlag(int flag)
{
    // Both ends belong to the range, so 641 and 720 are guide flags while 640 and 721 are not.
    // setGuideFlag accepts nothing outside it, and logCourse sets nothing inside it.
    return flag >= 641 && flag <= 720;
}

// The push at log-in and the reply to a time request carry the same two fields, so one template
// fills either.
template <class ClockFrame>
ClockFrame clockFrame()
{
    return {.timeZone = static_cast<i32>(GetServerTimeZone()), .time = engine::clock::seconds()};
}

void pushCounters(const Account& account)
{
    // The counters travel in two frames of equal size. Half 0 copies from the start and half 1
    // from where the first stopped: with 100 counters to a frame, that would be 100 to 199. The
    // player's block must hold at least two frames' worth.
    for (const u8 half : {0, 1}) {
        RoleGameCounterInfoPush push{.half = half};
        const std::size_t count = push.counters.size();
        std::copy_n(account.player().GetAllGameCounter().begin() + half * count, count, push.counters.begin());
        account.send(push);
    }
}

void pushBag(const Account& account)
{
    // The bag is rebuilt in the frame's own stack type, which carries the count in 16 bits.
    std::vector<RoleItemInfoPush::Stack> stacks;
    for (const ItemProtocolTypes& stack : bagOf(account.player()))
        stacks.push_back({stack.itemId, static_cast<i16>(stack.count)});
    account.sendPages({}, &RoleItemInfoPush::stacks, stacks);
}

LoginDataSyncStatusReply logIn(Account& account, const PlayerInfoRequest&)
{
    // Set before anything is sent and before the hooks run, so a hook finds it true.
    account.hasLoggedIn = true;
    account.player().SetLastLoginTime(GetLocalGameTime());
    // Mail and energy are read against the clock, so it comes first.
    account.send(clockFrame<GlobalTimeSyncPush>());
    pushModel(account);
    account.send(FriendInfoPush{.friends = account.player().getFriendList()});
    // Other areas add their own log-in work here. It runs after the model and the friends have
    // been sent, so a hook's frames follow the data they may refer to.
    for (const AccountHook hook : registry().logIn)
        hook(account);
    return {};
}

ServerTimeReply tellTime(Account&, const ServerTimeRequest&)
{
    return clockFrame<ServerTimeReply>();
}

// An answer would be echoed, and so on for ever.
void noteHeartBeat(Account&, const HeartBeatFrame&) {}

ChatServerActiveReply keepChatAlive(Account&, const ChatServerActiveRequest&)
{
    return {};
}

SetSpecFlagReply setGuideFlag(Account& account, const SetSpecFlagRequest& request)
{
    // The range is tested first, so a flag outside it never reaches SetGameFlag. Any value but 0
    // sets the flag and 0 clears it; the reply returns the value as it came.
    const bool accepted = isGuideFlag(request.flag) && account.player().SetGameFlag(request.flag, request.value != 0);
    return {.result = accepted ? 0 : kRefused, .flag = static_cast<i16>(request.flag), .value = request.value};
}

LogCourseReply logCourse(Account& account, const LogCourseRequest& request)
{
    const auto* course = TABLES::NewbieGuideRetained::find(request.course);
    // A course that the table does not know changes nothing, and one whose flag is a guide flag
    // leaves that flag to setGuideFlag. The reply is the same in each case.
    if (course && !isGuideFlag(course->flag))
        account.player().SetGameFlag(course->flag, true);
    return {.course = request.course};
}

const Area area = Area()
                      .answer(logIn)
                      .answer(tellTime)
                      .answer(noteHeartBeat)
                      .answer(keepChatAlive, Connection::Chat)
                      .answer(setGuideFlag)
                      .answer(logCourse);

} // namespace

void pushModel(Account& account)
{
    const Player& player = account.player();
    // Whether the player is new is kept by the account's model and not by the player, so it is
    // passed beside the record.
    account.send(RoleInfoPush{.isNewPlayer = account.model().isNewPlayer(), .player = player.toProtocolRecord()});
    account.sendPages({}, &RoleLevelInfoPush::results, player.levelInfo().results());
    account.send(RoleGameFlagInfoPush{.flags = player.GetAllGameFlag()});
    pushCounters(account);
    account.send(RoleGameTimerInfoPush{.timers = player.GetAllGameTimer()});
    account.sendPages({}, &RoleHeroInfoPush::heroes, heroRecordsOf(account.model()));
    pushBag(account);
    account.send(PayDataPush{.payData = player.payData()});
    account.send(ActivityDataPush{.activityData = player.activityData()});
}

} // namespace standin
