// The controllers that live on the stack, and the layer classes that decide what opening one does to the others.
#pragma once

#include "ui/core/ViewOwner.h"

namespace uicontroler {

/// Leaving knows only Fade and Pop.
enum class UIAnimation { Fade = 0, Drop = 1, Pop = 2, None = 3 };

/// The tag of the actions with which a screen comes in, on each of its nodes, until it stands in place.
inline constexpr int kEntranceActionTag = 7301;

/// How a screen comes and goes, and what the HUD does over it. A controller's constructor changes what differs.
struct ScreenSettings {
    static constexpr int kTickerDefault = 4;
    static constexpr int kTickerInTown = 7;
    static constexpr int kTickerUnderInfoBar = 8;

    UIAnimation enter = UIAnimation::None;
    UIAnimation exit = UIAnimation::None;
    int maskOpacity = 150;
    bool showInfoBar = false;
    int infoBarKind = 1;
    int tickerPosition = kTickerDefault;
    bool showSecondButtonBar = true;
    bool backKeyCloses = true;
    /// Off for a screen that is never hidden to the stack, so that the red points reach it under a full screen too.
    bool hidesWithItsView = true;
};

class ReturnBaseCUI : public ViewOwner {
public:
    ~ReturnBaseCUI() override;

    /// True when the controller was pushed. The stack then calls `createUI` when there is no view, else `reloadUIData`.
    /// Not virtual: a screen that opens with arguments stores them in an `openUI` of its own, which calls this one.
    bool openUI();
    /// Does nothing unless this is the top of the stack and no guide step is running.
    virtual void closeUI();
    /// The screen has been closed, by `closeUI` or by the opening of a main page.
    virtual void notifyCloseUI() {}

    void hideUI(bool hide);
    /// Most screens are hidden while their view is missing or hidden; the stack's own answer is false.
    bool ishide() override { return settings_.hidesWithItsView && ViewOwner::ishide(); }
    bool recreateUI() { return createUI(); }
    /// Called whenever the view is hidden.
    virtual void stopUIActions() {}
    virtual int getUINewbieState() { return 0; }
    virtual void setOnActive() {}
    bool isOnTop() const;

    ScreenSettings& settings() { return settings_; }
    const ScreenSettings& settings() const { return settings_; }
    void setShowInfoBar(bool show);
    virtual int getMaskOpacity() const { return settings_.maskOpacity; }
    virtual void setMaskOpacity(int opacity) { settings_.maskOpacity = opacity; }

    virtual void playEnterUIAction();
    virtual void playExitUIAction();
    virtual bool IsPlayingAction() const { return playingAction_; }
    virtual void setIsPlayingAction(bool playing) { playingAction_ = playing; }
    virtual void delayToCancelPlayingAction(float seconds);
    virtual void setStopPlayingActionTimer(float seconds);

protected:
    ReturnBaseCUI(eUIName screen, UIAnimation enter) : ViewOwner(screen), settings_{.enter = enter} {}

    enum class MakeRoom { ClosePopup, CloseAll };
    /// The opening of popups and main pages, which leave the guide unasked when they are already open.
    bool openUnlessOnTop(MakeRoom makeRoom);

private:
    bool pushAndShow(MakeRoom makeRoom);

    ScreenSettings settings_;
    bool playingAction_ = false;
};

/// A main page: a full screen that closes every other when it opens.
class FundLayerCUI : public ReturnBaseCUI {
public:
    bool openUI() { return openUnlessOnTop(MakeRoom::CloseAll); }

protected:
    explicit FundLayerCUI(eUIName screen) : ReturnBaseCUI(screen, UIAnimation::Drop) {}
};

/// A full screen opened over others.
class FullMiddleLayerCUI : public ReturnBaseCUI {
protected:
    explicit FullMiddleLayerCUI(eUIName screen) : ReturnBaseCUI(screen, UIAnimation::Drop) {}
};

/// A panel over a full screen, hidden while a popup or another panel is over it.
class HalfMiddleLayerCUI : public ReturnBaseCUI {
protected:
    explicit HalfMiddleLayerCUI(eUIName screen) : ReturnBaseCUI(screen, UIAnimation::Pop) {}
};

/// A popup, closed by the next screen that opens.
class TopLayerCUI : public ReturnBaseCUI {
public:
    bool openUI() { return openUnlessOnTop(MakeRoom::ClosePopup); }

protected:
    explicit TopLayerCUI(eUIName screen) : ReturnBaseCUI(screen, UIAnimation::None) {}
};

/// A popup that covers the whole screen. The back key does not close it.
class FullTopLayerCUI : public ReturnBaseCUI {
public:
    bool openUI() { return openUnlessOnTop(MakeRoom::ClosePopup); }

protected:
    explicit FullTopLayerCUI(eUIName screen) : ReturnBaseCUI(screen, UIAnimation::None) {}
};

/// Nothing can be opened over it. It neither asks the guide nor plays an animation.
class MasterLayerCUI : public ReturnBaseCUI {
public:
    bool openUI();
    void closeUI() override;

protected:
    explicit MasterLayerCUI(eUIName screen) : ReturnBaseCUI(screen, UIAnimation::None) {}
};

} // namespace uicontroler
