/*
 * Drives the blood bar of a boss, and briefly its coin bar, through their public calls and
 * compares the named parts of the layout with what was passed in. The records are written first,
 * because the bar is refused without the boss's row. Skill counters go to fixed slots by owner,
 * while buffs fill their slots in the order of the list. Presses are sent to the scene to see when
 * a skill's tip comes and goes.
 */
#include "battle/buffs/TblDefBuff.h"
#include "battleview/hud/BossBloodBar.h"
#include "battleview/hud/BossCoinBar.h"
#include "engine/widgets/Widgets.h"
#include "tests/battleview/FieldTest.h"

using namespace engine;
using Type = BossBloodBar::BossBloodBarType;
using Owner = BossBloodBar::BloodBarSkillType;

// Gives each test a bar for a boss without companions, already on the scene.
class BossBars : public FieldTest {
protected:
    BossBars()
    {
        // Its first and third skills have icons; the second is its normal attack.
        auto& boss = npcRecord();
        boss.nameWord = 33332;
        boss.majorResist = 1;
        boss.normalAttack = 1;
        boss.skills[0].id = 101;
        boss.skills[1].id = 1;
        boss.skills[2].id = 103;
        // The one buff with a record. Its icon number 13 is later expected as the picture
        // "UI_056_013.pkm", padded to three digits.
        tables.add<TABLES::BuffData>(kOwn).icon = 13;
        bar = BossBloodBar::createWithParam(Type::Single, kOwn, 0, 0);
        scene->addChild(bar);
    }

    Text* word(const std::string& name) const { return bar->text(name); }

    // What charges means depends on the mode: milliseconds for the timed modes, a plain count for
    // BuffTimeMode::Once.
    static TblDefBuff buff(int id, BuffTimeMode mode, int charges)
    {
        TblDefBuff made;
        made.id = id;
        made.timeMode = mode;
        made.charges = charges;
        return made;
    }

    BossBloodBar* bar = nullptr;
};

TEST_F(BossBars, ShowTheBossSkillsButNotItsNormalAttack)
{
    // An unknown type and a boss without a record are both refused with null.
    EXPECT_EQ(BossBloodBar::createWithParam(Type{3}, kOwn, 0, 0), nullptr);
    EXPECT_EQ(BossBloodBar::createWithParam(Type::Single, kOwn + 1, 0, 0), nullptr);
    ASSERT_NE(bar, nullptr);

    EXPECT_TRUE(bar->find("ItemGrid_4")->isVisible());
    EXPECT_FALSE(bar->find("ItemGrid_5")->isVisible() || word("Word_5")->isVisible());
    EXPECT_TRUE(bar->find("ItemGrid_6")->isVisible());

    // Takes the outline away first, so the width of 2 found below can only come from setSkill.
    word("Word_4")->setOutline(kBlack, 0);
    // The boss owns slots 4 to 6. The middle counter belongs to the hidden normal attack, so the
    // third value still lands in slot 6 and does not move up.
    bar->setSkill(Owner::Boss, 2, 3, 4);
    bar->setSkill(Owner::FirstCompanion, 7, 8, 9); // the single boss has no companions
    EXPECT_EQ(word("Word_4")->getText(), "2");
    EXPECT_EQ(word("Word_6")->getText(), "4");
    EXPECT_EQ(word("Word_4")->outlineWidth(), 2);
    EXPECT_EQ(word("Word_4")->outlineColor(), kBlack);
}

TEST_F(BossBars, AMissingSkillEndsTheIconsAndAnOwnerWithoutARowChangesNothing)
{
    // The third skill is still a real one, but slot 6 stays empty too: reading stops at the first
    // skill that is not found.
    npcRecord().skills[1].id = kOwn - 1; // no such skill
    auto& companion = tables.add<TABLES::NPC>(kOwn + 1);
    companion.skills[0].id = 101;
    BossBloodBar* both = BossBloodBar::createWithParam(Type::WithCompanions, kOwn, kOwn + 1, 0);
    ASSERT_NE(both, nullptr);
    EXPECT_TRUE(both->find("ItemGrid_4")->isVisible());
    for (const char* untouched : {"ItemGrid_5", "ItemGrid_6", "ItemGrid_1"}) {
        SCOPED_TRACE(untouched);
        EXPECT_FALSE(both->find(untouched)->isVisible());
        EXPECT_THAT(both->find(untouched)->getChildren(), testing::IsEmpty());
    }

    both->setSkill(Owner::SecondCompanion, 7, 8, 9);
    // Values outside the named owners must write nothing; a 1 in any counter below would show that
    // they did.
    for (const Owner stray : {Owner{0}, Owner{4}})
        both->setSkill(stray, 1, 1, 1);
    const std::string counters[] = {"", "", "", "", "", "", "7", "8", "9"};
    for (int slot = 1; slot <= 9; ++slot)
        EXPECT_EQ(both->text("Word_" + std::to_string(slot))->getText(), counters[slot - 1]) << slot;
}

