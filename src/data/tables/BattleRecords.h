// Records of the tables that describe chapters, battles, enemies and battle grounds.
#pragma once

#include "data/tables/RecordParts.h"

#include <array>

namespace TABLES {

/// One difficulty of a chapter.
struct ChapterColumn {
    Le16 prerequisite{}; // the stage set to finish first; 0 = none
    Le16 stageSet{};
};

/// A chapter; keyed by chapter id.
struct TStageLayoutType {
    Le16 id{};
    Le16 nameWord{};
    Le16 subtitleWord{};
    std::array<u8, 7> weekdays{};           // Monday first; non-zero = open
    std::array<ChapterColumn, 3> columns{}; // normal, elite, hell; special chapters use the first
};

struct StageStep {
    u8 stepNeeded{};  // progress in the chapter; 0 = none, above 20 = never
    Le16 battle{};    // 0 = none
    Le16 stageKind{}; // 1 = a big (boss) stage

    bool isBig() const { return stageKind == 1; }
};

/// A stage set: the steps of one chapter on one difficulty.
struct TStageDifficultyLayoutType {
    Le16 id{};
    u8 stepCount{};
    std::array<StageStep, 20> steps{};

    using BattleSlot = StageStep;

    /// The slot of step 1 to 20, whatever the step count; null for any other number.
    const BattleSlot* step(int number) const { return number >= 1 && number <= 20 ? &steps[number - 1] : nullptr; }
};

struct WinRule {
    u8 main{};
    u8 minor{};
    u8 minorValue{};
};

struct StarRule {
    u8 condition{};
    u8 value{};
};

struct BattleWave {
    Le16 npcLayout{}; // 0 = no such wave
    u8 scene{};
    u8 unused3{};
};

struct TBattleDataType {
    Le16 id{};
    Le16 nameWord{};
    Unused<24> unused4{};
    u8 autoCondition{}; // auto battle needs 1 to 3 stars; 4 = never, others = always
    u8 entryLimit{};    // 0 none, 1 guild members only, others never
    u8 heroLimit{};     // 0 any hero, 1-5 clan, 6-13 major resist + 5, 14-15 hero class + 13
    Unused<2> unused31{};
    u8 weekday{}; // 1 Monday to 7 Sunday; 0 = every day
    u8 energyCost{};
    u8 minHeroes{};
    u8 seatCount{};
    u8 maxHeroes{};
    std::array<u8, 6> seatsOpen{}; // seats 1 to 6; seat 0 is always open
    u8 maxFriendHeroes{};
    u8 maxDuplicateHeroes{};
    Le16 supporter{};
    u8 timeRule{};    // between waves: 0 a fresh limit, 1 the rest carries over, 2 the limit is added
    Le16 timeLimit{}; // seconds; 0 = none
    u8 battleRule{};  // 1 and 2 make running out of time a win; with 2 the target wave grows
    u8 gameType{};    // the key under which the lineup is saved
    u8 unused53{};
    Le16 secondDrops{};
    Le16 firstDrops{};
    u8 unused58{};
    u8 waveCount{};
    u8 barKind{};        // 1 boss bar of kind 2, 2 coin bar, 3 boss bar of kind 1
    Le16 friendlyKind{}; // matched against the skills of friendship buffs
    std::array<Le16, 2> fieldBuffs{};
    WinRule win{};
    std::array<StarRule, 3> stars{};
    std::array<Le16, 3> starWords{};
    std::array<BattleWave, 5> waves{};
    Le16 storyBefore{};
    Le16 storyBeforeLastWave{};
    Le16 storyAfterWin{};
    u8 levelNeeded{};    // 0 = none
    u8 playsPerDay{};    // 0 = unlimited
    LeI16 playCounter{}; // the game counter of today's plays
    Le16 storyText{};
    Le16 enemiesWord{};
    std::array<Le16, 2> specialNpcs{}; // a second entry of 1 highlights a friend battle
    Unused<8> unused120{};
    std::array<Le16, 5> enemyHeads{};
    Unused<8> unused138{};

