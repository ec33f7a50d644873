// Who may sit where, what the lineup then gives, and the lineups that are remembered.
#include "screens/campaign/formation/CUIFormation.h"

#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "screens/campaign/formation/LineupChanges.h"
#include "screens/campaign/formation/UIFormation.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

enum class Word { AlreadySeated = 52, TooManyFriends = 53, FriendUsedUp = 54, TeamFull = 60, OnlyFor = 40042 };

/// A battle's hero limit, and the word for the heroes that it lets in.
constexpr std::pair<int, int> kHeroLimitWords[] = {
    {1, 40037}, {2, 40038}, {3, 40039}, {4, 40040}, {5, 40041},  {6, 374},
    {7, 372},   {8, 373},   {11, 375},  {13, 376},  {14, 40035}, {15, 40036},
};

// Same order as the supporter's skillLevels: entry 0 belongs to Super, entry 3 to Aura. Reordering
// one without the other gives skills the wrong levels.
constexpr SkillKindIndex kSupporterSkills[] = {SkillKindIndex::Super, SkillKindIndex::Active1, SkillKindIndex::Active2,
                                               SkillKindIndex::Aura};

// Refers to the player's live seats. Code that compares a lineup before and after a change has to
// copy it first.
const EnrollSeats& seats()
{
    return GameObjs::player().enrollHeroes();
}

// Compares hero ids, so a friend's hero counts as the same hero as the player's own.
int timesSeated(int heroId)
{
    return static_cast<int>(
        std::ranges::count_if(seats(), [heroId](const Hero* hero) { return hero && hero->GetID() == heroId; }));
}

// Returns false so that a check can show its reason and fail in one statement.
bool refuse(WordId why)
{
    showToast(why);
    return false;
}

void explainHeroLimit(int heroLimit)
{
    // A limit that is not in the table, such as 9, shows no message, though the hero is still
    // turned away.
    for (const auto& [limit, word] : kHeroLimitWords)
        if (limit == heroLimit)
            showToast(composeUIWord(Word::OnlyFor, ToWordString(word)));
}

Hero* borrow(const HeroProtocolTypes& record)
{
    // The manager receives the new hero and hands back the pointer, so callers here do not delete
    // it.
    return GameObjs::GetPlayerInfoMgr().AddTemporaryHero(Hero::CreateExistedHero(record, nullptr));
}

HeroProtocolTypes recordOf(const TABLES::TSupporterType& supporter)
{
    HeroProtocolTypes record;
    // Fills in the hero's base data first; the supporter's own level, star, step and skill levels
    // then replace parts of it.
    GetHeroInitData(supporter.hero, record);
    record.level = supporter.level;
    record.star = supporter.star;
    record.step = supporter.step;
    for (std::size_t index = 0; const SkillKindIndex skill : kSupporterSkills)
        record.skills[static_cast<std::size_t>(skill)].level = supporter.skillLevels[index++];
    return record;
}

} // namespace

