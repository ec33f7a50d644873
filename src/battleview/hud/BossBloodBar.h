// The large bar of a boss fight: HP, the action timer, the rounds left before each skill, and buffs.
#pragma once

#include "ui/screen/View.h"

class TblDefBuff;

class BossBloodBar final : public View {
public:
    enum class BossBloodBarType { Single = 1, WithCompanions = 2 };
    enum class BloodBarSkillType { Boss = 1, FirstCompanion = 2, SecondCompanion = 3 };

    /// Null for an unknown boss or kind of bar. A companion's id may be 0.
    static BossBloodBar* createWithParam(BossBloodBarType type, int bossId, int npc1Id, int npc2Id);

    int getBossID() const { return npcIds_[0]; }
    int getNpc1ID() const { return npcIds_[1]; }
    int getNpc2ID() const { return npcIds_[2]; }

    void setBar1Percent(float percent) { find<engine::LoadingBar>("Bar_014_01")->setPercent(percent); }
    void setBar2Percent(float percent) { find<engine::LoadingBar>("Bar_016_01")->setPercent(percent); }
    /// The rounds left before the super skill, the first and the second.
    void setSkill(BloodBarSkillType owner, int super, int first, int second);
    /// Only the single boss's bar has room for them.
    void setBuff(const std::vector<TblDefBuff*>& buffs);

private:
    BossBloodBar(BossBloodBarType type, std::array<int, 3> npcIds);

    /// The icons of the boss's skills, and of its companions' on the larger bar.
    void setSkillIcon();
    /// False when a record is missing.
    bool setSkillIcon(int npcId, int firstSlot);
    void touchSkillIcon(const engine::Widget& icon, engine::TouchPhase phase, WordId description);

    BossBloodBarType type_;
    std::array<int, 3> npcIds_;
    Panel tip_;
};
