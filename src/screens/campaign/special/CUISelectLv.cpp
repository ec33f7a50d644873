/*
 * Draws a chapter's levels as a grid of tappable pictures and decides what a tap on one of them
 * leads to. The screen keeps the arguments of openUI, and both createUI and reloadUIData hand them
 * to the view, which rebuilds its cells from them. A tap travels from the cell through the view's
 * levelTouched handler to the screen as a level counted from one. An open level is reported to
 * levelChosen_ and the screen closes; a locked one leaves it open and brings up a toast with the
 * reason.
 */
#include "screens/campaign/special/CUISelectLv.h"

#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "screens/campaign/special/SpecialStages.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/Pieces.h"

#include <cmath>
#include <fmt/format.h>

using namespace engine;

namespace {

enum class Word { Title = 514, FirstLevel = 48141, GuildOnly = 173, OpensAtLevel = 64, ClearBefore = 174 };

// Cells are square and three of them fill the grid's width of 475, with kHalfCell being half a
// cell, so these three figures have to change together.
constexpr float kRowHeight = 158.33333f;
constexpr float kHalfCell = 79.1667f;
constexpr float kGridWidth = 475;
constexpr int kMostCells = 10;

} // namespace

// A view without a layout becomes null here, which showView then gets from makeView instead of a
// view with nothing to fill.
UISelectLv* UISelectLv::createWithParam(Handlers handlers)
{
    auto* view = make<UISelectLv>(std::move(handlers));
    return view->hasLayout() ? view : nullptr;
}

UISelectLv::UISelectLv(Handlers handlers)
    : View("GUI/UI_SpecialStage/SelectLv.ExportJson"), handlers_(std::move(handlers))
{
    swallowTouches("Frame_100");
    onTap("UI_000_049", [this] {
        if (handlers_.close)
            handlers_.close();
    });
    setShown("ScrollView", false);
    setWord("Word", Word::Title);
    loadPictures({"UI_000_049", "Frame_100", "Frame_101"});
}

void UISelectLv::setBattleLv(int count, int highestOpen, int current)
{
    // Rounds up to whole rows of three: 6 levels give 8 / 3 = 2 rows, 7 give 9 / 3 = 3.
    const int rows = (count + 2) / 3;
    const float gridHeight = static_cast<float>(rows) * kRowHeight;
    Widget* outer = find("Frame_100");
    // The frame is 155 taller than the rows and is centred in a height of 730. Three rows make 475
    // + 155 = 630, so half of the spare 100 lifts the frame to 297 and lowers the title by the
    // same 50 to 876.
    outer->setContentSize({578, gridHeight + 155});
    outer->setPosition({27, (730 - (gridHeight + 155)) / 2 + 247});
    grid_->setContentSize({kGridWidth, gridHeight + 20});
    grid_->setPosition({79, (595 - (gridHeight + 20)) / 2 + 288});
    find<Node>("Word")->setPosition({316, 926 - (730 - (gridHeight + 155)) / 2});

    // Reloading runs this method again, so the earlier cells are taken off their parent while
    // cells_ can still reach them.
    for (Panel& cell : cells_)
        cell.root()->removeFromParent();
    cells_.clear();
    for (int cell = 0; cell < count && cell < kMostCells; ++cell) {
        Panel level = Panel::load("GUI/UI_SpecialStage/SelectLv_com.ExportJson", grid_);
        Widget* root = level.root();
        root->setName(fmt::format("Level_{}", cell + 1));
        root->setAnchorPoint({0.5f, 0.5f});
        // The tag counts from zero like the index in cells_, while the name and the level given to
        // the handler count from one.
        root->setTag(cell);
        level.setWord("Word", static_cast<int>(Word::FirstLevel) + cell);
        // One or two levels are spread evenly: two stand at x 158.3 and 316.7. More fill rows of
        // three from the top, so cell 4 lands in the middle column of the second row, at x 237.5.
        const Vec2 place = count <= 2 ? Vec2((cell + 1) * kGridWidth / (count + 1), gridHeight + 20 - kHalfCell)
                                      : Vec2(kHalfCell + static_cast<float>(cell % 3) * kRowHeight,
                                             gridHeight + 20 - (kHalfCell + static_cast<float>(cell / 3) * kRowHeight));
        root->setPosition(place);
        level.setPicture("UI_017_004", special::levelPicture(cell + 1, count));
        // The index counts from zero and highestOpen from one: with 3 open, cells 0 to 2 are free
        // and cell 3 is the first locked one.
        const bool locked = cell >= highestOpen;
        level.setGrey("UI_017_004", locked);
        level.setShown("UI_017_003", locked);
        level.loadPictures({"UI_000_048"});
        level.setShown("UI_000_048", cell + 1 == current);
        level.onTap(root, [this, cell] { touchBattleLv(cell); });
        cells_.push_back(level);
    }
}

// The mark moves just for a cell whose lock picture is hidden, but the handler is called for a
// locked one too, since the screen has to explain the lock.
void UISelectLv::touchBattleLv(int cell)
{
    if (cell >= 0 && cell < std::ssize(cells_) && !cells_[cell].find<Node>("UI_017_003")->isVisible())
        for (const Panel& level : cells_)
            level.setShown("UI_000_048", level.root()->getTag() == cell);
    if (handlers_.levelTouched)
        handlers_.levelTouched(cell + 1);
}

namespace uicontroler {

bool CUISelectLv::openUI(LevelType levelType, int chapterId, int count, int highestOpen, int current)
{
    levelType_ = levelType;
    chapterId_ = chapterId;
    count_ = count;
    highestOpen_ = highestOpen;
    current_ = current;
    return Screen::openUI();
}

engine::Node* CUISelectLv::makeView()
{
    return UISelectLv::createWithParam(
        {.close = [this] { touchCloseBtnEvent(); }, .levelTouched = [this](int level) { touchBattleLvEvent(level); }});
}

bool CUISelectLv::createUI()
{
    if (!showView())
        return false;
    view()->setBattleLv(count_, highestOpen_, current_);
    return true;
}

void CUISelectLv::reloadUIData()
{
    if (view())
        view()->setBattleLv(count_, highestOpen_, current_);
    else
        createUI();
}

// Picks one reason for a locked level, in a fixed order: the stage limit, then the player's level,
// then the level to be cleared before. With 30 needed, a player at 25 is told the level and one at
// 40 is told to clear the earlier one.
void CUISelectLv::touchBattleLvEvent(int level)
{
    if (level <= highestOpen_) {
        if (levelChosen_)
            levelChosen_(level);
        closeUI();
        return;
    }
    const int battleId = special::battleOf(chapterId_, level);
    // battleOf gives 0 for a level without a battle; then, as with a missing record, the tap has
    // no visible effect.
    const auto* battle = battleId != 0 ? TABLES::BattleData::find(battleId) : nullptr;
    if (!battle)
        return;
    const Player& player = GameObjs::player();
    const int needed = battle->levelNeeded;
    if (!CheckStageLimit(&player, {levelType_, chapterId_, level, battleId, 0}))
        showToast(composeUIWord(Word::GuildOnly, needed));
    else if (needed != 0 && needed >= player.GetLv())
        showToast(composeUIWord(Word::OpensAtLevel, needed));
    else
        showToast(Word::ClearBefore);
}

} // namespace uicontroler
