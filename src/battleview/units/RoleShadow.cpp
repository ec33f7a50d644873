/*
 * Draws the shadow beneath a unit as a flat picture, a second skeleton in black, a picture cut to
 * that skeleton's outline, or the skeleton rendered to a texture and blurred. Each static create
 * goes through createFor, which runs initialize and only then schedules updates. From then on
 * update calls the kind's updateShadow for as long as the weak role_ still refers to a unit. Every
 * kind fades and shrinks by strength() and is lowered by groundY(), so the unit's distance from
 * the ground drives them all.
 */
#include "battleview/units/RoleShadow.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "engine/render/Clipping.h"
#include "engine/render/Program.h"
#include "engine/render/RenderTexture.h"
#include "ui/shaders/CustomShaders.h"

using namespace engine;

namespace {

constexpr float kLeanDegrees = 60;
constexpr float kFlatHeight = 20; // points
constexpr float kSoftSize = 256;

template <class Kind>
Kind* createFor(Role* role)
{
    Kind* shadow = make<Kind>();
    // The figure kinds dereference the role, so null is refused first. Updates start only after
    // success, because updateShadow uses nodes that a failed initialize may leave null.
    if (!role || !shadow->initialize(role))
        return nullptr;
    shadow->scheduleUpdate();
    return shadow;
}

/// Scales the node and tips its upright axis clockwise, while its base stays level.
void lean(Node& node, Vec2 scale, float degrees)
{
    node.setScaleX(scale.x);
    // The upright axis keeps its length scale.y: the cosine part becomes the height and the sine
    // part the skew. A scale of (1, 1) at 60 degrees gives a height of 0.5 and a skew of about
    // 40.9.
    node.setScaleY(scale.y * std::cos(toRadians(degrees)));
    node.setSkew({toDegrees(std::atan2(scale.y * std::sin(toRadians(degrees)), scale.x)), 0});
}

std::uint8_t opacity(float value)
{
    // Below the ground strength() exceeds 1: at a distance of -150 it is about 1.37, which turns
    // 200 into 274, too much for a byte.
    return static_cast<std::uint8_t>(std::min(value, 255.0f));
}

float withinOneTurn(float degrees)
{
    // Rounding down also brings negative angles into range: -90 becomes 270.
    return degrees - 360 * std::floor(degrees / 360);
}

} // namespace

void RoleShadow::update(float)
{
    if (role_)
        updateShadow();
}

float RoleShadow::strength() const
{
    // The loss compounds: 100 points up gives 0.81, not 0.8.
    return std::pow(0.9f, static_cast<float>(role_->getGroundDist()) / 50);
}

float RoleShadow::groundY() const
{
    return static_cast<float>(-role_->getGroundDist()) * 0.9f;
}

// ---- A flat picture.

SpriteShadow* SpriteShadow::create(Role* role)
{
    return createFor<SpriteShadow>(role);
}

bool SpriteShadow::initialize(Role* role)
{
    role_ = role;
    picture_ = Sprite::create("shadow.pkm");
    if (!picture_)
        return false;
    // Needs picture_ to be set, since the call does nothing without one. It applies the anchor of
    // the default style.
    setSpriteShadowStyle(style_);
    addChild(picture_);
    return true;
}

void SpriteShadow::setSpriteShadowStyle(ESpriteShadowStyle style)
{
    using enum ESpriteShadowStyle;
    if (!picture_ || style > Fitted)
        return;
    style_ = style;
    picture_->setAnchorPoint({style == Sideways ? 0 : 0.5f, style == Leaning ? 0 : 0.5f});
    // updateShadow writes this offset only for Sideways or a nonzero shift, so one left by the
    // previous style would stay.
    picture_->setPositionX(0);
}

void SpriteShadow::updateShadow()
{
    using enum ESpriteShadowStyle;
    const CustomSpAnim* skeleton = role_->getSpineAnim();
    if (!skeleton)
        return;
    const Rect box = skeleton->getBoundingBox();
    const Size size = picture_->getContentSize();

    // Except in Plain, the width becomes half the skeleton's box: a box 200 wide and a picture 100
    // wide give 1. A factor of 0 in the unit's data, below, means no adjustment.
    Vec2 scale(style_ == Plain ? 1 : box.size.width / 2 / size.width,
               style_ == Leaning ? 1 : kFlatHeight / size.height);
    if (const float wider = role_->getRoleDataShadowScaleX(); wider != 0)
        scale.x *= wider;
    if (const float taller = role_->getRoleDataShadowScaleY(); taller != 0)
        scale.y *= taller;
    lean(*picture_, scale * strength(), style_ == Leaning ? kLeanDegrees : 0);
    picture_->setOpacity(opacity(strength() * 200));

    // A box from -100 to 100 puts the picture's left edge at -50. Fitted moves the whole node
    // instead, which leaves the picture's own offset free for the shift.
    if (style_ == Sideways)
        picture_->setPositionX(box.left() / 2);
    else if (style_ == Fitted)
        setPositionX(skeleton->getBonePosition(Role::BONE_ROOT).x);
    // Replaces the Sideways offset rather than adding to it.
    if (const int shift = role_->getRoleDataShadowShiftX(); shift != 0)
        picture_->setPositionX(static_cast<float>(shift));
    // Cancels the unit's own scale: -90 under a scale of 1.5 becomes -60. A scale of 0 cannot be
    // divided by.
    if (role_->getScaleY() != 0)
        picture_->setPositionY(groundY() / role_->getScaleY());
}

