// The own player's state as the game server keeps it, and the rules by which it changes.
#pragma once

#include "data/player/CrusadeRecords.h"
#include "data/player/FriendRecords.h"
#include "data/player/GuildRecords.h"
#include "data/player/MailRecords.h"
#include "data/player/PlayerHooks.h"
#include "data/player/PlayerRecords.h"
#include "data/player/PlayerResults.h"
#include "data/player/PlayerTypes.h"
#include "data/player/ShopRecords.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

// Only a pointer to the owner is kept, so the declaration is enough here and the two headers need
// not include each other.
class PlayerInfoMgr;
namespace TABLES {
// These appear below just as pointers and references, which lets this header do without the table
// definitions.
struct TItemType;
struct TMissionType;
struct TSalesPackType;
struct TVIPType;
} // namespace TABLES

// Most replies carry only a result code, so actions come in pairs: a Check runs before the request is sent, and a
// Result applies the accepted action with the server's arithmetic. `notify` reports a change to the update hook.
// Each group below is defined in the file that it names.
class Player {
public:
    using FriendList = std::array<FriendBaseDataType, kMaxFriends>;
    using InviterList = std::array<int64_t, kMaxInviters>;
    using FarWarHelpHeroList = std::array<FarWarHelpHeroDataType, kFarWarHelpHeroCount>;
    using FarWarEnemyTeams = std::array<FarWarEnemyTeamData2, kFarWarTeamCount>;
    using MercenaryList = std::array<MercenaryDataType, kHelpHeroSlotCount>;
    using RuneStones = std::array<uint16_t, kRuneSlotCount>;

    // The hooks are static: one function serves all players of the program, and each is null until
    // it is set, so a caller has to test before calling.
    static inline void (*AddPointLogHandler)(const PointChange&) = nullptr;
    // The update hooks are given the kind twice, then the player id and the values.
    static inline void (*AddPlayerUpdateHandle)(ePlayerUpdateKind, ePlayerUpdateKind, int64_t playerId,
                                                int64_t value) = nullptr;
    // Separate from the hook above: an update with two values reaches this one alone, so setting
    // just one of them loses the other kind of update.
    static inline void (*AddPlayerUpdateHandle2)(ePlayerUpdateKind, ePlayerUpdateKind, int64_t playerId, int,
                                                 int) = nullptr;
    // The three mail hooks share one signature, the one that sendMail takes as `post`, so the
    // choice between them is made by the caller of sendMail.
    static inline void (*AddMailHandle)(const PlayerMail&) = nullptr;
    static inline void (*AddMailTimeHandle)(const PlayerMail&) = nullptr;
    static inline void (*AddMailFriendHandle)(const PlayerMail&) = nullptr;
    // Takes the reason for a mail along with the mail itself, so it cannot be passed to sendMail
    // as a `post`.
    static inline void (*AddPlayerLogHandler)(PointLogEventId, const PlayerMail&) = nullptr;
    static inline void (*UpdateToCocialHandle)(int64_t playerId) = nullptr;
    static inline void (*ReferralHandle)(int64_t playerId, int level) = nullptr;
    static inline void (*CostCrystalActivityHandle)(int64_t playerId, int crystals) = nullptr;
    static inline void (*BattleTurntableGameLogHandle)() = nullptr;

    // ---- Life cycle and identity (Player.cpp)
    explicit Player(PlayerInfoMgr* owner);
    // The player holds bare pointers to its owner and to seated heroes, which a copy would share.
    // Deleting the copies also leaves the class without implicit moves, so a player cannot be
    // moved either.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    // The constructor runs this too, so it must work on a player that has never been loaded.
    void Clear();
    PlayerInfoMgr* getOnwer() const { return m_owner; }
    // Loads the record, the level progress and the lead hero. Flags, counters, timers, pay data
    // and the other blocks arrive through their own setters.
    void SyncPlayerData(const PlayerProtocolTypes& record);
    PlayerProtocolTypes toProtocolRecord() const; // what SyncPlayerData needs to restore this player
    // A single value goes to AddPlayerUpdateHandle and defaults to 0.
    void addUpdateData(ePlayerUpdateKind kind, int64_t value = 0) const;
    // Passing two integers picks this overload and with it the other hook, AddPlayerUpdateHandle2.
    void addUpdateData(ePlayerUpdateKind kind, int first, int second) const;
    // A change made through this reference bypasses recordChanged, so the caller has to see to the
    // version and the report.
    LevelInfo& levelInfo() { return m_levelInfo; }
    const LevelInfo& levelInfo() const { return m_levelInfo; }
    // Looks the row up anew on each call, so it follows the VIP level. Test the pointer, as a
    // level may have no row.
    const TABLES::TVIPType* vipRecord() const;

    // While this is 0 or less, both update hooks stay silent.
    int64_t GetGID() const { return m_record.playerId; }
    void SetGID(int64_t playerId);
    std::string GetName() const;
    // Tests the cool-down, the words, the length and whether the name differs, without changing
    // anything.
    RenameResult SetNameCheck(std::string_view name) const;
    RenameResult SetNameResult(std::string_view name);
    // This pair serves renames that neither wait for the cool-down nor start a new one.
    RenameResult SetNameIgnoreCdTimeCheck(std::string_view name) const;
    RenameResult SetNameIgnoreCdTimeResult(std::string_view name);
    // SetNameCheck measures the 30 days from this instant. It survives Clear, and SyncPlayerData
    // replaces it.
    GlobalTime lastRenameTime() const { return m_record.lastRename; }
    // SetSex leaves 0 or 1 here, while SyncPlayerData keeps the byte as the record brings it.
    uint8_t GetSex() const { return m_record.sex; }
    void SetSex(uint8_t sex);
    // Derived from the sex by SyncPlayerData and SetSex, so it is 0 on a new player until one of
    // them has run.
    int leadHeroId() const { return m_leadHeroId; }
    uint16_t GetHeadIcon() const { return m_record.headIcon; }
    // Writes the field and nothing more: no version, no report. SetHeadIconResult adds the
    // version.
    void setHeadIcon(uint16_t icon) { m_record.headIcon = icon; }
    HeadChoiceResult SetHeadIconCheck(uint16_t icon) const;
    HeadChoiceResult SetHeadIconResult(uint16_t icon);
    static uint16_t toHeadIcon(uint16_t id);
    // The reverse of toHeadIcon, meant for icons of 1000 and above, because the subtraction wraps
    // below that.
    static uint16_t toHeadIconFlag(uint16_t icon);
    uint8_t GetHeadFrame() const { return m_record.headFrame; }
    // Like setHeadIcon, a bare write; SetHeadFrameResult raises the version after it.
    void setHeadFrame(uint8_t frame) { m_record.headFrame = frame; }
    HeadChoiceResult SetHeadFrameCheck(uint8_t frame) const;
    HeadChoiceResult SetHeadFrameResult(uint8_t frame);
    // Gives 0 when the present frame has no record, so a caller need not handle a null.
    int GetHeadFramePicIndex() const;
    uint32_t GetOrgID() const { return m_record.guildId; }
    // `notify` is off unless asked for, but the data version rises in either case.
    void SetOrgID(uint32_t guildId, bool notify = false);
    // 0 means that no language has been accepted since the last Clear.
    uint8_t GetLanguage() const { return m_language; }
    void SetLanguage(uint8_t language, bool notify = false);
    GlobalTime GetLastLoginTime() const { return m_record.lastLogin; }
    int64_t GetLastLoginTimeT() const;
    // A bare write, without a version or a report.
    void SetLastLoginTime(GlobalTime time) { m_record.lastLogin = time; }
    // Points at the player's own mark bytes, so it shows later changes and must not outlive the
    // player. Single marks are bits, to be read with GetMarkFlag.
    const u8* getPlayerGameMark() const { return m_record.marks.data(); }
    bool getAccountLock() const;
    void setAccountLock(bool locked);
    // Kept as a number in the record; any value but 0 reads as silent. It is one of the fields
    // that Clear keeps.
    bool GetSilent() const { return m_record.silent != 0; }
    void SetSilent(bool silent);
    int64_t GetReferralPlayerID() const { return m_record.referralPlayerId; }
    // Overwrites the earlier id; nothing is added to it. The data version does not rise here.
    void AddReferralPlayerID(int64_t playerId, bool notify = false);
    // A byte that AddReferralNum raises by one and holds at 255.
    uint8_t GetReferralNum() const { return m_record.referralCount; }
    void AddReferralNum(bool notify = false);
    // Counts from 1, not 0, after Clear.
    int loginDaysCount() const { return m_loginDays; }
    void setLoginDaysCount(int days);