// Runs every check before changing anything, so a refusal leaves seats and counters as they were.
// On success the counters, boosts and power shown are brought up to date, but marking the hero in
// its list is left to the caller.
bool CUIFormation::onHeroBecomeTeamMember(EHeroPageType page, int index, int seat)
{
    const auto* battle = selectedBattle();
    const int heroId = heroIdOnPage(page, index);
    // The guest page has no hero id at this point, so 0 is an error only on the other pages.
    if (!battle || (heroId == 0 && page != EHeroPageType::Guest))
        return false;
    if (page == EHeroPageType::Own && !onGetMyHeroData(index).selectable)
        return false;

    const EnrollSeats before = seats();
    // Counts taken seats as all seats minus the empty ones. With maxHeroes 3 and three heroes
    // seated, a fourth is refused even when it is dropped on a taken seat.
    if (kEnrollSeatCount - std::ranges::count(before, nullptr) >= battle->maxHeroes)
        return refuse(Word::TeamFull);
    // The first copy of a hero costs nothing and each further copy uses the allowance. A limit of
    // 1 admits a second copy and refuses a third; a limit of 0 admits no second one.
    const bool duplicate = timesSeated(heroId) > 0;
    if (duplicate && duplicates_.usedUp())
        return refuse(Word::AlreadySeated);
    // Indexing is sound here because heroIdOnPage gave a nonzero id, which it does for this page
    // only when the index is in range.
    if (page == EHeroPageType::Help && !mayBorrow(helpHeroes_[index]))
        return false;

    // Left until the cheaper checks have passed, because it creates a temporary hero for the help
    // and guest pages.
    const auto [hero, ownerId, use] = candidateFor(page, index, *battle);
    if (!hero)
        return false;
    if (!BattleHeroLimitCheck(hero, battle)) {
        explainHeroLimit(battle->heroLimit);
        return false;
    }

    GameObjs::player().InsertEnrollHeros(hero, seat, ownerId, use);
    showPropDelta(before, seats(), {.exit = true, .animate = true});
    // Adds 0 or 1. The value was worked out before the insertion; afterwards the hero would find
    // itself in the seats and count as a duplicate.
    duplicates_.placed += duplicate;
    friends_.placed += page == EHeroPageType::Help;
    updateTeamStateAndData();
    return true;
}

/// 0 for the guest, who is never counted as a duplicate.
int CUIFormation::heroIdOnPage(EHeroPageType page, int index) const
{
    if (page == EHeroPageType::Own && ownHeroAt(index))
        return ownHeroAt(index)->GetID();
    if (page == EHeroPageType::Help && index >= 0 && index < std::ssize(helpHeroes_))
        return helpHeroes_[index].heroId;
    return 0;
}

// Two limits apply: friends' heroes in the whole lineup, and uses of this one friend. If the
// friend has 2 uses and one hero is seated, 1 < 2 lets another in; with two seated the message
// appears and the result is false.
bool CUIFormation::mayBorrow(const BackingHeroBaseType& help) const
{
    if (friends_.usedUp())
        return refuse(Word::TooManyFriends);
    const Player& player = GameObjs::player();
    int borrowed = 0;
    for (int seat = 0; seat < kEnrollSeatCount; ++seat)
        borrowed += player.enrollHeroOwner(seat) == help.ownerId && player.enrollHeroUse(seat) == eHeroUsedType::Help;
    return borrowed < player.getBackingHeroUseCount(help.ownerId) || refuse(Word::FriendUsedUp);
}

// An own hero is the roster object itself, while helpers and guests are temporary heroes built
// from records. An empty Candidate means that there is nobody to seat. The help page expects an
// index that has been checked.
CUIFormation::Candidate CUIFormation::candidateFor(EHeroPageType page, int index,
                                                   const TABLES::TBattleDataType& battle) const
{
    const Player& player = GameObjs::player();
    if (page == EHeroPageType::Own)
        return {ownHeroAt(index), kOwnHeroOwner, eHeroUsedType::Own};
    if (page == EHeroPageType::Help) {
        const BackingHeroBaseType& help = helpHeroes_[index];
        HeroProtocolTypes record = HeroBaseDataType2HeroProtocolTypes(help.hero());
        record.wakeup = 0; // a friend's hero fights unawakened
        return {borrow(record), help.ownerId, eHeroUsedType::Help};
    }

    const SelectBattleType selection = GameObjs::getSelectBattleData();
    // A story battle with no supporter record ends in the empty Candidate; it does not go on to
    // the strongest hero, which serves the other kinds only.
    if (CheckStoryBattleKind(selection.levelType)) {
        if (const auto* supporter = TABLES::Supporter::find(battle.supporter))
            return {borrow(recordOf(*supporter)), 0, eHeroUsedType::Supporter};
    } else if (const auto* strongest = player.getTodayMostPowerByResistKind(
                   GetResistKindByLevelType(selection.levelType), selection.step)) {
        return {borrow(strongest->hero), strongest->ownerId, eHeroUsedType::TodayMostPower};
    }
    return {};
}

