// The stack of open screens: it decides after each change which of them show, and lets the HUD adapt.
#pragma once

#include "ui/core/ReturnBaseCUI.h"
#include "ui/core/Singleton.h"
#include "ui/core/StandaloneCUI.h"

enum class EUIControlerStatus {
    None = 0,
    TownFlyOver = 2,
    HomeTown = 3,
    ArenaBattle = 4,
    CrusadeBattle = 5,
    CampaignBattle = 6,
    RaidBattle = 7,
};

namespace uicontroler {

/// Battles have a stack of their own, so that the town's is found again as it was left.
class UIControler : public Singleton<UIControler> {
public:
    using Stack = std::vector<ReturnBaseCUI*>; // bottom first

    /// The modes of a stage change that do more than restore the town's stack.
    static constexpr int kReturnToMap = 1;
    static constexpr int kReturnToStageInfo = 2;

    template <class Layer>
    static bool instanceof (const ReturnBaseCUI* controller)
    {
        return dynamic_cast<const Layer*>(controller) != nullptr;
    }

    void setStatus(EUIControlerStatus status, int mode);
    EUIControlerStatus getStatus() const { return status_; }
    bool isInBattle() const { return status_ >= EUIControlerStatus::ArenaBattle; }
    /// In the town, with nothing open.
    bool isOnMainMenu() const { return status_ == EUIControlerStatus::HomeTown && mainStack_.empty(); }
    /// False while a full screen hides the town.
    bool isTownVisible() const { return townVisible_; }
    /// Where the chat ticker sits when no screen says otherwise.
    int tickerPosition() const { return tickerPosition_; }

    const Stack& getReturnBaseStack() const { return isInBattle() ? battleStack_ : mainStack_; }
    ReturnBaseCUI* getNowOpenUI() const;
    /// Full-size popups do not count.
    ReturnBaseCUI* getTopFullScreenCUI() const;

    /// Both are refused during the display pass.
    bool pushCUIStack(ReturnBaseCUI* controller);
    bool popCUIStack(ReturnBaseCUI* controller);
    void closeTopLayerCUI();
    void closeAllCUI();
    /// The back key.
    void mainMenuCloseUI();
    void allUIHide();
    /// Empties the stack without telling anyone.
    void reset() { activeStack().clear(); }
    /// Takes a controller off both stacks, wherever it stands, without telling anyone.
    void forget(ReturnBaseCUI* controller);

    void refreshUIDisplay();
    void handelReturnBaseCUI();
    void handleStandaloneCUI();
    void handleNewbieGuideCUI();

    void openAllStandaloneCUI();
    bool addStandaloneCUI(StandaloneCUI* controller);
    bool removeStandaloneCUI(StandaloneCUI* controller) { return std::erase(standalone_, controller) > 0; }

    void refreshRedPoint(RedPointMask mask);
    void restartRedPointTimer();
    void schedulerForRedPoint(float seconds);
    /// Refreshes every controller that shows, whatever its mask.
    void checkRefresh(float seconds);

    void setBackGroundVisible(bool visible);
    /// Set when the app has come back to the foreground.
    bool getResumeFlag() const { return resumed_; }
    void setResumeFlag(bool resumed) { resumed_ = resumed; }

private:
    Stack& activeStack() { return isInBattle() ? battleStack_ : mainStack_; }
    bool isTop(eUIName screen) const;
    bool leaveFormation(int mode);
    void showTown(bool visible);

    EUIControlerStatus status_ = EUIControlerStatus::None;
    Stack mainStack_;
    Stack battleStack_;
    std::vector<StandaloneCUI*> standalone_;
    bool resumed_ = false;
    int tickerPosition_ = ScreenSettings::kTickerDefault;
    bool busy_ = false;
    bool townVisible_ = true;
    engine::Timers timers_;
};

} // namespace uicontroler
