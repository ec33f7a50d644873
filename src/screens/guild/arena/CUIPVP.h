// The arena: the defending team on the server, three opponents, computer challenges, records with replays, and the
// rewards that the rank earns each hour.
#pragma once

#include "data/time/GlobalTime.h"
#include "session/frames/ArenaFrames.h"
#include "ui/screen/Screen.h"

#include <vector>

class Hero;
class UIPVP;

/// Which page the arena shows when it is built again.
enum class EPVP_PAGE_STATE { RecordPopup = 0, Opponents = 1, Challenges = 2, Defence = 3 };

/// What the rank has earned and not yet been collected.
struct PVPRankReward {
    std::uint32_t crystals = 0;
    std::uint32_t pvpMoney = 0;
    std::uint32_t gameMoney = 0;
};

namespace uicontroler {

class CUIPVP final : public Screen<CUIPVP, UIPVP, eUIName::PVP, FundLayerCUI> {
public:
    CUIPVP();

    /// False when the stack refuses it, or when the player's level does not open the arena yet.
    bool openUI();
    bool createUI() override;
    void destroyUI() override;
    void closeUI() override;
    void notifyCloseUI() override;
    void reloadUIData() override;
    int getUINewbieState() override;

    // ---- For the replies.

    void setEnemyData(std::vector<PVPProtocolType> enemies);
    void insertDefendHeros(std::vector<Hero*> heroes);
    void SetRecordInfo(std::vector<PVPRecordView> records) { records_ = std::move(records); }
    void setArenaID(std::uint32_t id);
    void setGainCrystal(std::uint32_t amount) { gains_.crystals = amount; }
    void setGainMoney(std::uint32_t amount) { gains_.gameMoney = amount; }
    void setGainPVPMoney(std::uint32_t amount) { gains_.pvpMoney = amount; }
    /// The server's sum of the defence seats' battle points; a difference sends the team again.
    void checkBattlePower(int serverSum);
    /// Asks for opponents when there are none.
    void updateEnemyData();
    /// Asks for the owner data and the records, while the arena is on top.
    void updateData();

    // ---- For the formation screen, which places the defence team when it opens to set it.

    /// A seat for each of the seven places; those beyond the team are empty.
    std::vector<Hero*> GetDefendHeros() const;

    // ---- What the view reads.

    int GetVIPLevel() const;
    int GetPlayerLevel() const;
    int GetBattlePower() const;
    /// The player's arena rank and best rank.
    int GetRank() const;
    int GetTopRank() const;
    int GetPVPToken() const;
    float GetBonusRate() const;
    GlobalTime GetNextPointTime() const;
    GlobalTime GetGlobleTime() const;
    PVPProtocolType GetEnemyInfo(int index) const;
    PVPRankReward GetGainReward() const { return gains_; }
    /// When the cool-down of the challenge at that index ends, in seconds since the epoch.
    std::int64_t GetNPCLimitTime(int index) const;
    std::vector<PVPRecordView> GetRecordInfo() const { return records_; }
    std::uint32_t arenaId() const { return arenaId_; }

    // ---- What the view does.

    void resetEnemyData();
    void onGotoGainReward();
    void goToBattleWithPlayer(int n);
    void goToBattleWithNPC(int challengeId);
    void onGotoReplayBattle(int index);
    void goToDeployDefend();
    void UpdateCircleNode();
    void onGotoPVPStore();
    void onGotoPVPRanking();
    void onGotoMoneyRewardDetail();
    void onGotoPVPMoneyRewardDetail();

private:
    engine::Node* makeView() override;
    bool isShownOnTop() const;
    /// Sends for the owner data whenever the game clock's hour changes.
    void updatePVPReward();
    engine::Node* GetCircleNode();
    /// Stores the battle of setting the defence team, when its stage records exist.
    void goToDeployDefendSelection();

    EPVP_PAGE_STATE pageState_ = EPVP_PAGE_STATE::Opponents;
    std::uint32_t arenaId_ = 0;
    PVPRankReward gains_;
    int hourAsked_ = 255;
    std::vector<Hero*> defence_;
    std::vector<PVPProtocolType> enemies_;
    std::vector<PVPRecordView> records_;
};

} // namespace uicontroler
