// The settings screen on the packed sample content.
#include "engine/render/Program.h"
#include "shell/settings/CUIGameSet.h"
#include "shell/settings/UIGameSet.h"
#include "tests/ui/PackedUi.h"

namespace {

using uicontroler::CUIGameSet;

class SettingsScreen : public PackedUi {
protected:
    SettingsScreen()
    {
        EXPECT_TRUE(CUIGameSet::getInstance()->openUI());
        wait(1.5f); // the screen's entrance
    }
    ~SettingsScreen() override { CUIGameSet::destroyInstance(); }

    static UIGameSet& page() { return *CUIGameSet::getInstance()->view(); }
    static engine::Widget* part(std::string_view path) { return page().find(path); }
};

// A player whose campaign has not reached the referral's stage sees the button and its label coloured grey, and its
// touch goes nowhere; the button keeps its own picture and shader, as it does once the stage is reached.
TEST_F(SettingsScreen, TheReferralButtonIsColouredGreyUntilTheStageIsReached)
{
    engine::Widget* button = part("Page_1/FrameBtn_054_6");
    engine::Widget* label = part("Page_1/Word_13");
    const auto expectLook = [button, label](bool enabled, engine::Color colour) {
        EXPECT_EQ(button->isTouchEnabled(), enabled);
        EXPECT_EQ(button->getColor(), colour);
        EXPECT_EQ(label->getColor(), colour);
        EXPECT_EQ(engine::ProgramCache::instance().keyOf(button->program()), "") << "coloured, not drawn grey";
    };
    constexpr engine::Color kGrey{166, 166, 166};
    expectLook(false, kGrey); // the sample player has won no stage
    page().setReferralCodeBtnEnable(true);
    expectLook(true, engine::kWhite);
    page().setReferralCodeBtnEnable(false);
    expectLook(false, kGrey);
}

} // namespace
