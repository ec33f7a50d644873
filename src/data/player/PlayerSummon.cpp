/*
 * Adds heroes to the player from cards or soul stones and handles the cost of hero box draws. A
 * card for a hero not yet owned creates it, and further cards turn into the soul stones that
 * HeroSummonResult spends. HeroBoxLotteryCheck passes each box type to a test of its cooldown,
 * price, tickets or keys, and HeroBoxLotteryResult takes that cost without testing it again, so
 * the check has to pass first. Free draws, ready times and marks are kept in m_record. What a box
 * yields is not decided here.
 */
#include "data/player/Player.h"

#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Bounds.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

namespace {

constexpr int kStonesPerCardValueBase = 50; // plus the hero's initial star
constexpr int kBronzeOnePriceValue = 451;
constexpr int kBronzeTenPriceValue = 452;
constexpr int kGoldenOnePriceValue = 453;
constexpr int kGoldenTenPriceValue = 454;
constexpr int kSecretPriceValue = 455;

constexpr int kBronzeCoolDown = 10 * kSecondsPerMinute;
constexpr int kGoldenCoolDown = 2 * kSecondsPerDay;
constexpr int kUnreachableStoneCount = 10000000;

// What the card of a hero already owned is worth; 0 when the tables do not say.
int soulStonesPerCard(int heroId)
{
    const auto* stars = TABLES::HeroStar::find(heroId);
    if (!stars || stars->initialStar < 1 || stars->initialStar > kMaxHeroStar)
        return 0;
    // A hero with initial star 3 reads common value 53. The range test above keeps a bad star from
    // reading a value that belongs to something else.
    return GetCommonValueValueByTableID(kStonesPerCardValueBase + stars->initialStar);
}

// The caller names the refusal, so one function serves both game money and crystals. A balance
// equal to the price passes.
HeroBoxResult checkPrice(int priceValue, int64_t balance, HeroBoxResult whenShort)
{
    const auto* price = TABLES::CommonValue::find(priceValue);
    if (!price)
        return HeroBoxResult::NoSetting;
    return balance < price->value ? whenShort : HeroBoxResult::Ok;
}

bool isPast(GlobalTime time)
{
    // Strictly later: in the very second of the ready time the box is still cooling down.
    return GetLocalGameTimeT() > ConvertGlobalTimeToTimeT(time);
}

} // namespace

AddItemResult Player::addHeroCards(int heroId, uint32_t count, const PointLog& log)
{
    if (!m_owner || count == 0)
        return AddItemResult::Nothing;

    // Has to be asked before the hero is added, since afterwards the player owns it and the result
    // could not tell creation from conversion.
    const bool creates = !ownHero(static_cast<uint32_t>(heroId));
    if (creates) {
        if (!m_owner->AddHero(m_owner->CreateHeroByHeroID(heroId)))
            return AddItemResult::Nothing;
        addUpdateData(ePlayerUpdateKind::Hero, heroId);
        // The first card is used up by the hero itself. Three cards of a new hero at 18 stones
        // each give the hero and 2 * 18 = 36 stones.
        if (--count == 0)
            return AddItemResult::HeroCreated;
    }

    const int stones = soulStonesPerCard(heroId);
    if (stones <= 0)
        return AddItemResult::Nothing;
    // Multiplied in 64 bits and then limited, because a large count times the stones would wrap
    // around in 32 bits and pay far too little.
    AddItem(GetHeroSummonSoulStoneItemID(heroId), saturate<uint32_t>(int64_t{count} * stones), log);
    return creates ? AddItemResult::HeroCreatedAndConverted : AddItemResult::HeroConverted;
}

int Player::GetHeroSummonNeedStoneCount(uint16_t heroId) const
{
    // A hero without a star record gets a need of ten million stones, so the comparison in
    // CheckHeroSummonIsHave turns it down without a case of its own.
    return TABLES::HeroStar::find(heroId) ? GetHeroSummonNeedSoulStoneCount(heroId) : kUnreachableStoneCount;
}