    // ---- Flags, counters and timers (PlayerFlags.cpp). Ids count from 1; one out of range reads as 0.
    bool GetGameFlag(int flag) const;
    bool SetGameFlag(int flag, bool on, bool notify = false);
    // A view of the live block, so it changes with the flags; copy it if a fixed state is needed.
    const GameFlagBlock& GetAllGameFlag() const { return m_flags; }
    void SyncGameFlagData(const GameFlagBlock& flags);
    int GetGameCounter(int counter) const;
    bool SetGameCounter(int counter, int value, bool notify = false);
    bool IncGameCounter(int counter, bool notify = false);
    bool DecGameCounter(int counter, bool notify = false);
    const GameCounterBlock& GetAllGameCounter() const { return m_counters; }
    // Takes a run of counters rather than the whole block. Ids count from 1, so the counter at
    // position 0 has the id 1.
    void SyncGameCounterData(std::span<const LeI16> counters, int position); // position counts from 0
    uint32_t GetGameTimer(int timer) const;
    bool SetGameTimer(int timer, uint32_t value, bool notify = false);
    const GameTimerBlock& GetAllGameTimer() const { return m_timers; }
    // Replaces all timers at once, with no version and no report.
    void SyncGameTimerData(const GameTimerBlock& timers) { m_timers = timers; }
    int GetNewbieGuideStep() const;
    int GetLevelJoinCount(LevelType type, uint16_t battleId) const;
    void AddLevelJoinCount(LevelType type, uint16_t battleId);
    int GetLevelMaxJoinCount(LevelType type, uint16_t battleId) const;
    uint32_t GetNPCLimitTime(int stage) const;

    // ---- Currencies (PlayerPurse.cpp). A Del refuses, and takes nothing, when the balance is short.
    uint32_t GetGameMoney() const { return m_record.gameMoney; }
    // Overwrites the balance. There is no PointLog to pass, so use Add or Del when a change needs
    // its reason recorded.
    void SetGameMoney(uint32_t value) { setBalance(PointKind::GameMoney, value); }
    // The named Add, Del and Set methods of the currencies differ only in the PointKind they pass,
    // so a rule for all of them belongs in credit, debit or setBalance.
    void AddGameMoney(uint32_t amount, const PointLog& log = {}) { credit(PointKind::GameMoney, amount, log); }
    // The result must be looked at: false means that nothing was taken, and the purchase must not
    // go on.
    bool DelGameMoney(uint32_t amount, const PointLog& log = {}) { return debit(PointKind::GameMoney, amount, log); }
    // Takes a signed change, whereas Add and Del take an unsigned amount and leave the direction
    // to the name.
    void dealGameMoney(int delta);
    uint32_t GetRealMoney() const { return m_record.crystals; }
    void SetRealMoney(uint32_t value) { setBalance(PointKind::Crystals, value); }
    void AddRealMoney(uint32_t amount, const PointLog& log = {}) { credit(PointKind::Crystals, amount, log); }
    // Takes a log as the other currencies do, but is not a one-line call to debit.
    bool DelRealMoney(uint32_t amount, const PointLog& log = {});
    void dealRealMoney(int delta);
    // A running total of crystals spent, kept in the record apart from the balance.
    uint32_t GetRealMoneyTotalMinus() const { return m_record.crystalsSpent; }
    void SetRealMoneyTotalMinus(uint32_t value, bool notify = false);
    void AddRealMoneyTotalMinus(uint32_t amount, bool notify = false);
    uint32_t GetFriendMoney() const { return m_record.friendMoney; }
    void SetFriendMoney(uint32_t value) { setBalance(PointKind::FriendMoney, value); }
    void AddFriendMoney(uint32_t amount, const PointLog& log = {}) { credit(PointKind::FriendMoney, amount, log); }
    bool DelFriendMoney(uint32_t amount, const PointLog& log = {})
    {
        return debit(PointKind::FriendMoney, amount, log);
    }
    uint32_t GetPVPMoney() const { return m_record.pvpMoney; }
    void SetPVPMoney(uint32_t value) { setBalance(PointKind::PvpMoney, value); }
    void AddPVPMoney(uint32_t amount, const PointLog& log = {}) { credit(PointKind::PvpMoney, amount, log); }
    bool DelPVPMoney(uint32_t amount, const PointLog& log = {}) { return debit(PointKind::PvpMoney, amount, log); }
    uint32_t GetExpeditionMoney() const { return m_record.crusadeMoney; }
    void SetExpeditionMoney(uint32_t value) { setBalance(PointKind::CrusadeMoney, value); }
    // The names say expedition where the record and the PointKind say crusade; they are the same
    // currency.
    void AddExpeditionMoney(uint32_t amount, const PointLog& log = {}) { credit(PointKind::CrusadeMoney, amount, log); }
    bool DelExpeditionMoney(uint32_t amount, const PointLog& log = {})
    {
        return debit(PointKind::CrusadeMoney, amount, log);
    }
    uint32_t getBlueCrystal() const { return m_record.blueCrystals; }
    void setBlueCrystal(uint32_t value) { setBalance(PointKind::BlueCrystals, value); }
    void addBlueCrystal(uint32_t amount, const PointLog& log = {}) { credit(PointKind::BlueCrystals, amount, log); }
    bool delBlueCrystal(uint32_t amount, const PointLog& log = {})
    {
        return debit(PointKind::BlueCrystals, amount, log);
    }
    uint32_t getRedCrystal() const { return m_record.redCrystals; }
    void setRedCrystal(uint32_t value) { setBalance(PointKind::RedCrystals, value); }
    void addRedCrystal(uint32_t amount, const PointLog& log = {}) { credit(PointKind::RedCrystals, amount, log); }
    bool delRedCrystal(uint32_t amount, const PointLog& log = {}) { return debit(PointKind::RedCrystals, amount, log); }
    uint32_t GetPvpToken() const { return m_record.pvpTokens; }
    // Tokens take a `notify` flag where the currencies above take a PointLog, so a change of
    // tokens carries no reason with it.
    void SetPvpToken(uint32_t value, bool notify = false);
    void AddPvpToken(uint32_t amount, bool notify = false);
    bool DelPvpToken(uint32_t amount, bool notify = false);
    bool RefreshPVPToken();
    uint32_t GetExpeditionToken() const { return m_record.crusadeTokens; }
    // Expedition tokens are the record's `crusadeTokens` and follow the same pattern as the
    // arena's.
    void SetExpeditionToken(uint32_t value, bool notify = false);
    void AddExpeditionToken(uint32_t amount, bool notify = false);
    bool DelExpeditionToken(uint32_t amount, bool notify = false);
    // A byte in the record, set through the method below.
    uint8_t exchangesToday() const { return m_record.exchangesToday; }
    void SetTodayGemChangedGameMoneyTime(uint8_t exchanges, bool notify = false);
    GameMoneyExchangeResult BuyGameMoneyCheck() const;
    // The caller receives the details through `outcome`; the return value tells only yes or no.
    bool BuyGameMoneyResult(BuyGameMoneyRecord& outcome); // draws the multiplier, so it is the server's to call

