// The hero picker's controller: which heroes it lists, and who hears of the choice.
#pragma once

#include "screens/item/magic/UIEquipMagicSelectHero.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

class CUIEquipMagicSelectHero final : public Screen<CUIEquipMagicSelectHero, UIEquipMagicSelectHero,
                                                    eUIName::EquipMagicSelectHero, HalfMiddleLayerCUI> {
public:
    /// With Filtered, the filter decides which heroes are taken; with All, none is.
    enum class ESelectUIType { All = 1, Filtered = 2 };

    /// Openers that use a filter set it before `openUI`; the picker never clears it.
    std::function<bool(int heroId)> filter;

    /// Heroes below the step are not listed.
    bool openUI(ESelectUIType type, int minimumStep);
    /// Runs before the picker closes, with the chosen hero.
    void SetHeroSelectedCallBack(UIEquipMagicSelectHero::ECallbackUIType type, std::function<void(int heroId)> chosen);

    /// Removes the view as well, so the list is built anew at every opening.
    void closeUI() override;

    /// In hero table order.
    std::vector<UIEquipMagicSelectHero::SelectHeroListData> getHeroIDList() const;

private:
    engine::Node* makeView() override;
    void HeroSelected(int heroId);
    void GoToExit() { closeUI(); }

    ESelectUIType type_ = ESelectUIType::All;
    int minimumStep_ = 0;
    UIEquipMagicSelectHero::ECallbackUIType callbackType_ = UIEquipMagicSelectHero::ECallbackUIType::None;
    std::function<void(int heroId)> chosen_;
};

} // namespace uicontroler
