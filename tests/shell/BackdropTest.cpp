// The town's blurred backdrop, which no screen of the game opens.
#include "engine/base/Files.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Viewport.h"
#include "shell/hud/CUIMainUI.h"
#include "tests/shell/ShellTest.h"

using Backdrop = ShellTest;
using uicontroler::CUIMenuSceneUIBack;

TEST_F(Backdrop, CoversTheVisibleWidthFromTheCornerHidesAndGoes)
{
    launch();
    frame();
    CUIMenuSceneUIBack& back = *CUIMenuSceneUIBack::getInstance();
    back.openUI();
    frame();
    engine::ImageView* picture = back.view();
    ASSERT_TRUE(picture);
    const engine::Rect box = picture->getWorldBox();
    EXPECT_NEAR(box.size.width, engine::viewport().visibleSize().width, 0.5f);
    EXPECT_NEAR(box.origin.x, 0, 0.5f);
    EXPECT_NEAR(box.origin.y, 0, 0.5f);
    EXPECT_TRUE(picture->isTouchEnabled()) << "it swallows the touches of what lies behind it";
    // The folder comes first, so that the picture can be written where none has been before.
    engine::files::makeFolder(VORNHALE_CONTENT "/../screens/shell");
    EXPECT_TRUE(engine::takeScreenshot().savePng(VORNHALE_CONTENT "/../screens/shell/town-backdrop.png"));

    // With false the picture is only hidden, with true it is taken down. Its pointer is compared
    // below, so it has to live through the hiding.
    back.closeUI(false);
    EXPECT_TRUE(back.ishide());
    back.openUI();
    EXPECT_EQ(back.view(), picture) << "a hidden backdrop is shown again, not built again";
    EXPECT_FALSE(back.ishide());

    back.closeUI(true);
    // The removal gets a frame to take effect. The backdrop object itself outlives its view and
    // then reports itself hidden, so it can still be asked.
    frame();
    EXPECT_FALSE(back.view());
    EXPECT_TRUE(back.ishide());
}
