// Plays the example of docs/screens.md.
#include "data/player/Player.h"
#include "engine/input/Input.h"
#include "session/Commands.h"
#include "session/requests/ItemRequests.h"
#include "tests/ui/UiResources.h"
#include "ui/resources/AccountFile.h"
#include "ui/screen/Toast.h"
#include "ui/screen/View.h"
#include "ui/shaders/CustomShaders.h"

using namespace uicontroler;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The values are keys of the word table, so they must match the rows that the fixture fills: 107
// gives "Sell items" on Word_1 and 4 gives "Sell" on Word_11.
enum class Word { Sell = 4, SellTitle = 107 };

constexpr int kPotion = 1076;
constexpr const char* kLayoutFile = "GUI/UI_BagList/ItemSell.ExportJson";
// The tests tap by coordinates, so these positions are part of them: 100 closes, 200 sells and 300
// raises the count, all at height 500.
constexpr std::string_view kLayout = R"({"root": {"kind": "layout", "size": [640, 1136], "children": [
  {"kind": "layout", "name": "ItemSell", "size": [640, 1136], "children": [
    {"kind": "imageView", "name": "Frame_100"}, {"kind": "imageView", "name": "Frame_101"},
    {"kind": "text", "name": "Word_1"}, {"kind": "text", "name": "Word_7"}, {"kind": "text", "name": "Word_11"},
    {"kind": "button", "name": "Button_038", "position": [100, 500]},
    {"kind": "button", "name": "FrameBtn_052", "position": [200, 500], "size": [40, 40]},
    {"kind": "button", "name": "FrameBtn_066_2", "position": [300, 500]}]}]}})";

// Holds the chosen count and the held number, and knows neither the player nor the item: what a
// tap should do beyond changing the count goes out through the handlers.
class SellView : public View {
public:
    struct Handlers {
        std::function<void()> close;
        std::function<void(int count)> sell;
    };

    // The body can use box_ and plus_ because their initializers run after the View base is built
    // and before the body starts.
    explicit SellView(Handlers handlers) : View(kLayoutFile)
    {
        blockTouches();
        box_.setCaptions({{"Word_1", Word::SellTitle}, {"Word_11", Word::Sell}});
        box_.loadPictures({"Frame_100", "Frame_101"});
        box_.onTap(box_.button("Button_038"), std::move(handlers.close));
        // Captures this rather than the count, so a tap sells the number chosen by then and not
        // the 1 of construction.
        box_.onTap("FrameBtn_052", [this, sell = std::move(handlers.sell)] { sell(count_); });
        onTap(plus_, [this] { choose(count_ + 1); });
    }

    // Starts again at a count of 1 for each fill, a refresh included: after "2 / 2" a third potion
    // gives "1 / 3". held_ is set first because choose() reads it.
    void showItem(int held)
    {
        held_ = held;
        choose(1);
    }

private:
    // Nothing is clamped here; the limit is the plus button, which stays available while count is
    // below held. With 2 held it is available at 1 and not at 2; with 0 held the text is "1 / 0"
    // and it is unavailable at once.
    void choose(int count)
    {
        count_ = count;
        box_.setText("Word_7", fmt::format("{} / {}", count_, held_));
        setAvailable(plus_, count_ < held_);
    }

    // Must stay declared before plus_, whose initializer looks its button up through this panel.
    Panel box_ = panel("ItemSell");
    engine::Button* plus_ = box_.button("FrameBtn_066_2");
    int count_ = 1;
    int held_ = 0;
};

class SellScreen : public Screen<SellScreen, SellView, eUIName::ItemSell, HalfMiddleLayerCUI> {
public:
    SellScreen() { setRedPointMask(RedPoint::Bag); }

    // Hides the base's openUI(), hence the qualified call. The item is stored before it because
    // reloadUIData() counts the held number by itemId_.
    bool openUI(int itemId)
    {
        itemId_ = itemId;
        return Screen::openUI();
    }
    void reloadUIData() override { view()->showItem(GameObjs::player().GetItemCount(itemId_)); }
    // Reloads only on a change of the bag, since a reload also puts the player's chosen count back
    // to 1.
    void setRefresh() override
    {
        if (takeChange(PlayerDataKind::Bag))
            reloadUIData();
    }

private:
    engine::Node* makeView() override
    {
        return engine::make<SellView>(SellView::Handlers{
            .close = [this] { closeUI(); },
            .sell = [this](int count) { sell(count); },
        });
    }
    // On a refusal it returns before the command and before closeUI(), so nothing is sent and the
    // popup stays open for another choice.
    void sell(int count)
    {
        if (refused(GameObjs::player().SellItemCheck(itemId_, count), {}))
            return;
        SEND_COMMAND(RequestSellItem, itemId_, count);
        closeUI();
    }

    int itemId_ = 0;
};

class Screens : public UiResources {
protected:
    // The layout, sheet and tables are in place before a test opens the screen, because the view
    // is built from them.
    Screens()
    {
        CustomShaders::loadCustomShaders();
        addSheet("GUI/Frame0.plist", {"Frame_100", "Frame_101", "Button_038", "FrameBtn_066"});
        folder.write(kLayoutFile, kLayout);
        tables.word(4, "Sell");
        tables.word(107, "Sell items");
        tables.item(kPotion, TABLES::ItemKind{5});
        enterTown();
    }

