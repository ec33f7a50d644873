// Shows one line of the opening battle's dialogue, and lets the script go on when it is touched.
#pragma once

#include "ui/screen/Screen.h"

class UIBattleTalk;

namespace uicontroler {

class CUIBattleTalk final : public Screen<CUIBattleTalk, UIBattleTalk, eUIName::BattleTalk> {
public:
    /// A talk that is showing keeps its text. One that cannot be shown goes on at once.
    void openUI(int talkId, std::function<void()> goOn);
    void closeUI(bool goOn);
    void setCallBack(std::function<void()> goOn) { goOn_ = std::move(goOn); }

    void destroyUI() override { closeUI(true); }

private:
    engine::Node* makeView() override;
    void runCallBack() const;

    int talkId_ = 0;
    std::function<void()> goOn_;
};

} // namespace uicontroler
