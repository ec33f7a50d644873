// The popup that lists the friendly buffs to which a hero of the lineup belongs.
#pragma once

#include "ui/screen/Screen.h"

class UIBuffInfo;
struct BuffMemberInfo;

/// Puts the buff with fewer members still to qualify first.
bool SortFriendlyInfo(const BuffMemberInfo& a, const BuffMemberInfo& b);

namespace uicontroler {

class CUIBuffInfo final : public Screen<CUIBuffInfo, UIBuffInfo, eUIName::BuffInfo, HalfMiddleLayerCUI> {
public:
    /// Progress greys out what the lineup lacks; Catalogue shows everything in colour.
    enum class EBuffUIType { Progress = 0, Catalogue = 1 };

    /// Battle id 0 lists the buffs of every kind of battle.
    void openUI(EBuffUIType type, int battleId);
    void reloadUIData() override;

private:
    engine::Node* makeView() override;
    void onExitBtn() { closeUI(); }

    int battleId_ = 0;
};

} // namespace uicontroler
