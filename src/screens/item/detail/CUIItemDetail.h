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

    /// Forgets the slot and the status getter of the last opening; a slot's caller sets both after this.
    bool openUI(int itemId, EUIItemDetilType type);
    void setEquipIndex(int slot) { slot_ = slot; }
    /// While the popup shows, the slot's state decides its type (but for a star-up item's).
    void setUpdateEquipStatusEvent(std::function<EHeroEquipStatus(int itemId)> status) { status_ = std::move(status); }
    /// How the hero page opens the popup on a slot in this state.
    static EUIItemDetilType typeOfStatus(EHeroEquipStatus status);
    /// What the popup was opened to do, or what the slot's state has made of it since.
    EUIItemDetilType getDetailType() const { return type_; }

    int getItemCount() const;
    static bool isCanMix(int itemId);
    void updateAlldata();

    void reloadUIData() override;
    void setRefresh() override;
    int getUINewbieState() override { return type_ == EUIItemDetilType::Wearable; }

private:
    static constexpr int kNoSlot = -1; // the slot is then the one of the hero's step that takes the item

    engine::Node* makeView() override;
    void onTouchAction();
    void onToucDressUp();

    int itemId_ = 0;
    int slot_ = kNoSlot;
    EUIItemDetilType type_ = EUIItemDetilType::Plain;
    std::function<EHeroEquipStatus(int itemId)> status_;
};

} // namespace uicontroler
