/*
 * Shows a titled text in a scroll view, either as plain text or as a laid-out list. Both forms
 * live in the same scroll view and are filled on each call; setContent makes one visible and sizes
 * the scrolling area to it.
 */
#include "ui/dialogs/CUITextInfomation.h"

#include "ui/text/Fonts.h"
#include "ui/text/TextManager.h"

namespace {

constexpr engine::Size kListSize(379, 319);
constexpr float kFontSize = 22;

} // namespace

UITextInfomation::UITextInfomation()
    : View("GUI/UI_Shared/FrameInfo_4.ExportJson"), plain_(engine::Text::create("", kTextFont, kFontSize))
{
    swallowTouches("Frame_008");
    text("Word_1")->setFontName(kTextFont);
    setTitle("");
    for (const char* closer : {"UI_000_049", "Button_038"})
        onTap(closer, [this] { setVisible(false); });

    scroll_->setContentSize(kListSize);
    scroll_->setPosition({10, 6});
    find("Frame_101")->addChild(scroll_, 5);
    // Anchored at its top left corner, the text hangs down from the position setContent gives it.
    plain_->setAnchorPoint({0, 1});
    plain_->setTextAreaSize({kListSize.width, 0});
    scroll_->addChild(plain_);
    scroll_->addChild(list_);
}

void UITextInfomation::setContent(std::string_view content, bool asList)
{
    plain_->setText(content);
    list_->removeAllChildren();
    TextManager::setTextByRule1(list_, content, kListSize.width, engine::kWhite, kFontSize, kTextFont);
    plain_->setVisible(!asList);
    list_->setVisible(asList);

    engine::Node* shown = asList ? list_ : plain_;
    scroll_->setInnerContainerSize(shown->getContentSize());
    // The height is read back from the scroll view, so the content starts at the top of the area
    // as it was really set.
    shown->setPosition({0, scroll_->getInnerContainerSize().height});
    scroll_->jumpToTop();
}

namespace cuimessage {

void CUITextInfomation::open(std::string_view content, std::string_view title, bool asList)
{
    if (!showView())
        return;
    view()->setContent(content, asList);
    view()->setTitle(title);
}

void CUITextInfomation::clear()
{
    // Emptying goes through open, which also shows the panel, so hideView has to come last.
    // Without a view there is nothing to empty, and none is built for it.
    if (view())
        open("", "", false);
    hideView();
}

} // namespace cuimessage
