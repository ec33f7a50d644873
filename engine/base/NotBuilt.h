// Marks a call to something that does not exist yet.
#pragma once

#include "engine/base/Log.h"

#define NOT_BUILT(name) ::engine::logLine("Not built yet: " name)
