// The guilds that the server suggests or that a search found, each with a join button.
#pragma once

#include "session/frames/GuildFrames.h"
#include "ui/screen/Screen.h"

#include <vector>

class UIGuild_Suggest;

namespace uicontroler {

class CUIGuild_Suggest final
    : public Screen<CUIGuild_Suggest, UIGuild_Suggest, eUIName::Guild_Suggest, HalfMiddleLayerCUI> {
public:
    CUIGuild_Suggest();

    /// Once for each frame of a reply; the rows are built after the last one.
    void setSuggestInfos(bool finalFrame, const std::vector<GuildView>& guilds);
    void applySuggestGuild(int guildId);
    void showJoinResult(eGUILD_RESULT result);
    void closeUI() override;
    void reloadUIData() override;

private:
    engine::Node* makeView() override;

    int joinedGuildId_ = 0;
};

} // namespace uicontroler
