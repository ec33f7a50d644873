// The light item cell for long lists, and the one for a hero's equipment slots.
#pragma once

#include "ui/widgets/ItemLook.h"
#include "ui/widgets/UISpecialCom.h"

class UIAlphaButton;

/// An Unbuilt cell has no pictures until setScaleEX.
enum class EUIItemScaleKind { Normal = 0, ZeroFourSeven = 1, ZeroThreeFive = 2, ZeroNine = 3, Unbuilt = 4 };

/// Its callbacks are given the cell's tag.
class UIItemComEX : public UISpecialCom {
public:
    using Tapped = std::function<void(int tag)>;
    using Touched = std::function<void(engine::TouchPhase phase, int tag)>;

    static UIItemComEX* create(engine::Node* parent, EUIItemScaleKind kind, int zOffset, Tapped item = {},
                               Touched button = {});

    void setScaleEX(float scale);

    void setByItemID(int itemId);
    void setGridKind(EItemComGridType grid, int quality) { ItemLook::loadGrid(frame_, grid, quality); }
    void setDetailPic(EItemComDetailType detail, int picture);
    void setPazzleKind(EItemComPazzleKind mark) { setChildVisible(mark_, ItemLook::loadMark(mark_, mark)); }

    // These three also show the count.
    void setNum(int owned) { setNumAndAmount(owned, count_.amount); }
    void setAmount(int amount) { setNumAndAmount(count_.owned, amount); }
    void setNumAndAmount(int owned, int amount);
    void setBtnAndWordVisible(bool button, bool word);

    // Of the picture alone; setItemColor also tints the frame and the mark.
    void setOpacity(std::uint8_t opacity) override { picture_->setOpacity(opacity); }
    void setColor(engine::Color color) override { picture_->setColor(color); }
    void setItemColor(engine::Color color);

    void setShowInfomation(bool on) { showItemTipOnPress(frame_, this, on ? &itemId_ : nullptr); }
    /// Whether it shrinks a little under a finger.
    void setTouchScale(bool on) { shrinks_ = on; }
    /// The cell is touchable when the callback given last, of these two, is not empty.
    void setTouchItemEvent(Tapped tapped);
    void setTouchItemTypeEvent(Touched touched);
    void setTouchBtnEvent(Touched touched) { buttonTouched_ = std::move(touched); }
    /// Where a finger on the item began and has moved to; null until the cell has a scale.
    engine::Widget* touchArea() const { return area_; }
    engine::Widget* buttonArea() const;

private:
    void onTouchItem(engine::TouchPhase phase);
    void showPressed(bool pressed);

    engine::Widget* area_ = nullptr;
    engine::ImageView* picture_ = nullptr;
    engine::ImageView* frame_ = nullptr;
    engine::ImageView* mark_ = nullptr;
    engine::Text* word_ = nullptr;
    UIAlphaButton* button_ = nullptr;
    EItemComDetailType detail_ = EItemComDetailType::ItemIcon;
    float scale_ = 1;
    int itemId_ = 0;
    CellCount count_;
    bool shrinks_ = false;
    Tapped itemTapped_;
    Touched itemTouched_;
    Touched buttonTouched_;
};

enum class EHeroEquipStatus { Missing = 0, Mixable = 1, LevelShort = 2, Wearable = 3, Worn = 4 };
enum class EEquipPlusType { Green = 0, Yellow = 1 };

class UIEquipCom final : public UIItemComEX {
public:
    /// Adds the slot's marks; the caller then builds the cell with setScaleEX and the same scale.
    static UIEquipCom* create(engine::Node* parent, float scale, int zOffset);

    void setEquipStatus(EHeroEquipStatus status, bool shown);
    void setEquipPlus(EEquipPlusType type, bool shown);
    void setEnchantStar(int count);

private:
    engine::ImageView* status_ = nullptr;
    engine::ImageView* plus_ = nullptr;
    std::array<engine::ImageView*, 5> stars_{};
};
