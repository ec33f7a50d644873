// The feeding screen: a bag of materials, the chosen ones with a preview of the level they would give, the costs in
// game money and in crystals, and the animations of feeding.
#pragma once

#include "data/hero/HeroRecords.h"
#include "ui/common/Abilities.h"
#include "ui/screen/View.h"

class MyParticleSystem;
class UIItem;
class UIItemCom;
class UIItemComEX;

class UIEquipMagic2 final : public View {
public:
    using Selection = std::vector<Material::Entry>;

    struct Handlers {
        std::function<int()> state; // of the slot: 0 empty, else 1 + the level
        std::function<int()> exp;   // within the level
        std::function<int(int itemId)> countOf;
        std::function<bool(const Selection& materials)> feed;
        std::function<bool(int crystals)> buyRest;
        std::function<int()> gameMoney;
        std::function<int()> crystals;
        std::function<void()> exit; // bound to no widget of the layout
    };
    enum class BagState { Open = 0, Closed = 1, OpenWithText = 2 };

    UIEquipMagic2(int equipmentId, std::vector<int> bagIds, Handlers handlers);

    /// Empties the selection and shows the piece at its level.
    void UpdateInfo(int equipmentId);
    void UpdateMaterialInfo();
    void UpDateBagList();
    /// The stars rise when the last feeding raised the level.
    void PlayMagicUp();
    void PlayMagicUp(int from, int to);
    void setHint(std::string_view text);

    // What the layout numbers give.
    static float bagHeightFor(int items);
    static engine::Vec2 bagCellPosition(int index, float innerHeight);
    static float abilityHeightFor(int lines);
    /// The experience that the levels below `level` took.
    static int passedExp(int quality, int level);

    const Selection& selection() const { return selection_; }
    bool isTop() const { return top_; }

private:
    bool AddMaterial(int itemId);
    void DelMaterial(int itemId);
    void onAddMaterial(engine::TouchPhase phase, int itemId);
    void onDelMaterial(engine::TouchPhase phase, int itemId);
    void timerAddMaterial() { AddMaterial(pressed_); }
    void timerDelMaterial() { DelMaterial(pressed_); }
    void addItemAnimation(int itemId);
    void InitBagScrollView();
    void createItemList();
    UIItemComEX* makeCell(int itemId, int owned);
    UIItemComEX* cellOf(int itemId) const;
    void setMaterialCountText(int itemId, int count);
    void ResetItemCount(int itemId, int owned);
    void rePermutate();
    void setItemPosition(UIItemComEX* cell, int index);
    void setScrollViewHeight(int items);
    void setAbilityPosition(engine::Node* row, int index);
    void setAbilityScrollViewHeight(int lines);
    void SetMagicItemInfo(int itemId);
    void setBagstate(BagState state);
    void onOpenBag() { setBagstate(BagState::Open); }
    void ExitBtnTouchEvent() { handlers_.exit(); }
    void GameMoneyMagic();
    void RealMoneyMagic();

    Handlers handlers_;
    int equipmentId_ = 0;
    std::vector<int> bagIds_;
    std::size_t cellsMade_ = 0;
    std::map<int, UIItemComEX*> cells_;
    Selection selection_;
    int selectedExp_ = 0;
    bool top_ = false;
    int oldLevel_ = 0;
    int previewLevel_ = 0;
    int crystalCost_ = 0;
    std::vector<Equip_Ability> lines_;
    // The cell under a finger, and where the finger came down.
    int pressed_ = 0;
    engine::Vec2 pressedAt_;

    engine::ScrollView* bag_ = find<engine::ScrollView>("ScrollView_2");
    engine::ScrollView* abilities_ = find<engine::ScrollView>("ScrollView_1");
    engine::LoadingBar* bar_ = find<engine::LoadingBar>("Bar_013_01");
    engine::Button* feedButton_ = button("FrameBtn_054_2");
    engine::Button* crystalButton_ = button("FrameBtn_054_1");
    engine::Text* plus_ = text("Word_8");
    engine::Vec2 plusHome_;
    UIItem* equipment_ = nullptr;
    UIItemCom* flying_ = nullptr;
    MyParticleSystem* particles_ = nullptr;
};
