// The two kinds of cell in the hero list: a hero that the player owns, and one that is yet to be summoned.
#pragma once

#include "engine/widgets/Widgets.h"

class UIHeadComEX;
class UIItemComEX;

/// Its tag is the hero's id.
class HeroListCell : public engine::Widget {
public:
    /// The room a cell takes in the list; rows stand this far apart.
    static constexpr engine::Size kSize{280, 200};
    /// The background's size: it hangs 6 and 7 points left of and below the cell.
    static constexpr engine::Size kBackground{291, 211};

    /// Also takes the touched look off.
    virtual void showHero(int heroId);
    /// What a finger on the cell does; the guide passes its touches on to this.
    void touch(engine::TouchPhase phase);
    void setChangeBackground(bool touched);

protected:
    /// The z-orders of the parts that both kinds of cell have, which differ between them.
    struct Depths {
        int head;
        int name;
        int grade;
    };

    HeroListCell(std::function<void(int heroId)> tapped, Depths depths);
    engine::Text* addText(engine::Vec2 position, engine::Vec2 anchor, int z, engine::Color color = engine::kWhite);

    UIHeadComEX* head_;
    engine::Text* grade_;

private:
    std::function<void(int heroId)> tapped_;
    engine::ImageView* background_;
    engine::ImageView* clan_;
    engine::Text* name_;
};

/// One equipment slot of an owned cell.
enum class EHC_EquipStatus {
    Missing = 1,           // neither held nor makeable
    MixableLevelShort = 2, // makeable, but the hero is too young for it
    HeldLevelShort = 3,
    Ready = 4, // held or makeable, and the hero may wear it: the cell's red point
    Equipped = 5
};

/// An owned hero's cell, which gives its background's size as its own.
class UIHeroListComEX final : public HeroListCell {
public:
    explicit UIHeroListComEX(std::function<void(int heroId)> tapped);
    void showHero(int heroId) override;
    void setEquipStatus(int slot, EHC_EquipStatus status, int itemId);

private:
    struct Slot {
        engine::ImageView* frame;
        UIItemComEX* item;
    };

    std::array<Slot, 6> slots_{};
    engine::Text* level_;
    engine::ImageView* redPoint_;
};

class UIHeroListComEX2 final : public HeroListCell {
public:
    /// What a touch on the cell leads to.
    enum class EType {
        Summon = 1,     // enough stones, and no other hero not yet owned takes them
        Choose = 2,     // enough stones for any of two or more heroes
        Collecting = 3, // summoned by stones, too few yet: where they drop
        Elsewhere = 4   // not summoned by stones: where the hero comes from
    };

    explicit UIHeroListComEX2(std::function<void(EType type, int heroId)> tapped);
    void showHero(int heroId) override;
    void PlayAnimation(bool glowing);

private:
    /// One of three groups shows: the summon button, the stones collected, or where the hero comes from.
    using Group = std::vector<engine::Node*>;
    template <class Kind>
    Kind* addTo(Group& group, Kind* part, engine::Vec2 position, int z)
    {
        group.push_back(addAt(this, part, position, z));
        return part;
    }

    Group ready_;
    Group collecting_;
    Group elsewhere_;
    engine::ImageView* glow_;
    engine::Text* summonLabel_;
    engine::LoadingBar* progress_;
    engine::Text* stones_;
    engine::ImageView* sourceIcon_;
    std::array<engine::Text*, 2> sourceLines_{};
    EType type_ = EType::Elsewhere;
};

/// The heroes that are not owned and are summoned with the same soul stone as this one, itself included.
std::vector<int> heroesOfSameStone(int heroId);
bool hasStonesFor(int heroId);
