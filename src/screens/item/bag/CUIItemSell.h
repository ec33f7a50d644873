// The popup that asks how many of an item to sell, or how many lucky bags to open.
#pragma once

#include "ui/screen/Screen.h"

class UIItemSell;

enum class EItemSellUIType { Sell = 0, Use = 1 };

namespace uicontroler {

class CUIItemSell final : public Screen<CUIItemSell, UIItemSell, eUIName::ItemSell, HalfMiddleLayerCUI> {
public:
    CUIItemSell() { setRedPointMask(RedPoint::Bag); }

    bool openUI(int itemId, EItemSellUIType type);
    void reloadUIData() override;
    void setRefresh() override;
    /// The most that can be chosen.
    static int GetItemCountByItemID(int itemId);

private:
    engine::Node* makeView() override;
    void ConfirmtoSell(int count);

    int itemId_ = 0;
    EItemSellUIType type_ = EItemSellUIType::Sell;
};

} // namespace uicontroler
