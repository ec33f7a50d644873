// The lottery wheel: it spins and comes to rest inside the sector that the server chose, and shows the prize.
#pragma once

#include "session/frames/Frame.h"
#include "ui/screen/Screen.h"

struct MSG_HEROBOX_GTOC;
class UITurntable;

namespace uicontroler {

class CUITurntable final : public Screen<CUITurntable, UITurntable, eUIName::Turntable, FullTopLayerCUI> {
public:
    /// 1 and 2 the free draws of the bronze and the gold book, 4 the heroes, 5 the gold chest, 6 the gem chest.
    enum ETurntableType { FreeBronze = 1, FreeGold = 2, Heroes = 4, GoldChest = 5, GemChest = 6 };

    CUITurntable();

    bool openUI(int type);
    /// For the kept type, with its prize drawn already.
    bool openUI();
    void closeUI() override;
    void playEnterUIAction() override;

    void recieveSummonResult(const MSG_HEROBOX_GTOC& reply);

private:
    engine::Node* makeView() override;
    void setUpButtons(bool forType);
    void touchTurnBtn();
    void touchBoxAndKeyBtn();
    void touchStopBtn();
    void touchGetRewardBtn() { closeUI(); }
    void touchExitBtn() { closeUI(); }
    static void touchBuyBtn();
    void slipTurntable();
    static void gotoTimeHole(bool confirmed);

    int type_ = 0;
    ItemProtocolTypes prize_{};
    int heroId_ = 0;
    int star_ = 0;
    bool owned_ = false;
    int sector_ = 1;
    bool turnInFlight_ = false;
};

} // namespace uicontroler
