/*
 * Compares the damage of up to seven members a side, each side in its own column, with all bars
 * scaled to the greatest damage of either side. addMemberData fills and shows the rows;
 * playStartAction then works out the bars, the scroll height and the animation from what has been
 * added, so it belongs after the last member.
 */
#include "battleview/results/UIFightCount.h"

#include "ui/text/Fonts.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

namespace {

constexpr std::size_t kRows = 7;
constexpr std::size_t kRowsWithoutScrolling = 5;
constexpr float kRowHeight = 105;

} // namespace

UIFightCount::UIFightCount() : View("GUI/UI_GameCount/GameCount.ExportJson", Reading::Fresh)
{
    load("GUI/UI_Button/UIBtn_002.ExportJson", find("UIBtn_002"));
    load("GUI/UI_Shared/UI_Back_001.ExportJson", find("FrameInfo_001"));
    auto* list = find<engine::ScrollView>("ScrollView");
    list->setDirection(engine::ScrollView::Direction::Vertical);
    list->setBounceEnabled(true);
    list->setClippingEnabled(true);
    for (const char* text : {"WordTitle", "WordDamage1", "WordDamage2"})
        find<engine::Text>(text)->setFontName(kTextFont);
    for (std::size_t side = 0; side < damages_.size(); ++side)
        for (std::size_t index = 0; index < kRows; ++index) {
            const Panel unfilled = row(side, index);
            unfilled.root()->setVisible(false);
            unfilled.find<engine::Text>("WordEXP")->setFontName(kTextFont);
        }
}

Panel UIFightCount::row(std::size_t side, std::size_t index) const
{
    // The layout counts from 1 and the code from 0: side 1, index 2 is Member2/Member3.
    return panel(fmt::format("ScrollView/Member{}/Member{}", side + 1, index + 1));
}

void UIFightCount::addMemberData(EUIFightCountMemberType type, int heroId, int step, int stars, int damage)
{
    const auto side = static_cast<std::size_t>(type);
    if (damages_[side].size() == kRows)
        return;
    // The row is chosen before the damage is stored, while the size is still the index of the next
    // free row.
    const Panel next = row(side, damages_[side].size());
    damages_[side].push_back(damage);
    next.root()->setVisible(true);
    next.setNumber("WordEXP", damage);
    addAt(next.find("HeadGrid"), UIHeadCom::create(), {0, 0})->setHeadAndStepLvByHeroID(heroId, step, stars);
}

void UIFightCount::countAttackBar()
{
    int most = 0;
    for (const std::vector<int>& side : damages_)
        for (const int damage : side)
            most = std::max(most, damage);
    if (most < 1) // nothing to compare: the bars stay as the layout draws them
        return;
    // Every row of both sides, those that no member fills at 0.
    for (std::size_t side = 0; side < damages_.size(); ++side)
        for (std::size_t index = 0; index < kRows; ++index) {
            const int damage = index < damages_[side].size() ? damages_[side][index] : 0;
            // With 400 as the greatest damage, a member with 100 gets 25 percent.
            row(side, index)
                .find<engine::LoadingBar>("BarLV/Percent")
                ->setPercent(100.0f * float(damage) / float(most));
        }
}

void UIFightCount::playStartAction()
{
    countAttackBar();
    const std::size_t rows = std::max(damages_[0].size(), damages_[1].size());
    auto* list = find<engine::ScrollView>("ScrollView");
    // Seven rows make the content 105 * 8 = 840 high; up to five keep the layout's own height.
    if (rows > kRowsWithoutScrolling)
        list->setInnerContainerSize({640, kRowHeight * static_cast<float>(rows + 1)});
    // The columns are placed from the inner height, so this has to follow the resizing.
    for (engine::Node* column : list->getChildren())
        column->setPositionY(list->getInnerContainerSize().height - column->getContentSize().height);
    // Three rows play Appear5 and seven play Appear7; with no rows nothing is played.
    if (rows > 0)
        playAnimation(fmt::format("Appear{}", std::max(rows, kRowsWithoutScrolling)));
    list->jumpToTop();
}

void UIFightCount::onCloseBtn() const
{
    // A copy, so the handler stays alive even if it destroys this panel.
    if (const auto close = close_)
        close();
}
