// One hero: its progression, and the battle properties that the client derives from it.
#pragma once

#include "data/hero/Actor.h"
#include "data/hero/HeroRecords.h"
#include "data/hero/HeroResults.h"

#include <memory>

class Player;
class PlayerInfoMgr;
namespace TABLES {
struct THeroType;
struct TItemType;
} // namespace TABLES

inline constexpr int kMaxHeroStar = 5;
inline constexpr int kMaxHeroWakeup = 5;
inline constexpr int kMaxHeroStep = 10;

// The equip magic materials that a step-up gives back.
inline constexpr uint16_t kSmallMagicItem = 1080;
inline constexpr uint16_t kLargeMagicItem = 1081;
inline constexpr uint16_t kRefundItems[] = {kSmallMagicItem, kLargeMagicItem};

// Where a share of a property comes from: the rows of a hero's compose table.
namespace PropSource {
enum Row : int { Base = 1, Clan, Equipment, Step, Star, Wakeup, Passives, RuneStones, Battlefield, Count };
}

// A hero without an owner (a friend's, an enemy's) can fight and be shown, but can neither pay nor grow.
class Hero final : public Actor {
public:
    using RuneStones = std::array<uint16_t, kRuneSlotCount>;

    explicit Hero(PlayerInfoMgr* owner);
    // Both give null for a hero that the tables do not know.
    static std::unique_ptr<Hero> CreateExistedHero(const HeroProtocolTypes& record, PlayerInfoMgr* owner);
    static std::unique_ptr<Hero> CreateNewHero(uint32_t heroId, PlayerInfoMgr* owner);
    // Rune stones and minor resists stay 0.
    HeroBaseDataType transferToHeroBaseDataType() const;
    // The record from which CreateExistedHero builds this hero again.
    HeroProtocolTypes toProtocolRecord() const;
    // Resets the progression; Actor's values and the battlefield buffs stay.
    void Clear() override;

    PlayerInfoMgr* owner() const { return m_owner; }
    const TABLES::THeroType* record() const;

    uint32_t GetExp() const { return m_state.exp; }
    uint8_t GetStarLv() const { return m_state.star; }
    uint8_t GetWakeupLv() const { return m_state.wakeup; }
    uint8_t GetStepLv() const { return m_state.step; }
    uint8_t GetAssistFriends() const { return m_state.assistFriends; }
    uint16_t GetStrength() const { return m_state.strength; }
    uint16_t GetIntelligence() const { return m_state.intelligence; }
    uint16_t GetAgility() const { return m_state.agility; }
    uint32_t GetMaxSp() const { return m_state.maxSp; }
    uint32_t GetNowSp() const { return m_state.nowSp; }
    uint16_t GetSkillId(SkillKindIndex kind) const;
    uint16_t GetSkillLv(SkillKindIndex kind) const;

    void SetExp(uint32_t exp);
    void SetStarLv(uint8_t star);
    void SetWakeupLv(uint8_t wakeup);
    void SetStepLv(uint8_t step);
    void SetAssistFriends(uint8_t assists);
    void SetStrength(uint16_t value);
    void SetIntelligence(uint16_t value);
    void SetAgility(uint16_t value);
    void SetMaxSp(uint32_t sp);
    void SetNowSp(uint32_t sp);
    // Only the talent and the rune group skill can be replaced.
    void ReplaceHeroSkill(SkillKindIndex kind, uint16_t skillId, uint16_t level);

    // Equipment. Each gives 0 for a slot outside 0..5.
    uint16_t equipItemId(int slot) const;         // what the slot takes at the current step
    uint16_t GetOriginEquipState(int slot) const; // 0 empty, else 1 + equip magic exp
    int GetEquipState(int slot) const;            // 0 empty, else 1 + equip magic level
    int GetEquipEXP(int slot) const;              // exp within that level

    // Rune stones and minor resists.
    uint16_t getRuneStone(uint8_t slot) const { return slot < kRuneSlotCount ? m_state.runeStones[slot] : 0; }
    const RuneStones& runeStones() const { return m_state.runeStones; }
    void setRuneStone(uint8_t slot, uint16_t itemId);
    void setAllRuneStone(const RuneStones& itemIds);
    uint8_t getMinorResist() const override { return m_state.resists.kind; }
    uint8_t getMinorResistLv() const override { return m_state.resists.level; }
    uint8_t getMinorResist2() const override { return m_state.resists.kind2; }
    uint8_t getMinorResist2Lv() const override { return m_state.resists.level2; }
    void setMinorResist(uint8_t kind) { m_state.resists.kind = kind; }
    void setMinorResistLv(uint8_t level) { m_state.resists.level = level; }
    void setMinorResist2(uint8_t kind) { m_state.resists.kind2 = kind; }
    void setMinorResist2Lv(uint8_t level) { m_state.resists.level2 = level; }
    void addMinorResistLv();
    void addMinorResist2Lv();

    // What the hero carries from one crusade battle to the next. `queue` reports the change to the owner.
    uint32_t getFarWarHP() const { return m_state.farWarHp; }
    uint16_t getFarWarMP() const { return m_state.farWarMp; }
    void setFarWarHP(uint32_t hp, bool queue);
    void setFarWarMP(uint16_t mp, bool queue);
    void initFarWarHP() { setFarWarHP(GetMaxHp(), false); }
    void AddUpdate();
    uint32_t GetMaxHPWithoutRtPassive2() const;
    uint32_t GetFarWarMaxHPWithRtPassive2() const; // the crusade HP, scaled to the maximum that the lineup gives

