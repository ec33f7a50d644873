// The arena's page: three tabs (opponents, computer challenges, defence team), the opponent card, and the popups of
// the records and the rules. It reads everything through its controller's getters.
#pragma once

#include "data/time/GlobalTime.h"
#include "screens/guild/arena/ArenaTeamCard.h"
#include "screens/guild/arena/CUIPVP.h"
#include "ui/screen/View.h"

class UIHeadCom;

class UIPVP final : public View {
public:
    struct Handlers {
        std::function<int()> vipLevel, playerLevel, battlePower, rank, topRank, tokens;
        std::function<float()> bonusRate;
        std::function<GlobalTime()> nextPointTime, now;
        std::function<PVPProtocolType(int index)> enemy;
        std::function<PVPRankReward()> gains;
        std::function<std::int64_t(int index)> npcLimitTime;
        std::function<std::vector<PVPRecordView>()> records;
        std::function<void()> deployDefence, newOpponents, collect;
        std::function<void(int n)> fightPlayer, fightChallenge, replay;
        std::function<void()> shop, ranking, wantCircle;
        std::function<void()> pvpMoneyDetail, gameMoneyDetail;
    };

    explicit UIPVP(Handlers handlers);
    ~UIPVP() override;

    void setPageIndex(int page);
    void setPageStatus(EPVP_PAGE_STATE state);
    EPVP_PAGE_STATE getNowPageStatus() const;
    void updatePage(int page);
    void updatePage1();
    void updatePage2();
    void updatePage3();
    /// Hides the popups and shows the current page afresh.
    void CleanUp();
    /// False when it closed one of its popups instead.
    bool closeUI();
    /// Takes the defence seats into the defence page, while that page shows.
    void updateCircleNode(engine::Node* circle);
    void setOnActive();
    void setArena(std::uint32_t) {}

    // ---- The popups (UIPVPRecords.cpp).

    void openRecordList();
    void ShowDescription();

private:
    void standBetweenTheBars();
    /// The values that every refresh reads first.
    struct Values {
        int vipLevel = 0, playerLevel = 0, battlePower = 0, rank = 0, topRank = 0, tokens = 0;
        GlobalTime nextPoint, now;
    };

    void onTouchPage(int tag) { setPageIndex(tag - 1); }
    void OnOpenEnemyInfoTouchEvent(int index, engine::TouchPhase phase);
    void onGotoPVE(int challengeId) { handlers_.fightChallenge(challengeId); }
    void onGotoReplayEvent(int position) { handlers_.replay(position); }
    void readValues();
    void updateCountdownTimer();
    void OpenEnemyInfo(int index);
    void fillRewards(const PVPRankReward& gains);

    // Tab 2 (UIPVPChallenges.cpp).
    void setUpPage2();
    void create_P2_List();

    // The popups' own parts (UIPVPRecords.cpp).
    void createReplayList();
    void buildRules();

    Handlers handlers_;
    Values values_;
    int page_ = 0;
    std::array<Panel, 3> pages_{panel("Page_1"), panel("Page_2"), panel("Page_3")};
    std::array<UIHeadCom*, 3> heads_{};
    engine::Node* circleNode_ = nullptr;
    ArenaTeamCard enemyInfo_;

    bool page2Ready_ = false;
    bool buildingChallenges_ = false;
    int challengeCursor_ = 0;
    engine::ScrollView* challengeList_ = nullptr;
    float challengeHeight_ = 580;

    Panel recordPopup_;
    engine::ScrollView* recordList_ = nullptr;
    std::vector<PVPRecordView> records_;
    int recordCursor_ = 0;
    float recordHeight_ = 580;

    Panel rulesPopup_;
    struct RuleTexts {
        engine::Text *rank = nullptr, *crystals = nullptr, *pvpMoney = nullptr, *gameMoney = nullptr,
                     *bestRank = nullptr;
    } rules_;
};
