/*
 * Fills a popup with a row for each reward that can be shown, and runs what has to follow its
 * closing. open shows the view and hands it the rewards; rowFor turns each into a widget or null,
 * and setRewardItem stacks the widgets and fits the frame to them. The close button reaches
 * CUIShowReward::closeUI through the callback given to the view; that brings up a held-back
 * level-up and then calls the one-time close event. Only afterwards does the view announce gained
 * VIP experience.
 */
#include "ui/dialogs/CUIShowReward.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "session/GameObjs.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/dialogs/CUITeamLvUp.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemCom.h"

namespace {

using Kind = UIShowReward::Kind;
using Reward = UIShowReward::RewardDataBase;

constexpr WordId kTitleWord = 8;
constexpr engine::Size kLargestList(345, 294);
constexpr engine::Size kLargestFrame(450, 450);
constexpr float kMargin = 20;
constexpr const char* kRowLayout = "GUI/UI_Daily/DailyInfo_1.ExportJson";
constexpr const char* kPlaceholder = "UI_053_001";

// These kinds differ only in their picture and share one row layout. A kind that neither stands
// here nor has its own branch in rowFor gets no row.
constexpr std::pair<Kind, const char*> kAmountPictures[] = {
    {Kind::Crystals, "UI_053_003.pkm"},     {Kind::Energy, "UI_053_004.pkm"},
    {Kind::CrusadeMoney, "UI_053_005.pkm"}, {Kind::PvpMoney, "UI_053_006.pkm"},
    {Kind::BlueCrystals, "UI_053_007.pkm"}, {Kind::TeamExp, "UI_053_008.pkm"},
    {Kind::VipExp, "UI_053_009.pkm"},       {Kind::FriendMoney, "UI_053_010.pkm"},
    {Kind::SweepTickets, "UI_053_012.pkm"}, {Kind::RedCrystals, "UI_053_011.pkm"}};

Panel rowWithAmount(const char* layout, int amount)
{
    const Panel row = Panel::load(layout);
    row.setText("Word", fmt::format("X{}", amount));
    return row;
}

// The cell takes over the placeholder's position, moved sideways by shift, so the position must be
// read before the placeholder is removed.
engine::Widget* rowWithCell(engine::Node* cell, float scale, float shift, int count)
{
    const Panel row = rowWithAmount(kRowLayout, count);
    cell->setScale(scale);
    addAt(row.root(), cell, row.find(kPlaceholder)->getPosition() + engine::Vec2(shift, 0));
    row.find(kPlaceholder)->removeFromParent();
    return row.root();
}

engine::Widget* rowWithText(const std::string& text)
{
    const Panel row = Panel::load(kRowLayout);
    row.find(kPlaceholder)->removeFromParent();
    row.setText("Word", text);
    row.find("Word")->setAnchorPoint({0.5f, 0.5f});
    return row.root();
}

UIHeadCom* headOf(int heroId)
{
    UIHeadCom* head = UIHeadCom::create();
    head->setHeadByHeroID(heroId);
    // An owned hero's head is set again with the player's own step and star levels; otherwise the
    // head stays as the id alone made it.
    if (const Hero* owned = GameObjs::GetPlayerInfoMgr().GetHero(heroId))
        head->setHeadAndStepLvByHeroID(heroId, owned->GetStepLv(), owned->GetStarLv());
    return head;
}

/// Null for a reward that is not shown.
engine::Widget* rowFor(const Reward& reward)
{
    // Looked up for every kind, although a is an item id only for HeroCard and Item; the other
    // branches ignore the result. A card or item without a table record matches no later branch
    // and ends as null.
    const auto* item = TABLES::Item::find(reward.a);
    if (reward.kind == Kind::HeroCard && item)
        return rowWithCell(headOf(item->value), 0.53f, -3, reward.b);
    if (reward.kind == Kind::Item && item) {
        UIItemCom* cell = UIItemCom::create();
        cell->setByItemID(reward.a);
        return rowWithCell(cell, 0.5f, 3, reward.b);
    }
    if (reward.kind == Kind::GameMoney) {
        const Panel row = rowWithAmount("GUI/UI_Daily/DailyInfo_2.ExportJson", reward.a);
        row.loadPictures({"UI_036_002"});
        return row.root();
    }
    if (reward.kind == Kind::Word || reward.kind == Kind::ComposedWord)
        return rowWithText(reward.kind == Kind::Word ? ToWordString(reward.a) : composeUIWord(reward.a, reward.b));

    for (const auto& [kind, picture] : kAmountPictures)
        if (kind == reward.kind) {
            const Panel row = rowWithAmount(kRowLayout, reward.a);
            row.setPicture(kPlaceholder, picture);
            return row.root();
        }
    return nullptr;
}

} // namespace

