// What every fuzz target defines: libFuzzer's two entry points, also called by the replay of the kept cases.
#pragma once

#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// The game's log of refused input would drown the fuzzer's own; VORNHALE_FUZZ_LOG=1 keeps it.
inline void quiet()
{
    if (!std::getenv("VORNHALE_FUZZ_LOG"))
        engine::setLogSink([](std::string_view) {});
}

} // namespace fuzz
