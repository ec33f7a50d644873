// Where an item can be got: the battles that drop it, each a tap away if it is open.
#pragma once

#include "screens/item/mix/ItemsMix_Btn.h"
#include "ui/screen/Screen.h"

class UIItemSearch;

enum class EUIFROMType { Plain = 0, WithTrail = 1 };

namespace uicontroler {

class CUIItemSearch final : public Screen<CUIItemSearch, UIItemSearch, eUIName::ItemSearch, HalfMiddleLayerCUI>,
                            public ItemMixBtnProtocol {
public:
    bool openUI(int itemId, EUIFROMType from) { return openUI(std::vector{itemId}, from); }
    /// Searches for the last of the trail.
    bool openUI(std::vector<int> chain, EUIFROMType from);
    /// Before a search for this hero's soul stone, which then also tells how many are needed.
    void setHeroID(int heroId) { heroId_ = heroId; }
    /// The hero last set, whichever soul stone is searched.
    int getHeroIDBySoulStone(int /*itemId*/) const { return heroId_; }
    /// The owned hero's stars; 1 for a hero not owned.
    static int getHeroStarCount(int heroId);

    /// Forgets the hero too.
    void touchReturnBtn();
    /// Forgets the trail.
    void closeUI() override;
    void reloadUIData() override;

private:
    engine::Node* makeView() override;
    void onTouchHintBarMaterialItem(int itemId);

    EUIFROMType from_ = EUIFROMType::Plain;
    int heroId_ = 0;
};

} // namespace uicontroler
