// Records of the tables that describe items, their bonuses and where they come from.
#pragma once

#include "data/tables/Attributes.h"
#include "data/tables/RecordParts.h"

#include <array>

namespace TABLES {

enum class ItemKind : u8 {
    None = 0,
    Equipment = 1,
    Piece = 2, // a part of the item whose recipe begins with it
    SoulStone = 3,
    Sundry = 4,
    HeroExp = 5,
    Energy = 6,
    Crystals = 7,
    Scroll = 8, // like a piece, it leads to the item whose recipe begins with it
    ForSale = 9,
    Consumable = 10,
    HeroCard = 11,
    VipExp = 12,
    PlayerExp = 13,
    Unlisted = 14, // kept in the bag but never shown
    VipPoints = 15,
    GameMoney = 16,
    FriendMoney = 17,
    RuneStone = 18,
    LuckyBag = 19,
    Token = 20,
    RedCrystals = 21,
    BlueCrystals = 22,
    SummonTicket = 23,
    PvpMoney = 25,
    CrusadeMoney = 26,
    PvpTokens = 27,
    Inert = 28, // accepted, but gives nothing
    GuildBossAttempt = 29,
};

struct TItemType {
    Le16 id{}; // 1 to 2000
    Le16 nameWord{};
    Le16 descriptionWord{};
    u8 level{};   // hero level needed to equip it
    u8 quality{}; // the frame picture; equipment of quality 2 to 4 takes equip magic
    ItemKind kind{};
    Le16 value{};      // amount or experience per piece; the hero of a card; non-zero when a lucky bag opens
    u8 favouredClan{}; // heroes of this clan gain the experience times clanMultiplier
    u8 clanMultiplier{};
    ItemAttributes bonus{};
    LeI32 sellPrice{};                // game money per piece
    Le16 magicExp{};                  // given as an equip magic material; 0 = not a material
    Le32 mixCost{};                   // game money
    std::array<ItemCost, 4> recipe{}; // filled entries first
    Le16 picture{};
};

/// Keyed by the equipment's item id.
struct TEquipMagicType {
    Le16 id{};
    ItemAttributes growth{}; // per equip magic level
};

struct ItemSource {
    Le16 chapter{};
    Le16 stageSet{};
    Le16 battle{}; // 0 = empty entry
};

/// Where an item drops; keyed by item id.
struct TItemFromType {
    Le16 id{};
    std::array<ItemSource, 10> sources{}; // filled entries first
    Le16 sourceWord{};                    // shown when it drops nowhere
};

/// A rune stone and how it is made; keyed by the stone's item id.
struct TTreasureSynthesisType {
    Le16 id{};
    u8 group{};   // four stones of one group form a set
    u8 part{};    // the hero's slot that takes it, 1 to 4
    u8 quality{}; // 1 to 5
    Le16 groupSkill{};
    u8 costsRedCrystals{};
    Le32 redCrystalCost{};
    ItemCost material{};
    u8 groupSkillLevel{};
    Le16 picture{};
};

struct TLuckyBagType {
    Le16 id{};
    Unused<2> unused2{};
    ItemStack prize{}; // per opened bag
    Unused<2> unused8{};
};

struct TSeedDataType {
    Le16 id{};
    Unused<15> unused2{};
};

} // namespace TABLES
