// The cells of the arena's two lists: a computer challenge, and a record of a past fight.
#pragma once

#include "ui/screen/View.h"

class UIHeadComEX;

/// A computer challenge: ready, cooling down, or locked by the player's level.
class UIPVP_Page2_Com final : public View {
public:
    enum class ECOMState { Ready = 0, CoolingDown = 1, Locked = 2 };

    UIPVP_Page2_Com();
    static UIPVP_Page2_Com* create() { return engine::make<UIPVP_Page2_Com>(); }

    void setState(ECOMState state);
    void setPlayerName(std::string_view name);
    void setLevel(int level);
    void setJewelandBattle(int crystals, int pvpMoney, int bonus);
    void setTime(int hours, int minutes, int seconds);
    void setHead(int picture, int stars, int step);

private:
    std::array<Panel, 3> states_{panel("Page_1"), panel("Page_2"), panel("Page_3")};
    std::array<UIHeadComEX*, 2> heads_{};
};

/// A past fight: its opponent, how it went, how long ago, and the replay button.
class UIPVPReplayCom final : public View {
public:
    enum class ECOMState { FirstKind = 0, SecondKind = 1 };

    UIPVPReplayCom();
    static UIPVPReplayCom* create() { return engine::make<UIPVPReplayCom>(); }

    void setName(std::string_view name);
    void setLevel(int level);
    void setHead(int picture, int stars, int step);
    void setTime(std::int64_t seconds);
    void setState(ECOMState state, int rankChange, bool canReplay);
    void setGotoReplay(std::function<void(int position)> replay, int position);

private:
    std::array<Panel, 2> kinds_{panel("Page_1"), panel("Page_2")};
    engine::Button* replayButton_;
    UIHeadComEX* head_;
    std::function<void(int)> replay_;
    int position_ = 0;
};
