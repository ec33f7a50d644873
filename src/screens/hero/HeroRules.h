// What the hero screens read from a hero, in the same way on all of them.
#pragma once

#include "data/hero/Hero.h"
#include "ui/widgets/UIItemComEX.h"

/// Null when the player does not own it.
Hero* ownedHero(int heroId);

/// By step, then level, then battle power, the best first.
void sortSummonIDs(std::vector<int>& ownedIds);

struct EquipSlot {
    int itemId;
    EHeroEquipStatus status;
    bool levelEnough;

    /// Held or makeable, and the hero may wear it.
    bool canBeFilled() const
    {
        return levelEnough && (status == EHeroEquipStatus::Wearable || status == EHeroEquipStatus::Mixable);
    }
};
/// The slots of the hero's step, as far as the first without an item.
std::vector<EquipSlot> getHeroEquipStatus(const Hero& hero);

/// A star-up, a step-up or a piece of equipment is within reach.
bool canImprove(const Hero& hero);

/// The "+2" after a hero's name, in the colour of its step on a dark ground or on a light one.
enum class Ground { Dark, Light };
void showStepGrade(engine::Text* label, int step, Ground ground);

/// The job's picture, and an element's.
std::string clanPicture(int clan);
std::string elementPicture(int element);
