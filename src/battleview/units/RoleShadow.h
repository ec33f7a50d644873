// The shadow under a unit, which stays on the ground and dwindles as the unit is lifted. Units use the flat picture.
#pragma once

#include "engine/scene/Node.h"

class CustomSpAnim;
class Role;
namespace engine {
class RenderTexture;
class Sprite;
} // namespace engine

class RoleShadow : public engine::Node {
public:
    RoleShadow() { setCascadeOpacity(true); }

    virtual void playAnim(std::string_view /*name*/, bool /*loop*/, float /*speed*/) {}
    virtual void updateShadow() {}
    void update(float seconds) override;

protected:
    /// 1 on the ground, and a tenth less for every 50 points above it.
    float strength() const;
    /// Where the ground is, from the unit.
    float groundY() const;

    engine::Weak<Role> role_;
};

class SpriteShadow : public RoleShadow {
public:
    enum class ESpriteShadowStyle { Sideways = 0, Leaning = 1, Plain = 2, Fitted = 3 };

    static SpriteShadow* create(Role* role);
    bool initialize(Role* role);

    void setSpriteShadowStyle(ESpriteShadowStyle style);
    void updateShadow() override;

private:
    engine::Sprite* picture_ = nullptr;
    ESpriteShadowStyle style_ = ESpriteShadowStyle::Fitted;
};

/// A shadow in the shape of a second skeleton of the unit.
class FigureShadow : public RoleShadow {
public:
    void playAnim(std::string_view name, bool loop, float speed) override;

protected:
    /// Black, and idling.
    bool copyFigure(Role* role);
    /// Lays the node on the ground, leaning away from the light.
    void cast(engine::Node& node, float scaleY) const;

    engine::Handle<CustomSpAnim> figure_;
};

/// The figure itself.
class SpineShadow : public FigureShadow {
public:
    static SpineShadow* create(Role* role);
    bool initialize(Role* role);
    void updateShadow() override;
};

/// A picture cut to the figure's outline.
class StencilShadow : public FigureShadow {
public:
    static StencilShadow* create(Role* role);
    bool initialize(Role* role);
    void updateShadow() override;

private:
    engine::Node* clipping_ = nullptr;
};

/// The figure, blurred.
class SoftShadow : public FigureShadow {
public:
    /// Whether the light's x is an angle in degrees, or the light a point on the field.
    enum class LightMode { Angle = 0, Point = 1 };

    static SoftShadow* create(Role* role);
    bool initialize(Role* role);

    void setLight(LightMode mode, engine::Vec2 light);
    void updateShadow() override;

private:
    engine::RenderTexture* picture_ = nullptr;
    LightMode lightMode_ = LightMode::Angle;
    engine::Vec2 light_{60, 0};
};
