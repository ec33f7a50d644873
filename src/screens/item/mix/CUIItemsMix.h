// Synthesis: makes an item by its recipe, and walks down into the recipes of its materials.
#pragma once

#include "screens/item/mix/ItemsMix_Btn.h"
#include "ui/screen/Screen.h"

class UIItemsMix;

namespace uicontroler {

class CUIItemsMix final : public Screen<CUIItemsMix, UIItemsMix, eUIName::ItemsMix, HalfMiddleLayerCUI>,
                          public ItemMixBtnProtocol {
public:
    /// After a mix the popup stays when it came from the bag, and otherwise steps back along its trail.
    enum class EMixUIType { FromBag = 0, FromItemDetail = 1 };

    bool openUI(int itemId, EMixUIType type);
    void reloadUIData() override;
    void closeUI() override;

    /// The item of the recipe that shows has been made.
    void ShowAnimation();

private:
    engine::Node* makeView() override;
    void onTouchMaterialItem(int itemId);
    void onTouchHintBarMaterialItem(int itemId);

    EMixUIType type_ = EMixUIType::FromItemDetail;
};

} // namespace uicontroler
