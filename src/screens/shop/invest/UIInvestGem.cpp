/*
 * Builds the investment page: a grand total, the sums received and still to come, and a list with
 * one row per step. The constructor draws the fixed parts and queues one task per row, followed by
 * a refresh that reveals the sums and sets the buttons. steps_ and rows_ share their indexes, and
 * the refresh does nothing until both are equally long. Taps go out through the claim callback
 * with the step's id.
 */
#include "screens/shop/invest/UIInvestGem.h"

#include "data/player/Player.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/BitmapText.h"
#include "session/GameObjs.h"
#include "ui/widgets/UIItemCom.h"

namespace {

enum class Word { Claim = 41131, AtLevel = 41132, Received = 41129, ToCome = 41130 };

constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kGrey{150, 150, 150};
constexpr int kPlaceholders = 9;
constexpr const char* kTotalFont = "GUI/UI_InvestGem/InvestGem.fnt";

std::string itemName(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    return item ? ToWordString(item->nameWord.get()) : std::string();
}

} // namespace

// A step's first reward is an item that stands for an amount of crystals: 3 of an item worth 100
// make 300.
int UIInvestGem::Step::crystals() const
{
    return firstCount * ItemGemIDToInt(firstItem);
}

/// On a screen shorter than the design the banner and the totals come down below the chat ticker, the foot's rule comes
/// up with the button bar, and the list of steps gives way between them.
void UIInvestGem::standBetweenTheBars()
{
    // With a cut of 100 and a lowering of 30, the header moves down by 130 and the list is
    // shortened with the extra 30. A cut of zero or less leaves the layout untouched.
    const float cut = engine::viewport().cutOff();
    if (cut <= 0)
        return;
    // The ticker's text bar shows on this page, a little lower under the top bar there.
    const float lower = cut + uicommon::talkButtonLowering();
    std::vector<std::string> top{"UI_000_049_1",  "UI_065_003",    "UI_065_004", "Frame_041",    "UI_000_049_2",
                                 "Frame_037_1_1", "Frame_037_1_2", "Word_1",     "UI_036_001_1", "Word_3",
                                 "Word_2",        "UI_036_001_2",  "Word_4",     "UI_000_070"};
    for (int i = 1; i <= kPlaceholders; ++i)
        top.push_back(fmt::format("UI_065_001_0_{}", i));
    moveUp(top, -lower);
    fit("Frame_040", uicommon::EFixUIPosition::Bottom);
    uicommon::shortenBetweenTheBars(list_, lower - cut);
}

UIInvestGem::UIInvestGem(std::function<void(int step)> claim, std::function<bool(int flag)> claimed)
    : View("GUI/UI_InvestGem/Fund.ExportJson"), claim_(std::move(claim)), claimed_(std::move(claimed))
{
    blockTouches();
    // Has to run before the total is placed below, since that takes its position from a
    // placeholder which is moved here.
    standBetweenTheBars();
    loadPictures({"UI_000_049_1", "UI_000_049_2", "UI_036_001_1", "UI_036_001_2", "UI_000_070", "Frame_037_1_1",
                  "Frame_037_1_2", "Frame_040", "Frame_070", "Frame_041", "UI_065_003", "UI_065_004"});
    setShown({"FrameBtn_054", "Word_5"}, false);
    for (int i = 1; i <= kPlaceholders; ++i)
        setShown(fmt::format("UI_065_001_0_{}", i), false);
    // The sums stay hidden until updateInvestGemInfo has every row and can fill them in.
    setShown({"Word_1", "Word_2", "Word_3", "Word_4", "Frame_037_1_1", "Frame_037_1_2", "UI_036_001_1", "UI_036_001_2"},
             false);

    // Counts every step, claimed or not, so it equals the two sums of updateInvestGemInfo added
    // together.
    int total = 0;
    for (const auto& record : TABLES::InvestGem::all())
        total += record.rewards[0].count * ItemGemIDToInt(record.rewards[0].item);
    auto* label = engine::BitmapText::create(std::to_string(total), kTotalFont);
    label->setName("Total");
    label->setAnchorPoint({0, 0.5f});
    engine::Node* place = find("UI_065_001_0_5");
    // The label is anchored at its left edge, so half the placeholder's width is taken off: a
    // placeholder 40 wide centred at 300 puts the text's start at 280.
    label->setPosition(place->getPosition() - engine::Vec2(place->getContentSize().width / 2, 0));
    root()->addChild(label, 5);

    list_->setVisible(true);
    list_->setTouchEnabled(true);
    readTable();
}

