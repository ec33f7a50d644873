/*
 * Builds a scrolling column of captioned buttons and reports the id of the one tapped. The
 * controller first stores the buttons, the callback and the title, because the view is built later
 * from those members in makeView(). A view's buttons are fixed once built, so the controller
 * destroys it on closing and builds a new one for the next list.
 */
#include "ui/dialogs/CUISelectButtonList.h"

#include "ui/text/Fonts.h"

namespace {

constexpr engine::Size kListSize(345, 287);
constexpr float kPitch = 100;

} // namespace

UISelectButtonList::UISelectButtonList(const std::vector<ButtonInfo>& buttons, const Choice& chosen)
{
    setAnchorPoint({0, 0});
    addChild(frame_);

    auto* list = engine::ScrollView::create();
    list->setPosition({5, 7});
    list->setContentSize(kListSize);
    list->setInnerContainerSize({kListSize.width, kPitch * static_cast<float>(buttons.size())});
    frame_->addChild(list, 10);

    // The first button hangs half a pitch below the top of the container, whose height is read
    // back from the list. With three buttons and a height of 300 they stand at 250, 150 and 50.
    engine::Vec2 place(kListSize.width / 2, list->getInnerContainerSize().height - kPitch / 2);
    for (const ButtonInfo& info : buttons) {
        auto* button = engine::Button::create();
        setPicture(button, "FrameBtn_051.pkm");
        // Copies the callback and the id, since `info` and the constructor's arguments are gone by
        // the time of a tap.
        onTap(button, [chosen, id = info.id] { chosen(id); });
        button->setPosition(place);
        list->addChild(button, 1, info.id);

        auto* caption = engine::Text::create(info.text, kDisplayFont, 20);
        caption->setPosition(place);
        list->addChild(caption, 2);
        place.y -= kPitch;
    }
}

namespace uicontroler {

CUISelectButtonList::CUISelectButtonList()
{
    settings().showInfoBar = true;
    settings().tickerPosition = ScreenSettings::kTickerUnderInfoBar;
}

void CUISelectButtonList::openUI(std::vector<UISelectButtonList::ButtonInfo> buttons, UISelectButtonList::Choice chosen,
                                 std::string title)
{
    // Stored before the base opens the screen, as makeView() reads all three.
    buttons_ = std::move(buttons);
    chosen_ = std::move(chosen);
    title_ = std::move(title);
    if (!isOnTop())
        destroyUI(); // a list that another popup pushed aside still has its old buttons
    TopLayerCUI::openUI();
}

void CUISelectButtonList::closeUI()
{
    // Without this the next opening could find the old view and show its buttons.
    destroyUI();
    TopLayerCUI::closeUI();
}

engine::Node* CUISelectButtonList::makeView()
{
    auto* list = engine::make<UISelectButtonList>(buttons_, chosen_);
    list->setExitEvent([this] { closeUI(); });
    list->setTitle(title_);
    return list;
}

} // namespace uicontroler
