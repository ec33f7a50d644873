/*
 * Feeds hand-made SDL events and clock steps to a running game and checks what comes out as
 * touches, keys, text, life-cycle calls, pixels and sprite frames. The fixture is at once the
 * application, the text field and the owner of the scene's listener, so whatever reaches one of
 * these roles is appended to the one list heard, in order of arrival. Event tests compare that
 * list as a whole, so an event that should have been swallowed shows up as an extra entry.
 */
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopEvents.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TextInput.h"
#include "engine/render/Animate.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPictures.h"

#include <SDL_events.h>
#include <fmt/format.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// A running game on a 3:4 screen, which writes down all that reaches it.
class Platform : public testing::Test, public Application, public TextInput::Field {
protected:
    Platform()
    {
        // The critical area fits at the smaller of 360 / 640 and 480 / 960, which is half a pixel
        // to the point. The screen is then 720 by 960 points: 40 spare points on each side, and
        // 1136 - 960 = 176 cut off, 88 at each end.
        viewport().setFrameSize({360, 480});
        viewport().setCriticalSize({640, 960});
        viewport().setDesignResolution({640, 1136}, ResolutionPolicy::FitCriticalArea);
        director().pushScene(scene);
        director().advance(0);

        Listener* listener = scene->addListener();
        listener->onTouchBegan = [this](const Touch& touch) { return note("began", touch), true; };
        listener->onTouchMoved = [this](const Touch& touch) { note("moved", touch); };
        listener->onTouchEnded = [this](const Touch& touch) { note("ended", touch); };
        listener->onTouchCancelled = [this](const Touch&) { heard.push_back("cancelled"); };
        listener->onKeyReleased = [this](Key key) { heard.push_back(fmt::format("key {}", static_cast<int>(key))); };
    }

    // Runs before the members are destroyed, so the listener's callbacks, which capture this,
    // cannot outlive heard.
    ~Platform() override { director().shutDown(); }

    bool didFinishLaunching() override { return true; }
    void didEnterBackground() override { heard.push_back("background"); }
    void willEnterForeground() override { heard.push_back("foreground"); }

    void insertText(std::string_view text) override { heard.push_back(fmt::format("text {}", text)); }
    void showComposition(std::string_view text) override { heard.push_back(fmt::format("composing {}", text)); }
    void deleteBackward() override { heard.push_back("delete"); }
    void submit() override { heard.push_back("submit"); }
    void focusLost() override { heard.push_back("focus lost"); }
    Rect typingArea() const override { return {}; }

    void note(const char* phase, const Touch& touch)
    {
        heard.push_back(fmt::format("{} {:.0f} {:.0f}", phase, touch.position.x, touch.position.y));
    }

