// The unseen wheel whose bones a team's units follow while the team turns, and which then gives them their places.
#pragma once

#include "battleview/TurnTeamType.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/RoleActions.h"

class UIGamePlay;

class LineupSwitch final : public CustomSpAnim, public AutoSwitch::Wheel {
public:
    using Roles = std::vector<engine::Handle<Role>>;

    static constexpr std::string_view SWITCH_4TEAMMATE_FINENAME = "linepos_switch_4";
    static constexpr std::string_view SWITCH_5TEAMMATE_FINENAME = "linepos_switch_5";
    static constexpr std::string_view SWITCH_6TEAMMATE_FINENAME = "linepos_switch_6";
    static constexpr int SWITCH_FRAME_PER_SECOND = 30;
    static constexpr int SWITCH_SINGLEUNIT_FRAME = 15;

    /// Null for a team of three members, who all fight at once.
    static LineupSwitch* createWithType(ETurnTeamType type);
    /// Takes the length of a turn and the number of places from the type; false, changing nothing, for a type
    /// without a wheel.
    bool initialize(ETurnTeamType type);

    /// One more than its places: the bound of the places, from 1, that a turn hands out.
    int slotBound() const { return slotModulus_; }
    /// The kind of battle it turns in: 1 campaign, 2 arena, 3 crusade, 4 raid. In the arena no hand turns it.
    void setLevelKind(int kind) { levelKind_ = kind; }
    /// Poses the wheel for this frame: as far as its own turn has gone, or else as the HUD's wheel is dragged.
    /// Nothing without a HUD.
    void updateSwitch(const UIGamePlay* hud);

    // `front` is the organize position, from 1, of the member who is to stand in the first place.

    /// Gives each role its new place, without moving it there.
    void OnLineupSwitch(int battlePosId, const Roles& roles, int front);
    /// Turns the shorter way round.
    void doAutoSwitchByHead(int battlePosId, const Roles& roles, int front);
    void doAutoSwitchByStep(int battlePosId, const Roles& roles, float places, int front);
    static void doSwitchImmediate(const Roles& roles);

private:
    explicit LineupSwitch(Source source);

    void onEnter() override;
    void setAutoTurnDelta(float places) override { autoTurnDelta_ = places; }
    /// Shows the frame of a wheel turned by so many places.
    void showTurnedBy(float places);
    /// The next organize position or place from 1, round the wheel.
    int next(int position) const { return position % (slotModulus_ - 1) + 1; }

    float period_ = 0; // seconds of one whole turn
    int slotModulus_ = 255;
    float autoTurnDelta_ = 0;
    int levelKind_ = 1;
};
