/*
 * Shows the loading screen while the resources are updated and the log-in proceeds, then queues
 * the scenes that follow. Entering the scene sets the first game state; stateCallback answers it
 * by scheduling updateData, and the AssetsManager reports back through onProgress, onSuccess and
 * onError. When the last package is in, or none was needed, the game moves on to the platform
 * log-in, and the later states only change the state word. gotoMenu, called from outside once the
 * player's data is there, queues the next scenes and starts the preloading.
 */
#include "shell/update/UpgradeScene.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Viewport.h"
#include "level/scenes/BattleScenes.h"
#include "screens/missions/character/Opening.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/account/AuthManager.h"
#include "session/platform/PlatformImpl.h"
#include "shell/flow/ChooseCharacterScene.h"
#include "shell/flow/MainMenuDemo.h"
#include "shell/flow/OpStory.h"
#include "shell/flow/SceneParts.h"
#include "shell/town/MainMenu.h"
#include "ui/core/UIGlobalManager.h"

using namespace engine;
using GameConst::GameStage;

namespace {

enum class Word {
    LoggingIn = 54014,
    CheckingVersion = 54015,
    Loading = 54016,
    FetchingPlayer = 54017,
    Connecting = 54019
};
constexpr int kFirstTipWord = 48301;
constexpr int kLastTipWord = 48500;

// The constructor and the destructor both walk this list, so a state added here is registered and
// cleared alike. One without a case in stateCallback, such as Synchronised, changes nothing on the
// screen.
constexpr E_GameState kFollowedStates[] = {E_GameState::ResourceUpdate,    E_GameState::PlatformLogin,
                                           E_GameState::FetchServerConfig, E_GameState::Connecting,
                                           E_GameState::WaitPriorityReply, E_GameState::Synchronised};

constexpr const char* kFont = "Cambria.ttf";
constexpr const char* kUpdateTimer = "updateData";
constexpr float kSlideSeconds = 0.5f;
constexpr int kFull = 100;

std::string downloadPath()
{
    return files::writablePath() + "download";
}

// One slash at the end of the configured host is dropped, so "host/" and "host" both give
// "host/android/VersionFile.txt".
std::string versionFileAddress()
{
    std::string host = PlatformHost::current().settings().updateServerURL;
    if (host.ends_with('/'))
        host.pop_back();
    return host + "/android/VersionFile.txt";
}

// The word ids may have gaps, so the ones that exist are collected first and the draw is made
// among those. The seed is the clock in seconds, so two calls within one second pick the same tip.
// Without any tip the text is empty.
std::string getTip()
{
    std::vector<int> tips;
    for (int word = kFirstTipWord; word <= kLastTipWord; ++word)
        if (TABLES::UIWord::find(word))
            tips.push_back(word);
    engine::random().seed(static_cast<std::uint32_t>(engine::clock::seconds()));
    return tips.empty() ? "" : ToWordString(tips[engine::random().below(static_cast<int>(tips.size()))]);
}

Text* addText(Node& parent, std::string_view name, float size, Vec2 anchor, TextAlign align, int z)
{
    auto* text = Text::create({}, kFont, size);
    text->setName(name);
    text->setAnchorPoint(anchor);
    text->setHorizontalAlignment(align);
    text->setVerticalAlignment(VerticalAlign::Centre);
    parent.addChild(text, z);
    return text;
}

} // namespace

Scene* UpgradeScene::createScene()
{
    instance_ = make<UpgradeScene>();
    GameLogic::Instance().Init();
    return sceneWith(instance_, SceneTag::Update);
}

UpgradeScene::UpgradeScene()
{
    addTitleBackdrop(*this);
    // The widgets come before the callbacks, because stateCallback writes to stateWord_.
    setObject();
    for (const E_GameState state : kFollowedStates)
        GameLogic::Instance().SetStateCallback(state, [this] { stateCallback(); });
}

UpgradeScene::~UpgradeScene()
{
    // The callbacks hold a bare `this`, so none may stay registered once the scene is gone.
    for (const E_GameState state : kFollowedStates)
        GameLogic::Instance().ClearStateCallback(state);
}

void UpgradeScene::onEnter()
{
    GameLogic::Instance().SetGameState(E_GameState::ResourceUpdate);
}

