// The two slot pages with their types, the materials and the price of the level that the next action buys.
#pragma once

#include "ui/screen/View.h"

class MyParticleSystem;
class UIItemComEX;

class UIHero_SubProperty final : public View {
public:
    /// The resistance kinds that a sub-property raises: the first three go in the first slot, the others in the second.
    enum ESubPropertyType : int { Fire = 1, Water = 2, Wood = 3, Light = 6, Dark = 8 };
    static bool takesTheFirstSlot(int type) { return type >= Fire && type <= Wood; }
    using SlotHeld = std::pair<int, int>; // type and level; 0 for an empty slot
    /// The type that a pay button hands on. Its second value is always 1 on this screen; the requests take the type.
    struct subProp {
        ESubPropertyType type;
        int value = 1;
    };

    struct Handlers {
        std::function<int()> crystals;
        std::function<int()> vipLevel;
        std::function<SlotHeld(int heroId)> slot1;
        std::function<SlotHeld(int heroId)> slot2;
        std::function<int(int itemId)> itemCount;
        std::function<void(int itemId)> material;
        std::function<void(subProp chosen)> replace;
        std::function<void(subProp chosen)> oneClick;
        std::function<void()> rule;
    };

    static WordId getPropertyUIWord(int type);
    /// The price record of the level that the next action on the type buys.
    int getSubPropertyIndex(ESubPropertyType type) const;
    /// The place of the type's button among the five.
    static int getPageIndex(ESubPropertyType type);

    explicit UIHero_SubProperty(Handlers handlers);

    void resetHeroID(int heroId);
    void showUpAnimation();

private:
    void readTable(int heroId, bool reset);
    void changePage(int page);
    void paintTypes();
    void updateMiddleNeedItem();
    void setButtonWord();
    void switchOneClickBtn(bool allowed);
    ESubPropertyType selectedType() const { return page_ == 1 ? selectedType1_ : selectedType2_; }
    SlotHeld heldFor(int type) const;

    Handlers handlers_;
    std::array<UIItemComEX*, 5> cells_{};
    std::array<int, 5> materialIds_{};
    MyParticleSystem* particles_ = nullptr;
    int heroId_ = 0;
    int page_ = 1;
    ESubPropertyType selectedType1_ = Fire;
    ESubPropertyType selectedType2_ = Light;
    SlotHeld held1_{};
    SlotHeld held2_{};
};
