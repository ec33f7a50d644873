/*
 * Compares the lineups before and after a move and sorts the differences into one list of
 * abilities per seat, each marked as gained or lost. changesOf runs three comparisons over the
 * same move: auras, friendships and the battle's field buffs, all of which add to one result. The
 * lists may hold a loss and an equal gain for the same seat; FormationSeat::setPropertyDelta
 * cancels such pairs when it shows them. Apart from this, auraLinksOf turns the members' auras of
 * a single lineup into the state of the links around the ring.
 */
#include "screens/campaign/formation/LineupChanges.h"

#include "data/hero/Hero.h"
#include "data/tables/Tables.h"
#include "ui/common/UICommon.h"

#include <algorithm>

using uicommon::UICommon;

namespace {

constexpr bool kGained = true;
constexpr bool kLost = false;

std::vector<AuraInfo> aurasOf(const EnrollSeats& seats, int seatCount)
{
    // The comparison needs the auras of members and leader alike, whereas auraLinksOf uses those
    // of the members alone.
    std::vector<AuraInfo> auras = ComputeMenberAuraState(seats, seatCount);
    std::ranges::copy(ComputeLeaderAuraState(seats), std::back_inserter(auras));
    return auras;
}

class Comparison {
public:
    // Keeps a reference, so the move must outlive the comparison. The clamp holds every seat loop
    // within bySeat, which has kEnrollSeatCount lists.
    explicit Comparison(const LineupMove& move) : move_(move), seatCount_(std::min(move.seatCount, kEnrollSeatCount)) {}

    void compareAuras();
    void compareFriendships(int battleId);
    void compareBattlefieldBuff(int buffId);

    LineupChanges changes;

private:
    int seatIn(const EnrollSeats& seats, const Hero* hero) const;
    /// Where the hero that sat here has gone, and where the one that sits here now came from.
    int newSeatOf(int seat) const { return seatIn(move_.after, move_.before[seat]); }
    int oldSeatOf(int seat) const { return seatIn(move_.before, move_.after[seat]); }

    std::vector<BuffMemberInfo> handOutFriendships(const std::vector<BuffMemberInfo>& buffs,
                                                   const std::vector<BuffMemberInfo>& except, bool gained);
    void add(int seat, const std::vector<Buff_Ability>& abilities, bool gained);

