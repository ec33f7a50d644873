/*
 * Feeds argument lists to parseOptions and checks which of its two results comes back: the options
 * to run with, or an exit code when the program should end at once. std::get throws on the wrong
 * one, so an unexpected result fails the test by itself. Normal output and errors go to separate
 * string streams, which the fixture empties before each parse.
 */
#include "host/Options.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

using testing::HasSubstr;

namespace {

class CommandLine : public testing::Test {
protected:
    std::variant<Options, ExitCode> parse(std::vector<const char*> arguments)
    {
        out.str("");
        errors.str("");
        // Stands where a real command line has the program's own name, so the tests list only what
        // follows it.
        arguments.insert(arguments.begin(), "vornhale");
        return parseOptions(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    }

    TempFolder folder;
    // Needs the folder above it to be constructed first, as members are initialised in the order
    // they are declared.
    const char* content = folder.path().c_str();
    std::ostringstream out, errors;
};

TEST_F(CommandLine, TakesWhatIsGivenAndTheRestFromTheDesktop)
{
    setenv("XDG_DATA_HOME", "/data", 1);
    for (const auto& [locale, language] : {std::pair{"ja_JP.UTF-8", "ja"}, {"zh_TW.UTF-8", "zh_TW"}}) {
        // Japanese is reduced to "ja", while zh_TW keeps its region. Only the encoding after the
        // dot is dropped there.
        setenv("LC_ALL", locale, 1);
        const auto options =
            std::get<Options>(parse({"--content", content, "--size", "768x1024", "--config-url", "http://a:1/b"}));
        EXPECT_EQ(options.home, "/data/vornhale");
        EXPECT_EQ(options.language, language);
        EXPECT_EQ(options.size->width, 768);
        EXPECT_EQ(options.size->height, 1024);
        EXPECT_EQ(options.configUrl, "http://a:1/b");
    }
}

TEST_F(CommandLine, OpensTheBattlePreviewOnlyWhenAsked)
{
    EXPECT_FALSE(std::get<Options>(parse({"--content", content})).preview);
    EXPECT_TRUE(std::get<Options>(parse({"--content", content, "--preview"})).preview);
}

TEST_F(CommandLine, HelpAndVersionAreNoErrors)
{
    EXPECT_EQ(std::get<ExitCode>(parse({"--help"})).value, 0);
    EXPECT_THAT(out.str(), HasSubstr("--config-url"));
    EXPECT_EQ(std::get<ExitCode>(parse({"--version"})).value, 0);
    EXPECT_THAT(out.str(), testing::StartsWith("Vornhale "));
}

TEST_F(CommandLine, AMistakeGetsOneLineThatNamesIt)
{
    // The sizes fail for different reasons: no height, a height of zero, and something left over
    // after a complete size.
    const std::pair<std::vector<const char*>, const char*> mistakes[] = {
        {{"--colour"}, "--colour"},
        {{"--content", "/no/such/folder"}, "/no/such/folder"},
        {{"--content", content, "--size", "640"}, "--size"},
        {{"--content", content, "--size", "640x0"}, "--size"},
        {{"--content", content, "--size", "640x960x"}, "--size"},
        {{"--content", content, "--terms-url", "terms.html"}, "--terms-url"},
    };
    for (const auto& [arguments, named] : mistakes) {
        EXPECT_NE(std::get<ExitCode>(parse(arguments)).value, 0);
        EXPECT_THAT(errors.str(), HasSubstr(named));
        // The one newline ends the message, so a mistake must not bring the whole help text with
        // it.
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1) << errors.str();
    }
}

} // namespace
