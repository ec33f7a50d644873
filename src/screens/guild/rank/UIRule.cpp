/*
 * Fills a view loaded from an exported layout with the player's rank, a strip of reward items and
 * a scrolling list of reward tiers. The tier list is built over time: addRankReward stores the
 * tiers and starts a timer, and each tick adds one row until every tier has one, when the timer
 * cancels itself. Rows hang from the top of the scroll area, whose coordinates count from the
 * bottom, so a taller list moves the rows already there. cleanupVec has to run before a fresh
 * list, because the count of rows shown carries over otherwise.
 */
#include "screens/guild/rank/UIRule.h"

#include "ui/text/Fonts.h"
#include "ui/widgets/UIItemComEX.h"

using namespace engine;

namespace {

enum class Word { Title = 55033, Currency = 55037, Rank = 55039, Tiers = 55040, Earned = 55041 };

constexpr Vec2 kRankWithCoin{168, 858};
constexpr Vec2 kRankWithoutCoin{168, 875};
constexpr float kItemScale = 0.65f;
constexpr float kItemGap = 5;
constexpr float kFirstItemX = 4;
constexpr float kTierHeight = 140;
constexpr Size kTierSize{520, 140};
constexpr Size kTierStripSize{507, 95};
constexpr Color kTierTint{166, 166, 166};
constexpr Rect kTierInsets{25, 25, 1, 1};
constexpr float kTierNameSize = 20;
// A tier's parts stand in the tier area itself, each this far right and above the foot of the tier's row.
constexpr Vec2 kTierPlatePlace{8, 0};
// The name is anchored at half its height, so 113 is its middle; the item strip below it reaches
// from 7 to 7 + 95 = 102.
constexpr Vec2 kTierNamePlace{26, 113};
constexpr Vec2 kTierItemsPlace{14, 7};
constexpr int kTierPlateZ = 0, kTierNameZ = 1, kTierItemsZ = 2;

/// Lays the items out in a horizontal strip, from its left.
void fillStrip(ScrollView* strip, const std::vector<RewardItem>& items)
{
    strip->removeAllChildren();
    float x = kFirstItemX;
    for (const RewardItem& item : items) {
        UIItemComEX* cell = UIItemComEX::create(strip, EUIItemScaleKind::Unbuilt, 1);
        cell->setScaleEX(kItemScale);
        cell->setByItemID(item.itemId);
        cell->setNumAndAmount(0, item.count);
        cell->setShowInfomation(true);
        cell->setPositionEX({x, 1});
        // Two cells that report a width of 80 stand at 4 and 89, and the container ends up 174
        // wide. An empty list leaves it 4 wide.
        x += cell->getContentSize().width + kItemGap;
    }
    strip->setInnerContainerSize({x, strip->getInnerContainerSize().height});
}

} // namespace

UIRule::UIRule(std::function<void()> onClose, std::function<void()> onClaim)
    : View("GUI/UI_Rank/Rule.ExportJson"), claim_(button("FrameBtn_054")), items_(find<ScrollView>("ScrollView_1")),
      tierArea_(find<ScrollView>("ScrollView_2"))
{
    blockTouches();
    swallowTouches(image("Frame_100"));
    // Copied here and moved only on the next line, as both widgets close the view; the other order
    // would leave this one with an emptied function.
    onTap(image("UI_000_049"), onClose);
    onTap(button("Button_038"), std::move(onClose));
    onTap(claim_, std::move(onClaim));
    for (ScrollView* area : {items_, tierArea_}) {
        area->setTouchEnabled(true);
        area->setClippingEnabled(true);
        area->removeAllChildren();
    }
    items_->setDirection(ScrollView::Direction::Horizontal);
    setCaptions(
        {{"Word_1", Word::Title}, {"Word_3", Word::Currency}, {"Word_5", Word::Earned}, {"Word_6", Word::Tiers}});
    Node* label = find("Word_3");
    // Placed after setCaptions, because the offset takes in the width of the caption, which its
    // text decides.
    image("UI_000_063")->setPosition(label->getPosition() + Vec2(label->getContentSize().width + 20, 0));
    loadPictures({"Frame_101", "Frame_037_2", "Frame_010_1", "Frame_010_2", "Frame_010_3"});
}

