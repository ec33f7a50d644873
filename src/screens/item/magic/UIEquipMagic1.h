// The equip magic screen: a hero's six pieces of equipment with their stars, and what one of them gives.
#pragma once

#include "ui/common/Abilities.h"
#include "ui/screen/View.h"

class UIHeadCom;
class UIItemCom;

class UIEquipMagic1 final : public View {
public:
    static constexpr int kSlots = 6;

    struct Handlers {
        std::function<int(int heroId, int slot)> stateOf; // 0 empty, else 1 + the equip magic level
        std::function<int(int heroId)> stepOf;
        std::function<int(int heroId)> starOf;
        std::function<void(int heroId, int slot)> feed;
        std::function<void()> pickHero;
        std::function<void()> exit; // bound to no widget of the layout
    };

    explicit UIEquipMagic1(Handlers handlers);

    /// No hero: six empty cells.
    void CleanInfo();
    void UpdateInfo(int heroId);
    void SetItemInfo(int slot);
    void setHint(std::string_view text);

    /// The inner height of the attribute list for so many lines.
    static float scrollViewHeightFor(int lines);

private:
    void ItemTouchEvent(int slot);
    void SelectHeroBtnEvent() { handlers_.pickHero(); }
    void GoToEquipMagic2Event();
    void ExitBtnTouchEvent() { handlers_.exit(); }
    void setHeroSpine(int heroId);
    void showEmpty(UIItemCom* cell);
    void setScrollViewHeight(int lines);
    void setComPosition(engine::Node* row, int index);

    Handlers handlers_;
    UIHeadCom* head_;
    engine::ScrollView* rows_ = find<engine::ScrollView>("ScrollView");
    engine::Button* feed_ = button("FrameBtn_054_2");
    std::array<UIItemCom*, kSlots> cells_{};
    int heroId_ = 0;
    int slot_ = 0;
    std::vector<Equip_Ability> lines_;
};
