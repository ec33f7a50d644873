// The view of the arena list, and its cell.
#pragma once

#include "screens/guild/rank/CUIArenaList.h"
#include "ui/screen/View.h"

class UIArenaList_com final : public View {
public:
    UIArenaList_com(int arena, std::string_view name, bool belongs, std::function<void(int arena)> select);

    void setArenaID(int arena);
    void setName(std::string_view name);
    void setBelongs(bool belongs);
    engine::Size getComContentSize() const;
    /// Whether a touch on the cell chooses its arena.
    void setComTouchEnable(bool enable);

private:
    std::function<void(int)> select_;
    int arena_ = 0;
};

class UIArenaList final : public View {
public:
    UIArenaList(std::function<void()> onClose, uicontroler::CUIArenaList::Sources sources);

    bool isSameArena(int arena) const;
    void setCom();
    /// Renames the cells; an arena without a cell is not shown.
    void updateCom();

private:
    uicontroler::CUIArenaList::Sources sources_;
    engine::ScrollView* list_;
    std::vector<UIArenaList_com*> cells_;
};
