// The card that describes an enemy, a hero or an item while a finger rests on it. Whoever adds it removes it.
#pragma once

#include "ui/screen/View.h"

class UIHeadComEX;
class UIItemComEX;
namespace TABLES {
struct TItemType;
}

/// Anchored at its middle.
class UIStageInfo_com final : public View {
public:
    enum class EShowInfoType { Npc = 0, Item = 1, Hero = 2 };
    using BossTest = std::function<bool(int id)>;

    static UIStageInfo_com* create(int id, EShowInfoType kind, BossTest isBoss = {});
    explicit UIStageInfo_com(BossTest isBoss);

    /// An unknown id leaves the card as it is.
    void setCom(EShowInfoType kind, int id);
    void setIsBoss(BossTest isBoss) { isBoss_ = std::move(isBoss); }
    void setPositionWithAutoAdjust(engine::Vec2 point);

    /// The move that brings a box back onto a screen of that size.
    static engine::Vec2 shiftOntoScreen(const engine::Rect& box, engine::Size screen);

private:
    void showItem(int id);
    /// An equipment's properties, a line each.
    void setItemProb(const TABLES::TItemType& item);
    void showHero(int id);
    void showNpc(int id);
    void showUnit(int id, WordId description, int element);

    BossTest isBoss_;
    std::string bossCaption_{text("Word_3")->getText()};
    UIHeadComEX* head_;
    UIItemComEX* item_;
};
