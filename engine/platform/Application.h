// What the platform calls as the app comes and goes; the game implements it, and its destructor is the app's end.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// The view's frame size is known and the folders are set. False ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