    void click(Uint8 state, int x, int y)
    {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        desktop.handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}});
    }

    void point(int x, int y) { desktop.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void key(Uint32 type, SDL_Keycode code) { desktop.handle({.key = {.type = type, .keysym = {.sym = code}}}); }
    void window(Uint8 change) { desktop.handle({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    Handle<Scene> scene = make<Scene>();
    DesktopEvents desktop{*this};
    std::vector<std::string> heard;
};

TEST_F(Platform, TheMouseIsAFingerOnlyWhileItsButtonIsDownInAWindowOfAnyShape)
{
    // The 360 wide picture stands in the middle of the 1000 wide window, from x 320 to 680. Pixel
    // 660 is thus 340 into it, less the 20 beside the design, at two points each: 640. The top row
    // is 1136 - 88 = 1048. The points before the press and after the release must leave no entry.
    desktop.setWindow({1000, 480}, screenCanvas(1000, 480).area);
    point(10, 10);
    click(SDL_PRESSED, 500, 240);
    point(660, 0);
    click(SDL_RELEASED, 660, 0);
    point(20, 20);
    EXPECT_THAT(heard, ElementsAre("began 320 568", "moved 640 1048", "ended 640 1048"));
}

TEST_F(Platform, MinimisingCancelsTheTouchAndGoesToTheBackgroundOnce)
{
    // Restoring a window that was not minimised is no return to the foreground, and the release at
    // the end belongs to a touch already cancelled.
    window(SDL_WINDOWEVENT_RESTORED);
    click(SDL_PRESSED, 0, 0);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    click(SDL_RELEASED, 0, 0);
    EXPECT_THAT(heard, ElementsAre(testing::StartsWith("began"), "cancelled", "background", "foreground"));
}

TEST_F(Platform, TypingGoesToTheFocusedFieldUntilEscPutsTheKeyboardAway)
{
    desktop.handle({.text = {SDL_TEXTINPUT, 0, 0, "lost"}});
    textInput().focus(*this);
    desktop.handle({.edit = {SDL_TEXTEDITING, 0, 0, "yuu"}});
    key(SDL_KEYDOWN, SDLK_BACKSPACE); // the input method's own
    // Committed text first ends the composition, hence the empty composing entry, and its line
    // break is dropped. After that Backspace reaches the field again.
    desktop.handle({.text = {SDL_TEXTINPUT, 0, 0, "勇\n"}});
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_RETURN);
    // The first Esc is used up by taking the focus away; the second finds no field and reaches the
    // scene as a key.
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_THAT(heard,
                ElementsAre("composing yuu", "composing ", "text 勇", "delete", "submit", "focus lost", "key 6"));
}

TEST_F(Platform, TheScreenShowsSceneFadeAndOverlayInsideTheDesignsBounds)
{
    Node* ground = ColorLayer::create({255, 0, 0}, {2000, 2000});
    ground->setPosition({-500, -500});
    scene->addChild(ground);
    director().setNotificationNode(ColorLayer::create({0, 255, 0}, {100, 188}));
    director().pushScene(make<Scene>(), 1);
    director().advance(0);
    // A quarter of the one-second change is half of its darkening part, so red falls to 128. The
    // overlay is not darkened: its 188 points less the 88 cut off leave 100, or 50 pixels, which
    // is rows 430 to 479.
    director().advance(0.25f);

    // Two points to the pixel: 20 pixels lie beside the design, and 88 points are cut off below.
    const Image image = takeScreenshot();
    ASSERT_EQ(std::pair(image.width, image.height), std::pair(360, 480));
    EXPECT_THAT(image.at(19, 240), Shows(kBlack));
    EXPECT_THAT(image.at(20, 429), Shows(Color{128, 0, 0}));
    EXPECT_THAT(image.at(20, 430), Shows(Color{0, 255, 0}));

    TempFolder folder;
    ASSERT_TRUE(image.savePng(folder.path() + "screen.png"));
    EXPECT_THAT(*files::readText(folder.path() + "screen.png"), testing::StartsWith("\x89PNG"));
    EXPECT_FALSE(image.savePng(folder.path() + "absent/screen.png"));
}

TEST_F(Platform, AFrameAnimationShowsEachPictureInTurnAndStaysOnTheLast)
{
    Sprite* sprite = spriteOfBlocks(1, {kWhite});
    scene->addChild(sprite);
    Texture& texture = *sprite->frame().texture;
    sprite->runAction(act::animate(
        {SpriteFrame::whole(texture, "a"), SpriteFrame::whole(texture, "b"), SpriteFrame::whole(texture, "c")}, 0.2f));

    std::string shown;
    for (int frame = 0; frame < 7; ++frame) {
        // Steps of 0.095 s fall clear of the 0.2 s borders: 0.19 is still a, 0.285 is b, 0.475 is
        // c, and 0.665 is past the end at 0.6.
        director().advance(0.095f);
        shown += sprite->frame().name;
    }
    EXPECT_EQ(shown, "aabbccc");
    EXPECT_EQ(sprite->runningActionCount(), 0);
}

TEST(DeviceLanguage, OnlyAWholeCodeCounts)
{
    // A code must match as a whole: ja is known but ja_JP is not, and zh without its region gives
    // 0.
    const std::pair<const char*, int> codes[] = {{"zh_CN", 1}, {"zh_HK", 15}, {"ja", 9}, {"ja_JP", 0}, {"zh", 0}};
    for (const auto& [code, number] : codes) {
        setDeviceLanguage(code);
        EXPECT_EQ(static_cast<int>(deviceLanguage()), number) << code;
    }
}

} // namespace
