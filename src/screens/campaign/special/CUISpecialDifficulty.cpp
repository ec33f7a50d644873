/*
 * Runs the step page of one special chapter for both families, from showing the steps to sending
 * the chosen one to the formation screen. openUI stores the chapter and type, makeView builds the
 * view with callbacks into this controller, and reloadUIData gives an existing view the current
 * chapter and step. Which step is shown first depends on the player's progress, the shared battle
 * selection and rememberedStep_, which touchEnterStageBtn records on the way into a fight.
 */
#include "screens/campaign/special/CUISpecialDifficulty.h"

#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/campaign/special/SpecialStages.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"

#include <fmt/format.h>

namespace uicontroler {
namespace {

enum class Word { GuildOnly = 173, ClearBefore = 174, OpensAtLevel = 64 };

// Chosen at compile time from the view type; it decides whether the info bar is switched on in
// openUI, for the hero trial, or in createUI, for the time hole.
template <class ViewType>
constexpr bool kIsTimeHole = std::is_same_v<ViewType, UITimeHoleDifficulty>;

} // namespace

template <class Self, class ViewType, eUIName Number>
bool CUISpecialDifficulty<Self, ViewType, Number>::openUI(int chapterId, LevelType type)
{
    // Stored before the base opens the screen, since makeView looks the chapter up by this id.
    chapterId_ = chapterId;
    type_ = type;
    if constexpr (!kIsTimeHole<ViewType>)
        this->setShowInfoBar(true);
    return FullMiddleLayerCUI::openUI();
}

template <class Self, class ViewType, eUIName Number>
engine::Node* CUISpecialDifficulty<Self, ViewType, Number>::makeView()
{
    // Without a chapter record there is no stage set to build from, so no view is made.
    const auto* chapter = TABLES::StageLayout::find(chapterId_);
    if (!chapter)
        return nullptr;
    auto* view = engine::make<ViewType>(
        chapter->columns.front().stageSet.get(),
        UISpecialDifficulty::Handlers{
            .teamLevel = getTeamLevel,
            .playsLeft = [this](int most) { return getRemainTimes(most); },
            .energy = getPower,
            .enter = [this](int battleId, int step) { touchEnterStageBtn(battleId, step); },
            .isStepOpen = [this](int battleId, int step) { return isStageOpen(battleId, step); },
            .progressStep = [this] { return getProgressStep(); },
            .lockHint = [this](int battleId, int step) { return getNotOpenHintString(battleId, step); },
        });
    return view->hasLayout() ? view : nullptr;
}

template <class Self, class ViewType, eUIName Number>
bool CUISpecialDifficulty<Self, ViewType, Number>::createUI()
{
    if constexpr (kIsTimeHole<ViewType>)
        this->setShowInfoBar(true);
    if (!this->view())
        return this->showView();
    // An existing view may still show the chapter of an earlier opening, so it is refreshed from
    // the stored id.
    this->showView();
    reloadUIData();
    return true;
}

template <class Self, class ViewType, eUIName Number>
void CUISpecialDifficulty<Self, ViewType, Number>::reloadUIData()
{
    ViewType* view = this->view();
    if (!view)
        return;
    // Chapter and step go in first, so that updateAllInfo works with the new values.
    view->setTableID(chapterId_);
    view->setStep(getProgressStep());
    view->updateAllInfo();
}

template <class Self, class ViewType, eUIName Number>
int CUISpecialDifficulty<Self, ViewType, Number>::getTeamLevel()
{
    return GameObjs::player().GetLv();
}

template <class Self, class ViewType, eUIName Number>
int CUISpecialDifficulty<Self, ViewType, Number>::getPower()
{
    return static_cast<int>(GameObjs::player().GetPower());
}

// The counter of the first step's battle stands for the whole chapter. Without that record the
// result is -1, which getRemainTimes turns into 0 plays left.
template <class Self, class ViewType, eUIName Number>
int CUISpecialDifficulty<Self, ViewType, Number>::getPlayTimes() const
{
    const auto* battle = special::battleRecordOf(chapterId_, 1);
    return battle ? GameObjs::player().GetGameCounter(battle->playCounter) : -1;
}

// All conditions must hold together: the record, the player's level, the weekday, the progress and
// the stage limit. The record is tested first because the next checks read from it.
template <class Self, class ViewType, eUIName Number>
bool CUISpecialDifficulty<Self, ViewType, Number>::isStageOpen(int battleId, int step) const
{
    const auto* battle = TABLES::BattleData::find(battleId);
    const Player& player = GameObjs::player();
    const SelectBattleType selection{type_, chapterId_, step, battleId, 0};
    return battle && player.GetLv() >= battle->levelNeeded && CheckBattleWeekDay(battle->weekday) &&
           CheckCanPalyBattleData(player.levelInfo().progress(), selection) && CheckStageLimit(&player, selection);
}

// Names one reason, with the stage limit ahead of the level. With 30 needed, a player at 25 gets
// the level hint and one at 40 the hint to clear the step before; a battle without a record gives
// an empty text.
template <class Self, class ViewType, eUIName Number>
std::string CUISpecialDifficulty<Self, ViewType, Number>::getNotOpenHintString(int battleId, int step) const
{
    const auto* battle = TABLES::BattleData::find(battleId);
    if (!battle)
        return {};
    const Player& player = GameObjs::player();
    const int needed = battle->levelNeeded;
    if (!CheckStageLimit(&player, {type_, chapterId_, step, battleId, 0}))
        return composeUIWord(Word::GuildOnly, needed);
    if (needed == 0 || needed < player.GetLv())
        return ToWordString(Word::ClearBefore);
    return composeUIWord(Word::OpensAtLevel, needed);
}

template <class Self, class ViewType, eUIName Number>
int CUISpecialDifficulty<Self, ViewType, Number>::progress() const
{
    return special::progressStep(type_);
}

// Suggests the step after the last one reached, or stays at the selected one if the last fight
// brought no progress. With 3 reached, entering step 4 remembers 4. After a win 4 is reached,
// which matches, so 5 is suggested; after a defeat 3 differs from 4, so the selected step 4 stays.
template <class Self, class ViewType, eUIName Number>
int CUISpecialDifficulty<Self, ViewType, Number>::getProgressStep() const
{
    if (!special::levelsOf(chapterId_))
        return 1;
    const int reached = progress();
    const SelectBattleType selected = GameObjs::getSelectBattleData();
    int step = reached + 1;
    if (selected.levelType == type_ && reached != rememberedStep_)
        step = selected.step;
    // A suggestion that is not open falls back by a single step, which is not checked again; step
    // 1 is returned even when closed.
    if (isStageOpen(special::battleOf(chapterId_, step), step))
        return step;
    return step > 1 ? step - 1 : step;
}

template <class Self, class ViewType, eUIName Number>
void CUISpecialDifficulty<Self, ViewType, Number>::touchEnterStageBtn(int battleId, int step)
{
    if (!TABLES::BattleData::find(battleId))
        return;
    // The progress that a win at the next step would bring; getProgressStep compares against it
    // afterwards.
    rememberedStep_ = progress() + 1;
    const SelectBattleType selection{type_, chapterId_, step, battleId, 0};
    // The formation screen is opened without arguments, so the selection is stored beforehand. It
    // stays stored when the entry check refuses.
    GameObjs::setSelectBattleData(selection);
    if (CheckCanIntoBattle(&GameObjs::player(), selection) != BattleEntry::Ok)
        showToast(fmt::format("the BattleData({}) can't to play", battleId));
    else
        CUIFormation::getInstance()->openUI();
}

// The member templates are defined in this source file, so both versions are instantiated here for
// other files to link against; another family would need its own line.
template class CUISpecialDifficulty<CUIHeroTrialDifficulty, UIHeroTrialDifficulty, eUIName::HeroTrialDifficulty>;
template class CUISpecialDifficulty<CUITimeHoleDifficulty, UITimeHoleDifficulty, eUIName::TimeHoleDifficulty>;

} // namespace uicontroler
