// The daily page's tab bar and the four page views that it holds, each built the first time its tab is chosen.
#pragma once

#include "ui/screen/View.h"

class UIDailyMission;
class UIRewards;
class UITitle;
class UINormalMission;

class UIDaily final : public View {
public:
    enum EPageType { Missions = 0, LoginRewards = 1, Titles = 2, Achievements = 3 };
    enum class ETableType { None = 0, Mission = 1 };

    UIDaily();

    int getNowPage() const { return page_; }
    void initPageLayout(int page);
    void controlPage(int page);
    void touchPageBtn(int page, engine::TouchPhase phase);
    /// Red points and every page that has been built.
    void updateUI();
    /// Lets a guide step that waits for the achievements tab point at it.
    void setOnActive();

    /// Fills a mission's reward slots: a picture or an item in each slot and its amount beside it.
    static void setMissionBonusImgText(ETableType table, int mission, const std::vector<engine::Widget*>& slots,
                                       const std::vector<engine::Text*>& texts);

private:
    struct Tab {
        engine::Button* button = nullptr;
        engine::Text* label = nullptr;
        engine::ImageView* redPoint = nullptr;
        engine::Widget* page = nullptr;
    };
    void styleTabs(int chosen);

    std::array<Tab, 4> tabs_{};
    int page_ = -1;
    UIDailyMission* missions_ = nullptr;
    UIRewards* rewards_ = nullptr;
    UITitle* titles_ = nullptr;
    UINormalMission* achievements_ = nullptr;
};
