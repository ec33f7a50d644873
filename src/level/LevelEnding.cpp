// The victory and the defeat as the player sees them, and the way back to town.
#include "battle/BattleManager.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/loot/DropItemsManager.h"
#include "battleview/results/UIFightLose.h"
#include "battleview/results/UIFightWin.h"
#include "battleview/units/Role.h"
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/ImageView.h"
#include "level/CourseLog.h"
#include "level/LevelManager.h"
#include "level/LevelScreens.h"
#include "level/StageRewards.h"
#include "level/scenes/BattleScenes.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "ui/dialogs/CUITeamLvUp.h"
#include "ui/resources/AudioManager.h"
#include "ui/resources/I18NUtils.h"

using namespace engine;

namespace {

constexpr float kCheerSeconds = 3.5f;
constexpr float kDefeatPause = 2;
constexpr float kBeforeLevelUp = 2;

/// The parameter of the stage change.
enum class TownReturn { Plain = 1, ReopenStage = 2 };

void returnToTown(TownReturn how)
{
    GameLogic::Instance().SetGameState(E_GameState::InPlay);
    GameLogic::Instance().SetGameStage(GameConst::GameStage::HomeTown, static_cast<int>(how), true);
}

void logLeaving(int battleId)
{
    constexpr std::pair<int, Course> kCourses[] = {
        {3, Course::ThirdBattleLeft}, {4, Course::FourthBattleLeft}, {5, Course::FifthBattleLeft}};
    for (const auto& [battle, course] : kCourses)
        if (battle == battleId)
            logCourseOnce(course);
}

// Made invisible and five times too large, so it shows only if RunLoseActions fades and shrinks it
// into place.
Node* makeTimeUpBanner()
{
    auto* banner = ImageView::create(I18NUtils::appendI18nPath("GUI/WordColor/UI_006_006.pkm"), PictureSource::File);
    banner->setPosition(viewport().visibleRect().size.asVec2() * Vec2(0.5f, 0.75f));
    banner->setScale(5);
    banner->setOpacity(0);
    return banner;
}

} // namespace

// Victory

void LevelManager::RunWinActions()
{
    // In a PVE fight the cheer waits for the monsters that walk off. With auto battle and one such
    // monster, finishVictory comes after 1.5 + 3.5 = 5 seconds; with none, after 3.5.
    layer_->runAction(act::sequence({
        act::delay(type_ == BattleLevelType::PVE ? walkOffSeconds() : 0),
        step(&LevelManager::LevelWinAnimation),
        act::delay(kCheerSeconds),
        step(&LevelManager::finishVictory),
    }));
}

void LevelManager::LevelWinAnimation()
{
    DropItemsManager::getInstance()->purge(true);
    AudioManager& audio = *AudioManager::getInstance();
    audio.stopAndResetVolumn(true);
    // Must come before the cheer, which is an effect too and would be silenced with the rest.
    audio.stopAllEffects();
    audio.playEffsound_battle_cheer();
    for (Role* view : team1_.views)
        view->performWin();
    hud_->setSkillEffectVisible(false);
}

// The level-up is told only on the way through the closing story's turn, which a fight whose story was skipped, or a
// fight of another kind than a stage's, never takes.
void LevelManager::finishVictory()
{
    // Taken off the screen, yet hud_ has to stay set, since openResult still calls it.
    hud_->removeFromParent();
    if (auto* scene = dynamic_cast<PVEBattleScene*>(layer_); scene && !progress_.storySkipped)
        scene->playStory(uicontroler::StoryType::AfterVictory);
    else
        ShowWinResult();
}

// The result opens at once and the level-up follows two seconds later, on top of it.
void LevelManager::ShowResult()
{
    if (!layer_)
        return;
    ShowWinResult();
    after(kBeforeLevelUp, &LevelManager::ShowTeamLvUpResult);
}

// The common part of the result screens. Setting resultView_ has two effects elsewhere:
// ShakingLayer holds the view still against the ground, and backFunc takes the back key as a wish
// to leave.
template <class ResultView>
void LevelManager::openResult(ResultView* view)
{
    LevelScreens::instance().closeChat();
    hud_->pauseSkillAction();
    view->setNextEvent(toLevel(&LevelManager::LevelEnd));
    view->setReplayEvent(toLevel(&LevelManager::LevelReplay));
    layer_->addChild(view, BattleZ::Result);
    resultView_ = view;
}

// Serves victory and PVP defeat alike, as result_.won decides which reward is looked up.
template <class ResultView>
void LevelManager::fillResult(ResultView& view) const
{
    const Player& player = GameObjs::player();
    view.setFightTeamLv(player.GetMaxHeroLv());
    view.setLevel(player.GetLv());
    view.setGetExp(result_.rewards.playerExp);
    // What was picked up and what the stage pays are shown as one sum: 120 and 300 give 420.
    view.setGetCoin(result_.purse.gameMoney + result_.rewards.gameMoney);
    for (const TempBattleRstInfo::Member& member : result_.members)
        view.addOneHeadData(member.heroId, member.step, member.star, member.level, member.expNeeded, member.exp,
                            static_cast<int>(result_.rewards.heroExp));

    // Keyed by item id, so that one item from several sources becomes one entry: two as a reward
    // and one fallen are shown as three.
    std::map<int, int> loot = getPVPReward(player, GameObjs::getSelectBattleData(), result_.won);
    for (const auto& [itemId, count] : drops_.collectedCounts())
        loot[itemId] += count;
    // The entry is made even if no crystals were won, and the view is then given a count of 0.
    loot[RewardItem::Crystals] += result_.purse.crystals;
    // The id of the blue crystals is found by their kind. The loop stops at the first match, so
    // the sum is added once even if several items share that kind.
    for (const auto& item : TABLES::Item::all()) {
        if (item.kind == TABLES::ItemKind::BlueCrystals) {
            loot[item.id] += result_.purse.blueCrystals;
            break;
        }
    }
    for (const auto& [itemId, count] : loot)
        view.addOneItemData(itemId, count);
}