    // ---- Energy, level and VIP level (PlayerProgress.cpp). Asking for the energy first adds what time has refilled.
    uint32_t GetPower();
    uint32_t GetMaxPower() const;
    void SetPower(uint32_t value) { setBalance(PointKind::Power, value); }
    // Energy uses the same credit path as the currencies, under its own PointKind.
    void AddPower(uint32_t amount, const PointLog& log = {}) { credit(PointKind::Power, amount, log); }
    bool DelPower(uint32_t amount, const PointLog& log = {});
    // Not const, unlike GetMaxPower, because asking for the energy can first add what time has
    // refilled.
    bool isPowerFull();
    bool isAddPowerFull(); // true while there is still room for bought energy
    void SysRefreshPower();
    GlobalTime powerRefreshTime() const { return m_record.powerRefreshTime; }
    // Moves the point from which refilling is reckoned, without a version or a report. Clear keeps
    // this instant, so a new log-in has to replace it.
    void setPowerRefreshTime(GlobalTime time) { m_record.powerRefreshTime = time; }
    // This check is not const either, for the same reason as isPowerFull.
    BuyEnergyResult checkBuyEnergy();
    BuyEnergyResult handleBuyEnergy();
    uint16_t GetLv() const { return m_record.level; }
    void SetLv(int level, bool notify = false);
    bool IncLv(bool notify = false);
    uint32_t GetExp() const { return m_record.exp; }
    // Sets an absolute value, where IncExp adds to it. Neither takes a `notify` flag, unlike
    // SetLv.
    void SetExp(uint32_t exp);
    void IncExp(uint32_t amount);
    uint16_t GetMaxHeroLv() const { return m_record.maxHeroLevel; }
    void SetMaxHeroLv(uint16_t level, bool notify = false);
    void IncMaxHeroLv(uint16_t amount, bool notify = false);
    // vipRecord uses this as its key, so raising it changes the limits read from that row at once.
    uint8_t GetVipLv() const { return m_record.vipLevel; }
    void SetVipLv(uint8_t level, bool notify = false);
    bool IncVipLv(bool notify = false);
    uint32_t GetVipExp() const { return m_record.vipExp; }
    void SetVipExp(uint32_t exp);
    void IncVipExp(uint32_t amount);

    // ---- The bag (PlayerBag.cpp)
    uint16_t GetItemCount(int itemId) const;
    // Asks for an item id and a signed count and changes nothing, so it can run before a grant.
    bool CheckItemCanAdd(int itemId, int count) const;
    // Grants anything that has an item id: bag items, currencies, exp, energy and heroes.
    AddItemResult AddItem(int itemId, uint32_t count, const PointLog& log = {});
    // Takes what there is when the bag holds less: the server has accepted the action already.
    bool DelItem(int itemId, uint32_t count, const PointLog& log = {});
    // Sets the absolute count, while dealItem applies a signed difference.
    bool SetItemCount(int itemId, int count, bool notify = false);
    void dealItem(int itemId, int delta, bool notify = false);
    void clearBag();
    // Only notes the grant; the bag is unchanged until AddItemFromStack. Pushing the same id twice
    // keeps two entries, which are not merged.
    void pushAddItemStack(int itemId, uint16_t count) { m_itemStack.emplace_back(itemId, count); }
    // Drops the noted grants without giving them.
    void clearAddItemStack() { m_itemStack.clear(); }
    void AddItemFromStack();
    // The count is 16 bits wide, like the counts kept in the bag.
    SellResult SellItemCheck(int itemId, uint16_t count) const;
    SellResult SellItemResult(int itemId, uint16_t count);
    // `target` is the hero of an exp item, or how many lucky bags to open. FewerSuffice lowers `count`.
    ItemUseResult UseItemCheck(int itemId, int target, int* count = nullptr) const;
    // `target` is the hero of an exp item, or the lucky bag record that the server drew.
    ItemUseResult UseItemResult(int itemId, int target, int count);
    MixResult MixItemsCheck(int itemId) const;
    MixResult MixItemsResult(int itemId);
    eTEST_ADD_ITEM_RESULT mailRecvItemCheck(int itemId, int count);
    eTEST_ADD_ITEM_RESULT mailRecvItemResult(int itemId, int count);

    // ---- Summoning (PlayerSummon.cpp)
    int GetHeroSummonNeedStoneCount(uint16_t heroId) const;
    bool CheckHeroSummonIsHave(uint16_t heroId) const;
    StoneSummonResult HeroSummonCheck(uint16_t heroId) const;
    StoneSummonResult HeroSummonResult(uint16_t heroId);
    // Chooses the rules by box kind; each of the named checks below is for one kind and so takes
    // no argument.
    HeroBoxResult HeroBoxLotteryCheck(EHeroBoxType box) const;
    HeroBoxResult HeroBoxLotteryCheck_BronzeFreeOne() const;
    HeroBoxResult HeroBoxLotteryCheck_BronzeOne() const;
    HeroBoxResult HeroBoxLotteryCheck_BronzeTen() const;
    HeroBoxResult HeroBoxLotteryCheck_GoldenFreeOne() const;
    HeroBoxResult HeroBoxLotteryCheck_GoldenOne() const;
    HeroBoxResult HeroBoxLotteryCheck_GoldenTen() const;
    HeroBoxResult HeroBoxLotteryCheck_SecretTicket() const;
    HeroBoxResult HeroBoxLotteryCheck_SecretOne() const;
    HeroBoxResult HeroBoxLotteryCheck_SummonTicket() const;
    HeroBoxResult HeroBoxLotteryCheck_TurnHero() const;
    HeroBoxResult HeroBoxLotteryCheck_GlodMoneyBox() const;
    HeroBoxResult HeroBoxLotteryCheck_CrystalBox() const;
    /// Charges a granted draw: its price, free draw, ticket or box and key, and adds the bonus item of a paid one.
    void HeroBoxLotteryResult(EHeroBoxType box);
    uint8_t freeBronzeDraws() const { return m_record.freeBronzeDraws; }
    bool DelTodayFreeBronzeBoxTime();
    void SetTodayFreeBronzeBoxTime(uint8_t draws, bool notify = false);
    // Clear sets this and the golden box's time to the present moment, not to zero.
    GlobalTime bronzeBoxReadyTime() const { return m_record.bronzeBoxReadyTime; }
    GlobalTime goldBoxReadyTime() const { return m_record.goldBoxReadyTime; }
    void ResetFreeBronzeBoxCD();
    void ResetFreeGoldBoxCD();
    bool getHeroBoxLotteryIsFirstDiaLottery() const;
    void setHeroBoxLotteryIsFirstDiaLottery(bool done, bool notify = false);
    // Positions lead into an array of six bytes, which Clear sets to zero.
    uint8_t getTurntableData(int position) const;
    // Takes an int although a byte is stored, so keep the value between 0 and 255.
    void setTurntableData(int position, int value);
    void addTurntableData(int position, int amount);

    // ---- The lineup of the coming battle (PlayerLineup.cpp). An Insert refuses a seat that is taken.
    const EnrollSeats& enrollHeroes() const { return m_lineup.heroes; }
    Hero* GetEnrollHero(int seat) const;
    // Owner, use and hero of a seat lie in three arrays under the same index, so read them with
    // the same seat.
    int64_t enrollHeroOwner(int seat) const;
    eHeroUsedType enrollHeroUse(int seat) const;
    // With the defaults the hero counts as the player's own. Pass both `ownerId` and `use` for a
    // borrowed hero, or the seat will describe it wrongly.
    bool InsertEnrollHeros(Hero* hero, int seat, int64_t ownerId = kOwnHeroOwner,
                           eHeroUsedType use = eHeroUsedType::Own);
    void RemoveEnrollHeros(int seat);
    void SwapEnrollHeros(int a, int b);
    void ClearEnrollHeros();
    int GetMaxEnrollHeroCounts() const { return m_lineup.maxHeroes; }
    // Changes the limit alone; heroes already seated stay where they are.
    void SetMaxEnrollHeroCounts(int count) { m_lineup.maxHeroes = count; }
    const EnrollSeats& enrollEnemyHeroes(int wave) const; // all empty for a wave that does not exist
    Hero* GetEnrollEnemyHeros(int column, int wave) const;
    // Column comes before wave, and both are plain integers, so the compiler will not notice a
    // swap.
    bool InsertEnrollEnemyHeros(Hero* hero, int column, int wave);
    void RemoveEnrollEnemyHeros(int column, int wave);
    void SwapEnrollEnemyHeros(int a, int b, int wave);
    // Empties the seats of all waves at once and leaves the limit as it is.
    void ClearEnrollEnemyHeros() { m_lineup.enemyWaves = {}; }
    int GetMaxEnrollEnemyHeroCounts() const { return m_lineup.maxEnemies; }
    void SetMaxEnrollEnemyHeroCounts(int count) { m_lineup.maxEnemies = count; }
    const MercenarySeats& enrollMercenaryHeroes() const { return m_lineup.mercenaries; }
    bool InsertEnrollMercenaryHeros(Hero* hero, int seat);
    void RemoveEnrollMercenaryHeros(int seat);
    void SwapEnrollMercenaryHeros(int a, int b);
    // Touches just the mercenary seats; heroes and enemies keep theirs.
    void ClearEnrollMercenaryHeros() { m_lineup.mercenaries = {}; }
    // The seats keep plain pointers, so a hero destroyed while seated would leave one that points
    // at nothing valid.
    void unseatHero(const Hero* hero); // from every seat of either side, before it is destroyed
    uint8_t battleBeginByte() const { return m_battleBeginByte; }
    // Kept as it is given. Clear does not reset it, so it holds until the next call.
    void setBattleBeginByte(uint8_t value) { m_battleBeginByte = value; }

