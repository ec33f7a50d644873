// The sample game's heroes and stages in the real simulation, on auto battle unless a test plays without it.
#include "battle/BattleManager.h"
#include "battle/BattleRand.h"
#include "battle/units/DummyAI.h"
#include "battle/units/HeroAI.h"
#include "battle/units/NpcAI.h"
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/hero/LineupBuffs.h"
#include "data/hero/Npc.h"
#include "tests/support/RecordingView.h"
#include "tests/world/SampleTables.h"

#include <deque>
#include <ranges>

namespace {

struct Growth {
    int level = 1;
    int step = 1;
    int star = 1; // a hero keeps its first star if that is higher
    bool dressed = false;
    int skillLevel = 0; // 0: three quarters of the level
};

/// One team, and the waves that it fights one after another.
class Fight {
public:
    explicit Fight(int seed)
    {
        BattleRandSeed(0, seed * 997);
        battle_.ResetBattle();
    }
    ~Fight() { BattleManager::DestroyInstance(); }

    Hero& addHero(int id, Growth growth)
    {
        HeroProtocolTypes record;
        GetHeroInitData(id, record);
        record.level = growth.level;
        record.step = growth.step;
        record.star = std::max<int>(record.star, growth.star);
        std::ranges::fill(record.equipStates, growth.dressed ? 1 : 0);
        for (HeroSkillRecord& skill : record.skills)
            skill.level = !CanAddSkill(record.step, skill.id) ? 0
                          : growth.skillLevel > 0             ? growth.skillLevel
                                                              : std::max(1, growth.level * 3 / 4);

        Hero& hero = *heroes_.emplace_back(Hero::CreateExistedHero(record, nullptr));
        hero.SetMaxSp(heroes_.size() == 1 ? kLeaderSuperSp : kSuperSp);
        hero.SetNowHp(hero.GetMaxHp());
        battle_.AddTeamPlayer1Member(HeroAI::CreateHeroAIWithData(view("hero", id), &hero));
        return hero;
    }

    void addEmptySeat() { battle_.AddTeamPlayer1Member(DummyAI::CreateDummyAI()); }

    /// As the turn lesson of a tutorial battle does once a boss has shown its super skill: the wheel brings this
    /// member to the front, and the battle goes on without auto battle.
    std::optional<int> turnToAfterBossSuper;
    /// Team 1's units on the field just after that turn.
    int onFieldAfterTurn = -1;
    bool autoBattle = true;
    /// Without auto battle, a player taps every hero on the field whose super skill is ready.
    bool tapsReadySupers = false;

    bool winsAgainst(std::span<const int> npcIds, int battlePos, int seconds, int bossId = 0)
    {
        if (waves_++ > 0) {
            battle_.RecoverPlayer1HPSKP();
            battle_.PrepareForNextWave(true);
        }
        for (const int id : npcIds)
            addEnemy(id, id == bossId ? ENpcKind::Boss : ENpcKind::Normal);
        battle_.SetSeatLayout(BattleCamp::Team1, 1);
        battle_.SetSeatLayout(BattleCamp::Team2, battlePos);
        battle_.SetTimeLimit(seconds * 1000);
        battle_.SetTimeOutLoses(true);
        battle_.EnableAutoBattle(autoBattle);
        for (const BattleCamp camp : {BattleCamp::Team1, BattleCamp::Team2})
            battle_.SetMemberStartPoint(camp, 0, true, false);
        battle_.AttachBattleGround(&ground_);

        bool won = false;
        battle_.callbacks = {.win = [&] { won = true; },
                             .npcSuperStopped =
                                 [&](BattleUnitProtocol* unit) {
                                     const auto* npc = dynamic_cast<NpcAI*>(unit);
                                     if (turnToAfterBossSuper && npc && npc->IsBoss())
                                         turnWheel(*std::exchange(turnToAfterBossSuper, std::nullopt));
                                 }};
        battle_.Update(battle_.TimetoFirstEvent(), true);
        battle_.StartBattle(waves_ == 1);
        for (int frame = 0; battle_.IsRunning(); ++frame) {
            if (frame == kFrameLimit)
                throw std::runtime_error("the fight never ends");
            battle_.Update(kFrameMs, false);
            if (tapsReadySupers && !battle_.IsAutoBattle())
                for (BattleUnitProtocol* unit : battle_.GetTeam(BattleCamp::Team1))
                    if (unit->onField && !unit->IsDead() && unit->IsFullSP())
                        unit->HandleUserPressEvent();
        }
        return won;
    }

