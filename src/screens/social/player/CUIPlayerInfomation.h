// The card of another player that a list hands over: head, name, guild, level and id, and three things to do.
#pragma once

#include "ui/screen/Screen.h"

class UIPlayerInfomation;

namespace uicontroler {

class CUIPlayerInfomation final
    : public Screen<CUIPlayerInfomation, UIPlayerInfomation, eUIName::PlayerInfomation, HalfMiddleLayerCUI> {
public:
    CUIPlayerInfomation() { settings().tickerPosition = ScreenSettings::kTickerDefault; }

    bool openUI(std::int64_t playerId, int level, const std::string& name, const std::string& guildName, int guildId,
                int headIcon, int headFrame);
    void updateUI();
    void reloadUIData() override {}
    bool createUI() override;
    void closeUI() override;

    void GoToExit() { closeUI(); }
    void onTouchInviteFriendBtn();
    void onTouchAddBlacklistBtn();
    void onTouchWisperBtn();

private:
    engine::Node* makeView() override;

    std::int64_t playerId_ = 0;
    std::int64_t guildId_ = 0;
    int level_ = 0;
    int headIcon_ = 0;
    int headFrame_ = 0;
    std::string name_;
    std::string guildName_;
};

} // namespace uicontroler
