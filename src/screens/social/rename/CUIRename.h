// The dialog in which the player takes a new name, at most once in 30 days.
#pragma once

#include "ui/screen/Screen.h"

class UIRename;

namespace uicontroler {

class CUIRename final : public Screen<CUIRename, UIRename, eUIName::Rename, HalfMiddleLayerCUI> {
public:
    CUIRename() { setRedPointMask(RedPoint::Player); }

    /// The settings and the arena offer a name by themselves until the dialog has been closed once.
    void openUnlessSeen();
    static void markAsSeen();

    /// Whether the 30 days since the last new name have passed.
    bool CheckRenameEnable() const;
    /// 30 less the whole days since the last new name.
    int getRemainRenameDay() const;

    void reloadUIData() override;
    void closeUI() override;

private:
    engine::Node* makeView() override;
    void SetPlayerName(const std::string& name);
};

} // namespace uicontroler
