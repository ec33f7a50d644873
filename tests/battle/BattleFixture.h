// The fixture of the battle tests.
#pragma once

#include "tests/support/TestBattle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// GoogleTest builds a new fixture object for each test, so each starts with its own battle.
class BattleFixture : public testing::Test, public TestBattle {
protected:
    using enum SkillKindIndex;

    static std::string names(const UnitList& units)
    {
        std::string text;
        // The cast is unchecked, so the units passed in must have a RecordingView as their view.
        // Names are joined by single spaces: "A0 A1".
        for (const BattleUnitProtocol* unit : units)
            text += (text.empty() ? "" : " ") + static_cast<RecordingView*>(unit->view)->name;
        return text;
    }

    static void setSp(BattleUnitProtocol& unit, std::uint32_t sp) { unitAs<HeroAI>(&unit)->hero().SetNowSp(sp); }
    static std::uint32_t sp(BattleUnitProtocol& unit) { return unitAs<HeroAI>(&unit)->hero().GetNowSp(); }

    /// Takes the unit to 0 HP and lets it notice.
    void kill(BattleUnitProtocol& unit)
    {
        unit.actor->SetNowHp(0);
        // This moves the battle on by 1, which tests with exact timings must count in.
        run(1);
    }
};

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
