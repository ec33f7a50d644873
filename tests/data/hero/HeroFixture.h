// A small world for the tests of heroes: one hero of clan 2 in the tables, and ways to give it passives and buffs.
#pragma once

#include "data/hero/Hero.h"
#include "tests/support/TestTables.h"

#include <gtest/gtest.h>

class HeroFixture : public testing::Test {
protected:
    static constexpr int kHero = 7;

    // Bare, the hero has 2500 HP (500 + 20 x 100) and 150 physical attack (30 + 100 + 0.4 x 50).
    HeroFixture()
    {
        setting.clan = 2;
        setting.maxStep = 10;
        setting.base.strength = 100;
        setting.base.intelligence = 20;
        setting.base.agility = 50;
        setting.base.maxHp = 500;
        setting.base.physicAtk = 30;
        setting.base.attackInterval = 3000;
        saved.heroId = kHero;
    }

    std::unique_ptr<Hero> build(PlayerInfoMgr* owner = nullptr) const { return Hero::CreateExistedHero(saved, owner); }

    void learn(SkillKindIndex kind, uint16_t skillId, uint16_t level)
    {
        tables.add<TABLES::SkillData>(skillId);
        saved.skills[static_cast<size_t>(kind)] = {skillId, level};
    }

    TABLES::TSkillDataType& passive(uint16_t id, uint8_t effect, int value, uint16_t perLevel = 0)
    {
        auto& buff = tables.add<TABLES::BuffData>(id);
        buff.firstProperty = effect;
        buff.baseValue = value;
        buff.valuePerLevel = perLevel;
        auto& skill = tables.add<TABLES::SkillData>(id);
        skill.buffs[1].id = id;
        return skill;
    }

    TestTables tables;
    TABLES::THeroType& setting = tables.add<TABLES::Hero>(kHero);
    HeroProtocolTypes saved;
};