// ---- What is shown

void UpgradeScene::setObject()
{
    tip_ = addText(*this, "Tip", 18, {0.5f, 0}, TextAlign::Centre, 1);
    tip_->setTextAreaSize({540, 0});
    tip_->setPosition({320, 10 + engine::viewport().cutOff()});

    version_ = addText(*this, "Version", 20, {0, 0.5f}, TextAlign::Left, 1);
    version_->setText("Version " + PlatformImpl::getInstance().getVersionName());

    support_ = Button::create();
    support_->setName("Support");
    support_->setAnchorPoint({0, 1});
    support_->setScale(0.75f);
    setPicture(support_, "Button_041.pkm");
    onTap(support_, [] { PlatformImpl::getInstance().openURL(PlatformImpl::getInstance().getLiveChatURL()); });
    addChild(support_, 5);

    stateWord_ = addText(*this, "State", 20, {0.5f, 0}, TextAlign::Centre, 6);
    stateWord_->setText("Test Game State Word");

    loading_ = Panel::load("GUI/UI_Loading/Loading_1.ExportJson");
    loading_.root()->setTouchEnabled(false);
    addChild(loading_.root(), 1);
    progressWord_ = loading_.text("Word");
    progressWord_->setVisible(false);
    bar_ = loading_.find<LoadingBar>("UI_039_011");
    bar_->setPercent(0);

    placeObjects(tip_->getContentSize().height);
}

// The tip is anchored at its bottom edge, so y is its top edge, and the other widgets keep fixed
// distances from it. With no cut-off and a tip 40 high, y is 50: the state word stands at 95, the
// top of the support button at 123 and the loading panel at -220.
void UpgradeScene::placeObjects(float tipHeight)
{
    const float y = tip_->getPositionY() + tipHeight;
    version_->setPosition({450, y + version_->getContentSize().height / 2 + 16});
    support_->setPosition({70, y + 73});
    stateWord_->setPosition({tip_->getPositionX(), y + 45});
    loading_.root()->setPosition({0, y - 270});
}

void UpgradeScene::showObject()
{
    tip_->setText(getTip());
    tip_->setOpacity(0);
    tip_->runAction(act::fadeIn(kSlideSeconds));

    // The widgets start where they would stand over a tip of no height and slide up by its real
    // height, which is known only now that the text is set. With a tip 40 high and no cut-off the
    // state word goes from 55 to 95, just where placeObjects(40) would put it.
    placeObjects(0);
    for (Node* node : std::initializer_list<Node*>{version_, support_, stateWord_, loading_.root()})
        node->runAction(act::moveBy(kSlideSeconds, {0, tip_->getContentSize().height}));
    progressWord_->runAction(act::fadeOut(kSlideSeconds));
}

void UpgradeScene::stateCallback()
{
    switch (GameLogic::Instance().GetState()) {
    case E_GameState::ResourceUpdate:
        stateWord_->setText("Download Update Packages");
        timers().once(kUpdateTimer, 1, [this] { updateData(); });
        break;
    case E_GameState::PlatformLogin: stateWord_->setText(ToWordString(Word::LoggingIn)); break;
    case E_GameState::FetchServerConfig: stateWord_->setText(ToWordString(Word::CheckingVersion)); break;
    case E_GameState::Connecting: stateWord_->setText(ToWordString(Word::Connecting)); break;
    case E_GameState::WaitPriorityReply: stateWord_->setText(ToWordString(Word::FetchingPlayer)); break;
    default: break;
    }
}

// ---- The update

void UpgradeScene::updateData()
{
    // The count too: a second try may find nothing to fetch where the first found something.
    packagesDone_ = 0;
    packageCount_ = 0;
    AssetsManager::createDirectory(downloadPath());
    PlatformImpl::getInstance().setURLExcludeBackup(downloadPath());
    getAssetsManager().update();
    progressWord_->setVisible(true);
}

// Made on first use and kept for further tries, so the language and the server address are read
// once. The package address starts empty.
AssetsManager& UpgradeScene::getAssetsManager()
{
    if (!pAssetsManager) {
        pAssetsManager = std::make_unique<AssetsManager>("", versionFileAddress(), downloadPath());
        pAssetsManager->setDelegate(this);
        pAssetsManager->setLanguageType(Language{AuthManager::getInstance().getLanguageTypeFromFile()});
        pAssetsManager->setDefaultVersion("0");
    }
    return *pAssetsManager;
}