    // ---- The refreshing shops (PlayerShops.cpp). Slots count from 1 and countdowns are in seconds.
    void SetShopTypeData(const ShopDataProtocolType& data);
    const ShopDataProtocolType* GetShopTypeData(eSHOP_TYPE_ENUM shop) const;
    bool CheckNewShop(eSHOP_TYPE_ENUM shop) const;
    void CloseShop(eSHOP_TYPE_ENUM shop);
    void CloseAllShop();
    // Replaces all the shop currencies together. They lie outside the record, so loading a player
    // does not change them.
    void SetShopCurrency(const ShopCurrencyInfo& currency) { m_shopCurrency = currency; }
    const ShopCurrencyInfo& GetShopCurrency() const { return m_shopCurrency; }
    // Reads one value, where the overload without an argument gives the whole block.
    uint16_t GetShopCurrency(int index) const; // the index counts from 0
    GlobalTime GetShopOpenTime() const { return m_record.peakShopOpenTime; }
    void SetShopOpenTime(GlobalTime time);
    int GetShopCloseSecTime() const { return m_peakShopSeconds; }
    // Sets the countdown directly, without looking at the opening time.
    void SetShopCloseSecTime(int seconds) { m_peakShopSeconds = seconds; }
    void SystemSetShopCloseTime();
    // Takes one off per call, so the countdown stays true to seconds only if this is called once a
    // second.
    void SystemRefreshShopCloseTime() { --m_peakShopSeconds; }
    GlobalTime GetGnomeShopOpenTime() const { return m_record.gnomeShopOpenTime; }
    // The opening time is stored in the record, while the countdown beside it is a plain member
    // that the record does not carry.
    void SetGnomeShopOpenTime(GlobalTime time) { m_record.gnomeShopOpenTime = time; }
    int GetGnomeShopCloseSecTime() const { return m_gnomeShopSeconds; }
    void SetGnomeShopCloseSecTime(int seconds) { m_gnomeShopSeconds = seconds; }
    void SystemSetGnomeShopCloseTime();
    void SystemRefreshGnomeShopCloseTime();
    GlobalTime GetBlackShopOpenTime() const { return m_record.blackShopOpenTime; }
    void SetBlackShopOpenTime(GlobalTime time) { m_record.blackShopOpenTime = time; }
    int GetBlackShopCloseSecTime() const { return m_blackShopSeconds; }
    void SetBlackShopCloseSecTime(int seconds) { m_blackShopSeconds = seconds; }
    void SystemSetBlackShopCloseTime();
    void SystemRefreshBlackShopCloseTime();
    GlobalTime GetSoulStoneShopOpenTime() const { return m_record.soulStoneShopOpenTime; }
    void SetSoulStoneShopOpenTime(GlobalTime time) { m_record.soulStoneShopOpenTime = time; }
    // This countdown has no direct setter, unlike the other three; it is set through
    // SystemSetSoulStoneShopCloseTime.
    int GetSoulStoneShopCloseSecTime() const { return m_soulStoneShopSeconds; }
    void SystemSetSoulStoneShopCloseTime();
    void SystemRefreshSoulStoneShopCloseTime();
    // These two serve all seven shops; the named pairs after them each serve one.
    eSHOP_BUY_ITEM_ENUM buyGoodsCheck(eSHOP_TYPE_ENUM shop, int slot, int goodsId) const;
    // Pass the same shop, slot and goods id that went to the check, since this one changes the
    // player.
    eSHOP_BUY_ITEM_ENUM buyGoodsResult(eSHOP_TYPE_ENUM shop, int slot, int goodsId);
    eSHOP_BUY_ITEM_ENUM CommonShopBuyItemCheck(int slot, int goodsId) const;
    eSHOP_BUY_ITEM_ENUM CommonShopBuyItemResult(int slot, int goodsId);
    eSHOP_BUY_ITEM_ENUM GnomeShopBuyItemCheck(int slot, int goodsId) const;
    eSHOP_BUY_ITEM_ENUM GnomeShopBuyItemResult(int slot, int goodsId);
    eSHOP_BUY_ITEM_ENUM BlackShopBuyItemCheck(int slot, int goodsId) const;
    eSHOP_BUY_ITEM_ENUM BlackShopBuyItemResult(int slot, int goodsId);
    eSHOP_BUY_ITEM_ENUM PVPShopBuyItemCheck(int slot, int goodsId) const;
    eSHOP_BUY_ITEM_ENUM PVPShopBuyItemResult(int slot, int goodsId);
    eSHOP_BUY_ITEM_ENUM CrusadeShopBuyItemCheck(int slot, int goodsId) const;
    eSHOP_BUY_ITEM_ENUM CrusadeShopBuyItemResult(int slot, int goodsId);
    eSHOP_BUY_ITEM_ENUM FriendshipShopBuyItemCheck(int slot, int goodsId) const;
    eSHOP_BUY_ITEM_ENUM FriendshipShopBuyItemResult(int slot, int goodsId);
    eSHOP_BUY_ITEM_ENUM SoulStoneShopBuyItemCheck(int slot, int goodsId) const;
    eSHOP_BUY_ITEM_ENUM SoulStoneShopBuyItemResult(int slot, int goodsId);
    // Works from an item, a money and a price given by the caller, where the methods above start
    // from a slot and a goods id.
    eSHOP_BUY_ITEM_ENUM ShopBuyItemCheck(int itemId, int count, ShopMoney money, uint32_t price) const;
    // Also needs the shop, which the check does without.
    eSHOP_BUY_ITEM_ENUM ShopBuyItemResult(int itemId, int count, ShopMoney money, uint32_t price, eSHOP_TYPE_ENUM shop);
    eSHOP_REFRESH_ENUM ShopRefreshCheck(eSHOP_REFRESH_KIND_ENUM kind, eSHOP_TYPE_ENUM shop) const;
    // The refreshed stock comes in as `data`, so there is no shop argument as there is in the
    // check.
    eSHOP_REFRESH_ENUM ShopRefreshResult(eSHOP_REFRESH_KIND_ENUM kind, const ShopDataProtocolType& data);

