// The update server's version file: where the packages are, and which of them the client lacks.
#include "shell/update/VersionFile.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto items = parseVersionFile(std::string(fuzz::textOf(data, size)));
    if (!items)
        return 0;
    for (const UpdateItem& item : *items) {
        // A name is joined to the download folder, so it must never lead out of it.
        if (item.name.empty() || item.name.find('/') != std::string::npos || item.name == "." || item.name == "..")
            __builtin_trap();
    }
    return 0;
}
