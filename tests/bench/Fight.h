// Two full teams at war and the HUD of a seven-seat team, for the benchmarks that draw a fight.
#pragma once

#include "battleview/LevelPort.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/units/Role.h"
#include "level/BattleSceneManager.h"
#include "level/BuffMode.h"
#include "level/LevelTypes.h"
#include "level/Vitals.h"

namespace bench {

using namespace engine;

constexpr int kFramesPerRound = 135; // three seconds
constexpr int kTeamSize = 7;
// How many of each team take turns in `play`; the other three seats are filled but never attack or
// get hit there.
constexpr int kFighters = 4;

struct Formations : LevelPort {
    int getBattlePosID(ECamp camp) const override { return camp == ECamp::Player ? 1 : 6; }
};

/// Two full teams whose fighters all carry a buff and attack once a round, every third time with their super skill.
class Melee {
public:
    // `layer` receives all 14 units as children.
    explicit Melee(Node* layer)
    {
        // The port is handed the address of this object's own member, so the destructor binds null
        // in its body, which runs before `formations_` is destroyed.
        LevelPort::bind(&formations_);
        BattleSceneManager::getInstance()->loadSpineByID(layer, 1);
        // Even `i` is the player's side and odd the enemy's, with `i / 2` as the seat: `i` = 5
        // gives the enemy's role 6 in seat 2.
        for (int i = 0; i < 2 * kTeamSize; ++i) {
            const ECamp camp = i % 2 ? ECamp::Enemy : ECamp::Player;
            Role* unit = Role::createWithRoleID(i + 1, GameConst::EActor::Hero);
            unit->setCamp(camp);
            unit->setIdlePos(formations_.getBattlePosID(camp), static_cast<ELineupPos>(i / 2));
            unit->setPosition(unit->getIdlePos());
            unit->setHp(100'000, 100'000);
            unit->showHpBar(true, false, true, false, false);
            layer->addChild(unit);
            // The first eight units are four from each side, so both lists end up with exactly
            // `kFighters` entries, which the indexing in `play` relies on.
            if (i < 2 * kFighters) {
                BuffMode::executeBeginBuffMode(BuffMode::OnUnit, i + 1, unit);
                fighters_[i % 2].push_back(unit);
            }
        }
    }
    ~Melee() { LevelPort::bind(nullptr); }

    void play(int frame)
    {
        // Integer division gives 16 frames a turn, so the eight turns of a cycle take 128 frames.
        constexpr int kFramesPerTurn = kFramesPerRound / (2 * kFighters);
        if (frame % kFramesPerTurn != 0)
            return;
        const int turn = frame / kFramesPerTurn;
        // Sides alternate each turn and the fighter advances every second one: frame 80 is turn 5,
        // where the enemy's fighter 2 strikes the player's fighter 2. The cast holds because the
        // constructor puts only `Role` objects in the lists.
        auto* unit = static_cast<Role*>(fighters_[turn % 2][turn / 2 % kFighters]);
        const ViewList& enemies = fighters_[1 - turn % 2];
        // Three shares no factor with the eight turns of a cycle, so the super skill passes round
        // all the fighters instead of staying with the same few.
        const bool super = turn % 3 == 0;
        const ViewList targets = super ? enemies : ViewList{enemies[turn / 2 % kFighters]};
        const int skill = unit->getRoleDataSkillID(super ? Role::ERoleSkill::Super : Role::ERoleSkill::Normal);

        unit->performAttack(skill, targets, false);
        for (AIProtocol* target : targets) {
            target->performHit(EHitSourceType::Skill, skill, EHitKind::Damage);
            target->performHPChange(-123, AgainstResistance::None, turn % 5 == 0);
        }
    }

private:
    Formations formations_;
    std::array<ViewList, 2> fighters_;
};

/// The HUD of a seven-seat team, whose numbers the level pushes every frame.
class Hud {
public:
    explicit Hud(Node* layer) : hud_(UIGamePlay::create())
    {
        layer->addChild(hud_, BattleZ::Hud, 0);
        hud_->setTeamTurnType(ETurnTeamType::Six);
        hud_->updateLeaderHead(1);
        hud_->updateLeaderStarLv(5);
        for (int member = 0; member < 6; ++member) {
            hud_->updateMemberHead(member, member + 2);
            hud_->updateMemberStarLv(member, 1 + member % 5);
            hud_->updateMemberHeadGird(member, 5);
        }
        hud_->setMaxMissonCount(3);
        hud_->setNowMissonID(1);
        hud_->playStartAction();
    }

    void show(int frame)
    {
        // `%` binds before the subtraction, so the second value falls by 50 a frame from 100,000
        // to 10,050 and starts over at frame 1800.
        const Vitals vitals{100'000, 100'000 - frame * 50 % 90'000, 1000, frame * 7 % 1200};
        showLeaderVitals(*hud_, vitals, false);
        for (int member = 0; member < 6; ++member)
            showMemberVitals(*hud_, member, vitals, false);
        // Drops by one every 45 frames, which is once a second at the rate `kFramesPerRound`
        // implies.
        hud_->updateTime(90 - frame / 45);
        hud_->updateItemCount(frame / 100);
    }

private:
    UIGamePlay* hud_;
};

} // namespace bench
