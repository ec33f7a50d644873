// A new player's first battle. Nothing in it is simulated: a script orders every blow, with fixed numbers.
#pragma once

#include "engine/scene/Node.h"
#include "level/TintedPause.h"
#include "level/Vitals.h"
#include "ui/core/Singleton.h"

#include <array>

class LineupSwitch;
class Role;
namespace engine {
class Button;
}

/// One change of the numbers that the HUD shows. Units are counted within their side.
struct OPDataChangeFormat {
    enum class Kind { PlayerAttacks = 1, PlayerHurt = 2, PlayerHealed = 3, EnemyHealed = 4, PlayerRefilled = 5 };

    int actor = 0; ///< The player unit that earns the SP of an attack or a heal.
    std::vector<int> targets;
    int hp = 0;
    int sp = 0;
    Kind kind{};
};

class DemoManager : public Singleton<DemoManager> {
public:
    static constexpr int kPlayerBattlePos = 2;
    static constexpr int kEnemyBattlePos = 14;
    static constexpr int OPROLE_MAXHP = 50000;
    static constexpr int OPROLE_MAXSP = 1000;
    static constexpr int OPROLE_NOWSP = 500;

    DemoManager();
    ~DemoManager();
    /// Null unless the manager exists and this is its layer.
    static DemoManager* runningOn(const engine::Node* layer);

    void RunDemoOP(engine::Node* layer) { layer_ = layer; }
    void DemoOPBegin();
    void Update();
    void showSkipButton(engine::Node* scene);
    LineupSwitch* wheel() const;

    // The grey pause: the field stands still in grey while a super skill plays. The battle layer, whose sequences
    // carry the script, the HUD and the newbie guide go on.
    static constexpr engine::Color kGrey{100, 100, 100};
    void PauseAll();
    void ResumeAll();
    void ResumeOne(Role* unit);
    void pauseWithColor(engine::Node* node, engine::Color colour) { pause_.pauseWithColor(node, colour, layer_); }
    void resumeWithColor(engine::Node* node, engine::Color colour) { pause_.resumeWithColor(node, colour, layer_); }

private:
    using Step = void (DemoManager::*)();
    using Roles = std::vector<Role*>;
    static constexpr int kLeaderMaxHp = 100000;

    struct Strike;

    // ---- DemoManager.cpp
    void onTouchSkipBtn();
    void DemoEnd();
    void createUnits();
    void addFightUI();
    void updateFightUI();
    void OPDataChange(const OPDataChangeFormat& change);

    /// For a talk or a cue, which may outlast the script.
    static std::function<void()> resumeAt(Step step);
    void nextAfter(float seconds, Step step);
    void talk(int talkId, Step next);
    void cue(int memberSlot, Step next);

    // ---- OpeningScript.cpp: the show, the battle and the scene after it, each step handing over to the next.
    void opshowAction1();
    void opshowAction2();
    void opshowAction3();
    void opshowAction4();
    void opshowAction5();
    void opshowAction6() { talk(1, &DemoManager::opshowAction7); }
    void opshowAction7() { talk(2, &DemoManager::opshowAction8); }
    void opshowAction8() { talk(3, &DemoManager::opshowAction9); }
    void opshowAction9();
    void opshowAction10();

    void opBattleAction1();
    void opBattleAction2();
    void opBattleAction3();
    void opBattleAction4();
    void opBattleAction5();
    void opBattleAction6();
    void opBattleAction7();
    void opBattleAction8();
    void opBattleAction9();
    void opBattleAction10();
    void opBattleAction11();
    void opBattleAction12();
    void opBattleAction13();
    void opBattleAction14();
    void opBattleAction15();
    void opBattleAction16() { cue(3, &DemoManager::opBattleAction17); }
    void opBattleAction17();
    void opBattleAction18() { cue(4, &DemoManager::opBattleAction19); }
    void opBattleAction19();

    void afterBattleAction1();
    void afterBattleAction2();
    void afterBattleAction3() { talk(4, &DemoManager::afterBattleAction4); }
    void afterBattleAction4() { talk(5, &DemoManager::afterBattleAction5); }
    void afterBattleAction5() { talk(6, &DemoManager::afterBattleAction6); }
    void afterBattleAction6();
    void afterBattleAction7() { talk(7, &DemoManager::afterBattleAction8); }
    void afterBattleAction8();
    void afterBattleAction9() { talk(8, &DemoManager::afterBattleAction10); }
    void afterBattleAction10() { talk(9, &DemoManager::DemoEnd); }

    /// The first player skill comes when its cue has already greyed the scene; the others grey it as they begin.
    enum class Pause { AlreadyGrey, GreyNow };

    void play(const Strike& strike);
    /// False when the skill or the caster's skeleton is missing, and nothing is to hit.
    bool castSuper(int caster, int skillId, const Roles& targets, Pause pause);
    Role* player(int index) const { return players_[static_cast<std::size_t>(index)]; }
    Role* enemy(int index) const { return enemies_[static_cast<std::size_t>(index)]; }
    Roles frontPlayers() const { return {player(0), player(1), player(2), player(3)}; }
    Roles allEnemies() const { return {enemy(0), enemy(1), enemy(2), enemy(3)}; }

    engine::Weak<engine::Node> layer_;     // carries the chain of steps, and is never paused
    engine::Weak<engine::Node> container_; // carries the hits, which wait during a pause
    std::vector<engine::Handle<Role>> players_;
    std::vector<engine::Handle<Role>> enemies_;
    std::array<Vitals, 7> playerStats_;
    std::array<Vitals, 4> enemyStats_;
    engine::Weak<LineupSwitch> wheel_;
    engine::Weak<UIGamePlay> hud_;
    engine::Weak<engine::Button> skipButton_;
    TintedPause pause_;
    bool ended_ = false;
};