    bool wins(const TABLES::TBattleDataType& stage)
    {
        for (int wave = 1; wave <= stage.waveCount; ++wave) {
            const auto& layout = *TABLES::NPCLayout::find(stage.wave(wave).npcLayout);
            const std::vector<int> npcs(layout.npcs.begin(), layout.npcs.end());
            if (!winsAgainst(npcs, layout.battlePos, stage.timeLimit, layout.boss))
                return false;
        }
        return true;
    }

    int timesSeen(std::string_view text) const
    {
        return static_cast<int>(
            std::ranges::count_if(trace_.lines, [&](auto& line) { return line.find(text) != line.npos; }));
    }

    std::optional<std::uint32_t> enemyHp; // in place of the record's

private:
    static constexpr int kFrameMs = 22;
    static constexpr int kFrameLimit = 20'000;

    void turnWheel(int member)
    {
        battle_.EnableAutoBattle(false);
        battle_.BeginManualSwitch();
        battle_.SetMemberStartPoint(BattleCamp::Team1, member, true, false);
        battle_.EndManualSwitch();
        const UnitList& team = battle_.GetTeam(BattleCamp::Team1);
        onFieldAfterTurn =
            static_cast<int>(std::ranges::count_if(team, [](const auto* unit) { return unit->onField; }));
    }

    void addEnemy(int id, ENpcKind kind)
    {
        Npc* npc = npcs_.emplace_back(Npc::CreateNpc(id, kind)).get();
        if (!npc)
            return;
        npc->SetMaxHp(enemyHp.value_or(npc->GetMaxHp()));
        npc->SetNowHp(npc->GetMaxHp());
        battle_.AddTeamPlayer2Member(NpcAI::CreateNpcAIWithData(view("npc", id), npc));
    }

    AIProtocol* view(const char* kind, int id) { return &views_.emplace_back(fmt::format("{}{}", kind, id), trace_); }

    BattleManager& battle_ = *BattleManager::GetInstance();
    Trace trace_;
    RecordingGround ground_{trace_};
    std::deque<RecordingView> views_;
    std::vector<std::unique_ptr<Hero>> heroes_;
    std::vector<std::unique_ptr<Npc>> npcs_;
    int waves_ = 0;
};

class SampleFight : public SampleTables {
protected:
    static constexpr int kTries = 10;

    static int winsOf(const std::vector<int>& team, Growth growth, int battleId)
    {
        int wins = 0;
        for (int seed = 1; seed <= kTries; ++seed) {
            Fight fight(seed);
            for (const int id : team)
                fight.addHero(id, growth);
            wins += fight.wins(row<TABLES::BattleData>(battleId));
        }
        return wins;
    }
};

constexpr int kOrc = 16, kGolem = 20;

constexpr int monster(int kind, int level)
{
    return level * 100 + kind;
}

} // namespace

TEST_F(SampleFight, ANewPlayerWinsTheFirstChapterAndNoMore)
{
    const auto steps = stepsOf(1, Normal);
    EXPECT_EQ(winsOf({12}, {}, steps[0].battle), kTries);
    // The first hero and two summoned ones, of whatever kind, growing as they go.
    for (const std::vector<int>& team : {std::vector{12, 9, 5}, {12, 3, 10}, {12, 6, 14}}) {
        for (int step = 0; step < std::ssize(steps); ++step) {
            const Growth growth{.level = 1 + step * 2 / 3, .step = step < 5 ? 1 : 2};
            EXPECT_GE(winsOf(team, growth, steps[step].battle), kTries - 1) << "step " << step + 1;
        }
        EXPECT_EQ(winsOf(team, {.level = 6, .step = 2}, stepsOf(2, Normal).back().battle), 0);
    }
}

