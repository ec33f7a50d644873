// The chapter map, the campaign's entrance: which chapter and level type it shows, and which stage the player picks.
#pragma once

#include "data/rules/LevelInfo.h"
#include "ui/screen/Screen.h"

class UIStagePage;
class UIStagePageBg;

namespace uicontroler {

class CUIStagePage final : public Screen<CUIStagePage, UIStagePageBg, eUIName::StagePageBg, FundLayerCUI> {
public:
    /// A first build leaves the map hidden, since the town builds it ahead of time.
    bool createUI() override;
    void reloadUIData() override;
    /// The chapter, plus 100 when elite and 200 when hell.
    int getUINewbieState() override;

    /// False, with a toast, when the player may not go there yet.
    bool changeLevleType(LevelType type);
    void touchNextChapterBtn();
    void touchPreChapterBtn();
    void onTouchStageStep(int step);

    int getNowChapterID() const { return chapter_; }
    LevelType getNowLevelType() const { return type_; }
    /// Null for a map that has not been built.
    UIStagePage* getChapterUI(int chapter) const;

    /// The team level that the chapter's first battle asks for; 0 when it has none.
    static int getChapterLevelTypeOpenLv(LevelType type, int chapter);
    static int onGetStageCompleteStarCount(LevelType type, int chapter, int step);
    /// Today's plays of the battle, and how many a day allows.
    static int onGetStageJoinCount(LevelType type, u16 battleId);
    static int onGetStageMaxJoinCount(LevelType type, u16 battleId);

private:
    engine::Node* makeView() override;
    void build();
    void chooseFirstChapter(LevelProgress progress);
    /// The chapter's map, built if need be; null for a chapter that has none.
    UIStagePage* createChapterUI(int chapter);
    void addDeveloperField(UIStagePage& map);

    bool checkLevelTypeLimit(LevelType type, int chapter);
    int chapterToShow(LevelType type) const;
    void setChapterID(int chapter);
    void setNowLevelTypeChapterID();
    int getNowLevelTypeChapterID(LevelType type) const;

    void slideTo(int chapter, UIStagePage& moving, float distance);
    void showCurrentChapterAlone();
    void updateNowStage();
    void updateStage(int chapter, LevelType type);
    /// False when the last stage chosen was not a new one, or has not been won.
    bool celebrateNewStage(LevelProgress progress);
    void activate();

    int chapter_ = 0;
    LevelType type_ = LevelType::Normal;
    int step_ = 0;
    int levelLimit_ = 0;
    bool newStage_ = true;                  // the stage chosen last lay beyond the player's progress
    std::array<int, 3> lastChapters_{};     // turned to in each level type; 0 for none
    engine::Weak<engine::Node> storyField_; // hidden: a developer's choice of story to play
};

} // namespace uicontroler
