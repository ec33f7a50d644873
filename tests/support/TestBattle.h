// Sets a fight up from a few numbers, as the level would, and runs it in 22 ms frames.
//
// Team 1 is named A0, A1..., team 2 B0, B1..., and mercenaries M0, M1... A unit without skills only stands there.
#pragma once

#include "battle/BattleManager.h"
#include "battle/BattleRand.h"
#include "battle/buffs/BuffManager.h"
#include "battle/units/DummyAI.h"
#include "battle/units/HeroAI.h"
#include "battle/units/NpcAI.h"
#include "data/hero/Hero.h"
#include "data/hero/Npc.h"
#include "tests/support/RecordingView.h"
#include "tests/support/TestTables.h"

#include <deque>

// Fills the tables and units with plain numbers and drives the shared BattleManager through a
// fight whose draws are fixed. A test defines skills and buffs, adds units, calls start(), steps
// the time with run(), then reads result, hp() or the trace. Skills must be defined before the
// units that use them, because making a unit looks them up. The managers are single instances, so
// two of these objects alive at once would share one fight.
class TestBattle {
public:
    static constexpr int kFrame = 22;
    enum class Kind { Stage, Arena, Crusade };
    enum class Result { Open, Win, Loss };

    struct SkillSpec {
        SkillKindIndex slot;
        int id;
        int firstFactor = 0; ///< An NPC's; a hero's come from the record.
        int secondFactor = 0;
    };

    struct Spec {
        std::uint16_t level = 10;
        std::uint32_t hp = 10000;
        std::uint16_t attack = 1000;
        std::uint16_t defence = 190;
        std::uint32_t interval = 3000;
        std::uint8_t element = 1;
        std::vector<SkillSpec> skills;
    };

    TestBattle()
    {
        setRolls({50});
        setLayout({1, 2, 3, 5, 4, 6});
        // Gives each element from 1 to 8 a row of equal percentages, so whichever of them a Spec
        // names has its record.
        for (int element = 1; element <= 8; ++element)
            tables.add<TABLES::HeroResist>(element).percents.fill(100);
        clear();
    }

    // The body runs before any member is destroyed, so the actors, views and trace still exist
    // while the manager goes.
    ~TestBattle() { BattleManager::DestroyInstance(); }

    /// Ends the fight and forgets its units; the tables stay.
    void clear()
    {
        // The battle lets go of its units first, since they point to the actors and views freed
        // next. The trace is emptied after that, so nothing written during the reset stays in it.
        battle.ResetBattle();
        actors_.clear();
        views_.clear();
        trace.lines.clear();
        result = Result::Open;
        now = 0;
    }

    /// The draws to come, over and over.
    void setRolls(const std::vector<int>& rolls, std::size_t length = 500)
    {
        // Repeats the rolls to fill the table: {10, 90} becomes 10, 90, 10, 90 and so on, with ids
        // from 1. The list must not be empty, as the index is taken modulo its size.
        std::vector<TABLES::TRandomType> records(length);
        for (std::size_t i = 0; i < length; ++i) {
            records[i].id = static_cast<std::uint16_t>(i + 1);
            records[i].value = static_cast<std::uint16_t>(rolls[i % rolls.size()]);
        }
        tables.set<TABLES::Random>(std::move(records));
        BattleRandSeed(0, 1);
    }

    // Place i gets cells[i], so the default puts places 3 and 4 in cells 5 and 4. Both teams are
    // seated by this one record.
    void setLayout(const std::array<std::uint8_t, 6>& cells)
    {
        auto& layout = tables.add<TABLES::BattlePos>(kLayout);
        for (std::size_t i = 0; i < cells.size(); ++i)
            layout.places[i].cell = cells[i];
    }

    /// A physical shot at the nearest enemy: 300 ms to cast, 200 ms in flight.
    TABLES::TSkillDataType& skill(int id)
    {
        auto& record = tables.add<TABLES::SkillData>(id);
        record.damageKind = 1;
        record.targetCamp = 2;
        record.targetKind = 1;
        record.powerRate = 100;
        record.performMode = 2;
        record.effectDelay = 300;
        record.approachTime = 200;
        return record;
    }