// ---- In the unit's shape.

bool FigureShadow::copyFigure(Role* role)
{
    role_ = role;
    figure_ = CustomSpAnim::createWithName(role->getRoleDataFileName(role->getTrans()),
                                           CustomSpAnim::EReplacement::ErrorRole);
    if (!figure_)
        return false;
    figure_->setSkin(role->getRoleDataSkinName(role->getTrans()));
    figure_->setColor(kBlack);
    figure_->setStopEvent(true);
    playAnim(Role::ANIM_IDLE, true, 1);
    return true;
}

void FigureShadow::playAnim(std::string_view name, bool loop, float speed)
{
    figure_->setTimeScale(speed);
    // Clears what the previous animation left on bones and slots that the new one does not key.
    figure_->setToSetupPose();
    figure_->setAnimation(Role::BodyTrack, name, loop);
}

void FigureShadow::cast(Node& node, float scaleY) const
{
    node.setOpacity(opacity(strength() * 180));
    node.setPositionY(groundY());
    // Only the width shrinks with strength(); the height factor stays fixed.
    lean(node, {strength(), scaleY}, kLeanDegrees);
}

SpineShadow* SpineShadow::create(Role* role)
{
    return createFor<SpineShadow>(role);
}

bool SpineShadow::initialize(Role* role)
{
    if (!copyFigure(role))
        return false;
    addChild(figure_);
    return true;
}

void SpineShadow::updateShadow()
{
    cast(*figure_, 0.75f);
}

StencilShadow* StencilShadow::create(Role* role)
{
    return createFor<StencilShadow>(role);
}

bool StencilShadow::initialize(Role* role)
{
    Sprite* picture = Sprite::create("content.pkm");
    if (!picture || !copyFigure(role))
        return false;
    picture->setAnchorPoint({0.5f, 0});
    picture->setOpacity(30);

    ClippingNode* clipping = ClippingNode::create(figure_);
    // Only nearly opaque pixels of the figure, with alpha above 250 of 255, let the picture
    // through.
    clipping->setAlphaThreshold(250.0f / 255);
    clipping->addChild(picture);
    addChild(clipping_ = clipping);
    return true;
}

void StencilShadow::updateShadow()
{
    cast(*clipping_, 0.7f);
}

SoftShadow* SoftShadow::create(Role* role)
{
    return createFor<SoftShadow>(role);
}

bool SoftShadow::initialize(Role* role)
{
    picture_ = RenderTexture::create({kSoftSize, kSoftSize});
    if (!picture_ || !copyFigure(role))
        return false;
    figure_->setPosition({kSoftSize / 2, 0});
    // The figure is a child but must not appear itself; updateShadow shows it just while rendering
    // it into the texture.
    figure_->setVisible(false);
    addChild(figure_);

    if (Program* blur = ProgramCache::instance().getGLProgram(CustomShaders::kKernelBlur)) {
        // The step from one texel to the next in texture coordinates, 1/256. Without the program
        // the shadow is drawn unblurred.
        blur->setUniform(CustomShaders::kBlurTexelSize, 1 / kSoftSize, 1 / kSoftSize);
        picture_->setProgram(blur);
    }
    picture_->setAnchorPoint({0.5f, 0});
    // The height and the opacity hold only until the first updateShadow, which sets both again.
    picture_->setPosition({0, -kSoftSize});
    picture_->setOpacity(30);
    addChild(picture_);
    return true;
}

void SoftShadow::setLight(LightMode mode, Vec2 light)
{
    lightMode_ = mode;
    light_ = light;
}

void SoftShadow::updateShadow()
{
    picture_->clear();
    figure_->setVisible(true);
    picture_->render(*figure_);
    figure_->setVisible(false);

    const Vec2 toLight = light_ - role_->getRolePosition();
    const bool fromPoint = lightMode_ == LightMode::Point;
    // The angle runs clockwise, hence the minus. A light straight above the unit has atan2 at 90,
    // which becomes -90 and then 270, so the shadow falls forward, flipped below its anchor by the
    // negative height.
    const float angle = withinOneTurn(fromPoint ? -toDegrees(std::atan2(toLight.y, toLight.x)) : light_.x);
    const bool fallsForward = angle >= 180;

    picture_->setOpacity(opacity(strength() * 65));
    picture_->setPositionY(groundY());
    picture_->setScaleX(strength());
    picture_->setScaleY(fallsForward ? -0.3f : 0.3f);
    // Zero when the light is straight above (270) or below (90). A light at the upper right gives
    // 315 and a skew of -45, with the sign reversed for the player's camp.
    const float skew = !fromPoint ? 0 : fallsForward ? 270 - angle : angle - 90;
    picture_->setSkew({0, role_->getCamp() == ECamp::Player ? -skew : skew});
}
