#include "engine/scene/Director.h"
#include "tests/driver/Client.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using drive::Client;

namespace {

/// Where a screen stands and how it looks, as its entrance changes it.
struct Pose {
    engine::Vec2 position;
    float scaleX = 0, scaleY = 0;
    int opacity = 0;

    bool operator==(const Pose&) const = default;
};

Pose poseOf(const char* screen)
{
    const engine::Node* node = drive::findShown(screen);
    if (!node)
        throw std::runtime_error(fmt::format("{} is not shown", screen));
    return {node->getPosition(), node->getScaleX(), node->getScaleY(), node->getOpacity()};
}

std::string describe(const Pose& pose)
{
    return fmt::format("at ({}, {}), scaled {} by {}, opacity {}", pose.position.x, pose.position.y, pose.scaleX,
                       pose.scaleY, pose.opacity);
}

// The equip magic page drops in from above the screen and the hero picker pops up over it: once "idle" is done, each
// stands where it stays, so that what follows it sees and photographs the screen as a player does.
TEST(Entrance, IsOverWhenTheDriverIsIdle)
{
    TempFolder scratch;
    const drive::StandInProcess standIn(VORNHALE_STANDIN, VORNHALE_CONTENT, scratch.path() + "accounts.db");
    Client client{{.content = VORNHALE_CONTENT,
                   .home = scratch.path() + "home/",
                   .screenshots = scratch.path(),
                   .account = "1001", // the veteran
                   .servers = standIn.addresses()}};
    drive::Verbs::runLines(client, {"town", "drag at 400 800 by 0 -300 0.5", "wait 2"});

    const struct {
        const char* tap;
        const char* screen;
    } kOpenings[] = {
        {"tap enchanting", "UIEquipMagic1"},
        {"tap UIEquipMagic1/FrameBtn_054_1", "UIEquipMagicSelectHero"},
    };
    for (const auto& opening : kOpenings) {
        drive::Verbs::runLines(client, {opening.tap, "idle"});
        const Pose idle = poseOf(opening.screen);
        drive::Verbs::runLines(client, {"wait 2"});
        const Pose settled = poseOf(opening.screen);
        EXPECT_EQ(idle, settled) << opening.screen << " was " << describe(idle) << " when the driver was idle, and "
                                 << describe(settled) << " once it had come in";
    }
}

} // namespace
