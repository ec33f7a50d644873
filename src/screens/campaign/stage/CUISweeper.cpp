/*
 * Collects the results of a sweep request and reveals them row by row on a timer. Opening notes
 * the player's level and energy and clears the last run; batches then gather until the final one
 * starts the timer. After the last row the back button is enabled, and if the level has risen
 * meanwhile the level-up window opens with the values from before and after.
 */
#include "screens/campaign/stage/CUISweeper.h"

#include "data/player/Player.h"
#include "screens/campaign/stage/UISweeper.h"
#include "session/GameObjs.h"
#include "ui/dialogs/CUITeamLvUp.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

constexpr std::string_view kRowTimer = "rows";
constexpr float kRowSeconds = 0.65f;

} // namespace

bool CUISweeper::openUI(int count)
{
    // A window already on top keeps its running rows, and the new count is not taken over.
    if (isOnTop())
        return false;
    expected_ = count;
    startAfresh();
    destroyUI(); // the stack would show a kept view again, with its old rows
    return Screen::openUI();
}

// The timer stops before the rows are cleared, since its callback reads sweeps_ by index.
void CUISweeper::startAfresh()
{
    timers().cancel(kRowTimer);
    sweeps_.clear();
    rowsShown_ = 0;
    levelBefore_ = GameObjs::player().GetLv();
    energyBefore_ = static_cast<int>(GameObjs::player().GetPower());
}

engine::Node* CUISweeper::makeView()
{
    return engine::make<UISweeper>(expected_, [this] { touchReturnBtn(); });
}

void CUISweeper::notifyCloseUI()
{
    timers().cancel(kRowTimer);
}

// Resets the view as well as the data before closing, so that a kept view would not show old rows.
void CUISweeper::touchReturnBtn()
{
    startAfresh();
    view()->switchBackBtn(false);
    view()->clearScrollview();
    view()->setSweeperTime(expected_);
    closeUI();
}

void CUISweeper::showSweeperResult(eBATTLERAIDS_RESULT result)
{
    switch (result) {
    case eBATTLERAIDS_RESULT::Ok: return;
    case eBATTLERAIDS_RESULT::CannotSweep: return showToast("CAN NOT RAIDS !");
    case eBATTLERAIDS_RESULT::EnergyShort: return showToast("NO ENERGY !");
    case eBATTLERAIDS_RESULT::TicketsShort: return showToast("NO RAIDS ITEM !");
    }
    // Reached by any result not named in the switch, since each case above returns.
    showToast("Sweeper Fail !");
}

// Earlier batches are only stored. On the final one the real number replaces the requested one: 10
// asked for and 7 received shows 7.
void CUISweeper::setAllSweeperInfos(bool isFinal, const std::vector<SweeperInfo>& sweeps)
{
    sweeps_.insert(sweeps_.end(), sweeps.begin(), sweeps.end());
    if (!isFinal)
        return;
    expected_ = static_cast<int>(sweeps_.size());
    if (view())
        view()->setSweeperTime(expected_);
    // With no sweeps no timer starts, as its first row would already lie beyond the list.
    if (expected_ > 0)
        timers().every(kRowTimer, kRowSeconds, [this] { updateAddSweeperCom(); });

    // Each sweep counts as one play of the stage selected at this moment, so the selection must
    // still be the swept one.
    const SelectBattleType stage = GameObjs::getSelectBattleData();
    for (int sweep = 0; sweep < expected_; ++sweep)
        GameObjs::player().AddLevelJoinCount(stage.levelType, stage.battleId);
}

void CUISweeper::updateAddSweeperCom()
{
    if (!view())
        return timers().cancel(kRowTimer);
    view()->addSweeperCom(sweeps_[rowsShown_]);
    // Rows remain, so the timer goes on; past this point the last one has just been added.
    if (++rowsShown_ < sweeps_.size())
        return;

    view()->switchBackBtn(true);
    timers().cancel(kRowTimer);
    Player& player = GameObjs::player();
    if (player.GetLv() > levelBefore_)
        CUITeamLvUp::getInstance()->openUI(
            {levelBefore_, player.GetLv(), energyBefore_, static_cast<int>(player.GetPower())});
}

} // namespace uicontroler
