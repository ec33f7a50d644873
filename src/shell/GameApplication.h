// The game as its host sees it.
#pragma once

#include "engine/platform/Application.h"

#include <memory>

/// What the program opens: the game, or the designers' battle preview, which needs no server.
enum class StartScene { Game, BattlePreview };

/// The host binds its PlatformHost and sets the folders and the frame size first.
std::unique_ptr<engine::Application> createApplication(StartScene start = StartScene::Game);
