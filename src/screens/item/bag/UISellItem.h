// The rows of the sell-items dialog, the total they bring, and its two buttons.
#pragma once

#include "ui/screen/View.h"

class UISellItem final : public View {
public:
    struct ItemDataBase {
        std::int32_t itemId = 0;
        std::int32_t count = 0; // to sell
    };

    /// `sell` is given every row of the list, shown or not.
    UISellItem(std::function<void(std::span<const ItemDataBase> rows)> sell, std::function<void()> close);

    /// Shows the rows before the first whose item or name is unknown, and their total.
    void setSellItem(const std::vector<ItemDataBase>& rows);
    void setSellTotalMoney(std::int64_t total) { setNumber("Word_4", total); }

    /// The rows before the first whose item or name is unknown.
    static std::span<const ItemDataBase> shownRows(std::span<const ItemDataBase> rows);
    /// Of the shown rows; wide enough for a full bag of the dearest goods.
    static std::int64_t totalOf(std::span<const ItemDataBase> rows);

private:
    void onTouchSellBtn();
    void onTouchCloseBtn() { close_(); }

    std::function<void(std::span<const ItemDataBase> rows)> sell_;
    std::function<void()> close_;
    engine::ScrollView* list_ = find<engine::ScrollView>("ScrollView");
    std::vector<ItemDataBase> rows_;
};
