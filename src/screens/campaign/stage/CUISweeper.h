// The window that shows, one after the other, what the sweeps of one request have brought.
#pragma once

#include "level/SweeperInfo.h"
#include "ui/screen/Screen.h"

class UISweeper;

enum class eBATTLERAIDS_RESULT : int { Ok = 0, CannotSweep = 3, EnergyShort = 7, TicketsShort = 10 };

namespace uicontroler {

class CUISweeper final : public Screen<CUISweeper, UISweeper, eUIName::Sweeper, HalfMiddleLayerCUI> {
public:
    /// Right after the request has been queued, so that the model is still as it was before.
    bool openUI(int count);
    void notifyCloseUI() override;

    void showSweeperResult(eBATTLERAIDS_RESULT result);
    /// The sweeps of one frame. The rows begin to appear after the final one.
    void setAllSweeperInfos(bool isFinal, const std::vector<SweeperInfo>& sweeps);

private:
    engine::Node* makeView() override;
    void startAfresh();
    void updateAddSweeperCom();
    void touchReturnBtn();

    std::vector<SweeperInfo> sweeps_;
    int expected_ = 0;
    std::size_t rowsShown_ = 0;
    int levelBefore_ = 0;
    int energyBefore_ = 0;
};

} // namespace uicontroler