bool Player::CheckHeroSummonIsHave(uint16_t heroId) const
{
    const auto* hero = TABLES::Hero::find(heroId);
    return hero && GetItemCount(hero->soulStoneItem) >= GetHeroSummonNeedStoneCount(heroId);
}

StoneSummonResult Player::HeroSummonCheck(uint16_t heroId) const
{
    using enum StoneSummonResult;
    if (ownHero(heroId))
        return Owned;
    if (!TABLES::Hero::find(heroId))
        return NoSetting;
    // Some heroes cannot be had for stones at all; they are refused here, before the stones are
    // counted, so the player is not told to collect more.
    if (!IsThroughSoulStone(heroId))
        return NotByStones;
    return CheckHeroSummonIsHave(heroId) ? Ok : StoneShort;
}

StoneSummonResult Player::HeroSummonResult(uint16_t heroId)
{
    using enum StoneSummonResult;
    const auto* hero = TABLES::Hero::find(heroId);
    if (!hero)
        return NoSetting;
    if (!CheckItemID(hero->soulStoneItem))
        return StoneShort;
    // Creating a hero starts its market offers, so one that is owned already must not even be created.
    if (!m_owner || ownHero(heroId) || !m_owner->AddHero(m_owner->CreateHeroByHeroID(heroId)))
        return Failed;
    // The stones go only after the hero has joined, so a failed summon costs nothing. Whether
    // there are enough is tested in HeroSummonCheck.
    DelItem(hero->soulStoneItem, static_cast<uint32_t>(GetHeroSummonNeedStoneCount(heroId)),
            {PointLogEventId::HeroSummon, heroId});
    return Ok;
}

HeroBoxResult Player::HeroBoxLotteryCheck(EHeroBoxType box) const
{
    switch (box) {
    case EHeroBoxType::BronzeFreeOne: return HeroBoxLotteryCheck_BronzeFreeOne();
    case EHeroBoxType::BronzeOne: return HeroBoxLotteryCheck_BronzeOne();
    case EHeroBoxType::BronzeTen: return HeroBoxLotteryCheck_BronzeTen();
    case EHeroBoxType::GoldenFreeOne: return HeroBoxLotteryCheck_GoldenFreeOne();
    case EHeroBoxType::GoldenOne: return HeroBoxLotteryCheck_GoldenOne();
    case EHeroBoxType::GoldenTen: return HeroBoxLotteryCheck_GoldenTen();
    case EHeroBoxType::SecretTicket: return HeroBoxLotteryCheck_SecretTicket();
    case EHeroBoxType::SecretOne: return HeroBoxLotteryCheck_SecretOne();
    case EHeroBoxType::SummonTicket: return HeroBoxLotteryCheck_SummonTicket();
    case EHeroBoxType::TurnHero: return HeroBoxLotteryCheck_TurnHero();
    case EHeroBoxType::GoldMoneyBox: return HeroBoxLotteryCheck_GlodMoneyBox();
    case EHeroBoxType::CrystalBox: return HeroBoxLotteryCheck_CrystalBox();
    default: return HeroBoxResult::UnknownBox;
    }
}

HeroBoxResult Player::HeroBoxLotteryCheck_BronzeFreeOne() const
{
    // The bronze box needs a draw left as well as a finished cooldown; the golden box has the
    // cooldown alone.
    if (freeBronzeDraws() == 0)
        return HeroBoxResult::NoFreeDraw;
    return isPast(bronzeBoxReadyTime()) ? HeroBoxResult::Ok : HeroBoxResult::BronzeCoolDown;
}

HeroBoxResult Player::HeroBoxLotteryCheck_BronzeOne() const
{
    return checkPrice(kBronzeOnePriceValue, GetGameMoney(), HeroBoxResult::GameMoneyShort);
}

