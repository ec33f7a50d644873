// The home town's buildings: where they stand, what unlocks them and what a tap on them opens.
#pragma once

#include "data/rules/ShopRules.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

/// In the order of their tap areas; a later one wins where two overlap.
enum class Building {
    EquipMagic,
    MailBox,
    BattleGate,
    SummonHall,
    PeakShop,
    HeroTrial,
    GnomeShop,
    BlackMarket,
    Crusade,
    Guild,
    Ranking,
    Arena,
    TimeHole,
    SoulStoneShop
};

struct BuildingPlan {
    /// What the name plate does while the building is locked.
    enum class Plate { Stays, ShowsLock, Hides };

    const char* name;
    int layer; // 1 in front to 5 behind
    engine::Vec2 centre;
    engine::Size size;
    std::vector<const char*> highlightSlots;
    int plateNumber;
    Plate plate;
    int conditionValue = 0; // the common value that unlocks it, unless it is a shop
    std::optional<eSHOP_TYPE_ENUM> shop;
    std::function<bool()> openScreen;

    bool isUnlocked() const;
    /// Opens its screen, or tells the player why not. True when a screen has opened.
    bool enter() const;
};

std::span<const BuildingPlan> buildingPlans();
inline const BuildingPlan& planOf(Building building)
{
    return buildingPlans()[static_cast<int>(building)];
}
