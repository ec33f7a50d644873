#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/skeleton/SkeletonCaches.h"
#include "engine/scene/Director.h"
#include "tests/driver/Client.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using drive::Client;

namespace {

/// Every skeleton that the cache holds now, without holding it.
std::vector<engine::Weak<spAtlasHolder>> cachedSkeletons()
{
    std::vector<engine::Weak<spAtlasHolder>> cached;
    for (const engine::Handle<spAtlasHolder>& holder : AtlasCache::getInstance()->holdAll())
        cached.emplace_back(holder.get());
    return cached;
}

long stillCached(const std::vector<engine::Weak<spAtlasHolder>>& skeletons)
{
    return std::ranges::count_if(skeletons, [](const auto& skeleton) { return skeleton.get() != nullptr; });
}

// The first battle of the first chapter tells a story between its second wave and its third, in the third wave's
// scene: the sweeps of that scene must not take away the skeletons of those who come back in it.
TEST(Waves, KeepTheirSkeletonsThroughAStoryUntilTheNextWaveIsBuilt)
{
    constexpr const char* kAccount = "1001"; // the veteran
    TempFolder scratch;
    const drive::StandInProcess standIn(VORNHALE_STANDIN, VORNHALE_CONTENT, scratch.path() + "accounts.db");
    drive::Controls(standIn.addresses().controlPort, kAccount).ask("set flag 820 0"); // the stories are still to tell
    Client client{{.content = VORNHALE_CONTENT,
                   .home = scratch.path() + "home/",
                   .screenshots = scratch.path(),
                   .account = kAccount,
                   .servers = standIn.addresses()}};
    drive::Verbs::runLines(client, {"town", "patience 120", "fight stage 1 1 1", "expect UIStoryTalk/Word_5",
                                    "tap at 320 900", "expect UIStoryTalk/\"So you are Draven.\"", "tap at 320 900",
                                    "expect UIStoryTalk/\"They will not stay clean.\"", "tap at 320 900",
                                    "tap UIStoryTalk/\"A little.\"", "expect UIStoryTalk/\"The fearless ones\"",
                                    "tap at 320 900", "tap at 320 900", "expect no UIStoryTalk", "tap BtnRound",
                                    "expect fight 2"});
    const auto secondWaves = cachedSkeletons();
    ASSERT_GT(secondWaves.size(), 0u);

    drive::Verbs::runLines(client, {"tap BtnRound", "expect UIStoryTalk/\"A voice\"", "idle", "wait 2"});
    EXPECT_EQ(stillCached(secondWaves), static_cast<long>(secondWaves.size()))
        << "the third wave's scene has swept away the skeletons of the second";
}

} // namespace