// The bar shows the percent of one package, the text how many packages are done: "1/3" beside a
// half-full bar means that the second of three is halfway.
void UpgradeScene::showPackagesDone(int percent)
{
    bar_->setPercent(static_cast<float>(percent));
    progressWord_->setText(fmt::format("{}/{}", packagesDone_, packageCount_));
}

void UpgradeScene::onProgress(int percent)
{
    // A negative percent leaves the bar and the text as they were.
    if (percent >= 0)
        showPackagesDone(percent);
}

void UpgradeScene::onSuccess()
{
    ++packagesDone_;
    showPackagesDone(kFull);
    // This is called for each package, and only the last goes on. With three packages the first
    // two calls show "1/3" and "2/3" and return; the third leads to the log-in.
    if (packagesDone_ != packageCount_)
        return;
    // The new files may bring other tables and pictures, so the old ones are dropped before
    // showObject looks up its tip in the word table.
    TABLES::CleanAllTables();
    manager::MyPicManager::initDictionaryByPath();
    showObject();
    GameLogic::Instance().SetGameState(E_GameState::PlatformLogin);
}

void UpgradeScene::onError(AssetsManager::ErrorCode error)
{
    if (error != AssetsManager::ErrorCode::NoNewVersion)
        return GameLogic::Instance().ShowAlert(E_AlertType::DownloadFailed, true);
    // Having nothing to fetch counts as success. updateData has set the count to 0, so starting
    // from -1 lets the ++ in onSuccess reach 0, which equals the count, and the scene moves on.
    packagesDone_ = -1;
    progressWord_->setVisible(false);
    onSuccess();
}

// ---- On to the game

void UpgradeScene::gotoMenu()
{
    // The flag is not set back, so a second call on this scene queues nothing twice.
    if (std::exchange(menuStarted_, true))
        return;
    const bool isNew = GameObjs::GetPlayerInfoMgr().isNewPlayer();
    const bool owesBattle = GameObjs::player().GetNewbieGuideStep() == opening::kBattleGuideStep;

    // A new player gets story, character choice, battle, fly-over and town, in that order. One who
    // stopped at the battle step gets battle, fly-over and town; the others get the last two.
    if (isNew) {
        queueScene(GameStage::OpeningStory, OpStory::createScene);
        queueScene(GameStage::CharacterChoice, ChooseCharacterScene::createScene);
    }
    if (isNew || owesBattle)
        queueScene(GameStage::OpeningBattle, OPBattleScene::createScene);
    queueScene(GameStage::TownFlyOver, MainMenuDemo::createScene);
    queueScene(GameStage::HomeTown, MainMenu::createScene);

    // Queuing the battle does not make it the first stage. A returning player who owes it starts
    // there only when the common value is 1, and otherwise at the fly-over; for a new player the
    // story goes before both.
    const bool resumesAtBattle = owesBattle && GetCommonValueValueByTableID(opening::kBattleValue) == 1;
    preloadUI(isNew ? GameStage::OpeningStory : resumesAtBattle ? GameStage::OpeningBattle : GameStage::TownFlyOver);
}

// `create` is called when the task runs, not here. The lambda copies both parameters, since they
// are gone by then.
void UpgradeScene::queueScene(GameStage stage, Scene* (*create)())
{
    UIGlobalManager::getInstance()->addTask(*this,
                                            [=] { UIGlobalManager::getInstance()->setPreloadScene(stage, create()); });
}

void UpgradeScene::preloadUI(GameStage nextStage)
{
    stateWord_->setText(ToWordString(Word::Loading));
    // Progress may still come in after the scene and its bar are gone, hence the weak reference.
    // The closing callback needs nothing of the scene, only the stage.
    const auto showProgress = [bar = Weak(bar_)](int percent) {
        if (bar)
            bar->setPercent(static_cast<float>(percent));
    };
    UIGlobalManager::getInstance()->preLoadUI([nextStage] { opening::goOnTo(nextStage); }, showProgress);
}
