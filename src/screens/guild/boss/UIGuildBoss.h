// The view of the guild boss: the boss on its battle ground, its level and HP, the figures, the countdown and the
// day's tokens.
#pragma once

#include "session/frames/GuildRaidFrames.h"
#include "ui/screen/View.h"

#include <array>

class UIGuildBoss final : public View {
public:
    struct Handlers {
        std::function<void()> startBattle;
        std::function<void()> openRules;
    };

    explicit UIGuildBoss(Handlers handlers);

    void updateGuildBossUI(const GuildBossInfo& boss, const GuildBossPlayerInfo& own, int eventId);
    /// Full tokens are shown for those left; a negative count shows none.
    void setBattleToken(int left);
    void setBattlescene(int battleId);
    /// Stored for the next tick; the text changes only then.
    void setCountdownTime(std::int64_t seconds) { secondsLeft_ = std::max<std::int64_t>(seconds, 0); }
    void setAutoCountdown(bool on);
    void setCountdown(int days, int hours, int minutes, int seconds);
    void setBossHpBar(float percent);
    void setBossLevel(int level);

private:
    void standBetweenTheBars();
    void countdownTimer();

    Handlers handlers_;
    std::int64_t secondsLeft_ = 0;
    int shownBattle_ = 0;
    int shownNpc_ = 0;
    engine::Node* ground_ = find<engine::Node>("Boss/Bg");
    engine::Node* model_ = find<engine::Node>("Boss/Boss");
    engine::LoadingBar* hpBar_ = find<engine::LoadingBar>("Bar_014_01");
    engine::ImageView* element_ = find<engine::ImageView>("UI_000_092_2");
    std::array<engine::ImageView*, 3> tokens_{};
    std::array<engine::ImageView*, 3> levelDigits_{}; // hundreds, tens, ones
};
