/*
 * Runs the magic mine page: it keeps the mine on show, hands it to the view and turns the view's
 * taps into requests or page changes. While the page is open, a one-second timer redraws the time
 * and the output, and a change of the player's data redraws the VIP figures. Collecting takes two
 * steps: a tap sends a request, and the output is drawn from the model when the reply reaches
 * ReceiveRecoverResult, which does not need the page.
 */
#include "screens/shop/mine/CUIMagicMine.h"

#include "data/player/Player.h"
#include "screens/shop/exchange/CUIBuyGameMoney.h"
#include "screens/shop/mine/UIMagicMine.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/frames/ShopFrames.h"
#include "session/requests/ShopRequests.h"
#include "ui/core/SceneLayer.h"
#include "ui/screen/Toast.h"

namespace {

constexpr const char* kTimer = "updateMagicMineTimer";
constexpr int kMines = 4;

} // namespace

namespace uicontroler {

CUIMagicMine::CUIMagicMine()
{
    setRedPointMask(RedPoint::Player);
}

bool CUIMagicMine::openUI(EMagicMineType mine)
{
    // Set before the base opens, since reloadUIData draws whatever mine_ holds; a failed opening
    // puts the old mine back.
    const EMagicMineType before = mine_;
    mine_ = mine;
    if (!FundLayerCUI::openUI()) {
        mine_ = before;
        return false;
    }
    takeChange(PlayerDataKind::Player);
    if (!timers().isScheduled(kTimer))
        timers().every(kTimer, 1.0f, [this] { updateMagicMineTimer(); });
    return true;
}

engine::Node* CUIMagicMine::makeView()
{
    return engine::make<UIMagicMine>(UIMagicMine::Handlers{
        .shift = [this](bool left) { touchShiftBtn(left); },
        .receive = [this](EMagicMineType mine) { touchRecoverBtn(mine); },
        .supply = [this](EMagicMineType mine) { touchSupplyBtn(mine); },
        .close = [this] { touchCloseBtn(); },
    });
}

void CUIMagicMine::reloadUIData()
{
    view()->setInfo(mine_);
}

void CUIMagicMine::closeUI()
{
    FundLayerCUI::closeUI();
    timers().cancel(kTimer);
}

void CUIMagicMine::setRefresh()
{
    if (takeChange(PlayerDataKind::Player) && view())
        view()->updateVIPInfo();
}

bool CUIMagicMine::checkAndSendRecoveryData(EMagicMineType mine)
{
    if (GameObjs::player().GetMagicMineOutput(mine) == 0) {
        showToast("No Output! Please Wait For A Second.");
        return false;
    }
    SEND_COMMAND(RequestRecoveryMagicMine, mine);
    return true;
}

void CUIMagicMine::ReceiveRecoverResult(const MSG_RECOVERMAGICMINE_GTOC& reply)
{
    const EMagicMineType mine = reply.mine;
    const auto index = static_cast<int>(mine);
    // An index outside 0 to 3 is dropped before the model or the town sees it.
    if (index < 0 || index >= kMines)
        return;
    const auto amount = GameObjs::player().MagicMineDrawResult(mine, reply.time);
    if (TownLayer* town = TownLayer::running())
        town->playMagicMineAnimation(mine, static_cast<int>(amount));
}

void CUIMagicMine::touchShiftBtn(bool left)
{
    // Going left adds 3 rather than taking 1 away, so the remainder stays in range: from mine 0,
    // (0 + 3) % 4 gives 3.
    const int step = left ? kMines - 1 : 1;
    mine_ = static_cast<EMagicMineType>((static_cast<int>(mine_) + step) % kMines);
    if (view())
        view()->setInfo(mine_);
}

void CUIMagicMine::touchSupplyBtn(EMagicMineType mine)
{
    // The page closes for every kind, but only these two lead on to the money page.
    closeUI();
    if (mine == EMagicMineType::RedCrystal || mine == EMagicMineType::GameMoney)
        CUIBuyGameMoney::getInstance()->openUI();
}

void CUIMagicMine::updateMagicMineTimer()
{
    if (view())
        view()->updateTimeInfo();
    else
        timers().cancel(kTimer);
}

} // namespace uicontroler
