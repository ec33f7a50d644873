/*
 * Decides whether a guide step may start by finding its id in one table of id ranges and asking
 * that row's two gates in turn. The first gate reads the player's course step or a game flag; the
 * further condition reads the selected battle, level progress, heroes, bag, shops or feature
 * values, all through GameObjs at the moment of the call. An id that no row covers is refused.
 * Most conditions only read, but the rows of steps 13 and 14 share a file-level mark, so asking
 * about them changes what a later call answers.
 */
#include "screens/missions/guide/GuideGates.h"

#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/GuideIds.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/rules/ShopRules.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "session/GameObjs.h"

#include <algorithm>

namespace guide {
namespace {

// Slots run from 0 to 5, and the same index picks the hero's slot state and the item in the step's
// equipment, so both must keep the same order.
constexpr int kEquipSlots = 6;
constexpr int kItemReward = 2;

// Shared by the rows of steps 13 and 14: passing 13 clears it and passing 14 sets it. It starts
// out false, so 14 can pass before 13 was ever asked.
bool firstBattleMark = false;

const Player& player()
{
    return GameObjs::player();
}

bool battle(int id)
{
    return GameObjs::getSelectBattleData().battleId == id;
}

LevelProgress progress(int levelType)
{
    return player().levelInfo().getLevelProgress(LevelType{levelType});
}

/// The progress chapter is past `chapter`, or it is that chapter with the progress stage at exactly 18. Chapter 0
/// never passes.
bool reachedChapterEnd(int levelType, int chapter)
{
    // Matched exactly, not as a minimum: for chapter 2, progress 2/17 fails, 2/18 passes, and 3/1
    // passes through the chapter alone.
    constexpr int kNoticeStage = 18;
    const LevelProgress reached = progress(levelType);
    return reached.chapterId != 0 &&
           (reached.chapterId > chapter || (reached.chapterId == chapter && reached.step == kNoticeStage));
}

// Needs both numbers to be equal on level type 1, so a gate built on it closes again as soon as
// the player moves on.
bool atProgress(int chapter, int stage)
{
    const LevelProgress reached = progress(1);
    return reached.chapterId == chapter && reached.step == stage;
}

// Callers read null as a hero that is not owned.
Hero* hero(int id)
{
    return GameObjs::GetPlayerInfoMgr().GetHero(static_cast<uint32_t>(id));
}

// The key joins hero id and step level, so the row found changes when the hero rises a step. Null
// when the table has no such row.
const TABLES::THeroStepType* currentStepOf(const Hero& owned)
{
    return TABLES::HeroStep::find(TABLES::THeroStepType::idOf(owned.GetID(), owned.GetStepLv()));
}

/// The starting hero is owned and the bag holds one of the six items of its present step.
bool starterItemInBag()
{
    const Hero* starter = hero(GuideHero::Starter);
    const auto* step = starter ? currentStepOf(*starter) : nullptr;
    // An entry of 0 is passed over as no item. One item in the bag is enough, whether or not its
    // slot is already filled; equipmentTest is the stricter check.
    return step &&
           std::ranges::any_of(step->equipment, [](int item) { return item != 0 && player().GetItemCount(item) > 0; });
}

/// The first seat is empty, or the battle has room for more of the heroes that are owned.
bool lineupTest()
{
    const EnrollSeats& seats = player().enrollHeroes();
    // Settled before the battle's row is looked up, so an empty first seat passes even for a
    // battle id that has no row.
    if (!seats[0])
        return true;
    const auto placed = std::ranges::count_if(seats, [](const Hero* seated) { return seated != nullptr; });
    const auto owned = static_cast<std::ptrdiff_t>(GameObjs::GetPlayerInfoMgr().heroes().size());
    const auto* data = TABLES::BattleData::find(GameObjs::getSelectBattleData().battleId);
    // With three heroes owned and three placed nobody is left to add, so this fails however many
    // the battle allows. With two placed and a maximum of five, the last line passes.
    if (!data || owned == placed)
        return false;
    return placed < data->maxHeroes;
}

/// On the second stage of the first chapter, the starting hero has empty slots and the bag fills every one of them.
bool equipmentTest()
{
    const Hero* starter = hero(GuideHero::Starter);
    const auto* step = starter ? currentStepOf(*starter) : nullptr;
    // A null step also covers a starter that is not owned, so the loop below can use the pointer.
    if (!atProgress(1, 2) || !step)
        return false;
    bool anyEmpty = false;
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        if (starter->GetOriginEquipState(slot) != 0)
            continue;
        anyEmpty = true;
        // One item missing from the bag ends the test, even if other empty slots could be filled.
        if (player().GetItemCount(step->equipment[static_cast<std::size_t>(slot)]) == 0)
            return false;
    }
    // A hero with all slots filled passes through the loop without a refusal; this mark is what
    // turns that case into false.
    return anyEmpty;
}

/// The achievement gives soul stones of the hero, it has been taken, and the stones suffice to summon it.
bool soulStoneTest(const GuideStoneFeat& lesson)
{
    // Only the first reward is compared, and the mission's flag stands for the reward having been
    // taken. A mission without a row fails.
    const auto* mission = TABLES::Mission::find(lesson.mission);
    return mission && mission->rewards[0].kind == kItemReward && mission->rewards[0].value == lesson.item &&
           player().GetGameFlag(mission->flag) &&
           player().GetItemCount(lesson.item) >= GetHeroSummonNeedSoulStoneCount(lesson.hero);
}

// Any result other than Ok keeps the gate shut.
bool bonusCanBeTaken(int missionId)
{
    return player().GetNormalMissionBonusCheck(missionId) == eGETBONUS_RESULT::Ok;
}

bool notOwned(int heroId)
{
    return hero(heroId) == nullptr;
}

bool readyBy(const GlobalTime& time)
{
    // The bound is inclusive: a box is ready in the very second that its time names.
    return ConvertGlobalTimeToTimeT(time) <= GetLocalGameTimeT();
}

/// The feat of the starting hero's stones; none for a hero that no feat names.
const GuideStoneFeat* leadStones()
{
    const int leader = player().leadHeroId();
    const auto* feat = std::ranges::find(GuideFeat::OfLeader, leader, &GuideStoneFeat::hero);
    // The end iterator becomes null here, so callers need only test the pointer.
    return feat != std::end(GuideFeat::OfLeader) ? feat : nullptr;
}

using Further = bool (*)(int id);

/// Gate 1 is a course step when `step` is set, else a flag that must still be unset (`flag` + id - `first` for a
/// range whose flags run along with its ids).
struct Gate {
    // Both ends belong to the range; a single step has the same number twice.
    int first, last;
    int step;
    int flag;
    bool flagRuns;
    // A plain function pointer, so the lambdas in the table can capture nothing and any state they
    // keep must live at namespace scope.
    Further further;
};

// Fills the place of a missing condition, because mayStart calls the pointer without testing it
// for null.
bool always(int)
{
    return true;
}

// The ranges do not overlap, so the order of rows does not affect the result; a new row that
// overlaps an earlier one would be hidden by it. Ids 8 to 14 all wait on course step 644 and are
// told apart only by their further conditions.
const Gate kGates[] = {
    {1, 3, 0, 0, false, always},
    {4, 5, 642, 0, false, [](int) { return player().freeBronzeDraws() > 0 && readyBy(player().bronzeBoxReadyTime()); }},
    {6, 7, 643, 0, false, [](int) { return readyBy(player().goldBoxReadyTime()); }},
    {8, 10, 644, 0, false, [](int) { return atProgress(0, 0); }},
    {11, 11, 644, 0, false, [](int) { return battle(1); }},
    {12, 12, 644, 0, false, [](int) { return battle(1) && lineupTest(); }},
    {13, 13, 644, 0, false,
     [](int) {
         // Tested before the mark is cleared, so asking during another battle leaves the mark as
         // it was.
         if (!battle(1))
             return false;
         firstBattleMark = false;
         return true;
     }},
    {14, 14, 644, 0, false,
     [](int) {
         // Passing uses the step up: a second call fails until step 13 has passed again.
         if (!battle(1) || firstBattleMark)
             return false;
         firstBattleMark = true;
         return true;
     }},
    {15, 15, 645, 0, false, [](int) { return battle(1) && starterItemInBag(); }},
    {16, 20, 645, 0, false, [](int) { return starterItemInBag(); }},
    {21, 23, 646, 0, false, [](int) { return atProgress(1, 1); }},
    {27, 27, 646, 0, false, [](int) { return atProgress(1, 1); }},
    {24, 24, 646, 0, false, [](int) { return battle(2); }},
    {26, 26, 646, 0, false, [](int) { return battle(2); }},
    {25, 25, 646, 0, false, [](int) { return battle(2) && lineupTest(); }},
    {28, 40, 647, 0, false, [](int) { return equipmentTest(); }},
    {111, 111, 647, 0, false, [](int) { return equipmentTest(); }},
    {41, 43, 648, 0, false,
     [](int) {
         // The counterpart of equipmentTest: here one empty slot refuses, and the hero must not
         // have risen above step 1.
         const Hero* starter = hero(GuideHero::Starter);
         if (!starter || starter->GetStepLv() > 1)
             return false;
         for (int slot = 0; slot < kEquipSlots; ++slot)
             if (starter->GetOriginEquipState(slot) == 0)
                 return false;
         return true;
     }},
    {44, 44, 0, 661, false, [](int) { return battle(4); }},
    {45, 45, 0, 662, false, [](int) { return battle(5); }},
    {46, 50, 0, 663, false,
     [](int) {
         return CheckCommonValueWithLevelProgress(&player(), FeatureValue::SkillLessonChapter,
                                                  FeatureValue::SkillLessonStep) &&
                hero(GuideHero::SkillLesson) != nullptr;
     }},
    {51, 51, 0, 665, false, [](int) { return CheckCommonValueCondition(&player(), FeatureValue::Arena); }},
    {52, 54, 0, 666, false, [](int) { return CheckCommonValueCondition(&player(), FeatureValue::Exchange); }},
    {55, 55, 0, 667, false, [](int) { return CheckCommonValueCondition(&player(), FeatureValue::TimeHole); }},
    {56, 56, 0, 668, false, [](int) { return CheckCommonValueCondition(&player(), FeatureValue::EquipMagic); }},
    {57, 57, 0, 669, false, [](int) { return CheckCommonValueCondition(&player(), FeatureValue::HeroTrial); }},
    {58, 58, 0, 670, false, [](int) { return CheckCommonValueCondition(&player(), FeatureValue::CrusadeNotice); }},
    {59, 59, 0, 671, false, [](int) { return CheckShopIsOpen(&GameObjs::player(), eSHOP_TYPE_ENUM::Peak); }},
    {60, 60, 0, 672, false, [](int) { return CheckCommonValueCondition(&player(), FeatureValue::MagicMines); }},
    {61, 61, 0, 673, false, [](int) { return battle(3) && lineupTest(); }},
    {62, 64, 0, 673, false, [](int) { return battle(3); }},
    {65, 68, 0, GuideFlag::FriendLesson, false,
     [](int) {
         // In chapter 1 the stage must exceed 14: progress 1/14 fails, 1/15 passes, and so does
         // any stage of chapter 2.
         const LevelProgress reached = progress(1);
         return reached.chapterId >= 2 || (reached.chapterId == 1 && reached.step > 14);
     }},
    {69, 73, 0, 675, false, [](int) { return player().GetGameFlag(GuideFlag::FriendLesson); }},
    {74, 74, 0, 676, false, [](int) { return CheckShopIsOpen(&GameObjs::player(), eSHOP_TYPE_ENUM::Gnome); }},
    {75, 75, 0, 677, false, [](int) { return CheckShopIsOpen(&GameObjs::player(), eSHOP_TYPE_ENUM::Black); }},
    {76, 76, 0, 678, false, [](int) { return player().GetGameFlag(GuideFlag::ReplayLesson); }},
    {77, 80, 0, GuideFlag::FirstStones, false, [](int) { return bonusCanBeTaken(GuideFeat::First.mission); }},
    {81, 83, 0, GuideFlag::FirstStones, false,
     [](int) { return std::ranges::all_of(GuideHero::FirstStones, notOwned) && soulStoneTest(GuideFeat::First); }},
    {84, 87, 0, GuideFlag::LeadHeroStones, false,
     [](int) {
         // A lead hero without a feat has neither this lesson nor the next one.
         const GuideStoneFeat* feat = leadStones();
         return feat && bonusCanBeTaken(feat->mission);
     }},
    {88, 90, 0, GuideFlag::LeadHeroStones, false,
     [](int) {
         // Shares its flag with the row above. That row needs the bonus still to be takeable,
         // while soulStoneTest needs it taken, so the two follow each other.
         const GuideStoneFeat* feat = leadStones();
         return feat && notOwned(feat->hero) && soulStoneTest(*feat);
     }},
    {91, 95, 0, GuideFlag::WhiteHeroStones, false, [](int) { return bonusCanBeTaken(GuideFeat::White.mission); }},
    {96, 98, 0, GuideFlag::WhiteHeroStones, false,
     [](int) { return notOwned(GuideFeat::White.hero) && soulStoneTest(GuideFeat::White); }},
    {99, 99, 0, 682, false, [](int) { return CheckCommonValueCondition(&player(), FeatureValue::EliteStages); }},
    {100, 100, 0, 683, false, [](int) { return CheckCommonValueCondition(&player(), FeatureValue::HellStages); }},
    {101, 101, 0, 699, false, [](int) { return battle(7) && lineupTest(); }},
    {102, 103, 0, 699, false, [](int) { return battle(7); }},
    {104, 107, 0, 648, false,
     [](int) {
         // This row's 648 is a game flag, while the 648 of steps 41 to 43 is a course step; the
         // two numberings are separate.
         const Hero* starter = hero(GuideHero::Starter);
         return starter && starter->GetStepLv() == 2;
     }},
    {108, 110, 0, 700, false, [](int) { return CheckCommonValueCondition(&player(), FeatureValue::ArenaLesson); }},
    {301, 302, 0, GuideFlag::ReplayLesson, false,
     [](int) { return reachedChapterEnd(1, 1) && player().GetGameFlag(GuideFlag::WhiteHeroStones); }},
    {303, 303, 0, 685, false, [](int) { return reachedChapterEnd(2, 1); }},
    {304, 304, 0, 686, false, [](int) { return reachedChapterEnd(3, 1); }},
    // From 305 the notices run by chapter, and within it by level type: normal, elite, hell.
    {305, 316, 0, 687, true, [](int id) { return reachedChapterEnd((id - 305) % 3 + 1, 2 + (id - 305) / 3); }},
};

bool firstGate(const Gate& gate, int id)
{
    // Equality, so a player who is already further along the course is refused as well.
    if (gate.step != 0)
        return player().GetNewbieGuideStep() == gate.step;
    // For id 309 in the row from 305, the flag is 687 + 309 - 305 = 691, and the condition asks
    // for level type 2 and chapter 3. Rows without running flags close for their whole range once
    // the one flag is set.
    return !player().GetGameFlag(gate.flagRuns ? gate.flag + id - gate.first : gate.flag);
}

} // namespace

bool mayStart(int guideId)
{
    const auto* gate = std::ranges::find_if(
        kGates, [guideId](const Gate& entry) { return guideId >= entry.first && guideId <= entry.last; });
    // The order matters: the row must exist before it is read, and the mark of steps 13 and 14 may
    // move only after the first gate has passed.
    return gate != std::end(kGates) && firstGate(*gate, guideId) && gate->further(guideId);
}

} // namespace guide
