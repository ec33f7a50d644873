// The thin scenes in which battles run. Each hands its layer to the level, which adds all that can be seen.
#pragma once

#include "level/LevelTypes.h"
#include "ui/core/SceneLayer.h"

class LevelManager;

/// What the scenes of the four kinds of level share.
class LevelScene : public SceneLayer {
public:
    void update(float seconds) override;

protected:
    LevelScene();
    ~LevelScene() override;

    void onEnter() override;
    /// Null once the level has ended or has moved on to the next scene, while this one fades out.
    LevelManager* level() const;
    void listenForBackKey(std::function<bool()> isHeard);

private:
    /// The scene's own part of entering.
    virtual void begin(LevelManager& level) = 0;
};

/// One wave of a stage. A story may hold it before the fight and before the result.
class PVEBattleScene final : public LevelScene {
public:
    static engine::Scene* createScene();
    static PVEBattleScene* create();

    void playStory(uicontroler::StoryType story);
    void endStory() { storyPause_ = false; }
    void update(float seconds) override;

private:
    void begin(LevelManager& level) override;

    bool storyPause_ = false;
    uicontroler::StoryType pendingStory_ = uicontroler::StoryType::None;
};

class PVPBattleScene final : public LevelScene {
public:
    static engine::Scene* createScene();
    static PVPBattleScene* create();

private:
    void begin(LevelManager& level) override;
};

class CrusadeBattleScene final : public LevelScene {
public:
    static engine::Scene* createScene();
    static CrusadeBattleScene* create();

private:
    void begin(LevelManager& level) override;
};

class RaidBattleScene final : public LevelScene {
public:
    static engine::Scene* createScene();
    static RaidBattleScene* create();

private:
    void begin(LevelManager& level) override;
};

/// The scripted opening battle.
class OPBattleScene final : public SceneLayer {
public:
    static engine::Scene* createScene();
    static OPBattleScene* create();

    void onFadedIn() override;
    void update(float seconds) override;

private:
    ~OPBattleScene() override;
    void onEnter() override;
};