// Both allowances are settled before the seat is emptied, because the use and the hero are read
// from it.
void CUIFormation::onRemoveTeamMember(int seat)
{
    Player& player = GameObjs::player();
    if (player.enrollHeroUse(seat) == eHeroUsedType::Help)
        friends_.giveBack();
    // Any one of several copies frees a duplicate place. With two copies seated and placed at 1,
    // removing either brings it to 0; removing a single copy changes nothing.
    if (const Hero* hero = player.GetEnrollHero(seat); hero && timesSeated(hero->GetID()) > 1)
        duplicates_.giveBack();

    const EnrollSeats before = seats();
    player.RemoveEnrollHeros(seat);
    showPropDelta(before, seats(), {.exit = true, .animate = true});
    updateTeamStateAndData();
}

// A swap keeps the same heroes, so neither allowance moves, but the seats decide auras and
// everything is computed again.
void CUIFormation::onTeamMemberChange(int a, int b)
{
    const EnrollSeats before = seats();
    GameObjs::player().SwapEnrollHeros(a, b);
    showPropDelta(before, seats(), {.exit = true});
    updateTeamStateAndData();
}

void CUIFormation::onPreSwapTeamMember(int a, int b)
{
    if (std::min(a, b) < 0 || std::max(a, b) >= kEnrollSeatCount)
        return view()->clearAllPropertyDelta();
    // The swap happens on a copy, so a drag that is given up needs no undoing.
    EnrollSeats swapped = seats();
    std::swap(swapped[a], swapped[b]);
    showPropDelta(seats(), swapped, {.preview = true, .animate = true});
}

void CUIFormation::clearLineupBoosts()
{
    GameObjs::GetPlayerInfoMgr().ClearRtPassive2();
    GameObjs::GetPlayerInfoMgr().ClearBattlefieldBuff();
}

int CUIFormation::lineupBattlePoints()
{
    int points = 0;
    for (const Hero* hero : seats())
        points += hero ? GetActorBattlePt(hero) : 0;
    return points;
}

// Boosts are cleared first, or those of the previous lineup would remain. Battle points are read
// last, once auras and buffs for the new lineup have been computed.
void CUIFormation::updateTeamStateAndData()
{
    const int battleId = GameObjs::getSelectBattleData().battleId;
    clearLineupBoosts();
    updateAuraState();
    ComputeBuff(seats(), battleId);
    ComputeBattleFieldBuff(seats(), battleId);
    view()->setHeroPower(lineupBattlePoints());
}

void CUIFormation::updateAuraState()
{
    const int seatCount = GameObjs::player().GetMaxEnrollHeroCounts();
    ComputeAura(seats(), static_cast<unsigned>(seatCount));

    auto links = auraLinksOf(seats(), seatCount);
    // The arena draws seat 4 one place further round, so the way to it from seat 3 is two links long.
    const LevelType kind = GameObjs::getSelectBattleData().levelType;
    if (kind == LevelType::Arena || kind == LevelType::ArenaDefence)
        links[4] = links[3];
    for (int link = 0; link < kAuraLinkCount; ++link)
        view()->setAuraState(link, links[link]);

    // All seats are switched off before the current targets are lit, otherwise a seat that lost
    // the aura would stay lit.
    for (int seat = 0; seat < kEnrollSeatCount; ++seat)
        view()->showLeaderAura(seat, false);
    for (const AuraInfo& aura : ComputeLeaderAuraState(seats()))
        view()->showLeaderAura(aura.targetSeat, true);
}

void CUIFormation::showPropDelta(const EnrollSeats& before, const EnrollSeats& after, DeltaDisplay display)
{
    const auto* battle = selectedBattle();
    if (!battle || !view())
        return;
    const LineupChanges changes =
        changesOf({before, after, GameObjs::player().GetMaxEnrollHeroCounts(), display.preview}, *battle);
    // An automatic refill skips the property lists, but friendships below are still passed on,
    // since the view's buff list has to match the seats.
    if (!reloading_) {
        for (int seat = 0; seat < kEnrollSeatCount; ++seat)
            view()->setPropertyDelta(seat, changes.bySeat[seat], display.animate);
        if (display.exit)
            view()->playAllPropertyDeltaExitAnimation();
    }
    for (const BuffMemberInfo& buff : changes.gainedFriendships)
        view()->addFriendlyBuff(buff);
    for (const BuffMemberInfo& buff : changes.lostFriendships)
        view()->delFriendlyBuff(buff);
}

