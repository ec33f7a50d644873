// JSON documents as Values, so that readers of resource files need no type checks of their own.
#pragma once

#include "engine/base/Value.h"

namespace engine {

/// Nothing for a text that is not JSON.
std::optional<Value> parseJson(std::string_view text);

/// Nothing for a file that is missing or not JSON.
std::optional<Value> readJson(std::string_view name);

std::string printJson(const Value& value);

} // namespace engine
