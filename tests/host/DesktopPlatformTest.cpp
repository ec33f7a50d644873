#include "host/DesktopPlatform.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "engine/text/Label.h"
#include "host/Processes.h"
#include "session/platform/PlatformImpl.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

class Desktop : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the platform and the lists are still
    // there while the director shuts down.
    ~Desktop() override { engine::director().shutDown(); }

    // emplace destroys the previous platform before it builds the next, which then reads the same
    // account file. An empty account leaves the choice to that file.
    void start(const std::string& account = "", const std::string& supportMail = "")
    {
        desktop.emplace(DesktopPlatform::Setup{.settings = {.supportMailAddress = supportMail},
                                               .accountFile = folder.path() + "account",
                                               .accountId = account,
                                               .openBrowser = [this](const std::string& to) { opened.push_back(to); },
                                               .openMail = [this](const std::string& to) { mailed.push_back(to); }});
    }

    TempFolder folder;
    std::vector<std::string> opened;
    std::vector<std::string> mailed;
    // Declared after the folder and the lists, so it is destroyed before them and its callbacks
    // never outlive what they write to.
    std::optional<DesktopPlatform> desktop;
    PlatformImpl& platform = PlatformImpl::getInstance();
};

TEST_F(Desktop, KeepsItsAccountButNeverItsKey)
{
    start();
    const std::uint64_t id = platform.accountId();
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(platform.isLoginFinish() && platform.isLoginSuccess());
    // The key must not appear anywhere in the file's text, whatever the format of the file.
    EXPECT_EQ(engine::files::readText(folder.path() + "account")->find(platform.getAccessKey()), std::string::npos);
    start();
    EXPECT_EQ(platform.accountId(), id);
}

TEST_F(Desktop, ABoundAccountCanBeSwitchedBackTo)
{
    start("7");
    platform.bindAccount("a@x");
    EXPECT_TRUE(platform.isBindSuccess());
    platform.switchAccount("b@x");
    // No account is given here, so the one that the switch to b@x left in the file counts. It is a
    // new one, not 7.
    start();
    EXPECT_NE(platform.accountId(), 7u);
    // The address already belongs to account 7, so this other account cannot take it.
    platform.bindAccount("a@x");
    EXPECT_FALSE(platform.isBindSuccess());

    // Switching to a bound address leads back to its account, which the next start takes up with
    // the address.
    platform.switchAccount("a@x");
    platform.restart();
    EXPECT_TRUE(desktop->wantsRestart());
    start();
    EXPECT_EQ(platform.accountId(), 7u);
    EXPECT_EQ(platform.getEmail(), "a@x");

    // Both spellings go, "--account 1" together with its value and "--account=2", since either
    // would name an account again after the restart. The other options keep their order.
    const char* const arguments[] = {"vornhale", "--account", "1", "--size", "320x568", "--account=2"};
    EXPECT_THAT(restartArguments(arguments), ElementsAre("vornhale", "--size", "320x568"));
}

TEST_F(Desktop, OpensOnlyWebAddresses)
{
    start("7");
    // Local files, an option lookalike and a mail address never reach the browser. Only the last
    // one does, with {gid} replaced by 7.
    for (const char* address : {"file:///etc/passwd", "--help", "mailto:a@x", "https://a/{gid}"})
        platform.openURL(address);
    EXPECT_THAT(opened, ElementsAre("https://a/7"));
}

