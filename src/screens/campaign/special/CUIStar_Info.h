// The three star conditions of a special level, in a small popup.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

#include <array>

class UIStar_Info final : public View {
public:
    explicit UIStar_Info(std::function<void()> close);
    static UIStar_Info* createWithParam(std::function<void()> close);

    void setData(const std::array<std::string, 3>& conditions);
};

namespace uicontroler {

class CUIStar_Info final : public Screen<CUIStar_Info, UIStar_Info, eUIName::Star_Info, HalfMiddleLayerCUI> {
public:
    /// Opens nothing for a battle without a record.
    bool openUI(int battleId);

    bool createUI() override;
    void reloadUIData() override;
    void touchCloseBtnEvent() { closeUI(); }

private:
    engine::Node* makeView() override;

    std::array<std::string, 3> conditions_;
};

} // namespace uicontroler
