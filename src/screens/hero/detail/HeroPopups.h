// Two small popups over a hero's page: what a later step or star takes, and the hero's card at full size.
#pragma once

#include "ui/screen/Screen.h"

class UIHeroCard;
class UIHeroInfo_StepList;

namespace uicontroler {

class CUIHeroInfo_StepList final
    : public Screen<CUIHeroInfo_StepList, UIHeroInfo_StepList, eUIName::HeroInfo_StepList, HalfMiddleLayerCUI> {
public:
    enum class EDetailType { Step = 0, Star = 1 };

    bool openUI(EDetailType type, int heroId, int stepOrStar);
    void reloadUIData() override;
    /// Whether the item has a recipe, whatever the bag holds: its detail then offers to make it. The hero page's worn
    /// slots ask it too, so that a piece opens alike from either screen.
    static bool isCanMix(int itemId);

private:
    engine::Node* makeView() override;
    void touchEquipment(int itemId);

    EDetailType type_ = EDetailType::Step;
    int heroId_ = 0;
    int listLevel_ = 0;
};

class CUIHeroCard final : public Screen<CUIHeroCard, UIHeroCard, eUIName::HeroCard, TopLayerCUI> {
public:
    /// Refuses an unknown hero.
    bool openUI(int heroId);
    void reloadUIData() override;

private:
    engine::Node* makeView() override;

    int heroId_ = 0;
};

} // namespace uicontroler
