// The one layer that every scene of the game holds, and what the framework tells it.
#pragma once

#include "engine/scene/Node.h"

enum class EMagicMineType;

/// A scene's tag, which decides the steps that complete the change to it.
enum class SceneTag {
    None = engine::kNoTag,
    Plain = 1,
    BattlePreview = 2,
    Update = 3,
    Logo = 4, // the agreement too
    CharacterChoice = 6,
    HomeTown = 7,
    TownFlyOver = 8,
    DeveloperLogin = 9,
    CampaignBattle = 10,
    ArenaBattle = 11,
    CrusadeBattle = 12,
    RaidBattle = 13,
    OpeningBattle = 14,
};

/// The views of the scene hang in it, and are purged with it.
class SceneLayer : public engine::Layer {
public:
    static constexpr int kTag = 10000;

    /// A new scene that holds the layer; null without a layer.
    static engine::Scene* sceneWith(engine::Node* layer, SceneTag tag);
    static engine::Node* of(const engine::Node* scene) { return scene ? scene->getChildByTag(kTag) : nullptr; }
    static SceneTag tagOf(const engine::Node* scene) { return scene ? SceneTag{scene->getTag()} : SceneTag::None; }

    /// The fade into the town fly-over or the opening battle is over.
    virtual void onFadedIn() {}

protected:
    ~SceneLayer() override;
};

/// The home town, as the framework sees it.
class TownLayer : public SceneLayer {
public:
    /// Null unless the running scene is the town.
    static TownLayer* running();

    /// Shows or hides the town alone: the screens that cover it are its children, and must stay visible.
    void setVisible(bool visible) override = 0;
    /// A change to the town has begun: the first, or any return from a battle.
    virtual void initSetting() = 0;
    virtual void setMagicMineHintVisible(EMagicMineType mine, bool visible) = 0;
    /// Keeps the town from scrolling sideways, as while the newbie guide points at a building.
    virtual void setRollLock(bool locked) = 0;
    /// A mine has been emptied of this amount.
    virtual void playMagicMineAnimation(EMagicMineType /*mine*/, int /*amount*/) {}
};
