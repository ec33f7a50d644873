// The replies about the arena rankings and the guild contests.
#include "replies/Replies.h"

#include "screens/guild/rank/CUIRank.h"
#include "ui/screen/Toast.h"

using uicontroler::CUIRank;

namespace {

// Feeds the rank page with arena rankings and with the lists, standings and rewards of guild
// contests. Rows and names are handed over frame by frame and the page is redrawn at the final
// one, so a list split over several replies appears whole. Rows with an id of 0 are empty and
// skipped.
enum class Word { ListRefused = 55078, RewardTaken = 41095 };

// Each pair holds a result code and its word: code 17 gives word 55495.
constexpr Refusal kContestRefusals[] = {
    {1, 55492}, {2, 55493}, {5, 55494}, {17, 55495}, {19, 55496}, {20, 55497}, {21, 55498}, {22, 55499}, {23, 55500},
};

// Lets one loop handle the three numbered pairs of rank fields in the reply. Power is left out
// because the lists share one value.
struct ListHeader {
    eRANK_LIST_TYPE list;
    int rank;
    int bestRank;
};

} // namespace

void RespOpenRank(const OpenRankReply& reply)
{
    if (reply.result != 0)
        return;
    CUIRank& board = *CUIRank::getInstance();
    board.setArenaIDAndCount(reply.arenaId, reply.arenaCount);
    const ListHeader headers[] = {{eRANK_LIST_TYPE::First, reply.rank0, reply.bestRank0},
                                  {eRANK_LIST_TYPE::Second, reply.rank1, reply.bestRank1},
                                  {eRANK_LIST_TYPE::Third, reply.rank2, reply.bestRank2}};
    for (const ListHeader& header : headers)
        board.setArenaInfo(header.list, header.rank, header.bestRank, reply.power);
    const eRANK_LIST_TYPE list = reply.list.get();
    // Empty names are skipped without ending the loop, and the list takes no more once it holds
    // arenaCount names. With a count of 3 and two names held, one more goes in.
    for (const FixedText<32>& name : reply.bestPlayers)
        if (!name.view().empty() && board.getPlayerNameVectorSize(list) < reply.arenaCount)
            board.setBestPlayerName(list, name.view());
    if (reply.head.isFinal())
        board.updateRankPage();
}

void RespRankList(const RankListReply& reply)
{
    if (reply.result != 0)
        return showToast(Word::ListRefused);
    CUIRank& board = *CUIRank::getInstance();
    for (const PVPProtocolType& row : reply.rows)
        if (row.heroes[0].heroId != 0)
            board.setRankData(reply.list.get(), row);
    if (reply.head.isFinal())
        board.updateRankList();
}

void RespGuildRankList(const GuildRankListReply& reply)
{
    CUIRank& board = *CUIRank::getInstance();
    if (reply.result != 0) {
        // listsGuilds has three outcomes: no value when the contest lacks this list, so the rows
        // are ignored, true for guild rows and false for persons. It decides how each row is read.
        refused(reply.result.get(), kContestRefusals);
    } else if (const auto kind = EContestKind{reply.contest.get()};
               const auto guilds = CUIRank::listsGuilds(kind, reply.subType)) {
        for (const GuildContestRow& row : reply.rows) {
            if (*guilds && row.guild().guildId != 0)
                board.addGuildRow(kind, row.guild());
            else if (!*guilds && row.player.playerId != 0)
                board.addPersonRow(kind, row.player);
        }
    }
    // Reached after a refusal too, unlike in RespRankList, which returns early.
    if (reply.head.isFinal())
        board.updateRankList();
}

void RespGetRankReward(const GetRankRewardReply& reply)
{
    if (reply.result == 0)
        return showToast(Word::RewardTaken);
    refused(reply.result.get(), kContestRefusals);
}

void RespGuildRankInfo(const GuildRankInfoPush& push)
{
    CUIRank& board = *CUIRank::getInstance();
    const int kind = push.contest;
    // A standing is kept only for a list that the contest has, whether of guilds or of persons.
    if (CUIRank::listsGuilds(EContestKind{kind}, push.subType).has_value())
        board.setContestInfo(EContestKind{kind}, push.subType, push.standing);
    if (!push.head.isFinal())
        return;
    const int sub = static_cast<int>(push.subType);
    // Reward details wait for the final frame, while a standing is taken from each frame. The
    // reward's id is kept for the contest, its taken and available marks for each list.
    board.setRewardID(kind, push.rewardId);
    board.setIsGetReward(kind, sub, push.rewardTaken != 0);
    board.setIsEnableReward(kind, sub, push.rewardAvailable != 0);
    board.updateRankPage();
}
