// The bag's five pages of item cells, and the panel that slides up under them for the picked item.
#pragma once

#include "ui/screen/View.h"

class UIItemCom;
class UIItemComEX;

class UIBagList final : public View {
public:
    struct Handlers {
        std::function<int(int itemId)> countOf;
        std::function<void(int itemId)> sell;
        std::function<void(int itemId)> act;
    };

    /// The cells appear two a frame.
    UIBagList(const std::vector<int>& itemIds, Handlers handlers);

    /// Closes the panel at once, and brings these items up to date, one a frame.
    void ResetBag(const std::vector<int>& changedIds);
    /// Makes, updates or hides the item's cell.
    void ResetItemCount(int itemId);
    /// Empties the panel of the picked item.
    void cleaninfo();
    /// Returns to the first page.
    void setPage() { setPage(0); }

private:
    // ---- The grid (UIBagList.cpp).

    void setPage(int page);
    void load(const std::vector<int>& itemIds, std::size_t perFrame);
    UIItemComEX* cellOf(int itemId);
    void setTickVisible(int itemId, bool shown);
    bool isOnPage(int itemId) const;
    bool isReady(int partId) const;
    void sortItemList();
    void rePermutate();
    void placeCells();

    // ---- The panel (UIBagListPanel.cpp).

    void initInfoPage();
    void ItemTouchedEvent(int itemId);
    void showCount();
    void setPageListCloseFrame(float openness);
    void slide(bool open);
    void onTouchInfoPageEvent(engine::TouchPhase phase);

    Handlers handlers_;
    engine::ScrollView* grid_ = find<engine::ScrollView>("ScrollView_1");
    std::vector<int> items_;             // in the order shown
    std::map<int, UIItemComEX*> cells_;  // also of the items that have run out
    std::map<int, engine::Node*> ticks_; // on the parts that suffice for their item
    int page_ = 0;
    bool loading_ = false;

    Panel infoPage_ = panel("InfomationPage");
    Panel info_ = infoPage_.panel("InfomationNode");
    UIItemCom* pickedCell_;
    int picked_ = 0;
    float openness_ = 0; // in seconds of the opening
    bool open_ = false;  // or on its way there
    bool sliding_ = false;
    float lastDrag_ = 0;
    bool draggedUp_ = false;
};
