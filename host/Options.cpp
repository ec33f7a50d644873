/*
 * Turns the command line into an Options record, or into an exit code when there is nothing left
 * to run. Defaults taken from the environment go into the record first, so an option that is given
 * simply overwrites its default. The option bindings refer to the fields of that one record, which
 * therefore has to stay in place until the parse is over. Afterwards both folders are made
 * absolute, and the content folder must exist, while the home folder need not.
 */
#include "host/Options.h"

#include "engine/base/Files.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr ExitCode kBadUsage{2};
// The message in parseSize spells these two limits out as text, so they change together.
constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

// An unset variable and one that is set to nothing both come back empty, so callers need a single
// test.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultContent()
{
    // If the link cannot be read the path is empty, and the result is a plain "content", which
    // parseOptions resolves against the working directory.
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / "content";
}

std::string defaultHome()
{
    // An XDG_DATA_HOME that is empty or relative is ignored. With HOME=/home/me and no
    // XDG_DATA_HOME the result is /home/me/.local/share/vornhale.
    const std::string data = environment("XDG_DATA_HOME");
    return (data.starts_with('/') ? data : environment("HOME") + "/.local/share") + "/vornhale";
}

// As a phone reports it: "ja_JP.UTF-8" is "ja", and only Chinese keeps its region.
std::string desktopLanguage()
{
    // The first variable that is not empty wins, in the order in which POSIX lets them override
    // one another. "zh_TW.UTF-8" gives "zh_TW"; a locale with no separator is kept whole, because
    // substr accepts npos as its length.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string locale = environment(variable); !locale.empty())
            return locale.substr(0, locale.find_first_of(locale.starts_with("zh") ? ".@" : "_.@"));
    return "en";
}

// from_chars accepts neither leading blanks nor a plus sign, and reports a number too large for an
// int. The check of `end` refuses trailing text, so "640" gives 640 while "640px" and "" give
// nothing.
std::optional<int> parseSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

WindowSize parseSize(std::string_view text)
{
    // Without an "x" the whole text is read as the width and the height is missing, which is
    // refused below. In "640x480x2" the height is "480x2", which parseSide refuses.
    const std::size_t cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    const auto height = cross == text.npos ? std::nullopt : parseSide(text.substr(cross + 1));
    // ValidationError is a ParseError, so it ends in the same one-line complaint as CLI11's own
    // errors.
    if (!width || !height)
        throw CLI::ValidationError("--size", "expected WxH with sides of 160 to 8192, such as 640x1136");
    return {*width, *height};
}

// CLI11 takes an empty result as approval and other text as the complaint. The comparison is
// case-sensitive.
std::string checkUrl(const std::string& text)
{
    return text.starts_with("http://") || text.starts_with("https://") ? "" : "expected an http:// or https:// address";
}

void describe(CLI::App& app, Options& options)
{
    app.set_version_flag("--version", "Vornhale " VORNHALE_VERSION);
    app.add_option("--content", options.content, "The packed resources (default: content/ beside the program)")
        ->type_name("DIR");
    app.add_option("--home", options.home, "Where the game saves (default: vornhale/ in the XDG data folder)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = parseSize(text); },
           "The window's size (default: fits the desktop)")
        ->type_name("WxH");
    app.add_option("--language", options.language, "The device's language: en, zh_TW... (default: the desktop's)")
        ->type_name("CODE");
    app.add_option("--account", options.account, "The platform account to log in with")->type_name("ID");
    app.add_flag("--preview", options.preview, "Opens the designers' battle preview, which needs no server");

    // The tuples hold references, so that add_option binds to the fields of `options` and not to
    // copies that would die with this array.
    const std::tuple<const char*, std::string&, const char*> addresses[] = {
        {"--config-url", options.configUrl, "The server that hands out the server configuration"},
        {"--mirror-config-url", options.mirrorConfigUrl, "Its mirror"},
        {"--update-url", options.updateUrl, "The resource update server"},
        {"--fan-page-url", options.fanPageUrl, "The fan page"},
        {"--terms-url", options.termsUrl, "The terms of use"},
        {"--privacy-url", options.privacyUrl, "The privacy policy"},
        {"--event-page-url", options.eventPageUrl, "The events' web pages, ending in a slash"},
        {"--video-page-url", options.videoPageUrl, "The video that an event poster leads to"},
    };
    for (const auto& [name, value, help] : addresses)
        app.add_option(name, value, help)->type_name("URL")->check(checkUrl)->group("Addresses");
    app.add_option("--support-mail", options.supportMail, "The address that the help page shows")->group("Addresses");
    app.add_option("--event-product", options.eventProductId, "The game's product identifier on the event page")
        ->type_name("ID")
        ->group("Addresses");
}

} // namespace

std::variant<Options, ExitCode> parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& errors)
{
    Options options{.content = defaultContent(), .home = defaultHome(), .language = desktopLanguage()};
    CLI::App app("Vornhale in a window. The mouse is a finger and Esc is the back key.", "vornhale");
    describe(app, options);

    // CLI11 reports a request for help or the version by throwing Success. That type derives from
    // ParseError, so its handler has to come first.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return ExitCode{app.exit(request, out, errors)};
    } catch (const CLI::ParseError& error) {
        errors << "vornhale: " << error.what() << '\n';
        return kBadUsage;
    }

    std::error_code unknown;
    for (std::string* folder : {&options.content, &options.home})
        *folder = std::filesystem::absolute(*folder, unknown);
    if (!engine::files::isFolder(options.content)) {
        errors << "vornhale: there is no content folder " << options.content << '\n';
        return kBadUsage;
    }
    return options;
}