    // ---- Friends (PlayerFriends.cpp). A position of -1 is none; an id that is no friend's is ignored.
    int addFriend(const FriendBaseDataType& entry);
    // Takes the fuller friend type; the overload above takes the entry as the list stores it.
    int addFriend(const FriendInfoType& info);
    bool delFriend(int position, bool countDeletion);
    bool delFriendByGID(int64_t playerId, bool countDeletion);
    // The array has kMaxFriends places however many are in use, so its size is not the number of
    // friends; ask getFriendCount for that.
    const FriendList& getFriendList() const { return m_friends; }
    const FriendList& getAllFriendBaseData() const { return m_friends; }
    int getFriendDataIndex(int64_t playerId) const;
    // Position 0 is a real friend, so the test is for 0 or more; -1 means not found.
    bool checkIsFriend(int64_t playerId) const { return getFriendDataIndex(playerId) >= 0; }
    int64_t getFriendID(int position) const;
    // Returns a copy, so changing it does not change the list. Use the setters below for that.
    FriendBaseDataType getFriendBaseDataByID(int64_t playerId) const;
    bool isHaveFriend() const { return getFriendCount() > 0; }
    int getFriendCount() const;
    int getMaxFriendCount() const;
    // Tests for at least the maximum, so a list stays full if the maximum falls below it: 52
    // friends with room for 50 still read as full.
    bool checkFriendIsFull() const { return getFriendCount() >= getMaxFriendCount(); }
    uint8_t getFriendDelCount() const { return m_record.friendDeletions; }
    void setFriendDelCount(int count, bool notify = false);
    void addFriendDelCount(int amount);
    bool checkDelFriendIDIsFull() const;
    DeleteFriendResult checkCanDeleteFriend(int64_t playerId) const;
    BefriendResult checkCanInviter(int64_t playerId) const;
    BefriendResult checkCanBecomeFriend(int64_t inviterId);
    void addInviterID(int64_t playerId);
    int delInviter(int64_t playerId);
    // Sets all the ids to 0; friends are not touched.
    void clearInviter() { m_inviters = {}; }
    const InviterList& getFriendInviterBaseData() const { return m_inviters; }
    int getInviterIndex(int64_t playerId) const;
    int64_t getInviterID(int position) const;
    bool isHaveInviter() const;
    bool checkInviterIsFull() const;
    HeartResult GiveHeartCheck(int64_t playerId) const;
    HeartResult GiveHeartResult(int64_t playerId);
    // Works on a copied entry, so this reads the mark and setIsGiveHeartByGID is needed to change
    // it.
    bool getIsGiveHeartByGID(int64_t playerId) const { return getFriendBaseDataByID(playerId).heartGiven(); }
    void setIsGiveHeartByGID(int64_t playerId, bool given);
    // Clears the marks of the whole list, where the setter above works on one friend.
    void clearGiveHeart(bool notify = false);
    uint8_t getHelpHeroUseCount(int64_t playerId) const { return getFriendBaseDataByID(playerId).helpHeroUses; }
    void setHelpHeroUseCount(int64_t playerId, uint8_t uses);
    void addHelpHeroUseCount(int64_t playerId, uint8_t amount);
    void clearHelpHeroUse(bool notify = false);
    bool getIsFarWarUse(int64_t playerId) const { return getFriendBaseDataByID(playerId).helpedInCrusade(); }
    void setIsFarWarUse(int64_t playerId, bool used, bool notify = false);
    void clearFarWarFriendHelpUse(bool notify = false);
    uint8_t getFriendBattlePlayCount(int64_t playerId) const;
    void setFriendBattlePlayCount(int64_t playerId, uint8_t plays);
    void addFriendBattlePlayCount(int64_t playerId, uint8_t amount);
    const FriendBattleBlock& friendBattle() const { return m_friendBattle; }
    // Replaces the whole block without a version or a report; the setters below change single
    // values.
    void setFriendBattle(const FriendBattleBlock& block) { m_friendBattle = block; }
    void setFriendBattleEnergyCost(uint8_t cost, bool notify = false);
    void addFriendBattleEnergyCost(uint8_t amount);
    void setFriendBattleOpenCount(uint8_t count, bool notify = false);
    void setFriendBattleSoulGetPlayCount(uint8_t plays);
    void addFriendBattleSoulGetPlayCount(uint8_t amount);
    bool checkFriendBattleEnd() const;
    void FriendBattleClose();

    // ---- Heroes lent to friends and borrowed from them (PlayerHelpHeroes.cpp)
    uint16_t getFriendHelpHeroID(int slot) const;
    GlobalTime getFriendHelpHeroTime(int slot) const;
    // The slot's hero and time are set together. Clear puts the present moment into all these
    // times.
    void setFriendHelpHero(int slot, uint16_t heroId, GlobalTime time);
    SetHelpHeroResult checkSetFriendHelpHero(uint8_t slot, uint8_t operation, uint16_t heroId) const;
    Hero* getMaxPowerHelpHero() const;
    // Appends without looking for an earlier record, so a second one for the same friend is kept
    // beside the first.
    void addFriendsBackingHero(const FriendsBackingHeroType& record) { m_backingHeroes.push_back(record); }
    void delFriendsBackingHero(int position);
    void cleanBackingHero() { m_backingHeroes.clear(); }
    // Returns a copy of the list, which stays as it was when records are added or deleted later.
    std::vector<FriendsBackingHeroType> getFriendsBackingHero() const { return m_backingHeroes; }
    int getBackingHeroUseCount(int64_t friendId) const; // uses left today; -1 without a record
    uint32_t getBackingHeroCount() const;
    std::vector<BackingHeroBaseType> getBackingHero();
    int getMercenaryCount() const;
    int getMercenaryDataIndex(int heroId) const;
    const MercenaryDataType* getMercenaryData(int position) const;
    const MercenaryDataType* getMercenaryDataByHeroID(int heroId) const;
    void setMercenaryData(const MercenaryDataType& entry, int position);
    void setMercenaryDataByHeroID(const MercenaryDataType& entry, int heroId);
    // Replaces all places at once. Clear does not empty this list, so a new player's list has to
    // be set.
    void setMercenaryList(const MercenaryList& entries) { m_mercenaries = entries; }
    int addMercenaryData(const MercenaryDataType& entry);
    // Writes an empty entry over the place, so the other mercenaries keep their positions.
    void delMercenaryData(int position) { setMercenaryData({}, position); }
    // Does the same by hero id, for callers that do not know the position.
    void delMercenaryDataByHeroID(int heroId) { setMercenaryDataByHeroID({}, heroId); }

    // ---- The crusade run (PlayerCrusade.cpp). Stages count from 1.
    const FarWarStateBlock& farWarState() const { return m_farWar; }
    // Replaces the state of the run without a report; helpers and enemy teams are kept in separate
    // members.
    void setFarWarState(const FarWarStateBlock& block) { m_farWar = block; }
    bool getFarWarIsHavePlay() const;
    void setFarWarIsHavePlay(bool entered, bool notify = false);
    void setFarWarResetCount(uint8_t count, bool notify = false);
    void addFarWarResetCount(bool notify = false);
    // The same as setting the count to 0, and it passes `notify` on.
    void resetFarWarResetCount(bool notify = false) { setFarWarResetCount(0, notify); }
    void setFarWarBattleLV(uint8_t level, bool notify = false);
    void addFarWarBattleLV(bool notify = false);
    uint8_t getFarWarPointCount(eFAR_WAR_POINT_ADD_KIND kind) const;
    void setFarWarPointCount(eFAR_WAR_POINT_ADD_KIND kind, uint8_t count, bool notify = false);
    void addFarWarPointCount(eFAR_WAR_POINT_ADD_KIND kind, bool notify = false);
    void clearFarWarPointCount(bool notify = false);
    void setFarWarBattleMode(eFAR_WAR_BATTLE_MODE mode, bool notify = false);
    bool getFarWarGetBonus(int stage) const;
    // One mark per stage, so taking it back needs `taken` set to false for that stage.
    void setFarWarGetBonus(int stage, bool taken, bool notify = false);
    void clearFarWarGetBonus(bool notify = false);
    uint16_t getFarWarPowerHeroID(int stage) const;
    void setFarWarPowerHeroID(int stage, uint16_t heroId, bool notify = false);
    // A view of all the teams, whose array has kFarWarTeamCount places whether or not they are
    // filled.
    const FarWarEnemyTeams& farWarEnemyTeams() const { return m_farWarEnemies; }
    const FarWarEnemyTeamData2* getFarWarEnemyByUserID(int64_t playerId) const;
    void addFarWarEnemyTeamData(const FarWarEnemyTeamData2& team);
    void setFarWarEnemyData(int position, const FarWarEnemyTeamData2& team, bool notify = false);
    void clearFarWarEnemyData(bool notify = false);
    uint16_t getFarWarNowPowerHeroID() const;
    FarWarResetResult checkResetFarWar() const;
    FarWarResetResult handleResetFarWar();
    void checkFarWarBattleModePoint(bool notify = false);
    void checkFarWarModeEasy(bool notify = false);
    void checkFarWarModeNormal(bool notify = false);
    void checkFarWarModeHard(bool notify = false);
    void checkFarWarModeHell(bool notify = false);
    FarWarBonusResult checkFarWarGetBonus(int stage) const;
    FarWarBonusResult handleFarWarGetBonus(int stage);
    FarWarConsumeResult checkFarWarHeroConsume(const FarWarSonsumeData& data) const;
    FarWarConsumeResult handleFarWarHeroConsume(const FarWarSonsumeData& data);

