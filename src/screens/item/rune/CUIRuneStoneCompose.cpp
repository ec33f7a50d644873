/*
 * Composes rune stones over a working copy of the player's stones. Choosing a stone moves up to
 * four of it from bag_ to the material slot, and choosing another puts them back first. The
 * compose button asks the player model for a verdict and sends the request only on Ok. The answer
 * arrives in handleComposeSuccessProtocol, which changes the model and starts the animation;
 * successAnimationEnd then drops the selection and copies the bag afresh.
 */
#include "screens/item/rune/CUIRuneStoneCompose.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/item/rune/UIRuneStoneCompose.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/requests/ItemRequests.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

enum class Word { NotEnoughStones = 45136, TopQuality = 45137, NotEnoughRedCrystals = 45141 };

constexpr int kHighestMaterialQuality = 4;
constexpr int kSlotStones = 4; // what the material slot shows at most

} // namespace

engine::Node* CUIRuneStoneCompose::makeView()
{
    return engine::make<UIRuneStoneCompose>(UIRuneStoneCompose::Handlers{
        .stoneChosen = [this](int stoneId) { touchComposeRuneStoneCom(stoneId); },
        .siftChosen = [this](RuneStoneBagSiftDisplayType sift) { touchSetRuneStoneDisplayTypeBtn(sift); },
        .compose = [this] { touchComposeBtn(); },
        .successShown = [this] { successAnimationEnd(); },
    });
}

void CUIRuneStoneCompose::reloadUIData()
{
    if (!view())
        return;
    // The result does not matter here, as the red crystals are read in any case.
    takeChange(PlayerDataKind::Player);
    view()->setRedCrystalValue(static_cast<int>(GameObjs::player().getRedCrystal()));
    // Has to precede the update of the slot, which draws from the selection, and goes with the
    // fresh copy of the bag: stones in the slot are counted in that copy again.
    clearSelection();
    updateComposeRuneStoneData();
    bag_ = heldRuneStones();
    updateTempRuneStoneBagData();
}

void CUIRuneStoneCompose::setRefresh()
{
    if (view() && takeChange(PlayerDataKind::Player))
        view()->setRedCrystalValue(static_cast<int>(GameObjs::player().getRedCrystal()));
}

void CUIRuneStoneCompose::clearSelection()
{
    selected_ = taken_ = held_ = 0;
}

// With no stone chosen, or no recipe for the target, the slot is drawn with target 0 and cost 0.
void CUIRuneStoneCompose::updateComposeRuneStoneData()
{
    const u16 targetId = selected_ != 0 ? GameObjs::player().getMixTargetRuneStone(static_cast<u16>(selected_)) : 0;
    const auto* recipe = TABLES::TreasureSynthesis::find(targetId);
    if (recipe)
        view()->setComposeRuneStoneData(selected_, held_, targetId, static_cast<int>(recipe->redCrystalCost));
    else
        view()->setComposeRuneStoneData(selected_, held_, 0, 0);
}

void CUIRuneStoneCompose::updateTempRuneStoneBagData()
{
    if (view())
        view()->updateTempRuneStoneBagData(sift_, siftRuneStones(bag_, sift_));
}

void CUIRuneStoneCompose::touchComposeRuneStoneCom(int stoneId)
{
    const auto* stone = TABLES::TreasureSynthesis::find(stoneId);
    if (!stone || !view())
        return;
    if (stone->quality > kHighestMaterialQuality)
        return showToast(Word::TopQuality);
    // Tests for an entry, not for a count: a chosen stone with all its pieces in the slot stays in
    // the bag with 0 and can be tapped again.
    if (!bag_.contains(stoneId))
        return showToast(Word::NotEnoughStones);

    // The old stones go back before the new count is read, because both may be the same stone.
    // With 6 held and 4 in the slot, a second tap raises 2 to 6 and takes 4 again; read too early,
    // held_ would be 2.
    if (selected_ != 0) {
        if (const auto held = bag_.find(selected_); held != bag_.end()) {
            held->second += taken_;
            view()->setRuneStoneCount(selected_, held->second);
        } else {
            // No entry means no count to correct in place, so the stone is entered anew and the
            // whole list is rebuilt through a timer.
            bag_[selected_] = taken_;
            view()->timers().once("refillRuneStoneBag", 0, [this] { updateTempRuneStoneBagData(); });
        }
        taken_ = 0;
        view()->setRuneStoneSelected(selected_, false);
    }
    held_ = bag_[stoneId];
    taken_ = std::min(held_, kSlotStones);
    bag_[stoneId] -= taken_;
    view()->setRuneStoneCount(stoneId, bag_[stoneId]);
    selected_ = stoneId;
    updateComposeRuneStoneData();
    view()->setRuneStoneSelected(stoneId, true);
}

void CUIRuneStoneCompose::touchSetRuneStoneDisplayTypeBtn(RuneStoneBagSiftDisplayType sift)
{
    // Spares a rebuild of the list when the sift stays the same.
    if (sift == sift_)
        return;
    sift_ = sift;
    updateTempRuneStoneBagData();
}

void CUIRuneStoneCompose::touchComposeBtn()
{
    if (selected_ == 0)
        return;
    switch (GameObjs::player().runeStoneMixCheck(static_cast<u16>(selected_))) {
    case RuneStoneResult::Ok:
        // The material as it is chosen when the command runs.
        GameLogic::Instance().SendCommand(
            "RequestComposeRuneStone", [this] { RequestComposeRuneStone(static_cast<u16>(selected_)); }, true, false);
        break;
    case RuneStoneResult::StoneShort: showToast(Word::NotEnoughStones); break;
    case RuneStoneResult::RedCrystalShort: showToast(Word::NotEnoughRedCrystals); break;
    default: break;
    }
}

// The model is changed whether or not the screen has a view. With one, the selection is kept
// through the animation, since successAnimationEnd needs it to unmark the stone; without one, no
// animation will end, so the working state is reset at once.
void CUIRuneStoneCompose::handleComposeSuccessProtocol(int targetId)
{
    if (!TABLES::TreasureSynthesis::find(targetId))
        return;
    GameObjs::player().runeStoneMixResult(static_cast<u16>(targetId));
    if (view()) {
        view()->playComposeSuccessAnimation();
        return;
    }
    clearSelection();
    bag_ = heldRuneStones();
}

void CUIRuneStoneCompose::successAnimationEnd()
{
    if (!view())
        return;
    // Needs selected_, so it comes before clearSelection sets that to 0.
    view()->setRuneStoneSelected(selected_, false);
    clearSelection();
    updateComposeRuneStoneData();
    bag_ = heldRuneStones();
    updateTempRuneStoneBagData();
}

void CUIRuneStoneCompose::closeUI()
{
    Screen::closeUI();
    // The view may or may not outlive the base class's close, so it is asked for again.
    if (view())
        view()->setOnClose();
}

} // namespace uicontroler
