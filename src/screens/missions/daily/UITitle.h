// The titles page: the ladder of titles by total battle power, the current one's daily reward and the count to 05:00.
#pragma once

#include "ui/screen/View.h"

class UIHeadComEX;

class UITitle final : public View {
public:
    struct Handlers {
        std::function<int()> rank;
        std::function<bool()> takenToday;
        std::function<void()> take;
        std::function<int()> totalPower;
    };

    explicit UITitle(Handlers handlers);

    void updateTitleInfo();
    void scrollToNowRank();
    void setResetTime(int secondOfDay);
    bool rowsComplete() const { return static_cast<int>(rows_.size()) >= titleCount_; }
    int rank() const { return rank_; }

private:
    void initCom();
    void addRow();

    Handlers handlers_;
    engine::ScrollView* list_ = nullptr;
    std::vector<engine::Widget*> rows_;
    std::vector<UIHeadComEX*> heads_;
    int titleCount_ = 0;
    int rank_ = 1;
    int selected_ = 1;
    bool building_ = false;
};