    // ---- Help in the crusade (PlayerCrusadeHelp.cpp)
    const FarWarHelpHeroList& farWarHelpHeroes() const { return m_farWarHelpers; }
    // Takes a finished helper record; the overload below takes its parts.
    bool addFarWarHelpHero(const FarWarHelpHeroDataType& helper, bool notify = false);
    // `outside` and `notify` are both booleans side by side, so naming them at the call helps: a
    // single true sets `outside`.
    bool addFarWarHelpHero(int64_t lenderId, std::string_view name, const HeroBaseDataType& hero, bool outside,
                           bool notify = false);
    void removeFarWarHelpHeroByUserID(int64_t lenderId, bool notify = false);
    void setFarWarHelpHeroData(int position, const FarWarHelpHeroDataType& helper, bool notify = false);
    void clearFarWarHelpHeroData(bool notify = false);
    const FarWarHelpHeroDataType* getFarWarHelpHeroByUserID(int64_t lenderId) const;
    const FarWarHelpHeroDataType* getFarWarHelpHeroByID(int64_t lenderId, uint16_t heroId) const;
    bool getHaveFarWarHelpHero(int64_t lenderId) const;
    // Asks for one hero of a lender, where the overload above accepts any of that lender's.
    bool getHaveFarWarHelpHero(int64_t lenderId, uint16_t heroId) const;
    int getFarWarEmptyHelpHeroDataIndex(int64_t lenderId) const;
    int getFarWarHelpHeroCount() const;
    // All helpers share one array, so free places are its size less the places in use, whoever
    // lent the heroes.
    int getFarWarEmptyHelpHeroCount() const { return kFarWarHelpHeroCount - getFarWarHelpHeroCount(); }
    // Friends' helpers are counted as the rest: with 5 helpers of whom 2 come from outside, 3 are
    // friends'.
    int getFarWarFriendHelpHeroCount() const { return getFarWarHelpHeroCount() - getFarWarOutSideHelpHeroCount(); }
    int getFarWarOutSideHelpHeroCount() const;
    int getFarWarFriendRestHelpHeroCount() const;
    std::vector<BackingHeroBaseType> getCrusadeHero() const;
    FarWarFriendHelpResult checkFarWarFriendHelpAdd(uint8_t count) const;
    FarWarFriendHelpResult handleFarWarHelpCountSet(uint8_t count);
    FarWarOutHelpResult checkFarWarOutHelpAdd(uint8_t count) const;
    FarWarHireResult handleFarWarJoinOutHelp(int64_t lenderId, std::string_view name, const HeroBaseDataType& hero);
    FarWarLendResult checkFarWarWhantAddOutHelp(int64_t askerId);
    FarWarLendResult handleFarWarWhantAddOutHelp();

    // ---- Missions (PlayerMissions.cpp)
    bool IncDailyMissionCounter(int mission, bool notify = false);
    void countDailyMission(int mission); // counts the mission whose id this mission's record names as its counter
    // The second argument has no effect by its own name and is there for the callers that pass it.
    void UpdateDailyMissionFlags(int mission, bool unused = false);
    MissionDoneResult missionDoneCheck(int mission) const;
    MissionDoneResult missionDoneResult(int mission);
    eGETBONUS_RESULT GetMissionBonusCheck(int mission) const;
    eGETBONUS_RESULT GetMissionBonusResult(int mission);
    bool SetBonusCounter(bool notify = false); // one step towards the day's bonus boxes
    eGETBONUS_RESULT GetNormalMissionBonusCheck(int mission) const;
    eGETBONUS_RESULT GetNormalMissionBonusResult(int mission);
    eVIPREWARD_RESULT GetTodayVipRewardCheck() const;
    // Needs the answer of the server, where the check goes by the player's state alone.
    eVIPREWARD_RESULT GetTodayVipRewardResult(eVIPREWARD_RESULT serverResult);

    // ---- Login rewards, titles, gift codes and the investment plan (PlayerRewards.cpp)
    bool GetRewardState() const { return GetGameFlag(GameFlag::LoginRewardTaken); }
    // A flag of its own beside LoginRewardTaken, so the reward and its doubling are recorded
    // separately.
    bool GetVIPRawartstate() const { return GetGameFlag(GameFlag::LoginRewardDoubled); }
    // Kept as a game counter, so it is set and loaded with the counters and not with the record.
    int GetLoginRewardCount() const { return GetGameCounter(GameCounter::LoginRewardDay); }
    ePLAYERLOGINREWARD_RESULT GetLoginRewardCheck() const;
    ePLAYERLOGINREWARD_RESULT GetLoginRewardResult();
    uint8_t titleRank() const { return m_record.titleRank; }
    bool TitleRewardCheck() const { return GetGameFlag(GameFlag::TitleRewardTaken); } // true once it is taken
    eTITLE_REWARD_RESULT TitleRewardResult(const TitleRewardRecord& reward);
    void BattlePtSetTitleRank();
    int GetAllHeroBattlePt() const;
    int GetTop7HeroBattlePT() const;
    uint8_t getGiftCodeVer(int index) const;
    void setGiftCodeVer(int index, int version, bool notify = false);
    // Takes the code as a view, which has to stay alive for the call.
    eGiftCodeResult giftCodeCheck(std::string_view code) const;
    eGiftCodeResult giftCodeResult(std::string_view code);
    bool getInvestGemState() const;
    InvestGemResult investGemCheck(int step) const;
    InvestGemResult investGemResult(int step);

    // ---- What purchases have left behind (PlayerPayData.cpp). Marks count from 1; instants are game seconds.
    const PayDataBlock& payData() const { return m_pay; }
    // Replaces all the purchase data at once and without a report. Clear sets the block back to
    // its defaults.
    void setPayData(const PayDataBlock& block) { m_pay = block; }
    // Ever, day and week marks are three sets, so the same number means something separate in
    // each.
    bool getPayEverMark(int mark) const;
    bool getPayDayMark(int mark) const;
    bool getPayWeekMark(int mark) const;
    void setPayEverMark(int mark, bool on, bool notify = false);
    void setPayDayMark(int mark, bool on, bool notify = false);
    void setPayWeekMark(int mark, bool on, bool notify = false);
    void resetPayDayMark(bool notify = false);
    void resetPayWeekMark(bool notify = false);
    void resetPayPlayerMark(bool notify = false);
    // Sets the days, while addMonthCardDay and delMonthCardDay change them by an amount. All three
    // take a byte, so a larger number is cut down at the call.
    void setMonthCardDay(uint8_t days, bool notify = false);
    void addMonthCardDay(uint8_t days, bool notify = false);
    bool delMonthCardDay(uint8_t days, bool force, bool notify = false);
    void setMonthCardAdd(uint16_t crystalsPerDay, bool notify = false);
    void setMonthCardGive(uint16_t claimableCrystals, bool notify = false);
    void regetMonthCardGive(bool notify = false);
    void setMonthCardVipPT(uint16_t points, bool notify = false);
    bool getHaveGetCardRealMoney() const;
    void setHaveGetCardRealMoney(bool claimed, bool notify = false);
    // `end` is the instant at which the buffer stops, not how long it lasts.
    void setGoddnessBufferTime(int64_t end, bool notify = false);
    void setOdinBufferTime(int64_t end, bool notify = false);
    void setRaidBonusBufferTime(int64_t end, bool notify = false);
    void setAddBattleBufferTime(int64_t end, bool notify = false);
    bool isRaidBonusBufferTime() const;
    void setWhiteHeroSummonTime(int64_t time, bool notify = false);
    void setVHoniroHeroSummonTime(int64_t time, bool notify = false);
    void setPayHeroSummonTime(int slot, int64_t time, bool notify = false);
    // The slot picks one of several times, as it does in the setter above.
    int64_t getPayHeroSummonTime(int slot) const;

