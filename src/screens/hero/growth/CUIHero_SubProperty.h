// The screen where a hero learns, replaces and raises the sub-properties of its two minor-resist slots.
#pragma once

#include "data/player/PlayerResults.h"
#include "ui/screen/Screen.h"

#include "screens/hero/growth/UIHero_SubProperty.h"

namespace uicontroler {

class CUIHero_SubProperty final
    : public Screen<CUIHero_SubProperty, UIHero_SubProperty, eUIName::Hero_SubProperty, FullMiddleLayerCUI> {
public:
    bool openUI(int heroId);
    void reloadUIData() override { updateData(); }
    void updateData();

    /// Pays with the materials, or with crystals.
    void replaceHeroSubProp(UIHero_SubProperty::subProp chosen);
    void oneClickHeroSubProp(UIHero_SubProperty::subProp chosen);
    void askReplaceSubProp(bool yes, UIHero_SubProperty::subProp chosen, int slot, bool raise);
    void askOneClickSubProp(bool yes, UIHero_SubProperty::subProp chosen, int slot, bool raise);
    void touchPressItem(int itemId);
    void pressRule();
    void pressExit() { closeUI(); }

    void showSubPropertyError(eMinorResistResult result);
    void playUpAnimation();

    // What the view reads.
    static int getCrystalCount();
    static int getVIPLv();
    static std::pair<int, int> getHeroSubProp1Event(int heroId);
    static std::pair<int, int> getHeroSubProp2Event(int heroId);
    static int getItemCountEvent(int itemId);

private:
    engine::Node* makeView() override;
    void ask(UIHero_SubProperty::subProp chosen, std::uint8_t payment);
    void send(int type, int slot, bool raise, std::uint8_t payment);

    int heroId_ = 0;
};

} // namespace uicontroler
