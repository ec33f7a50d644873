// The ritual of a summon: the book is dragged onto the circle, bursts, and the drawn cards drop and open.
#pragma once

#include "screens/hero/summon/SummonDraws.h"
#include "ui/screen/Screen.h"

class UIMagicBookSummon;

namespace uicontroler {

class CUIMagicBookSummon final
    : public Screen<CUIMagicBookSummon, UIMagicBookSummon, eUIName::MagicBookSummon, FullMiddleLayerCUI> {
public:
    CUIMagicBookSummon();

    /// Opens anew, also over itself, for the results of one box reply.
    bool openUI(EHeroBoxType kind, const summon::DrawnCards& cards);
    /// Refuses a kind that no summon box has.
    bool createUI() override;
    void reloadUIData() override;
    void playEnterUIAction() override;
    void closeUI() override;

private:
    engine::Node* makeView() override;
    void placeMagicBookEvent();
    void touchSkipBtnEvent();
    void touchSummonResultBuyAgainBtnEvent();
    void touchSummonResultConfirmBtnEvent();

    EHeroBoxType kind_ = EHeroBoxType::None;
    summon::DrawnCards cards_{};
    bool reload_ = false;
};

} // namespace uicontroler
