/*
 * Carries out the session's requests by passing them to the UI registry, the dialogs, the audio
 * manager and the engine. The session sees the SessionPresenter interface alone, so its enums and
 * plain numbers are turned into the UI's own types here, mostly by casts. A scene change goes
 * through sceneOf, which finds the scene for a stage, and then to the registry, which performs it.
 * The one thing kept between calls is the timer for a delayed task.
 */
#include "shell/Presenter.h"

#include "engine/scene/Director.h"
#include "level/scenes/BattleScenes.h"
#include "screens/social/chat/CUIChat.h"
#include "screens/social/notice/CUINotice.h"
#include "screens/social/notice/CUINoticeInfo.h"
#include "shell/flow/AgreementScene.h"
#include "shell/flow/InitGame.h"
#include "shell/flow/PlayerLogin.h"
#include "shell/update/UpgradeScene.h"
#include "ui/core/UIControler.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/dialogs/CUILoadingPage.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/resources/AudioManager.h"
#include "ui/resources/I18NUtils.h"
#include "ui/screen/Toast.h"

using GameConst::GameStage;
using uicontroler::CUILoadingPage;

namespace {

// Dereferences at once, so it is for calls made when the registry must exist;
// dispatchRedPointEvent, which may come without one, asks existing() instead.
UIGlobalManager& registry()
{
    return *UIGlobalManager::getInstance();
}

// Stages with a scene class of their own are listed here. Any other stage, GameStage::HomeTown for
// one, falls to the registry's preload scene, so a new stage needs a case only when it has its own
// class.
engine::Scene* sceneOf(GameStage stage)
{
    switch (stage) {
    case GameStage::Logo: return InitGame::createScene();
    case GameStage::Agreement: return AgreementScene::createScene();
    case GameStage::DeveloperLogin: return PlayerLogin::createScene();
    case GameStage::Update: return UpgradeScene::createScene();
    case GameStage::ArenaBattle: return PVPBattleScene::createScene();
    case GameStage::CrusadeBattle: return CrusadeBattleScene::createScene();
    case GameStage::CampaignBattle: return PVEBattleScene::createScene();
    case GameStage::RaidBattle: return RaidBattleScene::createScene();
    default: return registry().getPreloadScene(stage);
    }
}

// The cast keeps the number, so Wait and LoadingType must give the same number to the same
// meaning. A value inserted in one enum alone would shift the overlays that follow it.
CUILoadingPage::LoadingType loadingTypeOf(SessionPresenter::Wait kind)
{
    return static_cast<CUILoadingPage::LoadingType>(kind);
}

} // namespace

// ---- Stage changes

void Presenter::resetTimeScale()
{
    engine::scheduler().setTimeScale(1);
}

void Presenter::cleanTasklets()
{
    registry().cleanTasklets();
}

void Presenter::destroyUIBeforeChangeScene()
{
    registry().destroyUIBeforeChangeScene();
}

void Presenter::cleanCurrentNodeUIPointer()
{
    registry().cleanCurrentNodeUIPointer();
}

// Asks the registry directly and not through sceneOf, so the stages listed there do not get their
// own scene classes here.
void Presenter::preloadNextNodeUIPointer(GameStage stage)
{
    registry().preloadNextNodeUIPointer(registry().getPreloadScene(stage));
}

void Presenter::CreateUISceneNode()
{
    registry().CreateUISceneNode();
}

void Presenter::setStackStatus(StackStatus status, int parameter)
{
    // Also a cast by number: StackStatus and EUIControlerStatus have to stay in step.
    uicontroler::UIControler::getInstance()->setStatus(static_cast<EUIControlerStatus>(status), parameter);
}

void Presenter::playMusic(const std::string& track)
{
    AudioManager::getInstance()->playBGM(track);
}

void Presenter::setVolumes(float volume)
{
    AudioManager::getInstance()->setMusicVolume(volume);
    AudioManager::getInstance()->setEffectVolume(volume);
}

