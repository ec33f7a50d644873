/*
 * Prepares a battle lineup from the stored battle selection, and feeds the view through callbacks.
 * openUI raises needsSetUp_, and the next reloadUIData with a view spends it in setBattleDataInfo,
 * which ranks the player's heroes, loads helpers, resets limits and seats, and only then puts a
 * remembered lineup back. The view asks for cells by list position. Own positions go through
 * ownOrder_, while helper positions index helpHeroes_ directly. The seats themselves live in the
 * shared Player object, so GetDefenseCircleNode, which fills them for the arena, replaces whatever
 * lineup stood there.
 */
#include "screens/campaign/formation/CUIFormation.h"

#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/base/Log.h"
#include "screens/campaign/formation/CUIBuffInfo.h"
#include "screens/campaign/formation/UIFormation.h"
#include "screens/guild/arena/CUIPVP.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/FriendRequests.h"
#include "ui/core/GuidePort.h"

#include <numeric>

namespace uicontroler {
namespace {

enum class Word { AwaitingHelper = 45014 };

constexpr int kDefenceSeatCount = 5;
constexpr std::array kGuideSteps{12, 13, 25, 26, 61, 62, 101, 102};

// Stands in for a position without a hero. The caller decides whether the cell looks selectable,
// because own and helper lists differ on that.
UIFormationHeroData placeholderCell(bool selectable)
{
    return {.heroId = 30, .level = 1, .step = 1, .star = 1, .selectable = selectable};
}

/// The kinds of battle to which friends lend their heroes.
bool takesFriends(LevelType kind)
{
    // The first test is a range, so it depends on the declaration order of LevelType: a kind
    // inserted between Normal and FriendBattle would start to accept friends.
    return (kind >= LevelType::Normal && kind <= LevelType::FriendBattle) || kind == LevelType::GuildBoss;
}

UIFormationHeroData cellOf(const TABLES::TSupporterType& supporter)
{
    // A supporter whose hero is not in the table still gets a cell, only with an empty name.
    const auto* hero = TABLES::Hero::find(supporter.hero);
    return {hero ? ToWordString(hero->nameWord) : "", supporter.hero, supporter.level, supporter.step, supporter.star};
}

UIFormationHeroData cellOf(const TodayMostPowerHero& strongest)
{
    const HeroProtocolTypes& hero = strongest.hero;
    return {strongest.ownerName.str(), static_cast<u16>(hero.heroId), hero.level, hero.step, hero.star};
}

} // namespace

const TABLES::TBattleDataType* CUIFormation::selectedBattle()
{
    return TABLES::BattleData::find(GameObjs::getSelectBattleData().battleId);
}

bool CUIFormation::isCrusade()
{
    return GameObjs::getSelectBattleData().levelType == LevelType::Crusade;
}

bool CUIFormation::openUI()
{
    // The view can outlive a close, and closeUI locks it, so reopening has to unlock it.
    if (view())
        view()->setLocked(false);
    // Raised before the base class opens the screen, so that a reload during opening already finds
    // them set.
    needsSetUp_ = lineupUnsaved_ = true;
    if (!Screen::openUI())
        return false;
    GameObjs::player().cleanBackingHero();
    if (view())
        view()->setFriendlyBuffTouchEnabled(true);
    SEND_COMMAND(RequestGetFriendHeroData);
    return true;
}

void CUIFormation::closeUI()
{
    // A hidden view counts as closed already, which keeps a second call from clearing boosts or
    // sending a stop request again. With no view at all the cleanup below still runs.
    if (view() && !view()->isVisible())
        return;
    if (view())
        view()->setLocked(true);
    clearLineupBoosts();
    // Writes nothing if readyLineup has already stored the lineup since the screen was opened.
    saveLineupOnce();
    stopAskingForHelp();
    Screen::closeUI();
}

void CUIFormation::notifyCloseUI()
{
    if (view())
        view()->setFriendlyBuffTouchEnabled(false);
}

void CUIFormation::destroyUI()
{
    // Writes the remembered lineups as they stand in memory; the current seats are not collected
    // here.
    saveOrganizeTeamDataFile();
    Screen::destroyUI();
}

void CUIFormation::reloadUIData()
{
    if (!view())
        return;
    if (isOnTop())
        view()->setOnActive();
    // Cheap to call on every reload, since it returns at once unless openUI has raised needsSetUp_
    // again.
    setBattleDataInfo();
}

void CUIFormation::playEnterUIAction()
{
    if (view())
        view()->enterUIAction();
}

engine::Node* CUIFormation::makeView()
{
    // The handlers capture this, so the view must not call them after the screen object is gone.
    // Indices that arrive here are list positions, not roster indices or hero ids.
    return engine::make<UIFormation>(UIFormation::Handlers{
        .ownHeroes = {[this] { return onGetMyHeroCount(); }, [this](int index) { return onGetMyHeroData(index); }},
        .helpHeroes = {[this] { return onGetFriendHeroCount(); },
                       [this](int index) { return onGetFriendHeroData(index); }},
        .askHelpWithMoney = [this] { askNewCrusadeHeroWithMoney(); },
        .askHelpWithDiamond = [this] { askNewCrusadeHeroWithDiamond(); },
        .becomeMember = std::bind_front(&CUIFormation::onHeroBecomeTeamMember, this),
        .removeMember = [this](int seat) { onRemoveTeamMember(seat); },
        .changeMembers = [this](int a, int b) { onTeamMemberChange(a, b); },
        .previewSwap = [this](int a, int b) { onPreSwapTeamMember(a, b); },
        .setReloading = [this](bool reloading) { setReloadTeamMemberState(reloading); },
        .startFight = [this] { onStartFight(); },
        .openBuffInfo = [this] { onOpenBuffInfo(); },
        .exit = [this] { onExitPage(); },
    });
}

// The order matters. seatOwnHero searches ownOrder_, and seating checks both allowances and the
// seat limit, so all of these must be ready before a lineup is restored.
void CUIFormation::setBattleDataInfo()
{
    const auto* battle = selectedBattle();
    // The exchange comes first in the condition, so the flag is spent even when the selected
    // battle has no table record.
    if (!std::exchange(needsSetUp_, false) || !battle)
        return;
    HeroOrderTranslate();
    loadHelpHeroes();
    // Assigning a whole Allowance also returns placed to 0, so heroes counted for the previous
    // battle do not use up this one's limits.
    friends_ = {.limit = battle->maxFriendHeroes};
    duplicates_ = {.limit = battle->maxDuplicateHeroes};

    const int seatCount = std::min<int>(battle->seatCount, kEnrollSeatCount);
    view()->resetCircleNode();
    for (int link = 0; link < kAuraLinkCount; ++link)
        view()->setAuraState(link, EAuraState::None);
    view()->setMaxTeamMemberCount(seatCount);
    view()->setEnergyCost(battle->energyCost);
    for (int seat = 0; seat < seatCount; ++seat)
        view()->setSeatState(battle->isSeatOpen(seat), seat);
    chooseFormationType(*battle);

    Player& player = GameObjs::player();
    player.SetMaxEnrollHeroCounts(seatCount);
    player.SetMaxEnrollEnemyHeroCounts(isCrusade() ? kFarWarTeamSize : seatCount);
    // Old heroes must go before the restore, or they would count as taken seats and as duplicates.
    player.ClearEnrollHeros();
    view()->clearAllFriendlyBuff();
    if (GameObjs::getSelectBattleData().levelType == LevelType::ArenaDefence)
        InsertDefenseCircleNode(CUIPVP::getInstance()->GetDefendHeros());
    else
        getOrganizeTeamData(*battle);

    guide().activeNewbieGuide(kGuideSteps);
    view()->UpdateScene();
    view()->setOnActive();
}

// The first matching branch wins. A story battle without a supporter record falls through to the
// later tests, and a kind that matches none keeps the formation type that the view had.
void CUIFormation::chooseFormationType(const TABLES::TBattleDataType& battle)
{
    const SelectBattleType selection = GameObjs::getSelectBattleData();
    const LevelType kind = selection.levelType;
    const auto* supporter = battle.supporter != 0 ? TABLES::Supporter::find(battle.supporter) : nullptr;

    if (CheckStoryBattleKind(kind) && supporter) {
        view()->setFormationType(EFormationType::WithSupporter);
        view()->setImBastHero(cellOf(*supporter));
    } else if (isHeroTrial(kind)) {
        const auto* strongest =
            GameObjs::player().getTodayMostPowerByResistKind(GetResistKindByLevelType(kind), selection.step);
        view()->setFormationType(EFormationType::SpecialStage);
        // With no strongest hero for this trial, an empty cell overwrites the one from an earlier
        // battle.
        view()->setImBastHero(strongest ? cellOf(*strongest) : UIFormationHeroData{});
    } else if (takesFriends(kind)) {
        view()->setFormationType(EFormationType::Plain);
    } else if (kind == LevelType::Arena) {
        view()->setFormationType(EFormationType::Arena);
    } else if (kind == LevelType::ArenaNpc) {
        view()->setFormationType(EFormationType::ArenaNpc);
    } else if (kind == LevelType::ArenaDefence) {
        view()->setFormationType(EFormationType::ArenaDefence);
    } else if (kind == LevelType::Crusade) {
        view()->setFormationType(EFormationType::Crusade);
        view()->setCrusadeComState(GameObjs::player().getFarWarEmptyHelpHeroCount(), true, true);
    }
}

// Needs a selected battle, because seating goes through the same checks as the player's own moves.
// The roster is ranked first and the seat limit set before InsertDefenseCircleNode, which reads
// both.
engine::Node* CUIFormation::GetDefenseCircleNode(std::span<Hero* const> heroes)
{
    HeroOrderTranslate();
    if (!showView())
        return nullptr;
    view()->setMaxTeamMemberCount(kDefenceSeatCount);
    view()->setEnergyCost(0);
    view()->setFormationType(EFormationType::Arena);
    hideView();
    view()->enterUIAction();

    GameObjs::player().SetMaxEnrollHeroCounts(kDefenceSeatCount);
    GameObjs::player().ClearEnrollHeros();
    InsertDefenseCircleNode(heroes);
    // Seating each hero recomputed the boosts for this ring, so they are cleared again before it
    // is only shown.
    clearLineupBoosts();
    view()->setLocked(true);
    return view()->GetCircleNode();
}

void CUIFormation::onOpenBuffInfo()
{
    CUIBuffInfo::getInstance()->openUI(CUIBuffInfo::EBuffUIType::Catalogue, GameObjs::getSelectBattleData().battleId);
}

// Sorts indices and leaves the roster itself untouched. Equal heroes keep their roster order:
// battle points 50, 80, 80 give the order 1, 2, 0.
void CUIFormation::HeroOrderTranslate()
{
    const PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    ownOrder_.resize(model.heroes().size());
    std::iota(ownOrder_.begin(), ownOrder_.end(), 0);
    std::ranges::stable_sort(ownOrder_, std::greater(),
                             [&model](int index) { return GetActorBattlePt(model.GetHeroByIndex(index)); });
}

Hero* CUIFormation::ownHeroAt(int position) const
{
    // The roster may have grown since the last sort, while onGetMyHeroCount reads its present
    // size. Positions beyond the sorted list therefore give null, and the cell becomes a
    // placeholder.
    if (position < 0 || position >= std::ssize(ownOrder_))
        return nullptr;
    return GameObjs::GetPlayerInfoMgr().GetHeroByIndex(ownOrder_[position]);
}

int CUIFormation::onGetMyHeroCount() const
{
    return GameObjs::GetPlayerInfoMgr().GetAllHeroSize();
}

UIFormationHeroData CUIFormation::onGetMyHeroData(int position) const
{
    const Hero* hero = ownHeroAt(position);
    if (!hero)
        return placeholderCell(false);
    const auto crusadeHp = static_cast<int>(hero->GetFarWarMaxHPWithRtPassive2());
    // In a crusade a hero without health left cannot be picked; in other battles health does not
    // matter. onHeroBecomeTeamMember relies on this same flag.
    return {.heroId = hero->GetID(),
            .level = hero->GetLv(),
            .step = hero->GetStepLv(),
            .star = hero->GetStarLv(),
            .maxHp = static_cast<int>(hero->GetMaxHp()),
            .crusadeHp = crusadeHp,
            .maxSp = static_cast<int>(hero->GetMaxSp()),
            .crusadeMp = hero->getFarWarMP(),
            .selectable = !isCrusade() || crusadeHp > 0};
}

void CUIFormation::loadHelpHeroes()
{
    if (isCrusade())
        helpHeroes_ = GameObjs::player().getCrusadeHero();
    else if (takesFriends(GameObjs::getSelectBattleData().levelType))
        helpHeroes_ = GameObjs::player().getBackingHero();
}

// Crusade helpers still on their way take up positions too. For other battles the player's count
// leads, and a shorter local copy is refreshed, so with 3 heroes held and a count of 5 the list is
// fetched anew.
int CUIFormation::onGetFriendHeroCount()
{
    if (isCrusade())
        return static_cast<int>(helpHeroes_.size()) + awaitedHelpers_;
    const std::size_t count = GameObjs::player().getBackingHeroCount();
    if (helpHeroes_.size() < count)
        helpHeroes_ = GameObjs::player().getBackingHero();
    return static_cast<int>(count);
}

UIFormationHeroData CUIFormation::onGetFriendHeroData(int position) const
{
    if (position >= 0 && position < std::ssize(helpHeroes_)) {
        const BackingHeroBaseType& help = helpHeroes_[position];
        return {help.ownerName.str(), help.heroId, help.level, help.step, help.star};
    }
    // With 2 helpers and 3 awaited in a crusade, positions 0 and 1 show heroes, 2 to 4 show the
    // waiting text, and 5 gets the placeholder.
    if (!isCrusade())
        engine::log("Index out of range!");
    else if (position < std::ssize(helpHeroes_) + awaitedHelpers_)
        return {.name = ToWordString(Word::AwaitingHelper), .step = 1};
    // Selectable in looks only: heroIdOnPage gives 0 for this position, so seating it is refused.
    return placeholderCell(true);
}

void CUIFormation::updateFriendsHero()
{
    // The list is refreshed even without a view, so a view made later starts from current data.
    loadHelpHeroes();
    if (!view())
        return;
    view()->initFriendData();
    view()->updateRemainCount(GameObjs::player().getFarWarEmptyHelpHeroCount());
}

} // namespace uicontroler
