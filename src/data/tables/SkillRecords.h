// Records of the tables that describe skills, buffs and visual effects.
#pragma once

#include "data/tables/Attributes.h"
#include "data/tables/RecordParts.h"

#include <array>

namespace TABLES {

struct SkillBuff {
    Le16 id{}; // 0 = none
    Unused<2> unused2{};
};

struct TSkillDataType {
    Le16 id{};
    Le16 nameWord{};
    Le16 summaryWord{};     // the short text of previews and tips
    Le16 descriptionWord{}; // the text that takes the skill's numbers
    Le16 icon{};
    u8 damageKind{};   // 1, 7 physical; 2, 8 magical; 4 passive or aura; 5, 9 on entering
    Le16 skillClass{}; // 100-200 on entering, 201-299 attacker's passive, 301-305 defender's passive
    u8 targetCamp{};   // 2 the enemy, otherwise the own team
    u8 targetKind{};   // 9 with damage kind 4 marks an aura
    u8 targetRule{};   // or a repeat count; an aura's hero condition
    u8 friendlyKind{}; // a friendship buff holds only in battles of this kind; 0 = in all
    Unused<2> unused17{};
    u8 firstPerformFactor{};
    u8 secondPerformFactor{};
    u8 stepNeeded{};
    Le16 levelOffset{}; // subtracted from the level for display
    Le16 wakeupNeeded{};
    u8 maxLevel{};
    Le16 powerRate{}; // percent of the attack; a passive's chance in tenths of a percent
    Le16 basePower{};
    Le16 powerPerLevel{};
    Le16 costCurrency{}; // of a level-up: 1 game money, 2 blue crystals
    Le16 costColumn{};   // of the Exp table
    Le16 costItem{};     // one per level-up; 0 = none
    u8 unused39{};
    u8 hitBonus{};
    u8 criticalBonus{}; // percent
    u8 unused42{};
    Le16 linkedSkill{};      // the variant that can take this skill's place; 0 = none
    u8 missesMovingTarget{}; // 1 = a target that moves at the time of the hit is missed
    Le16 performMode{};
    FixedText<25> animation{};
    Le16 attackEffect{}; // the projectile, attack or spawn effect
    Le16 hitEffect{};
    Le16 extraEffect{};
    Le16 leadTime{};        // ms; the casting time of modes 100 and above
    Le16 animationSuffix{}; // the number in a super skill's animation name
    Unused<2> unused83{};
    // From here to finalGap the meaning depends on the perform mode. Times are in ms.
    Le16 effectDelay{};
    Le16 approachTime{}; // approach, flight or dash
    Le16 firstHit{};     // or a repeat count, or an effect id
    Le16 secondHit{};    // or a repeat interval, a count or a flag
    Le16 thirdHit{};     // or an interval, a flag or an effect id
    Le16 returnTime{};   // or a flag
    Le16 finalGap{};     // before the last volley; or non-zero = the effect plays on every target
    Le16 tailTime{};     // ms after the last hit
    Le16 superScale{};   // thousandths
    Unused<2> unused103{};
    std::array<SkillBuff, 2> buffs{};
};

struct TBuffDataType {
    Le16 id{};
    u8 effectKind{};
    u8 icon{};         // 0 = none
    u8 displayClass{}; // 1 to 4 are shown on the unit; 2 and 4 can be dispelled
    u8 trigger{};      // 0 always, 1 on a hit, 2 on a critical hit, 3 to 6 reflected
    u8 sceneBuff{};    // non-zero = a totem on grid cells
    u8 unused7{};
    u8 rollsHit{}; // 1 = has a hit roll of its own against the other camp
    u8 side{};     // 1 own team, 2 enemy, 3 the action's other unit, 4 the source of the triggering hit
    u8 targetRange{};
    u8 targetRule{};
    u8 flags{};
    LeI32 baseValue{};
    Le16 valuePerLevel{};
    u8 timeMode{};
    LeI32 duration{};    // ms, or charges
    u8 parameter{};      // by effect kind; mostly a damage filter: 1 physical, 2 magical
    Le16 extendedBuff{}; // created when this one ends
    Le16 consumerBuff{}; // created whenever a charge is used
    u8 firstProperty{};  // a property number, or a stat selector
    u8 secondProperty{};
    u8 replaces{};       // non-zero = a new copy replaces the active one instead of stacking
    u8 fourthProperty{}; // see passiveProperties
    u8 endsOnDeath{};
    Le16 visualMode{}; // 1 = shown on the unit
    Le16 startEffect{};
    Le16 hitEffect{};
    std::array<Le16, 2> lastingEffects{};
    u8 keepVisible{}; // its effects stay when a later buff adds its own
    FixedText<25> skin{};
    u8 tintShader{}; // 0 = none
    FixedText<25> overlaySkeleton{};
    FixedText<25> startAnimation{};
    FixedText<25> loopAnimation{};
    FixedText<25> endAnimation{};
    u8 motion{}; // 1 knock-up, 2 knock-back, 4 spin at the start; 3 return home at the end
    u8 freezesAnimation{};
    Le16 campStartEffect{};
    Unused<2> unused175{};
    std::array<Le16, 2> campLastingEffects{};
    Le16 cellStartEffect{};
    Unused<2> unused183{};
    std::array<Le16, 2> cellLastingEffects{};

    /// The bits of `flags`.
    enum Flag : u8 { ScalesWithLevel = 1, PassesValueOn = 2, EndsItsFamily = 4, NeedsAnOwner = 8 };

    bool has(Flag flag) const { return (flags & flag) != 0; }

    /// A passive skill's buff raises up to four properties; there `replaces` holds the third.
    std::array<u8, 4> passiveProperties() const { return {firstProperty, secondProperty, replaces, fourthProperty}; }
};

struct TEffectDataType {
    Le16 id{};
    u8 kind{};                // 1 skeleton, 2 frame sequence, 3 particle, 4 combined
    FixedText<25> resource{}; // base name of its files
    FixedText<25> animation{};
    u8 frameCount{};
    u8 framesPerSecond{}; // 0 = 15
    u8 anchorX{};         // percent
    u8 anchorY{};         // percent
    Le16 scale{};         // thousandths; 0 = 1.0
    u8 loop{};            // 1 also makes an effect spawned by an animation event follow its bone
    u8 randomStart{};
    u8 tinted{};
    TableColour tint{}; // also a trail's colour
    u8 placementOff{};  // non-zero = never placed at a single point
    u8 placement{};
    FixedText<15> bone{}; // where it is placed or starts
    LeI32 offsetX{};
    LeI32 offsetY{};
    u8 zMode{};
    u8 aimKind{}; // of a lobbed projectile
    FixedText<23> targetBone{};
    u8 lobZMode{};                 // 3 = fixed in front
    std::array<Le16, 8> numbers{}; // a combined effect's children; otherwise the settings of its way of moving
    FixedText<25> endName{};       // a projectile's end animation; the bone that a trail or a buff effect follows
    u8 mirrored{};
    FixedText<25> sound{};
};

/// A buff that the battle ground gives to the heroes that meet both conditions.
struct TBattleBuffType {
    Le16 id{};
    u8 firstCondition{}; // 0 any hero, 1-5 clan, 6-13 major resist + 5, 14-15 hero class + 13
    u8 secondCondition{};
    Unused<3> unused4{};
    u8 stacks{}; // non-zero = given once for each qualifying hero
    u8 mode{};   // 0 flat sums, 1 multipliers in thousandths
    BuffAttributes bonus{};
};

} // namespace TABLES
