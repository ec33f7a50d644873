/*
 * Runs the friends window: the friend list with its hearts, the heroes lent to friends, and
 * friends' battles. checkFunc empties the two caches and asks for fresh data; the replies come in
 * pages through loadFriendInfo and loadFriendBattleData, and only the last page of each updates
 * the marks and the view. Touches come back through the handlers bound in makeView, and most are
 * checked against the player's data before a request is sent. The hints are kept here and not in
 * the view, so the red point works while the window is closed.
 */
#include "screens/social/friend/CUIFriend.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/base/Log.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/item/magic/CUIEquipMagicSelectHero.h"
#include "screens/social/chat/CUIChat.h"
#include "screens/social/friend/CUIFriendAdd.h"
#include "screens/social/friend/CUIFriendSearch.h"
#include "screens/social/friend/FriendTexts.h"
#include "screens/social/friend/UIFriend.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/FriendRequests.h"
#include "session/requests/GuildRequests.h"
#include "session/requests/MissionRequests.h"
#include "session/requests/PlayerRequests.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIGlobalManager.h"

#include <algorithm>

namespace uicontroler {
namespace {

enum class Word { TooManyDeleted = 268, AlreadyHelping = 269, TooRecent = 272 };

constexpr int kBonusValue = 104;
constexpr int kFriendsSeenFlag = 804;
constexpr u16 kFriendsSeenCourse = 13;
// The number of battle entries for a VIP level that has no table row.
constexpr int kDefaultEntries = 3;

Player& player()
{
    return GameObjs::player();
}

// Copies the used records into the cache from its first free entry on and drops what no longer
// fits. With one of three entries taken, the records a, empty, b, c store a and b and lose c. It
// writes to consecutive entries without testing them again, so the used ones must lie together at
// the front; that holds because the caches are filled only here and emptied only as a whole.
template <class Record, class Used>
void merge(std::span<Record> cache, std::span<const Record> records, Used used)
{
    auto free = std::ranges::find_if(cache, [&](const Record& entry) { return !used(entry); });
    for (const Record& record : records) {
        if (free == cache.end())
            return;
        if (!used(record))
            continue;
        *free++ = record;
    }
}

} // namespace

int friendBattleBonusPerBuff()
{
    return TABLES::CommonValue::find(kBonusValue) ? GetCommonValueValueByTableID(kBonusValue) : 0;
}

// The end itself still counts: a buff that ends at 1000 is active at 1000 and over at 1001.
bool buffActive(i64 end)
{
    return end >= GetLocalGameTimeT();
}

// For a VIP level without a table row and a bonus of 2, the result is 3 + 2 = 5.
int friendBattleAllowance(int vipLevel, int bonus)
{
    const auto* vip = TABLES::VIP::find(vipLevel);
    return (vip ? vip->friendBattleEntries : kDefaultEntries) + bonus;
}

// The first requests go out as soon as the controller exists, so the marks can be right before the
// window has ever been opened.
CUIFriend::CUIFriend()
{
    setRedPointMask(RedPoint::Friend);
    checkFunc();
}

engine::Node* CUIFriend::makeView()
{
    return engine::make<UIFriend>(UIFriend::Handlers{
        .giveHeart = [this](i64 id) { giveHeartEvent(id); },
        .deleteFriend = [this](i64 id) { deleteFriendEvent(id); },
        .dispatch = [this](int slot, bool dispatch) { dispatchEvent(slot, dispatch); },
        .income = [this](const GlobalTime& since, int heroId) { return getIncome(since, heroId); },
        .enterBattle = [this](i64 owner, int stage) { enterBattle(owner, stage); },
        .hint = [this](int kind, bool need) { setIsNeed(static_cast<FriendHintType>(kind), need); },
        .openInvites = [] { CUIFriendAdd::getInstance()->openUI(); },
        .openSearch = [] { CUIFriendSearch::getInstance()->openUI(); },
        .searchGuideSample =
            [](const FriendInfoType& sample) { CUIFriendSearch::getInstance()->addSuggesterOnTop(sample); },
    });
}

// ---- Opening

bool CUIFriend::createUI()
{
    SEND_COMMAND(RequestServerTime);
    setShowInfoBar(true);
    // Noted before showView, which may create the view. Only a new view is filled here; one that
    // already existed is just shown again.
    const bool made = !view();
    if (!showView())
        return false;
    if (made) {
        view()->startUpdate();
        fillView();
    }
    view()->setOnActive();
    // Logged on each opening outside the newbie guide until the flag is set.
    if (!guide().isNewbieGuiding() && !player().GetGameFlag(kFriendsSeenFlag))
        BATCH_COMMAND(RequestLogCourse, kFriendsSeenCourse);
    return true;
}

void CUIFriend::reloadUIData()
{
    SEND_COMMAND(RequestServerTime);
    if (!view())
        return;
    // Unlike createUI, a reload fills the view again even though it already exists.
    view()->setVisible(true);
    view()->startUpdate();
    fillView();
    view()->setOnActive();
    if (!guide().isNewbieGuiding() && !player().GetGameFlag(kFriendsSeenFlag))
        BATCH_COMMAND(RequestLogCourse, kFriendsSeenCourse);
}

// Shows what the player's data already holds. The friends and battles follow later, with the
// replies to the requests that checkFunc sends at the end.
void CUIFriend::fillView()
{
    view()->setVipLv(player().GetVipLv());
    updateFriendMedalCount();
    for (int slot = 0; slot < kSlots; ++slot)
        setMercenaryByIndex(slot);
    checkFunc();
}

void CUIFriend::updateFriendMedalCount()
{
    if (view())
        view()->setFriendMedalCount(static_cast<int>(player().GetFriendMoney()));
}

void CUIFriend::setFrame(FriendFrameType page)
{
    if (view())
        view()->setFrame(page);
}

// ---- Refresh

void CUIFriend::checkFunc()
{
    // Emptied before the requests, because the replies only add to what is held; old records would
    // otherwise block their newer versions.
    friends_ = {};
    battles_ = {};
    // Friends are asked for before battles, since the battle reply counts its bonus entries from
    // the friends held by then.
    SEND_COMMAND(RequestFriendData);
    SEND_COMMAND(RequestGetFriendBattleData);
    CUIFriendAdd::getInstance()->requestData();
}

void CUIFriend::loadFriendInfo(bool last, std::span<const FriendInfoType> page)
{
    // The whisper targets' own requests merge into what is held, so a player is never held twice.
    for (const FriendInfoType& record : page) {
        if (record.playerId <= 0)
            continue;
        // A player already held is skipped, not updated, so the first record stays until the
        // caches are next emptied.
        const bool held = std::ranges::any_of(
            friends_, [&](const FriendInfoType& entry) { return entry.playerId == record.playerId; });
        if (!held)
            merge<FriendInfoType>(friends_, std::span(&record, 1),
                                  [](const FriendInfoType& e) { return e.playerId > 0; });
    }
    // The last page's step runs even when the cache is full, or the list and its marks would never come.
    if (!last)
        return;
    setIsNeed(GiveHeart, checkCanGiveHeart());
    if (view()) {
        // The view's list is cleared first, or each complete reply would add the same friends once
        // more.
        view()->cleanupFriendVec();
        view()->addFriend(player().getFriendList(), friends_, kCacheSize);
    }
    // The chat gets its whisper targets from here whether or not the friends window is open.
    CUIChat::getInstance()->receiveWhisperTargetListData(player().getFriendList(), friends_, kCacheSize);
}

// True if some friend has had no heart yet and that friend's record is among those held. It
// therefore means something only after the last page.
bool CUIFriend::checkCanGiveHeart() const
{
    return std::ranges::any_of(player().getFriendList(), [this](const FriendBaseDataType& entry) {
        return entry.playerId > 0 && !entry.heartGiven() &&
               std::ranges::any_of(friends_,
                                   [&](const FriendInfoType& held) { return held.playerId == entry.playerId; });
    });
}

// The player's own buff and each friend's count alike: with 1 entry per buff, the player's own and
// two friends' active buffs give 3.
int CUIFriend::bonusEntries(std::span<const FriendInfoType> friends)
{
    const int perBuff = friendBattleBonusPerBuff();
    int bonus = buffActive(player().payData().addBattleBufferEnd) ? perBuff : 0;
    for (const FriendInfoType& entry : friends)
        if (entry.playerId > 0 && buffActive(entry.addBattleBufferEnd))
            bonus += perBuff;
    return bonus;
}

void CUIFriend::loadFriendBattleData(bool last, std::span<const FriendBattleMsgType> records)
{
    merge<FriendBattleMsgType>(battles_, records, [](const FriendBattleMsgType& battle) {
        return battle.ownerId > 0 && battle.stageLayoutId != 0;
    });
    if (!last)
        return;
    const int bonus = bonusEntries(friends_);
    // One battle with an entry left is enough. At 3 entries for the VIP level and a bonus of 2, a
    // battle with 4 used is still open and one with 5 is not.
    const bool open = std::ranges::any_of(battles_, [bonus](const FriendBattleMsgType& battle) {
        const auto* vip = TABLES::VIP::find(battle.vipLevel);
        return battle.ownerId > 0 && vip && battle.entriesUsed < vip->friendBattleEntries + bonus;
    });
    setIsNeed(Battle, open);
    // The caches are emptied only once a view has been given the data, so the view must have taken
    // what it needs by then. With the window closed they keep their records.
    if (view()) {
        view()->cleanupBattleVec();
        view()->addBattle(battles_, kCacheSize);
        friends_ = {};
        battles_ = {};
    }
}

// ---- Marks

void CUIFriend::setIsNeed(FriendHintType kind, bool need)
{
    // The view sends its kind as a plain number, which is cast without a check, so the range is
    // tested here before it indexes hints_.
    if (kind < Battle || kind > Invite)
        return;
    hints_[kind] = need;
    if (view()) {
        view()->setBattleHint(hints_[Battle]);
        view()->setGiveHeartHint(hints_[GiveHeart]);
        view()->setInviteHint(hints_[Invite]);
    }
    // The red point stands for all the hints together, so clearing one does not put it out while
    // another is on.
    setNeedUpdate(std::ranges::any_of(hints_, [](bool on) { return on; }));
    UIGlobalManager::getInstance()->dispatchRedPointEvent(ERedPointEvent::Friend);
}

// ---- Friends

void CUIFriend::addFriend(const FriendBaseDataType& base, const FriendInfoType& info)
{
    if (!view())
        return;
    // The view takes lists, so the single friend is wrapped in two lists of one. The new row shows
    // at once, and checkFunc then fetches everything afresh.
    const std::array<FriendBaseDataType, 1> bases{base};
    const std::array<FriendInfoType, 1> infos{info};
    view()->addFriend(bases, infos, 1);
    checkFunc();
}

void CUIFriend::delFriend(i64 playerId)
{
    if (view())
        view()->delFriend(playerId);
}

void CUIFriend::giveHeartEvent(i64 playerId)
{
    // A refused heart is dropped without a message.
    if (player().GiveHeartCheck(playerId) == HeartResult::Ok)
        BATCH_COMMAND(RequestGiveHeart, playerId);
}

void CUIFriend::deleteFriendEvent(i64 playerId)
{
    // Checked here first, so a deletion that is not allowed sends no request. Someone who is no
    // longer a friend is passed over in silence.
    switch (player().checkCanDeleteFriend(playerId)) {
    case DeleteFriendResult::Ok: SEND_COMMAND(RequestDelFriend, playerId); break;
    case DeleteFriendResult::NotFriend: break;
    case DeleteFriendResult::TooManyToday:
        showFriendMessage(Word::TooManyDeleted, "Delete friends reached the maximum");
        break;
    case DeleteFriendResult::TooRecent:
        showFriendMessage(Word::TooRecent, "Friends can not be deleted in 24 hours");
        break;
    }
}

// ---- Help heroes

void CUIFriend::setMercenaryByIndex(int slot)
{
    if (slot < 0 || !view())
        return;
    // An id of 0 means an empty slot, and the record then goes to the view with its default
    // values.
    const int heroId = player().getFriendHelpHeroID(slot);
    MercenaryDataType record;
    if (heroId != 0) {
        const auto* type = TABLES::Hero::find(heroId);
        // An id unknown to the table is logged, and the slot keeps what it showed before.
        if (!type) {
            engine::logLine(fmt::format("Data Error: hero id({}) is wrong!", heroId));
            return;
        }
        // A hero that is no longer owned leaves the slot showing as empty.
        if (const Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(heroId)) {
            const GlobalTime since = player().getFriendHelpHeroTime(slot);
            record = {.name = ToWordString(type->nameWord),
                      .level = static_cast<uint8_t>(hero->GetLv()),
                      .heroId = static_cast<uint16_t>(heroId),
                      .step = hero->GetStepLv(),
                      .star = hero->GetStarLv(),
                      .coins = static_cast<uint32_t>(GetHelpHeroCoin(since, hero)),
                      .placedTime = since};
        }
    }
    view()->setMercenaryInfo(record, slot);
}

// The view asks for this through its income handler. An empty slot or a hero no longer owned earns
// 0.
int CUIFriend::getIncome(const GlobalTime& since, int heroId) const
{
    if (heroId == 0)
        return 0;
    const Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(heroId);
    return hero ? GetHelpHeroCoin(since, hero) : 0;
}

void CUIFriend::dispatchEvent(int slot, bool dispatch)
{
    // Calling a hero back needs no picker: the hero is read from the slot, and the 0 in the check
    // and the request stands for taking back, where getHeroID passes 1 for sending.
    if (!dispatch) {
        const int heroId = player().getFriendHelpHeroID(slot);
        if (player().checkSetFriendHelpHero(static_cast<uint8_t>(slot), 0, static_cast<uint16_t>(heroId)) ==
            SetHelpHeroResult::Ok)
            SEND_COMMAND(RequestSetFriendHero, slot, 0, heroId);
        return;
    }
    // Remembered because the picker may open only after the guild's reply, when this call is long
    // over.
    slotBeingFilled_ = slot;
    // Without this, heroes from an earlier opening would still be flagged as busy.
    busyHeroes_.clear();
    // The picker flags the heroes that CheckIsSelected names: those in exploration teams and those already lent.
    CUIEquipMagicSelectHero::getInstance()->filter = [this](int heroId) { return CheckIsSelected(heroId); };
    // For a guild member the picker waits for the last page in loadExploreTeamData. Without a
    // guild there are no teams to ask for, so it opens at once.
    if (player().GetOrgID() != 0)
        SEND_COMMAND(RequestGuildGetExploreData);
    else
        openHeroPicker();
}

void CUIFriend::loadExploreTeamData(bool last, std::span<const int> heroIds)
{
    // Pages are added up, and the picker opens only when the list is complete.
    busyHeroes_.insert(busyHeroes_.end(), heroIds.begin(), heroIds.end());
    if (last)
        openHeroPicker();
}

void CUIFriend::openHeroPicker()
{
    // The picker lists every owned hero and hands the chosen one to getHeroID for the remembered slot.
    auto* picker = CUIEquipMagicSelectHero::getInstance();
    picker->openUI(CUIEquipMagicSelectHero::ESelectUIType::Filtered, 0);
    // The slot is copied into the callback, so a later change of slotBeingFilled_ cannot send the
    // chosen hero to another slot.
    picker->SetHeroSelectedCallBack(UIEquipMagicSelectHero::ECallbackUIType::Exploration,
                                    [this, slot = slotBeingFilled_](int heroId) { getHeroID(heroId, slot); });
}

bool CUIFriend::CheckIsSelected(int heroId) const
{
    if (std::ranges::find(busyHeroes_, heroId) != busyHeroes_.end())
        return true;
    // All slots count, the one being filled included, so the hero already in it is flagged too.
    for (int slot = 0; slot < kSlots; ++slot)
        if (player().getFriendHelpHeroID(slot) == heroId)
            return true;
    return false;
}

void CUIFriend::getHeroID(int heroId, int slot)
{
    // Checked again after the choice, because the flags in the picker are only a display. Of the
    // refusals, only a hero who is already helping gets a message.
    const SetHelpHeroResult check =
        player().checkSetFriendHelpHero(static_cast<uint8_t>(slot), 1, static_cast<uint16_t>(heroId));
    if (check == SetHelpHeroResult::Ok)
        SEND_COMMAND(RequestSetFriendHero, slot, 1, heroId);
    else if (check == SetHelpHeroResult::AlreadyHelping)
        showFriendMessage(Word::AlreadyHelping, "The mercenary has been sent");
}

// ---- Friend battles

void CUIFriend::enterBattle(i64 ownerId, int stageId)
{
    // The battle is found in three steps: the stage's first column names a set, and the set's
    // first step names the battle. Both lists must have at least one entry. A missing row is
    // logged and ends the call before the selected battle is touched.
    const auto* stage = TABLES::StageLayout::find(stageId);
    if (!stage) {
        engine::logLine(fmt::format("Data Error: stageLayout id({}) is wrong!", stageId));
        return;
    }
    const int setId = stage->columns.front().stageSet;
    const auto* set = TABLES::StageDifficultyLayout::find(setId);
    if (!set) {
        engine::logLine(fmt::format("Data Error: stageDifficultyLayout id({}) is wrong!", setId));
        return;
    }
    const int battleId = set->steps.front().battle;
    if (!TABLES::BattleData::find(battleId)) {
        engine::logLine(fmt::format("Data Error: battleData id({}) is wrong!", battleId));
        return;
    }
    // Set before the formation screen opens, so that the choice is in place by then.
    GameObjs::setSelectBattleData({LevelType::FriendBattle, stageId, 1, battleId, ownerId});
    CUIFormation::getInstance()->openUI();
}

} // namespace uicontroler

// All three screens are registered, but only the friends window gets an opener under a UIIndex;
// the other two are opened from it through its handlers.
void registerFriendScreens()
{
    using namespace uicontroler;
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add<CUIFriend, CUIFriendAdd, CUIFriendSearch>();
    registry.addOpener(UIIndex::Friends, [] { CUIFriend::getInstance()->openUI(); });
}
