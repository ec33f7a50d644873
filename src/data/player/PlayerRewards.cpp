/*
 * Works out and grants the player's login, title, gift code and InvestGem rewards. Claims are
 * recorded in game flags and, for gift codes, in a version number per slot. The check methods only
 * read these marks and the tables, and the result methods set the mark first and hand out items,
 * money or mail afterwards. The login and InvestGem results run their check themselves, while
 * giftCodeResult only looks the code up again, so giftCodeCheck has to pass before it.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

using LoginResult = ePLAYERLOGINREWARD_RESULT;

namespace {

constexpr int kGiftMailSeconds = 7 * kSecondsPerDay;
constexpr int kInvestGemMailWord = 41126;

// The counter goes up when the plain reward is taken, so until then today's day is one ahead of
// it. With 4 days counted and nothing taken today this gives 5; after the claim the count is 5,
// nothing is added, and the day is still 5.
int loginRewardDay(const Player& player)
{
    const bool countedToday = player.GetRewardState() || player.GetVIPRawartstate();
    return player.GetLoginRewardCount() + (countedToday ? 0 : 1);
}

const TABLES::TLoginRewardType* findLoginReward(int day)
{
    // A row whose item is absent from the item table counts as no setting, so such a day is
    // refused before any flag is set.
    const auto* record = TABLES::LoginReward::find(TABLES::TLoginRewardType::idOf(GetCurrentMonth(), day));
    return record && TABLES::Item::find(record->reward.item) ? record : nullptr;
}

bool isDoubleDue(const Player& player, const TABLES::TLoginRewardType& record)
{
    // A doubling level of 0 means that the day has no VIP double at all, not that everybody gets
    // it.
    return !player.GetVIPRawartstate() && record.doublingVipLevel != 0 && player.GetVipLv() >= record.doublingVipLevel;
}

const TABLES::TGiftCodeType* findGiftCode(std::string_view code)
{
    const auto gifts = TABLES::GiftCode::all();
    const auto found = std::ranges::find_if(gifts, [code](const auto& gift) { return gift.code == code; });
    return found == gifts.end() ? nullptr : &*found;
}

} // namespace

LoginResult Player::GetLoginRewardCheck() const
{
    // A player without an owner is told Taken too, which keeps the result method from going
    // further.
    if (!m_owner || (GetRewardState() && GetVIPRawartstate()))
        return LoginResult::Taken;
    const auto* record = findLoginReward(loginRewardDay(*this));
    if (!record)
        return LoginResult::NoSetting;

    const bool doubles = isDoubleDue(*this, *record);
    // The two halves can be claimed apart: a player who took the plain reward and reaches the
    // doubling VIP level later the same day gets VipDoubleOnly.
    if (GetRewardState())
        return doubles ? LoginResult::VipDoubleOnly : LoginResult::Taken;
    return doubles ? LoginResult::Both : LoginResult::PlainOnly;
}

LoginResult Player::GetLoginRewardResult()
{
    const LoginResult due = GetLoginRewardCheck();
    if (due == LoginResult::Taken || due == LoginResult::NoSetting)
        return due;

    const int day = loginRewardDay(*this);
    const TABLES::TLoginRewardType& record = *findLoginReward(day);
    const bool plain = due != LoginResult::VipDoubleOnly;
    if (plain) {
        // Counter and flag have to move together. loginRewardDay adds 1 while neither flag is set,
        // so changing only one of them would shift the day.
        IncGameCounter(GameCounter::LoginRewardDay);
        SetGameFlag(GameFlag::LoginRewardTaken, true);
        AddItem(record.reward.item, record.reward.count, {PointLogEventId::LoginReward, day});
    }
    // Asked anew: the reward may have been the VIP points that were missing.
    if (!isDoubleDue(*this, record))
        return LoginResult::PlainOnly;
    SetGameFlag(GameFlag::LoginRewardDoubled, true);
    AddItem(record.reward.item, record.reward.count, {PointLogEventId::LoginReward, day, 1});
    return plain ? LoginResult::Both : LoginResult::VipDoubleOnly;
}

eTITLE_REWARD_RESULT Player::TitleRewardResult(const TitleRewardRecord& reward)
{
    if (!TABLES::Title::find(reward.titleRank))
        return eTITLE_REWARD_RESULT::NoSetting;
    if (TitleRewardCheck())
        return eTITLE_REWARD_RESULT::Taken;

    const PointLog log{PointLogEventId::TitleReward, reward.titleRank};
    SetGameFlag(GameFlag::TitleRewardTaken, true);
    AddGameMoney(reward.gameMoney, log);
    AddRealMoney(reward.crystals, log);
    IncVipExp(reward.vipExp);
    m_record.titleRank = reward.titleRank;
    // Lower ranks are caught up as well: a reward for rank 5 also sets the flags of ranks 1 to 4
    // where they are still unset.
    for (int rank = 1; rank <= reward.titleRank; ++rank) {
        if (const auto* title = TABLES::Title::find(rank); title && !GetGameFlag(title->flag))
            SetGameFlag(title->flag, true, true);
    }
    return eTITLE_REWARD_RESULT::Ok;
}

void Player::BattlePtSetTitleRank()
{
    const int64_t total = GetAllHeroBattlePt();
    // The last title whose need is met wins. With needs of 0, 1000 and 5000, a total of 3000 picks
    // the second; when no record is found the old rank stays.
    const int earned =
        lastIndexWhere(TABLES::Title::all(), [total](auto& title) { return title.battlePowerNeeded <= total; });
    if (const auto* title = TABLES::Title::at(earned))
        m_record.titleRank = static_cast<u8>(title->id);
}

int Player::GetAllHeroBattlePt() const
{
    return m_owner ? m_owner->GetAllHeroBattlePt() : 0;
}

int Player::GetTop7HeroBattlePT() const
{
    return m_owner ? m_owner->GetTop7HeroBattlePT() : 0;
}

uint8_t Player::getGiftCodeVer(int index) const
{
    return holdsIndex(m_activity.giftCodeVersions, index) ? m_activity.giftCodeVersions[index] : 0;
}

void Player::setGiftCodeVer(int index, int version, bool notify)
{
    // Versions are kept in one byte, so a larger one is dropped instead of cut down: 257 would be
    // stored as 1 and pass for another version.
    if (!holdsIndex(m_activity.giftCodeVersions, index) || !std::in_range<u8>(version))
        return;
    m_activity.giftCodeVersions[index] = static_cast<u8>(version);
    report(notify, ePlayerUpdateKind::Activity);
}

eGiftCodeResult Player::giftCodeCheck(std::string_view code) const
{
    using enum eGiftCodeResult;
    const auto* gift = findGiftCode(code);
    if (!gift)
        return Unknown;
    const int64_t now = GetLocalGameTimeT();
    // Both ends belong to the period, so a code still works in the very second of its end time.
    if (now < ConvertGlobalTimeToTimeT(gift->start.time()) || now > ConvertGlobalTimeToTimeT(gift->end.time()))
        return OutOfDate;
    if (GetLv() < gift->levelNeeded)
        return LevelTooLow;
    // Table slots count from 1 and the version array from 0, hence the slot - 1 in the calls to
    // getGiftCodeVer and setGiftCodeVer.
    if (!holdsId(m_activity.giftCodeVersions, gift->slot))
        return BadSlot;
    // A slot remembers just the last version used. After version 3 a code of version 4 in the same
    // slot is accepted, and the version 3 code is refused as Used only until then.
    return getGiftCodeVer(gift->slot - 1) == gift->version ? Used : Ok;
}

eGiftCodeResult Player::giftCodeResult(std::string_view code)
{
    const auto* gift = findGiftCode(code);
    if (!gift)
        return eGiftCodeResult::Unknown;
    setGiftCodeVer(gift->slot - 1, gift->version, true);
    // An item id of 0 marks an empty entry of the gift list and sends no mail.
    for (const auto& entry : gift->gifts) {
        if (entry.item != 0)
            addMailTime(entry.item, entry.count, gift->mailWord, GetLocalGameTimeT() + kGiftMailSeconds);
    }
    return eGiftCodeResult::Ok;
}

bool Player::getInvestGemState() const
{
    // True while at least one step is unclaimed, whether or not the plan was bought or the level
    // reached.
    return TABLES::SalesCatalog::find(kInvestGemCatalogId) &&
           std::ranges::any_of(TABLES::InvestGem::all(), [this](auto& step) { return !GetGameFlag(step.claimedFlag); });
}

InvestGemResult Player::investGemCheck(int step) const
{
    using enum InvestGemResult;
    const auto* plan = TABLES::SalesCatalog::find(kInvestGemCatalogId);
    if (!plan)
        return NoPlan;
    if (!getPayEverMark(plan->everMark))
        return NotBought;
    const auto* record = TABLES::InvestGem::find(step);
    if (!record)
        return NoStep;
    if (GetGameFlag(record->claimedFlag))
        return Taken;
    return GetLv() < record->levelNeeded ? LevelTooLow : Ok;
}

InvestGemResult Player::investGemResult(int step)
{
    if (const auto refusal = investGemCheck(step); refusal != InvestGemResult::Ok)
        return refusal;
    const auto& record = *TABLES::InvestGem::find(step);
    SetGameFlag(record.claimedFlag, true, true);
    for (const auto& reward : record.rewards)
        addMail(reward.item, reward.count, kInvestGemMailWord, PointLogEventId::InvestGem);
    return InvestGemResult::Ok;
}
