/*
 * Manages the helper heroes that a player borrows for the crusade, from friends for game money or
 * from outsiders for crystals, and the player's own lending, which costs power. Helpers sit in the
 * fixed positions of m_farWarHelpers, one for each lender, and are found by lender id. Check
 * methods test level, room and price, and the handle methods then charge the player. Prices come
 * from CommonValue records, whose presence is tested before priceOf is used.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"

namespace {

// These three are keys of CommonValue records, not amounts. The comments name the currency in
// which the amount is paid.
constexpr int kFriendHelpPriceValue = 20;  // game money
constexpr int kOutsideHelpPriceValue = 21; // crystals
constexpr int kLendingPowerValue = 22;

constexpr int kMostFriendHelpers = 10;

auto lentBy(int64_t lenderId)
{
    return [lenderId](const FarWarHelpHeroDataType& helper) { return helper.lenderId == lenderId; };
}

bool isFree(const FarWarHelpHeroDataType& helper)
{
    return !helper.used();
}

// Multiplies in 64 bits before narrowing. The result cannot tell a missing record from a real
// price, so callers look the record up first.
uint32_t priceOf(int count, int priceValue)
{
    return saturate<uint32_t>(int64_t{count} * GetCommonValueValueByTableID(priceValue));
}

} // namespace

// A lender who already has a hero here gets it replaced, so this works even with all positions
// taken. A new lender takes the first free position. An unused helper is refused, as storing it
// would empty the position.
bool Player::addFarWarHelpHero(const FarWarHelpHeroDataType& helper, bool notify)
{
    int position = indexWhere(m_farWarHelpers, lentBy(helper.lenderId));
    if (position < 0)
        position = indexWhere(m_farWarHelpers, isFree);
    if (!helper.used() || position < 0)
        return false;
    setFarWarHelpHeroData(position, helper, notify);
    return true;
}

bool Player::addFarWarHelpHero(int64_t lenderId, std::string_view name, const HeroBaseDataType& hero, bool outside,
                               bool notify)
{
    const u8 marks = outside ? FarWarHelpHeroDataType::kOutsideBit : 0;
    return addFarWarHelpHero({lenderId, marks, hero, name}, notify);
}

// Removing an unknown lender does nothing and sends no report. The report uses the id passed in,
// because the position has been cleared by then.
void Player::removeFarWarHelpHeroByUserID(int64_t lenderId, bool notify)
{
    const int position = indexWhere(m_farWarHelpers, lentBy(lenderId));
    if (position < 0)
        return;
    m_farWarHelpers[position] = {};
    report(notify, ePlayerUpdateKind::FarWarHelpHero, lenderId);
}

void Player::setFarWarHelpHeroData(int position, const FarWarHelpHeroDataType& helper, bool notify)
{
    if (!holdsIndex(m_farWarHelpers, position))
        return;
    m_farWarHelpers[position] = helper;
    report(notify, ePlayerUpdateKind::FarWarHelpHero, helper.lenderId);
}

void Player::clearFarWarHelpHeroData(bool notify)
{
    m_farWarHelpers = {};
    for (int position = 0; position < kFarWarHelpHeroCount; ++position)
        reportEnemyTeam(notify, position);
}

const FarWarHelpHeroDataType* Player::getFarWarHelpHeroByUserID(int64_t lenderId) const
{
    const int position = indexWhere(m_farWarHelpers, lentBy(lenderId));
    return position < 0 ? nullptr : &m_farWarHelpers[position];
}

// Matches both lender and hero, so an id pair from before the lender's hero was replaced gives
// null.
const FarWarHelpHeroDataType* Player::getFarWarHelpHeroByID(int64_t lenderId, uint16_t heroId) const
{
    const auto* helper = getFarWarHelpHeroByUserID(lenderId);
    return helper && helper->hero.heroId == heroId ? helper : nullptr;
}

// Ids of zero or below do not count as lenders, whatever the free positions contain.
bool Player::getHaveFarWarHelpHero(int64_t lenderId) const
{
    return lenderId > 0 && getFarWarHelpHeroByUserID(lenderId);
}

bool Player::getHaveFarWarHelpHero(int64_t lenderId, uint16_t heroId) const
{
    return lenderId > 0 && getFarWarHelpHeroByID(lenderId, heroId);
}

// Gives the lender's present position, or else the last free one, or a negative index when there
// is none. For a new lender this can differ from addFarWarHelpHero, which takes the first free
// position.
int Player::getFarWarEmptyHelpHeroDataIndex(int64_t lenderId) const
{
    if (lenderId < 0)
        return -1;
    const int position = indexWhere(m_farWarHelpers, lentBy(lenderId));
    return position >= 0 ? position : lastIndexWhere(m_farWarHelpers, isFree);
}

int Player::getFarWarHelpHeroCount() const
{
    return countWhere(m_farWarHelpers, &FarWarHelpHeroDataType::used);
}

int Player::getFarWarOutSideHelpHeroCount() const
{
    return countWhere(m_farWarHelpers, [](const auto& helper) { return helper.used() && helper.outside(); });
}

// Counts friends who have not helped yet, including those whose hero is already held here. The
// count in checkFarWarFriendHelpAdd leaves those out, so it can be lower.
int Player::getFarWarFriendRestHelpHeroCount() const
{
    return countWhere(m_friends, [](const auto& entry) { return entry.used() && !entry.helpedInCrusade(); });
}

// Free positions are left out, so an index in the result need not equal the helper's position.
std::vector<BackingHeroBaseType> Player::getCrusadeHero() const
{
    std::vector<BackingHeroBaseType> heroes;
    for (const auto& helper : m_farWarHelpers) {
        if (helper.hero.heroId == 0)
            continue;
        auto& entry = heroes.emplace_back();
        entry.ownerId = helper.lenderId;
        entry.ownerName = helper.lenderName.view();
        entry.setHero(helper.hero);
    }
    return heroes;
}

// A count of 0 gets through the count tests and costs nothing, while the upper limit is
// kMostFriendHelpers.
FarWarFriendHelpResult Player::checkFarWarFriendHelpAdd(uint8_t count) const
{
    using enum FarWarFriendHelpResult;
    const auto* opening = TABLES::CommonValue::find(kCrusadeLevelValue);
    if (!opening)
        return NoSetting;
    if (GetLv() < opening->value)
        return LevelTooLow;
    if (count > kMostFriendHelpers)
        return BadCount;

    // A friend whose hero is already held is not counted as willing: adding that lender again
    // would replace the helper instead of bringing another. With 5 friends, 1 having helped and 1
    // held, 3 remain, so a count of 4 gives TooFewFriends.
    const int willing = countWhere(m_friends, [this](const auto& entry) {
        return entry.used() && !entry.helpedInCrusade() && !getHaveFarWarHelpHero(entry.playerId);
    });
    if (willing < count)
        return TooFewFriends;
    if (getFarWarEmptyHelpHeroCount() < count)
        return NoRoom;
    if (getFarWarFriendHelpHeroCount() >= kMostFriendHelpers)
        return TooManyHeld;
    if (!TABLES::CommonValue::find(kFriendHelpPriceValue))
        return NoSetting;
    return GetGameMoney() < priceOf(count, kFriendHelpPriceValue) ? GameMoneyShort : Ok;
}

// Repeats the whole check before charging. It only takes the money; the helpers themselves are
// added through addFarWarHelpHero.
FarWarFriendHelpResult Player::handleFarWarHelpCountSet(uint8_t count)
{
    const auto result = checkFarWarFriendHelpAdd(count);
    if (result == FarWarFriendHelpResult::Ok)
        DelGameMoney(priceOf(count, kFriendHelpPriceValue), PointLogEventId::FarWarFriendHelp);
    return result;
}

// Unlike help from friends, a count of 0 is refused here.
FarWarOutHelpResult Player::checkFarWarOutHelpAdd(uint8_t count) const
{
    using enum FarWarOutHelpResult;
    const auto* opening = TABLES::CommonValue::find(kCrusadeLevelValue);
    if (!opening)
        return NoSetting;
    if (GetLv() < opening->value)
        return LevelTooLow;
    if (count < 1 || count > kFarWarHelpHeroCount)
        return BadCount;
    if (getFarWarEmptyHelpHeroCount() < count)
        return NoRoom;
    if (!TABLES::CommonValue::find(kOutsideHelpPriceValue))
        return NoSetting;
    return GetRealMoney() < priceOf(count, kOutsideHelpPriceValue) ? CrystalShort : Ok;
}

// Hires a single hero. Money is tested first because the hero is placed before the payment, and
// placing comes before paying so that NoRoom costs nothing.
FarWarHireResult Player::handleFarWarJoinOutHelp(int64_t lenderId, std::string_view name, const HeroBaseDataType& hero)
{
    const uint32_t price = priceOf(1, kOutsideHelpPriceValue);
    if (!TABLES::CommonValue::find(kOutsideHelpPriceValue) || GetRealMoney() < price)
        return FarWarHireResult::CrystalShort;
    // A lender who is already held passes this even when the positions are full, since the new
    // hero takes over the old position and is charged like any other.
    if (!addFarWarHelpHero(lenderId, name, hero, true, true))
        return FarWarHireResult::NoRoom;
    DelRealMoney(price, {PointLogEventId::FarWarOutHelp, 0, 0, 0, std::to_string(lenderId)});
    return FarWarHireResult::Ok;
}

// This is the lending side: the player pays power to send a hero to the asker, who must be someone
// else. The search for a hero to lend comes last, after the cheaper refusals.
FarWarLendResult Player::checkFarWarWhantAddOutHelp(int64_t askerId)
{
    using enum FarWarLendResult;
    if (askerId <= 0)
        return BadAsker;
    if (askerId == GetGID())
        return OwnRequest;
    const auto* opening = TABLES::CommonValue::find(kCrusadeLevelValue);
    if (!opening)
        return NoSetting;
    if (GetLv() < opening->value)
        return LevelTooLow;
    if (!TABLES::CommonValue::find(kLendingPowerValue))
        return NoSetting;
    if (GetPower() < priceOf(1, kLendingPowerValue))
        return PowerShort;
    return getMaxPowerHelpHero() ? Ok : NoHelpHero;
}

// Tests the record again because priceOf cannot report its absence. DelPower's own answer decides
// between Ok and PowerShort, so power spent since the check is noticed.
FarWarLendResult Player::handleFarWarWhantAddOutHelp()
{
    if (!TABLES::CommonValue::find(kLendingPowerValue))
        return FarWarLendResult::NoSetting;
    return DelPower(priceOf(1, kLendingPowerValue)) ? FarWarLendResult::Ok : FarWarLendResult::PowerShort;
}
