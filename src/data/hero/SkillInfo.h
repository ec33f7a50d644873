// One of a unit's thirteen skill slots: a skill record bound to an owner and a level, with the values derived from it.
#pragma once

#include <cstdint>

class Actor;
namespace TABLES {
struct TSkillDataType;
}

enum class SkillKindIndex : int32_t {
    NormalAttack = 0,
    Super = 1,
    LeaderSuper = 2, // always at the level of Super
    Active1 = 3,
    Active2 = 4,
    Talent = 5,
    Aura = 6,
    Passive1 = 7,
    Passive2 = 8,
    Passive3 = 9,
    Passive4 = 10,
    Passive5 = 11,
    RuneGroup = 12,
};
inline constexpr int kSkillSlotCount = 13;

// The record and the owner are borrowed: destroy the units before the tables are released.
class SkillInfo {
public:
    using Record = TABLES::TSkillDataType;

    // A null record makes an empty slot.
    void Init(const Record* record, Actor* owner, uint16_t level, SkillKindIndex slot);
    void RecalBasicProp(uint16_t bonusLevel);
    // Heroes take their two factors from the record, every other unit from p1 and p2.
    void RecalPerformParam(int base, uint8_t reduce, uint8_t p1, uint8_t p2);
    static int RecalSkillCastingTime(int mode, const Record* record);

    // The record and casting time (ms) in force: those of the linked variant while it is active.
    const Record* getData() const { return isLinkedActive() ? m_linkedRecord : m_record; }
    int getCastingTime() const { return isLinkedActive() ? m_linkedCastingTime : m_castingTime; }

    bool IsEnable() const;
    bool CanLevelup(int levels = 1) const;
    uint16_t GetDisplayLv() const;
    int getInitUseStep() const;
    int getInitUseWake() const;

    void SetRtFixData(int16_t fix);
    void ResetRtFixData() { SetRtFixData(0); }
    int16_t rtFix() const { return m_rtFix; }
    int rtFixPower() const { return m_rtFixPower; }

    const Record* record() const { return m_record; }
    const Record* linkedRecord() const { return m_linkedRecord; }
    Actor* owner() const { return m_owner; }
    SkillKindIndex slot() const { return m_slot; }
    uint16_t skillId() const { return m_skillId; }
    uint16_t linkedSkillId() const { return m_linkedSkillId; }
    uint16_t level() const { return m_level; }
    uint16_t bonusLevel() const { return m_bonusLevel; }
    uint16_t totalLevel() const { return static_cast<uint16_t>(m_level + m_bonusLevel); }
    void setLevel(uint16_t level) { m_level = level; }

    uint16_t performMode() const { return m_performMode; }
    int power() const { return m_power; }
    uint16_t powerRate() const { return m_powerRate; }
    int performBase() const { return m_performBase; }
    int firstPerformValue() const { return m_firstPerformValue; }   // ms before the first cast
    int secondPerformValue() const { return m_secondPerformValue; } // ms between later casts
    int firstPerformParam() const { return m_firstPerformParam; }
    int secondPerformParam() const { return m_secondPerformParam; }

    // The id the unit acts with. The linked variant stays in force until the next RecalPerformParam.
    int currentSkillId() const { return m_currentSkillId; }
    void useLinkedSkill() { m_currentSkillId = m_linkedSkillId; }

    // Scratch words of the unit's state machine; the second is the time a transformation takes.
    int firstRtWord() const { return m_firstRtWord; }
    int secondRtWord() const { return m_secondRtWord; }
    void setFirstRtWord(int value) { m_firstRtWord = value; }
    void setSecondRtWord(int value) { m_secondRtWord = value; }

private:
    bool isLinkedActive() const { return m_record && m_linkedRecord && m_currentSkillId == m_linkedSkillId; }

    const Record* m_record = nullptr;
    const Record* m_linkedRecord = nullptr;
    Actor* m_owner = nullptr;
    SkillKindIndex m_slot = SkillKindIndex::NormalAttack;
    uint16_t m_skillId = 0;
    uint16_t m_linkedSkillId = 0;
    uint16_t m_level = 0;
    uint16_t m_bonusLevel = 0;
    uint16_t m_performMode = 0;
    uint16_t m_powerRate = 0;
    int16_t m_rtFix = 0;
    int m_rtFixPower = 0;
    int m_power = 0;
    int m_performBase = 0;
    int m_firstPerformValue = 0;
    int m_secondPerformValue = 0;
    int m_firstPerformParam = 0;
    int m_secondPerformParam = 0;
    int m_castingTime = 0;
    int m_linkedCastingTime = 0;
    int m_firstRtWord = 0;
    int m_secondRtWord = 0;
    int m_currentSkillId = 0;
};
