// The small vocabulary that the fight shares with the level and the views.
#pragma once

#include <cstdint>
#include <vector>

/// A side of the screen, as the views count them.
enum class ECamp { Player = 0, Enemy = 1, None = 2 };

/// A team, as the fight counts them. Mercenaries belong to team 1.
enum class BattleCamp { None = 0, Team1 = 1, Team2 = 2 };

/// A cell of one team's half of the field: 1 to 3 are the front row, 4 to 6 the back row behind them.
enum class ECampGrid : int {
    None = 0, ///< Off the field.
    Front1 = 1,
    Front2 = 2,
    Front3 = 3,
    Back1 = 4,
    Back2 = 5,
    Back3 = 6,
    Centre = 7, ///< In neither row; also where effects over a whole camp are placed.
};

constexpr int kFieldCellCount = 7;

constexpr bool isFrontRow(ECampGrid cell)
{
    return cell >= ECampGrid::Front1 && cell <= ECampGrid::Front3;
}

constexpr bool isBackRow(ECampGrid cell)
{
    return cell >= ECampGrid::Back1 && cell <= ECampGrid::Back3;
}

/// A place in a team's line-up; the reserves wait off screen.
enum class ELineupPos : int {
    Leader = 0,
    Member1 = 1,
    Member2 = 2,
    Member3 = 3,
    Reserve1 = 4,
    Reserve2 = 5,
    Reserve3 = 6,
    None = 255,
};

/// What caused an HP change. The id that travels with it is a skill id or a buff id.
enum class EHitSourceType { None = -1, Skill = 0, Buff = 1 };

enum class EHitKind { Damage = 0, NoEffect = 1, Heal = 2 };

enum class EInterruptKind {
    KnockedBack = 0, ///< A heavy hit or a stun.
    Stopped = 1,     ///< A fake death.
    Dropped = 2,     ///< A knock-down.
};

enum class EGameTalkKind { OnScreen = 0, Death = 1, Hit = 2, SuperRound = 3, Skill1Round = 4, Skill2Round = 5 };

/// What a unit drops. The number beside it is an item id for `Item` and an amount for the currencies.
enum class EItemKind {
    None = 0,
    Item = 1,
    GameMoney = 2,
    RealMoney = 3,
    Token4 = 4,
    Token5 = 5,
    BlueCrystal = 6,
    Token7 = 7,
};

struct LootDrop {
    EItemKind kind = EItemKind::None;
    int value = 0;

    bool operator==(const LootDrop&) const = default;
};

/// How the target's element met the attack, for the colour of the number that flies up.
enum class AgainstResistance {
    None = 0,
    Resisted = 1,
    WeakPoint = 2,
    Revive = 3, ///< A heal that brings a unit back; no buff blocks or reverses it.
};

/// The damage kind of a skill record and of a hit.
enum class DamageKind : std::uint8_t {
    None = 0,
    Physical = 1,
    Magic = 2,
    OnEnter = 5,
    Support = 6,      ///< Deals nothing, but elements still shift the level of its buffs.
    BuffPhysical = 7, ///< Computed like `Physical`, but only the skill's buffs deal the value.
    BuffMagic = 8,
    Passive = 9,
};

constexpr bool isPhysical(DamageKind kind)
{
    return kind == DamageKind::Physical || kind == DamageKind::BuffPhysical;
}

constexpr bool isMagical(DamageKind kind)
{
    return kind == DamageKind::Magic || kind == DamageKind::BuffMagic;
}

class BattleUnitProtocol;
using UnitList = std::vector<BattleUnitProtocol*>;
using CellList = std::vector<ECampGrid>;

/// One HP change on its way to a unit.
struct BattleHint {
    int value = 0; ///< Negative for damage, positive for healing.
    DamageKind kind = DamageKind::None;
    BattleUnitProtocol* source = nullptr;
    AgainstResistance resistance = AgainstResistance::None;
};

/// Time scales and most buff values are thousandths.
constexpr int kPerMille = 1000;

/// The skill points that a super skill costs, and the leader's greater one.
constexpr int kSuperSp = 1000;
constexpr int kLeaderSuperSp = 1500;
