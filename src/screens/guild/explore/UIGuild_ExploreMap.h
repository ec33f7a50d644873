// The view of the exploration map: the explore points on a scrolling map, the point's information, and the frame of
// heroes that slides up under a smaller map when a point is chosen.
#pragma once

#include "ui/screen/View.h"

#include <vector>

namespace engine {
class ScrollView;
}

class UIGuild_ExploreMap final : public View {
public:
    enum class EGuildExploreMapIndex { Large = 0, Small = 1 };

    struct Handlers {
        std::function<void(int pointIndex)> point;
        std::function<void(int pointIndex, int heroId)> start;
    };
    struct Choice {
        int heroId = 0;
        int step = 0;
        int star = 0;
        bool taken = false;
    };

    explicit UIGuild_ExploreMap(Handlers handlers);
    ~UIGuild_ExploreMap() override;

    /// Adds the point at the next position of the table to both maps.
    void addPoint(int index);
    void startPoint(int index);
    void stopPoint(int index);
    void stopAllPoint(int except);
    void setHeroFrameVisible(bool shown);
    void setInfoPanelVisible(bool shown);
    void setInfoPanelData(int index);
    void setHeroHeadCom(const std::vector<Choice>& heroes);

    void touchPoint(int index);
    void touchMap();
    void touchHeadCom(int heroId);
    void touchBtn();

    int chosenPoint() const { return point_; }
    int chosenHero() const { return hero_; }
    int pointCount() const { return static_cast<int>(points_.size()); }
    int heroCount() const { return static_cast<int>(heroes_.size()); }
    bool heroFrameShown() const;

private:
    Handlers handlers_;
    engine::ScrollView* map_ = nullptr;
    engine::Widget* frame_ = nullptr;
    engine::ScrollView* heroList_ = nullptr;
    engine::Button* start_ = nullptr;
    Panel info_;
    std::vector<Panel> points_;
    std::vector<Choice> heroes_;
    int point_ = -1;
    int hero_ = 0;
};
