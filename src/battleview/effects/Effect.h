// A visual effect, built from a record of the EffectData table, and the ways of putting one on the field.
#pragma once

#include "battle/BattleTypes.h"
#include "engine/scene/Node.h"

class Role;

/// Unless its record loops, an effect removes itself when it has played. The four kinds are in EffectKinds.h.
class Effect : public engine::Node {
public:
    /// Whether the target will be on the move when a projectile arrives.
    enum class ELineMoveResult { Standing = 0, Moving = 1 };
    using EParabolaMoveResult = ELineMoveResult;

    /// Null for an unknown id or kind, and for missing pictures.
    static Effect* createWithEffectID(int id);

    /// Dims the effect and holds it. A second pause, or a resume without one, does nothing.
    virtual void pauseWithColor(engine::Color color) = 0;
    /// Back to the effect's own colour, whatever is passed.
    virtual void resumeWithColor(engine::Color color) = 0;
    virtual void skipBurst() {}
    /// Stops emitting particles.
    virtual void stopSystem() {}
    virtual void setStopEvent(bool /*stopped*/) {}

    /// While on, the z-order follows the point on the ground below the effect, but stays at `floor` or in front.
    void setAutoZ(bool on, int floor = 0);
    /// How high the effect flies above that point.
    int getGroundDist() const { return zOffset_; }
    void setGroundDist(int distance) { zOffset_ = distance; }
    /// For an effect that is a child of a unit.
    void setFollowBone(std::string_view bone) { followBone_ = bone; }
    bool isSpawnedByEvent() const { return spawnedByEvent_; }
    void markSpawnedByEvent() { spawnedByEvent_ = true; }

    void update(float seconds) override;
    /// Both always include the effect itself.
    void pauseTraversal(bool /*spareSelf*/ = false) override { Node::pauseTraversal(); }
    void resumeTraversal(bool /*spareSelf*/ = false) override { Node::resumeTraversal(); }

    // ---- Placing. Each does nothing without its units, its record or the formation that it needs. Where an effect
    // can be given, null has one made.

    /// These four pass over a record whose placement is switched off.
    static void handleAttackFx(int id, int skillId, Role* attacker, Role* target);
    static void handleHitFx(int id, EHitSourceType source, int sourceId, Role* target);
    static void handleRoleBuffFx(int id, Effect* effect, Role* unit);
    static void handleSceneBuffFx(int id, Effect* effect, engine::Node* parent, ECamp camp, ECampGrid cell);

    /// On or near `anchor`, facing as `flipSource` does.
    static void behSinglePoint(int id, Effect* effect, Role* anchor, Role* flipSource);
    static void behCampSinglePoint(int id, Effect* effect, engine::Node* parent, ECamp camp, ECampGrid cell);

    /// Copies at random places over a camp, for as long as the unit's actions are not stopped.
    static void behRectSpawnInterval(int id, float seconds, Role* unit, ECamp camp);
    static void behRectSpawnInterval_spawn(int id, Role* unit, ECamp camp);

    static void behLineMove(int id, float flightSeconds, Role* source, Role* target, ELineMoveResult result);
    static void behParabolaMove(int id, float flightSeconds, Role* source, Role* target, EParabolaMoveResult result);

    /// Fans of shots from the unit towards a camp.
    static void behBigHorn(int id, Role* unit, ECamp camp);
    static void bheBigHorn_spawn(int id, Role* unit, engine::Vec2 point, float radians);

protected:
    Effect();

    void initialize() { scheduleUpdate(); }
    void onExit() override { stopAllActions(); }

private:
    void followBone();

    std::string followBone_; // empty for none
    int zFloor_ = 0;
    int zOffset_ = 0;
    bool autoZ_ = false;
    bool spawnedByEvent_ = false;
};
