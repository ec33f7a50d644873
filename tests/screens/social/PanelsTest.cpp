// The popups that the town and the events open around the mail box: the community panel and the web page.
#include "data/player/Player.h"
#include "engine/platform/Screen.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "screens/social/community/CUICommunity.h"
#include "screens/social/notice/CUINotice.h"
#include "screens/social/notice/CUINoticeInfo.h"
#include "screens/social/notice/UINotice.h"
#include "screens/social/web/CUIWebPage.h"
#include "session/GameLogic.h"
#include "session/platform/PlatformHost.h"
#include "tests/ui/PackedUi.h"
#include "ui/core/UIControler.h"

using uicontroler::CUICommunity;
using uicontroler::CUIWebPage;

namespace {

// The key of the common value whose condition decides whether the community panel offers the code.
constexpr int kCodeValue = 513;

// Takes the platform's place and writes down web view calls instead of carrying them out. A call
// to webViewGoBack counts only when it asks to close; a mere step back leaves the number as it is.
class WebRecorder : public PlatformHost {
public:
    void openWebView(const std::string& address, Area area) override { opened.emplace_back(address, area); }
    void webViewGoBack(bool close) override { closes += close ? 1 : 0; }

    std::vector<std::pair<std::string, Area>> opened;
    int closes = 0;
};

class Panels : public PackedUi {
protected:
    // The host is a member and so already built when this body runs. The binding is undone in the
    // destructor's body, before the member is destroyed, so no pointer to a dead host stays
    // behind.
    Panels() { PlatformHost::bind(&host); }
    ~Panels() override { PlatformHost::bind(nullptr); }

    WebRecorder host;
};

} // namespace

TEST_F(Panels, TheCommunityPanelPlacesItsTextByWhetherTheCodeIsOffered)
{
    for (const int condition : {1, 0}) {
        // Set before the panel opens, and the panel is closed at the end of each round, so that
        // the second round lays its texts out under the other condition.
        tables.commonValue(kCodeValue, 1, condition);
        ASSERT_TRUE(CUICommunity::getInstance()->openUI());
        wait(0.5f);
        // Without the code, Word_3 is missing and Word_4 moves up by 54, from 696 to 750.
        EXPECT_EQ(shown("Word_4")->getPosition(), (condition == 1 ? engine::Vec2{102, 696} : engine::Vec2{102, 750}));
        EXPECT_EQ(shown("Word_3") != nullptr, condition == 1);
        EXPECT_TRUE(shown(ToWordString(52619))) << "each content word in a text of its own";
        EXPECT_TRUE(shown(ToWordString(52617)));
        if (condition == 1)
            shot("community");
        tap("Button_038");
        wait(0.5f);
        EXPECT_FALSE(shown("Word_4"));
    }
}

TEST_F(Panels, TheWebPageOpensInItsAreaAndClosesWithThePopup)
{
    ASSERT_TRUE(CUIWebPage::getInstance()->openUI("https://example.org/event?user={gid}"));
    wait(0.5f);
    ASSERT_EQ(host.opened.size(), 1u);
    // The placeholder must have been replaced by the time the address reaches the platform.
    EXPECT_EQ(host.opened[0].first.find("{gid}"), std::string::npos);
    EXPECT_GT(host.opened[0].second.width, 0);
    // The title is empty until setTitle gives it a text, which shown() then finds by its wording.
    EXPECT_EQ(CUIWebPage::getInstance()->view()->text("Word")->getText(), "");
    CUIWebPage::getInstance()->setTitle("Harvest festival");
    EXPECT_TRUE(shown("Harvest festival"));
    shot("web-page");

    tap("Button_038");
    wait(0.5f);
    EXPECT_EQ(host.closes, 1);
    EXPECT_FALSE(shown("Harvest festival"));

    ASSERT_TRUE(CUIWebPage::getInstance()->openUI(""));
    wait(0.5f);
    // The popup itself still opens on an empty address, as its frame shows; the count stays at the
    // one web view from before.
    EXPECT_EQ(host.opened.size(), 1u) << "no address, no web view";
    EXPECT_TRUE(shown("Frame_100"));
}

TEST_F(Panels, TheWebPageClosesItsWebViewHoweverItCloses)
{
    GameLogic::Instance().SetGameState(E_GameState::Ready); // the back key waits for a ready session
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"the close button", [this] { tap("Button_038"); }},
        {"the background",
         [this] {
             // A touch near the screen's corner, outside the page, stands for the background.
             hold({20, 20}, 0);
         }},
        {"the back key", [] { uicontroler::UIControler::getInstance()->mainMenuCloseUI(); }},
    };
    for (const auto& [way, close] : ways) {
        ASSERT_TRUE(CUIWebPage::getInstance()->openUI("https://example.org/event"));
        wait(0.5f);
        // The recorder keeps counting through all three ways, so each round compares with its own
        // start. Asking for exactly one more also catches a way that closes the web view twice.
        const int closes = host.closes;
        close();
        wait(0.5f);
        EXPECT_EQ(host.closes, closes + 1) << way;
        EXPECT_FALSE(CUIWebPage::getInstance()->isOnTop()) << way;
    }
}

