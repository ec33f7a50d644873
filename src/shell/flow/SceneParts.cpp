/*
 * Helpers that load and start the pictures and skeletons of the flow's scenes; one that fails to
 * load shows nothing, and the scene goes on.
 */
#include "shell/flow/SceneParts.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Viewport.h"
#include "engine/skeleton/Atlas.h"

using namespace engine;

void addTitleBackdrop(Node& layer)
{
    // The sheet has to be added first, as the frame is then looked up by name.
    SpriteFrameCache::instance().addSheet("GUI/UpgradeSceneBG.plist");
    Sprite* backdrop = Sprite::createWithFrameName("UpgradeSceneBG.pkm");
    if (!backdrop)
        return;
    backdrop->setAnchorPoint({0, 0});
    // Width and height are scaled separately, so the painting fills the design size even if its
    // proportions change.
    backdrop->setScaleX(viewport().designSize().width / backdrop->getContentSize().width);
    backdrop->setScaleY(viewport().designSize().height / backdrop->getContentSize().height);
    layer.addChild(backdrop, 0);
}

SkeletonNode* loadSkeleton(const std::string& name)
{
    const auto atlas = Atlas::load(name + ".atlas");
    // The skeleton data needs the atlas, so without one the ".json" file is not tried.
    const auto data = atlas ? SkeletonData::load(name + ".json", *atlas) : nullptr;
    return data ? make<SkeletonNode>(data) : nullptr;
}

void playFirstAnimation(SkeletonNode* skeleton, int track, bool loop)
{
    // A skeleton without animations is left still, since front() must not be called on an empty
    // list.
    if (skeleton && !skeleton->data().animations.empty())
        skeleton->setAnimation(track, skeleton->data().animations.front().name, loop);
}
