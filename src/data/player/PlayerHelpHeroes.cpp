/*
 * Handles heroes lent between friends, in both directions, and the list of mercenaries. The
 * player's own lent heroes sit in the record as parallel id and time slots; checkSetFriendHelpHero
 * judges a change and setFriendHelpHero writes it without judging again. Heroes offered by friends
 * are stored by lender and flattened into one list, leaving out lenders with no uses left. Hero id
 * 0 marks an empty place throughout.
 */
#include "data/player/Player.h"

#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Bounds.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

#include <optional>

namespace {

constexpr int kShortestHelpSeconds = kSecondsPerHour;
constexpr int kMostBackingHeroesOffered = 42;

int strongestBattlePt(const FriendsBackingHeroType& lender)
{
    int strongest = 0;
    for (const auto& entry : lender.heroes)
        strongest = std::max(strongest, GetHeroBattlePT(entry.hero()));
    return strongest;
}

// It is the lender's VIP level that sets the allowance.
std::optional<int> usesLeft(const FriendsBackingHeroType& lender)
{
    const auto* vip = TABLES::VIP::find(lender.vipLevel);
    // The difference can go below zero: an allowance of 3 with 5 uses counted gives -2.
    return vip ? std::optional(vip->helpHeroUses - lender.uses) : std::nullopt;
}

std::vector<BackingHeroBaseType> usableHeroes(const std::vector<FriendsBackingHeroType>& lenders)
{
    std::vector<BackingHeroBaseType> heroes;
    for (const auto& lender : lenders) {
        // An empty optional compares less than any number, so a lender without a VIP record is
        // left out just like one whose uses are spent.
        if (usesLeft(lender) > 0)
            std::ranges::copy_if(lender.heroes, std::back_inserter(heroes),
                                 [](auto& hero) { return hero.heroId != 0; });
    }
    return heroes;
}

} // namespace

bool sortFriendList(const FriendsBackingHeroType& a, const FriendsBackingHeroType& b)
{
    // Strictly greater, so equal lenders compare false both ways, as sorting demands; the stable
    // sort then keeps their order.
    return strongestBattlePt(a) > strongestBattlePt(b);
}

uint16_t Player::getFriendHelpHeroID(int slot) const
{
    return holdsIndex(m_record.helpHeroIds, slot) ? m_record.helpHeroIds[slot].get() : 0;
}

GlobalTime Player::getFriendHelpHeroTime(int slot) const
{
    return holdsIndex(m_record.helpHeroTimes, slot) ? m_record.helpHeroTimes[slot] : GlobalTime{};
}

void Player::setFriendHelpHero(int slot, uint16_t heroId, GlobalTime time)
{
    // Only the id slots are checked, so the times must have at least as many slots as the ids.
    if (!holdsIndex(m_record.helpHeroIds, slot))
        return;
    m_record.helpHeroIds[slot] = heroId;
    m_record.helpHeroTimes[slot] = time;
}

SetHelpHeroResult Player::checkSetFriendHelpHero(uint8_t slot, uint8_t operation, uint16_t heroId) const
{
    using enum SetHelpHeroResult;
    if (heroId == 0)
        return NoHero;
    if (slot >= kHelpHeroSlotCount)
        return BadSlot;
    const auto* vip = vipRecord();
    if (!vip)
        return NoSetting;
    // A slot may exist and still be closed, because the player's VIP level decides how many are
    // open.
    if (slot >= vip->helpHeroSlots)
        return SlotLocked;

    const bool taken = getFriendHelpHeroID(slot) != 0;
    switch (operation) {
    case HelpHeroOperation::Dispatch:
        if (taken)
            return SlotTaken;
        // All slots are searched, since a hero can be lent from only one of them at a time.
        return std::ranges::count(m_record.helpHeroIds, heroId, &Le16::get) > 0 ? AlreadyHelping : Ok;
    case HelpHeroOperation::Withdraw:
        if (!taken)
            return SlotEmpty;
        return checkOverLastTime(getFriendHelpHeroTime(slot), kShortestHelpSeconds) ? Ok : TooSoon;
    default: return BadOperation;
    }
}

Hero* Player::getMaxPowerHelpHero() const
{
    Hero* strongest = nullptr;
    for (const uint16_t heroId : m_record.helpHeroIds) {
        Hero* hero = ownHero(heroId);
        // On a tie the hero in the earlier slot stays. Slots that lead to no owned hero are
        // skipped, and null is returned when none is left.
        if (hero && (!strongest || GetActorBattlePt(hero) > GetActorBattlePt(strongest)))
            strongest = hero;
    }
    return strongest;
}

void Player::delFriendsBackingHero(int position)
{
    if (holdsIndex(m_backingHeroes, position))
        m_backingHeroes.erase(m_backingHeroes.begin() + position);
}

int Player::getBackingHeroUseCount(int64_t friendId) const
{
    for (const auto& lender : m_backingHeroes) {
        // A lender without a VIP record is passed over, so -1 covers that case as well as an
        // unknown friend.
        if (const auto left = usesLeft(lender); left && lender.playerId == friendId)
            return *left;
    }
    return -1;
}

uint32_t Player::getBackingHeroCount() const
{
    // 50 usable heroes are counted as 42, while getBackingHero returns its list without this cap.
    return static_cast<uint32_t>(std::min<size_t>(usableHeroes(m_backingHeroes).size(), kMostBackingHeroesOffered));
}

std::vector<BackingHeroBaseType> Player::getBackingHero()
{
    // This reorders the stored lenders, so a position meant for delFriendsBackingHero must not be
    // kept across the call.
    std::ranges::stable_sort(m_backingHeroes, sortFriendList);
    return usableHeroes(m_backingHeroes);
}

int Player::getMercenaryCount() const
{
    return countWhere(m_mercenaries, [](const auto& entry) { return entry.heroId != 0; });
}

int Player::getMercenaryDataIndex(int heroId) const
{
    return heroId == 0 ? -1 : indexWhere(m_mercenaries, [heroId](const auto& entry) { return entry.heroId == heroId; });
}

const MercenaryDataType* Player::getMercenaryData(int position) const
{
    return holdsIndex(m_mercenaries, position) ? &m_mercenaries[position] : nullptr;
}

const MercenaryDataType* Player::getMercenaryDataByHeroID(int heroId) const
{
    return getMercenaryData(getMercenaryDataIndex(heroId));
}

void Player::setMercenaryData(const MercenaryDataType& entry, int position)
{
    if (holdsIndex(m_mercenaries, position))
        m_mercenaries[position] = entry;
}

void Player::setMercenaryDataByHeroID(const MercenaryDataType& entry, int heroId)
{
    setMercenaryData(entry, getMercenaryDataIndex(heroId));
}

int Player::addMercenaryData(const MercenaryDataType& entry)
{
    if (entry.heroId == 0 || getMercenaryDataIndex(entry.heroId) >= 0)
        return -1;
    const int position = indexWhere(m_mercenaries, [](const auto& held) { return held.heroId == 0; });
    // With no free place the position is -1, which setMercenaryData ignores and the caller
    // receives, the same answer as for a refused hero.
    setMercenaryData(entry, position);
    return position;
}
