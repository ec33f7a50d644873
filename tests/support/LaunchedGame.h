// The whole game on the sample content, started and ended as its host does it.
#pragma once

#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Director.h"
#include "shell/GameApplication.h"

// Each object is one launch of the game: construction boots it on the given writable folder and
// destruction takes it down again.
class LaunchedGame {
public:
    explicit LaunchedGame(const std::string& home, engine::Size screen = {640, 1136})
    {
        engine::files::setResourceRoot(VORNHALE_CONTENT);
        engine::files::setWritablePath(home);
        engine::userDefaults::reload();
        engine::viewport().setFrameSize(screen);
        application->didFinishLaunching();
    }
    ~LaunchedGame()
    {
        engine::director().shutDown();
        application.reset();
        engine::framePool::drain();
        engine::releaseResources();
    }

    // Built before the constructor's body runs, so createApplication() is called before the paths
    // and the frame size are set.
    std::unique_ptr<engine::Application> application = createApplication();
};
