// What the player model reports to whoever keeps books on it. The game itself listens to none of this.
#pragma once

#include <cstdint>
#include <string_view>

enum class ePlayerUpdateKind : int32_t {
    Player = 0,
    BagItem = 1,
    Hero = 2,
    GameFlag = 3,
    GameCounter = 4,
    Friend = 5,
    Inviter = 6,
    FriendBattle = 7,
    Turntable = 8,
    Pay = 10,
    GameTimer = 11,
    FarWar = 12,
    FarWarHelpHero = 13,
    FarWarEnemyHero = 14,
    Activity = 17,
};

enum class PointLogEventId : int32_t {
    None = 0,
    BuyEnergy = 2,
    BuyGameMoney = 3,
    ShopBuy = 4,
    ShopRefresh = 5,
    TalentSkill = 6,
    FarWarReset = 7,
    FarWarFriendHelp = 8,
    MinorResistSet = 12,
    MinorResistUp = 13,
    LoginReward = 14,
    DailyMissionReward = 15,
    MissionReward = 16,
    TitleReward = 17,
    MagicMine = 18,
    EquipMagic = 20,
    RuneStoneMix = 22,
    ItemSale = 23,
    HeroExpItem = 24,
    PlayerExpItem = 25,
    HeroStarUp = 27,
    ItemMix = 31,
    SkillLevelUp = 32,
    HeroSummon = 33,
    MonthCard = 41,
    VipDailyReward = 42,
    StorePack = 44,
    FarWarOutHelp = 47,
    LuckyBag = 48,
    GuildBossAttempt = 52,
    InvestGem = 63,
    Mail = 1014,
};

enum class PointKind : int32_t {
    Crystals = 0,
    GameMoney = 1,
    PvpMoney = 2,
    CrusadeMoney = 3,
    FriendMoney = 4,
    BlueCrystals = 5,
    RedCrystals = 6,
    Item = 8,
    Power = 11,
};

// Why something is given or taken, with up to three numbers and a text whose meaning depends on the reason.
struct PointLog {
    constexpr PointLog(PointLogEventId why = PointLogEventId::None, int first = 0, int second = 0, int third = 0,
                       std::string_view note = {})
        : reason(why), extra1(first), extra2(second), extra3(third), text(note)
    {}

    PointLogEventId reason;
    int extra1;
    int extra2;
    int extra3;
    std::string_view text;
};

struct PointChange {
    int64_t playerId;
    bool added;
    PointKind kind;
    uint32_t amount;
    uint32_t balance;
    int itemId; // of kind Item
    PointLog log;
};

struct PlayerMail {
    int64_t playerId;
    int itemId;
    int count;
    int textWord;
    int64_t expiry;          // game seconds; 0 leaves it to the post office
    std::string_view sender; // of a friendship mail
    PointLog log;
};
