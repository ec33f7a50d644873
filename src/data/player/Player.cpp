/*
 * Keeps the own player's identity: clearing and loading the record, and changing name, sex, head
 * icon, frame, language and marks. Nearly all of it lives in `m_record`, which SyncPlayerData
 * replaces whole and toProtocolRecord gives back with the progress taken from `m_levelInfo`.
 * Changes pass through recordChanged, which raises the owner's data version, or through report and
 * addUpdateData, which reach the update hooks. A Check method leaves the player as it is, and the
 * matching Result applies the change without running the Check again, so the caller has to keep
 * that order.
 */
#include "data/player/Player.h"

#include "data/hero/Hero.h"
#include "data/player/Bounds.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"
#include "data/text/TextChecks.h"
#include "data/time/GameTime.h"

namespace {

constexpr int kRenameCoolDown = 30 * kSecondsPerDay;
// Counted in bytes, not letters, and one less than the width of the name field.
constexpr size_t kMaxNameBytes = PlayerName::kWidth - 1;
constexpr int kHeadIconOffset = 1000;
// Languages run from 1 to 4; 0 is the value after Clear and cannot be set through SetLanguage.
constexpr int kLanguageCount = 4;

constexpr uint8_t kIconOfNobody = 0;
constexpr uint8_t kIconOfEverybody = 1;
constexpr uint8_t kIconOfOwners = 2;
constexpr int kIconUnlockStep = 7;

// Any value but 0 counts as the second sex.
int leadHeroOf(uint8_t sex)
{
    return sex == 0 ? kLeadHeroOfSex0 : kLeadHeroOfSex1;
}

} // namespace

// Clear leaves the list of strongest heroes alone, so it is emptied separately here.
Player::Player(PlayerInfoMgr* owner) : m_owner(owner)
{
    clearTodayMostPower();
    Clear();
}

// Guild, dungeon, activity, friend battle and mercenary data are not assigned here; they keep
// their values until their own setters run.
void Player::Clear()
{
    clearRecord();
    m_levelInfo.Clear();
    m_language = 0;
    m_pvpRank = 0;
    m_pvpTopRank = 0;
    m_loginDays = 1;
    m_turntable = {};
    m_flags = {};
    m_counters = {};
    m_timers = {};
    m_itemCounts = {};
    m_itemStack.clear();
    m_lineup = {};
    m_mails.clear();
    m_extMails.clear();
    m_friends = {};
    m_inviters = {};
    m_backingHeroes.clear();
    CloseAllShop();
    m_peakShopSeconds = 0;
    m_gnomeShopSeconds = 0;
    m_blackShopSeconds = 0;
    m_pay = {};
    m_farWar = {};
    m_farWarHelpers = {};
    m_farWarEnemies = {};
}

// Copies the old record before resetting it, so that some fields can be put back afterwards. The
// ready times and help hero times become the present moment rather than zero.
void Player::clearRecord()
{
    const PlayerProtocolTypes old = m_record;
    const GlobalTime now = GetLocalGameTime();

    m_record = {};
    m_record.gameMoney = 0;
    m_record.power = 0;
    m_record.titleRank = 0;
    m_record.bronzeBoxReadyTime = now;
    m_record.goldBoxReadyTime = now;
    m_record.helpHeroTimes.fill(now);

    // These wait for the next log-in to replace them.
    using Record = PlayerProtocolTypes;
    // A new date that must outlive Clear has to be added to this list, or the reset above wipes
    // it.
    for (const auto date : {&Record::firstDate, &Record::lastLogin, &Record::secondDate, &Record::powerRefreshTime,
                            &Record::lastRename, &Record::peakShopOpenTime, &Record::gnomeShopOpenTime,
                            &Record::blackShopOpenTime, &Record::soulStoneShopOpenTime})
        m_record.*date = old.*date;
    m_record.mineTimes = old.mineTimes;
    m_record.offeredTalentSkill = old.offeredTalentSkill;
    m_record.offeredTalentLevel = old.offeredTalentLevel;
    m_record.silent = old.silent;
}

