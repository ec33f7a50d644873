// The ranking board: the arena's ranking lists and the four guild contests, as the server sends them.
#pragma once

#include "session/frames/RankFrames.h"
#include "ui/screen/Screen.h"

#include <optional>

class UIRank;

/// A guild contest's number, which is also the id of the guild event that opens it.
enum class EContestKind : int { GuildBattlePoints = 1, GuildPointRace = 2, GuildRaid = 3, SoloPointRace = 5 };

namespace uicontroler {

class CUIRank final : public Screen<CUIRank, UIRank, eUIName::Rank, FullMiddleLayerCUI> {
public:
    CUIRank();

    bool createUI() override;
    void reloadUIData() override;
    void closeUI() override;

    // ---- For the replies.

    void setArenaIDAndCount(int arenaId, int count);
    void setArenaInfo(eRANK_LIST_TYPE list, int rank, int bestRank, int power);
    int getPlayerNameVectorSize(eRANK_LIST_TYPE list) const;
    void setBestPlayerName(eRANK_LIST_TYPE list, std::string_view name);
    void setRankData(eRANK_LIST_TYPE list, const PVPProtocolType& row);
    void updateRankPage();
    void updateRankList();
    /// Whether a contest's list of that sub-type holds guilds or persons; none when the contest has no such list.
    static std::optional<bool> listsGuilds(EContestKind kind, eGuildContestSubType sub);
    /// The player's standing in one of a contest's lists.
    void setContestInfo(EContestKind kind, eGuildContestSubType sub, const GuildContestData& data);
    void setRewardID(int kind, int rewardId);
    void setIsGetReward(int kind, int sub, bool taken);
    void setIsEnableReward(int kind, int sub, bool claimable);
    void addGuildRow(EContestKind kind, const GuildContestGuildView& row);
    void addPersonRow(EContestKind kind, const GuildContestPlayerView& row);

    // ---- What the board reads. Positions count from 1; one outside the rows gives nothing.

    int getArenaDataSize(eRANK_LIST_TYPE list) const;
    int getRankingCount(eRANK_LIST_TYPE list) const { return getArenaDataSize(list); }
    std::optional<PVPProtocolType> getPVPData(eRANK_LIST_TYPE list, int n) const;
    std::string getRankingName(eRANK_LIST_TYPE list, int n) const;
    int getRankingRank(eRANK_LIST_TYPE list, int n) const;
    int getRankingLv(eRANK_LIST_TYPE list, int n) const;
    int getRankingArenaID(eRANK_LIST_TYPE list, int n) const;
    int getRankingHeadIcon(eRANK_LIST_TYPE list, int n) const;
    int getRankingHeadFrame(eRANK_LIST_TYPE list, int n) const;
    int getRankingTitleRank(eRANK_LIST_TYPE list, int n) const;
    int getRankingTopRank(eRANK_LIST_TYPE list, int n) const;
    int getRankingBattlePt(eRANK_LIST_TYPE list, int n) const;
    std::string getBestPlayrtName(eRANK_LIST_TYPE list, int n) const;
    int getArenaYourRank(eRANK_LIST_TYPE list) const { return header(list).rank; }
    int getArenaBestRank(eRANK_LIST_TYPE list) const { return header(list).bestRank; }
    int getArenaPower(eRANK_LIST_TYPE list) const { return header(list).power; }
    int getArenaCount() const { return arenaCount_; }
    int getMyArenaID() const { return arenaId_; }
    int GetGuildID() const;

    GuildContestData getContestInfo(EContestKind kind, eGuildContestSubType sub) const;
    /// Guild rows for the guild list, person rows for the others.
    int getContestComSize(EContestKind kind, eGuildContestSubType sub) const;
    std::optional<GuildContestGuildView> getGuildRow(EContestKind kind, int n) const;
    std::optional<GuildContestPlayerView> getPersonRow(EContestKind kind, int n) const;
    bool getIsGetReward(int kind, int sub) const;
    bool getIsEnableReward(int kind, int sub) const;
    int getRewardID(int kind) const;

    // ---- What the board asks for.

    void sendOpenRequest(eRANK_LIST_TYPE list);
    void sendRankListRequest(eRANK_LIST_TYPE list, int arenaId);
    void clearRankData(eRANK_LIST_TYPE list);
    void sendActivityRankRequest(EContestKind kind, eGuildContestSubType sub);
    void onTouchGetRewardBtn();
    void onTouchInfoBtn();
    void clearAllData();

private:
    struct Header {
        int rank = 0;
        int bestRank = 0;
        int power = 0;
    };
    static constexpr int kSubTypes = 3;
    struct Contest {
        std::array<GuildContestData, kSubTypes> summary{};
        std::array<bool, kSubTypes> taken{};
        std::array<bool, kSubTypes> claimable{};
        std::vector<GuildContestGuildView> guilds;
        std::vector<GuildContestPlayerView> persons;
        int rewardId = 0;
    };

    engine::Node* makeView() override;
    const Header& header(eRANK_LIST_TYPE list) const;
    const std::vector<PVPProtocolType>* rowsOf(eRANK_LIST_TYPE list) const;
    /// A field of arena row n, or 0 for a position outside the rows.
    template <class Field>
    int rowField(eRANK_LIST_TYPE list, int n, Field field) const;
    Contest* contest(int kind);
    const Contest* contest(int kind) const { return const_cast<CUIRank*>(this)->contest(kind); }

    int arenaId_ = 0;
    bool firstRefresh_ = true;
    int arenaCount_ = 0;
    std::array<std::vector<std::string>, 2> bestNames_;
    std::array<Header, kRankListCount> headers_{};
    std::array<std::vector<PVPProtocolType>, kRankListCount> arenaRows_;
    std::array<Contest, 4> contests_; // by the order of the kinds
};

} // namespace uicontroler