    // ---- The market (PlayerMarket.cpp)
    MonthCardResult checkGetMonthCardAdd() const;
    MonthCardResult handlGetMonthCardAdd();
    eSTORE_MARKET_BUY_RESULT checkStroeMarketBuy(int catalogId) const;
    eSTORE_MARKET_BUY_RESULT checkBuyMonthCard(int catalogId) const;
    // The middle argument carries nothing. It still has to be passed, because the extra crystals
    // follow it.
    eSTORE_MARKET_BUY_RESULT resultStoreMarketBuy(int catalogId, int unused, int extraCrystals);

    // ---- Timed events (PlayerActivities.cpp). A value outside its range is ignored.
    const ActivityDataBlock& activityData() const { return m_activity; }
    // Replaces the block without a report or a range test, unlike the single setters below.
    void setActivityData(const ActivityDataBlock& block) { m_activity = block; }
    void setDay7LoginVer(uint8_t version, bool notify = false);
    void setDay7LoginCount(int count, bool notify = false);
    // The sum is made as an int and passed on as one, so a count that has grown too large reaches
    // the setter's range test instead of wrapping first.
    void addDay7LoginCount(bool notify = false) { setDay7LoginCount(m_activity.day7LoginCount + 1, notify); }
    void setDay7LoginLastTime(int64_t time, bool notify = false);
    bool getIsGetDay7LoginMark(int day) const;
    void setIsGetDay7LoginMark(int day, bool taken, bool notify = false);
    void clearIsGetDay7LoginMark(bool notify = false);
    void setDay7CostCrystalVer(int version, bool notify = false);
    void setDay7CostCrystalAdd(int crystals, bool notify = false);
    // Adds to the crystals counted so far, where setDay7CostCrystalAdd overwrites them.
    void addDay7CostCrystalAdd(int amount, bool notify = false);
    void setDay7CostCrystalAddLastTime(int64_t time, bool notify = false);
    // Belongs to this player, unlike the static hooks, and replaces any earlier callback. It is
    // empty until set, and calling an empty std::function throws, so test it first.
    void setCostCrystalCallback(std::function<void(int amount)> callback) { m_onCostCrystal = std::move(callback); }
    bool getIsDay7CostCrystalHaveGet() const;
    void setIsDay7CostCrystalHaveGet(bool taken, bool notify = false);
    void setPerCostCrystalVer(int version, bool notify = false);
    void setPerCostCrystalAdd(int crystals, bool notify = false);
    void addPerCostCrystalAdd(int amount, bool notify = false);
    // The one change of this counter that offers no report.
    void delPerCostCrystalAdd(int amount);
    void setPerCostCrystalLastTime(int64_t time, bool notify = false);
    void setCostBonusVer(int version, bool notify = false);
    void setCostBonusAdd(int crystals, bool notify = false);
    void addCostBonusAdd(int amount, bool notify = false);
    void setGetEggTime(int64_t time, bool notify = false);
    bool getCanFirstStoreTurn() const;
    void setCanFirstStoreTurn(bool available);
    void setFirstStoreTurnVer(int version);

    // ---- Rune stones, minor resists and talents (PlayerHeroUpgrades.cpp)
    uint16_t getHeroRuneStone(uint16_t heroId, uint8_t slot) const;
    uint16_t getMixTargetRuneStone(uint16_t material) const;
    // Takes the hero itself, whereas the result takes a hero id and looks nothing up for the
    // caller beforehand.
    RuneStoneResult runeStoneSetCheck(const Hero* hero, const RuneStones& stones) const;
    RuneStoneResult runeStoneSetResult(uint16_t heroId, const RuneStones& stones);
    void setRuneStoneSkill(const RuneStones& stones, Hero* hero);
    RuneStoneResult runeStoneMixCheck(uint16_t material) const;
    RuneStoneResult runeStoneMixResult(uint16_t target);
    // `payment` is a ResistPayment and `kind` a ResistSlot.
    int getMinorResistIndex(uint16_t heroId, uint8_t type, uint8_t kind) const;
    // `type`, `payment` and `kind` are all bytes, so a wrong order compiles. In
    // getMinorResistIndex `kind` is the third argument; here it is the fourth.
    eMinorResistResult minorResistSetCheck(uint16_t heroId, uint8_t type, uint8_t payment, uint8_t kind) const;
    eMinorResistResult minorResistSetResult(uint16_t heroId, uint8_t type, uint8_t payment, uint8_t kind);
    eMinorResistResult minorResistUpCheck(uint16_t heroId, uint8_t type, uint8_t payment, uint8_t kind) const;
    eMinorResistResult minorResistUpResult(uint16_t heroId, uint8_t type, uint8_t payment, uint8_t kind);
    uint8_t getHeroResistLv(uint16_t heroId) const;
    uint8_t getHeroResist2Lv(uint16_t heroId) const;
    void addHeroResistLv(uint16_t heroId);
    void addHeroResist2Lv(uint16_t heroId);
    // The offered talent and its level survive Clear, so an offer not yet taken stays until the
    // next record replaces it.
    uint16_t offeredTalentSkill() const { return m_record.offeredTalentSkill; }
    uint16_t offeredTalentLevel() const { return m_record.offeredTalentLevel; }
    TalentResult GetTalentSkillCheck() const;
    // The skill and its level are handed in, so this applies a draw that was made elsewhere.
    TalentResult GetTalentSkillResult(uint16_t skillId, uint16_t level);
    TalentResult ReplaceTalentSkillCheck(int heroId) const;
    // Takes just the hero, because the talent to put in is the one already on offer.
    TalentResult ReplaceTalentSkillResult(int heroId);
    void ReplaceHeroTalentSkill(uint32_t heroId);
    uint16_t getHeroTalentSkill(uint16_t heroId) const;
    uint16_t getHeroTalentSkillLv(uint16_t heroId) const;

    // ---- The magic mines (PlayerMines.cpp)
    std::optional<MineTerms> mineTerms(EMagicMineType mine) const;
    GlobalTime mineTime(EMagicMineType mine) const; // from when its output counts
    uint32_t GetMagicMineOutput(EMagicMineType mine) const;
    // `now` is a plain number, while the result takes a GlobalTime, so a caller has to convert
    // between the two.
    MagicMineResult MagicMineDrawCheck(EMagicMineType mine, int64_t now) const;
    uint32_t MagicMineDrawResult(EMagicMineType mine, GlobalTime drawTime); // the amount collected

    // ---- Guild, dungeon, arena and hero trial (PlayerStandings.cpp). The guild pages edit their record in place.
    const GuildPlayerData& guildPlayerData() const { return m_guildMember; }
    const GuildFullData& guildFullData() const { return m_guild; }
    // Changes made through this reference raise no version and send no report.
    GuildFullData& guildFullData() { return m_guild; }
    void setGuildPlayerData(const GuildPlayerData& member);
    void setGuildFullData(const GuildFullData& guild);
    // Clears the member's own data only. The guild's data stays until clearGuildFullData is called
    // as well.
    void clearGuildPlayerData() { m_guildMember = {}; }
    void clearGuildFullData() { m_guild = {}; }
    BossAttemptResult GuildBossBuyTimesCheck() const;
    BossAttemptResult GuildBossBuyTimesResult();
    // Level 3 at position 2 packs as 2 * 256 + 3, which is 515.
    uint16_t getDungeonData() const; // the level in the low byte, the position in the high one
    void setDungeonData(DungeonDataProtocolType data);
    uint8_t getDungeonLv() const { return m_dungeon.level; }
    // Passes the present position along, since the level and the position are always set as a
    // pair.
    void setDungeonLv(uint8_t level) { setDungeonData({level, m_dungeon.position}); }
    uint8_t getDungeonPlayerPos() const { return m_dungeon.position; }
    void setDungeonPlayerPos(uint8_t position) { setDungeonData({m_dungeon.level, position}); }
    uint32_t arenaId() const { return m_record.arenaId; }
    int GetPVPRank() const { return m_pvpRank; }
    // Kept outside the record, so SyncPlayerData does not bring it and Clear sets it to 0.
    void SetPVPRank(int rank) { m_pvpRank = rank; }
    int GetPVPTopRank() const { return m_pvpTopRank; }
    void SetPVPTopRank(int rank) { m_pvpTopRank = rank; }
    // Run by the constructor and not by Clear, so call it when the list has to go.
    void clearTodayMostPower();
    // Takes a run of entries and the place where it starts, so the 50 places can be filled in
    // several parts.
    void setTodayMostPower(std::span<const TodayMostPowerHero> entries, int firstPosition);
    const TodayMostPowerHero* getTodayMostPowerByResistKind(int resistKind, int difficulty) const;
    // The ids go into the caller's vector instead of being returned.
    void getTop5PowerHeroID(std::vector<uint16_t>& heroIds) const;

