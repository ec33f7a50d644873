#include "data/hero/HeroResults.h"
#include "data/player/PlayerResults.h"
#include "session/frames/CrusadeFrames.h"
#include "session/frames/FriendFrames.h"
#include "session/frames/HeroFrames.h"
#include "session/frames/PlayerFrames.h"
#include "tests/world/StandInFixture.h"

using namespace testing;

namespace {

constexpr i64 kLender = 2002;

// The replies carry plain numbers, so the enum values are turned into numbers to compare with
// them.
template <class Result>
int codeOf(Result result)
{
    return static_cast<int>(result);
}

TEST_F(StandIn, LendsAHeroToAPlayerWhoCallsForHelpInTheChat)
{
    logIn();
    Wire lender = enter(kLender);
    ask(lender, PlayerInfoRequest{});
    // The hero has to be offered before it can be lent to anybody.
    ASSERT_EQ(ask(lender, SetFriendHeroRequest{.lend = 1, .heroId = 12}).first<SetFriendHeroReply>().result, 0);
    const auto lend = [&](i64 caller) {
        return ask(lender, FarWarWantAddHelpRequest{.playerId = caller}).first<FarWarWantAddHelpReply>().result.get();
    };

    // The order matters: the same call is refused before the request in the chat, accepted after
    // it, and refused again once this lender has given a hero.
    EXPECT_EQ(lend(kAccount), codeOf(FarWarLendResult::BadAsker)) << "nobody has called yet";
    EXPECT_EQ(lend(kLender), codeOf(FarWarLendResult::OwnRequest));

    ASSERT_EQ(ask(FarWarAddOutHelpRequest{.count = 2}).first<FarWarAddOutHelpReply>().result, 0);
    EXPECT_EQ(lend(kAccount), 0);
    // The caller is told by a push on its own connection, not by a reply. Exactly one may arrive,
    // so the two refused attempts before it must have sent none.
    const std::vector<FarWarPlayerAddPush> joined = game->read().all<FarWarPlayerAddPush>();
    ASSERT_THAT(joined, SizeIs(1));
    EXPECT_EQ(joined[0].hired.lenderId, kLender);
    EXPECT_EQ(joined[0].hired.hero.heroId, 12);

    EXPECT_EQ(lend(kAccount), codeOf(FarWarLendResult::BadAsker)) << "one hero of each lender";
}

TEST_F(StandIn, AnswersAWakingWithTheRulesOfTheModel)
{
    logIn();
    const auto wake = [&](int heroId) {
        return ask(HeroWakeUpRequest{.heroId = heroId}).first<HeroWakeUpReply>().result.get();
    };
    // An unknown hero is refused with the model's code, while hero 12 is awakened.
    EXPECT_EQ(wake(999), codeOf(HeroWakeupResult::NoHero));
    EXPECT_EQ(wake(12), 0);
}

} // namespace
