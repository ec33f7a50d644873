// The guild's exploration: the guild's team slots, free or exploring, and the finished teams whose reward the player
// can collect. Teams are made on the exploration map; members join a running team with one hero each.
#pragma once

#include "session/frames/GuildRaidFrames.h"
#include "ui/screen/Screen.h"

#include <vector>

class UIGuild_Explore;

namespace uicontroler {

class CUIGuild_Explore final
    : public Screen<CUIGuild_Explore, UIGuild_Explore, eUIName::Guild_Explore, FullMiddleLayerCUI> {
public:
    static constexpr int kMostJoinedTeams = 3;
    static constexpr int kExtraSlotsValue = 554;

    CUIGuild_Explore();

    /// Refused, with a toast, for a player in no guild.
    bool openUI();
    void reloadUIData() override;

    /// Starts a data cycle; a request whose reply is still awaited is not sent again.
    void requestData();
    void clearBuffer();
    /// Merges one reply frame; the final one rebuilds both pages.
    void setData(const GuildExploreData* records, int count, bool last);
    void showStory();
    void closePage();

    // ---- What the view does.

    void createTeamEvent(int slot);
    void joinTeamEvent(const GuildExploreData& team);
    void getRewardEvent(const GuildExploreData& team);
    void exploreCompletedEvent();
    void touchInfoBtn();

    bool checkCanCreateTeam() const;
    bool checkCanJoinTeam() const;
    bool checkIsSelected(int heroId) const;
    void checkIsAddTeam(bool yes, int slot, int price);
    void getSelectedHeroID(int heroId, int teamId);
    void storyEnd();

    /// The price of the next extra slot: the row at the position of the extra slots now exploring; -1 without one.
    int extraSlotPrice() const;

    const std::vector<GuildExploreData>& slotList() const { return slots_; }
    const std::vector<GuildExploreData>& shownSlots() const { return shownSlots_; }
    const std::vector<GuildExploreData>& shownFinished() const { return shownFinished_; }

private:
    engine::Node* makeView() override;
    template <class Visit>
    void forEachShownTeam(Visit visit) const;

    std::vector<GuildExploreData> slots_;
    std::vector<GuildExploreData> finished_;
    std::vector<GuildExploreData> shownSlots_;
    std::vector<GuildExploreData> shownFinished_;
    GuildExploreData current_{};
};

} // namespace uicontroler
