// The tip that shows while a finger rests on an item. Whoever opens it closes it.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

class UIItemCom;

class UIItemInfomation final : public View {
public:
    explicit UIItemInfomation(std::function<int(int itemId)> countOf);

    /// False for an unknown item.
    bool setInfomationByItemID(int itemId);
    void setSubInfomationTextVisible(bool visible);
    void setSubInfomationText(std::string_view text);

private:
    void rePermutate();

    std::function<int(int itemId)> countOf_;
    UIItemCom* cell_;
};

namespace uicontroler {

class CUIItemInfomation final
    : public Screen<CUIItemInfomation, UIItemInfomation, eUIName::ItemInfomation, StandaloneCUI> {
public:
    bool openUI() override;
    /// With its bottom-left corner at the point; when clamped, no further up or right than the critical area allows.
    void openUI(int itemId, engine::Vec2 point, bool clamp) { show(itemId, std::nullopt, point, clamp); }
    void openUI(int itemId, std::string_view secondText, engine::Vec2 point, bool clamp)
    {
        show(itemId, secondText, point, clamp);
    }
    void hideUI(bool hide) override;
    /// True while the tip SHOWS, unlike every other screen's; the rune stone screens rely on it.
    bool ishide() override { return !ViewOwner::ishide(); }

    void setShowPosition(engine::Vec2 point, bool clamp);
    void setSubInfomationTextVisible(bool visible);
    void setSubInfomationText(std::string_view text);
    /// What the tip counts: the bag's.
    static int getItemCountByItemID(int itemId);

private:
    engine::Node* makeView() override;
    void show(int itemId, std::optional<std::string_view> secondText, engine::Vec2 point, bool clamp);
};

} // namespace uicontroler