UIShowReward::UIShowReward(std::function<void()> close) : close_(std::move(close))
{
    setAnchorPoint({0, 0});
    addChild(frame_);
    frame_->setTitle(ToWordString(kTitleWord));
    frame_->setCloseBtnTouchEventListener([this] { onCloseBtnTouchEvent(); });
    addAt(frame_, list_, {5, 5}, 10);
}

// Stacks the rows upwards from the bottom margin, going through the rewards backwards so that the
// first ends on top. Two rows 60 high lie at y 20 and 80, which makes a total of 160. Rewards
// without a row take no space, but stay in rewards_ for the closing.
void UIShowReward::setRewardItem(std::vector<RewardDataBase> rewards)
{
    list_->removeAllChildren();
    rewards_ = std::move(rewards);

    float y = kMargin;
    for (auto reward = rewards_.rbegin(); reward != rewards_.rend(); ++reward)
        if (engine::Widget* row = rowFor(*reward)) {
            addAt(list_, row, {(kLargestList.width - row->getContentSize().width) / 2 + 35, y});
            // Dropping the fraction of the height keeps each row at a whole y.
            y += std::trunc(row->getContentSize().height);
        }

    const float total = y + kMargin;
    const float shown = std::min(total, kLargestList.height);
    // The frame is always 156 higher than the visible list: a total of 160 gives 316. Six rows of
    // 60 give a total of 400, so the list stops at 294, the frame at 450, and the rest is reached
    // by scrolling.
    frame_->setFrameSize({kLargestFrame.width, kLargestFrame.height - kLargestList.height + shown});
    list_->setContentSize({kLargestList.width, shown});
    list_->setInnerContainerSize({kLargestList.width, total});
    list_->jumpToTop();
}

void UIShowReward::onCloseBtnTouchEvent()
{
    // A copy, since closing may open this popup again with other rewards.
    const std::vector<RewardDataBase> rewards = rewards_;
    close_();
    // The player's total is taken to include the gain already, so the value before it is found by
    // subtraction: a total of 120 with a gain of 20 is announced as 100 and 20.
    for (const RewardDataBase& reward : rewards)
        if (reward.kind == Kind::VipExp)
            ScreenRegistry::instance().hooks().showVipGain(static_cast<int>(GameObjs::player().GetVipExp()) - reward.a,
                                                           reward.a);
}

namespace uicontroler {

void CUIShowReward::open(std::vector<UIShowReward::RewardDataBase> rewards)
{
    // If either step fails, the rewards are dropped without a sound.
    if (!openUI() || !showView())
        return;
    AudioManager::getInstance()->playEffsound_mission_gift();
    view()->setRewardItem(std::move(rewards));
}

void CUIShowReward::closeUI()
{
    TopLayerCUI::closeUI();
    // With nothing held back, both levels are 0 and therefore equal, and the call does nothing.
    CUITeamLvUp::getInstance()->openUIWithAlreadyData();
    // The member is emptied before the call, so the callback can set a new close event without
    // having it wiped out afterwards.
    if (const auto closed = std::exchange(closed_, {}))
        closed();
}

} // namespace uicontroler
