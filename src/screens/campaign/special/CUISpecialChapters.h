// The chapter screens of the hero trial and the time hole, the two families of special stages.
#pragma once

#include "data/rules/LevelType.h"
#include "screens/campaign/special/UISpecialChapterList.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

/// What the pages of both families do alike: each opening lays the chapters out afresh and rechecks which are open, and
/// the page watches the clock for chapters that open or close only while it is shown.
template <class Self, class ViewType, eUIName Number>
class SpecialChaptersScreen : public Screen<Self, ViewType, Number, FundLayerCUI> {
public:
    bool createUI() override
    {
        this->setShowInfoBar(true);
        if (ViewType* page = this->view()) {
            this->showView();
            page->myUpdate();
            page->recheckStageOpen();
            return true;
        }
        beforeBuilding();
        return this->showView();
    }
    void reloadUIData() override
    {
        if (ViewType* page = this->view()) {
            page->myUpdate();
            page->setCheckScheduleOpen(true);
        }
    }
    void closeUI() override
    {
        if (ViewType* page = this->view())
            page->setCheckScheduleOpen(false);
        FundLayerCUI::closeUI();
    }

private:
    /// Asks the server for what the first view shows.
    virtual void beforeBuilding() {}
};

class CUIHeroTrial final : public SpecialChaptersScreen<CUIHeroTrial, UIHeroTrial, eUIName::HeroTrial> {
public:
    /// Refused, with the level it needs, before the trial opens.
    bool openUI();

    static bool isChapterOpen(int chapterId, LevelType type);
    void touchEnterDiffBtn(int chapterId, LevelType type);
    void updateTodayMostPower();

private:
    engine::Node* makeView() override;
    void beforeBuilding() override;
};

class CUITimeHole final : public SpecialChaptersScreen<CUITimeHole, UITimeHole, eUIName::TimeHole> {
public:
    bool openUI();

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
