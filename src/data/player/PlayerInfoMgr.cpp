/*
 * Keeps a player's own heroes and the temporary ones in two lists and ties both to the seats that
 * the Player object holds. Seats store plain pointers to these heroes, so a hero that is removed
 * singly has its seats emptied first and is destroyed afterwards. Lookups go from hero id to index
 * to pointer, while the battle point totals and the ranking read the own list alone. Data changes
 * pass through raise, which counts first and then calls back.
 */
#include "data/player/PlayerInfoMgr.h"

#include "data/hero/Hero.h"
#include "data/player/Bounds.h"
#include "data/player/MailInfoMgr.h"
#include "data/player/Player.h"

namespace {

constexpr uint32_t kLeaderMaxSp = 1500;
constexpr uint32_t kMemberMaxSp = 1000;
constexpr size_t kRankedHeroCount = 7;
constexpr int kFirstTestHero = 30;
constexpr int kLastTestHero = 40;

PlayerInfoMgr* g_current = nullptr;

// A template because it is given both the owning list of unique_ptr and the plain pointers from
// strongestHeroes. An empty list sums to 0.
template <class Heroes>
int totalBattlePt(const Heroes& heroes)
{
    int total = 0;
    for (const auto& hero : heroes)
        total += hero->GetBattlePt();
    return total;
}

} // namespace

PlayerInfoMgr::PlayerInfoMgr() : m_player(std::make_unique<Player>(this)), m_mail(std::make_unique<MailInfoMgr>()) {}

PlayerInfoMgr::~PlayerInfoMgr()
{
    // Another model may have become current in the meantime, and its pointer has to survive this
    // destruction.
    if (g_current == this)
        g_current = nullptr;
}

PlayerInfoMgr* PlayerInfoMgr::current()
{
    return g_current;
}

void PlayerInfoMgr::makeCurrent()
{
    g_current = this;
}

void PlayerInfoMgr::Clear()
{
    m_player->Clear();
    m_heroes.clear();
    ClearTemporaryHero();
}

void PlayerInfoMgr::gameUpdatePerSecond(float)
{
    m_player->SysRefreshPower();
    m_player->SystemRefreshShopCloseTime();
    m_player->SystemRefreshGnomeShopCloseTime();
    m_player->SystemRefreshBlackShopCloseTime();
}

void PlayerInfoMgr::raise(PlayerDataKind kind, uint64_t& version)
{
    // version refers to the member in m_versions, so a callback that reads dataVersions() already
    // sees the new count.
    ++version;
    if (m_onDataChange)
        m_onDataChange(kind, version);
}

Hero* PlayerInfoMgr::GetHero(uint32_t heroId) const
{
    // An id that is not owned gives index -1, which the bounds check in GetHeroByIndex turns into
    // null.
    return GetHeroByIndex(GetHeroIndexByHeroID(heroId));
}

Hero* PlayerInfoMgr::GetHeroByIndex(int index) const
{
    return holdsIndex(m_heroes, index) ? m_heroes[index].get() : nullptr;
}

int PlayerInfoMgr::GetHeroIndexByHeroID(uint32_t heroId) const
{
    return indexWhere(m_heroes, [heroId](const auto& hero) { return hero->GetID() == heroId; });
}

std::unique_ptr<Hero> PlayerInfoMgr::CreateHeroByHeroID(int heroId)
{
    return Hero::CreateNewHero(static_cast<uint32_t>(heroId), this);
}

bool PlayerInfoMgr::AddHero(std::unique_ptr<Hero> hero)
{
    if (!hero || GetHero(hero->GetID()))
        return false;
    m_heroes.push_back(std::move(hero));
    return true;
}

void PlayerInfoMgr::removeHero(uint32_t heroId)
{
    if (const Hero* hero = GetHero(heroId)) {
        // Has to come before the erase, which destroys the hero and would leave its seats
        // dangling. Heroes further back then move down one index.
        m_player->unseatHero(hero);
        m_heroes.erase(m_heroes.begin() + GetHeroIndexByHeroID(heroId));
    }
}

