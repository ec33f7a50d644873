// The result codes of the player's actions, shared by the local checks and the server's replies.
#pragma once

#include <cstdint>

// These numbers are shared with the server, so a name may change but a value may not. Converting
// an unlisted number to such an enum is still valid C++, so a switch over a reply needs a default
// branch.
enum class RenameResult : int32_t { Ok = 0, TooSoon = 1, BadLength = 2, SameName = 3, Forbidden = 4 };
enum class HeadChoiceResult : int32_t { Ok = 0, Locked = 1, NoSetting = 2 };

// checkBuyEnergy tests the pool before the crystals, so PowerFull wins when both apply.
// handleBuyEnergy answers only Ok or CrystalShort.
enum class BuyEnergyResult : int32_t { Ok = 0, CrystalShort = 1, PowerFull = 2 };
// Travels as the 32-bit result field of BuyGameMoneyRecord. NoneLeftToday comes from
// BuyGameMoneyCheck alone; BuyGameMoneyResult does not return it.
enum class GameMoneyExchangeResult : int32_t { Ok = 0, CrystalShort = 1, NoneLeftToday = 2, NoSetting = 3 };

// What an added item turned out to be.
enum class AddItemResult : int32_t {
    // Zero is not success in this enum, so a test against 0 asks whether nothing came of the item.
    Nothing = 0,
    Currency = 1,
    BagItem = 2,
    HeroCreated = 3,
    HeroConverted = 4, // into soul stones
    HeroCreatedAndConverted = 5,
    Inert = 27,
};

// The value 1 is not used; keep the gap, since closing it would shift the codes after it.
enum class SellResult : int32_t { Ok = 0, NoItem = 2, ItemShort = 3 };
// Codes are private to their enum: BagFull is 3 here, 2 in eTEST_ADD_ITEM_RESULT and 4 in
// eSHOP_BUY_ITEM_ENUM. Never cast one enum to another.
enum class MixResult : int32_t {
    Ok = 0,
    BadItem = 1,
    NoSetting = 2,
    BagFull = 3,
    MaterialShort = 4,
    GameMoneyShort = 5
};

enum class ItemUseResult : int32_t {
    Ok = 0,
    FewerSuffice = 1,
    NoPlayer = 2,
    NoItem = 3,
    ItemShort = 4,
    NoHero = 5,
    NoExpSetting = 6,
    FullLevel = 7,
    NotUsable = 8,
};

// Skips 4, so PowerFull has to keep its explicit 5.
enum class eTEST_ADD_ITEM_RESULT : int32_t {
    Ok = 0,
    BadItem = 1,
    BagFull = 2,
    MailGone = 3,
    PowerFull = 5,
    BadCount = 6,
};

enum class StoneSummonResult : int32_t {
    Ok = 0,
    NoSetting = 1,
    Owned = 2,
    StoneShort = 3,
    NotByStones = 4,
    Failed = 5
};

// Has gaps at 1, 10 and 14. Both cool-downs have their own code, so a message can name the box
// that is not ready.
enum class HeroBoxResult : int32_t {
    Ok = 0,
    NoFreeDraw = 2,
    BronzeCoolDown = 3,
    GoldenCoolDown = 4,
    GameMoneyShort = 5,
    CrystalShort = 6,
    NoSecretTicket = 7,
    VipTooLow = 8,
    NoSummonTicket = 9,
    UnknownBox = 11,
    NoSetting = 12,
    NoTurnHero = 13,
    NoMoneyBox = 15,
    NoMoneyBoxKey = 16,
    NoCrystalBox = 17,
    NoCrystalBoxKey = 18,
};

// Runs without gaps from 0 to 12, with one code for each currency that can fall short.
enum class eSHOP_BUY_ITEM_ENUM : int32_t {
    Ok = 0,
    NoGoods = 1,
    BadSlot = 2,
    WrongGoods = 3,
    BagFull = 4,
    GameMoneyShort = 5,
    CrystalShort = 6,
    PvpMoneyShort = 7,
    CrusadeMoneyShort = 8,
    FriendMoneyShort = 9,
    SoldOut = 10,
    SoulStoneShort = 11,
    Failed = 12,
};

// The currency codes lie two below those for buying: CrystalShort is 4 here and 6 there. A message
// table made for one enum gives wrong texts for the other.
enum class eSHOP_REFRESH_ENUM : int32_t {
    Ok = 0,
    AboutToRefresh = 2,
    GameMoneyShort = 3,
    CrystalShort = 4,
    PvpMoneyShort = 5,
    CrusadeMoneyShort = 6,
    FriendMoneyShort = 7,
    Closed = 8,
    LevelTooLow = 9,
    WrongKind = 11,
    Failed = 12,
};

enum class DeleteFriendResult : int32_t { Ok = 0, NotFriend = 1, TooManyToday = 2, TooRecent = 3 };
enum class BefriendResult : int32_t { Ok = 0, UnknownPlayer = 2, AlreadyFriend = 4, ListFull = 5 };
enum class HeartResult : int32_t { Ok = 0, NotFriend = 1, GivenToday = 2 };

enum class SetHelpHeroResult : int32_t {
    Ok = 0,
    BadSlot = 1,
    BadOperation = 2,
    NoHero = 3,
    SlotTaken = 4,
    SlotEmpty = 5,
    TooSoon = 6,
    AlreadyHelping = 7,
    SlotLocked = 8,
    NoSetting = 9,
};

// Skips 4. NoVipSetting and NoSetting are separate codes, so a missing VIP row can be told from
// other missing data.
enum class FarWarResetResult : int32_t {
    Ok = 0,
    NoneLeftToday = 1,
    NoVipSetting = 2,
    NotStarted = 3,
    NoSetting = 5,
    CrystalShort = 6,
    LevelTooLow = 7,
    BadMode = 8,
};

