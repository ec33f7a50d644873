// The result codes of a hero's progression, shared by the local checks and the server's replies.
#pragma once

#include <cstdint>

enum class eHEROSTARUP_RESULT : int32_t { Ok = 0, NoHero = 1, ItemShort = 5, FullStar = 7 };

enum class eHEROADVANCED_RESULT : int32_t {
    Ok = 0,
    NoHeroSetting = 1,
    NoHero = 2,
    NoStepSetting = 3,
    EquipMissing = 4,
    FullStep = 5,
};

enum class eHEROEQUIPITEM_RESULT : int32_t {
    Ok = 0,
    NoHero = 1,
    ItemMissing = 4,
    NoStepSetting = 5,
    AlreadyDressed = 7,
    Failed = 9,
};

enum class eHEROSKILLUP_RESULT : int32_t {
    Ok = 0,
    NoSkill = 1,
    NoSkillSetting = 2,
    FullLevel = 5,
    AboveHeroLevel = 6,
    NoSkillPoint = 7,
    GameMoneyShort = 8, // also a level without a price
    BlueCrystalShort = 9,
    ItemShort = 10,
};

enum class HeroWakeupResult : int32_t { Ok = 0, NoHero = 1, NoWakeupSetting = 3, ItemShort = 5, FullWakeup = 7 };

enum class EquipMagicResult : int32_t {
    Ok = 0,
    NoHero = 1,
    NoStepSetting = 3,
    SlotEmpty = 4,
    NoSetting = 5,
    VipTooLow = 6,
    GameMoneyShort = 7,
    MaterialShort = 8,
    FullLevel = 9,
    CrystalShort = 10,
};
