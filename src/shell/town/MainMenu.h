// The home town: five layers of scenery that scroll at their own pace, and buildings that open the game's screens.
#pragma once

#include "engine/scene/ParallaxNode.h"
#include "shell/town/Buildings.h"
#include "shell/town/MagicMineMark.h"
#include "shell/town/TownScroller.h"
#include "ui/core/SceneLayer.h"

class CustomSpAnim;

class MainMenu final : public TownLayer {
public:
    MainMenu();
    static MainMenu* create() { return engine::make<MainMenu>(); }
    static engine::Scene* createScene() { return sceneWith(create(), SceneTag::HomeTown); }

    void initSetting() override;
    void setVisible(bool visible) override;
    void update(float seconds) override;

    void setNodePosition(float y) { scroller_.jumpTo(y); }
    void setRollLock(bool locked) override { scroller_.setLocked(locked); }
    /// Shows a poster that is due, or serves the newbie guide's steps in the town.
    void setOnActive();

    /// Whether the touch, as it ends, is a tap on a tap area. While it lasts, it lights the area under the finger.
    bool checkTouchPos(const engine::Touch& touch, engine::TouchPhase phase);
    /// Brings the name plates and their red points up to date.
    void checkEvent();
    /// The answer to the quit prompt.
    static void closeGame(bool yes);

    void setMagicMineHintVisible(EMagicMineType mine, bool visible) override;
    void playMagicMineAnimation(EMagicMineType mine, int amount) override;

private:
    static constexpr int kLayers = 5;
    static constexpr engine::Vec2 kLayerOffset{0, -160};

    struct TapArea {
        engine::Node* node;
        engine::Size size;
        std::function<bool()> open; // true when a screen has opened
        std::function<void(bool)> highlight;
    };
    struct NamePlate {
        engine::ImageView* picture;
        engine::Node* redPoint;
        bool unlocked = false;
    };

    void onEnter() override;
    void onExit() override;

    // Scenery and taps (MainMenu.cpp).
    void setObject();
    void addBuilding(const BuildingPlan& plan);
    NamePlate addPlate(engine::Node* layer, const std::string& picture, engine::Vec2 centre, engine::Size area,
                       bool hangs);
    void highlight(const BuildingPlan& plan, bool on);
    bool mining_hint_CB(EMagicMineType mine);
    void onKeyReleased(engine::Key key);

    // Posters and the guide (MainMenuGuide.cpp).
    bool showDuePoster();
    void serveGuideStep(int step);

    engine::ParallaxNode* scrollNode_ = engine::make<engine::ParallaxNode>();
    engine::Node* backdropNode_ = engine::make<engine::Node>();
    TownScroller scroller_{scrollNode_};
    std::array<engine::Node*, kLayers> layers_{};
    std::array<CustomSpAnim*, kLayers> sceneAnims_{};
    std::vector<TapArea> tapAreas_; // the buildings in their order, then the mines
    std::vector<NamePlate> plates_; // the buildings', in their order
    engine::Node* sparePlate_ = nullptr;
    std::vector<MagicMineMark> mines_;
    std::set<int> postersMade_;
    engine::Listener* listener_ = addListener();
    bool busy_ = false; // a tap has opened a screen
    bool posterShown_ = false;
};
