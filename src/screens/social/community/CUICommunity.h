// The community panel: the player's invitation code, a few lines on the game's communities and their link buttons.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

/// UI word 52616 followed by the player's id in base 36.
std::string invitationCode(std::int64_t playerId);

class UICommunity final : public View {
public:
    struct Handlers {
        std::function<void()> facebook;
        std::function<void()> line;
        std::function<void()> twitter;
        std::function<void()> close;
    };

    explicit UICommunity(Handlers handlers);

    /// The code's line, and the first content text under it or in its place.
    void setCodeVisible(bool visible);
    void setTitle(const std::string& title) { setText("Word_1", title); }
    void setInnerTitle(const std::string& title) { setText("Word_2", title); }
    void setCode(const std::string& code) { setText("Word_3", code); }
    void setContent1(const std::string& text) { setText("Word_4", text); }
    /// Below the first content text.
    void setContent2(const std::string& text) { placeBelow("Word_5", "Word_4", text); }
    /// Below the second content text.
    void setContent3(const std::string& text) { placeBelow("Word_6", "Word_5", text); }

private:
    void placeBelow(const char* path, const char* above, const std::string& text);
};

namespace uicontroler {

class CUICommunity final : public Screen<CUICommunity, UICommunity, eUIName::Community, HalfMiddleLayerCUI> {
public:
    void setData();

    // The services' pages are not in the settings yet, so the link buttons lead nowhere.
    void onTouchFacebook() {}
    void onTouchLine() {}
    void onTouchTwitter() {}
    void onTouchClose() { closeUI(); }

    void reloadUIData() override { setData(); }

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
