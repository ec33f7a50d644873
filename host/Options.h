// The desktop program's command line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct Options {
    std::string content;
    std::string home;
    std::optional<WindowSize> size; // none: as large as suits the desktop
    std::string language;
    std::string account;
    bool preview = false; // the designers' battle preview, with no server

    // Empty when not given.
    std::string configUrl;
    std::string mirrorConfigUrl;
    std::string updateUrl;
    std::string supportMail;
    std::string fanPageUrl;
    std::string termsUrl;
    std::string privacyUrl;
    std::string eventPageUrl;
    std::string videoPageUrl;
    std::string eventProductId = "4083715926";
};

struct ExitCode {
    int value;
};

/// The options with their defaults filled in, or the code to exit with once the help, the version or a one-line
/// complaint has been written.
std::variant<Options, ExitCode> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                             std::ostream& errors);