void Player::SyncPlayerData(const PlayerProtocolTypes& record)
{
    m_record = record;
    // Builds the stored name from the text that the view exposes, not from the raw bytes copied
    // with the record.
    m_record.name = record.name.view();
    // The progress lives in `m_levelInfo` from here on; the copy in `m_record` goes stale, which
    // is why toProtocolRecord overwrites it.
    m_levelInfo.setProgress(record.progress);
    recordChanged(false);
    m_leadHeroId = leadHeroOf(record.sex);
}

PlayerProtocolTypes Player::toProtocolRecord() const
{
    PlayerProtocolTypes record = m_record;
    record.progress = m_levelInfo.progress();
    return record;
}

// Silent until a hook is set and the player id is above 0, so changes made before the id is known
// are not reported.
void Player::addUpdateData(ePlayerUpdateKind kind, int64_t value) const
{
    if (AddPlayerUpdateHandle && GetGID() > 0)
        AddPlayerUpdateHandle(kind, kind, GetGID(), value);
}

void Player::addUpdateData(ePlayerUpdateKind kind, int first, int second) const
{
    if (AddPlayerUpdateHandle2 && GetGID() > 0)
        AddPlayerUpdateHandle2(kind, kind, GetGID(), first, second);
}

void Player::report(bool notify, ePlayerUpdateKind kind, int64_t value) const
{
    if (notify)
        addUpdateData(kind, value);
}

// The version rises whether or not `notify` is set; the flag governs the report alone. A player
// without an owner skips the version.
void Player::recordChanged(bool notify)
{
    if (m_owner)
        m_owner->IncPlayerDataVer();
    report(notify, ePlayerUpdateKind::Player);
}

Hero* Player::ownHero(uint32_t heroId) const
{
    return m_owner ? m_owner->GetHero(heroId) : nullptr;
}

const TABLES::TVIPType* Player::vipRecord() const
{
    return TABLES::VIP::find(GetVipLv());
}

void Player::SetGID(int64_t playerId)
{
    m_record.playerId = playerId;
    recordChanged(false);
}

std::string Player::GetName() const
{
    return m_record.name.str();
}

// The first failing test decides the answer: a bad word during the cool-down still gives TooSoon,
// and an empty name is judged for length only after the word tests.
RenameResult Player::SetNameCheck(std::string_view name) const
{
    if (!checkOverLastTime(m_record.lastRename, kRenameCoolDown))
        return RenameResult::TooSoon;
    // The word filter gets a copy, so the name itself stays unmasked; only whether something was
    // found matters.
    if (std::string masked(name); replaceBanWord_V2_1(masked) || isSignExist(name))
        return RenameResult::Forbidden;
    if (name.empty() || name.size() > kMaxNameBytes)
        return RenameResult::BadLength;
    return m_record.name == name ? RenameResult::SameName : RenameResult::Ok;
}

// Stamps the rename time first, so the version raised by the shared step covers both the name and
// the new cool-down.
RenameResult Player::SetNameResult(std::string_view name)
{
    m_record.lastRename = GetLocalGameTime();
    return SetNameIgnoreCdTimeResult(name);
}

// Length is the single test here: cool-down, words, an empty name and an unchanged one are not
// looked at.
RenameResult Player::SetNameIgnoreCdTimeCheck(std::string_view name) const
{
    return name.size() > kMaxNameBytes ? RenameResult::BadLength : RenameResult::Ok;
}

RenameResult Player::SetNameIgnoreCdTimeResult(std::string_view name)
{
    m_record.name = name;
    recordChanged(false);
    return RenameResult::Ok;
}

// Stored as 0 or 1, so 5 is kept as 1. The lead hero has to change with it.
void Player::SetSex(uint8_t sex)
{
    m_record.sex = sex != 0;
    m_leadHeroId = leadHeroOf(sex);
    recordChanged(false);
}

