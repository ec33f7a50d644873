// The common item cell: picture, frame by quality, fragment mark, stars, a count and a small button.
#pragma once

#include "ui/widgets/ItemLook.h"

/// Touchable, anchored at its bottom-left corner and as large as its frame. Button and count are hidden at first.
class UIItemCom final : public engine::Widget {
public:
    using EItemGridType = EItemComGridType;
    using EDetailType = EItemComDetailType;
    using EPazzleKind = EItemComPazzleKind;

    UIItemCom();
    static UIItemCom* create() { return engine::make<UIItemCom>(); }

    void setByItemID(int itemId);
    void setGridKind(EItemGridType grid, int quality);
    void setDetailPic(EDetailType detail, int picture);
    void setPazzleKind(EPazzleKind mark) { mark_->setVisible(ItemLook::loadMark(mark_, mark)); }
    void setStarCount(int count);

    // These three also show the count.
    void setNum(int owned) { setNumAndAmount(owned, count_.amount); }
    void setAmount(int amount) { setNumAndAmount(count_.owned, amount); }
    void setNumAndAmount(int owned, int amount);
    void setBtnAndWordVisible(bool shown) { setBtnAndWordVisible(shown, shown); }
    void setBtnAndWordVisible(bool button, bool word);

    void setShowInfomation(bool on) { showItemTipOnPress(frame_, this, on ? &itemId_ : nullptr); }
    void setTouchBtnEvent(std::function<void(int itemId)> tapped);

private:
    engine::ImageView* picture_;
    engine::ImageView* frame_;
    engine::ImageView* mark_;
    engine::Button* button_;
    engine::Text* word_;
    std::array<engine::ImageView*, 5> stars_{};
    int itemId_ = 0;
    CellCount count_;
};
