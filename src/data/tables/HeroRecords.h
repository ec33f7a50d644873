// Records of the tables that describe heroes and their growth.
#pragma once

#include "data/tables/RecordParts.h"

#include <array>
#include <cstdint>

namespace TABLES {

/// What a hero has before any growth or equipment.
struct HeroBaseProperties {
    Le16 strength{};
    Le16 intelligence{};
    Le16 agility{};
    LeI32 maxHp{};
    Le16 physicAtk{};
    Le16 magicAtk{};
    Le16 physicDef{};
    Le16 magicDef{};
    Le16 physicCritical{};
    Le16 magicCritical{};
    Le16 hpRecover{};
    Le16 spRecover{};
    Le16 dodge{};
    Le16 physicPierce{};
    Le16 magicPierce{};
    Le16 suckHp{};
    Le16 spConsumeDec{};
    Le16 incCure{};
    Le16 antiSilence{};
    Le16 hit{};
    Le16 criticalDmg{};
    Le16 addPhysicDmg{};
    Le16 addMagicDmg{};
    Le16 restHpRecover{};
    Le16 restSpRecover{};
    u8 unused52{};
    Le16 attackInterval{};

    /// The value of a property by its number, 1 (strength) to 26 (resting SP recovery); 0 for any other.
    std::int32_t property(int number) const;
};

struct THeroType {
    Le16 id{};
    Le16 superForm{}; // the hero it transforms into; 0 = none
    Le16 nameWord{};
    Le16 descriptionWord{};
    Le16 storyWord{};
    u8 hidden{};    // 1 = never listed or paged through
    u8 clan{};      // 1 to 5; also the job picture
    u8 heroClass{}; // 1 or 2; hero conditions name it as 14 or 15
    HeroBaseProperties base{};
    Le16 majorResist{}; // 1 to 8: the property icon and the HeroResist row
    Le16 maxStep{};
    std::array<Le16, 13> skills{}; // by skill slot
    Le16 soulStoneItem{};
    FixedText<25> skeleton{}; // base name of the ".json" and ".atlas" files
    FixedText<25> skin{};
    Le16 headPicture{};
    u8 headIconKind{}; // as the player's icon: 1 free for all, 2 for owners from step 7
    Le16 deathSpeed{}; // thousandths; 0 = 1.0
    Le16 scale{};      // thousandths; 0 = 1.0
    Le16 cardPicture{};
    TableColour cardLight{};
    u8 listed{}; // 1 = shown in the hero list
    UnitShadow shadow{};
    Le16 voice{}; // 0 = none
};

/// Growth per level, in tenths.
struct StarGrowth {
    u8 strength{};
    u8 intelligence{};
    u8 agility{};
};

struct StarCost {
    std::array<ItemCost, 6> items{}; // the first entry is the soul stone

    int soulStones() const { return items[0].count; }
};

/// Keyed by hero id.
struct THeroStarType {
    Le16 id{};
    std::array<StarGrowth, 5> growth{}; // at stars 1 to 5
    u8 bySoulStones{};                  // non-zero = can be summoned with soul stones
    u8 initialStar{};
    std::array<StarCost, 5> costs{}; // of the star-up from stars 0 to 4
};

struct THeroStepType {
    Le16 id{};
    std::array<Le16, 6> equipment{}; // by slot; 0 = none
    u8 strengthGrowth{};
    u8 agilityGrowth{};
    u8 intelligenceGrowth{};

    static constexpr int idOf(int hero, int step) { return hero * 100 + step; }
};

struct THeroWakeupType {
    Le16 id{};
    std::array<ItemCost, 6> costs{};  // of reaching this wake-up level
    std::array<u8, 8> skillBonuses{}; // skill levels gained; only entries 0, 2 and 6 take effect

    static constexpr int idOf(int hero, int wakeupLevel) { return hero * 100 + wakeupLevel; }
};

/// Keyed by the major resistance kind of the defender.
struct THeroResistType {
    Le16 id{};
    std::array<u8, 8> percents{}; // damage taken from attackers of kinds 1 to 8

    /// 0 for a kind outside 1 to 8.
    int against(int attackerKind) const
    {
        return attackerKind >= 1 && attackerKind <= 8 ? percents[attackerKind - 1] : 0;
    }
};

/// The price of one level of a minor resistance.
struct TSubPropertyType {
    Le16 id{};
    Unused<2> unused2{};
    Le16 crystalPrice{};
    std::array<ItemCost, 5> materials{};
};

/// A friendship buff: a skill that its members gain when they are all seated.
struct TFriendlyType {
    Le16 id{};
    Le16 nameWord{};
    Le16 descriptionWord{};
    Le16 skill{};
    std::array<Le16, 7> members{}; // 0 ends the list
};

/// A guest hero that a story battle lends to the player.
struct TSupporterType {
    Le16 id{};
    Le16 hero{};
    u8 level{};
    u8 star{};
    u8 step{};
    std::array<u8, 4> skillLevels{}; // of skill slots 1, 3, 4 and 6
};

struct TTalentSkillType {
    Le16 id{};
    Unused<7> unused2{};
};

struct TEnchantingHeroType {
    Le16 id{};
    Unused<21> unused2{};
};

} // namespace TABLES
