// The view of a stage: its story and boss above three pages of drops, enemies and star conditions.
#pragma once

#include "screens/campaign/stage/StagePreview.h"
#include "ui/screen/View.h"

class Role;
class UIHeadCom;
class UIStageInfo_com;

class UIStageInfo final : public View {
public:
    enum class EStageInfoPage { Drops = 0, Enemies = 1, Stars = 2 };

    struct Handlers {
        std::function<int()> energy;
        std::function<void()> next;
        std::function<void()> buy; // instead of `next` when today's plays are used up
        std::function<void()> sweepOnce;
        std::function<void(int count)> sweepSeveral;
    };

    /// Null for a battle whose records are incomplete.
    static UIStageInfo* create(int battleId, Handlers handlers);
    explicit UIStageInfo(Handlers handlers);

    /// Shows that battle, on the first page; false when its records are incomplete.
    bool resetGameID(int battleId);
    void setRemainAndRaid(int playsLeft, int tickets);
    void setCurStar(int stars);
    /// A boss that has not been beaten is a silhouette.
    void setFirstIn(bool first);
    void doPage(EStageInfoPage page);
    bool isBoss(int npcId) const { return npcId == bossId_; }

    /// Serves the newbie guide's step, if one waits for the battle button.
    void setOnActive();
    void setVisible(bool visible) override;

private:
    void dress();
    void standBetweenTheBars();
    void standBossBetweenTheBars();
    void showTexts(const TABLES::TBattleDataType& battle);
    void showDrops(const StagePreview& preview);
    void showEnemies(const StagePreview& preview);

    void readJoinLimit();
    void setChallengeTime();
    void setCost();
    void setOpenRaidBtn();
    void onGoToNextBtn();

    void setRoleSpAnim(const TABLES::TNPCType& boss);
    bool bossTouchBegan(const engine::Touch& touch);
    void bossTouchEnded();
    void memberShow(int npcId, engine::Vec2 point);
    void closeCard();

    Handlers handlers_;
    Panel dropsPage_ = panel("Page_1");
    Panel enemiesPage_ = panel("Page_2");
    Panel starsPage_ = panel("Page_3");
    engine::Button* battleButton_ = button("FrameBtn_051");
    engine::ScrollView* drops_ = dropsPage_.find<engine::ScrollView>("ScrollView");
    engine::Node* enemiesText_ = engine::make<engine::Node>();
    std::array<UIHeadCom*, 6> heads_{};
    Role* boss_ = nullptr;
    UIStageInfo_com* card_ = nullptr;

    int battleId_ = 0;
    int bossId_ = 0;
    int energyCost_ = 0;
    int stars_ = 0;
    int playsLeft_ = 0;
    int joinLimit_ = 0; // 0 or less is none
    int tickets_ = 0;
    int sweepCount_ = 0;
    bool sweepAllowed_ = false;
    int bossAnimation_ = -1;
};
