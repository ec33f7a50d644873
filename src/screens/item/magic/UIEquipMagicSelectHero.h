// The popup that lists the player's heroes as heads, four to a row, and hands the tapped one to whoever opened it.
#pragma once

#include "ui/screen/View.h"

class UIEquipMagicSelectHero final : public View {
public:
    struct SelectHeroListData {
        int heroId = 0;
        bool taken = false; // grey, and cannot be chosen
    };
    /// Exploration lets the newbie guide point at the first head.
    enum class ECallbackUIType { None = 0, Exploration = 1, EquipMagic = 2 };

    struct Handlers {
        std::function<void()> exit;
        std::function<void(int heroId)> chosen;
        std::function<int(int heroId)> stepOf;
        std::function<int(int heroId)> starOf;
    };

    UIEquipMagicSelectHero(std::vector<SelectHeroListData> heroes, Handlers handlers);

    void setCallbackType(ECallbackUIType type) { callbackType_ = type; }

    /// The list's inner height for so many heads; never below the list's own.
    static float innerHeightFor(int heroes);
    /// The bottom-left corner of the head at this index, in a list of that inner height.
    static engine::Vec2 headPosition(int index, float innerHeight);

private:
    void addHeroComTimer();
    void ExitBtnTouchEvent() { handlers_.exit(); }
    void HeroBtnTouchEvent(int heroId) { handlers_.chosen(heroId); }
    void setScrollViewHeight(int count);
    void setHeroComPosition(engine::Node* head, int index);

    Handlers handlers_;
    std::vector<SelectHeroListData> heroes_;
    engine::ScrollView* scroll_ = nullptr;
    float innerHeight_ = 0;
    std::size_t placed_ = 0;
    engine::Node* firstHead_ = nullptr;
    ECallbackUIType callbackType_ = ECallbackUIType::None;
};
