// One place of the formation's ring: the hero who stands there, and the marks on the ground and overhead.
#pragma once

#include "screens/campaign/formation/FormationTypes.h"
#include "ui/common/Abilities.h"
#include "ui/screen/Panel.h"

class MyParticleSystem;
class Role;
class UIPropertyDelta;

/// Its nodes belong to the ring.
class FormationSeat {
public:
    /// The cell of a seated hero.
    struct Occupant {
        EHeroPageType page;
        int index;

        bool operator==(const Occupant&) const = default;
    };

    FormationSeat(const Panel& ring, int number);

    engine::Widget* widget() const { return widget_; }
    Role* figure() const;
    const std::optional<Occupant>& occupant() const { return occupant_; }
    bool isOpen() const { return open_; }
    bool isFree() const { return open_ && !occupant_; }
    bool isBorrowed() const { return occupant_ && occupant_->page != EHeroPageType::Own; }

    /// Empty and closed. A seat that the battle does not have leaves no mark on the ground.
    void reset(bool exists);
    void setOpen(bool open);
    /// Stands where the other stood, and the other here.
    void tradePlaces(FormationSeat& other);

    void seat(Occupant occupant, int heroId, bool withBurst);
    void vacate();
    void swapHeroes(FormationSeat& other);
    void play(std::string_view animation, bool loop = true) const;
    void updateHeroHP(const UIFormationHeroData& hero, bool shown) const;
    void showLeaderAura(bool on) const;

    void setPropertyDelta(const std::vector<Buff_Ability>& changes, bool animate) const;
    void clearPropertyDelta() const;
    void playPropertyDeltaExit() const;

    // ---- While a hero is dragged. Points are in the ring's space.

    engine::Vec2 home() const { return home_; }
    void carryTo(engine::Vec2 point) const;
    /// The hero and its list step over to another seat's place, and back.
    void stepAsideTo(engine::Vec2 point) const;
    void stepBack() const;
    /// Everything is back in its place at once.
    void settle() const;

private:
    void onJoinTeamMemberSpineShow(int heroId, bool withBurst);
    void showOccupancy() const;

    int number_;
    engine::Widget* widget_;
    engine::Widget* picture_;
    engine::Widget* emptyMarker_;
    engine::Widget* glowHolder_;
    MyParticleSystem* glow_;
    MyParticleSystem* burst_;
    engine::Layout* holder_;
    UIPropertyDelta* changes_;
    engine::Weak<engine::Node> figure_;

    engine::Vec2 home_;
    int homeZ_;
    std::optional<Occupant> occupant_;
    bool open_ = false;
};

/// A running particle effect on the holder. One whose file is missing shows nothing.
MyParticleSystem* addParticles(engine::Node* holder, int number);
/// Runs the action in place of any that has the tag.
void runTagged(engine::Node* node, int tag, engine::Action* action);
