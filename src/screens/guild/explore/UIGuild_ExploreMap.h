// The view of the exploration map: the explore points on a scrolling map, the point's information, and the frame of
// heroes that slides up under a smaller copy of the map when a point is chosen.
#pragma once

#include "ui/screen/View.h"

#include <array>
#include <vector>

namespace engine {
class ScrollView;
}
class MyParticleSystem;
class UIHeadComEX;
class UIItemComEX;
class UIStageInfo_com;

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

    /// How long a press may rest on a point and still choose it, and how long a slide of the hero frame takes.
    static constexpr float kTapSeconds = 0.2f;
    static constexpr float kSlideSeconds = 0.3f;
    /// How far the small map's picture lies below the large one's.
    static constexpr float kSmallMapDrop = 250;

    /// Where the small map's inner container goes when the frame slides up: the large map's place, lowered, but
    /// never so low that the chosen point sinks below 50 above the small map's lower edge.
    static engine::Vec2 smallMapOffset(engine::Vec2 largeInner, float pointY);
    /// Where the large map's inner container goes when the frame slides away.
    static engine::Vec2 largeMapOffset(engine::Vec2 smallInner);
    /// The information panel stands on the side away from the point.
    static engine::Vec2 infoPanelPlace(engine::Vec2 point);
    /// Where a recommended hero's card, anchored at its middle, stands for a finger at `touch`: its lower left corner
    /// at the finger, moved in from a side of the screen that it would run past, so that all of its text can be read.
    static engine::Vec2 heroCardPlace(engine::Vec2 touch, engine::Size card, float screenLeft, float screenRight);

    explicit UIGuild_ExploreMap(Handlers handlers);
    ~UIGuild_ExploreMap() override;

    /// Adds the point at the next position of the table to both maps.
    void addPoint(engine::Vec2 position);
    void startPoint(int index);
    void stopPoint(int index);
    void stopAllPoint(int except);
    void setHeroFrameVisible(bool shown);
    void setInfoPanelVisible(bool shown);
    void setInfoPanelData(int index, engine::Vec2 position);
    void appearAnimation();
    void disappearAnimation();
    void moveToButton(EGuildExploreMapIndex index);
    void setHeroHeadCom(const std::vector<Choice>& heroes);

    int chosenPoint() const { return point_; }
    int chosenHero() const { return hero_; }
    int pointCount() const { return static_cast<int>(maps_[0].points.size()); }
    int heroCount() const { return heroCount_; }
    bool isMove() const { return isMove_; }
    bool heroFrameShown() const;
    engine::ScrollView* map(EGuildExploreMapIndex index) const { return maps_[static_cast<std::size_t>(index)].view; }

private:
    struct Map {
        engine::ScrollView* view = nullptr;
        std::vector<Panel> points;
    };

    void initInfoPanel();
    void addPointTo(Map& map, engine::Vec2 position);
    void touchPoint(engine::TouchPhase phase, int index);
    void touchMap();
    void touchHeadCom(int heroId);
    void touchBtn();
    void touchStepLimitPic(engine::TouchPhase phase, int step);
    void touchRecommendedHero(engine::TouchPhase phase, engine::Vec2 at, int heroId);
    void setIsClick(bool on) { isClick_ = on; }
    void setIsMove(bool on) { isMove_ = on; }
    /// Clears the slide flag once the slide is over.
    void endMoveAfter(float seconds);
    void onExit() override;

    Handlers handlers_;
    std::array<Map, 2> maps_{};
    engine::Widget* framePicture_ = nullptr;
    engine::Widget* edge_ = nullptr;
    engine::Widget* panel_ = nullptr;
    engine::ScrollView* heroList_ = nullptr;
    engine::Button* start_ = nullptr;
    MyParticleSystem* startParticles_ = nullptr;

    engine::Widget* info_ = nullptr;
    engine::ImageView* stepPicture_ = nullptr;
    UIItemComEX* costItem_ = nullptr;
    std::array<UIHeadComEX*, 4> recommended_{};
    std::array<UIItemComEX*, 4> rewards_{};
    Panel stepTip_;
    UIStageInfo_com* heroCard_ = nullptr;

    int heroCount_ = 0;
    std::vector<int> heroIds_;
    int hero_ = 0;
    int point_ = -1;
    bool isClick_ = false;
    bool isMove_ = false;
};
