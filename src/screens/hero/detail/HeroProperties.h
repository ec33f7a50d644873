// A hero's properties, each split into its own part and what equipment adds, and the page that lists them.
#pragma once

#include "ui/screen/Panel.h"

class Hero;

struct HeroPropertyPlus {
    int base = 0;
    int plus = 0;

    bool operator==(const HeroPropertyPlus&) const = default;
};

/// In the order of the page, or empty for a hero without its tables. The first three are the growth per level, in
/// tenths; 11 to 18 are what the hero takes from attackers of each of the eight kinds, which the page leaves out.
using HeroPropertyList = std::vector<HeroPropertyPlus>;
inline constexpr std::size_t kHeroPropertyCount = 35;
inline constexpr std::size_t kMaxHpProperty = 4;

HeroPropertyList getHeroProperty(const Hero& hero);

/// "Health+120" for each property that is higher now; nothing against an empty list.
std::vector<std::string> getPlusNum(const HeroPropertyList& now, const HeroPropertyList& before);

/// The picture that the page is drawn into, in its scroll view's inner container.
inline constexpr std::string_view kBakedProperties = "baked";

/// Fills the page under its description, leaving out the lesser properties that are 0.
void updateHeroProperty(const Panel& page, const HeroPropertyList& properties);
