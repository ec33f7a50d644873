// The victory screen: a title, up to three stars, and then what the fight has brought.
#pragma once

#include "battleview/results/ResultView.h"

class MyParticleSystem;

enum class EFightWinType { Plain = 0, Stars = 1 };

class UIFightWin final : public ResultView {
public:
    UIFightWin();
    static UIFightWin* create() { return engine::make<UIFightWin>(); }

    void playStartAciont(EFightWinType type, int stars);

private:
    void lightStars(int stars);

    std::array<std::array<MyParticleSystem*, 2>, 3> sparks_{};
};
