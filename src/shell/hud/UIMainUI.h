// The home town's HUD: the player's head, name and purse, and the column of buttons that come and go.
#pragma once

#include "shell/hud/Counter.h"
#include "ui/screen/View.h"

class UIHeadCom;

class UIMainUI final : public View {
public:
    struct Values {
        int headIcon, headFrame;
        std::string name;
        int level, vipLevel;
        std::int64_t money, realMoney, power, maxPower, pvpTokens, maxPvpTokens;
    };
    struct Callbacks {
        std::function<Values()> values;
        // Seconds left.
        std::function<std::int64_t()> nextPower, nextPvpToken, guildBuff, guildBoss;
        std::function<void()> openSettings, openVip, openTurntable, openInvestGem, openGuildBoss;
    };

    explicit UIMainUI(Callbacks callbacks);

    void updateUIMainUI();
    void noticeMoney() { money_.noticeAction(); }
    void noticeRealMoney() { realMoney_.noticeAction(); }

    void setVipPntVisible(bool shown) { vipPoint_->setVisible(shown); }
    void setHeroTurntableOpen(bool open);
    void setHeroTurntableHintPoint(bool shown) { turntablePoint_->setVisible(shown); }
    void setInvestGemOpen(bool open);
    void setInvestGemHintPoint(bool shown) { investPoint_->setVisible(shown); }

    /// Minutes and seconds, the minutes not stopping at 59.
    void setPowerCountTime(int seconds);
    void setPVPTokenCountTime(int seconds);
    /// Hours, minutes and seconds; none left reads "00:00:00".
    void setGuildBuffCountTime(int seconds);
    void setGuildBossCountTime(std::int64_t seconds);

private:
    void buildVipBadge();
    void buildSideColumn();
    void setVipLv(int level);
    void onTouchVIP(engine::TouchPhase phase);
    void onTouchPowerCountTime();
    /// Each stops itself once its callback is empty.
    void updatePowerCountTime();
    void updatePVPTokenCountTime();
    /// The guild's two buttons stand in the side column below the buttons that show.
    void updateHintCom();
    void updateGuildBuffCountDownTime();
    void updateGuildRaidCountDownTime();
    engine::Vec2 sidePlaceBelow(std::initializer_list<const char*> buttons) const;

    Callbacks callbacks_;
    UIHeadCom* head_;
    Counter realMoney_, money_, power_, pvpTokens_;
    engine::Text* powerCountdown_;
    engine::Text* tokenCountdown_;
    engine::Node* vipPoint_ = nullptr;
    engine::Node* turntablePoint_ = nullptr;
    engine::Node* investPoint_ = nullptr;
};
