// One item in full, with the button that puts it on, makes it or finds it.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/widgets/UIItemComEX.h"

class UIItemDetail;

namespace uicontroler {

enum class EUIItemDetilType { Mixable = 0, Wearable = 1, LevelShort = 2, Plain = 3, StarItem = 4 };

class CUIItemDetail final : public Screen<CUIItemDetail, UIItemDetail, eUIName::ItemDetail, HalfMiddleLayerCUI> {
public:
    CUIItemDetail() { setRedPointMask(RedPoint::Player | RedPoint::Hero); }

    void showItem(int itemId) { open(itemId, EUIItemDetilType::Plain); }
    void showStarItem(int itemId) { open(itemId, EUIItemDetilType::StarItem); }
    /// For an empty slot of the hero whose page is open. The button follows `status` while the popup shows.
    void showSlot(int itemId, int slot, std::function<EHeroEquipStatus()> status);

    void reloadUIData() override;
    void setRefresh() override;
    int getUINewbieState() override { return type_ == EUIItemDetilType::Wearable; }

private:
    engine::Node* makeView() override;
    void open(int itemId, EUIItemDetilType type, std::function<EHeroEquipStatus()> status = {});
    /// The slot's state decides the type while it is not worn.
    void followStatus();
    void onTouchAction();
    void onToucDressUp();

    int itemId_ = 0;
    int slot_ = 0;
    EUIItemDetilType type_ = EUIItemDetilType::Plain;
    std::function<EHeroEquipStatus()> status_;
};

} // namespace uicontroler
