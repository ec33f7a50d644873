// The two bars of buttons along the bottom: one over the town, and one with a way back over full screens.
#pragma once

#include "ui/screen/View.h"

enum class MainButton { HeroList = 1, Bag, Friends, Missions, Market, Events, Return };

/// What the bars share. Only one button of a bar can be in a press at a time.
class MainButtonBar : public View {
public:
    void setHint(MainButton button, bool shown) { hints_.at(button)->setVisible(shown); }
    /// Touchable, as the guide needs its target.
    engine::Button* getButton(MainButton button) const
    {
        engine::Button* widget = buttons_.at(button);
        widget->setTouchEnabled(true);
        return widget;
    }

protected:
    struct GuidedButton {
        MainButton button;
        std::vector<int> steps;
    };

    MainButtonBar(std::string_view layout, std::initializer_list<MainButton> buttons,
                  std::function<void(MainButton)> act);

    /// Hands the guide the button that its waiting step needs. Returns that step, or 0.
    int serveGuide(std::span<const GuidedButton> targets);
    /// A marked button looks pressed.
    void loadButtonI18nPath(MainButton button, bool marked);

private:
    void onPress(MainButton button, engine::TouchPhase phase);

    std::map<MainButton, engine::Button*> buttons_;
    std::map<MainButton, engine::Node*> hints_;
    std::optional<MainButton> pressed_;
    std::function<void(MainButton)> act_;
};

class UIMainButton1 final : public MainButtonBar {
public:
    explicit UIMainButton1(std::function<void(MainButton)> act);

    void setOnActive();
};

class UIMainButton2 final : public MainButtonBar {
public:
    using MainButton2Type = MainButton;

    explicit UIMainButton2(std::function<void(MainButton)> act);

    void setOnActive();
    void resetBtnPage();
    /// For the five pages; any other button changes nothing.
    void setBtnPageOpen(MainButton2Type page);
    void MainButtonMoveAction(bool in);

private:
    engine::Vec2 home_;
};

inline constexpr std::array kMainPages{MainButton::HeroList, MainButton::Bag, MainButton::Friends, MainButton::Missions,
                                       MainButton::Market};
