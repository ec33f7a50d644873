// The rows of the sell-items dialog, the total they bring, and its two buttons.
#pragma once

#include "ui/screen/View.h"

class UISellItem final : public View {
public:
    struct ItemDataBase {
        std::int32_t itemId = 0;
        std::int32_t count = 0; // to sell
    };

    UISellItem(std::function<void(std::span<const ItemDataBase> shown)> sell, std::function<void()> close);

    /// Stops at the first row whose item or name is unknown.
    void setSellItem(const std::vector<ItemDataBase>& rows);
    void setSellTotalMoney(std::int64_t total) { setNumber("Word_4", total); }

    /// The rows before the first whose item or name is unknown.
    static std::span<const ItemDataBase> shownRows(std::span<const ItemDataBase> rows);
    static std::int64_t totalOf(std::span<const ItemDataBase> rows);

private:
    void onTouchSellBtn();
    void onTouchCloseBtn() { close_(); }

    std::function<void(std::span<const ItemDataBase> shown)> sell_;
    std::function<void()> close_;
    engine::ScrollView* list_ = find<engine::ScrollView>("ScrollView");
    std::vector<ItemDataBase> rows_;
    std::size_t shown_ = 0;
};
