// The formation's list of the friendly buffs that the lineup has gained; a finger on a row shows who gives it.
#pragma once

#include "data/hero/LineupBuffs.h"
#include "ui/screen/Panel.h"

class UIHeadCom;

/// Hangs down from its position, newest row first.
class UIFriendlyBuffInfo final : public engine::Widget {
public:
    UIFriendlyBuffInfo();
    static UIFriendlyBuffInfo* create() { return engine::make<UIFriendlyBuffInfo>(); }

    void addBuff(const BuffMemberInfo& buff);
    void delBuff(const BuffMemberInfo& buff);
    /// Leaves the arrow as it is.
    void clearAllBuff();
    void setIsShowAllBuff(bool showAll);
    void setListTouchEnabled(bool enabled) { listener_->enabled = enabled; }

private:
    struct propertyData {
        BuffMemberInfo buff;
        Panel row;
    };
    struct InfoPage {
        Panel panel;
        std::vector<UIHeadCom*> heads;
    };

    InfoPage makeInfoPage(std::string_view file, int headCount);
    Panel getPropertyComponent(const BuffMemberInfo& buff);
    static void playEnterAnimation(const Panel& row) { row.playAnimation("Enter"); }
    static void playExitAnimation(const Panel& row) { row.playAnimation("Exit"); }
    std::vector<propertyData>::iterator entryOf(const BuffMemberInfo& buff);
    void fadeRows();
    void layOutRows();

    void onTouchArrowEvent();
    bool onTouchListBegan(engine::Vec2 point);
    void onTouchListMoved(engine::Vec2 point);
    void onTouchListEnded();
    bool isOnRows(engine::Vec2 point, std::size_t rowCount) const;
    void updateBuffListState(engine::Vec2 point);
    void updateBuffInfoPage(int friendlyId);
    void closeBuffInfoPage();

    engine::Layout* container_ = engine::Layout::create();
    std::vector<propertyData> entries_; // oldest first
    engine::Size rowSize_;
    engine::ImageView* arrow_ = nullptr;
    bool showAll_ = false;
    engine::Listener* listener_ = addListener();
    std::array<InfoPage, 2> pages_; // small and large
    int shownFriendlyId_ = 0;
};
