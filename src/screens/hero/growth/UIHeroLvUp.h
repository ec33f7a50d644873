// The list of heroes that an experience item from the bag can feed, and one hero's row in it.
#pragma once

#include "ui/screen/View.h"

class UIHeadCom;
class UILvUpCom;

class UIHeroLvUpCom final : public View {
public:
    /// One use: false when refused.
    using Use = std::function<bool(int heroId)>;

    UIHeroLvUpCom(int heroId, int step, int stars, int level, Use use);

    void SetHeroInfo(int heroId, int step, int stars, int level);
    void SetLevel(int level);
    void SetExpBar(float percent);
    void UpdateItemUseCount();
    void ResetItemUseCount();

private:
    void ItemUesdTouchEvent(engine::TouchPhase phase);
    void ItemUesd();
    void useOnce(bool fromTap);
    void stopRepeat();
    void loopClick();
    void ShowLevelUp();
    void showExpFull();
    void closeLevelUp();

    Use use_;
    engine::ImageView* panel_;
    UIHeadCom* head_;
    engine::LoadingBar* bar_;
    UILvUpCom* sign_;
    std::array<engine::ImageView*, 5> places_{};
    engine::Text* name_ = nullptr;
    engine::Text* stepMark_ = nullptr;
    engine::Text* level_ = nullptr;
    engine::ImageView* property_ = nullptr;
    int heroId_ = 0;
    int shownLevel_ = 0;
    int useCount_ = 0;
    int holdStage_ = 1;
    bool clickLooping_ = false;
};

class UIHeroLvUp final : public View {
public:
    struct Handlers {
        std::function<int(int heroId)> level;
        std::function<int(int heroId)> step;
        std::function<int(int heroId)> stars;
        std::function<float(int heroId)> percent;
        std::function<bool(int heroId)> use;
        std::function<void()> exit;
    };

    explicit UIHeroLvUp(Handlers handlers);

    /// The list's height for so many heroes, two to a line, and where the row of a hero stands in it.
    static float contentHeightFor(int heroes);
    static engine::Vec2 rowPosition(int index, float height);

    void UpdateListInfo(std::vector<int> heroIds);
    /// After an accepted use: the row shows the prediction.
    void UpdateLvEXP(int heroId);

private:
    void setScrollViewHeight(int rows);
    void addRow(int index);

    Handlers handlers_;
    engine::ScrollView* list_;
    std::vector<int> heroIds_;
    float height_ = 0;
};
