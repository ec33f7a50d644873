/*
 * Runs the game from launch to shutdown as the host's application object. Launching sets up the
 * view, the resource folders, the language and the shared managers, then opens either the preview
 * or the game; destruction tears the singletons down in a fixed order. Going to the background
 * stops the animation, schedules the notifications and pauses the music, and coming back reverses
 * all three.
 */
#include "shell/GameApplication.h"

#include "battle/BattleManager.h"
#include "battle/buffs/BuffManager.h"
#include "battleview/feedback/Dialog.h"
#include "battleview/skeleton/SkeletonCaches.h"
#include "data/tables/Tables.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "level/BattleSceneManager.h"
#include "level/LevelManager.h"
#include "level/opening/DemoManager.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/NetMessage.h"
#include "session/account/AuthManager.h"
#include "session/platform/PlatformImpl.h"
#include "shell/NotificationManager.h"
#include "shell/Ports.h"
#include "shell/ResourceFolders.h"
#include "shell/settings/CUIGameSet.h"
#include "tools/preview/BattlePosPreview.h"
#include "ui/common/UICommon.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/UIControler.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/resources/AudioManager.h"
#include "ui/resources/I18NUtils.h"
#include "ui/resources/MyPicManager.h"
#include "ui/shaders/CustomShaders.h"

namespace {

constexpr engine::Size kDesignSize{640, 1136};
constexpr engine::Size kCriticalSize{640, 960};
constexpr float kFramesPerSecond = 45;

bool sweepsTheCaches(SceneTag tag)
{
    using enum SceneTag;
    return tag == HomeTown || tag == CampaignBattle || tag == ArenaBattle || tag == CrusadeBattle || tag == RaidBattle;
}

void setUpView()
{
    engine::Viewport& view = engine::viewport();
    // A size set by the host wins; the design size stands in when none was set.
    if (view.frameSize() == engine::Size())
        view.setFrameSize(kDesignSize);
    // 45 frames a second make an interval of about 0.0222 seconds; the float constant keeps this
    // from being an integer division.
    engine::director().setFrameInterval(1 / kFramesPerSecond);
    // Given before the resolution, whose policy fits this area. It has the full width of 640 but
    // 176 units less height than the design.
    view.setCriticalSize(kCriticalSize);
    view.setDesignResolution(kDesignSize, engine::ResolutionPolicy::FitCriticalArea);
}

void InitGameSystem(StartScene start)
{
    setUpView();
    // Comes before the steps that load resources, so that their files can be found in these
    // folders.
    engine::files::setSearchPaths({kResourceFolders.begin(), kResourceFolders.end()});

    AuthManager& auth = AuthManager::getInstance();
    // The language is read through the auth manager below, so its platform is initialised first.
    auth.initAuthPlatform();
    I18NUtils::initialize(engine::Language{auth.getLanguageTypeFromFile()});
    manager::MyPicManager::initDictionaryByPath();
    uicommon::UICommon::getInstance();
    CustomShaders::loadCustomShaders();
    // The town and the fights sweep the caches as they come on, but while they fade in, the scene that they replace
    // still holds its own: so they sweep again once it has gone. Other scenes leave the caches alone.
    engine::director().setAfterSceneLeft([] {
        if (!sweepsTheCaches(SceneLayer::tagOf(engine::director().runningScene())))
            return;
        // Atlases go first, so that textures which they alone held count as unused in the next
        // step.
        AtlasCache::getInstance()->removeUnusedAtlasCache();
        engine::TextureCache::instance().removeUnused();
    });
    AudioManager::getInstance()->prepareAllEffect();
    uicontroler::CUIGameSet::getInstance()->readFile();
    if (start == StartScene::BattlePreview)
        UIGlobalManager::getInstance()->changeScene(BattlePosPreview::createScene(), 0, true,
                                                    GameConst::GameStage::None);
    else
        GameLogic::Instance().EnterGame();
}

void ResetGameSystem()
{
    // The interface goes before the battle, the battle before the session, and the session before
    // the player data and the tables.
    UIGlobalManager::destroyInstance();
    manager::MyPicManager::clear();
    cuimessage::CUIMessageBox::destroyInstance();
    uicommon::UICommon::destroyInstance();
    AudioManager::destoryInstance();

    DemoManager::destroyInstance();
    BuffManager::DestroyInstance();
    BattleManager::DestroyInstance();
    BattleSceneManager::destroyInstance();
    LevelManager::destroyInstance();
    DialogManager::destroyInstance();

    GameLogic::Release();
    NetMessage::Release();
    AtlasCache::destroyInstance();
    SkeletonDataCache::destroyInstance();
    GameObjs::DelPlayerInfoMgr();
    TABLES::CleanAllTables(); // only now: buffs, units and heroes point into them
    PlatformImpl::destroyInstance();
    AuthManager::destroyInstance();
    NotificationManager::destroyInstance();
}

class GameApplication final : public engine::Application {
public:
    explicit GameApplication(StartScene start) : start_(start) {}
    // Members are destroyed after this body, so `ports_` is still in place during the whole reset.
    ~GameApplication() override { ResetGameSystem(); }

    bool didFinishLaunching() override
    {
        InitGameSystem(start_);
        return true;
    }

    void didEnterBackground() override
    {
        engine::director().stopAnimation();
        NotificationManager::getInstance()->CheckNotification();
        engine::Audio::instance().pauseMusic();
    }

    void willEnterForeground() override
    {
        engine::director().startAnimation();
        uicontroler::UIControler::getInstance()->setResumeFlag(true);
        // Drops the notices scheduled on leaving; the next departure works them out afresh.
        NotificationManager::getInstance()->cancelAllNotification();
        engine::Audio::instance().resumeMusic();
    }

private:
    StartScene start_;
    Ports ports_;
};

} // namespace

std::unique_ptr<engine::Application> createApplication(StartScene start)
{
    // The game's systems are not started here; the start scene is kept until `didFinishLaunching`.
    return std::make_unique<GameApplication>(start);
}
