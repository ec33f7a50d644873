// The popup that confirms a paid draw, and the road of every box reply that the wheel does not take.
#pragma once

#include "screens/hero/summon/SummonDraws.h"
#include "ui/screen/Screen.h"

struct MSG_HEROBOX_GTOC;
class UIHeroSummonBox;

namespace uicontroler {

class CUIHeroSummonBox final : public Screen<CUIHeroSummonBox, UIHeroSummonBox, eUIName::HeroSummonBox, TopLayerCUI> {
public:
    enum class ESummonType { Normal = 1, Special = 2, VIP = 3 };

    CUIHeroSummonBox();

    bool openUI(ESummonType type);
    void reloadUIData() override;
    void setRefresh() override;
    void closeUI() override;
    void stopUIActions() override;

    /// Charges the draw, adds what it gave and shows it in the ritual, whether or not the popup is open.
    void recieveSummonResult(MSG_HEROBOX_GTOC reply);

private:
    engine::Node* makeView() override;
    void updateFreeSummonCD();
    void touchOneSummonBtn();
    void touchTenSummonBtn();
    void touchCloseBtn() { closeUI(); }
    void sendBox(EHeroBoxType kind);

    ESummonType type_ = ESummonType::Normal;
};

/// "RequestHeroBox", waiting for the reply.
void requestHeroBox(EHeroBoxType kind);
/// The VIP level from which crystals buy a VIP draw: the place of the first VIP row that allows it, else of the last.
int secretSummonVipLevel();

} // namespace uicontroler
