// The bars over a unit: hit points with a lagging trail, attack timer, shield and skill points, marks and buff icons.
#pragma once

#include "data/hero/Actor.h"
#include "engine/scene/Node.h"

#include <array>
#include <memory>

class BattleUnitProtocol;
class TblDefBuff;
namespace engine {
class ImageView;
class LoadingBar;
} // namespace engine

/// Percentages are whole numbers, and a maximum is at least 1.
class HpBar : public engine::Node {
public:
    /// Null, and logged, for a unit without a record, and for a monster while no battle is chosen.
    static HpBar* createWithParam(int id, GameConst::EActor kind, int hp);
    bool initWithParam(int id, GameConst::EActor kind, int hp);

    /// One of the two HP bars shows the change at once and the other catches up.
    void modifyHP(int change);
    void setMaxHP(int max);
    void setNowHP(int now);
    int getMaxHP() const { return hp_.max; }
    int getNowHP() const { return hp_.now; }
    void setMaxAS(int max);
    void setNowAS(int now);
    void setMaxShield(int max);
    void setNowShield(int now);
    void setMaxSP(int max);
    void setNowSP(int now) { sp_.setNow(now); }

    /// With `autoHide` everything stays out of sight, but for a moment after each change.
    void setHPBarVisible(bool visible, bool autoHide);
    void setASBarVisible(bool visible) { show(action_, visible); }
    void setShieldBarVisible(bool visible) { show(shield_, visible); }
    void setSPBarVisible(bool visible) { show(sp_, visible); }
    void setLeader();
    void setMode(const std::vector<TblDefBuff*>& buffs);
    /// Closes up the bars that are shown.
    void modifyPos();

    /// 0 for a bar that the layout lacks.
    float getHpBarPercent() const { return hp_.shownPercent(); }
    float getShieldBarPercent() const { return shield_.shownPercent(); }
    float getSPBarPercent() const { return sp_.shownPercent(); }
    float getASBarPercent() const { return action_.shownPercent(); }

    void update(float seconds) override;

private:
    struct Gauge {
        engine::LoadingBar* bar = nullptr;
        engine::Node* background = nullptr;
        bool inLayout = false; // else `bar` stands in for it
        int now = 0;
        int max = 1;

        void setMax(int value);
        void setNow(int value) { now = std::min(value, max); }
        float percent() const;
        float shownPercent() const;
        void refresh() const;
    };
    struct BuffIcon {
        engine::ImageView* image = nullptr;
        int picture = 0;
    };

    void findWidgets();
    void show(const Gauge& gauge, bool visible);
    void refreshBothHpBars();
    void flashIfHidden();
    void showBuffsOfUnit();

    engine::Node* root_ = nullptr;
    Gauge hp_, action_, shield_, sp_;
    engine::LoadingBar* trail_ = nullptr;
    engine::ImageView* kindIcon_ = nullptr;
    engine::Node* mark_ = nullptr;
    std::array<BuffIcon, 5> buffIcons_;
    // The fighter whose buffs the icons show, taken from the unit that the bar stands over.
    const BattleUnitProtocol* unit_ = nullptr;
    std::weak_ptr<const void> unitLife_;
    int lastHpChange_ = 0;
    bool autoHide_ = false;
};
