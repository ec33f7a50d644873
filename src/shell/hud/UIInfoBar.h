// The bar of currencies across the top of full screens. Its third counter depends on the screen.
#pragma once

#include "shell/hud/Counter.h"
#include "ui/screen/View.h"

enum class eInfoBarType { Power = 1, PVP = 2, Expedition = 3, Friend = 4, BlueCrystal = 5 };

class UIInfoBar final : public View {
public:
    struct Values {
        std::int64_t realMoney, money, power, maxPower, pvp, expedition, friendPoints, blueCrystal;
    };

    explicit UIInfoBar(std::function<Values()> values);

    void updateInfoBar();
    void seteInfoBarType(eInfoBarType type);
    void infobarMoveAction(bool show);
    /// Of the crystal icon.
    engine::Vec2 getInfoBarWorldPos() const { return find("UI_034_013")->getWorldPosition(); }

private:
    void bindCounter(const char* iconPath, const char* textPath, const std::function<void()>& released);
    std::string thirdText() const;

    std::function<Values()> values_;
    Counter realMoney_, money_, third_;
    eInfoBarType type_ = eInfoBarType::Power;
    engine::Vec2 home_;
};