enum class FarWarBonusResult : int32_t {
    Ok = 0,
    BadStage = 1,
    NotCleared = 2,
    Taken = 3,
    NoSetting = 4,
    LevelTooLow = 5
};

// Skips 6. NoRoom is 3 here, 2 in FarWarOutHelpResult and 4 in FarWarHireResult, so the three ways
// of getting help need separate handling.
enum class FarWarFriendHelpResult : int32_t {
    Ok = 0,
    BadCount = 1,
    TooFewFriends = 2,
    NoRoom = 3,
    TooManyHeld = 4,
    GameMoneyShort = 5,
    NoFriendHero = 7,
    NoSetting = 8,
    LevelTooLow = 9,
};

enum class FarWarOutHelpResult : int32_t {
    Ok = 0,
    BadCount = 1,
    NoRoom = 2,
    CrystalShort = 3,
    NoSetting = 4,
    LevelTooLow = 5,
};

enum class FarWarHireResult : int32_t { Ok = 0, NoRoom = 4, CrystalShort = 5 };

// Jumps from 2 to 6.
enum class FarWarLendResult : int32_t {
    Ok = 0,
    BadAsker = 1,
    NoHelpHero = 2,
    NoSetting = 6,
    LevelTooLow = 7,
    PowerShort = 8,
    OwnRequest = 9,
};

// Skips 8. Own heroes and help heroes have separate codes for a missing and for a bad one.
enum class FarWarConsumeResult : int32_t {
    Ok = 0,
    RunOver = 1,
    AlreadyWon = 2,
    NoHero = 3,
    BadHero = 4,
    HeroFallen = 5,
    NoHelpHero = 6,
    BadHelpHero = 7,
    BadEnemy = 9,
    NotOpen = 10,
    NoPlayer = 11,
};

// Only 0, 3 and 5 are used.
enum class MissionDoneResult : int32_t { Ok = 0, NoSetting = 3, AlreadyDone = 5 };

enum class eGETBONUS_RESULT : int32_t {
    Ok = 0,
    Taken = 1,
    NotYet = 2,      // a daily mission's count is short; a normal mission's predecessor is open
    Unavailable = 3, // no record, or a normal mission's condition is not met
};

enum class eVIPREWARD_RESULT : int32_t { Ok = 0, Taken = 1, Unavailable = 2 };
// Has no Ok: Both, PlainOnly and VipDoubleOnly each name a reward, so a plain test for zero would
// miss two of them.
enum class ePLAYERLOGINREWARD_RESULT : int32_t { Both = 0, PlainOnly = 1, VipDoubleOnly = 2, Taken = 3, NoSetting = 4 };
// The reply carries a TitleRewardRecord after this code. The value 2 is skipped.
enum class eTITLE_REWARD_RESULT : int32_t { Ok = 0, Taken = 1, NoSetting = 3 };
enum class eGiftCodeResult : int32_t { Ok = 0, Unknown = 1, OutOfDate = 2, Used = 3, LevelTooLow = 4, BadSlot = 6 };
/// The server's verdict on a referral code.
enum class eETITYPE : int32_t { Ok = 0, NoSuchPlayer = 1, OwnCode = 2, AlreadyReferred = 3, TooEarly = 4, Closed = 11 };
enum class InvestGemResult : int32_t { Ok = 0, NoPlan = 1, NoStep = 2, NotBought = 3, LevelTooLow = 4, Taken = 5 };

// Skips 3, 12 and 14. StillRunning and OtherCardRunning are apart, in line with monthCardCrystals
// telling the cards from each other.
enum class eSTORE_MARKET_BUY_RESULT : int32_t {
    Ok = 0,
    NoSetting = 1,
    NotOnSale = 2,
    CrystalShort = 4,
    SoldOut = 5,
    LevelTooLow = 6,
    VipTooLow = 7,
    HeroNotOwned = 8,
    AlreadyBought = 9,
    StillRunning = 10,
    OtherCardRunning = 11,
    NotLeadHero = 13,
    PrerequisiteMissing = 15,
    TooFewFriends = 16,
    NotInGuild = 17,
};

// The value 2 is skipped. The player's record keeps the matching state: monthCardCrystals is 0
// without a card, and a player mark records today's claim.
enum class MonthCardResult : int32_t { Ok = 0, NoCard = 1, TakenToday = 3 };

enum class RuneStoneResult : int32_t { Ok = 0, StoneShort = 1, WrongSlot = 2, RedCrystalShort = 3, NoSetting = 4 };

// Skips 3, so FullLevel stays at 4.
enum class eMinorResistResult : int32_t {
    Ok = 0,
    TypeMismatch = 1, // setting the type that the slot has, or raising another
    BadType = 2,
    FullLevel = 4,
    BadPayment = 5,
    BadKind = 6,
    WrongTypeForKind = 7, // also a missing price record
    CrystalShort = 8,
    MaterialShort = 9,
    VipTooLow = 10,
    StepTooLow = 11,
    Failed = 12,
};

enum class TalentResult : int32_t { Ok = 0, CrystalShort = 1, UnknownSkill = 2, NoOffer = 3, NoSetting = 4 };
// The refusals begin at 5, not 1. FreeLeft is among them, so it must not be read as success.
enum class BossAttemptResult : int32_t { Ok = 0, FreeLeft = 5, NoneLeftToday = 6, CrystalShort = 7, NoSetting = 8 };
enum class MagicMineResult : int32_t { Ok = 0, LevelTooLow = 1, TooSoon = 2, BadMine = 3, NoSetting = 4 };
