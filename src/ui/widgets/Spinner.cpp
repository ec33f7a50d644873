/*
 * Makes a sprite that loops through numbered pictures until its owner removes it; a full round of
 * eight takes 1.6 seconds.
 */
#include "ui/widgets/Spinner.h"

#include "engine/actions/Actions.h"
#include "engine/render/Animate.h"
#include "engine/render/Sprite.h"
#include "ui/resources/MyPicManager.h"

#include <fmt/format.h>

engine::Node* makeSpinner()
{
    constexpr int kFrames = 8;
    constexpr float kSecondsPerFrame = 0.2f;

    std::vector<engine::SpriteFrame> frames;
    for (int number = 1; number <= kFrames; ++number) {
        const std::string name = fmt::format("UI_039_00{}.pkm", number);
        manager::MyPicManager::checkAddImagePicture(name);
        // The cache is searched only after the picture was asked for. A frame that is still not
        // found is skipped, which shortens the round.
        if (const engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(name))
            frames.push_back(*frame);
    }
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->runAction(engine::act::forever(engine::act::animate(std::move(frames), kSecondsPerFrame)));
    return sprite;
}
