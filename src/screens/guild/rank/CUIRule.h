// The rules and rewards of a guild contest: the player's rank, the reward it has earned, and the tiers of rewards.
#pragma once

#include "session/frames/RankFrames.h"
#include "ui/screen/Screen.h"

class UIRule;

/// One item of a reward, and its count.
struct RewardItem {
    int itemId = 0;
    int count = 0;
};

namespace uicontroler {

class CUIRule final : public Screen<CUIRule, UIRule, eUIName::Rule, HalfMiddleLayerCUI> {
public:
    enum class ERuleCoinType { Shown = 0, Hidden = 1 };

    CUIRule();

    bool openUI(int rank, int rewardId, int kind, eGuildContestSubType sub, bool claimable);
    void reloadUIData() override { loadData(); }

    static int getEventTimeUIWordID(int kind);
    static ERuleCoinType getCoinType(int kind);
    /// The items of a reward, without its empty places; none for an unknown reward.
    static std::vector<RewardItem> getItemIDsByRewardID(int rewardId);

private:
    engine::Node* makeView() override;
    void loadData();
    void sendGetRewardRequest();

    int rank_ = 0;
    int rewardId_ = 0;
    int kind_ = 0;
    bool claimable_ = true;
    eGuildContestSubType sub_ = eGuildContestSubType::Guilds;
};

} // namespace uicontroler
