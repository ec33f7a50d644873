// Shows the use of a skill: the caster's animations and movements, its projectiles and effects. The fight itself deals
// the damage, by its own clock.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class Role;

/// The first is the main target.
using RoleList = std::vector<Role*>;

class SkillMode {
public:
    /// A plain swing, for a unit whose own skeleton is missing.
    static constexpr int kFallbackMode = 10;
    static constexpr int TRANSEFF_ID = 1000;

    /// Nothing happens for a number without a routine, or when the caster's state allows no attack. With `showHits`
    /// some routines play the targets' reactions themselves.
    static void executeSkillMode(std::uint16_t mode, Role* caster, std::uint16_t skillId, const RoleList& targets,
                                 bool showHits);

    /// The seconds that a transformation takes; 0 without its effect.
    static float getTransEffTime();
    /// How every super skill opens: with the transformation if one is pending, then a swelling of the caster.
    static void beginSuper(Role* caster, float seconds, float scale);
    /// Puts a unit in the spotlight, holding everything on the field but it and the HUD.
    static void doForeground(Role* role, bool on);

    /// Fills the table of routines, which static initialisation does once. Always true.
    static bool initialize();

private:
    /// Each does nothing without a caster that has a skeleton, a skill with a record, and a main target.
    using Routine = void(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits);

    static Routine skillMode_1, skillMode_2, skillMode_3, skillMode_4, skillMode_5;
    static Routine skillMode_6, skillMode_7, skillMode_8, skillMode_9, skillMode_10;

    static Routine skillMode_100, skillMode_101, skillMode_102, skillMode_103, skillMode_104, skillMode_105;
    static Routine skillMode_106, skillMode_107, skillMode_108, skillMode_109, skillMode_110, skillMode_111;
    static Routine skillMode_112, skillMode_113, skillMode_114, skillMode_115, skillMode_116, skillMode_117;
    static Routine skillMode_118, skillMode_119, skillMode_120, skillMode_121;

    static inline std::array<Routine*, 255> s_SkillModes{};
    static const bool s_Initialized;
    static inline float s_TransEffT = 0;
};
