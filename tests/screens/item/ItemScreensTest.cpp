/*
 * Checks the item screens from two sides. Plain cases call the functions behind the screens, which
 * work out ability lines, list heights, rune sets, sale totals and recipe targets, mostly against
 * a few table records that the case adds itself. Fixture cases open the real popups through their
 * singletons, press widgets by name, and read back the texts, positions and trails that result.
 * The popups, the player's counts and the loaded table records outlive a single step, so a case
 * closes what it opened and puts back the records it edited. Popups are given frames or seconds
 * between an action and the reading of its effect.
 */
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Viewport.h"
#include "screens/item/Recipes.h"
#include "screens/item/bag/CUIBagList.h"
#include "screens/item/bag/UIBagList.h"
#include "screens/item/bag/UISellItem.h"
#include "screens/item/detail/CUIItemDetail.h"
#include "screens/item/magic/CUIEquipMagic1.h"
#include "screens/item/magic/CUIEquipMagic2.h"
#include "screens/item/magic/CUIEquipMagicSelectHero.h"
#include "screens/item/magic/EquipAbilities.h"
#include "screens/item/magic/UIEquipMagic1.h"
#include "screens/item/magic/UIEquipMagic2.h"
#include "screens/item/mix/CUIItemSearch.h"
#include "screens/item/mix/CUIItemsMix.h"
#include "screens/item/mix/UIItemSearch.h"
#include "screens/item/mix/UIItemsMix.h"
#include "screens/item/rune/CUIRuneStoneCompose.h"
#include "screens/item/rune/RuneStones.h"
#include "session/GameObjs.h"
#include "tests/support/TestTables.h"
#include "tests/ui/PackedUi.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/dialogs/CUIShowMessage.h"
#include "ui/screen/View.h"
#include "ui/widgets/UIItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Words that name the attribute of an ability line. The full list happens to run in rising numbers
// but the plain one does not (308, 310, 309, ...), so the cases compare whole sequences rather
// than sorted sets.
constexpr int kStrength = 308, kIntelligence = 309, kAgility = 310, kHp = 311, kAttack = 312, kSkillLevels = 331,
              kAttackSpeed = 332, kRestSp = 334;

// Reduces the lines to their words, so that one comparison checks both which lines are there and
// the order in which they stand.
std::vector<int> wordsOf(const std::vector<Equip_Ability>& lines)
{
    std::vector<int> words;
    for (const Equip_Ability& line : lines)
        words.push_back(line.word);
    return words;
}

} // namespace

TEST(EquipAbilityLines, EachVariantPicksItsLinesInTheFixedOrder)
{
    // Item 41 and its growth record overlap in attack alone: the item has no hit points but grows
    // them, and its other bonuses do not grow. That makes each variant choose a different set of
    // lines from the same data.
    TestTables tables;
    auto& sword = tables.item(41, TABLES::ItemKind::Equipment);
    sword.bonus.strength = 3;
    sword.bonus.intelligence = 4;
    sword.bonus.agility = 5;
    sword.bonus.physicAtk = 20;
    sword.bonus.skillLevels = 1;   // a single byte in both records
    sword.bonus.restSpRecover = 7; // listed before attack speed
    sword.bonus.attackInterval = 9;
    auto& magic = tables.add<TABLES::EquipMagic>(41);
    magic.growth.maxHp = 24; // grows though the item has none
    magic.growth.physicAtk = 4;

    // The full variant lists a line when either record has a value, so the seven bonuses of the
    // item and the growth-only hit points make eight lines. Hit points stand at index 3, with 0
    // from the item and 24 from the growth.
    const auto full = equipAbilityLines(41, EquipAbilityVariant::Full);
    EXPECT_EQ(wordsOf(full),
              (std::vector{kStrength, kIntelligence, kAgility, kHp, kAttack, kSkillLevels, kAttackSpeed, kRestSp}));
    EXPECT_EQ(full[3].value, 0);
    EXPECT_EQ(full[3].magicValue, 24);

    const auto plain = equipAbilityLines(41, EquipAbilityVariant::Plain);
    EXPECT_EQ(wordsOf(plain),
              (std::vector{kStrength, kAgility, kIntelligence, kAttack, kSkillLevels, kAttackSpeed, kRestSp}))
        << "no growth-only line, and agility before intelligence";
    EXPECT_EQ(plain[3].magicValue, 0);

    // Strength, agility and intelligence drop out because nothing grows them. Attack speed and SP
    // recovery have no growth set either but stay, while the skill levels, which the item has too,
    // are left out.
    const auto growth = equipAbilityLines(41, EquipAbilityVariant::Growth);
    EXPECT_EQ(wordsOf(growth), (std::vector{kHp, kAttack, kAttackSpeed, kRestSp}))
        << "what grows, and the last three whenever the item has them";

    // Item 42 is an equipment without a single bonus, and item 7 is not added at all. Both must
    // give an empty list, so a caller needs no check of its own before asking.
    tables.item(42, TABLES::ItemKind::Equipment);
    EXPECT_TRUE(equipAbilityLines(42, EquipAbilityVariant::Plain).empty());
    EXPECT_TRUE(equipAbilityLines(7, EquipAbilityVariant::Full).empty());
}

TEST(EquipMagicLayout, ListsGrowOnlyPastWhatTheirFramesHold)
{
    // The height never falls below the frame's 639, even for no heroes. Twenty heroes need 645, a
    // little more than the frame, and the twenty-first begins another row, which adds 125 and
    // gives 770.
    const std::pair<int, float> pickerHeights[] = {{0, 639}, {5, 639}, {20, 645}, {21, 770}};
    for (const auto& [heroes, height] : pickerHeights)
        EXPECT_EQ(UIEquipMagicSelectHero::innerHeightFor(heroes), height) << heroes;
    // A head's place depends on the height of the list that holds it, so the 770 of 21 heroes is
    // passed along. The head then stands 260 below the top of that list.
    EXPECT_EQ(UIEquipMagicSelectHero::headPosition(5, 770), engine::Vec2(135, 510));

    // Up to eight lines the frame's 155 is kept. Nine and ten share 236, because lines stand in
    // pairs, and the eleventh opens the next pair and adds 48. The first step, from 155 to 236, is
    // therefore larger than one pair.
    const std::pair<int, float> attributeHeights[] = {{8, 155}, {9, 236}, {10, 236}, {11, 284}};
    for (const auto& [lines, height] : attributeHeights)
        EXPECT_EQ(UIEquipMagic1::scrollViewHeightFor(lines), height) << lines;

    // Fifteen items leave the height at 270 and sixteen to eighteen take 298. The nineteenth
    // begins a new row and adds 96, which gives 394.
    const std::pair<int, float> bagHeights[] = {{15, 270}, {16, 298}, {18, 298}, {19, 394}};
    for (const auto& [items, height] : bagHeights)
        EXPECT_EQ(UIEquipMagic2::bagHeightFor(items), height) << items;
    // As with the heads, the cell's place is worked out from the height of the list, here the 298
    // that up to eighteen items need.
    EXPECT_EQ(UIEquipMagic2::bagCellPosition(7, 298), engine::Vec2(92, 102));
    EXPECT_EQ(UIEquipMagic2::abilityHeightFor(6), 130);
    EXPECT_EQ(UIEquipMagic2::abilityHeightFor(8), 160);
}

