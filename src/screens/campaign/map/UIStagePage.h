// The map of one chapter: its stages as far as the player has come, and the way on from one that was just cleared.
#pragma once

#include "screens/campaign/map/UIStageStepBase.h"
#include "ui/screen/View.h"

#include <memory>

class MyParticleSystem;
namespace engine {
class Sprite;
}

class UIStagePage final : public View {
public:
    struct Handlers {
        std::function<void(int step)> touchStage;
        std::function<int(LevelType, int chapter, int step)> stars;
        std::function<int(LevelType, std::uint16_t battleId)> joinLimit;
        std::function<int(LevelType, std::uint16_t battleId)> joinCount;
        std::function<void()> nextChapter;
        std::function<void()> previousChapter;
    };

    UIStagePage(int chapter, Handlers handlers);

    int chapter() const { return chapter_; }
    void setLevelType(LevelType type);
    /// When `animated`, the next stage is left for playStepEndAction to open.
    void updateStatus(bool animated);

    /// The small stages from this step to the next big one appear.
    void playStepStartAction(int first);
    /// This step has just been cleared.
    void playStepEndAction(int cleared);

    /// Serves the newbie guide's step, if one waits for this map.
    void setOnActive();
    /// Turns the page for a long and level swipe; false when it did not turn.
    bool slidePage(engine::Vec2 began, engine::Vec2 end);

    /// 0 when there is no such stage.
    static int getBattleDataID(int chapter, LevelType type, int step);
    /// Whether the player has just finished the chapter before this one.
    bool checkIsLastChapterLastStep() const;

private:
    void initSwords();
    void onTouchSwords(engine::TouchPhase phase);
    void buildStages(int count);
    void buildLight();

    int stageCount() const { return static_cast<int>(stages_.size()); }
    UIStageStepBase& stage(int step) const { return *stages_[step - 1]; }
    bool hasStage(int step) const { return step >= 1 && step <= stageCount(); }
    bool isFinal(int step) const;
    /// The first step from this one on that is big or the chapter's last.
    int endOfRun(int step) const;

    void showStage(int step, bool open, bool now);
    void lockRun(int from);
    void openAllStage();
    void openProgressStage(int last, bool animated);
    void openOneStage(int step);
    void updateSpecialHint(int reached);
    void cloudAtlasAction();

    /// The light for a big stage, the swords for a small one.
    void pointAt(int step);
    void swordsPlayAction(engine::Vec2 position, int z);
    void swordsCloseAction();
    void stepLightPlayAction(engine::Vec2 position, int z);
    void stepLightStopAction();

    int chapter_;
    Handlers handlers_;
    LevelType type_ = LevelType::Normal;
    int targetStep_ = 1;
    bool swordsPlaced_ = false;
    std::vector<std::unique_ptr<UIStageStepBase>> stages_;
    std::vector<engine::Widget*> clouds_;
    engine::Sprite* swords_ = nullptr;
    engine::Widget* swordsTouch_ = nullptr;
    Panel light_;
    MyParticleSystem* sparks_ = nullptr;
};
