// The crusade: a tower of ten floors against other players' teams, climbed once per restart.
#pragma once

#include "screens/campaign/crusade/UICrusade.h"
#include "session/frames/CrusadeFrames.h"
#include "ui/dialogs/CUIShowReward.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

class CUICrusade final : public Screen<CUICrusade, UICrusade, eUIName::Crusade, FundLayerCUI> {
public:
    CUICrusade();

    bool createUI() override;
    void reloadUIData() override;
    void closeUI() override;
    void notifyCloseUI() override;

    void setPowerfulHeroID(int floor, int heroId);
    int getPowerfulHeroID(int floor) const;
    /// Finds the strongest living enemy of the current floor, and the power of all that still stand.
    void setNowPowerfulHeroID();
    int getNowPower() const { return nowPower_; }
    void updateCrusade();
    void resetCrusade();
    /// Names the wave's owner and its power in the battle's opponent record. Wave 1 to 3.
    void updateCrusadeWaveEnemyData(int wave);
    void setReward(int gameMoney, int crusadeMoney, const FarWarBonusData& items);
    void respGetRewards();
    /// From a touch on a floor's box.
    void requestGetRewards(int floor);

    const std::vector<UIShowReward::RewardDataBase>& rewards() const { return rewards_; }
    bool rewardsReceived() const { return rewardsReceived_; }

private:
    engine::Node* makeView() override;

    static int getRestartTimes();
    static int getNowFloor();
    static bool isGetRewardsDone(int floor);
    int getTotalPower(int floor) const;
    static void requestRestart();
    static void enterStage(int floor);

    int rewardFloor_ = 0;
    int nowPower_ = 0;
    std::array<int, 10> powerfulHeroes_{};
    std::vector<UIShowReward::RewardDataBase> rewards_;
    bool rewardsReceived_ = false;
    bool closed_ = false;
};

} // namespace uicontroler
