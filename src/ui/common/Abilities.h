// The lines with which screens list what an item or a buff does to a hero's attributes.
#pragma once

#include <cstdint>

struct Equip_Ability {
    std::int32_t word = 0;
    std::int32_t value = 0;
    std::int32_t magicValue = 0; // for each level of equip magic
};

struct Buff_Ability {
    enum class Source : std::int32_t { Friendship = 0, AuraOrBattlefield = 2 };
    static constexpr std::int32_t kNoAttributeWord = 305;

    Source source = Source::AuraOrBattlefield;
    std::int32_t secondTarget = 0; // a major resist; 0 for all
    std::int32_t firstTarget = 0;  // a clan; 0 for all
    std::int32_t word = kNoAttributeWord;
    bool perMille = false; // the value is a multiplier, and 1000 changes nothing
    bool gained = false;   // or lost, by a move on the formation screen
    std::int32_t value = 0;

    bool operator==(const Buff_Ability&) const = default;
};
