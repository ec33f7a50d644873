// The exploration map: the explore points of the guild's exploration, where a member starts a team in a slot with one
// of the own heroes.
#pragma once

#include "ui/screen/Screen.h"

class UIGuild_ExploreMap;

namespace uicontroler {

class CUIGuild_ExploreMap final
    : public Screen<CUIGuild_ExploreMap, UIGuild_ExploreMap, eUIName::Guild_ExploreMap, FullMiddleLayerCUI> {
public:
    CUIGuild_ExploreMap();

    /// For the team slot; the price is 0 for a normal slot, else the crystals the player agreed to pay.
    bool openUI(int slot, int price);
    void reloadUIData() override;
    void closeUI() override;
    void setIsPlayingAction(bool playing) override;

    void touchPoint(int pointIndex);
    void touchBtn(int pointIndex, int heroId);

    int slot() const { return slot_; }
    int price() const { return price_; }

private:
    engine::Node* makeView() override;
    void setData(UIGuild_ExploreMap& view);

    int slot_ = -1;
    int price_ = -1;
    bool firstShow_ = true;
};

} // namespace uicontroler