    // The transformed form, which a fully woken hero never leaves.
    uint16_t GetSuperFormID() const;
    bool GetSuperFormMode() const { return m_state.superForm; }
    void SetSuperFormMode(bool on);
    void DoChangeSuperFormMode();

    // Progression: a Check runs before the request, its Result applies what the server accepted.
    void IncExp(uint32_t amount);
    int IncLv(); // 1 when the level rose
    eHEROSTARUP_RESULT IncStarLvCheck() const;
    eHEROSTARUP_RESULT IncStarLvResult(eHEROSTARUP_RESULT result, int unused = 0);
    eHEROADVANCED_RESULT IncStepLvCheck(int unused = 0) const;
    eHEROADVANCED_RESULT IncStepLvResult(eHEROADVANCED_RESULT result, int unused = 0);
    HeroWakeupResult IncWakeupLvCheck() const;
    HeroWakeupResult IncWakeupLvResult();
    eHEROSKILLUP_RESULT IncSkillLvUpCheck(SkillKindIndex kind) const { return addSkillLvUpCheck(kind, 1); }
    eHEROSKILLUP_RESULT addSkillLvUpCheck(SkillKindIndex kind, int levels) const;
    eHEROSKILLUP_RESULT IncSkillLvUpResult(SkillKindIndex kind);
    eHEROEQUIPITEM_RESULT DressEquipCheck(int slot) const;
    eHEROEQUIPITEM_RESULT DressEquipResult(eHEROEQUIPITEM_RESULT result, int slot, int itemId);
    EquipMagicResult incEquipMagicCheck(const Material& material, int slot) const;
    EquipMagicResult incEquipMagicResult(const Material& material, int slot);
    EquipMagicResult incEquipMagicWithDiamondCheck(int slot) const;
    EquipMagicResult incEquipMagicWithDiamondResult(int slot);
    void incEquipEXP(int slot, uint32_t exp);

    // What a lineup or a battle adds. Each of these recomputes the properties.
    void AddRtPassive2(const SkillInfo& passive);
    void DelRtPassive2(const SkillInfo& passive);
    void ClearRtPassive2();
    void AddBattlefieldBuff(int buffId);
    void DelBattlefieldBuff(int buffId);
    void ClearBattlefieldBuff();
    void SetIncPercentHP(int percent);
    void ClearIncPercentHP() { SetIncPercentHP(0); }
    const std::vector<SkillInfo>& rtPassives() const { return m_rtPassives; }
    const std::vector<int>& battlefieldBuffs() const { return m_battlefieldBuffs; }

    // Derived properties.
    void RecalPropEx() override;
    void CalAffectedProp(int row);
    int GetComposeEx(uint32_t row, uint32_t index) const; // -1 outside the table
    int SumupPropComposeEx(int index) const;

private:
    using PropRow = std::array<int, Prop::Count>;

    struct State {
        uint32_t exp = 0;
        uint32_t maxSp = 0;
        uint32_t nowSp = 0;
        uint32_t farWarHp = 0;
        uint16_t farWarMp = 0;
        uint16_t strength = 0;
        uint16_t intelligence = 0;
        uint16_t agility = 0;
        uint8_t star = 0;
        uint8_t wakeup = 0;
        uint8_t step = 0;
        uint8_t assistFriends = 0;
        bool superForm = false;
        MinorResists resists;
        std::array<uint16_t, kEquipSlotCount> equipStates{};
        RuneStones runeStones{};
    };

    // The contributions of each source, and the side values that some of them own.
    struct Composition {
        std::array<PropRow, PropSource::Count> rows{};
        std::array<uint16_t, 8> wakeupSkillBonuses{};
        uint8_t equipSkillBonus = 0;
        uint8_t runeSkillBonus = 0;
        int passiveHpBonus = 0; // thousandths
    };

    void onPropertySet() override { raiseDataVersion(); }
    void raiseDataVersion();
    Player* player() const;
    const TABLES::THeroType* formRecord() const;
    void loadProgression(const HeroProtocolTypes& record, const TABLES::THeroType& hero);
    bool isAtLevelCap() const;

    void refundEquipMagic();
    bool isEquipMagicFull(int slot, const TABLES::TItemType& item) const;
    int missingEquipExp(int slot) const;
    void gainEquipMagic(int slot, uint32_t exp);

    void composeBase(PropRow& row) const;
    void composeEquipment(PropRow& row);
    void composeWakeup();
    void composePassives(PropRow& row);
    void composeRuneStones(PropRow& row);
    void composeBattlefield(PropRow& row);
    uint32_t finalValue(int index) const;
    void CalSkillBasicProp();
    void CalHeroBasicProp();
    void CalHeroExtProp();
    void CalFinalChangeProp();
    void CalSkillPerformProp();

    PlayerInfoMgr* m_owner;
    State m_state;
    Composition m_composition;
    PropRow m_multipliers{}; // thousandths added to 1
    int m_hpPercentBonus = 0;
    std::vector<SkillInfo> m_rtPassives;
    std::vector<int> m_battlefieldBuffs;
};
