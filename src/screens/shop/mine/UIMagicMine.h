// A mine's page: its title and picture, rate and capacity with what the VIP level adds, the time until it is full
// and its output, with buttons to collect it, to get more and to go to the next mine.
#pragma once

#include "data/player/PlayerTypes.h"
#include "ui/screen/View.h"

class UIMagicMine final : public View {
public:
    struct Handlers {
        std::function<void(bool left)> shift;
        std::function<void(EMagicMineType mine)> receive;
        std::function<void(EMagicMineType mine)> supply;
        std::function<void()> close;
    };

    explicit UIMagicMine(Handlers handlers);

    void setInfo(EMagicMineType mine);
    void updateVIPInfo();
    void updateTimeInfo();

    /// The seconds until a mine is full, never below 0; 0 when it yields nothing.
    static std::int64_t secondsUntilFull(EMagicMineType mine);

private:
    /// A long touch on the mine's picture tells what it yields, for as long as the finger stays.
    void onTouchMagicMineImage(engine::TouchPhase phase);
    void longTouchMagicMineImage();

    Handlers handlers_;
    EMagicMineType mine_ = EMagicMineType::BigCrystal;
    bool tooltipOpen_ = false;
};
