// The popup in which the leader or the deputy writes the leader's word.
#pragma once

#include "ui/screen/Screen.h"

#include <string>

class UIGuild_LeaderWord;

namespace uicontroler {

class CUIGuild_LeaderWord final
    : public Screen<CUIGuild_LeaderWord, UIGuild_LeaderWord, eUIName::Guild_LeaderWord, HalfMiddleLayerCUI> {
public:
    static constexpr std::size_t kMostBytes = 150;

    CUIGuild_LeaderWord() = default;

    bool createUI() override;
    void reloadUIData() override;
    void pressCloseBtn() { closeUI(); }
    /// Stores the text in the player's guild record, cut to whole characters that fit, and sends the record.
    void pressOKBtn(const std::string& text);
    /// The answer was stored: a toast, and the popup goes.
    void setSuccess();

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
