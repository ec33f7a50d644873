// The log-in calendar: a cell for each day of the month's series, the days claimed greyed, and today's to be claimed.
#pragma once

#include "data/player/PlayerResults.h"
#include "screens/missions/daily/UIRewards_Com.h"
#include "ui/screen/View.h"

#include <map>

class UIRewards final : public View {
public:
    struct Handlers {
        std::function<int()> month;
        std::function<bool()> claimed;
        std::function<bool()> doubleClaimed;
        std::function<int()> loginCount;
        std::function<ePLAYERLOGINREWARD_RESULT()> claim;
    };

    explicit UIRewards(Handlers handlers);

    void UpdateInfo();
    /// Given, the calendar stands on a backdrop of its own with a close button.
    void setExitEvent(std::function<void()> exit);
    /// The scroll height for `n` = hero-card days x 3 + days with a record.
    static float scrollHeightFor(int n);
    /// Today's index: the claims so far, and today's when it is still to be claimed.
    int today() const { return today_; }

private:
    void createRewardCom();
    void updateRewardCom(int day);
    void setRewardComPosition(UIRewards_Com& cell, int day);
    void countDays();
    void updateLoginCount();
    void showDetail();
    void listTouchEvent();
    /// A long press names the day's item; a tap on today claims it.
    void showItemDetailEvent(int day, engine::TouchPhase phase, const engine::Widget& touched);
    static void showItemDetail(int day, int itemId, engine::Vec2 at);

    Handlers handlers_;
    std::function<void()> exit_;
    engine::ScrollView* list_ = nullptr;
    bool claimed_ = false;
    bool doubleClaimed_ = false;
    int today_ = 1;
    int days_ = 0;
    int built_ = 0;
    int runs_ = 0;
    std::vector<int> heroDays_;
    std::map<int, UIRewards_Com*> cells_; // by day; the list holds them
    int selected_ = 1;
    // The day and the place of a long press under way.
    int pressedDay_ = 0;
    engine::Vec2 pressedAt_;
    float height_ = 0;
};
