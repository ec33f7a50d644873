// The game as its host sees it.
#pragma once

#include "engine/platform/Application.h"

#include <memory>

/// The host binds its PlatformHost and sets the folders and the frame size first.
std::unique_ptr<engine::Application> createApplication();
