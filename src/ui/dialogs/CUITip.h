// A loading screen with a hint and a hero's card; each showing brings the next pair.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

class UITip final : public View {
public:
    UITip();

    void setData(std::string_view hint, std::string_view picture);
    void playEnterAnimation();
    void playExitAnimation();

private:
    Panel card_;
    engine::ImageView* picture_ = engine::ImageView::create();
};

namespace uicontroler {

class CUITip final : public Screen<CUITip, UITip, eUIName::Tip, StandaloneCUI> {
public:
    bool openUI() override;
    void closeUI() override;
    void reloadUIData() override { updateData(); }

private:
    engine::Node* makeView() override;
    void checkData();
    void updateData();

    std::vector<std::string> hints_;
    std::vector<std::string> pictures_;
    std::size_t nextHint_ = 0;
    std::size_t nextPicture_ = 0;
};

} // namespace uicontroler
