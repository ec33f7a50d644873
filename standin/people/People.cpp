/*
 * Creates accounts and grows them into one of three kinds. createAccount() gives each the same
 * blank start, then builds the newcomer, veteran or computer player on top, and lastly runs the
 * areas' create hooks on the finished account. The builders set the player's level before they add
 * heroes, because addGrownHero() limits a hero to the level cap that setPlayerLevel() works out.
 * Much here follows the order of the tables, so reordering the heroes changes who is left out and
 * who holds a talent.
 */
#include "standin/people/People.h"

#include "data/hero/HeroGrowth.h"
#include "data/rules/CommonValue.h"
#include "data/rules/StageRules.h"
#include "standin/areas/NewDay.h"
#include "standin/core/Area.h"
#include "standin/core/World.h"

#include <climits>

namespace standin {
namespace {

using TABLES::ItemKind;

constexpr int kFirstHero = 12; // the guide teaches with this one
constexpr int kFullStars = 3;
constexpr int kLeastVeteranLevel = 60;
constexpr int kRosterOfComputer = 10;
/// The places, in the hero table's order, of the veteran's heroes who hold a talent.
constexpr int kBenchWithTalents[] = {23, 27, 29};

/// The flags that say "seen already": the guide's steps, and the courses that the client logs once.
constexpr std::pair<int, int> kSeenFlags[] = {{641, 720}, {801, 850}};

constexpr const char* kComputerNames[] = {
    "Aldric",  "Brynja", "Corvin", "Dagny",  "Eirik",   "Freydis", "Gunnar", "Halla",  "Ivar",    "Jorunn",
    "Ketil",   "Liv",    "Magnus", "Nessa",  "Orrin",   "Petra",   "Quill",  "Ragna",  "Soren",   "Thyra",
    "Ulric",   "Vigdis", "Wendel", "Xenia",  "Yrsa",    "Zoltan",  "Ansgar", "Bodil",  "Cedric",  "Disa",
    "Espen",   "Frida",  "Gisli",  "Hedda",  "Isolde",  "Jarek",   "Kelda",  "Leif",   "Maren",   "Njal",
    "Oddny",   "Pernel", "Runa",   "Sten",   "Tove",    "Unni",    "Vidar",  "Wren",   "Ylva",    "Zara",
    "Ashgrim", "Birch",  "Cinder", "Dunlin", "Emberly", "Fenwick", "Gale",   "Hollis", "Juniper", "Kestrel"};

// Keeps the table's order, on which the veteran's places and the computer players' draws depend.
std::vector<int> listedHeroes()
{
    std::vector<int> ids;
    for (const auto& hero : TABLES::Hero::all()) {
        if (hero.listed == 1 && hero.hidden == 0 && TABLES::HeroStar::find(hero.id))
            ids.push_back(hero.id);
    }
    return ids;
}

/// How many of an item a veteran has; 0 for what does not lie in a bag.
int veteranStock(ItemKind kind)
{
    switch (kind) {
    case ItemKind::SoulStone:
    case ItemKind::Sundry:
    case ItemKind::HeroExp:
    case ItemKind::Consumable:
    case ItemKind::Unlisted:
    case ItemKind::Token: return 200;
    case ItemKind::Equipment:
    case ItemKind::Piece:
    case ItemKind::Scroll:
    case ItemKind::ForSale:
    case ItemKind::RuneStone:
    case ItemKind::LuckyBag:
    case ItemKind::SummonTicket: return 20;
    default: return 0;
    }
}

int levelThatOpensEverything()
{
    int level = kLeastVeteranLevel;
    for (const auto& value : TABLES::CommonValue::all()) {
        // Values above the highest player level are passed over, not cut down to it. With 55 and
        // 72 within that limit and a battle that needs 68, the result is 72.
        if (GetCommonValueTypeByTableID(value.id) == CommonValueKind::PlayerLevel && value.value <= kMaxPlayerLevel)
            level = std::max<int>(level, value.value);
    }
    for (const auto& battle : TABLES::BattleData::all())
        level = std::max<int>(level, battle.levelNeeded);
    return level;
}

// The common start of all kinds, so it has to run before the builders, which overwrite parts of
// it. The name is the id until a builder gives a better one.
void startAsNewcomer(Account& account)
{
    const GlobalTime now = GetLocalGameTime();
    PlayerProtocolTypes record{.playerId = account.id(), .name = std::to_string(account.id())};
    for (GlobalTime* date : {&record.firstDate, &record.lastLogin, &record.powerRefreshTime, &record.bronzeBoxReadyTime,
                             &record.goldBoxReadyTime})
        *date = now;
    record.mineTimes.fill(now);
    account.player().SyncPlayerData(record);
    account.day = currentGameDay();
    setVipLevel(account.player(), 0);
}

void fillPurse(Player& player)
{
    player.SetGameMoney(5'000'000);
    player.SetRealMoney(50'000);
    player.SetFriendMoney(20'000);
    player.SetPVPMoney(20'000);
    player.SetExpeditionMoney(20'000);
    player.setBlueCrystal(20'000);
    player.setRedCrystal(20'000);
}

void makeVeteran(Account& account)
{
    Player& player = account.player();
    player.SetNameIgnoreCdTimeResult(fmt::format("Veteran{}", account.id() % 1000));
    player.SetSex(1);
    // Must come before the heroes: their levels are derived from the player's and held within the
    // cap that this sets.
    setPlayerLevel(player, levelThatOpensEverything());
    setVipLevel(player, kMaxVipLevel);
    fillPurse(player);
    for (const auto& item : TABLES::Item::all())
        player.SetItemCount(item.id, veteranStock(item.kind));
    for (const auto& [first, last] : kSeenFlags) {
        // Both ends of a range belong to it.
        for (int flag = first; flag <= last; ++flag)
            player.SetGameFlag(flag, true);
    }
    // Walks the numeric values of LevelType, so a type added between these two is cleared as well.
    // With INT_MAX as the last chapter, each chapter is cleared to its own step count.
    for (int type = code(LevelType::Normal); type <= code(LevelType::TimeHoleMoreLast); ++type)
        clearStages(player, LevelType{type}, INT_MAX, kMaxChapterStep);

    // Every fifth hero is left to summon, and the others have room to grow. A few heroes whom the veteran keeps on the
    // bench hold a talent drawn long ago.
    const auto talents = TABLES::TalentSkill::all();
    for (int place = 0; const int heroId : listedHeroes()) {
        // Places count from 1, so the heroes at 5, 10, 15 and so on are left out, unless one of
        // them is the guide's. The places in kBenchWithTalents must not be multiples of 5, or
        // their hero would be skipped here.
        if (++place % 5 == 0 && heroId != kFirstHero)
            continue;
        // For a player of level 70, place 7 asks for level 70 - 1 - 3 = 66, star 5 - 1 = 4 and
        // step 8 - 3 = 5. Stars thus range from 3 to 5 and steps from 5 to 8, before
        // addGrownHero() applies its limits.
        Hero* hero =
            addGrownHero(account.model(), heroId, player.GetLv() - 1 - place / 2, 5 - place % 3, 8 - place % 4);
        if (hero && std::ranges::find(kBenchWithTalents, place) != std::end(kBenchWithTalents) && !talents.empty()) {
            // The remainder keeps the index within a short table: with ten talents, place 23 takes
            // the one at index 3.
            const auto& talent = talents[static_cast<std::size_t>(place) % talents.size()];
            hero->ReplaceHeroSkill(SkillKindIndex::Talent, talent.id, static_cast<u16>(hero->GetLv() / 2 + 1));
        }
    }
}

void makeComputerPlayer(Account& account)
{
    const auto place = static_cast<int>(account.id() - kComputerIdBase - 1);
    // Seeded by the place, so a player gets the same draws whenever it is made. Adding or moving a
    // draw changes those that follow it.
    engine::Random chance(place);
    Player& player = account.player();
    player.SetNameIgnoreCdTimeResult(kComputerNames[place]);
    player.SetSex(place % 2);
    player.SetLastLoginTime(ConvertTimeTToGlobalTime(GetLocalGameTimeT() - chance.below(3 * kSecondsPerDay)));
    // The sixty names give levels 70 down to 11. The VIP draw below divides the level by 6, which
    // is still 1 at level 11; with more names, a level under 6 would make that bound 0.
    setPlayerLevel(player, 70 - place);
    setVipLevel(player, chance.below(player.GetLv() / 6));
    fillPurse(player);

    const int level = player.GetLv();
    std::vector<int> choice = listedHeroes();
    for (int count = 0; count < kRosterOfComputer && !choice.empty(); ++count) {
        // Draws without repetition, since a chosen hero is erased from the list. At level 70 it
        // asks for level 66 to 70, star 4 and step 8.
        const auto chosen = choice.begin() + chance.below(std::ssize(choice));
        const Hero* hero =
            addGrownHero(account.model(), *chosen, level - chance.below(5), 1 + level / 20, 1 + level / 10);
        choice.erase(chosen);
        // The first hero drawn gives the portrait, if it could be added.
        if (count == 0 && hero)
            player.setHeadIcon(hero->record()->headPicture);
    }
}

} // namespace

Account& createAccount(i64 id, AccountKind kind)
{
    Account& account = addBlankAccount(id);
    account.kind = kind;
    startAsNewcomer(account);
    switch (kind) {
    case AccountKind::New:
        account.model().setNewPlayer(true);
        addGrownHero(account.model(), kFirstHero, 1, 1, 1);
        // A newcomer starts with a full energy pool, not the record's default, which is above a first level's.
        account.player().SetPower(account.player().GetMaxPower());
        break;
    case AccountKind::Veteran: makeVeteran(account); break;
    case AccountKind::Computer: makeComputerPlayer(account); break;
    }
    // Comes after the builders, as do the hooks below, so that both find the account with its
    // level and heroes in place.
    account.player().BattlePtSetTitleRank();
    for (const AccountHook hook : registry().create)
        hook(account);
    return account;
}

Account& findOrCreateAccount(i64 id)
{
    Account* known = findAccount(id);
    return known ? *known : createAccount(id, World::current().settings().accounts);
}

void createComputerPlayers()
{
    for (i64 id = kComputerIdBase + 1; id <= kComputerIdBase + std::ssize(kComputerNames); ++id) {
        // Those already there are left as they are, so that they keep their state over a restart.
        if (!findAccount(id))
            createAccount(id, AccountKind::Computer);
    }
}

void setPlayerLevel(Player& player, int level)
{
    player.SetLv(level);
    player.SetExp(0);
    // The cap is rebuilt from the record's default, not raised from its present value, so setting
    // a level twice or setting a lower one also comes out right. The default stands for level 1;
    // each row from 2 up to the player's level adds its gain.
    player.SetMaxHeroLv(PlayerProtocolTypes().maxHeroLevel);
    for (const auto& row : TABLES::Exp::all()) {
        if (row.id > 1 && row.id <= player.GetLv())
            player.IncMaxHeroLv(row.heroLevelCapGain);
    }
    player.SetPower(player.GetMaxPower());
}

void setVipLevel(Player& player, int level)
{
    player.SetVipLv(std::clamp(level, 0, kMaxVipLevel));
    player.SetVipExp(0);
    for (const auto& row : TABLES::VIP::all()) {
        // Each row below the level overwrites the last, so the table must be in ascending order
        // for the row just below to win. Level 3 ends with the value of row 2, and level 0 keeps
        // the 0 from above.
        if (row.id < player.GetVipLv())
            player.SetVipExp(row.expToLeave);
        if (row.id == player.GetVipLv())
            player.SetPvpToken(row.maxPvpTokens);
        // Flags above the level are cleared, so that lowering it leaves none behind.
        if (row.id > 0)
            player.SetGameFlag(row.reachedFlag, row.id <= player.GetVipLv());
    }
}

void clearStages(Player& player, LevelType type, int lastChapter, int lastStep)
{
    for (const auto& chapter : TABLES::StageLayout::all()) {
        const bool isStory =
            GetLevelTypeByChapterID(chapter.id) == LevelType::Unknown && chapter.columns[1].stageSet != 0;
        // The story types share the chapters whose id yields no type of their own; any other type
        // owns just the chapters whose id yields it.
        const bool belongs = CheckStoryBattleKind(type) ? isStory : GetLevelTypeByChapterID(chapter.id) == type;
        const auto* stages = findStageSet(type, chapter.id);
        if (!belongs || !stages || chapter.id > lastChapter)
            continue;
        // Only the last chapter can be cut short. With last chapter 3 and last step 4, chapters 1
        // and 2 are cleared whole and chapter 3 up to step 4, or to its end if it is shorter.
        const int steps = chapter.id == lastChapter ? std::min<int>(lastStep, stages->stepCount) : stages->stepCount;
        player.levelInfo().advanceProgress(type, chapter.id, steps);
        for (u8 step = 1; step <= steps; ++step)
            player.levelInfo().addLevelResult({code(type), chapter.id, step, kFullStars});
    }
}

Hero* addGrownHero(PlayerInfoMgr& model, int heroId, int level, int star, int step)
{
    HeroProtocolTypes record;
    GetHeroInitData(heroId, record);
    // The id is still 0 when the initial data knows no such hero.
    if (record.heroId == 0)
        return nullptr;
    // The inner max() keeps the upper bound from falling below 1, because clamp() is undefined
    // when its bounds are reversed.
    record.level = std::clamp<int>(level, 1, std::max<int>(model.player().GetMaxHeroLv(), 1));
    record.star = std::clamp<int>(star, record.star, kMaxHeroStar);
    // Climbs one step at a time and stops at the first one without a table row, so a hero may end
    // below the step asked for. A starting step above it stays.
    while (record.step < step && TABLES::HeroStep::find(TABLES::THeroStepType::idOf(heroId, record.step + 1)))
        ++record.step;
    // A skill that the step does not open yet gets level 0. An open one gets three quarters of the
    // hero's level, 30 at level 40, but at least 1: at level 1 the division gives 0.
    for (HeroSkillRecord& skill : record.skills)
        skill.level = CanAddSkill(record.step, skill.id) ? std::max(1, record.level * 3 / 4) : 0;

    if (!model.AddHero(Hero::CreateExistedHero(record, &model)))
        return nullptr;
    Hero* hero = model.GetHero(heroId);
    hero->initFarWarHP();
    return hero;
}

} // namespace standin
