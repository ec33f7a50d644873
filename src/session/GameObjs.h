// The few objects and choices that many parts of the game share.
#pragma once

#include "data/rules/LevelType.h"

#include <cstdint>
#include <string>

class Player;
class PlayerInfoMgr;
class UIGlobalManager;

struct SelectGuildBossData {
    std::int32_t eventId = 0;
    std::uint16_t npcId = 0;
    std::uint16_t level = 0;
    std::int64_t hp = 0; // when the fight begins
};

/// Who faces whom in the coming arena or crusade battle.
struct PVPBattlePlayerDataType {
    struct Side {
        std::string name;
        std::int32_t battlePt = 0;
        std::int32_t level = 0;
    };
    Side own;
    Side enemy;
};

class GameObjs {
public:
    /// Creates the model on first use. There is only one, whatever the argument.
    static PlayerInfoMgr& GetPlayerInfoMgr(int = 0);
    static void DelPlayerInfoMgr();
    static Player& player();
    static UIGlobalManager* GetUIGlobalMgr();

    static SelectBattleType getSelectBattleData() { return _selBattleData; }
    static void setSelectBattleData(const SelectBattleType& battle) { _selBattleData = battle; }
    /// The stage of the last sweep.
    static SelectBattleType getSelectRaidData() { return _selRaidData; }
    static void setSelectRaidData(const SelectBattleType& battle) { _selRaidData = battle; }
    static SelectGuildBossData getSelectGuildBossData() { return _selGuildBossData; }
    static void setSelectGuildBossData(const SelectGuildBossData& boss) { _selGuildBossData = boss; }
    static PVPBattlePlayerDataType getPVPBattlePlayerData() { return _selPVPBattlePlayerData; }
    static void setPVPBattlePlayerData(const PVPBattlePlayerDataType& sides) { _selPVPBattlePlayerData = sides; }

    /// How many of the hero's soul stones are in the bag.
    static int getHeroSoulStone(int heroId);

    static bool getIsGuildOpen() { return _isGuildOpen; }
    static void setIsGuildOpen(bool open) { _isGuildOpen = open; }

    /// Crystal draws towards the guaranteed reward.
    static int getCrystalLotteryCount() { return _crystalLotteryCount; }
    static void setCrystalLotteryCount(int count) { _crystalLotteryCount = count; }
    static void increaseCrystalLotteryCount();

    /// The crystal draw count until the server has told it.
    static constexpr int kUnknownLotteryCount = -1;
    /// The selected battle until the player has chosen one.
    static constexpr SelectBattleType kNoBattleChosen{LevelType::Normal, 1, 1, 1, 0};

private:
    static inline SelectBattleType _selBattleData = kNoBattleChosen;
    static inline SelectBattleType _selRaidData;
    static inline SelectGuildBossData _selGuildBossData;
    static inline PVPBattlePlayerDataType _selPVPBattlePlayerData;
    static inline bool _isGuildOpen = false;
    static inline int _crystalLotteryCount = kUnknownLotteryCount;
};
