// Composing rune stones: the player's stones, the chosen material, the stone it makes and its red crystal cost.
#pragma once

#include "screens/item/rune/RuneStoneBagList.h"
#include "ui/screen/View.h"

class MyParticleSystem;
class UIRuneStoneComEX;

class UIRuneStoneCompose final : public View {
public:
    struct Handlers {
        std::function<void(int stoneId)> stoneChosen;
        std::function<void(RuneStoneBagSiftDisplayType sift)> siftChosen;
        std::function<void()> compose;
        std::function<void()> successShown;
    };

    explicit UIRuneStoneCompose(Handlers handlers);

    void setRedCrystalValue(int crystals);
    /// A material of 0 shows empty slots; a target of 0 shows no target.
    void setComposeRuneStoneData(int materialId, int held, int targetId, int cost);
    void setRuneStoneCount(int stoneId, int count) { bag_.setCount(stoneId, count); }
    void setRuneStoneSelected(int stoneId, bool selected) { bag_.setSelected(stoneId, selected); }
    void updateTempRuneStoneBagData(RuneStoneBagSiftDisplayType sift, const RuneStoneBag& stones);
    void playComposeSuccessAnimation();
    void setOnClose() { bag_.stop(); }

private:
    void standBelowTheTop();

    Handlers handlers_;
    UIRuneStoneComEX* material_;
    UIRuneStoneComEX* target_;
    MyParticleSystem* particles_ = nullptr;
    RuneStoneBagList bag_;
};
