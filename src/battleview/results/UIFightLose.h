// The two defeat screens: the arena's shows what was gained all the same, the other two hints on getting stronger.
#pragma once

#include "battleview/results/ResultView.h"

class UIFightLose_PVP final : public ResultView {
public:
    UIFightLose_PVP();
    static UIFightLose_PVP* create() { return engine::make<UIFightLose_PVP>(); }

    void playStartAction();
};

/// Shows one of six hints.
class UIGameLose_com final : public View {
public:
    using Link = std::function<void(int page)>;

    static constexpr int kPages = 6;

    UIGameLose_com();
    static UIGameLose_com* create() { return engine::make<UIGameLose_com>(); }

    /// These count from 0, while pages count from 1; an index out of range has no text.
    static std::string getPageTitle(int index);
    static std::string getPageContent(int index);

    /// Any other page than 1 to 6 is ignored.
    void setPage(int page);
    void setTouchCom(Link link) { link_ = std::move(link); }

private:
    Link link_;
};

class UIFightLose final : public ResultButtons {
public:
    UIFightLose();
    static UIFightLose* create() { return engine::make<UIFightLose>(); }

    void playStartAction();
    void setLinkEvent(const UIGameLose_com::Link& link);

private:
    std::array<UIGameLose_com*, 2> hints_{UIGameLose_com::create(), UIGameLose_com::create()};
};
