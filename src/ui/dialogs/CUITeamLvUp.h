// The popup that tells what a rise of the player's level has brought.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

struct TeamLevelUp {
    int oldLevel = 0;
    int newLevel = 0;
    int powerBefore = 0;
    int powerAfter = 0;
};

class UITeamLvUp final : public View {
public:
    explicit UITeamLvUp(std::function<void()> exit);

    void playAction(const TeamLevelUp& rise);

private:
    Panel light_;
};

namespace uicontroler {

class CUITeamLvUp final : public Screen<CUITeamLvUp, UITeamLvUp, eUIName::TeamLvUp, TopLayerCUI> {
public:
    CUITeamLvUp() { settings().hidesWithItsView = false; }
    /// Nothing happens when the two levels are equal.
    void openUI(TeamLevelUp rise);
    /// Holds a rise back until the reward popup closes.
    void preloadLvUpData(const TeamLevelUp& rise) { heldBack_ = rise; }
    void openUIWithAlreadyData() { openUI(heldBack_); }

    void closeUI() override;
    bool isVisible() const { return view() && view()->isVisible(); }

private:
    engine::Node* makeView() override
    {
        return engine::make<UITeamLvUp>([this] { closeUI(); });
    }

    TeamLevelUp heldBack_;
};

} // namespace uicontroler
