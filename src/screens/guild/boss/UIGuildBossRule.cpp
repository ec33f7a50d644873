/*
 * Fills a scrolling list with the raid's rules in one pass at construction: the rules text, then a
 * heading and reward rows for the guild, then the same for the player. getRuleCom makes the text
 * rows and headings, getRuleRewardCom the rows with items, and the list places them once they are
 * all in. Nothing is refreshed afterwards, so a change in the tables shows only in a newly built
 * view.
 */
#include "screens/guild/boss/UIGuildBossRule.h"

#include "data/tables/Tables.h"
#include "screens/guild/hall/GuildWidgets.h"
#include "ui/widgets/UIItemCom.h"
#include "ui/widgets/UITypesettingScrollView.h"

using namespace engine;

namespace {

enum class Word {
    GuildReward = 56509,
    PersonalReward = 56510,
    GuildRewards = 56516,
    PersonalRewards = 56517,
    RulesTitle = 56550,
    Rules = 56551,
};

constexpr Size kRewardRow{530, 140};
constexpr float kItemScale = 0.6f;
constexpr float kItemStep = 84;
// Personal thresholds are stored in units of this size: a threshold of 5 is shown as 50000. Guild
// thresholds are shown as they stand.
constexpr int kPersonalScale = 10000;

} // namespace

UIGuildBossRule::UIGuildBossRule(std::function<void()> exit) : View("GUI/UI_Guild/GuildBoss_Rule.ExportJson")
{
    blockTouches();
    loadPictures({"UI_000_049", "Frame_100"});
    onTap(button("Button_038"), std::move(exit));

    // rows_ is null until this line, so it has to come before the first row is added.
    rows_ = replaceWithTypesetting(*this, "ScrollView");

    rows_->addChild(getRuleCom(ToWordString(Word::RulesTitle), ToWordString(Word::Rules)));
    rows_->addChild(getRuleCom(ToWordString(Word::GuildRewards), ""));
    for (const auto& reward : TABLES::BossKillGuildReward::all())
        rows_->addChild(getRuleRewardCom(composeUIWord(Word::GuildReward, reward.threshold),
                                         {{reward.reward.item, reward.reward.count}}));
    rows_->addChild(getRuleCom(ToWordString(Word::PersonalRewards), ""));
    for (const auto& reward : TABLES::BossKillPersonalReward::all())
        rows_->addChild(getRuleRewardCom(composeUIWord(Word::PersonalReward, reward.threshold * kPersonalScale),
                                         {{reward.reward.item, reward.reward.count}}));
    // Placed last, since each row's height has to be final and each row added before the list can
    // lay them out.
    rows_->typesetChildren();
}

Widget* UIGuildBossRule::getRuleCom(const std::string& title, const std::string& text)
{
    Panel row = Panel::load("GUI/UI_Guild/GuildBoss_Rule_com1.ExportJson");
    Text* heading = row.text("Word_1");
    Text* body = row.text("Word_2");
    heading->setText(title);
    // The width is fixed and the height left at 0, so the text wraps and its height follows from
    // its length. The row's height is computed from that, so this comes before the measuring.
    body->setTextAreaSize({body->getContentSize().width, 0});
    body->setText(text);
    const float titleHeight = heading->getContentSize().height;
    // With a title 30 high and a body 100 high the row is 140 high, the title's centre stands at
    // 122 and the body at 104, 3 below the title's lower edge.
    const float height = body->getContentSize().height + titleHeight + 10;
    row.root()->setContentSize({row.root()->getContentSize().width, height});
    heading->setPositionY(height - 3 - titleHeight / 2);
    body->setPositionY(heading->getPositionY() - titleHeight / 2 - 3);
    return row.root();
}

Widget* UIGuildBossRule::getRuleRewardCom(const std::string& title, const std::vector<ItemDataInfo>& items)
{
    Panel row = Panel::load("GUI/UI_Guild/GuildBoss_Rule_com2.ExportJson");
    row.root()->setContentSize(kRewardRow);
    row.image("Frame_037_2");
    row.setText("Word", title);
    Node* grid = row.find<Node>("ItemGrid");
    for (std::size_t i = 0; i < items.size(); ++i) {
        UIItemCom* cell = UIItemCom::create();
        cell->setByItemID(items[i].itemId);
        cell->setNumAndAmount(0, items[i].count);
        cell->setShowInfomation(true);
        cell->setScale(kItemScale);
        // Further items stand 84 apart, upward from the grid's position; the constructor passes
        // one item a row.
        cell->setPosition(grid->getPosition() + Vec2{0, kItemStep * static_cast<float>(i)});
        row.root()->addChild(cell, grid->getLocalZOrder());
    }
    return row.root();
}
