// A boss stage of a chapter's map: a picture, or the boss itself when elite, with stars and today's remaining plays.
#pragma once

#include "screens/campaign/map/UIStageStepBase.h"

class CustomSpAnim;

class UIStageStepBig final : public UIStageStepBase {
public:
    UIStageStepBig(Panel map, int step, int bossId, std::string_view picture, ESpecialHintType hint, Touched touched);

    bool isBig() const override { return true; }
    void updateStatus(LevelType type, bool open, bool now) override;
    void changeLevelTypeReset(LevelType type) override;

    void nowPlayStepAction() override;
    void roadBrightAction() override { fadeInRoad(); }

    void setStepStar(int stars) override;
    void setPlayTimes(int limit, int count) override;
    void setPlayTimesVisibale(bool visible) override;
    ESpecialHintType getSpecialType() const override { return hintType_; }
    void setSpecialHint(ESpecialHintType type) override;
    void setSpecialHintVisible(bool picture, bool gray, bool text);

    engine::Size getStageContentSize() const override;

private:
    /// A picture, and the grey copy that stands for it while the stage is locked.
    struct Twins {
        engine::ImageView* bright = nullptr;
        engine::ImageView* gray = nullptr;

        void show(bool showBright, bool showGray) const;
        /// The same for those that choose the stage.
        void offer(bool showBright, bool showGray) const;
        /// The grey fades from over the bright.
        void unveil() const;
    };
    enum class BossLook { Hidden, Gray, Awake };

    Twins twinsOf(const std::string& name) const;
    Twins plinth() const { return {bright_, gray_}; }
    void findPips();
    void buildHint();
    CustomSpAnim* addBossFigure(int z) const;
    void showBoss(BossLook look);
    void wakeBoss();

    int bossId_;
    ESpecialHintType hintType_;
    Twins picture_;
    Twins badge_;
    std::array<engine::ImageView*, 3> stars_{};
    std::array<std::vector<engine::ImageView*>, 3> pips_; // for limits of 3, 4 and 5 plays
    CustomSpAnim* boss_ = nullptr;
    engine::Widget* bossArea_ = nullptr;
    Twins hintPicture_;
    Twins hintFrame_;
    engine::Text* hintText_ = nullptr;
};
