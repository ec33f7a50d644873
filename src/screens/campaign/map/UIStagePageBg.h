// The frame around the chapter maps: level type tabs, title, arrows, the lands behind the maps and their scroll view.
#pragma once

#include "data/rules/LevelType.h"
#include "ui/screen/View.h"

class UIStagePage;

class UIStagePageBg final : public View {
public:
    struct Handlers {
        std::function<bool(LevelType)> switchLevelType;
        std::function<void()> nextChapter;
        std::function<void()> previousChapter;
        std::function<int()> chapter;
        std::function<LevelType()> levelType;
    };

    explicit UIStagePageBg(Handlers handlers);

    void updateChapter(int chapter, LevelType type);
    void setLevelTypePage(LevelType chosen);
    /// While on, no touch reaches the map.
    void setMaskTouch(bool blocks) { mask_->setTouchEnabled(blocks); }

    void addChildInScrollView(engine::Node* node, engine::Vec2 position, int z);
    /// Null for a chapter whose map has not been built.
    UIStagePage* getChapterByID(int chapter) const;

    /// Serves the newbie guide's step, if one waits for a button of this frame.
    void setOnActive();

private:
    void onEnter() override;
    void standBetweenTheBars();
    void chooseLevelType(LevelType type);
    engine::Button* tab(LevelType type) const;
    engine::Widget* land(int chapter) const;

    void setChapterTitle(int chapter);
    void setChapterPoint(int chapter);
    void cloudAtlasAction(int chapter);
    void setChangeChapBtn(int chapter, LevelType type);
    void scrollToStep(int chapter, LevelType type);

    Handlers handlers_;
    engine::ScrollView* maps_ = find<engine::ScrollView>("ScrollView");
    engine::Button* previous_ = button("Button_040_1");
    engine::Button* next_ = button("Button_040_2");
    engine::Widget* book_ = find("UI_009_023");
    engine::Widget* mask_ = engine::Layout::create();
};