void Presenter::changeScene(GameStage stage, int parameter, bool firstScene, bool preloaded)
{
    // The last argument tells the registry which stage was preloaded. For HomeTown with preloaded
    // false, the scene is still HomeTown's, but None is passed on.
    registry().changeScene(sceneOf(stage), parameter, firstScene, preloaded ? stage : GameStage::None);
}

// ---- The wait overlay and messages

void Presenter::ShowLoading(Wait kind)
{
    CUILoadingPage::getInstance()->ShowLoading(loadingTypeOf(kind));
}

void Presenter::CancelLoading(Wait kind)
{
    CUILoadingPage::getInstance()->CancelLoading(loadingTypeOf(kind));
}

void Presenter::ChangeLoading(Wait kind)
{
    CUILoadingPage::getInstance()->ChangeLoading(loadingTypeOf(kind));
}

// The leading :: in the body picks the free function; without it the method would call itself
// without end.
void Presenter::showToast(const std::string& text)
{
    ::showToast(text);
}

void Presenter::showMessageBox(const std::string& title, const std::string& text, const std::string& button,
                               Answer answer)
{
    auto* box = cuimessage::CUIMessageBox::getInstance();
    box->show(title, text, std::move(answer));
    // The answer has been moved into show() by now and must not be used again.
    box->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, button, {});
}

void Presenter::openNotice(Notice kind, Answer answer)
{
    uicontroler::CUINotice::getInstance()->openUI(kind, std::move(answer));
}

void Presenter::closeNotice()
{
    // existing() can give null, and then there is no notice to close.
    if (auto* notice = uicontroler::CUINotice::existing())
        notice->closeUI();
}

void Presenter::openNoticeInfo()
{
    uicontroler::CUINoticeInfo::getInstance()->openUI();
}

void Presenter::closeNoticeInfo()
{
    if (auto* notice = uicontroler::CUINoticeInfo::existing())
        notice->closeUI();
}

// ---- Single screens

void Presenter::gotoMenu()
{
    // Has no effect unless the update scene is there.
    if (UpgradeScene* scene = UpgradeScene::getInstance())
        scene->gotoMenu();
}

void Presenter::refreshSettings()
{
    // A settings screen that is not found needs no refresh, so the request is dropped.
    if (auto* settings = uicontroler::ViewOwner::of(eUIName::GameSet))
        settings->setRefresh();
}

void Presenter::setChatUserId(std::int64_t id)
{
    uicontroler::CUIChat::getInstance()->setQEVID(id);
}

void Presenter::dispatchRedPointEvent(int kind)
{
    if (UIGlobalManager* existing = UIGlobalManager::existing())
        existing->dispatchRedPointEvent(static_cast<ERedPointEvent>(kind));
}

UIGlobalManager* Presenter::uiRegistry()
{
    return &registry();
}

// ---- The application, its view and its language

void Presenter::scheduleOnce(float seconds, std::function<void()> task)
{
    // One task can wait at a time: scheduleOnce(5, a) and, a second later, scheduleOnce(2, b) run
    // b alone.
    timers_.cancelAll();
    timers_.once("session", seconds, std::move(task));
}

void Presenter::endApplication()
{
    engine::director().end();
}

SessionPresenter::ScreenFit Presenter::screenFit()
{
    const engine::Viewport& view = engine::viewport();
    // The view has one scale for both directions, so it fills the last two fields alike.
    return {view.visibleOrigin().x, view.visibleOrigin().y, view.scale(), view.scale()};
}

int Presenter::deviceLanguage()
{
    // The languages leave here as plain numbers, so whoever receives them must read them by the
    // same enum's numbering.
    return static_cast<int>(engine::deviceLanguage());
}

int Presenter::getIniDLLanguage()
{
    return static_cast<int>(I18NUtils::getIniDLLanguage());
}

int Presenter::getDefaultLanguage()
{
    return static_cast<int>(I18NUtils::getDefaultLanguage());
}