    // ---- Mail as a server stores and sends it (PlayerMail.cpp); the mail screen reads MailInfoMgr instead.
    void AddOneMail(const MAILINFO_BASICTYPE& mail);
    // The record's type decides the map: mail with its own text is kept apart from mail whose text
    // is a UI word, so each kind has its own getter and delete.
    void AddOneMail(const MAILINFO_EXTTYPE& mail);
    const MAILINFO_BASICTYPE* GetOneMail(int64_t mailId) const;
    const MAILINFO_EXTTYPE* GetOneExtMail(int64_t mailId) const;
    // Needs the full 64-bit id, not the 32-bit index that MailInfoMgr uses. An id that is not in
    // the map is ignored.
    void DelOneMail(int64_t mailId) { m_mails.erase(mailId); }
    void DelOneExMail(int64_t mailId) { m_extMails.erase(mailId); }
    // The map is ordered by id, so walking through it gives the lowest mail id first.
    const std::map<int64_t, MAILINFO_BASICTYPE>& GetAllMail() const { return m_mails; }
    const std::map<int64_t, MAILINFO_EXTTYPE>& GetAllExtMail() const { return m_extMails; }
    // Const, like the four below it: sending a mail does not put it into this player's own maps.
    void addMail(int itemId, int count, int textWord, const PointLog& log = {}) const;
    void addMailFriend(std::string_view sender, int itemId, int count, int textWord, const PointLog& log = {}) const;
    // `expiry` has 64 bits here, while the mail records hold 32 bits of game seconds.
    void addMailTime(int itemId, int count, int textWord, int64_t expiry, const PointLog& log = {}) const;
    void addCrystalMail(uint32_t amount, int textWord, const PointLog& log = {}) const;
    void addCrystalMailTime(uint32_t amount, int textWord, int64_t expiry, const PointLog& log = {}) const;

private:
    static constexpr int kFirstCrystalDrawMark = 1;
    // The number that getAccountLock and setAccountLock use in the record's marks. Records already
    // kept by the server rely on it, so it must not change or be reused.
    static constexpr int kAccountLockMark = 2;

    // `heroes`, `owners` and `uses` run in parallel, so an insert, a removal or a swap has to
    // treat all three alike. Clear assigns a fresh Lineup, which brings back the default limits
    // too.
    struct Lineup {
        EnrollSeats heroes{};
        std::array<int64_t, kEnrollSeatCount> owners{};
        std::array<eHeroUsedType, kEnrollSeatCount> uses{};
        // The wave comes first as the index, then the column within it, the reverse of the
        // argument order in the methods above.
        std::array<EnrollSeats, kEnemyWaveCount> enemyWaves{};
        MercenarySeats mercenaries{};
        // The start value, also after Clear: a limit raised to 5 goes back to 4.
        int maxHeroes = 4;
        int maxEnemies = 4;
    };

    void report(bool notify, ePlayerUpdateKind kind, int64_t value = 0) const;
    // Here `notify` is on by default, while the public setters have it off. A bare call therefore
    // reports, so pass the setter's flag on.
    void recordChanged(bool notify = true); // raises the player data version, and reports
    void countersChanged();
    // Null when there is no owner, so a result has to be tested even for a hero the player should
    // have.
    Hero* ownHero(uint32_t heroId) const;
    void clearRecord();

    // Returns a reference to the stored balance, which lets one credit and one debit serve all the
    // kinds. A new PointKind has to be handled here first.
    Le32& balanceOf(PointKind kind);
    void setBalance(PointKind kind, uint32_t value);
    void credit(PointKind kind, uint32_t amount, const PointLog& log);
    bool debit(PointKind kind, uint32_t amount, const PointLog& log);
    // `added` tells a credit from a debit, because the amount itself has no sign.
    void logPoints(bool added, PointKind kind, uint32_t amount, uint32_t balance, const PointLog& log,
                   int itemId = 0) const;
    // The count is 64 bits wide so that a sum can be made before any limit is applied: 65535 held
    // plus 4294967295 added gives 4295032830, too much for 32 bits.
    void storeItemCount(int itemId, int64_t count, bool notify);
    AddItemResult addHeroCards(int heroId, uint32_t count, const PointLog& log);
    ItemUseResult checkHeroExpItem(const TABLES::TItemType& item, int heroId, int* count) const;
    // Gives access to the entry itself, where getFriendBaseDataByID gives a copy, so changes to
    // the list go through this one.
    FriendBaseDataType* findFriend(int64_t playerId);
    void reportEnemyTeam(bool notify, int position) const;
    void grantMissionRewards(const TABLES::TMissionType& mission, PointLogEventId reason);
    bool useUpPackLimits(const TABLES::TSalesCatalogType& catalog);
    void startMonthCard(const TABLES::TSalesPackType& pack);
    void extendBuffers(const TABLES::TSalesPackType& pack);
    // `post` is one of the static mail hooks, which are null until set.
    void sendMail(void (*post)(const PlayerMail&), const PlayerMail& mail) const;

    // May be null, so recordChanged and ownHero test it before use.
    PlayerInfoMgr* m_owner;
    PlayerProtocolTypes m_record; // all of it is live but the progress, which m_levelInfo keeps
    LevelInfo m_levelInfo;
    int m_leadHeroId = 0;
    int m_loginDays = 1;
    int m_pvpRank = 0;
    int m_pvpTopRank = 0;
    // Outside the record, so SyncPlayerData leaves it alone and toProtocolRecord does not carry
    // it.
    uint8_t m_language = 0;
    uint8_t m_battleBeginByte = 0;
    DungeonDataProtocolType m_dungeon;
    std::array<uint8_t, 6> m_turntable{};
    GameFlagBlock m_flags{};
    GameCounterBlock m_counters{};
    GameTimerBlock m_timers{};
    // One 16-bit count per place, so no item can be held more than 65535 times.
    std::array<uint16_t, kMaxBagItemId> m_itemCounts{};
    // Item id and count of grants noted by pushAddItemStack, in the order they came.
    std::vector<std::pair<int, uint16_t>> m_itemStack;
    Lineup m_lineup;
    std::array<ShopDataProtocolType, kShopKindCount> m_shops{};
    ShopCurrencyInfo m_shopCurrency;
    // These countdowns are not in the record; the opening times that go with them are.
    int m_peakShopSeconds = 0;
    int m_gnomeShopSeconds = 0;
    int m_blackShopSeconds = 0;
    int m_soulStoneShopSeconds = 0;
    FriendList m_friends{};
    InviterList m_inviters{};
    FriendBattleBlock m_friendBattle;
    std::vector<FriendsBackingHeroType> m_backingHeroes;
    MercenaryList m_mercenaries;
    FarWarStateBlock m_farWar;
    FarWarHelpHeroList m_farWarHelpers{};
    FarWarEnemyTeams m_farWarEnemies{};
    PayDataBlock m_pay;
    ActivityDataBlock m_activity;
    // Not reset by Clear, so a callback stays in place when the player's data is emptied.
    std::function<void(int)> m_onCostCrystal;
    GuildPlayerData m_guildMember;
    GuildFullData m_guild;
    std::array<TodayMostPowerHero, 50> m_todayMostPower{};
    // Keyed by the full mail id. In a std::map, adding or erasing other mail leaves the address of
    // a record unchanged.
    std::map<int64_t, MAILINFO_BASICTYPE> m_mails;
    std::map<int64_t, MAILINFO_EXTTYPE> m_extMails;
};
