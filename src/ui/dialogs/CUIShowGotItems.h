// The popup in which up to ten new items fly out of the middle, one after another.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

class UIItemCom;

struct GetItemsData {
    int itemId = 0;
    int count = 0;
};

class UIShowGotItems final : public View {
public:
    static constexpr std::size_t kMostItems = 10;

    explicit UIShowGotItems(std::function<void()> exit);

    void showGotItems(std::span<const GetItemsData> items);
    /// Puts everything into its final place.
    void skipAllActions();

private:
    struct Slot {
        UIItemCom* cell = nullptr;
        engine::Text* count = nullptr;
        engine::Vec2 place{0, 0};
    };

    void ShowItemTimer();

    std::array<Slot, kMostItems> slots_;
    std::size_t revealed_ = 0;
};

namespace uicontroler {

class CUIShowGotItems final : public Screen<CUIShowGotItems, UIShowGotItems, eUIName::ShowGotItems, TopLayerCUI> {
public:
    /// For the next opening; an eleventh is dropped.
    void addShowItem(int itemId, int count);
    void CleanShowItem() { pending_.clear(); }

    void reloadUIData() override;
    void closeUI() override;

private:
    engine::Node* makeView() override
    {
        return engine::make<UIShowGotItems>([this] { closeUI(); });
    }

    std::vector<GetItemsData> pending_;
};

} // namespace uicontroler