TEST_F(Panels, HidingTheAnnouncementsClosesTheirWebView)
{
    auto* notice = uicontroler::CUINoticeInfo::getInstance();
    ASSERT_TRUE(notice->openUI());
    wait(0.5f);
    ASSERT_TRUE(shown("Button_038"));
    const int closes = host.closes;
    // Only the view is hidden and the page stays open. The close is expected at once, with no
    // frame run in between.
    notice->view()->setVisible(false);
    EXPECT_EQ(host.closes, closes + 1);
    // The page has to be visible again before its button can be tapped. Hiding gave the first
    // close and the button gives the second, hence + 2 in all.
    notice->view()->setVisible(true);
    tap("Button_038");
    wait(0.5f);
    EXPECT_EQ(host.closes, closes + 2) << "closing the page hides the frame, which closes its web view once";
    // Once closed, the page may have dropped its view or merely hidden it, and either will do.
    EXPECT_FALSE(notice->view() && notice->view()->isVisible());
}

TEST_F(Panels, TheNoticesKeepTheirTitleAndWebPageInSightOnAShortScreen)
{
    for (const float height : {960.0f, 1136.0f}) {
        // The screen must have its size before getInstance() makes the notice. 960 is shorter than
        // the design height of 1136, and the second height matches it.
        engine::viewport().setFrameSize({640, height});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        auto* notice = uicontroler::CUINotice::getInstance(); // fitted to the screen as it is made
        for (const NoticeType kind : {NoticeType::Maintenance, NoticeType::UpdateRequired}) {
            ASSERT_TRUE(notice->openUI(kind, [](bool) {}));
            wait(3);
            const engine::Rect title = notice->view()->find("UI_062_003")->getWorldBox();
            const engine::Rect frame = notice->view()->find("Frame_070")->getWorldBox();
            const engine::Rect screen = engine::viewport().visibleRect();
            EXPECT_LE(title.top(), screen.top()) << height << ": the title is whole";
            EXPECT_LE(frame.top(), screen.top()) << height << ": the frame's top is in sight";
            // The title's top may lie at most 20 below the frame's top: with the frame ending at
            // 1000, it must be at 980 or higher.
            EXPECT_GE(title.top(), frame.top() - 20) << height << ": the title stays on the frame's top";
            // The web view stands where it does on every screen (the journeys see what the platform is given).
            const engine::Rect web = notice->view()->webArea();
            EXPECT_EQ(web, engine::Rect(57, 458, 525, 520)) << height;
            // The web area ends at 458 + 520 = 978, so the title's foot may not go below 977.
            EXPECT_LE(web.top(), title.bottom() + 1) << height << ": the title leaves the web page whole";
            EXPECT_GE(title.size.height, 60) << height << ": the title stays readable";
            notice->closeUI();
            wait(1);
        }
        // A kept instance would still be fitted to the previous height, so the next round needs a
        // new one.
        uicontroler::CUINotice::destroyInstance();
    }
}

TEST_F(Panels, TheNoticeDimsEveryCornerOfTheScreenBehindIt)
{
    // White ground reaching from -500 to 1500 both ways, behind everything else. A corner that the
    // notice fails to dim would show up bright in the screenshot.
    engine::ColorLayer* ground = engine::ColorLayer::create(engine::kWhite, {2000, 2000});
    ground->setPosition({-500, -500});
    engine::director().runningScene()->addChild(ground, -1);
    for (const float height : {960.0f, 1136.0f, 1386.0f}) {
        engine::viewport().setFrameSize({640, height});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        auto* notice = uicontroler::CUINotice::getInstance();
        ASSERT_TRUE(notice->openUI(NoticeType::UpdateOffered, [](bool) {}));
        wait(3);
        const engine::Image screen = engine::takeScreenshot();
        // The samples lie two pixels in from each edge: in a picture 640 wide, columns 2 and 637.
        // Since the ground is white, the red channel is enough to tell whether it was dimmed to
        // below half.
        for (const auto& [column, row] :
             {std::pair{2, 2}, {screen.width - 3, 2}, {2, screen.height - 3}, {screen.width - 3, screen.height - 3}})
            EXPECT_LT(screen.at(column, row).r, 128) << height << " at " << column << ", " << row;
        notice->closeUI();
        wait(1);
        uicontroler::CUINotice::destroyInstance();
    }
}
