/*
 * Keeps the effect nodes that a buff has put on the field, shows or hides them together, and takes
 * them away when the buff is destroyed. Visible effects fade first, while hidden ones are removed
 * on the spot. A buff on a unit may also hold a skeleton, which leaves the scene with it, and can
 * look up the shader program for its tint.
 */
#include "battleview/units/BuffLooks.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "engine/actions/Actions.h"
#include "engine/render/Program.h"
#include "engine/scene/Director.h"
#include "ui/shaders/CustomShaders.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.5f;

/// By RoleBuff::ERoleBuffShader.
constexpr std::array kShaderKeys{
    ProgramCache::kOrdinary,         CustomShaders::kSpineRock,       CustomShaders::kSpineFreeze,
    CustomShaders::kSpineWaterBlue,  CustomShaders::kSpineDeepBlue,   CustomShaders::kSpineToxinGreen,
    CustomShaders::kSpineGreenGhost, CustomShaders::kSpineWhiteGhost,
};

template <class Kind>
Kind* create(int buffId)
{
    Kind* buff = make<Kind>();
    return buff->initialize(buffId) ? buff : nullptr;
}

} // namespace

bool BaseBuff::initialize(int buffId)
{
    buffId_ = buffId;
    return buffId != 0;
}

BaseBuff::~BaseBuff()
{
    // Hiding first makes the next call remove the effects at once. A fade needs further frames to
    // run in, which cannot be counted on during shutdown or while the pool is being emptied.
    if (director().isShuttingDown() || framePool::isDraining())
        hideFx();
    fadeoutDestoryFx();
}

void BaseBuff::addBuffFx(Node* effect)
{
    if (effect && effect->getParent())
        effects_.emplace_back(effect);
}

void BaseBuff::setFxVisible(bool visible)
{
    for (Node* effect : effects_)
        effect->setVisible(visible);
}

void BaseBuff::fadeoutDestoryFx()
{
    for (Node* effect : effects_) {
        if (effect->isVisible())
            effect->runAction(act::sequence({act::fadeOut(kFadeSeconds), act::removeSelf()}));
        else
            effect->removeFromParent();
    }
}

RoleBuff* RoleBuff::createWithBuffID(int buffId)
{
    return create<RoleBuff>(buffId);
}

RoleBuff::~RoleBuff()
{
    if (skeleton)
        skeleton->removeFromParent();
}

Program* RoleBuff::getBuffShader(ERoleBuffShader kind, bool etc1)
{
    // The keys stand in the order of the enumerators, so a new kind needs its key at the same
    // place. A negative value turns into a huge index and falls back to 0 as well.
    const auto index = static_cast<std::size_t>(kind);
    Program* program = ProgramCache::instance().getGLProgram(kShaderKeys[index < kShaderKeys.size() ? index : 0]);
    return etc1 && program ? ProgramCache::instance().etc1Twin(program) : program;
}

void RoleBuff::hideSpine()
{
    if (skeleton)
        skeleton->setVisible(false);
}

void RoleBuff::showSpine()
{
    if (skeleton)
        skeleton->setVisible(true);
}

SceneBuff* SceneBuff::createWithBuffID(int buffId)
{
    return create<SceneBuff>(buffId);
}