// An icon can be opened in two ways, by a flag from the head table or by a hero who has that
// picture, and either is enough.
HeadChoiceResult Player::SetHeadIconCheck(uint16_t icon) const
{
    const auto heroes = TABLES::Hero::all();
    if (heroes.empty())
        return HeadChoiceResult::NoSetting;

    bool unlocked = false;
    for (const auto& head : TABLES::HeadFlag::all()) {
        // Assigned rather than or-ed, so when several rows share the icon the last one decides.
        if (head.headIcon == icon)
            unlocked = GetGameFlag(head.unlockFlag);
    }

    const auto portrayed = std::ranges::find_if(
        heroes, [icon](const auto& hero) { return hero.headIconKind != kIconOfNobody && hero.headPicture == icon; });
    if (portrayed != heroes.end()) {
        const Hero* owned = ownHero(portrayed->id);
        unlocked |= portrayed->headIconKind == kIconOfEverybody;
        // A hero of this kind must be owned and have reached step level 7; the null test comes
        // first because the player may not own the hero.
        unlocked |= portrayed->headIconKind == kIconOfOwners && owned && owned->GetStepLv() >= kIconUnlockStep;
    }
    return unlocked ? HeadChoiceResult::Ok : HeadChoiceResult::Locked;
}

HeadChoiceResult Player::SetHeadIconResult(uint16_t icon)
{
    setHeadIcon(icon);
    recordChanged(false);
    return HeadChoiceResult::Ok;
}

// Id 5 becomes icon 1005, and toHeadIconFlag turns it back. Both work in 16 bits, so icon 999
// would wrap to 65535.
uint16_t Player::toHeadIcon(uint16_t id)
{
    return static_cast<uint16_t>(id + kHeadIconOffset);
}

uint16_t Player::toHeadIconFlag(uint16_t icon)
{
    return static_cast<uint16_t>(icon - kHeadIconOffset);
}

HeadChoiceResult Player::SetHeadFrameCheck(uint8_t frame) const
{
    const auto* record = TABLES::Frameflag::find(frame);
    if (!record)
        return HeadChoiceResult::NoSetting;
    return GetGameFlag(record->unlockFlag) ? HeadChoiceResult::Ok : HeadChoiceResult::Locked;
}

HeadChoiceResult Player::SetHeadFrameResult(uint8_t frame)
{
    setHeadFrame(frame);
    recordChanged(false);
    return HeadChoiceResult::Ok;
}

int Player::GetHeadFramePicIndex() const
{
    const auto* record = TABLES::Frameflag::find(GetHeadFrame());
    return record ? record->picture : 0;
}

void Player::SetOrgID(uint32_t guildId, bool notify)
{
    m_record.guildId = guildId;
    recordChanged(notify);
}

// The language is not part of `m_record`, so the data version stays as it is. Values outside 1 to
// 4 and the present language are ignored without a report.
void Player::SetLanguage(uint8_t language, bool notify)
{
    if (language < 1 || language > kLanguageCount || language == m_language)
        return;
    m_language = language;
    report(notify, ePlayerUpdateKind::Player);
}

int64_t Player::GetLastLoginTimeT() const
{
    return ConvertGlobalTimeToTimeT(m_record.lastLogin);
}

bool Player::getAccountLock() const
{
    return GetMarkFlag(m_record.marks, kAccountLockMark);
}

// Reports each time, even when the mark had this value already, and does not raise the data
// version.
void Player::setAccountLock(bool locked)
{
    SetMarkFlag(m_record.marks, kAccountLockMark, locked);
    addUpdateData(ePlayerUpdateKind::Player);
}

void Player::SetSilent(bool silent)
{
    m_record.silent = silent;
    addUpdateData(ePlayerUpdateKind::Player);
}

void Player::AddReferralPlayerID(int64_t playerId, bool notify)
{
    m_record.referralPlayerId = playerId;
    report(notify, ePlayerUpdateKind::Player);
}

void Player::AddReferralNum(bool notify)
{
    // The sum stops at 255, the most the byte can hold, instead of wrapping to 0.
    m_record.referralCount = saturatingSum<uint8_t>(m_record.referralCount, 1);
    report(notify, ePlayerUpdateKind::Player);
}

void Player::setLoginDaysCount(int days)
{
    m_loginDays = days;
    recordChanged(false);
}