    const LineupMove& move_;
    int seatCount_;
};

int Comparison::seatIn(const EnrollSeats& seats, const Hero* hero) const
{
    // Compares pointers and not hero ids, so both lineups must point to the same Hero objects for
    // a moved hero to be found.
    for (int seat = 0; seat < seatCount_; ++seat)
        if (seats[seat] == hero)
            return seat;
    return kNoSeat;
}

void Comparison::add(int seat, const std::vector<Buff_Ability>& abilities, bool gained)
{
    // A hero who is missing from the other lineup has no seat there, and its change is dropped.
    // Without this test, -1 would be used as an index into bySeat.
    if (seat == kNoSeat)
        return;
    // Taken by value, so that the mark can be set without touching the caller's list.
    for (Buff_Ability ability : abilities) {
        ability.gained = gained;
        changes.bySeat[seat].push_back(ability);
    }
}

// Works from the seats whose hero changed, not from a difference of the two aura lists. If the
// giver in seat 1 is replaced by one with an equal aura on seat 3, whose hero stays, list 3
// receives both a loss and a gain.
void Comparison::compareAuras()
{
    const std::vector<AuraInfo> before = aurasOf(move_.before, seatCount_);
    const std::vector<AuraInfo> after = aurasOf(move_.after, seatCount_);
    const bool preview = move_.preview;

    for (int seat = 0; seat < seatCount_; ++seat) {
        // An aura between two seats that keep their heroes is therefore never looked at.
        if (move_.before[seat] == move_.after[seat])
            continue;
        for (const AuraInfo& aura : before) {
            const int target = aura.targetSeat;
            // Tested before the target, so an aura that a seat gives to itself is added once.
            if (aura.sourceSeat == seat)
                add(preview ? newSeatOf(target) : target, UICommon::AuraInfoToBuffAbility(aura), kLost);
            else if (target == seat)
                add(preview ? seat : newSeatOf(seat), UICommon::AuraInfoToBuffAbility(aura), kLost);
        }
        for (const AuraInfo& aura : after) {
            const int target = aura.targetSeat;
            if (aura.sourceSeat == seat)
                add(preview ? target : newSeatOf(target), UICommon::AuraInfoToBuffAbility(aura), kGained);
            else if (target == seat)
                add(preview ? oldSeatOf(seat) : seat, UICommon::AuraInfoToBuffAbility(aura), kGained);
        }
    }
}

void Comparison::compareFriendships(int battleId)
{
    const std::vector<BuffMemberInfo> before = getBuffInfo(move_.before, battleId);
    const std::vector<BuffMemberInfo> after = getBuffInfo(move_.after, battleId);
    // The same routine run both ways: what is active just before the move is lost, and what is
    // active just after it is gained.
    changes.lostFriendships = handOutFriendships(before, after, kLost);
    changes.gainedFriendships = handOutFriendships(after, before, kGained);
}

/// Returns the buffs that are complete in the first list only, whose abilities go to their seated members.
std::vector<BuffMemberInfo> Comparison::handOutFriendships(const std::vector<BuffMemberInfo>& buffs,
                                                           const std::vector<BuffMemberInfo>& except, bool gained)
{
    std::vector<BuffMemberInfo> changed;
    for (const BuffMemberInfo& buff : buffs) {
        const auto isSame = [&](const BuffMemberInfo& other) {
            // A buff listed on the other side but not active there does not count as the same, so
            // completing it is a gain.
            return other.active && other.friendlyId == buff.friendlyId;
        };
        const auto* friendship = TABLES::Friendly::find(buff.friendlyId);
        if (!buff.active || !friendship || std::ranges::any_of(except, isSame))
            continue;
        // Members are sought in the new lineup for losses as well, so a hero who has left gets no
        // entry while the partners still seated do.
        for (const int heroId : friendship->members)
            for (int seat = 0; seat < seatCount_; ++seat)
                if (move_.after[seat] && move_.after[seat]->GetID() == heroId)
                    add(seat, UICommon::friendBuffIDToToBuffAbility(buff.friendlyId), gained);
        changed.push_back(buff);
    }
    return changed;
}

void Comparison::compareBattlefieldBuff(int buffId)
{
    const auto qualifies = [buffId](const Hero* hero) { return checkBattleFieldBuff(hero, buffId); };
    // Only the number of qualifying heroes matters: exchanging one for another leaves it equal and
    // changes nothing.
    const auto before = std::count_if(move_.before.begin(), move_.before.begin() + seatCount_, qualifies);
    const auto after = std::count_if(move_.after.begin(), move_.after.begin() + seatCount_, qualifies);
    const auto* buff = TABLES::BattleBuff::find(buffId);
    // A buff that does not stack changes only when the count leaves or reaches zero. From 1 to 2
    // heroes it gives nothing with stacks at 0, but counts as a gain otherwise.
    if (before == after || !buff || (before > 0 && after > 0 && buff->stacks == 0))
        return;
    // Every hero who qualifies now gets the entry, not just the newcomer: a stacking buff going
    // from 2 to 3 marks three seats. When the count falls to zero, no seat is left to mark.
    for (int seat = 0; seat < seatCount_; ++seat)
        if (qualifies(move_.after[seat]))
            add(seat, UICommon::getBattleBuffAbility(buffId), after > before);
}

} // namespace

std::array<EAuraState, kAuraLinkCount> auraLinksOf(const EnrollSeats& seats, int seatCount)
{
    std::array<EAuraState, kAuraLinkCount> links{};
    // Counts no further than Several, so a third aura on a link leaves it as it is.
    const auto cross = [&links](int link) {
        links[link] = links[link] == EAuraState::None ? EAuraState::One : EAuraState::Several;
    };
    for (const AuraInfo& aura : ComputeMenberAuraState(seats, seatCount)) {
        const auto [low, high] = std::minmax(aura.sourceSeat, aura.targetSeat);
        // Seat 1 and the last seat are neighbours across the closing link. With 5 seats the pair 1
        // and 4 lights links 0, 4 and 5; with 7 seats the pair 1 and 6 lights link 0 alone.
        if (low == 1 && high == seatCount - 1) {
            // The way round from the last seat passes the places of the seats that this battle lacks.
            cross(0);
            for (int link = high; link < kAuraLinkCount; ++link)
                cross(link);
        } else if (high == low + 1) {
            // Seats 2 and 3 light link 2. Any other pair of seats that are not neighbours lights
            // nothing.
            cross(low);
        }
    }
    return links;
}

LineupChanges changesOf(const LineupMove& move, const TABLES::TBattleDataType& battle)
{
    Comparison comparison(move);
    comparison.compareAuras();
    comparison.compareFriendships(battle.id);
    for (const int buffId : battle.fieldBuffs)
        comparison.compareBattlefieldBuff(buffId);
    return std::move(comparison.changes);
}
