/*
 * Shows one text, chosen by its word id, and fits the popup to the text's height. openUI stores
 * the id, and each reload hands it to the view, which replaces the text, measures it and moves the
 * frames, title, button and scroll view by the difference from the present height. Since the view
 * starts from its present sizes, reloading the same text moves nothing further.
 */
#include "screens/guild/rank/CUICommonInfo.h"

#include "ui/screen/View.h"
#include "ui/text/TextManager.h"

namespace {

enum class Word { Title = 57531 };

constexpr float kMostHeight = 400;
constexpr float kMargin = 10;
constexpr float kFontSize = 22;
constexpr const char* kFont = "Cambria.ttf";

} // namespace

/// The frame, its mask and its close button hide the popup.
class UICommonInfo final : public View {
public:
    explicit UICommonInfo(std::function<void()> onClose) : View("GUI/UI_SpecialStage/Info.ExportJson")
    {
        blockTouches();
        swallowTouches(image("Frame_100"));
        // onClose is copied here and moved on the next line; in the other order this handler would
        // be copied from a moved-from function.
        onTap(image("UI_000_049"), onClose);
        onTap(button("Button_038"), std::move(onClose));
        list_->setTouchEnabled(true);
        list_->setClippingEnabled(true);
        setWord("Word", Word::Title);
        text_->setCascadeOpacity(true);
        list_->addChild(text_);
        loadPictures({"Frame_101"});
    }

    void setData(int wordId)
    {
        // An id below 1 leaves the text and the layout as they are.
        if (wordId < 1)
            return;
        // Laying out adds lines to the node, so a text shown before goes first.
        text_->removeAllChildren();
        TextManager::setTextByRule1(text_, ToWordString(wordId), list_->getContentSize().width - 2 * kMargin,
                                    engine::kWhite, kFontSize, kFont);
        const float textHeight = text_->getContentSize().height;
        text_->setPosition({0, textHeight});
        const float listHeight = list_->getContentSize().height;
        // The list takes the text's height up to kMostHeight: a list of 300 with a text of 350
        // gives 50, a text of 900 gives 100, and a text shorter than the list gives a negative
        // value that shrinks the popup.
        float extra = textHeight - listHeight;
        if (listHeight + extra > kMostHeight)
            extra = kMostHeight - listHeight;
        for (const char* framed : {"Frame_100", "Frame_101"}) {
            engine::Node* frame = find(framed);
            frame->setPositionY(frame->getPositionY() - extra / 2);
            frame->setContentSize({frame->getContentSize().width, frame->getContentSize().height + extra});
        }
        find("Button_038")->setPositionY(find("Button_038")->getPositionY() - extra / 2);
        find("Word")->setPositionY(find("Word")->getPositionY() + extra / 2);
        list_->setPositionY(list_->getPositionY() - extra / 2);
        list_->setContentSize({list_->getContentSize().width, listHeight + extra});
        list_->setInnerContainerSize({list_->getContentSize().width, textHeight});
        list_->jumpToTop();
    }

private:
    engine::ScrollView* list_ = find<engine::ScrollView>("ScrollView");
    engine::Node* text_ = engine::make<engine::Node>();
};

namespace uicontroler {

CUICommonInfo::CUICommonInfo()
{
    settings().showInfoBar = true;
    settings().tickerPosition = ScreenSettings::kTickerUnderInfoBar;
}

bool CUICommonInfo::openUI(int wordId)
{
    wordId_ = wordId;
    return Screen::openUI();
}

engine::Node* CUICommonInfo::makeView()
{
    return engine::make<UICommonInfo>([this] { closeUI(); });
}

void CUICommonInfo::reloadUIData()
{
    if (view())
        view()->setData(wordId_);
}

} // namespace uicontroler
