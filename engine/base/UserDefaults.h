// A small store of named values that lasts from one run to the next, kept in the writable folder.
#pragma once

#include "engine/base/Value.h"

namespace engine::userDefaults {

// All of these may be called from any thread.

/// A null value for an unknown key.
Value get(std::string_view key);
void set(std::string_view key, Value value);
void erase(std::string_view key);

/// Changes reach the file only here.
bool flush();
/// Drops what is in memory, so that the next call reads the file again.
void reload();

} // namespace engine::userDefaults
