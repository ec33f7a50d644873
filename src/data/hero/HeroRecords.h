// The packed forms in which heroes travel between the client and the servers.
#pragma once

#include "data/Packed.h"
#include "data/hero/SkillInfo.h"

#include <array>
#include <cstddef>

inline constexpr int kEquipSlotCount = 6;
inline constexpr int kRuneSlotCount = 4;

struct HeroSkillRecord {
    Le16 id{};
    Le16 level{};
};
using HeroSkillRecords = std::array<HeroSkillRecord, kSkillSlotCount>;
using EquipStateRecords = std::array<Le16, kEquipSlotCount>;
using RuneStoneRecords = std::array<Le16, kRuneSlotCount>;

struct MinorResists {
    u8 kind = 0;
    u8 level = 0;
    u8 kind2 = 0;
    u8 level2 = 0;
};

// One of the player's own heroes.
struct HeroProtocolTypes {
    Le32 heroId{}; // only the low 16 bits count; 0 marks an empty record
    Le32 exp{};
    Le16 level{1};
    u8 star = 1;
    u8 wakeup = 0;
    u8 step = 1;
    u8 assistFriends = 0;
    Le16 strength{1};
    Le16 intelligence{1};
    Le16 agility{1};
    HeroSkillRecords skills{};
    EquipStateRecords equipStates{}; // 0 empty, else 1 + equip magic exp
    Le16 battlePt{};
    RuneStoneRecords runeStones{};
    u8 reserved = 0;
    Le32 farWarHp{};
    Le16 farWarMp{};
    MinorResists minorResists;
};
ASSERT_SIZE(HeroProtocolTypes, 105);
ASSERT_OFFSET(HeroProtocolTypes, level, 8);
ASSERT_OFFSET(HeroProtocolTypes, strength, 14);
ASSERT_OFFSET(HeroProtocolTypes, skills, 20);
ASSERT_OFFSET(HeroProtocolTypes, equipStates, 72);
ASSERT_OFFSET(HeroProtocolTypes, runeStones, 86);
ASSERT_OFFSET(HeroProtocolTypes, farWarHp, 95);
ASSERT_OFFSET(HeroProtocolTypes, minorResists, 101);

// The compact form of friends', helpers' and enemies' heroes.
struct HeroBaseDataType {
    Le16 heroId{};
    Le16 level{};
    u8 star = 0;
    u8 step = 0;
    u8 wakeup = 0;
    Le16 strength{};
    Le16 intelligence{};
    Le16 agility{};
    HeroSkillRecords skills{};
    EquipStateRecords equipStates{}; // 0 empty, else 1 + equip magic level
    RuneStoneRecords runeStones{};
    MinorResists minorResists;
};
ASSERT_SIZE(HeroBaseDataType, 89);
ASSERT_OFFSET(HeroBaseDataType, strength, 7);
ASSERT_OFFSET(HeroBaseDataType, skills, 13);
ASSERT_OFFSET(HeroBaseDataType, equipStates, 65);
ASSERT_OFFSET(HeroBaseDataType, runeStones, 77);

// A hero on loan, with its owner. It carries neither rune stones nor minor resists.
struct BackingHeroBaseType {
    FixedText<32> ownerName{};
    LeI64 ownerId{};
    Le16 heroId{}; // 0 marks an empty entry
    Le16 level{};
    u8 star = 0;
    u8 step = 0;
    u8 wakeup = 0;
    Le16 strength{};
    Le16 intelligence{};
    Le16 agility{};
    HeroSkillRecords skills{};
    EquipStateRecords equipStates{};

    HeroBaseDataType hero() const;
    void setHero(const HeroBaseDataType& hero);
};
ASSERT_SIZE(BackingHeroBaseType, 117);
ASSERT_OFFSET(BackingHeroBaseType, heroId, 40);
ASSERT_OFFSET(BackingHeroBaseType, strength, 47);
ASSERT_OFFSET(BackingHeroBaseType, skills, 53);
ASSERT_OFFSET(BackingHeroBaseType, equipStates, 105);

// The day's strongest hero of one hero trial.
struct TodayMostPowerHero {
    LeI64 ownerId{};
    u8 reserved = 0;
    FixedText<32> ownerName{};
    HeroProtocolTypes hero;
};
ASSERT_SIZE(TodayMostPowerHero, 146);
ASSERT_OFFSET(TodayMostPowerHero, ownerName, 9);
ASSERT_OFFSET(TodayMostPowerHero, hero, 41);

// The items fed to one piece of equipment as equip magic.
struct Material {
    struct Entry {
        Le16 itemId{}; // 0 marks an empty entry
        Le16 count{};
    };
    std::array<Entry, 225> entries{};
};
ASSERT_SIZE(Material, 900);

// The equipment states pass unconverted, though the two records mean different things by them: both sides of an
// arena fight build their heroes this way, and replays depend on it.
HeroProtocolTypes HeroBaseDataType2HeroProtocolTypes(const HeroBaseDataType& compact);

// Fills in a newly obtained hero; leaves the record alone when the tables do not know the hero.
void GetHeroInitData(uint16_t heroId, HeroProtocolTypes& record);
