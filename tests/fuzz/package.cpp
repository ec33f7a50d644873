// A downloaded zip package, unpacked over the resources. Whatever it holds, nothing may land outside the root.
#include "engine/base/Files.h"
#include "shell/update/AssetsManager.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/TempFolder.h"

#include <filesystem>

namespace {

TempFolder* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet();
    folder = new TempFolder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string zip = folder->write("package.zip", fuzz::textOf(data, size));
    const std::string root = folder->path() + "root";
    engine::files::makeFolder(root);
    AssetsManager::uncompress(zip, root);

    for (const auto& entry : std::filesystem::directory_iterator(folder->path())) {
        const std::string name = entry.path().filename();
        if (name != "package.zip" && name != "root")
            __builtin_trap(); // written beside the root
    }
    engine::files::remove(root);
    return 0;
}
