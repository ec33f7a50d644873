// The day's missions and their bonus boxes, achievements, the log-in calendar, titles and the VIP's daily gift.
// Progress is counted where the player acts (battles in Campaign.cpp); here the rewards are granted.
#include "data/tables/Tables.h"
#include "session/frames/MissionFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

constexpr int kDailyCategory = 1;
constexpr int kAchievementCategory = 2;

// The table's category picks the pair of calls that grants the reward. A mission that is not in
// the table, or is of another category, is answered with Unavailable.
eGETBONUS_RESULT grantBonus(Player& player, int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return eGETBONUS_RESULT::Unavailable;
    if (record->category == kDailyCategory) {
        const auto check = player.GetMissionBonusCheck(mission);
        // A daily mission's reward waits while its flag is set; the flag goes when it is taken.
        if (check != eGETBONUS_RESULT::Ok)
            return check;
        // The check alone does not settle it: a mission that passes but whose flag is not set is
        // answered with Taken, and nothing is granted.
        if (!player.GetGameFlag(mission))
            return eGETBONUS_RESULT::Taken;
        return player.GetMissionBonusResult(mission);
    }
    if (record->category == kAchievementCategory) {
        const auto check = player.GetNormalMissionBonusCheck(mission);
        // Achievements have no such flag test here; their check decides alone.
        return check == eGETBONUS_RESULT::Ok ? player.GetNormalMissionBonusResult(mission) : check;
    }
    return eGETBONUS_RESULT::Unavailable;
}

GetBonusReply takeBonus(Account& account, const GetBonusRequest& request)
{
    return {.result = code(grantBonus(account.player(), request.missionId)), .missionId = request.missionId};
}

MissionDoneReply missionDone(Account& account, const MissionDoneRequest& request)
{
    Player& player = account.player();
    // The client reports the mission as done, but the model's check has to agree before
    // missionDoneResult runs, and the latter's result is what the client gets.
    MissionDoneResult result = player.missionDoneCheck(request.missionId);
    if (result == MissionDoneResult::Ok)
        result = player.missionDoneResult(request.missionId);
    return {.result = code(result), .missionId = request.missionId};
}

LoginRewardReply takeLoginReward(Account& account, const LoginRewardRequest&)
{
    Player& player = account.player();
    auto result = player.GetLoginRewardCheck();
    // The comparison relies on the order of the enum: every value up to and including
    // VipDoubleOnly grants the reward, and those after it are refusals. A new value must be placed
    // accordingly. The reply carries the check's result, which tells the client which kind of
    // reward it was.
    if (result <= ePLAYERLOGINREWARD_RESULT::VipDoubleOnly)
        player.GetLoginRewardResult();
    return {.result = static_cast<u32>(result)};
}

MSG_TITLEREWARD_GTOC takeTitleReward(Account& account, const GetTitleRewardRequest&)
{
    Player& player = account.player();
    // The title rank is set anew before it is read, so that the table lookup and the reward below
    // go by the present rank.
    player.BattlePtSetTitleRank();
    const auto* title = TABLES::Title::find(player.titleRank());
    if (!title)
        return {.result = code(eTITLE_REWARD_RESULT::NoSetting)};
    // Unlike the other checks, this one is a plain yes or no, and yes means that the reward was
    // already taken.
    if (player.TitleRewardCheck())
        return {.result = code(eTITLE_REWARD_RESULT::Taken)};
    // One record serves both for the grant and for the reply, so the client is shown the amounts
    // that the player was granted from.
    const TitleRewardRecord reward{.titleRank = player.titleRank(),
                                   .gameMoney = title->dailyGameMoney,
                                   .crystals = title->dailyCrystals,
                                   .vipExp = title->dailyVipExp};
    return {.result = code(player.TitleRewardResult(reward)), .reward = reward};
}

GetTodayVipRewardReply takeVipGift(Account& account, const GetTodayVipRewardRequest&)
{
    Player& player = account.player();
    auto result = player.GetTodayVipRewardCheck();
    // GetTodayVipRewardResult is handed the check's result and returns the final one.
    if (result == eVIPREWARD_RESULT::Ok)
        result = player.GetTodayVipRewardResult(result);
    return {.result = code(result)};
}

const Area area =
    Area().answer(takeBonus).answer(missionDone).answer(takeLoginReward).answer(takeTitleReward).answer(takeVipGift);

} // namespace
} // namespace standin