// Turns a hero id into a position in the sorted list. With ownOrder_ 4, 0, 2 and roster index 2
// the position is 2. An index that is not found gives 3, which is out of range, so
// onHeroBecomeTeamMember refuses it.
void CUIFormation::seatOwnHero(int heroId, int seat)
{
    const auto found = std::ranges::find(ownOrder_, GameObjs::GetPlayerInfoMgr().GetHeroIndexByHeroID(heroId));
    const auto position = static_cast<int>(found - ownOrder_.begin());
    if (onHeroBecomeTeamMember(EHeroPageType::Own, position, seat))
        view()->setOneHeroIsTeamMember(EHeroPageType::Own, position, seat, false);
}

void CUIFormation::InsertDefenseCircleNode(std::span<Hero* const> heroes)
{
    const int seatCount = GameObjs::player().GetMaxEnrollHeroCounts();
    // Stops at the shorter of the seats and the lineup; a null entry leaves its seat empty.
    for (int seat = 0; seat < seatCount && seat < std::ssize(heroes); ++seat)
        if (heroes[seat])
            seatOwnHero(heroes[seat]->GetID(), seat);
}

// Lineups are kept per game type, so battles of one type share theirs. The place in the list is
// the seat: 12, 0, 7 puts hero 12 on seat 0 and hero 7 on seat 2. A hero whose seat is closed in
// this battle is left out, not moved.
void CUIFormation::getOrganizeTeamData(const TABLES::TBattleDataType& battle)
{
    const engine::ValueList& heroIds = savedLineups_[std::to_string(battle.gameType)]["HeroID"].asList();
    const int seatCount = GameObjs::player().GetMaxEnrollHeroCounts();
    for (int seat = 0; seat < std::ssize(heroIds); ++seat) {
        const int heroId = heroIds[seat].asInt();
        if (heroId == 0 || !GameObjs::GetPlayerInfoMgr().GetHero(heroId)) {
            if (seat < kEnrollSeatCount) // a longer list than the seats, from a damaged file
                onRemoveTeamMember(seat);
            continue;
        }
        if (seat >= seatCount)
            break;
        if (battle.isSeatOpen(seat)) {
            // Raised only around the seating call and lowered even if the hero is refused, so the
            // player's next move shows its property lists again.
            reloading_ = true;
            seatOwnHero(heroId, seat);
            reloading_ = false;
        }
    }
}

void CUIFormation::setOrganizeTeamData()
{
    engine::ValueList heroIds;
    for (int seat = 0; const Hero* hero : seats()) {
        // The seat counter advances on every pass, including empty seats. Borrowed heroes are
        // stored as 0 to keep later ones in place: own 12, a friend's 9, own 7 becomes 12, 0, 7.
        const bool own = GameObjs::player().enrollHeroUse(seat++) == eHeroUsedType::Own;
        heroIds.emplace_back(hero && own ? hero->GetID() : 0);
    }
    if (const auto* battle = selectedBattle())
        writeOrganizeTeamData(battle->gameType, std::move(heroIds));
}

void CUIFormation::writeOrganizeTeamData(int gameType, engine::ValueList heroIds)
{
    // Changes the lineups in memory only; saveOrganizeTeamDataFile has to follow for them to reach
    // the file.
    savedLineups_.set(std::to_string(gameType),
                      engine::Dictionary{{"GameType", gameType}, {"HeroID", std::move(heroIds)}});
}

void CUIFormation::saveLineupOnce()
{
    // openUI raises the flag, and whichever of readyLineup and closeUI comes first spends it, so
    // the usual start and close write the file once.
    if (!std::exchange(lineupUnsaved_, false))
        return;
    setOrganizeTeamData();
    saveOrganizeTeamDataFile();
}

} // namespace uicontroler