    /// A buff on the target of an action that hits.
    TABLES::TBuffDataType& buff(int id, BuffKind kind, int value, BuffTimeMode mode = BuffTimeMode::Permanent,
                                int duration = 0)
    {
        auto& record = tables.add<TABLES::BuffData>(id);
        // Wipes everything but the id, so a buff defined again under the same id keeps nothing of
        // its earlier definition.
        record = {.id = record.id};
        record.effectKind = static_cast<std::uint8_t>(kind);
        record.baseValue = value;
        record.timeMode = static_cast<std::uint8_t>(mode);
        record.duration = duration;
        record.trigger = static_cast<std::uint8_t>(BuffTrigger::OnHit);
        record.side = static_cast<std::uint8_t>(TargetCamp::ActionTarget);
        return record;
    }

    Hero& makeHero(const Spec& spec)
    {
        auto& hero = static_cast<Hero&>(*actors_.emplace_back(std::make_unique<Hero>(nullptr)));
        auto& record = tables.add<TABLES::Hero>(nextId());
        record.majorResist = spec.element;
        // Ids start over after clear() while the tables stay, so skills from an earlier fight must
        // not remain under this id.
        record.skills = {};
        for (const SkillSpec& learnt : spec.skills)
            record.skills[static_cast<std::size_t>(learnt.slot)] = static_cast<std::uint16_t>(learnt.id);
        fill(hero, spec);
        hero.SetMaxSp(kSuperSp);
        return hero;
    }

    Npc& makeNpc(const Spec& spec)
    {
        auto& npc = static_cast<Npc&>(*actors_.emplace_back(std::make_unique<Npc>()));
        tables.add<TABLES::NPC>(nextId()).majorResist = spec.element;
        fill(npc, spec);
        return npc;
    }

    // The seat is read before the unit joins, so the first one is 0: it is named A0 or B0 and gets
    // the leader's SP maximum. The battle takes over the unit, while the hero stays with its owner
    // and must outlive it.
    HeroAI& enlist(Hero& hero, BattleCamp camp = BattleCamp::Team1)
    {
        const std::size_t seat = battle.GetTeam(camp).size();
        if (seat == 0)
            hero.SetMaxSp(kLeaderSuperSp);
        const bool own = camp == BattleCamp::Team1;
        auto unit = HeroAI::CreateHeroAIWithData(view(own ? 'A' : 'B', seat), &hero);
        return *unitAs<HeroAI>(own ? battle.AddTeamPlayer1Member(std::move(unit))
                                   : battle.AddTeamPlayer2Member(std::move(unit)));
    }

    HeroAI& addHero(const Spec& spec, BattleCamp camp = BattleCamp::Team1) { return enlist(makeHero(spec), camp); }

    NpcAI& addNpc(const Spec& spec)
    {
        auto unit = NpcAI::CreateNpcAIWithData(view('B', battle.GetTeam(BattleCamp::Team2).size()), &makeNpc(spec));
        return *unitAs<NpcAI>(battle.AddTeamPlayer2Member(std::move(unit)));
    }

    BattleUnitProtocol* addMercenary(const Spec& spec)
    {
        // Counts the used mercenaries too, so a number is not given out twice once one of them has
        // moved to that list.
        const std::size_t number = battle.GetMercenaries().size() + battle.GetUsedMercenaries().size();
        return battle.AddMercenaryMember(HeroAI::CreateHeroAIWithData(view('M', number), &makeHero(spec)));
    }

    void addTeams(int heroes, int npcs)
    {
        for (int i = 0; i < heroes; ++i)
            addHero({});
        for (int i = 0; i < npcs; ++i)
            addNpc({});
    }

    FighterAI& a(std::size_t seat) { return *asFighter(battle.GetTeam(BattleCamp::Team1).at(seat)); }
    FighterAI& b(std::size_t seat) { return *asFighter(battle.GetTeam(BattleCamp::Team2).at(seat)); }

    /// Every attack timer then stands at 2900 ms.
    void start(Kind kind = Kind::Stage, bool firstWave = true)
    {
        std::vector<Actor*> heroes;
        // Takes the team as it is now, so heroes have to be enlisted before the start.
        for (const BattleUnitProtocol* unit : battle.GetTeam(BattleCamp::Team1))
            heroes.push_back(unit->actor);
        battle.SetTeam1Actors(heroes);
        for (const BattleCamp camp : {BattleCamp::Team1, BattleCamp::Team2}) {
            battle.SetSeatLayout(camp, kLayout);
            // The two flags are true and false for Stage, false and true for Arena, and both true
            // for Crusade.
            battle.SetMemberStartPoint(camp, 0, kind != Kind::Arena, kind != Kind::Stage);
        }
        battle.AttachBattleGround(&ground_);
        battle.callbacks.win = [this] { result = Result::Win; };
        battle.callbacks.lose = [this] { result = Result::Loss; };
        result = Result::Open;
        // Skips straight to the first event without adding to `now`, which counts only the time
        // spent in run().
        battle.Update(battle.TimetoFirstEvent(), true);
        battle.StartBattle(firstWave);
    }

