// The controllers of the two button bars: they open the main pages, light the red points and call on the guide.
#pragma once

#include "shell/hud/MainButtons.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

class CUIMainButton1 final : public Screen<CUIMainButton1, UIMainButton1, eUIName::MainButton1, StandaloneCUI> {
public:
    CUIMainButton1();

    bool openUI() override;
    void hideUI(bool hide) override;
    void handleDisplay() override;
    void setRefresh() override;

    /// For the guide; null without a view.
    engine::Node* getMissionBtn() const { return view() ? view()->getButton(MainButton::Missions) : nullptr; }
    engine::Node* getHeroListBtn() const { return view() ? view()->getButton(MainButton::HeroList) : nullptr; }

private:
    engine::Node* makeView() override;
    void checkNewBieGuide();
};

class CUIMainButton2 final : public Screen<CUIMainButton2, UIMainButton2, eUIName::MainButton2, StandaloneCUI> {
public:
    CUIMainButton2();

    bool openUI() override;
    void hideUI(bool hide) override;
    void handleDisplay() override;
    void setRefresh() override;

    void setMainButton2Type(UIMainButton2::MainButton2Type page);
    void checkNewbieGuideAndSetOnActive();
    engine::Node* getMissionBtn() const { return view() ? view()->getButton(MainButton::Missions) : nullptr; }
    engine::Node* getHeroListBtn() const { return view() ? view()->getButton(MainButton::HeroList) : nullptr; }
    engine::Node* getReturnBtn() const { return view() ? view()->getButton(MainButton::Return) : nullptr; }

private:
    engine::Node* makeView() override;
    void checkNewBieGuide();
};

} // namespace uicontroler
