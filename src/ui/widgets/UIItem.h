// The item cell of the equip magic screen, whose stars can light up one after another.
#pragma once

#include "ui/screen/View.h"
#include "ui/widgets/ItemLook.h"

class UIItem final : public View {
public:
    UIItem();
    static UIItem* create() { return engine::make<UIItem>(); }

    /// An unknown item changes nothing.
    void setItemByItemID(int itemId);
    /// The frame is the quality's even for an unknown item. The cell's item stays as it was.
    void setItemAndGrid(int itemId, int quality);
    void setGrid(int quality) { setPicture("Frame", manager::EPicType::ItemFrame, quality); }
    int getItemID() const { return itemId_; }

    /// Sets the empty stars as well, so setEmptyStarCount comes after it.
    void setStarCount(int count);
    void setEmptyStarCount(int count) { showStars("", count); }
    /// Lights the stars after the first `lit`, up to `count`.
    void playStarCount(int lit, int count);

    void setNum(int owned) { setNumAndAmount(owned, count_.amount); }
    void setAmount(int amount) { setNumAndAmount(count_.owned, amount); }
    void setNumAndAmount(int owned, int amount);
    void setBtnAndWordVisible(bool shown) { setShown({"Btn", "Word"}, shown); }
    void setTouchBtnEvent(std::function<void()> tapped) { onTap("Btn", std::move(tapped)); }

private:
    void showStars(std::string_view suffix, int count);

    int itemId_ = 0;
    CellCount count_;
};
