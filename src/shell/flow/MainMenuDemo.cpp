/*
 * Stacks five animated planes in a parallax node that starts 900 units below its resting place and
 * rises once the scene has faded in. The end of the flight and a touch both lead to
 * closeAnimation, which goes on to the home town.
 */
#include "shell/flow/MainMenuDemo.h"

#include "engine/actions/Actions.h"
#include "screens/missions/character/Opening.h"
#include "session/GameLogic.h"
#include "shell/flow/SceneParts.h"

using namespace engine;

namespace {

struct TownPlane {
    const char* skeleton;
    int z;
    // Vertical ratio for the parallax node: planes in front, with a higher z, have a larger one,
    // which gives the depth.
    float pace;
    const char* skin = nullptr;
};

constexpr TownPlane kPlanes[] = {
    {"GUI/MainMenuScene/scene_1", 4, 1.64f, "no_thunder"},
    {"GUI/MainMenuScene/scene_2", 3, 1.36f},
    {"GUI/MainMenuScene/scene_3", 2, 1.18f},
    {"GUI/MainMenuScene/scene_4", 1, 1},
    {"GUI/MainMenuScene/scene_5", 0, 1},
};

} // namespace

MainMenuDemo::MainMenuDemo()
{
    for (const TownPlane& plane : kPlanes) {
        SkeletonNode* skeleton = loadSkeleton(plane.skeleton);
        if (skeleton && plane.skin)
            skeleton->setSkin(plane.skin);
        playFirstAnimation(skeleton, 0, true);

        auto* layer = make<Node>();
        layer->addChild(skeleton);
        town_->addLayer(layer, plane.z, {0, plane.pace}, {0, -180});
    }
    town_->setPosition({0, -900});
    addChild(town_);
}

void MainMenuDemo::onEnter()
{
    GameLogic::Instance().SetGameState(E_GameState::Ready);
}

void MainMenuDemo::initAnimation()
{
    addListener()->onTouchBegan = [this](const Touch&) {
        closeAnimation();
        return false;
    };
    // From -900 the town rises by 905 to 5, then settles back by 5 to 0, in 7 seconds altogether.
    town_->runAction(act::sequence(
        {act::moveBy(6.5f, {0, 905}), act::moveBy(0.5f, {0, -5}), act::call([this] { closeAnimation(); })}));
}

void MainMenuDemo::closeAnimation()
{
    // Keeps the flight's last step from calling this again after a touch has ended it.
    town_->stopAllActions();
    opening::goOnTo(GameConst::GameStage::HomeTown);
}