TEST_F(SampleFight, EveryChaptersBossYieldsToAGrownTeamOnly)
{
    constexpr int kLevelThatWins[3][kChapters] = {
        {7, 11, 15, 21, 27, 33, 41}, {14, 18, 22, 27, 35, 39, 46}, {20, 26, 29, 36, 43, 46, 57}};
    const auto winsAt = [](int level, int battle) {
        return winsOf({12, 3, 7, 5}, {level, 1 + level / 6, 1 + level / 20, true}, battle);
    };
    for (const Difficulty difficulty : {Normal, Elite, Hell})
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            const int battle = stepsOf(chapter, difficulty).back().battle;
            const int level = kLevelThatWins[difficulty][chapter - 1];
            EXPECT_GE(winsAt(level, battle), kTries - 2) << battle;
            EXPECT_LE(winsAt(level / 3, battle), 2) << battle;
        }
}

TEST_F(SampleFight, EveryHeroCastsItsOwnSkillsAndGivesTheirBuffs)
{
    for (const int id : listedHeroes()) {
        for (const bool leads : {false, true}) {
            SCOPED_TRACE(fmt::format("hero {}{}", id, leads ? " as the leader" : ""));
            Fight fight(id);
            const int companion = id == 8 ? 3 : 8;
            for (const int member : {leads ? id : companion, leads ? companion : id})
                fight.addHero(member, {30, 4, 3}).SetNowSp(kLeaderSuperSp);
            const int dummy = monster(kOrc, 10);
            fight.enemyHp = 100'000;
            fight.winsAgainst({{dummy, dummy, dummy, dummy}}, 6, 60);

            const auto& skills = row<TABLES::Hero>(id).skills;
            for (const int skill : {skills[leads ? 2 : 1], skills[3]}) {
                EXPECT_GT(fight.timesSeen(fmt::format("hero{} casts {} ", id, skill)), 0) << skill;
                for (const auto& buff : row<TABLES::SkillData>(skill).buffs)
                    if (buff.id != 0 && row<TABLES::BuffData>(buff.id).displayClass != 0) {
                        EXPECT_GT(fight.timesSeen(fmt::format("gains {}", int{buff.id})), 0) << int{buff.id};
                    }
            }
        }
    }
}

TEST_F(SampleFight, TalentsAct)
{
    const struct {
        int talent;
        const char* sign;
    } talents[] = {
        {12005, "hero9 gains 137"}, {12006, "hit by buff 141"}, {12007, "hero9 gains 115"}, {12008, "hero9 gains 118"},
        {12009, "hero9 shield"},    {12010, "gains 4"},         {12011, "hero9 gains 120"},
    };
    for (const auto& [talent, sign] : talents) {
        int seen = 0;
        for (int seed = 1; seed <= 30 && seen == 0; ++seed) {
            Fight fight(seed);
            fight.addHero(9, {20, 1}).ReplaceHeroSkill(SkillKindIndex::Talent, talent, 10);
            fight.winsAgainst({{monster(kOrc, 25), monster(kOrc, 25)}}, 6, 90);
            seen += fight.timesSeen(sign);
        }
        EXPECT_GT(seen, 0) << talent;
    }
}

