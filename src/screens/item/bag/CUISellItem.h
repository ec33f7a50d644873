// The dialog that sells a whole list of items at once, such as the goods that the shops take only for money.
#pragma once

#include "screens/item/bag/UISellItem.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

class CUISellItem final : public Screen<CUISellItem, UISellItem, eUIName::SellItem, TopLayerCUI> {
public:
    CUISellItem() { settings().exit = UIAnimation::None; }

    /// Keeps a copy of the list.
    bool open(std::vector<UISellItem::ItemDataBase> rows);
    void close();
    bool isVisible() const { return view() && view()->isVisible(); }
    static bool isExit() { return existing() && existing()->isVisible(); }

    /// One sale a row, leaving out what the model refuses, all sent together.
    static void sell(std::span<const UISellItem::ItemDataBase> rows);

    void reloadUIData() override { view()->setSellItem(rows_); }

private:
    engine::Node* makeView() override;

    std::vector<UISellItem::ItemDataBase> rows_;
};

} // namespace uicontroler