TEST(EquipMagicPreview, CountsTheExperienceOfTheLevelsPassed)
{
    // The sums are cumulative: quality 3 takes 30 for the first level, 50 more for the second and
    // 80 more for the third, so 30, 80 and 160. It has three levels, so asking for level 5 still
    // gives 160. Qualities 1 and 5 take no equip magic and give 0 at whatever level.
    const struct {
        int quality, level, passed;
    } cases[] = {{2, 0, 0},   {2, 1, 20},  {3, 1, 30},   {3, 2, 80}, {3, 3, 160},
                 {3, 5, 160}, {4, 2, 160}, {4, 5, 1120}, {1, 3, 0},  {5, 2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(UIEquipMagic2::passedExp(c.quality, c.level), c.passed) << c.quality << '/' << c.level;
}

TEST(RuneSetHint, FourStonesOfOneGroupGiveTheWeakestStonesSkill)
{
    TestTables tables;
    // Adds a stone to both tables that a set is read from. The part is the tens digit of the id,
    // so 1613 is part 1 and 1644 part 4, and the skill level is five times the quality, so that it
    // tells which stone was chosen.
    const auto stone = [&](int id, int group, int quality, int skill, int hp) {
        auto& record = tables.add<TABLES::TreasureSynthesis>(id);
        record.group = static_cast<u8>(group);
        record.part = static_cast<u8>(id / 10 % 10);
        record.quality = static_cast<u8>(quality);
        record.groupSkill = static_cast<u16>(skill);
        record.groupSkillLevel = static_cast<u8>(quality * 5);
        tables.item(id, TABLES::ItemKind::RuneStone).bonus.maxHp = hp;
    };
    // The hit points are separate decimal digits, so the sum shows which stones were counted: 1111
    // is all four and 111 is the set without 1644. Stones 1622 and 1632 share the lowest quality
    // but carry different skills, which tests the tie.
    stone(1613, 1, 3, 501, 100);
    stone(1622, 1, 2, 502, 10);
    stone(1632, 1, 2, 503, 1);
    stone(1644, 1, 4, 504, 1000);
    stone(1744, 2, 4, 505, 0);

    const RuneSetHint set = runeSetHint({1613, 1622, 1632, 1644});
    EXPECT_EQ(set.groupSkill, 502) << "the first of the weakest, in slot order";
    // Quality 2 times 5: the level comes from the same weakest stone as the skill, not from the
    // strongest one, which would give 20.
    EXPECT_EQ(set.groupSkillLevel, 10);
    EXPECT_EQ(set.bonuses[0], 1111);

    // An id of 0 is an empty slot. Three stones give no set skill, but their own bonuses still add
    // up, 100 + 10 + 1.
    EXPECT_EQ(runeSetHint({1613, 1622, 1632, 0}).groupSkill, 0);
    EXPECT_EQ(runeSetHint({1613, 1622, 1632, 0}).bonuses[0], 111);
    EXPECT_EQ(runeSetHint({1613, 1622, 1632, 1744}).groupSkill, 0) << "two groups";
    // Stone 1622 is the one that decides, so its lack of a skill settles the matter. The search
    // does not go on to 1632, which is just as weak and still has 503.
    tables.add<TABLES::TreasureSynthesis>(1622).groupSkill = 0;
    EXPECT_EQ(runeSetHint({1613, 1622, 1632, 1644}).groupSkill, 0) << "a skill of 0 is none";
}

TEST(RuneStoneBag, SiftsByPartAndDropsStonesWithoutARecord)
{
    TestTables tables;
    tables.add<TABLES::TreasureSynthesis>(1611).part = 1;
    tables.add<TABLES::TreasureSynthesis>(1621).part = 2;
    // A bag maps a stone's id to its count. Stone 1699 has no synthesis record and so no part, and
    // is dropped even from the unsifted list, whereas 1621 stays with a count of 0, since the
    // sifting looks at records and not at counts.
    const RuneStoneBag bag{{1611, 2}, {1621, 0}, {1699, 5}};
    EXPECT_EQ(siftRuneStones(bag, RuneStoneBagSiftDisplayType::All), (RuneStoneBag{{1611, 2}, {1621, 0}}));
    EXPECT_EQ(siftRuneStones(bag, RuneStoneBagSiftDisplayType::Part2), (RuneStoneBag{{1621, 0}}));
    EXPECT_TRUE(siftRuneStones(bag, RuneStoneBagSiftDisplayType::Part4).empty());
}

TEST(SellItemsTotal, CountsTheRowsUpToTheFirstUnknownOne)
{
    TestTables tables;
    // Each item gets a price and a word for its name, because a row counts as known only when its
    // name can be shown.
    for (const auto& [id, price] : {std::pair{1, 20}, {2, 7}, {3, 1000}}) {
        auto& item = tables.item(id, TABLES::ItemKind::ForSale);
        item.sellPrice = price;
        item.nameWord = static_cast<u16>(100 + id);
        tables.word(100 + id, "Goods");
    }
    tables.add<TABLES::Item>(4); // its name has no word
    // Item 4 stands third and ends the list there: 3 x 20 + 5 x 7 is 95, and the 1000 of the row
    // behind it is left out. The last check sums that row alone, which proves that its position
    // and not its own record excluded it.
    const std::vector<UISellItem::ItemDataBase> rows{{1, 3}, {2, 5}, {4, 1}, {3, 1}};
    EXPECT_EQ(UISellItem::shownRows(rows).size(), 2u);
    EXPECT_EQ(UISellItem::totalOf(rows), 95);
    EXPECT_EQ(UISellItem::totalOf(std::span(rows).last(1)), 1000);
}

class SellItems : public PackedUi {};

TEST_F(SellItems, ShowsTheRowsUpToAnUnknownOneAndOffersEveryRowForSale)
{
    // The handler receives a span, which does not own its rows. They are copied out so that they
    // can be compared after the dialog has closed.
    std::vector<UISellItem::ItemDataBase> sold;
    bool closed = false;
    auto* dialog = engine::make<UISellItem>(
        [&](std::span<const UISellItem::ItemDataBase> rows) { sold.assign(rows.begin(), rows.end()); },
        [&] { closed = true; });
    engine::director().runningScene()->addChild(dialog, 100);
    // The unknown item 1999 stands between two good ones. The list and the total stop before it,
    // so the total of 2000 comes from the two of item 1084 alone, but the sale handler still gets
    // all three rows.
    dialog->setSellItem({{1084, 2}, {1999, 1}, {1076, 3}});
    frames(2);
    EXPECT_EQ(dialog->text("Word_4")->getText(), "2000");
    EXPECT_TRUE(shown("Row1084"));
    EXPECT_FALSE(shown("Row1076"));

    hold({320, 1000}, 0); // on the dimming above the frame
    EXPECT_FALSE(closed) << "only the close button closes it";

    tap("FrameBtn_054");
    // Asserted rather than expected, because the next lines index into the rows and would read
    // past the end of a shorter list.
    ASSERT_EQ(sold.size(), 3u) << "the model's check, not the list, leaves out what cannot be sold";
    EXPECT_EQ(sold[1].itemId, 1999);
    EXPECT_EQ(sold[2].itemId, 1076);
    EXPECT_TRUE(closed);
}

TEST(RecipeTargets, EveryRecordCanBeWhatAPartMakes)
{
    TestTables tables;
    // Piece 130 is part of the recipes of both 30 and 40, and piece 131 of none. The forward
    // search therefore finds 30, the backward one 40, and both return null for 131.
    tables.item(30, TABLES::ItemKind::Equipment).recipe[0] = {.item = 130, .count = 4};
    tables.item(130, TABLES::ItemKind::Piece);
    tables.item(131, TABLES::ItemKind::Piece);
    TABLES::TItemType& other = tables.item(40, TABLES::ItemKind::Equipment);
    other.recipe[0] = {.item = 130, .count = 2};
    ASSERT_EQ(TABLES::Item::all().front().id, 30) << "the target is the table's first record";
    ASSERT_TRUE(searchTargetItem(130));
    EXPECT_EQ(searchTargetItem(130)->id, 30) << "the bag counts the part towards the first target";
    ASSERT_TRUE(searchLastTargetItem(130));
    EXPECT_EQ(searchLastTargetItem(130)->id, 40) << "its action button makes the last one";
    // With this recipe emptied, item 30 is the first and the last target at once. A backward
    // search that stopped short of the first record would return null here.
    other.recipe[0] = {};
    ASSERT_TRUE(searchLastTargetItem(130)) << "the first record is searched too, so the ticked part can be made";
    EXPECT_EQ(searchLastTargetItem(130)->id, 30);
    EXPECT_FALSE(searchTargetItem(131));
    EXPECT_FALSE(searchLastTargetItem(131));
}

namespace {

// Reads the search popup by its texts. While the popup has no view the readers return an empty
// string, so a popup that failed to open shows up as a failed comparison and not as a crash.
class ItemSearch : public PackedUi {
protected:
    /// A text of the plain page.
    static std::string shownOnPage(const char* name)
    {
        const auto nodes = uicontroler::CUIItemSearch::getInstance()->getUINodes();
        const auto* view = nodes.empty() ? nullptr : dynamic_cast<const View*>(nodes.front());
        return view ? std::string(view->text(fmt::format("Page_1/{}", name))->getText()) : "";
    }
    static std::string countShown() { return shownOnPage("Word_4"); }
    static std::string nameShown() { return shownOnPage("Word_1"); }
};

// A hero, his own soul stone, and the stone of another hero who must not be mistaken for him.
constexpr int kAldric = 1, kAldricStone = 671, kBrannStone = 672;

} // namespace

TEST_F(ItemSearch, ASoulStoneCountsTowardsTheNextStarOfItsOwnHeroOnly)
{
    auto* search = uicontroler::CUIItemSearch::getInstance();
    GameObjs::player().SetItemCount(kAldricStone, 7);
    GameObjs::player().SetItemCount(kBrannStone, 4);
    // The hero is set before the opening, because the count and the name that the popup shows for
    // a soul stone depend on him.
    search->setHeroID(kAldric);
    ASSERT_TRUE(search->openUI(kAldricStone, EUIFROMType::Plain));
    wait(0.5f);
    EXPECT_EQ(countShown(), "7/30") << "a hero not owned needs the stones of the two stars it starts with";
    EXPECT_EQ(nameShown(), "Aldric");

    PlayerInfoMgr& heroes = GameObjs::GetPlayerInfoMgr();
    heroes.AddHero(heroes.CreateHeroByHeroID(kAldric));
    // The second number is what the next star needs: 50 after star 2 and 150 after star 4. At star
    // 5 there is no such number, and the text is the bare count without a slash.
    for (const auto& [star, shownCount] : {std::pair{2, "7/50"}, {4, "7/150"}, {5, "7"}}) {
        heroes.GetHero(kAldric)->SetStarLv(star);
        // The star is written straight into the hero's data, so the open popup has to be reloaded
        // before its text is read.
        search->reloadUIData();
        EXPECT_EQ(countShown(), shownCount) << "star " << star << "; five stars have no next one";
    }

    // The hero set for an earlier search does not lend its name or its need to another hero's stone.
    search->closeUI();
    wait(0.5f);
    ASSERT_TRUE(search->openUI(kBrannStone, EUIFROMType::Plain));
    wait(0.5f);
    // Brann's stone has no hero set for it, so the count stands alone and the name is that of the
    // item itself. The 7 and the name from the first search must not survive the closing.
    EXPECT_EQ(countShown(), "4");
    EXPECT_NE(nameShown(), "Aldric");
    EXPECT_EQ(nameShown(), ToWordString(TABLES::Item::find(kBrannStone)->nameWord));
}

// The sword's record lists a battle that the stage tables do not know, and an empty entry before the others.
TEST_F(ItemSearch, ListsEveryFilledEntryAndScrollsToTheFurthestOpenOneByItsPlaceInTheRecord)
{
    // The layout number 999 has no stage layout, which is what makes entries 3 to 5 unknown
    // battles. The last constant is the word shown when a battle that is not open is chosen.
    constexpr int kSword = 11, kShield = 12, kUnknownLayout = 999, kNotOpen = 40001;
    TestTables tables;
    tables.add<TABLES::ItemFrom>(kShield).sources = {{{.chapter = 1, .stageSet = 1, .battle = 1}}};
    auto& from = tables.add<TABLES::ItemFrom>(kSword);
    // Cleared first, so that entry 0 and whatever follows entry 5 are certainly empty before the
    // five entries are filled in.
    from.sources = {};
    from.sources[1] = {.chapter = 1, .stageSet = 1, .battle = 1};
    from.sources[2] = {.chapter = 1, .stageSet = 1, .battle = 5};
    for (int entry = 3; entry <= 5; ++entry)
        from.sources[entry] = {.chapter = 1, .stageSet = kUnknownLayout, .battle = static_cast<u16>(entry)};
    // The progress reaches past battles 1 and 5 of the chapter, so entries 1 and 2 are open. The
    // entries with the unknown layout stay closed.
    GameObjs::player().levelInfo().advanceProgress(LevelType::Normal, 1, 9);

    auto* search = uicontroler::CUIItemSearch::getInstance();
    ASSERT_TRUE(search->openUI(kShield, EUIFROMType::Plain));
    wait(0.5f);
    // The view and its list are kept for the rest of the case. That works because later openings
    // refill this same view instead of building another.
    const auto* view = dynamic_cast<const View*>(search->getUINodes().front());
    const auto* list = view->find<engine::ScrollView>("Page_1/ScrollView");
    EXPECT_FALSE(list->isTouchEnabled()) << "one battle fits the list";
    search->closeUI();
    wait(0.5f);

    ASSERT_TRUE(search->openUI(kSword, EUIFROMType::Plain));
    wait(0.5f);
    EXPECT_TRUE(list->isTouchEnabled()) << "five do not";
    // Rows are named by their place among the filled entries. Entries 1 and 2 of the record are
    // rows 0 and 1, and entries 3 to 5 are rows 2 to 4.
    const auto row = [&](int place) {
        return dynamic_cast<const View*>(view->find(fmt::format("Page_1/ScrollView/StageFrom{}", place)));
    };
    EXPECT_EQ(list->getInnerContainer()->getChildren().size(), 5u) << "the empty entry alone is left out";
    for (const int place : {0, 1}) {
        EXPECT_TRUE(row(place)->find("FrameBtn_054")->isVisible());
        EXPECT_EQ(row(place)->text("Word_1")->getText(), ToWordString(TABLES::StageLayout::find(1)->nameWord));
    }
    for (const int place : {2, 3, 4})
        EXPECT_NE(row(place)->text("Word_1")->getText(), ToWordString(TABLES::StageLayout::find(1)->nameWord))
            << "a battle that the tables do not know is listed, but its row is not filled";

    // Five rows of 176 in a list 368 high. The furthest open battle is entry 2, so the row named for place 2 is
    // brought up: (880 - (352 + 160)) / (880 - 368) is 72 percent of the way down, the inner list then standing at
    // -512 x 28 %.
    const float inner = list->getInnerContainerSize().height, frame = list->getContentSize().height;
    // The expected scroll position holds only for this geometry, so it is asserted first. Five
    // rows of 176 make 880, and the third row from the top starts at 880 - 3 x 176 = 352.
    ASSERT_EQ(inner, 880);
    ASSERT_EQ(row(2)->getPositionY(), 352);
    // The exact share is 368 / 512 = 0.71875, which puts the inner list at -144, while a whole 72
    // percent puts it at -143.36. The tolerance of 1 accepts either.
    EXPECT_NEAR(list->getInnerContainer()->getPositionY(), -(inner - frame) * (1 - 368.0f / 512), 1);

    // Row 2 is one of the unknown battles. A press on its button must show the message and leave
    // the search popup where it is, rather than lead on to a stage.
    hold(row(2)->find("FrameBtn_054")->getWorldBox().centre(), 0);
    EXPECT_TRUE(shown(ToWordString(kNotOpen))) << "nor can it be chosen";
    wait(0.5f);
    EXPECT_TRUE(search->isOnTop());

    search->closeUI();
    EXPECT_TRUE(search->getHintItemsIDs().empty()) << "closing forgets the trail";
    EXPECT_EQ(search->getTopHintItemID(), -1);

    // Each search refills the one list, which once grown keeps taking the finger.
    wait(0.5f);
    ASSERT_TRUE(search->openUI(kShield, EUIFROMType::Plain));
    wait(0.5f);
    EXPECT_EQ(list->getInnerContainer()->getChildren().size(), 1u);
    EXPECT_TRUE(list->isTouchEnabled());
}

namespace {

class BagGrid : public PackedUi {
protected:
    // Counts the ticks that can really be seen. Children are entered only when they are visible,
    // so a tick inside a hidden cell is skipped along with its cell. The visibility of the
    // starting node itself is not asked, so pass one that is shown.
    static std::size_t ticksShown(engine::Node* node)
    {
        std::size_t ticks = node->getName() == "CanComboTick";
        for (engine::Node* child : node->getChildren())
            ticks += child->isVisible() ? ticksShown(child) : 0;
        return ticks;
    }
    /// The items in the order that the grid shows them, row by row.
    static std::vector<int> shownOrder(engine::Node* view, const std::vector<int>& ids)
    {
        std::vector<std::pair<engine::Vec2, int>> places;
        for (const int id : ids)
            if (engine::Node* cell = named(view, fmt::format("ItemCom{}", id)); cell && cell->isVisible())
                places.emplace_back(cell->getPosition(), id);
        return inReadingOrder(std::move(places));
    }
};

} // namespace

// The pieces 131, 141 and 151 make items 31, 41 and 51 from 6, 8 and 10 of them.
TEST_F(BagGrid, PartsReadyToBeMadeComeFirstAndTheOthersStandByTheirIds)
{
    struct Case {
        std::vector<int> given;
        std::map<int, int> counts;
        std::vector<int> shown;
        std::vector<int> ticked; // the parts that suffice
    };
    // In the first row 131 has its 6 of 6 and moves to the front, while 141, with 1 of 8, falls in
    // by its id between 11 and 1076. In the third row 151 and 141 are both ready and stand 151
    // first, so the ready ones are not sorted by their ids.
    const Case cases[] = {
        {{11, 141, 1076, 131, 1084}, {{131, 6}, {141, 1}}, {131, 11, 141, 1076, 1084}, {131}},
        {{1076, 1084, 131}, {{131, 5}}, {131, 1076, 1084}, {}},
        {{151, 11, 141}, {{151, 10}, {141, 9}}, {151, 141, 11}, {151, 141}},
        // A part short of its count and with the smallest id goes to the front of the others, not of the ready ones.
        {{1076, 131, 141}, {{131, 5}, {141, 8}}, {141, 131, 1076}, {141}},
    };
    for (const Case& c : cases) {
        auto* bag = engine::make<UIBagList>(
            c.given, UIBagList::Handlers{
                         .countOf = [&c](int id) { return c.counts.contains(id) ? c.counts.at(id) : 3; },
                         .sell = [](int) {},
                         .act = [](int) {},
                     });
        engine::director().runningScene()->addChild(bag, 100);
        frames(8);
        EXPECT_EQ(shownOrder(bag, c.given), c.shown);
        EXPECT_EQ(ticksShown(bag), c.ticked.size());
        bag->removeFromParent();
    }
}

TEST_F(BagGrid, EachPageShowsItsKindsAndAPartStandsWithWhatItMakes)
{
    // Piece 131 makes the sword 31; 1084 is goods for sale, 1450 a luck bag.
    auto& made = const_cast<TABLES::TItemType&>(*TABLES::Item::find(31));
    const TABLES::ItemKind madeKind = made.kind;
    auto* bag = engine::make<UIBagList>(std::vector{11, 131, 1084, 1450}, UIBagList::Handlers{
                                                                              .countOf = [](int) { return 2; },
                                                                              .sell = [](int) {},
                                                                              .act = [](int) {},
                                                                          });
    engine::director().runningScene()->addChild(bag, 100);
    frames(4);
    // Turns to a page as a player does and reads the grid a frame later. All four items are asked
    // for each time, so one that shows up on the wrong page is noticed too.
    const auto onPage = [&](const char* tab) {
        tap(tab);
        frames(1);
        return shownOrder(bag, {11, 131, 1084, 1450});
    };
    // Piece 131 stands beside the sword 11 because what it makes is an equipment. Its own kind
    // would not bring it here.
    EXPECT_EQ(onPage("PageBtn_009_2"), (std::vector{11, 131}));
    EXPECT_EQ(onPage("PageBtn_009_5"), (std::vector{1084, 1450}));
    // The kind is changed while the bag stands open, and the next press of a tab already sorts by
    // it. The piece then leaves the equipment page and is found on the first page, which takes
    // everything.
    made.kind = TABLES::ItemKind::Piece; // a part that makes a part
    EXPECT_EQ(onPage("PageBtn_009_2"), (std::vector{11}));
    EXPECT_EQ(onPage("PageBtn_009_5"), (std::vector{1084, 1450})) << "the last page has no place for it";
    EXPECT_EQ(onPage("PageBtn_009_1"), (std::vector{11, 131, 1084, 1450}));
    made.kind = madeKind;
    bag->removeFromParent();
}

// The stack only reloads a built bag, which keeps its page; building it again on purpose starts it afresh.
TEST_F(BagGrid, ABagBuiltAgainOnPurposeEmptiesItsPanelAndShowsTheFirstPage)
{
    using uicontroler::CUIBagList;
    GameObjs::player().SetItemCount(11, 2);
    GameObjs::player().SetItemCount(1084, 5);
    CUIBagList::getInstance()->openUI();
    wait(1.5f);
    tap("PageBtn_009_5");
    frames(1);
    // The pointer stays in use across the reload and the second building, both of which work on
    // the view that is already there.
    auto* bag = dynamic_cast<View*>(CUIBagList::getInstance()->getUINodes().front());
    // A press on the cell fills the information panel with the item's name. That text is the trace
    // by which the later steps tell a panel that was closed from one that was emptied.
    hold(named(bag->find("ScrollView_1"), "ItemCom1084")->getWorldBox().centre(), 0);
    ASSERT_EQ(bag->text("InfomationPage/InfomationNode/Word_6")->getText(),
              ToWordString(TABLES::Item::find(1084)->nameWord));
    // The equipment must be hidden on the last page to begin with. Otherwise its showing after the
    // rebuild would say nothing about the page.
    ASSERT_FALSE(named(bag, "ItemCom11")->isVisible());

    CUIBagList::getInstance()->reloadUIData();
    wait(0.7f);
    EXPECT_FALSE(named(bag, "ItemCom11")->isVisible()) << "a reload keeps the page";
    EXPECT_FALSE(bag->text("InfomationPage/InfomationNode/Word_6")->getText().empty()) << "and only closes the panel";

    // Called directly, as a deliberate rebuild. Unlike the reload it wipes the panel's text and
    // goes back to the first page, where both items show again.
    CUIBagList::getInstance()->createUI();
    wait(0.7f);
    EXPECT_EQ(bag->text("InfomationPage/InfomationNode/Word_6")->getText(), "");
    EXPECT_TRUE(named(bag, "ItemCom11")->isVisible());
    EXPECT_TRUE(named(bag, "ItemCom1084")->isVisible());
    // The tab of the page being shown cannot be pressed, so whether a tab can be touched tells
    // which page the bag is on.
    EXPECT_FALSE(bag->find("PageBtn_009_1")->isTouchEnabled()) << "the first tab is the chosen one";
    EXPECT_TRUE(bag->find("PageBtn_009_5")->isTouchEnabled());
    CUIBagList::getInstance()->closeUI();
    wait(0.5f);
}

namespace {

// Opens the detail popup and reads its button. With no popup open the label reads as empty and the
// button as not touchable, so these helpers can be called at any time.
class ItemDetail : public PackedUi {
protected:
    static const View* popup()
    {
        const auto nodes = uicontroler::CUIItemDetail::getInstance()->getUINodes();
        return nodes.empty() ? nullptr : dynamic_cast<const View*>(nodes.front());
    }
    static std::string label() { return popup() ? std::string(popup()->text("Word_3")->getText()) : ""; }
    static bool actionTouchable() { return popup() && popup()->find("FrameBtn_052")->isTouchEnabled(); }

    /// What the plain detail of an item shows on its button, and what a press of it opens.
    struct Press {
        std::string label;
        bool made = false, searched = false;
    };
    // Opens the plain detail, reads the label and then presses the button. The label has to be
    // read first, since the press may put another popup on top. Whichever popup came up is closed
    // before the detail itself, so that the next call starts without either.
    Press pressPlainDetail(int itemId)
    {
        using namespace uicontroler;
        CUIItemDetail* detail = CUIItemDetail::getInstance();
        detail->openUI(itemId, EUIItemDetilType::Plain);
        wait(0.5f);
        Press press{label()};
        tap("FrameBtn_052");
        wait(0.5f);
        press.made = CUIItemsMix::getInstance()->isOnTop();
        press.searched = CUIItemSearch::getInstance()->isOnTop();
        if (press.made)
            CUIItemsMix::getInstance()->closeUI();
        if (press.searched)
            CUIItemSearch::getInstance()->closeUI();
        detail->closeUI();
        wait(0.5f);
        return press;
    }
};

constexpr int kMadeSword = 31, kPlainSword = 11;

} // namespace

TEST_F(ItemDetail, TheButtonMakesFindsOrDressesAsTheItemAndTheSlotAllow)
{
    using namespace uicontroler;
    // Word 348 is the label for making an item and 350 the one for finding it. The sword 31 has a
    // recipe and 11 has none, and the label must agree with the popup that the press really opens.
    const Press made = pressPlainDetail(kMadeSword);
    EXPECT_EQ(made.label, ToWordString(348));
    EXPECT_TRUE(made.made) << "an item with a recipe is made";
    const Press searched = pressPlainDetail(kPlainSword);
    EXPECT_EQ(searched.label, ToWordString(350));
    EXPECT_TRUE(searched.searched) << "one without is searched for";

    CUIItemDetail* detail = CUIItemDetail::getInstance();

    // The getter captures this variable by reference, so assigning to it later changes what the
    // popup is told about the slot.
    EHeroEquipStatus status = EHeroEquipStatus::LevelShort;
    detail->openUI(kPlainSword, CUIItemDetail::typeOfStatus(status));
    // The slot and its getter are handed over after the opening. The type chosen from the status
    // at the opening decides what shows until a refresh asks the getter.
    detail->setEquipIndex(0);
    detail->setUpdateEquipStatusEvent([&status](int) { return status; });
    wait(0.5f);
    EXPECT_EQ(label(), ToWordString(339));
    EXPECT_FALSE(actionTouchable()) << "the hero's level is too low";
    EXPECT_FALSE(detail->getUINewbieState());

    // The new status is not noticed by itself. Raising the version of the hero data and then
    // refreshing makes the popup ask again, and the button comes alive while its label stays 339.
    status = EHeroEquipStatus::Wearable;
    GameObjs::GetPlayerInfoMgr().IncHeroDataVer(); // the hero has risen a level
    detail->setRefresh();                          // as the hero data event does
    EXPECT_EQ(label(), ToWordString(339));
    EXPECT_TRUE(actionTouchable()) << "a change of the heroes lets the slot's state decide again";
    EXPECT_TRUE(detail->getUINewbieState());
    detail->closeUI();
    wait(0.5f);

    // The getter from the slot has not been taken away and would still answer that the item is
    // wearable, which would turn the label into 339. A plain opening must keep 348 through the
    // same refresh.
    detail->openUI(kMadeSword, EUIItemDetilType::Plain);
    wait(0.5f);
    GameObjs::GetPlayerInfoMgr().IncHeroDataVer();
    detail->setRefresh();
    EXPECT_EQ(label(), ToWordString(348)) << "the last slot's getter answers for that slot alone";
    detail->closeUI();
}

// A slot's item opened as one to make offers to make it, whatever its record holds; a status the hero page does not
// name leaves the popup as it was.
TEST_F(ItemDetail, AnItemToMakeSaysSoAndAStatusWithoutAMeaningKeepsTheType)
{
    using namespace uicontroler;
    CUIItemDetail* detail = CUIItemDetail::getInstance();
    // Item 11 has no recipe, and a plain opening would offer to search for it. The type passed at
    // the opening overrides that.
    detail->openUI(kPlainSword, EUIItemDetilType::Mixable);
    wait(0.5f);
    EXPECT_EQ(label(), ToWordString(348));

    EHeroEquipStatus status = EHeroEquipStatus::LevelShort;
    detail->setUpdateEquipStatusEvent([&status](int) { return status; });
    // These numbers stand for no status that leads to a detail type. The version is raised in each
    // round, so the getter is asked anew and its answer, not a skipped refresh, is what leaves the
    // type unchanged.
    for (const int unnamed : {4, 5, 200}) {
        status = static_cast<EHeroEquipStatus>(unnamed);
        GameObjs::GetPlayerInfoMgr().IncHeroDataVer();
        detail->setRefresh();
        EXPECT_EQ(detail->getDetailType(), EUIItemDetilType::Mixable) << unnamed;
        EXPECT_EQ(label(), ToWordString(348)) << unnamed;
    }
    detail->closeUI();
    wait(0.5f);
}

// The detail calls an item mixable when any entry of its recipe names a material; synthesis shows a recipe from its
// first entry, so the button of an item whose first entry is empty still searches.
TEST_F(ItemDetail, CallsAnItemMixableByAnyEntryAndMakesOnlyFromTheFirst)
{
    using namespace uicontroler;
    auto& sword = const_cast<TABLES::TItemType&>(*TABLES::Item::find(kPlainSword));
    // A copy of the whole recipe, needed to put the record back at the end, since the cases that
    // follow read the same item.
    const auto recipe = sword.recipe;
    sword.recipe = {};
    // Entry 0 is left empty and entry 1 asks for one of item 31. The test for any material then
    // says yes, while the one for the first entry says no, which is how the label and the action
    // come apart.
    sword.recipe[1] = {kMadeSword, 1};

    EXPECT_TRUE(CUIItemDetail::isCanMix(kPlainSword));
    const Press press = pressPlainDetail(kPlainSword);
    EXPECT_EQ(press.label, ToWordString(348));
    EXPECT_TRUE(press.searched) << "synthesis would find no first entry to show";
    EXPECT_FALSE(press.made);
    sword.recipe = recipe;
}

// The bonuses and the description stand one below the other from the foot of a list as high as they need, which the
// list's frame raises when they need less.
TEST_F(ItemDetail, LaysItsTextsOutFromTheFootOfAListAsHighAsTheyNeed)
{
    using namespace uicontroler;
    CUIItemDetail::getInstance()->openUI(kPlainSword, EUIItemDetilType::Plain);
    wait(0.5f);
    const auto* scroll = popup()->find<engine::ScrollView>("ScrollView");
    const engine::Text* bonuses = popup()->text("ScrollView/Word_1");
    const engine::Text* words = popup()->text("ScrollView/Word_2");
    // The 25 is 10 above the bonuses and 15 below the description. With texts 100 and 40 high the
    // list needs 165: the bonuses hang from 155, the description from 55, and it ends at 15.
    const float needed = bonuses->getContentSize().height + words->getContentSize().height + 25;
    // Only texts shorter than the frame can tell the two layouts apart. If they filled it, placing
    // them from the needed height or from the frame's height would come to much the same.
    ASSERT_LT(needed, scroll->getContentSize().height) << "a sword whose texts fill the list shows nothing here";
    EXPECT_FLOAT_EQ(bonuses->getPositionY(), needed - 10);
    EXPECT_FLOAT_EQ(words->getPositionY(), needed - 10 - bonuses->getContentSize().height);
    CUIItemDetail::getInstance()->closeUI();
    wait(0.5f);
}

namespace {

// Reads the page where rune stones are composed. The text helper expects the page to be open and
// does not check for it, so open the page before calling it.
class RuneStoneCompose : public PackedUi {
protected:
    static const View* screen()
    {
        const auto nodes = uicontroler::CUIRuneStoneCompose::getInstance()->getUINodes();
        return nodes.empty() ? nullptr : dynamic_cast<const View*>(nodes.front());
    }
    static std::string textOf(const std::string& path) { return std::string(screen()->text(path)->getText()); }
};

// Each grade is made of three stones of the grade below; 1612 costs 200 red crystals, and so does 1622.
constexpr int kBear1 = 1611, kWolf1 = 1621, kBear5 = 1615;
constexpr int kTooFewStones = 45136, kTopGrade = 45137; // words

} // namespace

TEST_F(RuneStoneCompose, TakesAtMostFourOfTheChosenStoneAndGivesThemBackForAnother)
{
    auto* compose = uicontroler::CUIRuneStoneCompose::getInstance();
    GameObjs::player().SetItemCount(kBear1, 6);
    GameObjs::player().SetItemCount(kWolf1, 2);
    GameObjs::player().SetItemCount(kBear5, 1);
    // Enough for the 200 that a stone costs, so that the refusals below are about the stones and
    // not about the crystals.
    GameObjs::player().setRedCrystal(1000);
    ASSERT_TRUE(compose->openUI());
    wait(0.5f);

    // Four of the six stones are laid in and two stay in the working bag, which the cell shows as
    // well. The text "6 / 4" keeps the number held on the left and the most that can be laid in on
    // the right.
    compose->touchComposeRuneStoneCom(kBear1);
    EXPECT_EQ(compose->workingBag().at(kBear1), 2);
    EXPECT_EQ(textOf("Word_12"), "6 / 4");
    EXPECT_EQ(textOf("Word_11"), "X 200");
    EXPECT_EQ(textOf(fmt::format("ScrollView/RuneStone{}/Word_2", kBear1)), "2");

    // Another choice first returns the four bears, 2 + 4 = 6, and then takes both wolves. The
    // entry for the wolves stays in the bag at 0, so it can still be looked up.
    compose->touchComposeRuneStoneCom(kWolf1);
    EXPECT_EQ(compose->workingBag().at(kBear1), 6) << "the first choice's stones are back";
    EXPECT_EQ(textOf(fmt::format("ScrollView/RuneStone{}/Word_2", kBear1)), "6");
    EXPECT_EQ(compose->workingBag().at(kWolf1), 0) << "an entry taken to nothing stays";
    EXPECT_EQ(textOf("Word_12"), "2 / 4");

    compose->touchComposeBtn();
    EXPECT_TRUE(shown(ToWordString(kTooFewStones))) << "two stones are too few";
    // The refused stone does not replace the choice: the wolves remain selected. The player's own
    // count also remains 2, because the laying in is done in the working bag alone.
    compose->touchComposeRuneStoneCom(kBear5);
    EXPECT_TRUE(shown(ToWordString(kTopGrade))) << "the top grade makes nothing";
    EXPECT_EQ(compose->selected(), kWolf1);
    EXPECT_EQ(GameObjs::player().GetItemCount(kWolf1), 2) << "nothing changes until the server agrees";
    compose->closeUI();
}

// The tip of a held stone hangs the cell's height above it in the page's own measure, so on a short screen, where the
// page is drawn smaller, it comes down with the page.
TEST_F(RuneStoneCompose, HangsAHeldStonesTipAtTheCellsHeightInThePagesScale)
{
    using engine::viewport;
    auto* compose = uicontroler::CUIRuneStoneCompose::getInstance();
    auto* tip = uicontroler::CUIItemInfomation::getInstance();
    GameObjs::player().SetItemCount(kWolf1, 2);
    std::vector<float> rises;
    std::vector<float> scales;
    float cellHeight = 0;
    // The first height is that of the design, where the page is drawn at full size. The second is
    // shorter and forces a smaller scale.
    for (const float height : {1136.0f, 960.0f}) {
        viewport().setFrameSize({640, height});
        viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        compose->destroyUI(); // the page fits itself to the screen once, when built
        ASSERT_TRUE(compose->openUI());
        wait(0.5f);
        const engine::Widget* cell = screen()->find<engine::Widget>(fmt::format("ScrollView/RuneStone{}/Grid", kWolf1));
        const engine::Rect box = cell->getWorldBox();
        // The touch is left down on purpose, because the tip is up only while the finger rests on
        // the cell.
        engine::input().touch(engine::TouchPhase::Began, 0, box.centre());
        wait(0.5f);
        const auto tips = tip->getUINodes();
        ASSERT_TRUE(!tips.empty() && tips.front()->isVisible()) << "the tip shows while the finger rests, " << height;
        const engine::Vec2 at = tips.front()->getPosition();
        // The cell's lower left corner in world measure. The tip's position is compared with it,
        // so the cell's place on either screen drops out of the result.
        const engine::Vec2 corner = cell->localToWorld({0, 0});
        EXPECT_FLOAT_EQ(at.x, corner.x) << height;
        rises.push_back(at.y - corner.y);
        cellHeight = cell->getContentSize().height;
        scales.push_back(screen()->root()->getScaleY());
        // Ends the touch as cancelled and not as a release on the stone, and then closes the page,
        // so the second round starts without a finger down.
        engine::input().touch(engine::TouchPhase::Cancelled, 0, box.centre());
        frames(1);
        compose->closeUI();
        wait(0.5f);
    }
    // The screen size is shared with the other cases, so it is set back. The page is destroyed as
    // well, or it would keep the small scale it was built with.
    viewport().setFrameSize({640, 1136});
    viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
    compose->destroyUI();
    ASSERT_LT(scales[1], 1) << "the page is drawn smaller on the short screen";
    // The tip sits a fixed way off its anchor, which the difference of the two rises leaves out.
    EXPECT_NEAR(rises[0] - rises[1], cellHeight * (1 - scales[1]), 0.5f);
}

namespace {

class ItemsMix : public PackedUi {};

} // namespace

// Item 41 is made of item 31 and pieces, and item 31 of item 21, which has no recipe, and pieces.
TEST_F(ItemsMix, ClosingThePopupForgetsTheTrailThatItWalkedDown)
{
    using uicontroler::CUIItemsMix;
    CUIItemsMix* mix = CUIItemsMix::getInstance();
    mix->openUI(41, CUIItemsMix::EMixUIType::FromBag);
    wait(0.5f);
    // Place 1 of a recipe is the item being made and the places after it are materials. This press
    // is on item 31, which has a recipe of its own and so is added to the trail behind 41.
    tap("ItemGrid_3");
    wait(0.5f);
    EXPECT_EQ(mix->getHintItemsIDs(), (std::vector{41, 31})) << "a material with a recipe opens in place";
    mix->closeUI();
    wait(0.5f);
    EXPECT_TRUE(mix->getHintItemsIDs().empty());
    EXPECT_EQ(mix->getTopHintItemID(), -1);
}

TEST_F(ItemsMix, HoldingTheMostOfAnItemRefusesWithTheFirstRecordOfItsWordAlone)
{
    using uicontroler::CUIItemsMix;
    constexpr int kHoldsTheMost = 30;
    auto& word = const_cast<TABLES::TUIWordType&>(*TABLES::UIWord::find(kHoldsTheMost));
    // The old link is kept by the exchange, to be put back below. With the false one in place, a
    // message that followed the chain would include the text of word 31, so its absence shows that
    // the chain is not followed.
    const auto continued = std::exchange(word.next, 31); // as if the text went on in another record
    GameObjs::player().SetItemCount(41, 999);

    CUIItemsMix::getInstance()->openUI(41, CUIItemsMix::EMixUIType::FromBag);
    wait(0.5f);
    tap("FrameBtn_052");
    frames(2);
    // Looks for a widget with exactly the first record's text. The second check rules out the
    // continuation standing in a widget of its own.
    EXPECT_NE(shown(std::string(word.text.view())), nullptr);
    EXPECT_EQ(shown(std::string(TABLES::UIWord::find(31)->text.view())), nullptr) << "the continuation is not shown";

    // The message is closed separately from the mix popup. The word and the player's count are
    // shared with the other cases, so both are put back as well.
    uicontroler::CUIShowMessage::getInstance()->close();
    word.next = continued;
    GameObjs::player().SetItemCount(41, 0);
    CUIItemsMix::getInstance()->closeUI();
}

TEST_F(ItemsMix, AMixFromTheItemDetailStepsBackAlongTheTrailAndThenCloses)
{
    using uicontroler::CUIItemsMix;
    CUIItemsMix* mix = CUIItemsMix::getInstance();
    mix->openUI(41, CUIItemsMix::EMixUIType::FromItemDetail);
    wait(0.5f);
    tap("ItemGrid_3");
    wait(0.5f);
    ASSERT_EQ(mix->getHintItemsIDs(), (std::vector{41, 31}));

    // Stands in for the moment when the server has confirmed the making. The last item of the
    // trail is dropped, and the popup turns to the one before it instead of closing.
    mix->ShowAnimation(); // item 31 has been made
    EXPECT_EQ(mix->getHintItemsIDs(), (std::vector{41}));
    EXPECT_NE(shown(std::string(TABLES::UIWord::find(TABLES::Item::find(41)->nameWord)->text.view())), nullptr)
        << "the recipe of the item above it shows again";
    wait(0.5f);
    EXPECT_TRUE(mix->isOnTop());

    // Item 41 is the last on the trail, so the popup now closes, but not at once: it is still
    // there after half a second and gone after a full one.
    mix->ShowAnimation(); // and then item 41
    wait(0.5f);
    EXPECT_TRUE(mix->isOnTop()) << "the popup stays a moment for the animation";
    wait(0.5f);
    EXPECT_FALSE(mix->isOnTop());
    EXPECT_TRUE(mix->getHintItemsIDs().empty());
}

TEST_F(ItemsMix, AMixFromTheBagStaysOnItsRecipe)
{
    using uicontroler::CUIItemsMix;
    CUIItemsMix* mix = CUIItemsMix::getInstance();
    mix->openUI(41, CUIItemsMix::EMixUIType::FromBag);
    wait(0.5f);
    // The same call as from the item detail, but opened from the bag. The wait of 1.5 seconds is
    // longer than the delay after which the other opening closes, so a late closing would be
    // caught.
    mix->ShowAnimation();
    wait(1.5f);
    EXPECT_TRUE(mix->isOnTop());
    EXPECT_EQ(mix->getHintItemsIDs(), (std::vector{41}));
    mix->closeUI();
}

// What is held of a material that two entries need is handed out to them in turn, unless it is enough for both.
TEST_F(ItemsMix, AMaterialThatTwoEntriesNeedSharesWhatIsHeld)
{
    using uicontroler::CUIItemsMix;
    constexpr int kMaterial = 31;
    auto& item = const_cast<TABLES::TItemType&>(*TABLES::Item::find(41));
    // Copied before the recipe is replaced by two entries for the same material, so that it can be
    // put back afterwards.
    const auto recipe = item.recipe;
    item.recipe = {};
    item.recipe[0] = {kMaterial, 3};
    item.recipe[1] = {kMaterial, 3};

    const struct {
        int held;
        const char *first, *second;
    } cases[] = {{4, "4/3", "1/3"}, {2, "2/3", "0/3"}, {10, "10/3", "10/3"}};
    for (const auto& c : cases) {
        GameObjs::player().SetItemCount(kMaterial, c.held);
        CUIItemsMix::getInstance()->openUI(41, CUIItemsMix::EMixUIType::FromBag);
        wait(0.5f);
        // The panel for recipes of two materials. The counts are then looked up inside it, because
        // names such as Word_1 occur in other panels and views as well.
        engine::Widget* counts = shown("Type_2");
        ASSERT_NE(counts, nullptr);
        EXPECT_EQ(shown("Word_1", counts)->shownText(), c.first) << c.held;
        EXPECT_EQ(shown("Word_2", counts)->shownText(), c.second) << c.held;
        CUIItemsMix::getInstance()->closeUI();
        wait(0.5f);
    }
    item.recipe = recipe;
    GameObjs::player().SetItemCount(kMaterial, 0);
}

// A recipe's cells sit in from their places' lower left corners, in the places' own measure: the item's by 7, each
// material's by 5.
TEST_F(ItemsMix, ARecipesCellsSitInFromTheCornersOfTheirPlaces)
{
    using uicontroler::CUIItemsMix;
    CUIItemsMix* mix = CUIItemsMix::getInstance();
    mix->openUI(41, CUIItemsMix::EMixUIType::FromBag);
    wait(0.5f);
    // Goes through the panels for one to four materials and not just the one that item 41 needs,
    // so cells must stand ready in the others too. A panel for n materials has n + 1 places, the
    // first being for the item made.
    for (int materials = 1; materials <= 4; ++materials) {
        const std::string panel = fmt::format("Type_{}", materials);
        const auto* part = mix->view()->find<engine::Widget>(panel);
        EXPECT_EQ(part->getAnchorPoint(), engine::Vec2(0, 0)) << panel;
        for (int place = 1; place <= materials + 1; ++place) {
            const std::string path = fmt::format("{}/ItemGrid_{}", panel, place);
            const auto* grid = mix->view()->find<engine::Widget>(path);
            const float inset = place == 1 ? 7 : 5;
            // Exactly one child is required, since the next line takes the first. A second one
            // would mean that a cell had been added without the old one being removed.
            ASSERT_EQ(grid->getChildren().size(), 1u) << path;
            const engine::Node* cell = grid->getChildren().front();
            EXPECT_EQ(cell->getPosition(), engine::Vec2(inset, inset)) << path;
            EXPECT_EQ(cell->getAnchorPoint(), engine::Vec2(0, 0)) << path;
        }
    }
    mix->closeUI();
}

namespace {

class EquipMagic : public PackedUi {};

} // namespace

TEST_F(EquipMagic, ThePickerListsOwnHeroesInTableOrderAndTakesOnlyWhatTheFilterOfAFilteredOpeningTakes)
{
    using uicontroler::CUIEquipMagicSelectHero;
    using Listed = std::vector<std::pair<int, bool>>;
    PlayerInfoMgr& heroes = GameObjs::GetPlayerInfoMgr();
    // Added in an order unlike the table's, so that the sorted list checked below cannot come from
    // the order of adding.
    for (const int heroId : {3, 1, 2})
        heroes.AddHero(heroes.CreateHeroByHeroID(heroId));
    const int step = heroes.GetHero(1)->GetStepLv();
    CUIEquipMagicSelectHero* picker = CUIEquipMagicSelectHero::getInstance();
    const auto listed = [picker] {
        Listed list;
        for (const auto& hero : picker->getHeroIDList())
            list.emplace_back(hero.heroId, hero.taken);
        return list;
    };

    // The filter is a member of the picker and stays set after the closing. It marks hero 2 as
    // taken in the filtered opening, and in the opening for all heroes it must have no effect,
    // though it is still there.
    picker->filter = [](int heroId) { return heroId == 2; };
    picker->openUI(CUIEquipMagicSelectHero::ESelectUIType::Filtered, step);
    EXPECT_EQ(listed(), (Listed{{1, false}, {2, true}, {3, false}}));
    picker->closeUI();
    picker->openUI(CUIEquipMagicSelectHero::ESelectUIType::All, 0);
    EXPECT_EQ(listed(), (Listed{{1, false}, {2, false}, {3, false}})) << "the filter left behind is not asked";
    picker->closeUI();
    // The second argument is the lowest step that a hero may have. One above the step of hero 1
    // leaves nobody, so the list is empty and not merely marked.
    picker->openUI(CUIEquipMagicSelectHero::ESelectUIType::All, step + 1);
    EXPECT_TRUE(listed().empty()) << "every hero is below the step";
    picker->closeUI();
}

TEST_F(EquipMagic, TheFeedingScreenOfAHeroWithoutAnEquipmentRecordIsNotBuilt)
{
    using uicontroler::CUIEquipMagic2;
    PlayerInfoMgr& heroes = GameObjs::GetPlayerInfoMgr();
    heroes.AddHero(heroes.CreateHeroByHeroID(1));
    const int step = heroes.GetHero(1)->GetStepLv();
    // Makes sure that hero 1 does have a record for his step. Without it the screen would stay
    // unbuilt for both heroes, and the comparison would prove nothing.
    ASSERT_NE(TABLES::HeroStep::find(TABLES::THeroStepType::idOf(1, step)), nullptr);

    CUIEquipMagic2::getInstance()->openUI(2, 0); // not owned, so no step and no equipment
    frames(2);
    EXPECT_EQ(CUIEquipMagic2::getInstance()->view(), nullptr);
    // Closed even though no view was built, so that the opening for hero 1 does not meet the
    // refused one.
    CUIEquipMagic2::getInstance()->closeUI();
    CUIEquipMagic2::getInstance()->openUI(1, 0);
    frames(2);
    EXPECT_NE(CUIEquipMagic2::getInstance()->view(), nullptr);
    CUIEquipMagic2::getInstance()->closeUI();
}

TEST_F(EquipMagic, ThePageForgetsItsHeroOnlyWhenItOpensOrIsBuiltAfresh)
{
    using uicontroler::CUIEquipMagic1;
    PlayerInfoMgr& heroes = GameObjs::GetPlayerInfoMgr();
    heroes.AddHero(heroes.CreateHeroByHeroID(1));
    const std::string heroName = ToWordString(TABLES::Hero::find(1)->nameWord);
    const std::string noHeroHint = ToWordString(213);
    CUIEquipMagic1* page = CUIEquipMagic1::getInstance();
    // Reads the name from the view each time it is called, so it can follow the page through
    // reloads and rebuilding.
    const auto shownHero = [page] { return std::string(page->view()->text("Word_1")->getText()); };

    ASSERT_TRUE(page->openUI());
    wait(1);
    page->UpdateInfo(1);
    ASSERT_EQ(shownHero(), heroName);
    EXPECT_FALSE(page->openUI()) << "the page is on top already";
    EXPECT_EQ(page->chosenHero(), 1) << "a refused opening keeps the hero";
    EXPECT_EQ(shownHero(), heroName);

    page->reloadUIData();
    EXPECT_EQ(shownHero(), heroName) << "a reload shows the chosen hero again";
    // A hero is chosen once more right before the rebuild, so the 0 that follows is surely the
    // work of the rebuild itself. The name is then empty and the hint asks for a hero again.
    page->UpdateInfo(1);
    page->createUI();
    EXPECT_EQ(page->chosenHero(), 0);
    EXPECT_EQ(shownHero(), "");
    EXPECT_EQ(page->view()->text("Word_10")->getText(), noHeroHint);
    page->closeUI();
    wait(0.5f);
}

// A piece's hint, level name and Enchant button follow its quality and its equip magic state (1 + the level).
TEST_F(EquipMagic, APieceShowsItsHintLevelNameAndButtonByItsQualityAndLevel)
{
    PlayerInfoMgr& heroes = GameObjs::GetPlayerInfoMgr();
    heroes.AddHero(heroes.CreateHeroByHeroID(1));
    // The first step whose first piece takes equip magic.
    Hero& hero = *heroes.GetHero(1);
    // Raises the hero step by step until the piece in place 0 has an equip magic record. The bound
    // of 20 ends the search when no step has one, and the assertion below then reports it.
    for (int step = hero.GetStepLv(); step < 20 && !TABLES::EquipMagic::find(hero.equipItemId(0)); ++step)
        hero.SetStepLv(static_cast<std::uint8_t>(step + 1));
    const int piece = hero.equipItemId(0);
    ASSERT_NE(TABLES::EquipMagic::find(piece), nullptr);
    auto& item = const_cast<TABLES::TItemType&>(*TABLES::Item::find(piece));
    const auto quality = item.quality;

    // The page asks for the state through a handler that reads this variable, so one page can be
    // taken through all the cases without changing the hero's data.
    int state = 0;
    auto* page = engine::make<UIEquipMagic1>(UIEquipMagic1::Handlers{
        .stateOf = [&state](int, int) { return state; },
        .stepOf = [](int heroId) { return GameObjs::GetPlayerInfoMgr().GetHero(heroId)->GetStepLv(); },
        .starOf = [](int) { return 1; },
        .feed = [](int, int) {},
        .pickHero = [] {},
        .exit = [] {},
    });
    engine::director().runningScene()->addChild(page);

    const struct {
        int quality, state;
        const char *hint, *levelName; // none when hidden
        bool feeds;
    } cases[] = {
        {3, 1, "Enchanting a piece adds to each of its attributes.", nullptr, true},
        {3, 2, "Enchanting a piece adds to each of its attributes.", "Enchantment I", true},
        {3, 3, "Enchanting a piece adds to each of its attributes.", "Enchantment II", true},
        {3, 4, "This piece is fully enchanted.", "Enchantment III", false},
        {2, 2, "This piece is fully enchanted.", "Enchantment I", false},
        {4, 6, "This piece is fully enchanted.", "Enchantment V", false},
        {1, 1, "This piece takes no enchantment.", nullptr, true},
        {5, 3, "This piece takes no enchantment.", nullptr, true},
    };
    for (const auto& c : cases) {
        item.quality = static_cast<std::uint8_t>(c.quality);
        state = c.state;
        // The order matters: the old hero and piece are cleared, the hero is chosen, and then his
        // piece in place 0. Each round thus reads the quality and the state afresh.
        page->CleanInfo();
        page->UpdateInfo(1);
        page->SetItemInfo(0);
        wait(0.5f);
        EXPECT_EQ(page->text("Word_10")->getText(), c.hint) << c.quality << ' ' << c.state;
        const engine::Text* levelName = page->text("Word_9");
        EXPECT_EQ(levelName->isVisible(), c.levelName != nullptr) << c.quality << ' ' << c.state;
        // A null name means that the text is hidden, and a null pointer must not be compared as a
        // string.
        if (c.levelName) {
            EXPECT_EQ(levelName->getText(), c.levelName) << c.quality << ' ' << c.state;
        }
        EXPECT_EQ(page->find("FrameBtn_054_2")->isTouchEnabled(), c.feeds) << c.quality << ' ' << c.state;
    }
    item.quality = quality;
    page->removeFromParent();
}

// The feeding page shows a piece's stars, lit to its level, out of 2 x quality - 3, as many as the item cell holds.
TEST_F(EquipMagic, TheFedPieceShowsTwoEmptyStarsAQualityStep)
{
    const int piece = TABLES::EquipMagic::all().front().id;
    auto& item = const_cast<TABLES::TItemType&>(*TABLES::Item::find(piece));
    const auto quality = item.quality;
    auto* page = engine::make<UIEquipMagic2>(piece, std::vector<int>{},
                                             UIEquipMagic2::Handlers{
                                                 .state = [] { return 2; }, // level 1
                                                 .exp = [] { return 0; },
                                                 .countOf = [](int) { return 0; },
                                                 .feed = [](const UIEquipMagic2::Selection&) { return true; },
                                                 .buyRest = [](int) { return false; },
                                                 .gameMoney = [] { return 0; },
                                                 .crystals = [] { return 0; },
                                                 .exit = [] {},
                                             });
    engine::director().runningScene()->addChild(page);
    const auto* stars = dynamic_cast<const UIItem*>(page->find<engine::Node>("ItemGrid")->getChildByName("Equip"));
    ASSERT_NE(stars, nullptr);
    // Each place has two pictures: the empty star, and with the suffix "_1" the lit one. The two
    // are counted separately over the five places that a cell has.
    const auto shown = [stars](std::string_view suffix) {
        int count = 0;
        for (int star = 1; star <= 5; ++star)
            count += stars->find<engine::Node>(fmt::format("Star_{}{}", star, suffix))->isVisible() ? 1 : 0;
        return count;
    };
    const struct {
        int quality, empty;
    } cases[] = {{1, 0}, {2, 1}, {3, 3}, {4, 5}, {5, 5}};
    for (const auto& c : cases) {
        item.quality = static_cast<std::uint8_t>(c.quality);
        // The new quality is in the table record, which the page reads again only when it is
        // updated.
        page->UpdateInfo(piece);
        EXPECT_EQ(shown(""), c.empty) << c.quality;
        EXPECT_EQ(shown("_1"), 1) << c.quality;
    }
    item.quality = quality;
    page->removeFromParent();
}

namespace {

// The row of an open battle that shows its difficulty, not played today, of five plays a day.
UIItemSearch_com* openRow(int layoutId, SelectBattleType battle)
{
    const UIItemSearch_com::Stage stage{.entry = 0,
                                        .layoutId = layoutId,
                                        .battle = battle,
                                        .showsDifficulty = true,
                                        .open = true,
                                        .stars = 0,
                                        .plays = 0,
                                        .mostPlays = 5};
    // The handler does nothing, because the cases look at the row and never press it.
    return engine::make<UIItemSearch_com>(stage, [](const UIItemSearch_com::Stage&) {});
}

} // namespace

// The row draws an elite battle's boss at (model size - 350) / 1000, on its plinth; every boss of the sample's elite
// stages must then stand wholly inside its row.
TEST_F(ItemSearch, AnEliteRowDrawsItsBossAtItsModelSizeLess350ThousandthsWithinTheRow)
{
    // Counts the bosses really examined. The loops skip whatever is missing, so without the check
    // at the end they could pass without having looked at one.
    int rows = 0;
    for (const auto& chapter : TABLES::StageLayout::all()) {
        // Column 1 holds the elite stages. A chapter without a layout there gives null, and the
        // inner loop then does not run at all.
        const auto* layout = TABLES::StageDifficultyLayout::find(chapter.columns[1].stageSet);
        for (int step = 1; layout && step <= layout->stepCount; ++step) {
            // The boss is reached through a chain of tables, from the step to its battle, to the
            // boss wave's layout and to the boss. Each link may be null, and the rest is then
            // skipped. Steps count from 1.
            const auto* battle = TABLES::BattleData::find(layout->step(step)->battle);
            const auto* wave = battle ? TABLES::NPCLayout::find(battle->bossWave().npcLayout) : nullptr;
            const auto* boss = wave ? TABLES::NPC::find(wave->boss) : nullptr;
            if (!boss)
                continue;
            auto* row = openRow(layout->id, {LevelType::Elite, chapter.id, step, battle->id});
            const engine::Node* figure = row->root()->getChildByName("spine");
            ASSERT_TRUE(figure) << "boss " << boss->id;
            // A scale of 0 in the record stands for the normal size of 1000, which is drawn at
            // (1000 - 350) / 1000 = 0.65. A boss of 1200 is drawn at 0.85.
            const float size = boss->scale != 0 ? boss->scale.get() : 1000.0f;
            EXPECT_FLOAT_EQ(figure->getScaleY(), (size - 350) / 1000) << "boss " << boss->id;
            EXPECT_EQ(figure->getPosition(), engine::Vec2(78, 60));
            // The box is measured in the row's own space, with the foot of the row at 0. The drawn
            // figure, scale included, has to fit between that and the row's height.
            const engine::Rect box = figure->getBoundingBox();
            EXPECT_LE(box.top(), row->getContentSize().height) << boss->skeleton.str() << " stands above its row";
            EXPECT_GE(box.bottom(), 0) << boss->skeleton.str();
            ++rows;
        }
    }
    EXPECT_GT(rows, 20) << "the sample has an elite stage set in every chapter";
}

// Each of the row's pictures is its own frame, found in the sheet where it lies, so that no row asks the picture
// manager for a frame that no sheet holds.
TEST_F(ItemSearch, ARowShowsEachPictureByItsOwnFrameAndMissesNone)
{
    std::vector<std::string> misses;
    // Takes over the log for the length of the case and keeps the lines that report a missing
    // frame. The former sink is put back before the list is read, since the new one refers to a
    // local variable.
    const auto oldSink = engine::setLogSink([&misses](std::string_view line) {
        if (line.find("not have") != std::string_view::npos)
            misses.emplace_back(line);
    });
    const auto& chapter = TABLES::StageLayout::all().front();
    for (const LevelType type : {LevelType::Normal, LevelType::Elite}) {
        // The battle types count from 1 and the columns from 0, so the elite type reads column 1.
        // Both types are tried, because they draw different rows.
        const auto* layout = TABLES::StageDifficultyLayout::find(chapter.columns[static_cast<int>(type) - 1].stageSet);
        ASSERT_TRUE(layout);
        auto* row = openRow(layout->id, {type, chapter.id, 1, layout->step(1)->battle});
        // Pairs a widget with the frame it must show. They usually share a name, but UI_009_028
        // shows UI_009_044.pkm and Frame_050 shows Frame_050_1.pkm, so the frame cannot be derived
        // from the widget's name.
        for (const auto& [widget, frame] : {std::pair{"UI_009_003", "UI_009_003.pkm"},
                                            {"UI_009_028", "UI_009_044.pkm"},
                                            {"UI_000_091", "UI_000_091.pkm"},
                                            {"Frame_037_1", "Frame_037_1.pkm"},
                                            {"Frame_050", "Frame_050_1.pkm"}})
            EXPECT_EQ(row->find<engine::ImageView>(widget)->shownPicture(), frame) << widget;
    }
    engine::setLogSink(oldSink);
    EXPECT_THAT(misses, testing::IsEmpty());
}