TEST_F(SampleFight, OddMonstersDoWhatTheyAreKnownForAndCanBeBeaten)
{
    const struct {
        int kind;
        const char* sign;
        int times = 1;
    } monsters[] = {
        {11, "casts 13001"},    {19, "casts 13002"}, {14, "hit by skill 13003"},
        {13, "gains 139"},      {18, "hit by buff"}, {kGolem, "gains 121"},
        {21, " drops "},        {22, " drops ", 5},  {23, " drops "},
        {33, "casts 13004", 2}, // it must wake in order to take root again
    };
    for (const auto& [kind, sign, times] : monsters) {
        Fight fight(1);
        fight.addHero(8, {50});
        fight.enemyHp = 6000;
        EXPECT_TRUE(fight.winsAgainst({{monster(kind, 5)}}, 6, 300)) << kind;
        EXPECT_GE(fight.timesSeen(sign), times) << kind;
    }
}

TEST_F(SampleFight, TheTurnLessonOfTheThirdStageBringsANewTeamsThirdHeroOnToTheFieldToWinIt)
{
    const auto& stage = row<TABLES::BattleData>(stepsOf(1, Normal)[2].battle);
    // The lesson waits for the wheel to bring its fourth member to the front, so the stage must seat one, and the
    // guide's Auto, which fills the open seats in order, must put a new team's third hero there.
    constexpr int kLessonsMember = 3, kNewTeam = 3;
    const auto open = [&](int seat) { return seat == 0 || stage.seatsOpen[seat - 1] != 0; };
    ASSERT_GE(stage.seatCount, kLessonsMember + 2);
    ASSERT_TRUE(open(kLessonsMember + 1));
    ASSERT_EQ(std::ranges::count_if(std::views::iota(0, kLessonsMember + 1), open), kNewTeam - 1);
    // The first hero and the two that the guide's draws give, in any order of seats, as grown as by the first
    // chapter's third step; without auto battle, tapping every super skill that is ready.
    for (const std::vector<int>& team : {std::vector{1, 36, 12}, {36, 1, 12}, {12, 1, 36}}) {
        int wins = 0;
        for (int seed = 1; seed <= kTries; ++seed) {
            Fight fight(seed);
            fight.autoBattle = false;
            fight.tapsReadySupers = true;
            auto next = team.begin();
            for (int seat = 0; seat < stage.seatCount; ++seat) {
                if (open(seat) && next != team.end())
                    fight.addHero(*next++, {.level = 2});
                else
                    fight.addEmptySeat();
            }
            fight.turnToAfterBossSuper = kLessonsMember;
            wins += fight.wins(stage);
            EXPECT_EQ(fight.onFieldAfterTurn, kNewTeam) << team[0] << " seed " << seed;
        }
        EXPECT_GE(wins, kTries - 1) << team[0];
    }
}

TEST_F(SampleFight, TheFirstChaptersBossYieldsToTheTeamThatTheGuideHasMade)
{
    const auto& stage = row<TABLES::BattleData>(stepsOf(1, Normal).back().battle);
    // The first hero and the two of the guide's draws, as the first eight stages leave them: all of level 5, the
    // first one stepped up by the guide and undressed again by it, none with a skill raised. The lent hero stays in
    // its cell, as the auto-deploy leaves it, and the guide's lessons have taught the super skills, not the auto
    // button, which the stage refuses without three stars. The seats are those of the first stage's auto-deploy,
    // and those that the seventh stage's seat lesson leaves, its second seat moved to the fourth; 0 is an empty seat.
    const auto winsOf = [&](const std::vector<int>& seats) {
        int wins = 0;
        for (int seed = 1; seed <= kTries; ++seed) {
            Fight fight(seed);
            fight.autoBattle = false;
            fight.tapsReadySupers = true;
            for (int seat = 0; seat < stage.seatCount; ++seat) {
                const int id = seat < std::ssize(seats) ? seats[seat] : 0;
                if (id == 0)
                    fight.addEmptySeat();
                else
                    fight.addHero(id, {.level = 5, .step = id == 12 ? 2 : 1, .skillLevel = 1});
            }
            wins += fight.wins(stage);
        }
        return wins;
    };
    for (const std::vector<int>& seats : {std::vector{1, 12, 36}, {1, 0, 36, 12}})
        EXPECT_GE(winsOf(seats), kTries - 1) << seats.size();
}
