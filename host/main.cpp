// The desktop program: the game in a window.
#include "engine/base/Files.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Window.h"
#include "host/DesktopPlatform.h"
#include "host/Options.h"
#include "host/Processes.h"
#include "shell/GameApplication.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

constexpr WindowSize kPhoneScreen{640, 1136};

int fail(const std::string& reason)
{
    std::cerr << "vornhale: " << reason << '\n';
    return EXIT_FAILURE;
}

// Addresses that were not given are passed on empty. The account file lies in the home folder,
// which main creates before it calls this.
DesktopPlatform::Setup platformSetup(const Options& options)
{
    return {.settings = {.configServerURL = options.configUrl,
                         .mirrorConfigServerURL = options.mirrorConfigUrl,
                         .updateServerURL = options.updateUrl,
                         .fanPageURL = options.fanPageUrl,
                         .termsOfServiceURL = options.termsUrl,
                         .privacyPolicyURL = options.privacyUrl,
                         .supportMailAddress = options.supportMail,
                         .eventPageURL = options.eventPageUrl,
                         .eventProductId = options.eventProductId,
                         .videoPageURL = options.videoPageUrl},
            .versionName = VORNHALE_VERSION,
            .accountFile = options.home + "/DesktopAccount.json",
            .accountId = options.account,
            .openBrowser = openInBrowser,
            .openMail = openMailComposer};
}

int play(const Options& options)
{
    engine::files::setResourceRoot(options.content);
    engine::files::setWritablePath(options.home);
    engine::setDeviceLanguage(options.language);

    const WindowSize screen = options.size.value_or(kPhoneScreen);
    std::string error;
    auto window = engine::Window::open("Vornhale", {screen.width, screen.height}, error);
    if (!window)
        return fail("cannot open a window: " + error);

    // The window is local to this function, so it is closed before main gets to a restart.
    return window->run(createApplication(options.preview ? StartScene::BattlePreview : StartScene::Game))
               ? EXIT_SUCCESS
               : fail("the game did not start");
}

} // namespace

int main(int argc, char** argv)
{
    // `parsed` owns the options, and `options` below only refers into it.
    const auto parsed = parseOptions(argc, argv, std::cout, std::cerr);
    if (const auto* exit = std::get_if<ExitCode>(&parsed))
        return exit->value;
    const Options& options = std::get<Options>(parsed);

    // A folder that exists already is no error, so later runs pass here as well.
    std::error_code error;
    std::filesystem::create_directories(options.home, error);
    if (error)
        return fail("cannot make the folder " + options.home + ": " + error.message());

    // Has to exist before the game starts and outlast it, because the game reaches its host
    // through it and wantsRestart is read after play returns.
    DesktopPlatform platform(platformSetup(options));
    const int exitCode = play(options);
    if (!platform.wantsRestart())
        return exitCode;
    // A requested restart takes precedence over the game's exit code. When it succeeds, the
    // process image is replaced and no destructor runs, not even that of `platform`, so nothing
    // may be left for one to save.
    executeAgain(restartArguments({argv, argv + argc}));
    return fail("cannot start again");
}
