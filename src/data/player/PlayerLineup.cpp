/*
 * Seats heroes in three groups: the player's own lineup, the enemy waves and the mercenaries. All
 * three go through the same helpers, which check the seat number and report whether anything was
 * done. The own lineup also keeps an owner and a use for each seat in parallel arrays, so its
 * methods change those only after the helper has succeeded. The pointers are borrowed, and whoever
 * destroys a hero has to call unseatHero first.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"

namespace {

using Seats = std::span<Hero*>;

bool sit(Seats seats, int seat, Hero* hero)
{
    // A taken seat is refused and not overwritten; the caller has to vacate it first.
    if (!holdsIndex(seats, seat) || seats[seat])
        return false;
    seats[seat] = hero;
    return true;
}

bool vacate(Seats seats, int seat)
{
    if (!holdsIndex(seats, seat))
        return false;
    // A seat that is already empty still counts as success, so RemoveEnrollHeros resets its owner
    // and use as well.
    seats[seat] = nullptr;
    return true;
}

bool swapSeats(Seats seats, int a, int b)
{
    if (!holdsIndex(seats, a) || !holdsIndex(seats, b))
        return false;
    // Either seat may be empty, which makes a swap the way to move a hero to a free seat.
    std::swap(seats[a], seats[b]);
    return true;
}

// A wave that does not exist has no seats.
Seats waveSeats(std::span<EnrollSeats> waves, int wave)
{
    // The empty span makes the helpers' own seat check fail, so a bad wave needs no test in the
    // callers.
    return holdsIndex(waves, wave) ? Seats(waves[wave]) : Seats();
}

} // namespace

Hero* Player::GetEnrollHero(int seat) const
{
    return holdsIndex(m_lineup.heroes, seat) ? m_lineup.heroes[seat] : nullptr;
}

int64_t Player::enrollHeroOwner(int seat) const
{
    return holdsIndex(m_lineup.owners, seat) ? m_lineup.owners[seat] : 0;
}

eHeroUsedType Player::enrollHeroUse(int seat) const
{
    return holdsIndex(m_lineup.uses, seat) ? m_lineup.uses[seat] : eHeroUsedType::Own;
}

bool Player::InsertEnrollHeros(Hero* hero, int seat, int64_t ownerId, eHeroUsedType use)
{
    if (!sit(m_lineup.heroes, seat, hero))
        return false;
    m_lineup.owners[seat] = ownerId;
    m_lineup.uses[seat] = use;
    return true;
}

void Player::RemoveEnrollHeros(int seat)
{
    if (!vacate(m_lineup.heroes, seat))
        return;
    m_lineup.owners[seat] = 0;
    m_lineup.uses[seat] = eHeroUsedType::Own;
}

void Player::SwapEnrollHeros(int a, int b)
{
    if (!swapSeats(m_lineup.heroes, a, b))
        return;
    std::swap(m_lineup.owners[a], m_lineup.owners[b]);
    std::swap(m_lineup.uses[a], m_lineup.uses[b]);
}

void Player::ClearEnrollHeros()
{
    for (int seat = 0; seat < kEnrollSeatCount; ++seat)
        RemoveEnrollHeros(seat);
}

const EnrollSeats& Player::enrollEnemyHeroes(int wave) const
{
    // Static, because the method returns a reference that has to stay valid after the call.
    static constexpr EnrollSeats kNobody{};
    return holdsIndex(m_lineup.enemyWaves, wave) ? m_lineup.enemyWaves[wave] : kNobody;
}

Hero* Player::GetEnrollEnemyHeros(int column, int wave) const
{
    const EnrollSeats& seats = enrollEnemyHeroes(wave);
    return holdsIndex(seats, column) ? seats[column] : nullptr;
}

bool Player::InsertEnrollEnemyHeros(Hero* hero, int column, int wave)
{
    return sit(waveSeats(m_lineup.enemyWaves, wave), column, hero);
}

void Player::RemoveEnrollEnemyHeros(int column, int wave)
{
    vacate(waveSeats(m_lineup.enemyWaves, wave), column);
}

void Player::SwapEnrollEnemyHeros(int a, int b, int wave)
{
    swapSeats(waveSeats(m_lineup.enemyWaves, wave), a, b);
}

bool Player::InsertEnrollMercenaryHeros(Hero* hero, int seat)
{
    return sit(m_lineup.mercenaries, seat, hero);
}

void Player::RemoveEnrollMercenaryHeros(int seat)
{
    vacate(m_lineup.mercenaries, seat);
}

void Player::SwapEnrollMercenaryHeros(int a, int b)
{
    swapSeats(m_lineup.mercenaries, a, b);
}

void Player::unseatHero(const Hero* hero)
{
    for (int seat = 0; seat < kEnrollSeatCount; ++seat) {
        // No early exit, since one hero can sit in several seats. RemoveEnrollHeros clears owner
        // and use along with the pointer; the other groups have no such arrays.
        if (m_lineup.heroes[seat] == hero)
            RemoveEnrollHeros(seat);
    }
    for (EnrollSeats& wave : m_lineup.enemyWaves)
        std::ranges::replace(wave, hero, nullptr);
    std::ranges::replace(m_lineup.mercenaries, hero, nullptr);
}
