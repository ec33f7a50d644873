// A titled panel of scrolling text, shown and hidden without the stack.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

class UITextInfomation final : public View {
public:
    UITextInfomation();

    void setTitle(std::string_view title) { setText("Word_1", title); }
    /// As a list, its numbered items get hanging indents.
    void setContent(std::string_view content, bool asList);

private:
    engine::ScrollView* scroll_ = engine::ScrollView::create();
    engine::Text* plain_;
    engine::Node* list_ = engine::make<engine::Node>();
};

namespace cuimessage {

class CUITextInfomation final
    : public uicontroler::Screen<CUITextInfomation, UITextInfomation, eUIName::TextInfomation> {
public:
    void open(std::string_view content, std::string_view title, bool asList);
    void clear();

private:
    engine::Node* makeView() override { return engine::make<UITextInfomation>(); }
};

} // namespace cuimessage
