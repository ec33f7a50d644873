// The popup that founds a guild: a name, an emblem paged through with arrows, and the price.
#pragma once

#include "ui/screen/Screen.h"

class UIGuildBuild;

enum class EGuildBuildType : int { Found = 0, EmblemOnly = 1 };

namespace uicontroler {

class CUIGuildBuild final : public Screen<CUIGuildBuild, UIGuildBuild, eUIName::GuildBuild, HalfMiddleLayerCUI> {
public:
    CUIGuildBuild();

    bool openUI(EGuildBuildType type);
    void touchBuildBtnEvent(int symbol, int frame, int background, const std::string& name);
    void touchCloseBtnEvent() { closeUI(); }
    void reloadUIData() override;

private:
    engine::Node* makeView() override;

    EGuildBuildType type_ = EGuildBuildType::Found;
};

} // namespace uicontroler
