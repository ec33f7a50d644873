// The chapter screens of the hero trial and the time hole, the two families of special stages.
#pragma once

#include "data/rules/LevelType.h"
#include "screens/campaign/special/UISpecialChapterList.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

class CUIHeroTrial final : public Screen<CUIHeroTrial, UIHeroTrial, eUIName::HeroTrial, FundLayerCUI> {
public:
    /// Refused, with the level it needs, before the trial opens.
    bool openUI();
    bool createUI() override;
    void reloadUIData() override;
    void closeUI() override;

    static bool isChapterOpen(int chapterId, LevelType type);
    void touchEnterDiffBtn(int chapterId, LevelType type);
    void updateTodayMostPower();

private:
    engine::Node* makeView() override;
};

class CUITimeHole final : public Screen<CUITimeHole, UITimeHole, eUIName::TimeHole, FundLayerCUI> {
public:
    bool openUI();
    bool createUI() override;
    void reloadUIData() override;
    void closeUI() override;

    static bool isChapterOpen(int chapterId, LevelType type) { return CUIHeroTrial::isChapterOpen(chapterId, type); }
    void touchEnterDiffBtn(int chapterId, LevelType type);
    /// Lists the chapters that are open now.
    int getOpenStageCount();
    int getStageLayoutIDByIndex(int index) const;
    static std::uint8_t getServerWeekDay();
    static bool checkGuildStageLimit(int chapterId);

private:
    engine::Node* makeView() override;

    std::vector<int> openChapters_;
};

} // namespace uicontroler