    // No time passes between the two phases, so a button hears a short tap and not a long press.
    static void tap(engine::Vec2 point)
    {
        engine::input().touch(TouchPhase::Began, 0, point);
        engine::input().touch(TouchPhase::Ended, 0, point);
    }
    // Needs a built view: view() is null while the layout could not be loaded.
    const std::string& shown(const char* word) const { return screen.view()->panel("ItemSell").text(word)->getText(); }

    SellScreen& screen = *SellScreen::getInstance();
};

TEST_F(Screens, APopupIsFilledTappedRefreshedAndSendsItsRequest)
{
    GameObjs::player().AddItem(kPotion, 2);
    screen.openUI(kPotion);
    wait(1);
    EXPECT_EQ(shown("Word_1"), "Sell items");

    // Two potions are held, so the first tap reaches the limit and the second must change nothing.
    tap({300, 500});
    tap({300, 500});
    EXPECT_EQ(shown("Word_7"), "2 / 2");
    const engine::Node* plus = screen.view()->find("ItemSell/FrameBtn_066_2");
    // An unavailable button is drawn with a shader program of its own; the null further down shows
    // that it became available again.
    EXPECT_NE(plus->program(), nullptr);

    // The item alone is not enough here: the bag's version is raised and the red point event sent
    // as well, then the wait leaves time for the refresh.
    GameObjs::player().AddItem(kPotion, 1);
    GameObjs::GetPlayerInfoMgr().IncBagDataVer();
    registry().dispatchRedPointEvent(ERedPointEvent::Bag);
    wait(1.1f);
    EXPECT_EQ(shown("Word_7"), "1 / 3");
    EXPECT_EQ(plus->program(), nullptr);

    tap({200, 500});
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 1u);
    EXPECT_TRUE(screen.ishide());
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(Screens, ARefusedActionSendsNothing)
{
    // No potion was added, so the check refuses the sale of 1.
    screen.openUI(kPotion);
    wait(1);
    tap({200, 500});
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 0u);
    tap({100, 500});
    EXPECT_TRUE(stack().isOnMainMenu());
}

TEST_F(Screens, AMissingWidgetIsReportedAndItsStandInNeverShows)
{
    const Panel panel = Panel::load(kLayoutFile, town);
    // The first path names no widget, the second an image asked for as a text. Both must report
    // the path and still return an object that can be written to.
    for (const char* path : {"ItemSell/Nowhere", "ItemSell/Frame_100"}) {
        missing.clear();
        engine::Text* text = panel.text(path);
        frames(1);
        text->setText("unseen");
        EXPECT_FALSE(text->isShown());
        EXPECT_THAT(missing, ElementsAre(HasSubstr(path)));
    }
}

TEST_F(Screens, AScreenWithoutItsLayoutHasNoView)
{
    // Removed before the first attempt to build the view, which must then fail without leaving
    // half a view behind.
    engine::files::remove(folder.path() + kLayoutFile);
    EXPECT_FALSE(screen.createUI());
    EXPECT_EQ(screen.view(), nullptr);
    EXPECT_EQ(missing.front(), kLayoutFile);
}

TEST_F(Screens, ALongPressIsNoTap)
{
    // Collects h for held, r for released and t for tapped, with a dot closing each press. The
    // four presses give "t", "hr", nothing and "hr": a hold starts between 0.2 and 0.4 seconds,
    // and a cancelled press is released if it was held but never counts as a tap.
    std::string heard;
    engine::Widget* button = Panel::load(kLayoutFile, town)
                                 .onLongPress("ItemSell/FrameBtn_052", {.held = [&] { heard += 'h'; },
                                                                        .released = [&] { heard += 'r'; },
                                                                        .tapped = [&] { heard += 't'; }});
    const std::pair<float, TouchPhase> presses[] = {{0.2f, TouchPhase::Ended},
                                                    {0.4f, TouchPhase::Ended},
                                                    {0.2f, TouchPhase::Cancelled},
                                                    {0.4f, TouchPhase::Cancelled}};
    for (const auto& [seconds, end] : presses) {
        button->sendTouchEvent(TouchPhase::Began);
        wait(seconds);
        button->sendTouchEvent(end);
        // Longer than the hold time, so a hold that outlived its press would add a stray h before
        // the dot.
        wait(0.5f);
        heard += '.';
    }
    EXPECT_EQ(heard, "t.hr..hr.");
}

TEST_F(Screens, EachAccountHasItsOwnFiles)
{
    // Too large for 32 bits, so a shortened id would show in the file name.
    GameObjs::player().SetGID(5000000001);
    EXPECT_TRUE(AccountFile("_StoryFlags.txt").set("7", "1").save());
    EXPECT_TRUE(engine::files::exists(folder.path() + "AccountInfo/5000000001_StoryFlags.txt"));
    EXPECT_EQ(AccountFile("_StoryFlags.txt")["7"].asString(), "1");
    // The same suffix under another id must find nothing, which shows that the id is part of the
    // key.
    GameObjs::player().SetGID(2);
    EXPECT_TRUE(AccountFile("_StoryFlags.txt").empty());
}

} // namespace
