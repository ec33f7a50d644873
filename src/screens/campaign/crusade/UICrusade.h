// The crusade's tower: ten floors on a map that scrolls, the restart button with its cost and the way to the shop.
#pragma once

#include "screens/campaign/crusade/UICrusade_com.h"

class UICrusade final : public View {
public:
    // What the view asks for and passes on. Each handler is tested before it is called, so any may
    // be left empty. Floors count from 1.
    struct Handlers {
        std::function<int()> restartTimes;
        std::function<int()> nowFloor;
        std::function<bool(int floor)> rewardTaken;
        std::function<int(int floor)> floorPower;
        std::function<int(int floor)> floorHero;
        std::function<void(int floor)> getReward;
        std::function<void()> restart;
        std::function<void(int floor)> enterFloor;
    };

    explicit UICrusade(Handlers handlers);
    static UICrusade* create(Handlers handlers);

    void updateCrusade();
    void updateNowFloor();
    void resetCrusade();
    void openRewardsBox(int floor);
    void setCrusadeComNone();
    void moveToOpenFloor(int floor);
    void updateRestartBtn();
    void setRestartBtnOpen(bool open);
    void setRestartCost(int cost);
    int getRestartCost() const;
    int getVIPCrusadeRestartLimit() const;
    static CRUSADE_BOX_TYPE getBoxType(int floor);

    // Null for a floor without a widget, such as one above the tenth.
    UICrusade_com* floorWidget(int floor) const;

private:
    void initCom();
    void drawFloor(UICrusade_com& floorWidget, CRUSADE_COM_TYPE type);
    void drawNextPassedFloor();
    void onTouchShop();
    void onTouchRestart();
    void onTouchReward(int floor);
    void onTouchCom(int floor);
    void restartCrusade(bool confirmed);
    void onEnter() override;

    Handlers handlers_;
    // Height of one floor; ten of them make the inner height of the map.
    float floorSpacing_ = 300;
    // Seconds between the drawing of two passed floors.
    float passedInterval_ = 0.1f;
    // Lowest floor first. The widgets are children of map_, so a pointer must leave this list when
    // its widget is removed.
    std::vector<UICrusade_com*> floors_;
    // Count of passed floors drawn so far, which is also the index of the next one.
    int passedDrawn_ = 0;
    engine::ScrollView* map_ = find<engine::ScrollView>("ScrollView");
    engine::Button* restartButton_ = button("FrameBtn_054_2");
};
