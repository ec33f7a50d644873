#include "battleview/LevelPort.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/units/Role.h"
#include "engine/render/Renderer.h"
#include "level/BattleSceneManager.h"
#include "level/BuffMode.h"
#include "level/LevelTypes.h"
#include "level/Vitals.h"
#include "tests/support/LaunchedGame.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kFramesPerRound = 135; // three seconds
constexpr int kTeamSize = 7;
constexpr int kFighters = 4;

struct Formations : LevelPort {
    int getBattlePosID(ECamp camp) const override { return camp == ECamp::Player ? 1 : 6; }
};

/// Two full teams whose fighters all carry a buff and attack once a round, every third time with their super skill.
class Melee {
public:
    explicit Melee(Node* layer)
    {
        LevelPort::bind(&formations_);
        BattleSceneManager::getInstance()->loadSpineByID(layer, 1);
        for (int i = 0; i < 2 * kTeamSize; ++i) {
            const ECamp camp = i % 2 ? ECamp::Enemy : ECamp::Player;
            Role* unit = Role::createWithRoleID(i + 1, GameConst::EActor::Hero);
            unit->setCamp(camp);
            unit->setIdlePos(formations_.getBattlePosID(camp), static_cast<ELineupPos>(i / 2));
            unit->setPosition(unit->getIdlePos());
            unit->setHp(100'000, 100'000);
            unit->showHpBar(true, false, true, false, false);
            layer->addChild(unit);
            if (i < 2 * kFighters) {
                BuffMode::executeBeginBuffMode(BuffMode::OnUnit, i + 1, unit);
                fighters_[i % 2].push_back(unit);
            }
        }
    }
    ~Melee() { LevelPort::bind(nullptr); }

    void play(int frame)
    {
        constexpr int kFramesPerTurn = kFramesPerRound / (2 * kFighters);
        if (frame % kFramesPerTurn != 0)
            return;
        const int turn = frame / kFramesPerTurn;
        auto* unit = static_cast<Role*>(fighters_[turn % 2][turn / 2 % kFighters]);
        const ViewList& enemies = fighters_[1 - turn % 2];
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
        const Vitals vitals{100'000, 100'000 - frame * 50 % 90'000, 1000, frame * 7 % 1200};
        showLeaderVitals(*hud_, vitals, false);
        for (int member = 0; member < 6; ++member)
            showMemberVitals(*hud_, member, vitals, false);
        hud_->updateTime(90 - frame / 45);
        hud_->updateItemCount(frame / 100);
    }

private:
    UIGamePlay* hud_;
};

// Up to where the batch goes to GL, without the fight's rules.
void measureFrames(benchmark::State& state, bool withHud)
{
    const TempFolder home;
    const LaunchedGame game(home.path());
    Scene* field = make<Scene>();
    director().replaceScene(field);
    Melee melee(field);
    std::optional<Hud> hud;
    if (withHud)
        hud.emplace(field);

    const Handle<Texture> screen = Texture::blank(Texture::Format::Target, kWidth, kHeight);
    Renderer& renderer = Renderer::instance();
    std::vector<double> times;
    int drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (!renderer.beginPass({screen, kWidth, kHeight, {0, 0, kWidth, kHeight}}))
            return state.SkipWithError("this system cannot draw");
        const auto start = std::chrono::steady_clock::now();
        melee.play(static_cast<int>(times.size()));
        if (hud)
            hud->show(static_cast<int>(times.size()));
        director().advance(director().frameInterval());
        field->visit(renderer, {});
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(times.back());
        renderer.readPixels();
        renderer.endPass();
        drawCalls = std::max(drawCalls, renderer.statistics().drawCalls);
    }
    std::ranges::sort(times);
    state.counters["p99_ms"] = 1000 * times[times.size() * 99 / 100];
    state.counters["mostDrawCalls"] = drawCalls;
}

void AFieldOfTwoFullTeams(benchmark::State& state)
{
    measureFrames(state, false);
}

// The whole frame of a fight: the field and the HUD over it.
void AFullTeamFightWithItsHud(benchmark::State& state)
{
    measureFrames(state, true);
}

BENCHMARK(AFieldOfTwoFullTeams)->UseManualTime()->Iterations(8 * kFramesPerRound)->Unit(benchmark::kMillisecond);
BENCHMARK(AFullTeamFightWithItsHud)->UseManualTime()->Iterations(8 * kFramesPerRound)->Unit(benchmark::kMillisecond);

} // namespace
