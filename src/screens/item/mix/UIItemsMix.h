// One recipe: the item, its materials with what is held of each, and the cost.
#pragma once

#include "screens/item/mix/ItemsMix_Btn.h"

class UIItemsMix final : public View {
public:
    struct Handlers {
        std::function<int(int itemId)> countOf;
        std::function<void()> mix;
        std::function<void()> close;
        std::function<void(int itemId)> material;
        std::function<void(int itemId)> trail;
    };

    UIItemsMix(const ItemMixBtnProtocol& owner, Handlers handlers);

    /// False for an item without a recipe.
    bool readTable(int itemId);
    void playFadeInAnimaion();
    /// The materials fly into the item.
    void mixItemShow();

private:
    static constexpr int kMostMaterials = 4;

    /// The arrangement for one number of materials.
    struct RecipePanel {
        Panel panel;
        UIItemCom* target = nullptr;
        std::vector<UIItemCom*> materials{};
    };

    RecipePanel makePanel(int materials);

    Handlers handlers_;
    ItemsMix_Btn* trail_;
    std::array<RecipePanel, kMostMaterials> panels_;
    std::array<UIItemCom*, kMostMaterials> flying_{};
    const RecipePanel* shown_ = nullptr;
};