void LevelManager::ShowWinResult2(UIFightWin& view) const
{
    fillResult(view);
}

void LevelManager::ShowWPVPLoseResult(UIFightLose_PVP& view) const
{
    fillResult(view);
}

void LevelManager::ShowWinResult()
{
    const auto [kind, chapter, stage, battleId, owner] = GameObjs::getSelectBattleData();
    const bool bossStage = IsLevelBig(kind, chapter, stage);
    // Stars are for the big stages of the story and the hero trials. A replay is offered on a big
    // stage of whatever kind.
    const bool rated = bossStage && (CheckStoryBattleKind(kind) || isHeroTrial(kind));

    UIFightWin* view = UIFightWin::create();
    openResult(view);
    view->playStartAciont(rated ? EFightWinType::Stars : EFightWinType::Plain,
                          BattleManager::GetInstance()->GetStars());
    view->setReplayTouchEnable(bossStage);
    ShowWinResult2(*view);

    // The exchange clears the notice as it reads it, so the next victory does not open it again.
    if (std::exchange(GameObjs::GetPlayerInfoMgr().pendingNotices().friendBattleOpened, false))
        LevelScreens::instance().openUnlockShopUI(UnlockNotice::FriendBattle);
}

void LevelManager::ShowTeamLvUpResult()
{
    Player& player = GameObjs::player();
    // result_.playerLevel has to be the level from before the rewards. With 9 kept there and 10
    // now, the popup opens; with equal levels nothing is shown.
    if (player.GetLv() > result_.playerLevel)
        uicontroler::CUITeamLvUp::getInstance()->openUI(
            {result_.playerLevel, player.GetLv(), result_.energy, static_cast<int>(player.GetPower())});
}

// Defeat

void LevelManager::RunLoseActions()
{
    AudioManager::getInstance()->stopAndResetVolumn(true);
    LevelLoseAnimation();

    Node* banner = makeTimeUpBanner();
    layer_->addChild(banner, BattleZ::Result);
    // A team that was beaten with time left sees no banner: it stays at opacity 0 until it removes
    // itself.
    if (BattleManager::GetInstance()->GetTimeLeft() == 0)
        banner->runAction(act::spawn({act::fadeIn(0.5f), act::scaleTo(0.5f, 1)}));
    banner->runAction(act::sequence({act::delay(2 * kDefeatPause), act::removeSelf()}));
    // The sound comes after two seconds and the result after four, just as the banner goes.
    after(kDefeatPause, &LevelManager::playLoseEffectSound);
    after(2 * kDefeatPause, &LevelManager::ShowLoseResult);
}

// Heroes on the other side cheer; monsters do not.
void LevelManager::LevelLoseAnimation()
{
    if (type_ == BattleLevelType::PVP)
        for (Role* view : team2_.views)
            view->performWin();
}

void LevelManager::playLoseEffectSound()
{
    AudioManager::getInstance()->playEffsound_battle_lose();
}

void LevelManager::ShowLoseResult()
{
    // A PVP defeat still lists heads and loot. The other defeat screen has neither and offers a
    // link onward instead.
    if (type_ == BattleLevelType::PVP) {
        UIFightLose_PVP* view = UIFightLose_PVP::create();
        openResult(view);
        view->playStartAction();
        ShowWPVPLoseResult(*view);
    } else {
        UIFightLose* view = UIFightLose::create();
        openResult(view);
        view->playStartAction();
        view->setLinkEvent(toLevel(&LevelManager::LevelLoseLink));
    }
}

// Leaving

void LevelManager::stopLevel()
{
    // The value is optional; if none was recorded, or the HUD is not there, the check is left out.
    if (hud_ && progress_.oneSeatOnlyAtStart)
        hud_->checkLogChangeBattleTurntableType(*progress_.oneSeatOnlyAtStart);
    BattleManager::GetInstance()->StopBattle();
    ResetLevel();
}

void LevelManager::LevelEnd()
{
    // Without a level type no level is running, and there is nothing to leave.
    if (type_ == BattleLevelType::None)
        return;
    stopLevel();
    clearLineupEffects();
    GameObjs::player().ClearEnrollHeros();
    logLeaving(GameObjs::getSelectBattleData().battleId);
    returnToTown(TownReturn::Plain);
}

// Unlike LevelEnd, this keeps the enrolled heroes and the lineup effects and logs no course, as
// the player goes back to the same stage.
void LevelManager::LevelReplay()
{
    if (type_ == BattleLevelType::None)
        return;
    stopLevel();
    returnToTown(TownReturn::ReopenStage);
}

// May be called before there is a HUD, hence the test.
void LevelManager::LevelBreak()
{
    if (hud_)
        hud_->stopAllActions();
    LevelEnd();
}
