/*
 * Turns the arguments stored by openUI into what the view shows. They are stored before the base
 * class opens the screen, so a reload during opening reads the new values, and loadData passes
 * them on at each reload. The claim request later sends the stored kind and sub-type, so it
 * concerns the contest the popup was opened for.
 */
#include "screens/guild/rank/CUIRule.h"

#include "data/tables/Tables.h"
#include "screens/guild/rank/UIRule.h"
#include "session/Commands.h"
#include "session/requests/RankRequests.h"

namespace uicontroler {
namespace {

constexpr int kGuildRaid = 3;

} // namespace

CUIRule::CUIRule()
{
    settings().showInfoBar = true;
    settings().tickerPosition = ScreenSettings::kTickerUnderInfoBar;
}

bool CUIRule::openUI(int rank, int rewardId, int kind, eGuildContestSubType sub, bool claimable)
{
    rank_ = rank;
    rewardId_ = rewardId;
    kind_ = kind;
    sub_ = sub;
    claimable_ = claimable;
    return Screen::openUI();
}

engine::Node* CUIRule::makeView()
{
    return engine::make<UIRule>([this] { closeUI(); }, [this] { sendGetRewardRequest(); });
}

int CUIRule::getEventTimeUIWordID(int kind)
{
    switch (kind) {
    case 2: return 55034;
    case 3: return 56598;
    case 5: return 55089;
    // Also serves kind 0, which CUIRank passes when no contest is on show.
    default: return 55044;
    }
}

CUIRule::ERuleCoinType CUIRule::getCoinType(int kind)
{
    return kind == kGuildRaid ? ERuleCoinType::Hidden : ERuleCoinType::Shown;
}

std::vector<RewardItem> CUIRule::getItemIDsByRewardID(int rewardId)
{
    // Empty places are skipped, not taken as the end: items 7, 0, 9 give 7 and 9.
    std::vector<RewardItem> items;
    if (const auto* reward = TABLES::Reward::find(rewardId))
        for (const auto& stack : reward->items)
            if (stack.item != 0)
                items.push_back({stack.item, stack.count});
    return items;
}

void CUIRule::loadData()
{
    if (!view())
        return;
    view()->cleanupVec();
    view()->setData(getCoinType(kind_), rank_, getItemIDsByRewardID(rewardId_));
    view()->setClaimBtnTouchEnable(claimable_);
    view()->setEventTimeByUIWordID(getEventTimeUIWordID(kind_));
    std::vector<UIRule::RuleRewardData> tiers;
    // The table numbers sub-types one higher than the enum: a sub_ of value 1 takes the tiers
    // whose subType is 2.
    for (const auto& tier : TABLES::PointReward::all())
        if (tier.contestKind == kind_ && tier.subType == static_cast<int>(sub_) + 1)
            tiers.push_back({ToWordString(tier.nameWord), getItemIDsByRewardID(tier.reward)});
    view()->addRankReward(std::move(tiers));
}

void CUIRule::sendGetRewardRequest()
{
    SEND_COMMAND(RequestGetRankReward, kind_, sub_);
}

} // namespace uicontroler
