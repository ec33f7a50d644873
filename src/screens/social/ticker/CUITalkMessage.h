// The chat ticker over every screen from the home town on: it follows the screen on top, and opens the chat.
#pragma once

#include "screens/social/ticker/UITalkMessage.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

/// Where the ticker stands, as every stacked controller's settings give it (`ScreenSettings::tickerPosition`).
using eTalkMessagePos = int;

class CUITalkMessage final : public Screen<CUITalkMessage, UITalkMessage, eUIName::TalkMessage, StandaloneCUI> {
public:
    CUITalkMessage() { setRedPointMask(RedPoint::Action); }

    bool openUI() override;
    /// Dropped before the home town and while there is no ticker.
    void openUI(const std::string& text, EChatType kind);
    void closeUI() override { hideUI(true); }
    /// With `remove` the view goes as well.
    void closeUI(bool remove);
    void hideUI(bool hide) override;
    void setRefresh() override;
    void handleDisplay() override;
    void setTalkMessagePos(eTalkMessagePos position);
    void onTouchTalkBtn();

private:
    engine::Node* makeView() override;

    engine::Vec2 defaultPos_;
};

} // namespace uicontroler
