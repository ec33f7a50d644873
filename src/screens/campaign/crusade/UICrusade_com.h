// One floor of the crusade's tower: its title, the hero who guards it, the power of its enemies, its reward box and
// the mist over the floors not yet reached.
#pragma once

#include "ui/screen/View.h"

class CustomSpAnim;

// The states of a floor. None is both the starting state and the one set on closing, and has no
// animation.
enum class CRUSADE_COM_TYPE { Passed = 0, Open = 1, Locked = 2, None = 3 };
// The value is the first index into the table of box pictures, so the order must match that table.
enum class CRUSADE_BOX_TYPE { Big = 0, Small = 1 };

class UICrusade_com final : public View {
public:
    using FloorEvent = std::function<void(int floor)>;

    explicit UICrusade_com(int floor);
    static UICrusade_com* create(int floor);

    int getFloor() const { return floor_; }
    int getHeroID() const { return heroId_; }

    void setCom(int heroId, int power, int floor, bool rewardOpened, CRUSADE_BOX_TYPE box);
    void updateCom(CRUSADE_COM_TYPE type);

    void setTouchComEvent(FloorEvent touched);
    void setTouchRewardEvent(FloorEvent touched) { touchReward_ = std::move(touched); }

    void setRewardBox(bool opened, CRUSADE_BOX_TYPE box);
    void setRewardBoxLight(bool on);
    void setBoxCrystal(bool hide);
    void setBoxAndPowerVisible(bool visible);
    void setPower(int power);
    void setFloor(int floor);
    void setHeroID(int heroId);
    void setHeroState();
    void setGrayHero();
    void setMaskTouchEnable(bool enabled);

private:
    void playOpenAction();
    void playDoneAction();
    void playMistAction();
    void mistAtcion();
    void heroEnterAction();
    void heroFadeInAction();
    void heroMoveToAction();
    void setHeroEnterState();
    void setHeroFadeInState();
    void setHeroAnimation(std::string_view name, bool loop);
    void addHeroAnimation(std::string_view name, bool loop);
    void touchCom();
    void touchRewardBox();

    // Set at construction; this is the floor that touches report.
    int floor_;
    // The last state given to updateCom, which compares against it.
    CRUSADE_COM_TYPE type_ = CRUSADE_COM_TYPE::None;
    // Kept even when no figure could be made for it.
    int heroId_ = 0;
    // Null while there is no figure. It is a child of the root widget, and setHeroID replaces it
    // when the id changes.
    CustomSpAnim* hero_ = nullptr;
    // Once true, the light stays off.
    bool rewardOpened_ = false;
    CRUSADE_BOX_TYPE box_ = CRUSADE_BOX_TYPE::Small;
    FloorEvent touchCom_;
    FloorEvent touchReward_;
    // Position in the mist animation, in frames, running from 0 to mistFrames_.
    float mistTime_ = 0;
    int mistFrames_ = 35;

    // A layer over the floor that takes touches only after setMaskTouchEnable has turned it on.
    engine::Widget* mask_ = nullptr;
    engine::Widget* heroPlace_ = find("Hero");
    engine::Widget* mist_ = find("ScrollView");
    engine::ImageView* boxPicture_ = find<engine::ImageView>("UI_000_110_0");
    engine::Widget* boxLight_ = find("UI_047_006");
    engine::Widget* collectHint_ = find("UI_047_007");
};
