// A layout file (".ExportJson"): its widgets built, copied, and every animation posed along its length. It may list
// the sheet "Sheet.plist", whose frames are "Fuzz_1.pkm" and "Fuzz_2.pkm".
#include "engine/base/Files.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/platform/Screen.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPictures.h"

namespace {

// Made once and kept for the whole process, because each input is written into it.
TempFolder* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet();
    folder = new TempFolder;
    engine::files::setResourceRoot(folder->path());
    // Sixteen blocks in four columns make a sheet of 16 by 16, which holds both frames listed
    // below.
    folder->write("GUI/Sheet.pkm", pkmOfBlocks(4, std::vector<engine::Color>(16, {255, 255, 255})));
    folder->write("GUI/Sheet.plist", R"(<plist version="1.0"><dict>
  <key>texture</key><string>Sheet.pkm</string>
  <key>frames</key><dict>
    <key>Fuzz_1.pkm</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>8</integer><key>height</key><integer>8</integer></dict>
    <key>Fuzz_2.pkm</key><dict><key>x</key><integer>8</integer><key>y</key><integer>4</integer>
      <key>width</key><integer>8</integer><key>height</key><integer>4</integer></dict>
  </dict>
</dict></plist>)");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = folder->write("GUI/Fuzz.ExportJson", fuzz::textOf(data, size));
    {
        // A refused file gives an empty handle. The inner block lets both handles go before the
        // pool is drained and the resources are released.
        const engine::Handle<engine::LayoutRoot> master = engine::LayoutRoot::read(file);
        if (master) {
            // The animations are posed on the copy, so a clone that still leaned on its master's
            // nodes would be exercised too.
            const engine::Handle<engine::LayoutRoot> copy = engine::cloneOf(master.get());
            for (const auto& animation : copy->animations()) {
                const float length = animation->getTotalTime();
                // The start, a point between, the end, and twice the length, which lies beyond the
                // last frame.
                for (const float share : {0.0f, 0.3f, 1.0f, 2.0f})
                    animation->setCurrentTime(length * share);
            }
        }
    }
    engine::framePool::drain();
    engine::releaseResources();
    return 0;
}
