// The switch from one scene of the game's flow to the next.
#include "session/GameLogic.h"

#include "data/player/PlayerInfoMgr.h"
#include "session/GameObjs.h"
#include "session/SessionPresenter.h"

#include <algorithm>

namespace {

using GameConst::GameStage;
using StackStatus = SessionPresenter::StackStatus;

constexpr float kDeveloperVolume = 0.5f;

// A null `music` lets the current track play on, and `Unchanged` leaves the controller stack's
// status as it was.
struct StageMood {
    GameStage stage;
    const char* music = nullptr;
    StackStatus status = StackStatus::Unchanged;
};

// Every stage that is to get a scene needs a row here, even one with neither music nor status,
// because `SetGameStage` returns before `changeScene` when the lookup finds none.
constexpr StageMood kMoods[] = {
    {GameStage::Logo, "bg001"},
    {GameStage::Agreement},
    {GameStage::DeveloperLogin},
    {GameStage::Update},
    {GameStage::OpeningStory, "bg012"},
    {GameStage::CharacterChoice},
    {GameStage::OpeningBattle, "bg010"},
    {GameStage::TownFlyOver, "bg001", StackStatus::FlyOver},
    {GameStage::HomeTown, "bg001", StackStatus::HomeTown},
    {GameStage::ArenaBattle, "bg003", StackStatus::Arena},
    {GameStage::CrusadeBattle, "bg011", StackStatus::Crusade},
    {GameStage::CampaignBattle, nullptr, StackStatus::Campaign},
    {GameStage::RaidBattle, "bg011", StackStatus::Raid},
};

void handOverViews(SessionPresenter& presenter, GameStage stage, bool preloaded)
{
    // Tasklets go first on both paths, before the views are let go.
    presenter.cleanTasklets();
    if (preloaded) {
        presenter.cleanCurrentNodeUIPointer();
        presenter.preloadNextNodeUIPointer(stage);
        return;
    }
    // A raid, unlike the other battles, keeps the views that outlive a scene.
    if (stage >= GameStage::ArenaBattle && stage <= GameStage::CampaignBattle)
        presenter.destroyUIBeforeChangeScene();
    // The pointers to the old views are dropped before new views are made; the other way round,
    // this call would clear the new ones.
    presenter.cleanCurrentNodeUIPointer();
    presenter.CreateUISceneNode();
}

void setMood(SessionPresenter& presenter, const StageMood& mood, int parameter)
{
    if (mood.stage == GameStage::DeveloperLogin)
        presenter.setVolumes(kDeveloperVolume);
    // Depends on the numeric order of `GameStage`: this covers stages 5 to 7, so a value inserted
    // between them is included too.
    if (mood.stage >= GameStage::OpeningStory && mood.stage <= GameStage::OpeningBattle)
        presenter.closeNoticeInfo();
    if (mood.status != StackStatus::Unchanged)
        presenter.setStackStatus(mood.status, parameter);
    if (mood.stage == GameStage::HomeTown)
        GameObjs::GetPlayerInfoMgr().ClearTemporaryHero();
    if (mood.music)
        presenter.playMusic(mood.music);
}

} // namespace

void GameLogic::EnterGame()
{
    SetGameStage(GameStage::Logo, 0, false);
}

void GameLogic::SetGameStage(GameStage stage, int parameter, bool preloaded)
{
    // Asking for the current stage again does nothing, even with a different `parameter`, so a
    // scene can't be restarted this way.
    if (stage == stage_)
        return;
    SessionPresenter& presenter = SessionPresenter::current();
    presenter.resetTimeScale();
    // Has to be read before `stage_` is overwritten; afterwards it would be false even for the
    // first scene.
    const bool firstScene = stage_ == GameStage::None;
    stage_ = stage;
    handOverViews(presenter, stage, preloaded);

    const auto mood = std::ranges::find(kMoods, stage, &StageMood::stage);
    if (mood == std::end(kMoods))
        return;
    // The mood is set before the scene is built, so the stack status and its parameter are in
    // place when `changeScene` runs.
    setMood(presenter, *mood, parameter);
    presenter.changeScene(stage, parameter, firstScene, preloaded);
}
