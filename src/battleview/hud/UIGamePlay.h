// The HUD of every battle. The level pushes values into it and hears what the player does; it never reads the fight.
#pragma once

#include "battleview/hud/HudParts.h"
#include "battleview/hud/MemberWheel.h"
#include "battleview/hud/PlaySettings.h"

#include <fmt/format.h>

class UISoldierCom;
namespace engine {
class RenderTexture;
class Sprite;
} // namespace engine

/// Members are numbered 0 to 5; any other number, and a negative value, is ignored. `atOnce` skips a bar's animation.
class UIGamePlay final : public engine::Node, private MemberWheel::Face {
public:
    using Event = std::function<void()>;
    using MemberEvent = std::function<void(int member)>;
    using SwitchEvent = std::function<void(bool on)>;

    UIGamePlay();
    static UIGamePlay* create() { return engine::make<UIGamePlay>(); }

    // ---- Counters, panels and the course of a wave (UIGamePlay.cpp).

    void updateItemCount(int count) { timeBox_.setNumber("Word_3", count); }
    void updateTime(int seconds);
    void setMaxMissonCount(int count) { showWave(wave_, count); }
    void setNowMissonID(int wave) { showWave(wave, waveCount_); }

    void setCursadeVisible(bool visible) { wheelPanel_.setShown({"Button_072", "Word"}, visible); }
    void setCursadeHero(int count) { wheelPanel_.setText("Word", fmt::format("X{}", count)); }
    void showCrusadePlayerInfo(bool show, int wave);

    /// The HUD answers touches, and its bars move, from 1.5 s after this.
    void playStartAction();
    void playNextStageAction(int wave, int waveCount);
    bool isShowNextStage() const { return nextWave_.root()->isVisible(); }

    /// For the newbie guide; the first is for the members 3 to 5 of the opening battle.
    void setGamePlayNewbieUseSkill(int member, Event used);
    void setGamePlayNewbieTurnMemberStatus(bool on);
    void setGamePlayNewbieTurnMember(int member, Event reached);
    void setOnActive();

    // ---- Heads and bars (UIGamePlayTeam.cpp).

    void updateLeaderHead(int heroId);
    void updateLeaderStepLv(int) {}
    void updateLeaderStarLv(int stars);
    void updateLeaderMaxHP(float value, bool)
    {
        if (value >= 0)
            leader_.hp.maximum = value;
    }
    void updateLeaderMaxSKP(int bar, float value, bool);
    void updateLeaderNowHP(float value, bool atOnce);
    void updateLeaderNowSKP(int bar, float value, bool atOnce);

    void updateMemberHead(int member, int heroId);
    /// Stores the step grade; one above 0 flattens the member's heads again.
    void updateMemberHeadGird(int member, int step);
    void updateMemberStarLv(int member, int stars);
    void updateMemberMaxHP(int member, float value, bool);
    void updateMemberMaxSKP(int member, float value, bool);
    void updateMemberNowHP(int member, float value, bool atOnce);
    void updateMemberNowSKP(int member, float value, bool atOnce);

    /// Allows or suppresses the glow of skills that are ready.
    void setSkillEffectVisible(bool visible);
    /// Stops every glow and the leader's bar flash, as the result opens; a ready skill lights again when next drawn.
    void pauseSkillAction();

    // ---- The wheel (UIGamePlayWheel.cpp).

    void setTeamTurnType(ETurnTeamType type);
    ETurnTeamType getTeamTurnType() const { return wheel_.type; }
    void setStartingMemberIndex(int member);
    void turnMoveToMember(int member, bool reported) { wheel_.turnTo(member, reported); }
    void setCanTurnMember(bool can);
    bool isCanTurnMember() const { return canTurn_; }
    float getMemberMoveDelta() const { return wheel_.moveDelta(); }
    float getWheelPosY() const { return members_[0].copies[0].slot->getWorldPosition().y; }

    // ---- Auto, speed and the setting page (UIGamePlayControls.cpp).

    void loadGameSettingRecord();
    void LoadSettingStatus() { loadGameSettingRecord(); }
    void saveGameSettingRecord() const { settings_.save(); }
    /// Only what the button shows; the player's saved choice stays.
    void setAutoBtnStatus(bool on);
    void setBoostRate(float rate);
    void setBoostType(EBoostType type) { settings_.boostType = type; }
    EBoostType getBoostType() const { return settings_.boostType; }
    void setInformationType(bool shown) { settings_.showsInformation = shown; }
    bool getInformationType() const;
    bool isOneSeatOnly() const { return wheel_.oneSeatOnly; }
    void checkLogChangeBattleTurntableType(bool oneSeatOnlyAtStart) const;

    static void setPlayerTimeScale(float scale);
    void setOriginalTimeScale(float scale);
    float GetPlayerTimeScale() const { return rate_; }

    /// The battle runs on under the page.
    void showSettingPage(bool show);
    bool settingPageIsVisible() const { return settingPage_.root() && settingPage_.root()->isVisible(); }
    void setPVPState(bool on);
    void setDemoState(bool on);
    /// Hides the clock, the next-wave arrow and the pause button, whatever the argument.
    void setSettingBtnVisible(bool);