void UIInvestGem::readTable()
{
    steps_.clear();
    for (const auto& record : TABLES::InvestGem::all()) {
        steps_.push_back({record.id, record.levelNeeded, record.rewards[0].item, record.rewards[0].count,
                          record.rewards[1].item, record.rewards[1].count, record.claimedFlag});
    }
    // Each task builds one row, and the refresh is queued last because it needs them all.
    for (std::size_t i = 0; i < steps_.size(); ++i)
        queueTask(this, [this] { initCom(); });
    queueTask(this, [this] { updateInvestGemInfo(); });
}

void UIInvestGem::initCom()
{
    // The number of rows built so far names the next step, so the tasks need no index and a
    // surplus call returns at once.
    const std::size_t k = rows_.size();
    const std::size_t n = steps_.size();
    if (k >= n)
        return;
    const Step& step = steps_[k];
    Panel row = Panel::load("GUI/UI_InvestGem/Fund_com.ExportJson");
    row.setPicture("Frame_050", "Frame_050_1.pkm");
    row.loadPictures({"Frame_037_1", "UI_036_001", "UI_065_002", "UI_000_058"});
    row.setShown("UI_000_058", false);
    row.setWord("Word_5", Word::Claim);
    row.setShown("Word_5", false);
    engine::Button* claimButton = row.button("FrameBtn_054");
    // The id is captured by value because step is a reference into steps_, which readTable clears.
    row.onTouchPhase(claimButton, [this, id = step.id](engine::TouchPhase phase) { touchGetBonusBtn(phase, id); });
    claimButton->setVisible(false);

    UIItemCom* item = UIItemCom::create();
    item->setByItemID(step.secondItem);
    row.find("PuzzleGrid")->addChild(item);

    row.setText("Word_2", fmt::format("X{}", step.firstCount));
    row.setText("Word_3", fmt::format("X{}", step.secondCount));
    row.setText("Word_4", composeUIWord(Word::AtLevel, step.level));
    row.setText("Word_6", itemName(step.firstItem));
    row.setText("Word_7", itemName(step.secondItem));

    // The height is worked out from all steps, not just those built, so the first row normally
    // stretches the list to its full size. If it grows when rows already exist, they move up by
    // the difference and keep their distance from the top.
    const float needed = kRowHeight * static_cast<float>(n);
    const float height = list_->getInnerContainerSize().height;
    if (n > 4 && height < needed) {
        for (Panel& built : rows_)
            built.root()->setPositionY(built.root()->getPositionY() + needed - height);
        list_->setInnerContainerSize({list_->getInnerContainerSize().width, needed});
    }
    row.root()->setName(fmt::format("Step_{}", k + 1));
    // Rows are placed by their lower edge, counted down from the top: at a row height of 100 in a
    // list of 600, the first stands at 500 and the sixth at 0.
    row.root()->setPosition({0, list_->getInnerContainerSize().height - kRowHeight * static_cast<float>(k + 1)});
    list_->addChild(row.root(), 1, 0);
    rows_.push_back(row);
}

void UIInvestGem::updateInvestGemInfo()
{
    // A reload can arrive while rows are still being built; the refresh queued after them then
    // does the work.
    if (rows_.size() < steps_.size())
        return;
    setShown({"Word_1", "Word_2", "Word_3", "Word_4", "Frame_037_1_1", "Frame_037_1_2", "UI_036_001_1", "UI_036_001_2"},
             true);
    int received = 0;
    int toCome = 0;
    for (const Step& step : steps_)
        (claimed_(step.claimedFlag) ? received : toCome) += step.crystals();
    setWord("Word_1", Word::Received);
    setWord("Word_2", Word::ToCome);
    setNumber("Word_3", received);
    setNumber("Word_4", toCome);

    const int level = GameObjs::player().GetLv();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Step& step = steps_[i];
        const Panel& row = rows_[i];
        auto* claimButton = row.find<engine::Button>("FrameBtn_054");
        engine::Node* word = row.find("Word_5");
        // A due and taken step shows the mark in place of its button. A due step not yet taken has
        // a live button, and one whose level is not reached keeps a grey button that cannot be
        // pressed.
        const bool due = level >= step.level;
        const bool taken = claimed_(step.claimedFlag);
        row.setShown("UI_000_058", due && taken);
        claimButton->setVisible(!(due && taken));
        word->setVisible(!(due && taken));
        claimButton->setEnabled(due && !taken);
        claimButton->setTouchEnabled(due && !taken);
        setGrey(claimButton, !due);
        word->setColor(due ? kWhite : kGrey);
    }
}

void UIInvestGem::touchGetBonusBtn(engine::TouchPhase phase, int step)
{
    // Only the end of a touch claims, so pressing or moving alone sends nothing.
    if (phase == engine::TouchPhase::Ended && claim_)
        claim_(step);
}
