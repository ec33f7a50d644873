// One stage of a chapter's map. It draws nothing itself, but lights, greys and animates widgets of the map's layout.
#pragma once

#include "data/rules/LevelType.h"
#include "ui/screen/Panel.h"

/// The rewards that the first chapter shows beside three of its stages.
enum class ESpecialHintType { First = 0, LeadHero = 1, Third = 2, None = 3 };

class UIStageStepBase {
public:
    using Touched = std::function<void(int step)>;

    virtual ~UIStageStepBase() = default;

    virtual bool isBig() const = 0;
    /// `open` is a stage that has been cleared; `now` is the one that the player stands at.
    virtual void updateStatus(LevelType type, bool open, bool now) = 0;
    /// Takes the untouched look of another level type.
    virtual void changeLevelTypeReset(LevelType type) = 0;

    /// It becomes the next stage to play, and it stops being that.
    virtual void nowPlayStepAction() = 0;
    virtual void nowEndStepAction() {}
    /// A small stage pops onto the map, and then its road appears.
    virtual void stepOutAction() {}
    virtual void roadFadeOutAction() {}
    /// A big stage's road appears once it is cleared.
    virtual void roadBrightAction() {}

    virtual void setStepStar(int /*stars*/) {}
    virtual void setPlayTimes(int /*limit*/, int /*count*/) {}
    virtual void setPlayTimesVisibale(bool /*visible*/) {}
    virtual ESpecialHintType getSpecialType() const { return ESpecialHintType::None; }
    virtual void setSpecialHint(ESpecialHintType) {}

    engine::Vec2 getStagePos() const { return bright_->getPosition(); }
    int getStageLocalZorder() const { return bright_->getLocalZOrder(); }
    virtual engine::Size getStageContentSize() const { return bright_->getContentSize(); }
    engine::Node* getBrightStep() const { return bright_; }
    engine::Node* getGrayStep() const { return gray_; }

protected:
    UIStageStepBase(Panel map, int step, std::string_view picture, Touched touched);

    /// Makes the widget choose this stage whenever it is touchable, which it is not yet.
    void onTouchStepEvent(engine::Widget* widget) const;
    /// A hidden, untouchable copy that lies just over the original.
    engine::ImageView* twinOf(engine::ImageView* original) const;
    static void setActive(engine::Widget* widget, bool active);

    void showRoad(bool shown);
    void fadeInRoad();

    Panel map_;
    int step_;
    Touched touched_;
    LevelType type_ = LevelType::Normal;
    engine::ImageView* bright_;
    engine::ImageView* gray_;

private:
    engine::Widget* road_; // null when the map has none for this stage
};
