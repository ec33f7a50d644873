// The magic mines: one page that shows a mine's rate, capacity and output, and the collection that the town uses.
#pragma once

#include "data/player/PlayerTypes.h"
#include "ui/screen/Screen.h"

struct MSG_RECOVERMAGICMINE_GTOC;
class UIMagicMine;

namespace uicontroler {

class CUIMagicMine final : public Screen<CUIMagicMine, UIMagicMine, eUIName::MagicMine, FundLayerCUI> {
public:
    CUIMagicMine();

    bool openUI(EMagicMineType mine);
    void closeUI() override;
    void setRefresh() override;
    void reloadUIData() override;

    /// Asks for a mine's output; false, with a toast, while it has none.
    bool checkAndSendRecoveryData(EMagicMineType mine);
    /// An accepted collection: the model takes it, and the town shows it.
    void ReceiveRecoverResult(const MSG_RECOVERMAGICMINE_GTOC& reply);

    void touchShiftBtn(bool left);
    void touchRecoverBtn(EMagicMineType mine) { checkAndSendRecoveryData(mine); }
    void touchSupplyBtn(EMagicMineType mine);
    void touchCloseBtn() { closeUI(); }
    void updateMagicMineTimer();

    EMagicMineType shownMine() const { return mine_; }

private:
    engine::Node* makeView() override;

    EMagicMineType mine_ = EMagicMineType::BigCrystal;
};

} // namespace uicontroler
