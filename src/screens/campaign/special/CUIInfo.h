// What is special about a special level before it is fought: its battle buffs, a description and the friendly
// combinations that it favours.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

class UIInfo final : public View {
public:
    explicit UIInfo(std::function<void()> close);
    static UIInfo* createWithParam(std::function<void()> close);

    void setData(int battleId);

private:
    /// Each returns its section, or an empty panel when the battle has none of it.
    Panel addBuffs(int first, int second);
    Panel addDescription(int word);
    Panel addFriendlyCombinations(int kind);

    engine::ScrollView* content_ = find<engine::ScrollView>("ScrollView");
};

namespace uicontroler {

class CUIInfo final : public Screen<CUIInfo, UIInfo, eUIName::Info, HalfMiddleLayerCUI> {
public:
    bool openUI(int battleId);

    bool createUI() override;
    void reloadUIData() override;
    void touchCloseBtnEvent() { closeUI(); }

private:
    engine::Node* makeView() override;

    int battleId_ = 0;
};

} // namespace uicontroler