TEST_F(BossBars, ShowBuffsWithTheirSecondsOrCharges)
{
    const Color purple{223, 103, 255};
    const Color yellow{255, 219, 60};
    // In order: 2500 ms shows as 2 with the fraction dropped, 150 s is held at 99, a permanent
    // buff and one with no charges show no number, 7 charges show as 7, and the last has no record
    // and so no icon.
    TblDefBuff buffs[] = {buff(kOwn, BuffTimeMode::Every3s, 2500), buff(kOwn, BuffTimeMode::AtEnd, 150000),
                          buff(kOwn, BuffTimeMode::Permanent, 5),  buff(kOwn, BuffTimeMode::Once, 0),
                          buff(kOwn, BuffTimeMode::Once, 7),       buff(kOwn + 1, BuffTimeMode::Once, 7)};
    std::vector<TblDefBuff*> shown;
    for (TblDefBuff& each : buffs)
        shown.push_back(&each);
    word("Word_1_1")->setOutline(kBlack, 0);
    bar->setBuff(shown);

    const struct {
        bool icon;
        std::string number; // empty when hidden
        Color color;
    } slots[] = {{true, "2", purple}, {true, "99", purple}, {true, "", {}}, {true, "", {}},
                 {true, "7", yellow}, {false, "", {}},      {false, "", {}}};
    // Seven slots are checked for six buffs, so the last one proves that an unused slot stays
    // hidden.
    for (int i = 0; i < std::ssize(slots); ++i) {
        SCOPED_TRACE(i + 1);
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(bar->find("UI_056_001_" + n)->isVisible(), slots[i].icon);
        const Text* number = word("Word_1_" + n);
        EXPECT_EQ(number->isVisible() ? number->getText() : "", slots[i].number);
        if (number->isVisible()) {
            EXPECT_EQ(number->getColor(), slots[i].color);
            EXPECT_EQ(number->outlineWidth(), 2);
        }
    }
    EXPECT_EQ(bar->find("UI_056_001_1")->shownPicture(), "UI_056_013.pkm");
}

TEST_F(BossBars, ASkillsTipShowsWhileTheFingerStaysOnIt)
{
    // The tip is found as the bar's last child and the frame as the slot's last child, so adding a
    // child after either of them breaks this lookup.
    const Node* tip = bar->getChildren().back();
    const Node* slot = bar->find("ItemGrid_4");
    const auto* frame = dynamic_cast<const Widget*>(slot->getChildren().back().get());
    ASSERT_NE(frame, nullptr);
    const Vec2 onIt = frame->localToWorld(frame->getContentSize().centre());

    press(onIt);
    EXPECT_TRUE(tip->isVisible());
    move(onIt + Vec2(2, 2));
    EXPECT_TRUE(tip->isVisible());
    // Leaving the frame hides the tip while the finger is still down; the second press below
    // covers a plain lift.
    move(onIt + Vec2(0, 200));
    EXPECT_FALSE(tip->isVisible());
    lift(onIt + Vec2(0, 200));

    press(onIt);
    lift(onIt);
    EXPECT_FALSE(tip->isVisible());
}

// A new coin bar shows the number it was given and starts full.
TEST_F(BossBars, ACoinBarCountsTheCoins)
{
    BossCoinBar* coins = BossCoinBar::createWithParam(kOwn, 120);
    EXPECT_EQ(coins->getID(), kOwn);
    EXPECT_EQ(coins->text("Word")->getText(), "120");
    EXPECT_FLOAT_EQ(coins->find<LoadingBar>("Bar_015_00_1")->getPercent(), 100);
}
