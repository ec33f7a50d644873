// How a buff shows: the effects that it keeps on a unit or on the ground, and what else it does to a unit's look.
#pragma once

#include "engine/scene/Node.h"

class CustomSpAnim;

/// Its effects fade out when the last holder lets go of it.
class BaseBuff : public engine::Counted {
public:
    /// False for id 0.
    virtual bool initialize(int buffId);
    int getBuffID() const { return buffId_; }

    /// Passes over a node that has not been placed.
    void addBuffFx(engine::Node* effect);
    bool hasFx() const { return !effects_.empty(); }
    void showFx() { setFxVisible(true); }
    void hideFx() { setFxVisible(false); }
    /// Those that are hidden go at once.
    void fadeoutDestoryFx();

protected:
    ~BaseBuff() override;

private:
    void setFxVisible(bool visible);

    int buffId_ = 0;
    std::vector<engine::Handle<engine::Node>> effects_;
};

/// Of the buffs on a unit that have the same trait, the latest shows it.
class RoleBuff : public BaseBuff {
public:
    enum class ERoleBuffShader { None, Rock, Freeze, WaterBlue, DeepBlue, ToxinGreen, GreenGhost, WhiteGhost };

    static RoleBuff* createWithBuffID(int buffId);
    /// The ordinary program for an unknown kind.
    static engine::Program* getBuffShader(ERoleBuffShader kind, bool etc1);

    void hideSpine();
    void showSpine();

    bool keepsEffects = false; // even under a later buff's
    std::string skin;
    engine::Handle<CustomSpAnim> skeleton; // a child of the unit, shown in place of its own
    ERoleBuffShader shader = ERoleBuffShader::None;
    std::string startAnimation;
    std::string loopAnimation;
    bool freezes = false;

protected:
    ~RoleBuff() override;
};

class SceneBuff : public BaseBuff {
public:
    static SceneBuff* createWithBuffID(int buffId);
};