bool PlayerInfoMgr::SummonHero(uint32_t heroId)
{
    const auto id = static_cast<uint16_t>(heroId);
    // An owned hero counts as success before any summon is tried. Otherwise HeroSummonResult runs
    // only after the check has passed.
    if (GetHero(id))
        return true;
    return m_player->CheckHeroSummonIsHave(id) && m_player->HeroSummonResult(id) == StoneSummonResult::Ok;
}

void PlayerInfoMgr::AddTestHero()
{
    for (int heroId = kLastTestHero; heroId >= kFirstTestHero; --heroId)
        AddHero(CreateHeroByHeroID(heroId));
}

Hero* PlayerInfoMgr::AddTemporaryHero(std::unique_ptr<Hero> hero)
{
    return hero ? m_temporaryHeroes.emplace_back(std::move(hero)).get() : nullptr;
}

bool PlayerInfoMgr::DelTemporaryHero(const Hero* hero)
{
    // Compared by address, so a pointer to an own hero, or to one already deleted, returns false
    // and empties no seat.
    const auto found = std::ranges::find_if(m_temporaryHeroes, [hero](const auto& kept) { return kept.get() == hero; });
    if (found == m_temporaryHeroes.end())
        return false;
    m_player->unseatHero(hero);
    m_temporaryHeroes.erase(found);
    return true;
}

void PlayerInfoMgr::ClearTemporaryHero()
{
    for (const auto& hero : m_temporaryHeroes)
        m_player->unseatHero(hero.get());
    m_temporaryHeroes.clear();
}

void PlayerInfoMgr::RestoreAllHeroStatus()
{
    for (const auto& hero : m_heroes)
        hero->SetNowHp(hero->GetMaxHp());
}

void PlayerInfoMgr::InitEnrollHeroStatus()
{
    // Seat by seat, so a hero that also sits behind the first seat ends with a member's share.
    for (int seat = 0; Hero * hero : m_player->enrollHeroes()) {
        if (hero) {
            hero->SetNowHp(hero->GetMaxHp());
            hero->SetMaxSp(seat == 0 ? kLeaderMaxSp : kMemberMaxSp);
            hero->SetNowSp(0);
        }
        // Empty seats are counted too: with seats {null, A}, A is at seat 1 and gets 1000, not the
        // leader's 1500.
        ++seat;
    }
}

void PlayerInfoMgr::farWarReset(bool notify)
{
    for (const auto& hero : m_heroes) {
        hero->setFarWarHP(hero->GetMaxHp(), false);
        hero->setFarWarMP(0, false);
        if (notify)
            hero->AddUpdate();
    }
}

void PlayerInfoMgr::forEveryHero(void (Hero::*action)())
{
    // Goes through pointers to the lists, since lists of unique_ptr cannot be copied.
    for (const HeroList* list : {&m_heroes, &m_temporaryHeroes}) {
        for (const auto& hero : *list)
            std::invoke(action, *hero);
    }
}

void PlayerInfoMgr::ClearRtPassive2()
{
    forEveryHero(&Hero::ClearRtPassive2);
}

void PlayerInfoMgr::ClearBattlefieldBuff()
{
    forEveryHero(&Hero::ClearBattlefieldBuff);
}

void PlayerInfoMgr::ClearIncPercentHP()
{
    forEveryHero(&Hero::ClearIncPercentHP);
}

int PlayerInfoMgr::GetAllHeroBattlePt() const
{
    return totalBattlePt(m_heroes);
}

int PlayerInfoMgr::GetTop7HeroBattlePT() const
{
    return totalBattlePt(strongestHeroes(kRankedHeroCount));
}

std::vector<Hero*> PlayerInfoMgr::strongestHeroes(size_t count) const
{
    std::vector<Hero*> heroes;
    for (const auto& hero : m_heroes) {
        if (hero->GetBattlePt() > 0)
            heroes.push_back(hero.get());
    }
    // Stability keeps equal heroes in list order, which is the order in which AddHero appended
    // them.
    std::ranges::stable_sort(heroes, std::greater{}, &Hero::GetBattlePt);
    // Taking the minimum stops resize from padding with null pointers: 4 ranked heroes and a count
    // of 7 give 4 entries.
    heroes.resize(std::min(count, heroes.size()));
    return heroes;
}