    bool isSeatOpen(int seat) const { return seat == 0 || (seat >= 1 && seat <= 6 && seatsOpen[seat - 1] != 0); }
    /// Wave 1 to 5; an empty wave for any other number.
    BattleWave wave(int number) const { return number >= 1 && number <= 5 ? waves[number - 1] : BattleWave{}; }
    BattleWave bossWave() const { return wave(waveCount); }
};

struct DropEntry {
    Le16 item{}; // 0 = empty
    u8 unused2{};
};

struct TDropItemType {
    Le16 id{};
    Unused<4> unused2{};
    std::array<DropEntry, 10> drops{};
};

/// The enemies of one wave.
struct TNPCLayoutType {
    Le16 id{};
    u8 battlePos{};
    std::array<Le16, 5> npcs{}; // by place; 0 = empty
    Le16 boss{};
    Le16 firstPhase{}; // of a raid boss
};

struct NpcSkill {
    Le16 id{};
    u8 level{};
    u8 firstPerform{};
    u8 secondPerform{}; // also the round period of the talk tied to this skill
};

struct TNPCType {
    Le16 id{};
    Le16 superForm{}; // the NPC it transforms into; 0 = none
    Le16 nameWord{};
    Le16 descriptionWord{};
    u8 step{};
    u8 star{};
    u8 level{};
    Unused<2> unused11{};
    u8 majorResist{}; // 1 to 8
    u8 minorResist{};
    u8 minorResistLevel{};
    u8 minorResist2{};
    u8 minorResist2Level{};
    u8 clan{};
    FixedText<25> skeleton{}; // base name of the ".json" and ".atlas" files
    FixedText<25> skin{};
    Le16 headPicture{};
    Le16 talkText{};
    u8 talkCondition{}; // 1 on entering, 2 on death, 3 every and 4 once at a share of HP, 5-7 with a skill
    u8 talkParameter{}; // the percent of HP, or the round offset
    u8 leavesInsteadOfDying{};
    u8 leavesAfterWave{};
    Le16 deathSpeed{}; // thousandths; 0 = 1.0
    Le16 scale{};      // thousandths; 0 = 1.0
    Le16 attackInterval{};
    Le32 maxHp{};
    Le16 physicAtk{};
    Le16 magicAtk{};
    Le16 physicDef{};
    Le16 magicDef{};
    Le16 physicCritical{};
    Le16 magicCritical{};
    Unused<4> unused99{};
    Le16 dodge{};
    Le16 physicPierce{};
    Le16 magicPierce{};
    Le16 suckHp{};
    Unused<2> unused111{};
    Le16 incCure{};
    Le16 antiSilence{};
    Le16 hit{};
    Le16 criticalDmg{};
    Le16 addPhysicDmg{};
    Le16 addMagicDmg{};
    Le16 normalAttack{};
    std::array<NpcSkill, 3> skills{}; // super, first and second skill: slots 1, 3 and 4
    UnitShadow shadow{};
};

/// One phase of a raid boss.
struct TNextPhaseType {
    Le16 id{};
    Le16 npc{};
    Le16 nextNpc{};
    u8 rule{};        // 1 = the phase changes at the HP threshold
    Le16 threshold{}; // thousandths of the maximum HP
    FixedText<15> animation{};
    Le16 nextPhase{}; // 0 = the last phase
};

struct BattlePlace {
    u8 cell{}; // of the camp's grid, from 1
    Le16 x{};
    Le16 y{};
};

/// Where one side stands.
struct TBattlePosType {
    u8 id{};
    u8 placeCount{};
    std::array<BattlePlace, 6> places{}; // leader, three members, two reserves
    std::array<TablePoint, 3> anchors{}; // of effect placements 20, 21 and 22
    TablePoint switchWheel{};
};

struct SceneLayer {
    u8 placement{}; // 1 behind the fighters, 2 in front; 0 = no layer
    FixedText<30> skeleton{};
    std::array<Le16, 2> effects{};
    u8 animated{};
};

struct TBattleSceneType {
    Le16 id{};
    std::array<SceneLayer, 5> layers{};
};

/// One draw of the battle random cursor; ids 1 to 50000.
struct TRandomType {
    Le16 id{};
    Le16 value{};
};

struct TFriendBattleListType {
    Le16 id{};
    Unused<10> unused2{};
};

struct TExpeditionMatchType {
    Le16 id{};
    Unused<4> unused2{};
};

struct TExpeditionHardModeType {
    Le16 id{};
    Unused<10> unused2{};
};

struct TExpeditionChestType {
    Le16 id{};
    Unused<49> unused2{};
};

} // namespace TABLES