void UIRule::setData(uicontroler::CUIRule::ERuleCoinType coin, int rank, const std::vector<RewardItem>& items)
{
    const bool shown = coin == uicontroler::CUIRule::ERuleCoinType::Shown;
    setShown({"Word_3", "UI_000_063"}, shown);
    find("Word_4")->setPosition(shown ? kRankWithCoin : kRankWithoutCoin);
    setText("Word_4", ToWordString(Word::Rank) + " " + to_string(rank));
    fillStrip(items_, items);
}

void UIRule::setClaimBtnTouchEnable(bool enable)
{
    setAvailable(claim_, enable);
}

void UIRule::setEventTimeByUIWordID(int word)
{
    setWord("Word_2", word);
}

// Stops the timer before the tiers go, and resets the container to the area's own size, from which
// the next list measures its growth. The row pointers are dropped along with the children they
// point to.
void UIRule::cleanupVec()
{
    timers().cancel("tiers");
    tiers_.clear();
    tierRows_.clear();
    tierArea_->removeAllChildren();
    tierArea_->setInnerContainerSize(tierArea_->getContentSize());
    tiersShown_ = 0;
}

// Replaces the tiers but keeps tiersShown_: without cleanupVec before it, rows already standing
// keep their old contents and only later ones are added.
void UIRule::addRankReward(std::vector<RuleRewardData> tiers)
{
    tiers_ = std::move(tiers);
    timers().every("tiers", 0, [this] { setRankRewardIcon(); });
}

// One tick of the timer: makes room for the whole list if needed, then builds and fills the next
// row.
void UIRule::setRankRewardIcon()
{
    const int count = static_cast<int>(tiers_.size());
    if (tiersShown_ >= count)
        return timers().cancel("tiers");
    const float needed = static_cast<float>(count) * kTierHeight;
    if (count > 3 && needed > tierArea_->getInnerContainerSize().height) {
        // Growing the container adds room at the top, so standing rows move up by the same amount
        // to keep their distance from it. From 420 to 700 for five tiers, the lift is 280.
        const float lift = needed - tierArea_->getInnerContainerSize().height;
        for (const RuleRewardIcon& row : tierRows_)
            for (Node* part : std::initializer_list<Node*>{row.background, row.name, row.items})
                part->setPositionY(part->getPositionY() + lift);
        tierArea_->setInnerContainerSize({tierArea_->getInnerContainerSize().width, needed});
    }
    const int i = tiersShown_;
    if (i >= std::ssize(tierRows_)) {
        // In a container 700 high, row 0 has its foot at 560 and row 4 at 0.
        const Vec2 foot{0, tierArea_->getInnerContainerSize().height - static_cast<float>(i + 1) * kTierHeight};
        RuleRewardIcon row{
            .background = ImageView::create(),
            .name = Text::create({}, kTextFont, kTierNameSize),
            .items = ScrollView::create(),
        };
        setPicture(row.background, "Frame_101.pkm");
        row.background->setColor(kTierTint);
        row.background->setScale9Enabled(true);
        row.background->setContentSize(kTierSize);
        row.background->setCapInsets(kTierInsets);
        row.background->setAnchorPoint({0, 0});
        row.background->setPosition(foot + kTierPlatePlace);
        row.name->setHorizontalAlignment(TextAlign::Left);
        row.name->setVerticalAlignment(VerticalAlign::Centre);
        row.name->setAnchorPoint({0, 0.5f});
        row.name->setPosition(foot + kTierNamePlace);
        row.items->setAnchorPoint({0, 0});
        row.items->setTouchEnabled(true);
        row.items->setClippingEnabled(true);
        row.items->setContentSize(kTierStripSize);
        row.items->setDirection(ScrollView::Direction::Horizontal);
        row.items->setPosition(foot + kTierItemsPlace);
        tierArea_->addChild(row.background, kTierPlateZ);
        tierArea_->addChild(row.name, kTierNameZ);
        tierArea_->addChild(row.items, kTierItemsZ);
        tierRows_.push_back(row);
    }
    setRankRewardData(i);
    ++tiersShown_;
}

void UIRule::setRankRewardData(int i)
{
    if (i >= std::ssize(tierRows_) || i >= std::ssize(tiers_))
        return;
    tierRows_[i].name->setText("Rank " + tiers_[i].name + ":");
    fillStrip(tierRows_[i].items, tiers_[i].items);
}
