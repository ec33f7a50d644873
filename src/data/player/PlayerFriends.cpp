/*
 * Keeps the friend list, the pending invitations and the state of friend battles. Friends and
 * invitations sit in slots, where an unused entry or an id that is not positive marks a free
 * place. Lookups turn a player id into a position, and a negative position means not found. The
 * checks answer with a result code and change nothing, except checkCanBecomeFriend, which may drop
 * an invitation. Marks and counts about a friend live in the friend's entry, so they vanish with
 * the friendship.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

#include <utility>

namespace {

constexpr int kFriendLimitWithoutVip = 20;
constexpr int kDeletionsPerDay = 5;
constexpr int kHeartMission = 15;
constexpr int kMostSoulStonePlays = 5;
constexpr uint8_t kPlaysOfAStranger = 255;

void setBit(u8& marks, u8 bit, bool on)
{
    // The operators promote to int, so the result is cast back to a byte. With marks 5 and bit 4,
    // switching off gives 1 and switching on leaves 5.
    marks = static_cast<u8>(on ? marks | bit : marks & ~bit);
}

bool isFree(int64_t inviterId)
{
    return inviterId <= 0;
}

} // namespace

int Player::addFriend(const FriendBaseDataType& entry)
{
    if (!entry.used())
        return -1;
    // The whole list comes again after every reconnection.
    int position = getFriendDataIndex(entry.playerId);
    // A player already listed is overwritten in place, so no one takes up two slots. If no unused
    // slot is found either, the list is full and the negative position is returned with nothing
    // stored.
    if (position < 0)
        position = indexWhere(m_friends, std::not_fn(&FriendBaseDataType::used));
    if (position >= 0)
        m_friends[position] = entry;
    return position;
}

int Player::addFriend(const FriendInfoType& info)
{
    return addFriend(FriendBaseDataType{.playerId = info.playerId, .since = GetLocalGameTimeT()});
}

bool Player::delFriend(int position, bool countDeletion)
{
    if (!CheckFriendDataIndex(position))
        return false;
    if (countDeletion)
        addFriendDelCount(1);
    // The slot is emptied in place, so the other friends keep their positions. The exchange hands
    // back the old entry, whose id the update still needs once the slot is cleared.
    addUpdateData(ePlayerUpdateKind::Friend, std::exchange(m_friends[position], {}).playerId);
    return true;
}

bool Player::delFriendByGID(int64_t playerId, bool countDeletion)
{
    return delFriend(getFriendDataIndex(playerId), countDeletion);
}

int Player::getFriendDataIndex(int64_t playerId) const
{
    return indexWhere(m_friends, [playerId](const auto& entry) { return entry.used() && entry.playerId == playerId; });
}

FriendBaseDataType* Player::findFriend(int64_t playerId)
{
    const int position = getFriendDataIndex(playerId);
    return position < 0 ? nullptr : &m_friends[position];
}

int64_t Player::getFriendID(int position) const
{
    return CheckFriendDataIndex(position) ? m_friends[position].playerId.get() : 0;
}

FriendBaseDataType Player::getFriendBaseDataByID(int64_t playerId) const
{
    const int position = getFriendDataIndex(playerId);
    // This is a copy, so changing it does not touch the list; findFriend gives the entry itself.
    // The default entry for an unknown player is what checkCanDeleteFriend recognises as no
    // friend.
    return position < 0 ? FriendBaseDataType{} : m_friends[position];
}

int Player::getFriendCount() const
{
    return countWhere(m_friends, &FriendBaseDataType::used);
}

int Player::getMaxFriendCount() const
{
    const auto* vip = vipRecord();
    return vip ? vip->maxFriends : kFriendLimitWithoutVip;
}

void Player::setFriendDelCount(int count, bool notify)
{
    m_record.friendDeletions = saturate<uint8_t>(count);
    report(notify, ePlayerUpdateKind::Player);
}

void Player::addFriendDelCount(int amount)
{
    if (amount > 0)
        setFriendDelCount(saturatingSum<uint8_t>(getFriendDelCount(), amount));
}

bool Player::checkDelFriendIDIsFull() const
{
    return getFriendDelCount() >= kDeletionsPerDay;
}

DeleteFriendResult Player::checkCanDeleteFriend(int64_t playerId) const
{
    const FriendBaseDataType entry = getFriendBaseDataByID(playerId);
    if (!entry.used())
        return DeleteFriendResult::NotFriend;
    // The boundary is included: a friendship exactly one day old is still refused.
    if (entry.since >= GetLocalGameTimeT() - kSecondsPerDay)
        return DeleteFriendResult::TooRecent;
    // With 4 deletions counted another is allowed; at 5 the answer is TooManyToday.
    return checkDelFriendIDIsFull() ? DeleteFriendResult::TooManyToday : DeleteFriendResult::Ok;
}

BefriendResult Player::checkCanInviter(int64_t playerId) const
{
    if (playerId <= 0)
        return BefriendResult::UnknownPlayer;
    if (checkIsFriend(playerId))
        return BefriendResult::AlreadyFriend;
    return checkFriendIsFull() ? BefriendResult::ListFull : BefriendResult::Ok;
}

BefriendResult Player::checkCanBecomeFriend(int64_t inviterId)
{
    // Only a player with a pending invitation can be accepted. If the two are friends already, the
    // invitation has no more use and is removed below, while a full list leaves it in place for a
    // later try.
    if (getInviterIndex(inviterId) < 0)
        return BefriendResult::UnknownPlayer;
    const BefriendResult result = checkCanInviter(inviterId);
    if (result == BefriendResult::AlreadyFriend)
        delInviter(inviterId);
    return result;
}

void Player::addInviterID(int64_t playerId)
{
    const int position = indexWhere(m_inviters, isFree);
    // The id is dropped silently when it is not positive, when it is already waiting or when no
    // slot is free.
    if (playerId > 0 && position >= 0 && getInviterIndex(playerId) < 0)
        m_inviters[position] = playerId;
}

int Player::delInviter(int64_t playerId)
{
    const int position = getInviterIndex(playerId);
    if (position < 0)
        return -1;
    // Zero is a value isFree accepts, so this alone makes the slot available to addInviterID
    // again.
    m_inviters[position] = 0;
    addUpdateData(ePlayerUpdateKind::Inviter, playerId);
    return 0;
}

int Player::getInviterIndex(int64_t playerId) const
{
    // Without this guard a search for 0 would return a free slot as if it were an invitation.
    return isFree(playerId) ? -1 : indexWhere(m_inviters, [playerId](int64_t id) { return id == playerId; });
}

int64_t Player::getInviterID(int position) const
{
    return holdsIndex(m_inviters, position) ? m_inviters[position] : 0;
}

bool Player::isHaveInviter() const
{
    return !std::ranges::all_of(m_inviters, isFree);
}

bool Player::checkInviterIsFull() const
{
    return std::ranges::none_of(m_inviters, isFree);
}

HeartResult Player::GiveHeartCheck(int64_t playerId) const
{
    if (!checkIsFriend(playerId))
        return HeartResult::NotFriend;
    return getIsGiveHeartByGID(playerId) ? HeartResult::GivenToday : HeartResult::Ok;
}

HeartResult Player::GiveHeartResult(int64_t playerId)
{
    const HeartResult result = GiveHeartCheck(playerId);
    if (result == HeartResult::Ok) {
        // The mark makes the next GiveHeartCheck answer GivenToday, so the mission counts once per
        // friend until the mark is cleared.
        setIsGiveHeartByGID(playerId, true);
        countDailyMission(kHeartMission);
    }
    return result;
}

void Player::setIsGiveHeartByGID(int64_t playerId, bool given)
{
    if (auto* entry = findFriend(playerId))
        setBit(entry->marks, FriendBaseDataType::kHeartGivenBit, given);
}

void Player::clearGiveHeart(bool notify)
{
    for (auto& entry : m_friends) {
        setBit(entry.marks, FriendBaseDataType::kHeartGivenBit, false);
        report(notify, ePlayerUpdateKind::Friend, entry.playerId);
    }
}

void Player::setHelpHeroUseCount(int64_t playerId, uint8_t uses)
{
    if (auto* entry = findFriend(playerId))
        entry->helpHeroUses = uses;
}

void Player::addHelpHeroUseCount(int64_t playerId, uint8_t amount)
{
    setHelpHeroUseCount(playerId, saturatingSum<uint8_t>(getHelpHeroUseCount(playerId), amount));
}

void Player::clearHelpHeroUse(bool notify)
{
    for (auto& entry : m_friends) {
        entry.helpHeroUses = 0;
        report(notify, ePlayerUpdateKind::Friend, entry.playerId);
    }
}

void Player::setIsFarWarUse(int64_t playerId, bool used, bool notify)
{
    if (auto* entry = findFriend(playerId)) {
        setBit(entry->marks, FriendBaseDataType::kCrusadeHelpBit, used);
        report(notify, ePlayerUpdateKind::Friend, playerId);
    }
}

void Player::clearFarWarFriendHelpUse(bool notify)
{
    for (const auto& entry : m_friends) {
        // Only entries with the mark are changed and reported, unlike in clearGiveHeart and
        // clearHelpHeroUse, which go through every slot.
        if (entry.helpedInCrusade())
            setIsFarWarUse(entry.playerId, false, notify);
    }
}

uint8_t Player::getFriendBattlePlayCount(int64_t playerId) const
{
    if (playerId == GetGID())
        return m_friendBattle.ownPlays;
    // A stranger's 255 is the largest value the return type holds, so it is at or above every
    // limit a byte can express.
    return checkIsFriend(playerId) ? getFriendBaseDataByID(playerId).battlePlays : kPlaysOfAStranger;
}

void Player::setFriendBattlePlayCount(int64_t playerId, uint8_t plays)
{
    if (playerId == GetGID())
        m_friendBattle.ownPlays = plays;
    else if (auto* entry = findFriend(playerId))
        entry->battlePlays = plays;
}

void Player::addFriendBattlePlayCount(int64_t playerId, uint8_t amount)
{
    // For a stranger the sum stays at 255 and the setter finds no entry, so nothing is stored.
    setFriendBattlePlayCount(playerId, saturatingSum<uint8_t>(getFriendBattlePlayCount(playerId), amount));
}

void Player::setFriendBattleEnergyCost(uint8_t cost, bool notify)
{
    m_friendBattle.energyCost = cost;
    report(notify, ePlayerUpdateKind::FriendBattle);
}

void Player::addFriendBattleEnergyCost(uint8_t amount)
{
    setFriendBattleEnergyCost(saturatingSum<uint8_t>(m_friendBattle.energyCost, amount));
}

void Player::setFriendBattleOpenCount(uint8_t count, bool notify)
{
    m_friendBattle.openCount = count;
    report(notify, ePlayerUpdateKind::FriendBattle);
}

void Player::setFriendBattleSoulGetPlayCount(uint8_t plays)
{
    // The cap sits in the setter, so addFriendBattleSoulGetPlayCount is held to it too: 3 plays
    // plus 4 gives 5.
    m_friendBattle.soulStonePlays = std::min<uint8_t>(plays, kMostSoulStonePlays);
}

void Player::addFriendBattleSoulGetPlayCount(uint8_t amount)
{
    setFriendBattleSoulGetPlayCount(saturatingSum<uint8_t>(m_friendBattle.soulStonePlays, amount));
}

bool Player::checkFriendBattleEnd() const
{
    // A key of 0 means no battle is open. Without that test the state left by FriendBattleClose,
    // whose end time is 0, would pass for a battle that has run out.
    return m_friendBattle.battleKey != 0 && GetLocalGameTimeT() >= m_friendBattle.endTime;
}

// Clears only what belongs to the running battle; the play counts, energy cost and open count keep
// their values.
void Player::FriendBattleClose()
{
    m_friendBattle.battleKey = 0;
    m_friendBattle.endTime = 0;
    m_friendBattle.battleByte = 0;
}
