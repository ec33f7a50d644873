// A skeleton and its atlas: read, dressed, and every animation played along its length on two tracks.
//
// An input is the atlas, a zero byte, and the skeleton's JSON. The atlas may name the one picture "plate.pkm".
#include "engine/base/Files.h"
#include "engine/platform/Screen.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPictures.h"

namespace {

TempFolder* folder = nullptr;

void play(engine::SkeletonNode& figure)
{
    const auto& animations = figure.data().animations;
    for (std::size_t i = 0; i < animations.size(); ++i) {
        figure.setAnimation(0, animations[i].name, true);
        figure.addAnimation(1, animations[(i + 1) % animations.size()].name, false, 0.1f);
        for (int step = 0; step < 8; ++step)
            figure.update(0.25f);
    }
    for (const auto& [skin, slots] : figure.data().skins)
        figure.setSkin(skin);
    figure.setToSetupPose();
    figure.getBoundingBox();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet();
    folder = new TempFolder;
    folder->write("plate.pkm", pkmOfBlocks(2, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = fuzz::textOf(data, size);
    const std::size_t end = input.find('\0');
    const std::string atlasFile = folder->write("figure.atlas", input.substr(0, end));
    const std::string skeletonFile =
        folder->write("figure.json", end == input.npos ? std::string_view() : input.substr(end + 1));
    {
        const auto atlas = engine::Atlas::load(atlasFile);
        if (atlas) {
            if (const auto skeleton = engine::SkeletonData::load(skeletonFile, *atlas)) {
                const engine::Handle<engine::SkeletonNode> figure = engine::make<engine::SkeletonNode>(skeleton);
                play(*figure);
            }
        }
    }
    engine::framePool::drain();
    engine::releaseResources();
    return 0;
}
