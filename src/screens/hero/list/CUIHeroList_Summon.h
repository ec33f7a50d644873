// Summoning with soul stones: the choice among heroes that share a stone, and the welcome for the new one.
#pragma once

#include "ui/screen/Screen.h"

class UIHeroList_PropSummon;
class UIHeroList_Summon;

/// False, with nothing sent or said, when the hero cannot be summoned.
bool requestHeroSummon(int heroId);

namespace uicontroler {

class CUIHeroList_PropSummon final
    : public Screen<CUIHeroList_PropSummon, UIHeroList_PropSummon, eUIName::HeroList_PropSummon, TopLayerCUI> {
public:
    bool openUI(int heroId);
    void reloadUIData() override;

private:
    engine::Node* makeView() override;

    int heroId_ = 0;
};

class CUIHeroList_Summon final
    : public Screen<CUIHeroList_Summon, UIHeroList_Summon, eUIName::HeroList_Summon, TopLayerCUI> {
public:
    /// Without `closed`, OK leads on to the hero's page.
    bool openUI(int heroId, std::function<void()> closed = {});
    void reloadUIData() override;

private:
    engine::Node* makeView() override;
    void onTouchOKBtn();

    int heroId_ = 0;
    std::function<void()> closed_;
};

} // namespace uicontroler