TEST_F(Desktop, ALetterGoesToTheSupportAddressWithItsSubjectEscaped)
{
    start("7", "help@vornhale.example");
    platform.sendEmail("Connection problem");
    // Whatever the command line gives, it stays one recipient and adds no header.
    start("7", "a@x?bcc=b@y&subject=z");
    platform.sendEmail("purchase problem&body=x");
    // Space, ?, = and & become %20, %3F, %3D and %26, so the second address's "bcc" and the
    // subject's "body" remain plain text. The only bare ? and = are the platform's own.
    EXPECT_THAT(mailed, ElementsAre("mailto:help@vornhale.example?subject=Connection%20problem",
                                    "mailto:a@x%3Fbcc%3Db@y%26subject%3Dz?subject=purchase%20problem%26body%3Dx"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(Desktop, AWebViewShowsItsAddressWithoutTheKey)
{
    start("7");
    engine::Node* top = engine::make<engine::Node>();
    engine::director().setNotificationNode(top);
    platform.openWebView("http://first/", {0, 0, 300, 200});
    platform.openWebView("http://a/?u={gid}&k={signed_key}", {0, 0, 300, 200});

    // The second view replaced the first instead of covering it.
    ASSERT_EQ(top->getChildren().size(), 1u);
    engine::Node* caption = top->getChildren().front()->getChildren().front();
    // The account id is filled in, but three stars stand where the key would be, because this text
    // is shown on the screen.
    EXPECT_EQ(dynamic_cast<engine::Label&>(*caption).text(), "http://a/?u=7&k=***");
    platform.webViewGoBack(true);
    EXPECT_TRUE(top->getChildren().empty());
}

TEST_F(Desktop, AWebViewKeepsALongAddressOnOneLine)
{
    start("123456789");
    engine::Node* top = engine::make<engine::Node>();
    engine::director().setNotificationNode(top);
    // The festival's page as the event page opens it, in the web area of the event's frame.
    platform.openWebView("events/?gid=4083715926&qevid={gid}&signed_key={signed_key}", {0, 0, 520, 680});

    auto& caption = dynamic_cast<engine::Label&>(*top->getChildren().front()->getChildren().front());
    EXPECT_EQ(caption.text(), "events/?gid=4083715926&qevid=123456789&signed_key=***");
    // At the ordinary size of 20 this address would not fit the width of 520, so the font shrinks.
    // A height of exactly one line shows that it did not wrap instead.
    EXPECT_LT(caption.fontSize(), 20);
    EXPECT_FLOAT_EQ(caption.getContentSize().height, caption.lineHeight());
    platform.webViewGoBack(true);

    // A short one keeps the ordinary size.
    platform.openWebView("http://a/", {0, 0, 520, 680});
    EXPECT_FLOAT_EQ(dynamic_cast<engine::Label&>(*top->getChildren().front()->getChildren().front()).fontSize(), 20);
}

TEST_F(Desktop, AnOfferWallStandsOverTheGameUntilATap)
{
    start("7");
    engine::Node* top = engine::make<engine::Node>();
    engine::director().setNotificationNode(top);
    platform.openMetapsAdsWall();
    platform.openTapjoyAdsWall(); // takes the first one's place

    ASSERT_EQ(top->getChildren().size(), 1u);
    engine::Node* wall = top->getChildren().front();
    EXPECT_THAT(dynamic_cast<engine::Label&>(*wall->getChildren().front()).text(),
                testing::HasSubstr("the offer wall opens"));
    // The middle of the visible area is sure to lie on the wall, wherever the viewport puts its
    // origin.
    const engine::Vec2 middle = engine::viewport().visibleRect().centre();
    engine::input().touch(engine::TouchPhase::Began, 0, middle);
    EXPECT_EQ(engine::input().takersOf(0).size(), 1u); // nothing of the game's below hears it
    engine::input().touch(engine::TouchPhase::Ended, 0, middle);
    // The wall leaves when the finger lifts, not when it touches down.
    EXPECT_TRUE(top->getChildren().empty());
}

TEST_F(Desktop, AnOfferWallTakesTheBackKeyAndLeadsBackToTheGame)
{
    start("7");
    engine::Node* top = engine::make<engine::Node>();
    engine::director().setNotificationNode(top);
    std::vector<engine::Key> gameHeard;
    engine::Node* game = engine::make<engine::Node>();
    // The game's node is there before the wall opens, so the wall comes to stand over a listener
    // that would otherwise hear the keys.
    top->addChild(game);
    game->addListener()->onKeyReleased = [&](engine::Key key) { gameHeard.push_back(key); };
    platform.openTapjoyAdsWall();
    ASSERT_EQ(top->getChildren().size(), 2u);

    engine::input().releaseKey(engine::Key::Enter); // the wall has no use for it, and the game does not hear it
    EXPECT_EQ(top->getChildren().size(), 2u);
    EXPECT_TRUE(gameHeard.empty());
    engine::input().releaseKey(engine::Key::Back);
    // The key that closes the wall is used up by it. If it went on to the game as well, one press
    // would act twice.
    EXPECT_THAT(top->getChildren(), ElementsAre(game));
    EXPECT_TRUE(gameHeard.empty());
    engine::input().releaseKey(engine::Key::Back); // with the wall gone, the game hears the next one
    EXPECT_THAT(gameHeard, ElementsAre(engine::Key::Back));
}

} // namespace