    /// Stops early at a result.
    void run(int ms)
    {
        // The last frame is cut to fit: run(50) steps 22, 22 and 6 ms. The clock moves before the
        // update, so anything called during it sees the time at the frame's end.
        for (const int end = now + ms; now < end && battle.IsRunning();) {
            const int frame = std::min(kFrame, end - now);
            now += frame;
            battle.Update(frame, false);
        }
    }

    /// Grants a buff as an action that dealt `damage` would; returns the taker's newest buff, if any.
    TblDefBuff* give(int buffId, BattleUnitProtocol& giver, BattleUnitProtocol& taker, int damage = 0, int level = 1)
    {
        // Damage is a negative change of HP here: 300 dealt is passed as -300.
        const BattleHint hint{-damage, DamageKind::Physical, &giver};
        buffs.CreateNewTblDefBuff(buffId, {.actingUnit = &giver, .target = &taker, .hint = hint, .skillLevel = level});
        // If no buff was created, this still finds an older one that the taker has, so a result
        // that is not null does not prove the grant.
        const auto all = buffs.GetAllTblDeffBuffs(&taker, false);
        return all.empty() ? nullptr : all.back();
    }

    /// Returns the HP that the target lost.
    static int strike(BattleUnitProtocol& source, BattleUnitProtocol& target, int damage,
                      DamageKind kind = DamageKind::Physical, bool critical = false)
    {
        // Measured on the unit instead of taken from `damage`, so whatever the unit does to the
        // blow shows. A gain of HP comes out negative.
        const int before = hp(target);
        target.HPEffectedWithValue({-damage, kind, &source}, 0, EHitSourceType::Skill, critical);
        return before - hp(target);
    }

    static int hp(const BattleUnitProtocol& unit) { return static_cast<int>(unit.actor->GetNowHp()); }

    /// The lines that hold `part`.
    std::vector<std::string> said(std::string_view part) const
    {
        // A plain search for text: "hp -5" also finds "hp -50".
        std::vector<std::string> found;
        for (const std::string& line : trace.lines)
            if (line.find(part) != std::string::npos)
                found.push_back(line);
        return found;
    }

    TestTables tables;
    BattleManager& battle = *BattleManager::GetInstance();
    BuffManager& buffs = *BuffManager::GetInstance();
    // Declared before the views and the ground, which refer to it and are therefore destroyed
    // first.
    Trace trace;
    Result result = Result::Open;
    int now = 0;

private:
    static constexpr int kLayout = 1;

    // The number of actors, the newest included, so the first gets 1. Heroes and NPCs share the
    // count. Call it after adding the actor, and add no other before fill(), or the record and the
    // actor get different ids.
    int nextId() const { return static_cast<int>(actors_.size()); }

    AIProtocol* view(char team, std::size_t seat) { return &views_.emplace_back(team + std::to_string(seat), trace); }

    void fill(Actor& actor, const Spec& spec)
    {
        actor.SetID(static_cast<std::uint16_t>(nextId()));
        actor.SetLv(spec.level);
        actor.SetMaxHp(spec.hp);
        actor.SetNowHp(spec.hp);
        // One attack and one defence serve both physical and magic damage.
        actor.SetPhysicAtk(spec.attack);
        actor.SetMagicAtk(spec.attack);
        actor.SetPhysicDef(spec.defence);
        actor.SetMagicDef(spec.defence);
        actor.SetAtkSpeed(spec.interval);
        for (const SkillSpec& learnt : spec.skills) {
            SkillInfo& slot = *actor.GetSkillInfo(learnt.slot);
            slot.Init(TABLES::SkillData::find(learnt.id), &actor, 1, learnt.slot);
            // The factors are narrowed to eight bits, so they have to lie between 0 and 255.
            slot.RecalPerformParam(static_cast<int>(spec.interval), 0, static_cast<std::uint8_t>(learnt.firstFactor),
                                   static_cast<std::uint8_t>(learnt.secondFactor));
        }
    }

    std::vector<std::unique_ptr<Actor>> actors_;
    // A deque, because units keep pointers to their views and adding at its end leaves existing
    // elements where they are.
    std::deque<RecordingView> views_;
    RecordingGround ground_{trace};
};
