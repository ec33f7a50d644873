// A running director with the UI registry and a town, and small screens that keep a diary of what is done to them.
#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/account/AuthManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestTables.h"
#include "ui/core/GuidePort.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIControler.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/resources/AudioManager.h"
#include "ui/screen/Screen.h"

#include <gmock/gmock.h>

// Gives UI tests a director with a running scene, the UI registry and a town, and lets them pass
// time and change stage. TestTown and TestScreen do no real work: they keep flags and counters
// that a test reads afterwards. Time moves in fixed steps through frames and wait, so a test does
// not depend on the clock. Both enterTown and enterBattle clean the registry, set the stack's
// status, change the scene and then wait for the change to end.
class TestTown : public TownLayer {
public:
    void setVisible(bool visible) override { shown = visible; }
    void initSetting() override { ++arrivals; }
    void setMagicMineHintVisible(EMagicMineType mine, bool visible) override { hints[mine] = visible; }
    void setRollLock(bool locked) override { rollLocked = locked; }

    bool shown = true;
    bool rollLocked = false;
    int arrivals = 0;
    std::map<EMagicMineType, bool> hints;
};

template <eUIName Number, class Kind>
class TestScreen : public uicontroler::Screen<TestScreen<Number, Kind>, engine::Node, Number, Kind> {
public:
    using uicontroler::ViewOwner::setRedPointMask;
    using uicontroler::ViewOwner::takeChange;

    void reloadUIData() override
    {
        ++fills;
        // An empty std::function throws when it is called, and most screens need no hook.
        if (onFill)
            onFill();
    }
    void setRefresh() override { ++refreshes; }

    int builds = 0;
    int fills = 0;
    int refreshes = 0;
    std::function<void()> onFill;

private:
    engine::Node* makeView() override
    {
        ++builds;
        return engine::make<engine::Node>();
    }
};

class UiTest : public testing::Test {
protected:
    using GameStage = GameConst::GameStage;
    static constexpr float kFrame = 1.0f / 50;

    UiTest()
    {
        // The account folder is set up on the next line, so the writable path must already lead to
        // the temporary home.
        engine::files::setWritablePath(home.path());
        AuthManager::getInstance().InitAccountInfoDir();
        engine::viewport().setFrameSize({640, 1136});
        engine::viewport().setCriticalSize({640, 960});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        registry().CreateUISceneNode();
        registry().changeScene(SceneLayer::sceneWith(engine::make<SceneLayer>(), SceneTag::Logo), 0, true, {});
        frames(1);
    }
    ~UiTest() override
    {
        // The body runs before the members are destroyed, so home and tables still exist while the
        // singletons are taken down.
        UIGlobalManager::destroyInstance();
        AudioManager::destoryInstance();
        engine::director().shutDown();
        GameLogic::Release();
        GameObjs::DelPlayerInfoMgr();
        ScreenRegistry::instance().clear();
        uicontroler::GuidePort::bind(nullptr);
    }

    static UIGlobalManager& registry() { return *UIGlobalManager::getInstance(); }
    static uicontroler::UIControler& stack() { return *uicontroler::UIControler::getInstance(); }

    static void frames(int count)
    {
        // One step is an update followed by the preparation for drawing, as some widgets lay
        // themselves out only in the second half. A count of zero or less does nothing.
        while (count-- > 0) {
            engine::director().advance(kFrame);
            engine::director().prepareToDraw();
        }
    }
    // Rounded, because a quotient such as 2.1 / 0.02 may come out just below 105 in floats, and a
    // bare cast would then drop a frame.
    static void wait(float seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// Takes the steps of a stage change, and waits until it is complete.
    void enterTown(int mode = 0)
    {
        // A town that has been destroyed leaves the weak pointer empty, and a new one is made and
        // preloaded; one that still lives is entered again.
        if (!town) {
            town = engine::make<TestTown>();
            registry().setPreloadScene(GameStage::HomeTown, SceneLayer::sceneWith(town, SceneTag::HomeTown));
        }
        engine::Scene* scene = registry().getPreloadScene(GameStage::HomeTown);
        registry().cleanTasklets();
        registry().cleanCurrentNodeUIPointer();
        registry().preloadNextNodeUIPointer(scene);
        stack().setStatus(EUIControlerStatus::HomeTown, mode);
        registry().changeScene(scene, mode, false, GameStage::HomeTown);
        wait(2.1f);
    }

    static void enterBattle()
    {
        registry().cleanTasklets();
        registry().destroyUIBeforeChangeScene();
        registry().cleanCurrentNodeUIPointer();
        // The UI was destroyed two steps before, so its scene node is made anew before the
        // battle's scene arrives.
        registry().CreateUISceneNode();
        stack().setStatus(EUIControlerStatus::CampaignBattle, 0);
        registry().changeScene(SceneLayer::sceneWith(engine::make<SceneLayer>(), SceneTag::CampaignBattle), 0, false,
                               {});
        wait(1.1f);
    }

    TempFolder home;
    TestTables tables;
    engine::Weak<TestTown> town;
};