HeroBoxResult Player::HeroBoxLotteryCheck_BronzeTen() const
{
    return checkPrice(kBronzeTenPriceValue, GetGameMoney(), HeroBoxResult::GameMoneyShort);
}

HeroBoxResult Player::HeroBoxLotteryCheck_GoldenFreeOne() const
{
    return isPast(goldBoxReadyTime()) ? HeroBoxResult::Ok : HeroBoxResult::GoldenCoolDown;
}

HeroBoxResult Player::HeroBoxLotteryCheck_GoldenOne() const
{
    return checkPrice(kGoldenOnePriceValue, GetRealMoney(), HeroBoxResult::CrystalShort);
}

HeroBoxResult Player::HeroBoxLotteryCheck_GoldenTen() const
{
    return checkPrice(kGoldenTenPriceValue, GetRealMoney(), HeroBoxResult::CrystalShort);
}

HeroBoxResult Player::HeroBoxLotteryCheck_SecretTicket() const
{
    return GetItemCount(SummonItem::SecretTicket) == 0 ? HeroBoxResult::NoSecretTicket : HeroBoxResult::Ok;
}

HeroBoxResult Player::HeroBoxLotteryCheck_SecretOne() const
{
    const auto* vip = vipRecord();
    if (!vip)
        return HeroBoxResult::NoSetting;
    // The VIP right is tested before the price, so a player without it is not told to get
    // crystals.
    if (!vip->allowsVipSummon)
        return HeroBoxResult::VipTooLow;
    return checkPrice(kSecretPriceValue, GetRealMoney(), HeroBoxResult::CrystalShort);
}

HeroBoxResult Player::HeroBoxLotteryCheck_SummonTicket() const
{
    return GetItemCount(SummonItem::SummonTicket) == 0 ? HeroBoxResult::NoSummonTicket : HeroBoxResult::Ok;
}

HeroBoxResult Player::HeroBoxLotteryCheck_TurnHero() const
{
    // A single turn: HeroBoxLotteryResult clears this mark when the draw is made.
    return getCanFirstStoreTurn() ? HeroBoxResult::Ok : HeroBoxResult::NoTurnHero;
}

HeroBoxResult Player::HeroBoxLotteryCheck_GlodMoneyBox() const
{
    // Box and key are both needed. With neither in the bag, the missing box is what gets reported.
    if (GetItemCount(SummonItem::MoneyBox) == 0)
        return HeroBoxResult::NoMoneyBox;
    return GetItemCount(SummonItem::MoneyBoxKey) == 0 ? HeroBoxResult::NoMoneyBoxKey : HeroBoxResult::Ok;
}

HeroBoxResult Player::HeroBoxLotteryCheck_CrystalBox() const
{
    if (GetItemCount(SummonItem::CrystalBox) == 0)
        return HeroBoxResult::NoCrystalBox;
    return GetItemCount(SummonItem::CrystalBoxKey) == 0 ? HeroBoxResult::NoCrystalBoxKey : HeroBoxResult::Ok;
}

