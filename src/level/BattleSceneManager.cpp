/*
 * Finds the scene of a battle's wave and builds its backdrop from the layers in the scene's
 * record. The layers are spread over a back and a front node, which join the parent once they are
 * filled, so a missing record leaves the parent unchanged.
 */
#include "level/BattleSceneManager.h"

#include "battleview/effects/Effect.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "data/tables/Tables.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

enum class Placement { None = 0, Behind = 1, InFront = 2 };

// The one scene whose backdrop shakes.
constexpr int kShipDeck = 10;

// The skeleton must be in its place, since the effects become its siblings.
void animate(CustomSpAnim& skeleton, const TABLES::SceneLayer& layer)
{
    using enum CustomSpAnim::EAttachmentRot;
    // The skeleton's first animation loops on track 0.
    skeleton.setAnimation(0, skeleton.getFirstAnimation(), true);
    const auto attach = [&](int effectId, std::string_view bone, CustomSpAnim::EAttachmentRot rotation) {
        if (Effect* effect = effectId != 0 ? Effect::createWithEffectID(effectId) : nullptr)
            skeleton.attachToBone(effect, bone, rotation);
    };
    attach(layer.effects[0], "vfx_01", DummyRot);
    attach(layer.effects[1], "vfx_02", FreeRot);
}

} // namespace

bool BattleSceneManager::loadSpineByID(Node* parent, int sceneId)
{
    if (!parent || sceneId <= 0)
        return false;
    const auto* scene = TABLES::BattleScene::find(sceneId);
    if (!scene) {
        logf("Data Error: battleScene ID(%d) is wrong!", sceneId);
        return false;
    }

    back_ = make<Node>();
    front_ = make<Node>();
    // The index also sets the drawing order: index 3 gets order 6 even when index 2 was skipped.
    for (int index = 0; index < std::ssize(scene->layers); ++index) {
        const TABLES::SceneLayer& layer = scene->layers[index];
        const Placement placement{layer.placement};
        if (placement == Placement::None)
            continue;
        auto* skeleton = CustomSpAnim::createWithName("GUI/BattleScene/" + layer.skeleton.str());
        // A skeleton that cannot be made costs its own layer, not the whole backdrop.
        if (!skeleton)
            continue;
        // A layer of any other placement is made but shown nowhere.
        if (placement == Placement::Behind || placement == Placement::InFront)
            (placement == Placement::Behind ? back_ : front_)->addChild(skeleton, 2 * index);
        if (layer.animated)
            animate(*skeleton, layer);
    }
    parent->addChild(back_, BattleZ::BackGround);
    parent->addChild(front_, BattleZ::FrontGround);
    return true;
}

bool BattleSceneManager::setSceneWithParam(Node* parent, BattleLevelType, int battleId, int wave,
                                           ESHAKINGLAYERMODE& shaking)
{
    const auto* battle = TABLES::BattleData::find(battleId);
    if (!battle) {
        logf("Data Error: battleData ID(%d) is wrong!", battleId);
        return false;
    }
    // The number is read as a signed byte: 200 would become -56, which loadSpineByID turns down
    // like 0.
    const int sceneId = static_cast<std::int8_t>(battle->wave(wave).scene);
    // This is set before loading, so the caller gets it even if the scene turns out to be missing.
    // Without a battle record it stays untouched.
    shaking = sceneId == kShipDeck ? ESHAKINGLAYERMODE::Shaking : ESHAKINGLAYERMODE::Still;
    return loadSpineByID(parent, sceneId);
}
