// The view of a contest's rules and rewards.
#pragma once

#include "screens/guild/rank/CUIRule.h"
#include "ui/screen/View.h"

// Shows the contest's rules, the player's own rewards and those of each tier. Clicks go out
// through the two callbacks given at construction.
class UIRule final : public View {
public:
    struct RuleRewardData {
        std::string name;
        std::vector<RewardItem> items;
    };

    UIRule(std::function<void()> onClose, std::function<void()> onClaim);

    void setData(uicontroler::CUIRule::ERuleCoinType coin, int rank, const std::vector<RewardItem>& items);
    void setClaimBtnTouchEnable(bool enable);
    void setEventTimeByUIWordID(int word);
    void addRankReward(std::vector<RuleRewardData> tiers);
    void cleanupVec();

private:
    void setRankRewardIcon();
    void setRankRewardData(int i);

    /// The widgets of one tier's row.
    struct RuleRewardIcon {
        engine::ImageView* background;
        engine::Text* name;
        engine::ScrollView* items;
    };

    std::vector<RuleRewardData> tiers_;
    // Plain pointers to children of tierArea_, so this list must be cleared whenever those
    // children are removed.
    std::vector<RuleRewardIcon> tierRows_;
    engine::Button* claim_;
    engine::ScrollView* items_;
    engine::ScrollView* tierArea_;
    // Also the index of the next tier to build; it grows by one a tick.
    int tiersShown_ = 0;
};