void Player::HeroBoxLotteryResult(EHeroBoxType box)
{
    constexpr int kBronzeBonusValue = 76, kGoldenBonusValue = 77;
    const auto price = [](int value) {
        // A negative table value counts as free; cast to unsigned as it is, -1 would become a
        // price of 4294967295.
        return static_cast<uint32_t>(std::max(0, GetCommonValueValueByTableID(value)));
    };
    const auto bonus = [this](int value, uint32_t count) {
        // The common value holds an item id, and 0 or less means that no bonus is set.
        if (const int item = GetCommonValueValueByTableID(value); item > 0)
            AddItem(item, count);
    };
    switch (box) {
    case EHeroBoxType::BronzeFreeOne:
        // A free draw costs both a draw and the wait, matching the two tests of its check.
        DelTodayFreeBronzeBoxTime();
        ResetFreeBronzeBoxCD();
        break;
    case EHeroBoxType::BronzeOne:
        DelGameMoney(price(kBronzeOnePriceValue));
        bonus(kBronzeBonusValue, 1);
        break;
    case EHeroBoxType::BronzeTen:
        // Ten draws have a price of their own instead of ten times the single one, but they do
        // give ten times the bonus.
        DelGameMoney(price(kBronzeTenPriceValue));
        bonus(kBronzeBonusValue, 10);
        break;
    case EHeroBoxType::GoldenFreeOne: ResetFreeGoldBoxCD(); break;
    case EHeroBoxType::GoldenOne:
        DelRealMoney(price(kGoldenOnePriceValue));
        bonus(kGoldenBonusValue, 1);
        break;
    case EHeroBoxType::GoldenTen:
        DelRealMoney(price(kGoldenTenPriceValue));
        bonus(kGoldenBonusValue, 10);
        break;
    case EHeroBoxType::SecretTicket: DelItem(SummonItem::SecretTicket, 1); break;
    case EHeroBoxType::SecretOne: DelRealMoney(price(kSecretPriceValue)); break;
    case EHeroBoxType::SummonTicket: DelItem(SummonItem::SummonTicket, 1); break;
    case EHeroBoxType::TurnHero: setCanFirstStoreTurn(false); break;
    case EHeroBoxType::GoldMoneyBox:
        DelItem(SummonItem::MoneyBox, 1);
        DelItem(SummonItem::MoneyBoxKey, 1);
        break;
    case EHeroBoxType::CrystalBox:
        DelItem(SummonItem::CrystalBox, 1);
        DelItem(SummonItem::CrystalBoxKey, 1);
        break;
    // Unknown box types cost nothing; HeroBoxLotteryCheck refuses them as UnknownBox.
    default: break;
    }
}

bool Player::DelTodayFreeBronzeBoxTime()
{
    // Without this test the unsigned counter would go from 0 to its maximum and grant a long row
    // of free draws.
    if (m_record.freeBronzeDraws == 0)
        return false;
    --m_record.freeBronzeDraws;
    return true;
}

void Player::SetTodayFreeBronzeBoxTime(uint8_t draws, bool notify)
{
    m_record.freeBronzeDraws = draws;
    if (notify)
        recordChanged();
}

void Player::ResetFreeBronzeBoxCD()
{
    // Ready ten minutes from now, in local game time, because isPast compares against that same
    // clock.
    m_record.bronzeBoxReadyTime = ConvertTimeTToGlobalTime(GetLocalGameTimeT() + kBronzeCoolDown);
}

void Player::ResetFreeGoldBoxCD()
{
    m_record.goldBoxReadyTime = ConvertTimeTToGlobalTime(GetLocalGameTimeT() + kGoldenCoolDown);
}

bool Player::getHeroBoxLotteryIsFirstDiaLottery() const
{
    return GetMarkFlag(m_record.marks, kFirstCrystalDrawMark);
}

void Player::setHeroBoxLotteryIsFirstDiaLottery(bool done, bool notify)
{
    SetMarkFlag(m_record.marks, kFirstCrystalDrawMark, done);
    if (notify)
        recordChanged();
}

uint8_t Player::getTurntableData(int position) const
{
    return holdsIndex(m_turntable, position) ? m_turntable[position] : 0;
}

void Player::setTurntableData(int position, int value)
{
    // Returns before the update is queued, so a wrong position neither changes nor reports
    // anything.
    if (!holdsIndex(m_turntable, position))
        return;
    // Values are limited to one byte: 300 is stored as 255 and -5 as 0.
    m_turntable[position] = saturate<uint8_t>(value);
    addUpdateData(ePlayerUpdateKind::Turntable);
}

void Player::addTurntableData(int position, int amount)
{
    // The sum stops at the limits instead of wrapping: 250 + 10 gives 255, not 4. A position
    // outside the table reads as 0 and is then dropped by the setter.
    setTurntableData(position, saturatingSum<uint8_t>(getTurntableData(position), amount));
}