    // ---- What the player does.

    void setLeaderBtnTouchEvent(Event event) { leaderTapped_ = std::move(event); }
    void setMemberBtnTouchEvent(MemberEvent event) { memberTapped_ = std::move(event); }
    void setTurnTeamMemberEvent(MemberEvent event) { frontChanged_ = std::move(event); }
    void setStartMoveEvent(Event event) { turnStarted_ = std::move(event); }
    void setEndMoveEvent(Event event) { turnEnded_ = std::move(event); }
    void setAutoBtnTouchEvent(SwitchEvent event) { autoChanged_ = std::move(event); }
    void setExitBtnTouchEvent(Event event) { retreated_ = std::move(event); }
    void setNextStageBtnEvent(Event event) { nextWavePressed_ = std::move(event); }
    /// A disabled arrow lets taps through; the wave moves on by itself.
    void setNextStageBtnEnabled(bool enabled) { nextWave_.root()->setEnabled(enabled); }
    void setCursadeHeroHelpEvent(Event event) { helpPressed_ = std::move(event); }
    void setPauseBtnTouchEvent(Event event) { paused_ = std::move(event); }
    void setResumeBtnTouchEvent(Event event) { resumed_ = std::move(event); }
    void setBoostEvent(SwitchEvent event) { boosted_ = std::move(event); }
    /// These two also load the player's settings.
    void setInformationTypeEvent(SwitchEvent event);
    void setBoostTypeEvent(std::function<void(EBoostType)> event);

    void update(float seconds) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    static constexpr int kMembers = 6;

    struct Leader {
        GaugeValue hp;
        std::array<GaugeValue, 2> skills;
        std::array<TMemberEffectData, 2> effects;
        MyParticleSystem* barParticles = nullptr;
    };
    /// The wheel shows every member twice, so that it can wrap.
    struct HeadCopy {
        engine::Widget* slot;
        UISoldierCom* head;
        engine::LoadingBar* hpBar;
        engine::LoadingBar* skillBar;
        TMemberEffectData effect;
        engine::Sprite* flat = nullptr; // the head as one picture, shown while the wheel stands still
    };
    struct Member {
        GaugeValue hp;
        GaugeValue skill;
        std::array<HeadCopy, 2> copies;
        int step = 0;
        bool greyed = false;
    };

    /// Through a copy, since the level may replace the function or drop the HUD in answer.
    template <class Function, class... Arguments>
    static void raise(Function event, Arguments... arguments)
    {
        if (event)
            event(arguments...);
    }

    Panel addPanel(std::string_view name, int z);
    void showWave(int wave, int waveCount);
    void showOpponents(Panel& panel, std::string_view name, bool show);
    void onNextWave();
    void takeCue();

    void initLeader();
    void initMember(int member);
    Member* memberAt(int member) { return member >= 0 && member < kMembers ? &members_[member] : nullptr; }
    void drawLeader();
    void drawMember(int index);
    /// The heads are drawn again into their pictures before the next frame that shows them.
    void headsChanged() { headsStale_ = true; }
    void flattenHeads();
    void showLiveHeads(bool live);
    void bindHeadTap(engine::Widget* area, std::optional<int> member, std::function<float()> travel, Event tapped);

    void initWheel();
    void endWheelTouch();
    void showWheelAt(float position) override;
    void onTurnStarted(bool byHand) override;
    void onFingerLifted() override;
    void onSettled(bool reported) override;

    void initControls();
    void buildSettingPage();
    void refreshSettingPage();
    void onAutoButton();
    void forceAutoOff();
    bool isScripted() const { return arena_ || demo_ || tutorialLock_; }

    Panel timeBox_, nextWave_, pausePanel_, wheelPanel_, arrow_, settingPage_, arenaPanel_, crusadePanel_;
    Leader leader_;
    std::array<Member, kMembers> members_{};
    MemberWheel wheel_{*this, timers()};
    engine::Handle<engine::RenderTexture> heads_; // every head copy's picture, side by side
    bool headsStale_ = true;

    PlaySettings settings_;   // the player's own choices, which the arena and the tutorial overrule but never change
    int autoRefusalWord_ = 0; // 0 where auto battle is allowed
    bool autoOn_ = false;
    float rate_ = 1;

    int wave_ = 0;
    int waveCount_ = 0;
    std::optional<int> secondsShown_;
    int tutorialMember_ = 4;
    std::optional<int> cuedMember_; // the opening battle waits for a tap on this head
    bool active_ = false;
    bool canTurn_ = true;
    bool effectsAllowed_ = true;
    bool headPressed_ = false;
    bool arena_ = false;
    bool demo_ = false;
    bool tutorialLock_ = false;

    Event leaderTapped_, turnStarted_, turnEnded_, retreated_, nextWavePressed_, helpPressed_, paused_, resumed_,
        tutorialReached_;
    Event cueTaken_;
    MemberEvent memberTapped_, frontChanged_;
    SwitchEvent autoChanged_, informationChanged_, boosted_;
    std::function<void(EBoostType)> boostTypeLoaded_;
};
