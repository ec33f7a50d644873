// One chapter of a special family's list: its name, its door with a figure in it while it is open, and the rewards of
// the step that the player would play next. The hero trial's and the time hole's cells are twins.
#pragma once

#include "data/rules/LevelType.h"
#include "ui/screen/View.h"

#include <array>

class CustomSpAnim;
class UIItemCom;

class UISpecialChapterCell : public View {
public:
    using Enter = std::function<void(int chapterId, LevelType type)>;
    using Hint = std::function<void(bool show, engine::Vec2 point, int chapterId)>;

    void setIsOpen(bool open);
    bool getIsOpen() const { return open_; }
    int getStageLayoutID() const { return chapterId_; }
    void setStageLayoutID(int chapterId) { chapterId_ = chapterId; }
    LevelType getLevelType() const { return type_; }
    void updateCharactorDoor();

protected:
    UISpecialChapterCell(std::string_view layout, bool heroTrial, int chapterId, LevelType type, Enter enter,
                         Hint hint);

    ResistKind resistKind_ = 0;

private:
    void updateAll();
    void updateTitle();
    void updateClanType();
    void initTodayMostPower();
    void setItems(int listA, int listB);
    bool isStageOpen(int battleId, int step) const;
    void onTouchStageBtn(engine::Widget* touched, engine::TouchPhase phase);
    void onTouchItem(engine::Widget* cell, int itemId, engine::TouchPhase phase);

    bool heroTrial_;
    int chapterId_;
    LevelType type_;
    bool open_ = false;
    Enter enter_;
    Hint hint_;
    std::array<UIItemCom*, 5> items_{};
    CustomSpAnim* figure_ = nullptr;
    int figureKey_ = 0;
    engine::Widget* holder_ = find("Hero");
    engine::Widget* door_ = find("UI_017_011");
};

class UIHeroTrial_com final : public UISpecialChapterCell {
public:
    UIHeroTrial_com(int chapterId, LevelType type, ResistKind resistKind, Enter enter, Hint hint);
    static UIHeroTrial_com* create(int chapterId, LevelType type, ResistKind resistKind, Enter enter, Hint hint);

    void setResistKind(ResistKind kind) { resistKind_ = kind; }
};

class UITimeHole_com final : public UISpecialChapterCell {
public:
    UITimeHole_com(int chapterId, LevelType type, Enter enter, Hint hint);
    static UITimeHole_com* create(int chapterId, LevelType type, Enter enter, Hint hint);
};
