/*
 * Controls the screen that tells where an item can be obtained. reloadUIData takes the top item of
 * chain_, find gathers its name, held count and stages from the tables and the player's progress,
 * and the view shows the result. Tapping a stage stores its battle and opens the stage screen,
 * while tapping an earlier item of the trail hands the shortened chain to the mixing screen and
 * closes this one.
 */
#include "screens/item/mix/CUIItemSearch.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "screens/campaign/stage/CUIStageInfo.h"
#include "screens/item/mix/CUIItemsMix.h"
#include "screens/item/mix/UIItemSearch.h"
#include "session/GameObjs.h"

namespace uicontroler {
namespace {

// Stage sets up to and including this id count as campaign, and their difficulty follows from the
// id.
constexpr int kLastCampaignStageSet = 500;

/// The first battle slot, 1 to 20, that holds the battle, whose stars the row shows; 0 when none does.
int getGameStep(const TABLES::TStageDifficultyLayoutType* set, int battle)
{
    for (int step = 1; set && step <= set->stepCount && set->step(step); ++step)
        if (set->step(step)->battle == battle)
            return step;
    return 0;
}

/// The last battle slot that holds the battle, as which the row's battle is played; 1 when none does.
int playedStepOf(const TABLES::TStageDifficultyLayoutType* set, int battle)
{
    int found = 1;
    // Runs on after a match, unlike getGameStep: a battle in slots 2 and 5 shows the stars of slot
    // 2 and is played as slot 5.
    for (int step = 1; set && step <= set->stepCount && set->step(step); ++step)
        if (set->step(step)->battle == battle)
            found = step;
    return found;
}

bool getStageIsOpen(const Player& player, const TABLES::TStageDifficultyLayoutType* set, const SelectBattleType& battle)
{
    // A missing set ends the test first, so the stage counts as closed.
    return set && CheckCanPlayChapterLevelType(&player, battle.levelType, battle.chapterId) &&
           CheckCanPalyBattleData(player.levelInfo().progress(), battle);
}

/// Null for an empty entry. A battle missing from the stage tables is listed, closed.
std::optional<UIItemSearch_com::Stage> stageOf(const TABLES::ItemSource& source, int entry)
{
    if (source.battle == 0)
        return std::nullopt;
    const auto* set = TABLES::StageDifficultyLayout::find(source.stageSet);
    const bool inCampaign = source.stageSet <= kLastCampaignStageSet;
    // Indexed by the set id modulo 3, so the order matters: set 7 leaves 1 and is Normal, set 8 is
    // Elite, set 9 is Hell.
    constexpr LevelType kDifficulties[] = {LevelType::Hell, LevelType::Normal, LevelType::Elite};
    const SelectBattleType battle{inCampaign ? kDifficulties[source.stageSet % 3] : LevelType::Normal, source.chapter,
                                  playedStepOf(set, source.battle), source.battle};

    const Player& player = GameObjs::player();
    const LevelInfo& levels = player.levelInfo();
    const int starStep = getGameStep(set, source.battle);
    const bool cleared = levels.getLevelProgress(battle.levelType).hasReached(battle.chapterId, starStep);
    const LevelResult* result = levels.getLevelResult(battle.levelType, battle.chapterId, starStep);
    return UIItemSearch_com::Stage{
        .entry = entry,
        .layoutId = source.stageSet,
        .battle = battle,
        .showsDifficulty = inCampaign,
        .open = getStageIsOpen(player, set, battle),
        .stars = cleared && result ? result->stars : 0,
        .plays = player.GetLevelJoinCount(battle.levelType, source.battle),
        .mostPlays = player.GetLevelMaxJoinCount(battle.levelType, source.battle),
    };
}

/// For the next star of a hero that is owned, else for summoning it. Nothing at five stars.
std::optional<int> stonesNeeded(const TABLES::THeroStarType& stars, bool owned, int star)
{
    // costs[star] is the price of the step after the current star, so a hero at 3 stars reads
    // index 3. Past the end of the list there is no next star.
    if (owned)
        return star < std::ssize(stars.costs) ? std::optional<int>(stars.costs[star].soulStones()) : std::nullopt;
    int total = 0;
    // Summoning costs the sum of the rows up to the initial star: with 2 initial stars and rows of
    // 10 and 20, that is 30.
    for (std::size_t row = 0; row < stars.initialStar && row < stars.costs.size(); ++row)
        total += stars.costs[row].soulStones();
    return total;
}

UIItemSearch::Finding find(const TABLES::TItemType& item, int heroId)
{
    UIItemSearch::Finding finding{.itemId = item.id};
    const auto* from = TABLES::ItemFrom::find(item.id);
    // An item without a source row returns with its id alone, so name and count stay empty.
    if (!from)
        return finding;
    finding.name = ToWordString(item.nameWord);
    finding.count = std::to_string(GameObjs::player().GetItemCount(item.id));
    if (from->sourceWord != 0)
        finding.otherSource = ToWordString(from->sourceWord);

    const auto* hero = TABLES::Hero::find(heroId);
    const auto* stars = TABLES::HeroStar::find(heroId);
    // The hero counts only if this item is that hero's own soul stone; the entry then takes the
    // hero's name and a count such as "12/30".
    if (item.kind == TABLES::ItemKind::SoulStone && hero && stars && hero->soulStoneItem == item.id) {
        const bool owned = GameObjs::GetPlayerInfoMgr().GetHero(heroId) != nullptr;
        finding.name = ToWordString(hero->nameWord);
        if (const std::optional<int> needed = stonesNeeded(*stars, owned, CUIItemSearch::getHeroStarCount(heroId));
            needed && stars->bySoulStones != 0)
            finding.count += fmt::format("/{}", *needed);
        // Such a hero cannot be had through soul stones, so no stages are listed until it is
        // owned.
        if (stars->bySoulStones == 0 && !owned)
            return finding;
    }
    // The entry number is the place in the source table, which differs from the place in
    // finding.stages once an empty entry is skipped.
    for (int entry = 0; entry < std::ssize(from->sources); ++entry)
        if (const auto stage = stageOf(from->sources[entry], entry))
            finding.stages.push_back(*stage);
    return finding;
}

void touchStatgeBtn(const UIItemSearch_com::Stage& stage)
{
    if (!TABLES::StageDifficultyLayout::find(stage.layoutId))
        return;
    // The battle is stored first, so that the stage screen opens with it already selected.
    GameObjs::setSelectBattleData(stage.battle);
    CUIStageInfo::getInstance()->openUI();
}

} // namespace

int CUIItemSearch::getHeroStarCount(int heroId)
{
    const Hero* owned = GameObjs::GetPlayerInfoMgr().GetHero(heroId);
    // A hero that is not owned counts as 1 star.
    return owned ? owned->GetStarLv() : 1;
}

bool CUIItemSearch::openUI(std::vector<int> chain, EUIFROMType from)
{
    // Stored before the base opens the screen, because reloadUIData works from both.
    chain_ = std::move(chain);
    from_ = from;
    return Screen::openUI();
}

engine::Node* CUIItemSearch::makeView()
{
    return engine::make<UIItemSearch>(*this, UIItemSearch::Handlers{
                                                 .go = touchStatgeBtn,
                                                 .trail = [this](int itemId) { onTouchHintBarMaterialItem(itemId); },
                                                 .back = [this] { touchReturnBtn(); },
                                             });
}

void CUIItemSearch::touchReturnBtn()
{
    // Leaving by the return button also forgets the hero; closing through the trail keeps heroId_.
    heroId_ = 0;
    closeUI();
}

void CUIItemSearch::closeUI()
{
    // With the chain empty, a later reloadUIData returns without touching the view.
    chain_.clear();
    Screen::closeUI();
}

void CUIItemSearch::reloadUIData()
{
    if (chain_.empty())
        return;
    const auto* item = TABLES::Item::find(getTopHintItemID());
    // An item unknown to the table shows an empty finding in place of the previous one.
    view()->readTable(item ? find(*item, getHeroIDBySoulStone(item->id)) : UIItemSearch::Finding{},
                      from_ == EUIFROMType::WithTrail);
}

void CUIItemSearch::onTouchHintBarMaterialItem(int itemId)
{
    if (itemId == getTopHintItemID())
        return;
    // The shortened chain is taken before closeUI, which clears chain_.
    CUIItemsMix::getInstance()->setHintItemsIDs(chainUpTo(itemId));
    closeUI();
}

} // namespace uicontroler
