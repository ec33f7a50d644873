// The formation's view: a ring of seats around the leader, and below it the heroes to choose from.
#pragma once

#include "screens/campaign/formation/FormationSeat.h"
#include "screens/campaign/formation/HeroPage.h"
#include "ui/screen/View.h"

class UIFriendlyBuffInfo;
struct BuffMemberInfo;

class UIFormation final : public View {
public:
    struct Handlers {
        HeroPage::Source ownHeroes;
        HeroPage::Source helpHeroes;
        std::function<void()> askHelpWithMoney;
        std::function<void()> askHelpWithDiamond;
        /// False refuses the hero.
        std::function<bool(EHeroPageType page, int index, int seat)> becomeMember;
        std::function<void(int seat)> removeMember;
        std::function<void(int a, int b)> changeMembers;
        std::function<void(int dragged, int under)> previewSwap;
        std::function<void(bool reloading)> setReloading;
        std::function<void()> startFight;
        std::function<void()> openBuffInfo;
        std::function<void()> exit;
    };

    explicit UIFormation(Handlers handlers);

    // ---- Setting up for a battle (UIFormation.cpp).

    /// Also empties the seats and starts the pages afresh.
    void setMaxTeamMemberCount(int count);
    void setSeatState(bool open, int seat);
    void setFormationType(EFormationType type);
    void setEnergyCost(int cost);
    /// Hero id 0 leaves the guest's frame empty.
    void setImBastHero(const UIFormationHeroData& guest);
    void initFriendData();
    void setCrusadeComState(int freePlaces, bool moneyEnabled, bool idle);
    void updateRemainCount(int freePlaces);
    void UpdateScene();
    void setLocked(bool locked);
    void setVisible(bool visible) override;

    /// The arena shows the ring on a screen of its own, from where this view takes it back.
    engine::Node* GetCircleNode() const { return ring_; }
    void resetCircleNode();

    // ---- The lineup (UIFormationSeats.cpp).

    int getTeamMemberCount() const;
    /// With `animate` it is the player's choice, which the controller may refuse.
    bool setOneHeroIsTeamMember(EHeroPageType page, int index, int seat, bool animate);
    void setHeroPower(int points);
    void setAuraState(int link, EAuraState state);
    void showLeaderAura(int seat, bool on) { seats_[seat].showLeaderAura(on); }
    void setPropertyDelta(int seat, const std::vector<Buff_Ability>& changes, bool animate);
    void clearAllPropertyDelta();
    void playAllPropertyDeltaExitAnimation();
    void addFriendlyBuff(const BuffMemberInfo& buff);
    void delFriendlyBuff(const BuffMemberInfo& buff);
    void clearAllFriendlyBuff();
    void setFriendlyBuffTouchEnabled(bool enabled);

    // ---- The guide, and coming and going (UIFormationShows.cpp).

    void setOnActive();
    void enterUIAction();
    void playFadeOutUI();
    void playGoToBattleAnimation();
    /// Whether the heroes are still marching off; the controller waits for it before the scene changes.
    bool isGoBattleActionPlaying() const { return marching_; }
    void setGoBattleActionPlaying(bool playing) { marching_ = playing; }

private:
    using Occupant = FormationSeat::Occupant;

    /// A finger on a seat.
    struct Grip {
        bool dragging = false;
        int over = kNoSeat;
    };
    /// The drag that the player is asked to copy, and until then the only thing that can be done.
    struct Lesson {
        int from;
        int to;
    };

    ~UIFormation() override;

    void initCom();
    void initCrusadePanel();
    void initGuestCell();
    HeroPage::Owner ownerOf(EHeroPageType page);
    HeroPage& pageOf(EHeroPageType page) { return page == EHeroPageType::Help ? helpPage_ : ownPage_; }
    void openSetHeroDataTimer();
    void onSetHeroDataTimer();

    UIFormationHeroData heroDataOf(Occupant cell);
    int seatOf(Occupant cell) const;
    bool checkHeroIsSelect(Occupant cell) const { return seatOf(cell) != kNoSeat; }
    int firstFreeSeat() const;
    /// No seat of the battle is open and empty.
    bool checkTeamMemberFull() const { return firstFreeSeat() == kNoSeat; }
    HeroPage::Look lookOf(Occupant cell) const;
    void setHeroKickOutTeam(int seat);
    void changeMemberData(int a, int b);
    void onSeatsChanged();
    void ShowBtnEffect();
    void updateHeroPowerTimer();
    void showHeroPower();

    // Touches (UIFormationTouch.cpp).
    bool takesTouches() const { return !locked_ && !lesson_; }
    engine::Widget* onButton(Part button, std::function<void()> pressed);
    void onAutoDeploy();
    void onTouchPageHeroEvent(Occupant cell, const UIHeadComEX& head, engine::TouchPhase phase);
    void toggleHero(Occupant cell);
    void onTouchTeamHeroEvent(int seat, engine::TouchPhase phase);
    void pickUp(int seat, engine::Vec2 finger);
    void carry(int seat, engine::Vec2 finger);
    void release(int seat, engine::Vec2 finger);
    void drop(int seat, engine::Vec2 finger);
    void countTapOn(int seat);
    int otherSeatAt(engine::Vec2 finger, int dragged) const;

    void playChangeSeatDemo(Lesson lesson);
    void setChangeSeatDemoMode(Lesson lesson);
    engine::Vec2 fingerOn(int seat) const;
    engine::ImageView* addFinger(int seat);
    void CancelDemoFinger();
    void ChangeSeatDemoEnd();
    void playAppear(bool reversed);
    void stopMarching();

    Handlers handlers_;
    Panel basic_ = panel("BasicNode");
    Panel crusade_;
    engine::Handle<engine::Widget> ring_ = find("CircleNode");
    engine::Vec2 ringHome_ = ring_->getPosition();
    engine::Node* ground_ = nullptr;
    engine::ImageView* blackout_ = nullptr;
    engine::ImageView* cornerPicture_ = nullptr;
    UIFriendlyBuffInfo* friendlyBuffs_ = nullptr;
    MyParticleSystem* startGlow_ = nullptr;
    engine::Widget* exitButton_ = nullptr;
    engine::Widget* startButton_ = nullptr;
    engine::Widget* autoButton_ = nullptr;

    HeroPage ownPage_;
    HeroPage helpPage_;
    HeroCell guestCell_;
    UIFormationHeroData guest_;
    std::vector<FormationSeat> seats_;
    int seatCount_ = 0;
    EFormationType type_ = EFormationType::None;
    bool arenaShape_ = false; // seat 4 stands in seat 5's place
    int power_ = 0;
    int shownPower_ = 0;

    bool locked_ = false;
    bool marching_ = false;
    bool cellTapPending_ = false;
    Grip grip_;
    std::optional<Lesson> lesson_;
    bool demonstrating_ = false;
    engine::Weak<engine::Node> lessonFinger_;
};
