/*
 * Hands server replies straight to their handlers and reads the effect off the player's model: the
 * flags and the counter that a timed trigger changes, and whether a login reward counts as taken.
 */
#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "replies/Replies.h"
#include "screens/missions/daily/CUIDaily.h"
#include "tests/ui/UiTest.h"

namespace {

class MissionReplies : public UiTest {
protected:
    MissionReplies() { enterTown(); }
    static Player& player() { return GameObjs::player(); }
};

} // namespace

TEST_F(MissionReplies, ATimedTriggerSetsARangeOrTheOneEndThatIsGiven)
{
    struct Case {
        int firstFlag, lastFlag;
        std::vector<int> set;
    };
    const Case cases[] = {
        {100, 0, {100}}, {0, 7, {7}}, {3, 5, {3, 4, 5}}, {5, 3, {}}, // a range that ends before it begins
    };
    for (const Case& each : cases) {
        // The same player serves all the cases, so flags 1 to 110 are cleared each time, or {100}
        // would still stand when {0, 7} is checked.
        for (int flag = 1; flag <= 110; ++flag)
            player().SetGameFlag(flag, false);
        // Starts at 9, so that the 0 read afterwards can only have been written by the reply.
        player().SetGameCounter(20, 9);
        TimeActivityTriggerPush push{};
        push.head.flag = 1;
        push.firstFlag = static_cast<u16>(each.firstFlag);
        push.lastFlag = static_cast<u16>(each.lastFlag);
        push.flagValue = 1;
        push.firstCounter = 20;
        push.counterValue = 0;
        RespTimeActivityTrigger(push);

        std::vector<int> set;
        for (int flag = 1; flag <= 110; ++flag)
            if (player().GetGameFlag(flag))
                set.push_back(flag);
        EXPECT_EQ(set, each.set) << each.firstFlag << " to " << each.lastFlag;
        EXPECT_EQ(player().GetGameCounter(20), 0);
    }
}

TEST_F(MissionReplies, OnlyALoginRewardThatTheServerGrantsIsTaken)
{
    tables.item(1087, TABLES::ItemKind::Crystals, 1);
    tables.add<TABLES::LoginReward>(TABLES::TLoginRewardType::idOf(GetCurrentMonth(), 1)).reward = {1087, 20};
    constexpr u32 kNothingDue = 3, kPlainOnly = 1;

    // The refusal comes first, while the count is still 0; the same player then takes the grant,
    // and the count goes from 0 to 1.
    RespLoginReward(LoginRewardReply{.result = kNothingDue});
    EXPECT_EQ(player().GetLoginRewardCount(), 0);
    EXPECT_FALSE(player().GetRewardState());

    RespLoginReward(LoginRewardReply{.result = kPlainOnly});
    EXPECT_EQ(player().GetLoginRewardCount(), 1);
    EXPECT_TRUE(player().GetRewardState());
    uicontroler::CUIDaily::destroyInstance();
}
