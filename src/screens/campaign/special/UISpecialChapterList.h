// The chapter lists of the hero trial and the time hole: one cell per chapter, open by the weekday and progress.
#pragma once

#include "screens/campaign/special/UISpecialChapterCell.h"

// Both lists in this header keep the same shape: the game's data comes in through Handlers, so the
// view itself names no source for it.
class UIHeroTrial final : public View {
public:
    struct Handlers {
        // The same callback type in both lists, so a chapter cell can be given either list's
        // handler.
        UISpecialChapterCell::Enter enter;
        std::function<bool(int chapterId, LevelType type)> isOpen;
    };

    explicit UIHeroTrial(Handlers handlers);
    static UIHeroTrial* create(Handlers handlers);

    void myUpdate();
    void recheckStageOpen();
    void setCheckScheduleOpen(bool on);
    void updateTodayMostPower();
    void moveToFirstOpenStage();
    // Hands out the view's own vector, not a copy: the reference must not be kept longer than the
    // view.
    const std::vector<UIHeroTrial_com*>& cells() const { return cells_; }

private:
    void stageNotOpenInfo(bool show, engine::Vec2 point, int chapterId);

    Handlers handlers_;
    // Found by the member initialiser, which runs after the View base has been built and before
    // the constructor's body.
    engine::ScrollView* list_ = find<engine::ScrollView>("ScrollView");
    std::vector<UIHeroTrial_com*> cells_;
};

class UITimeHole final : public View {
public:
    struct Handlers {
        UISpecialChapterCell::Enter enter;
        std::function<bool(int chapterId, LevelType type)> isOpen;
        // This, chapterAt and weekday have no counterpart in UIHeroTrial::Handlers; the first two
        // handlers are the same in both.
        std::function<int()> openCount;
        std::function<int(int index)> chapterAt;
        std::function<std::uint8_t()> weekday;
    };

    explicit UITimeHole(Handlers handlers);
    static UITimeHole* create(Handlers handlers);

    void myUpdate();
    void recheckStageOpen();
    void setCheckScheduleOpen(bool on);
    void updateTodayMostPower();
    const std::vector<UITimeHole_com*>& cells() const { return cells_; }

private:
    void initStage();
    void stageNotOpenInfo(bool show, engine::Vec2 point, int chapterId);

    Handlers handlers_;
    engine::ScrollView* list_ = find<engine::ScrollView>("ScrollView");
    std::vector<UITimeHole_com*> cells_;
    // As narrow as the weekday handler's result, and 0 until a day is stored.
    std::uint8_t weekday_ = 0;
};

/// "Opens on:" and the chapter's weekdays.
std::string getStageNotOpenString(int chapterId);
