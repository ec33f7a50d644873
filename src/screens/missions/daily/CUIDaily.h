// The daily page: daily missions, the log-in calendar, titles and achievements, and the rules behind its four tabs.
#pragma once

#include "data/player/PlayerResults.h"
#include "data/tables/Tables.h"
#include "ui/screen/Screen.h"

class UIDaily;

namespace uicontroler {

class CUIDaily final : public Screen<CUIDaily, UIDaily, eUIName::Daily, FundLayerCUI> {
public:
    CUIDaily();

    bool createUI() override;
    void reloadUIData() override;
    void setRefresh() override;
    /// The hint flag; while it is off it is worked out afresh.
    bool isNeedUpdate();
    bool needUpdate() override { return isNeedUpdate(); }

    /// The page shown, 0 to 3; -1 without a view.
    int getNowPage() const;
    bool isShowRedPt() const;
    void showTeamLvUp(int oldLevel, int newLevel, int oldEnergy, int newEnergy);

    // ---- The log-in calendar.
    int getTeamLv() const;
    int getVipLv() const;
    static int GetMonth();
    static bool GetRawartstate();
    static bool GetVIPRawartstate();
    static int GetLoginCount();
    ePLAYERLOGINREWARD_RESULT GetReward();
    void onGoToVIP(bool confirmed);
    /// The answer to a claim: lists what was granted.
    void showRewards();
    static bool isShowRewardRedPt();
    /// The record of the reward due today: the day after the claims so far, unless today's is taken already.
    static const TABLES::TLoginRewardType* todaysLoginReward();

    // ---- Daily missions.
    static int getMissionCounter(int mission);
    static bool whetherMissionGot(int mission);
    void getDailyMissionBonus(int mission);
    void goMission(int mission);
    void showGetDailyBonus(int mission);
    static bool isShowDailyMissionRedPt();

    // ---- Achievements.
    static bool returnMissionIsDone(int mission);
    static int returnSpecialMissionCounter(int mission);
    static int getMissionDoneCount(int mission, eGETBONUS_RESULT check);
    void getMissionBonus(int mission);
    void showGetBonus(int mission);
    static bool isShowNormalMissionRedPt();

    // ---- Titles.
    static int getTitleRank();
    static bool getDayGetFlag();
    static int getTotalPower();
    void getBonus();
    void showTitleRewardUI(int titleId);
    void showTitleResult(eTITLE_REWARD_RESULT result);
    static bool isShowTitleRedPt();

private:
    engine::Node* makeView() override;
    void logVisit();

    const TABLES::TLoginRewardType* pendingReward_ = nullptr;
    int pendingState_ = 3; // the claim check's code at the time of the claim; 3 = none
    bool hint_ = false;
    DataVersions kept_{};
};

} // namespace uicontroler

void registerDailyScreens();
