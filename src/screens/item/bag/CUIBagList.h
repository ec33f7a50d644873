// The bag: what the player holds, and what selling or using each kind of item leads to.
#pragma once

#include "ui/screen/Screen.h"

class UIBagList;

namespace uicontroler {

class CUIBagList final : public Screen<CUIBagList, UIBagList, eUIName::BagList, FundLayerCUI> {
public:
    CUIBagList() { setRedPointMask(RedPoint::Bag); }

    void updateItemCount(int itemId);
    /// Shows every count that has changed since the last time.
    void UpdateInfo();

    /// On a view that is already built, also empties its panel and returns it to the first page.
    bool createUI() override;
    void reloadUIData() override;
    void setRefresh() override;

private:
    engine::Node* makeView() override;
    void markSeen() const;
    void onRightButtonEvent(int itemId);
};

} // namespace uicontroler

void registerItemScreens();
