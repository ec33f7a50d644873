/*
 * Checks the hero list, the hero page with its skill rows, upgrade panels and tips, and the recipe
 * and property arithmetic behind them. The plain tests fill small tables by hand and drop the
 * global hero model when they end. The fixture's tests work on the sample tables: they give the
 * player heroes, open a screen through its singleton, let time pass and read the node tree through
 * the helpers below. Server answers are played by calling the reply functions directly. New tables
 * are imitated by taking a table's records out, editing them and setting them again, and the
 * screens must cope with what is then lacking.
 */
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PlayerTypes.h"
#include "engine/widgets/ScrollView.h"
#include "replies/Replies.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/hero/detail/HeroPopups.h"
#include "screens/hero/detail/HeroProperties.h"
#include "screens/hero/detail/UIHeroInfo_com.h"
#include "screens/hero/detail/UpgradePanels.h"
#include "screens/hero/list/CUIHeroList.h"
#include "screens/hero/list/HeroListCells.h"
#include "screens/hero/skill/CUISkillInfoCom.h"
#include "screens/hero/skill/SkillText.h"
#include "screens/item/detail/CUIItemDetail.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "tests/support/TestTables.h"
#include "tests/ui/PackedUi.h"
#include "ui/core/GuidePort.h"
#include "ui/text/Fonts.h"
#include "ui/text/TextManager.h"
#include "ui/widgets/UIItemCom.h"

#include <gtest/gtest.h>

using namespace uicontroler;

namespace {

constexpr int kShade = 12;

/// Every shown node below `root` of that class, in the order of the tree.
template <class Kind>
std::vector<Kind*> allOf(engine::Node* root)
{
    std::vector<Kind*> found;
    // A hidden node cuts off its whole subtree, so a visible child of a hidden parent is not
    // found. A node goes in before its children, which makes front() the first match from the root
    // down.
    if (!root->isVisible())
        return found;
    if (auto* node = dynamic_cast<Kind*>(root))
        found.push_back(node);
    for (engine::Node* child : root->getChildren())
        for (Kind* inner : allOf<Kind>(child))
            found.push_back(inner);
    return found;
}

/// The shown texts of a node and of all below it, one a line.
std::string textsOf(engine::Node* root)
{
    // The line feed after each text lets a caller pin the end of a text: "Equip\n" is not found in
    // a text that reads "Equipment".
    std::string lines;
    for (const engine::Text* text : allOf<engine::Text>(root))
        if (!text->getText().empty())
            lines += std::string(text->getText()) + "\n";
    return lines;
}

/// The heroes of the hero list's cells by their place in the list, from the top, left before right.
std::vector<int> listedHeroes()
{
    std::vector<std::pair<engine::Vec2, int>> cells;
    // A cell's tag is its hero's id. Positions are relative to the parent, so comparing them
    // relies on the cells sharing one, and the order in which the cells were added does not
    // matter.
    for (HeroListCell* cell : allOf<HeroListCell>(CUIHeroList::getInstance()->getUINodes().front()))
        cells.emplace_back(cell->getPosition(), cell->getTag());
    return inReadingOrder(std::move(cells));
}

} // namespace

TEST(HeroRecipes, AReachableItemIsMadeOfMaterialsOfMaterialsButARecipeThatLeadsBackToItselfIsNot)
{
    TestTables tables;
    const auto recipe = [&tables](int id, std::initializer_list<TABLES::ItemCost> parts) {
        // Fills the recipe from its first place on; places beyond the parts given keep what the
        // new item had.
        std::ranges::copy(parts, tables.item(id, TABLES::ItemKind::Equipment).recipe.begin());
    };
    // One 60 takes two of 61 and one 62, and each 61 takes three of 63, so from raw pieces it
    // costs six of 63 and one of 62. Items 50 and 51 are made of each other, and 70 reaches 73 by
    // two branches.
    recipe(60, {{.item = 61, .count = 2}, {.item = 62, .count = 1}});
    recipe(61, {{.item = 63, .count = 3}});
    tables.item(62, TABLES::ItemKind::Piece);
    tables.item(63, TABLES::ItemKind::Piece);
    recipe(50, {{.item = 51, .count = 1}});
    recipe(51, {{.item = 50, .count = 1}});
    recipe(70, {{.item = 71, .count = 1}, {.item = 72, .count = 1}});
    recipe(71, {{.item = 73, .count = 1}});
    recipe(72, {{.item = 73, .count = 1}});
    tables.item(73, TABLES::ItemKind::Piece);

    Player& player = GameObjs::player();
    player.SetItemCount(62, 1);
    player.SetItemCount(63, 5);
    EXPECT_FALSE(CUIHeroList::isCanMix(60)) << "two of 61 need six of 63";
    player.SetItemCount(63, 6);
    EXPECT_TRUE(CUIHeroList::isCanMix(60));
    // Two of 60 would need twelve of 63 and two of 62, and the bag holds six and one.
    EXPECT_FALSE(CUIHeroList::checkEquipCanMix(60, 2, true));
    // With five of 63 the recipe falls one short, so the first check can pass only by the 60 in
    // the bag, and the second, which leaves that one out, must fail.
    player.SetItemCount(60, 1);
    player.SetItemCount(63, 5);
    EXPECT_TRUE(CUIHeroList::isCanMix(60)) << "held is had";
    EXPECT_FALSE(CUIHeroList::checkEquipCanMix(60, 1, false)) << "without the bag's own, the recipe must be met";
    player.SetItemCount(63, 6);

    EXPECT_FALSE(CUIHeroList::isCanMix(50)) << "a recipe that goes round in a circle";
    player.SetItemCount(51, 1);
    EXPECT_TRUE(CUIHeroList::isCanMix(50)) << "the material held breaks the circle";

    player.SetItemCount(73, 1);
    EXPECT_TRUE(CUIHeroList::isCanMix(70)) << "each branch counts on all of the bag";
    GameObjs::DelPlayerInfoMgr();
}

TEST(HeroProperties, AHeroAtStarZeroGrowsByNothingAndEachStarByItsOwnRow)
{
    TestTables tables;
    tables.add<TABLES::Hero>(7);
    auto& stars = tables.add<TABLES::HeroStar>(7);
    // growth[0] belongs to star 1 and growth[1] to star 2, so star 0 has no row and must give
    // zeros rather than read before the first.
    stars.growth[0] = {.strength = 25, .intelligence = 10, .agility = 5};
    stars.growth[1] = {.strength = 30, .intelligence = 10, .agility = 7};
    tables.word(305, "Strength growth");
    tables.word(307, "Agility growth");
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    ASSERT_TRUE(model.AddHero(Hero::CreateNewHero(7, &model)));
    Hero& hero = *model.GetHero(7);

    const auto growths = [&hero](int star) {
        // The star is set on the shared hero and stays there after the call, so the comparison
        // below sets its own stars again.
        hero.SetStarLv(static_cast<u8>(star));
        const HeroPropertyList list = getHeroProperty(hero);
        return std::array{list.at(0).base, list.at(1).base, list.at(2).base};
    };
    EXPECT_EQ(growths(0), (std::array{0, 0, 0}));
    EXPECT_EQ(growths(1), (std::array{25, 10, 5}));
    EXPECT_EQ(growths(2), (std::array{30, 10, 7}));

    hero.SetStarLv(1);
    const HeroPropertyList before = getHeroProperty(hero);
    hero.SetStarLv(2);
    // Growths are held in tenths: strength goes from 25 to 30, shown as +0.5, and agility from 5
    // to 7, shown as +0.2. Intelligence stays at 10 and therefore gets no line.
    EXPECT_EQ(getPlusNum(getHeroProperty(hero), before),
              (std::vector<std::string>{"Strength growth+0.5", "Agility growth+0.2"}));
    EXPECT_TRUE(getPlusNum(getHeroProperty(hero), {}).empty()) << "nothing to compare with";
    // The hero belongs to the global model, so the reference above must not be used past this
    // call, and the next test starts without hero 7.
    GameObjs::DelPlayerInfoMgr();
}

TEST(HeroProperties, EachPieceWornAddsItsBonusAndEachLevelOfItsEnchantingItsGrowth)
{
    TestTables tables;
    tables.add<TABLES::Hero>(7);
    tables.add<TABLES::HeroStar>(7);
    // Row 701 describes hero 7 at step 1, the step that is saved below. Its pieces fill the slots
    // in order, so the saved states match them by index.
    tables.add<TABLES::HeroStep>(701).equipment = {101, 102, 103};
    tables.item(101, TABLES::ItemKind::Equipment).bonus.strength = 3;
    // The growth is large on purpose: were it counted for a piece without enchanting, the sum
    // below would be far off.
    tables.add<TABLES::EquipMagic>(101).growth.strength = 100; // worn, never enchanted
    auto& sword = tables.item(102, TABLES::ItemKind::Equipment);
    sword.quality = 3;
    sword.bonus.strength = 4;
    tables.add<TABLES::EquipMagic>(102).growth.strength = 5;
    tables.item(103, TABLES::ItemKind::Equipment).bonus.strength = 50; // not worn

    HeroProtocolTypes saved;
    saved.heroId = 7;
    saved.step = 1;
    saved.equipStates = {1, 81}; // the sword at its second enchant level
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    ASSERT_TRUE(model.AddHero(Hero::CreateExistedHero(saved, &model)));
    const Hero& hero = *model.GetHero(7);
    // State 1 is worn without enchanting, so state 3 stands for the second enchant level. The
    // check makes sure the saved number was read that way before the sum relies on it.
    ASSERT_EQ(hero.GetEquipState(1), 3);

    constexpr std::size_t kStrengthRow = 19;
    const HeroPropertyPlus strength = getHeroProperty(hero).at(kStrengthRow);
    // Worn pieces give 3 + 4, and two enchant levels of the sword at 5 each give 10, in all 17.
    // The 50 of the third piece stays out, as nothing is worn in its slot.
    EXPECT_EQ(strength.plus, 3 + 4 + 2 * 5);
    // The page's base and plus must add up to the strength the hero itself reports, so that the
    // two computations cannot drift apart.
    EXPECT_EQ(strength.base + strength.plus, static_cast<int>(hero.GetStrength()));
    GameObjs::DelPlayerInfoMgr();
}

TEST(HeroProperties, TheListHoldsWhatTheHeroTakesFromEachKindOfAttackerThoughThePageLeavesItOut)
{
    TestTables tables;
    // The hero names row 2 of the resist table, whose eight percents are expected unchanged, and
    // in the same order, in rows 11 to 18 of the list.
    tables.add<TABLES::Hero>(7).majorResist = 2;
    tables.add<TABLES::HeroResist>(2).percents = {100, 90, 80, 70, 120, 110, 100, 60};
    tables.word(305, "Strength growth");
    tables.add<TABLES::HeroStar>(7);
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    ASSERT_TRUE(model.AddHero(Hero::CreateNewHero(7, &model)));
    Hero& hero = *model.GetHero(7);

    const HeroPropertyList list = getHeroProperty(hero);
    // The loops below index the list without a check of their own, so its size is asserted first.
    ASSERT_EQ(list.size(), 35u);
    std::vector<int> resists;
    for (std::size_t i = 11; i <= 18; ++i)
        resists.push_back(list[i].base);
    EXPECT_EQ(resists, (std::vector<int>{100, 90, 80, 70, 120, 110, 100, 60}));

    HeroPropertyList lower = list;
    // Each resistance is now ten higher in the newer list. That is a rise like any other, so an
    // empty result shows that rows without a word are passed over.
    for (std::size_t i = 11; i <= 18; ++i)
        lower[i].base -= 10;
    EXPECT_TRUE(getPlusNum(list, lower).empty()) << "a resistance has no word of its own to rise by";

    tables.set<TABLES::HeroStar>({}); // new tables, say, that lack the hero's stars
    EXPECT_TRUE(getHeroProperty(hero).empty());
    GameObjs::DelPlayerInfoMgr();
}

// Gives the tests of the hero screens their common steps. A hero must be owned before the page
// opens, and the page must be open before a row is looked for, since the search starts from the
// page's first node.
class HeroScreens : public PackedUi {
protected:
    static Hero& own(int heroId, int level)
    {
        PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
        model.AddHero(Hero::CreateNewHero(heroId, &model));
        Hero& hero = *model.GetHero(heroId);
        hero.SetLv(static_cast<u8>(level));
        return hero;
    }
    static engine::Node* page()
    {
        const auto nodes = CUIHeroInfo::getInstance()->getUINodes();
        // Null stands for a page that holds no nodes, which lets a test check that a refused
        // opening built nothing.
        return nodes.empty() ? nullptr : nodes.front();
    }
    /// The row of the hero page that shows the skill of that slot.
    static UIHeroInfo_com* rowOf(const Hero& hero, SkillKindIndex slot)
    {
        // The skill is known by its shown name, so the slot must hold a skill that the tables
        // have. The result is null when no visible row bears the name, for instance while another
        // tab is shown.
        const std::string name = ToWordString(TABLES::SkillData::find(hero.GetSkillId(slot))->nameWord);
        for (UIHeroInfo_com* row : allOf<UIHeroInfo_com>(page()))
            if (textsOf(row).find(name + "\n") != std::string::npos)
                return row;
        return nullptr;
    }
};

TEST_F(HeroScreens, OpensOnlyForAHeroThePlayerOwns)
{
    // A refusal must leave no trace: no nodes, and -1 as the page number, where an opened screen
    // starts at page 0.
    EXPECT_FALSE(CUIHeroInfo::getInstance()->openUI(kShade));
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(CUIHeroInfo::getInstance()->getNowPage(), -1);

    own(kShade, 20);
    ASSERT_TRUE(CUIHeroInfo::getInstance()->openUI(kShade));
    wait(1);
    EXPECT_TRUE(CUIHeroInfo::getInstance()->isOnTop());
    EXPECT_EQ(CUIHeroInfo::getInstance()->getNowPage(), 0);
}

TEST_F(HeroScreens, TheFriendshipButtonSeatsTheHeroAloneAsThePlayersOwn)
{
    own(kShade, 20);
    GameObjs::player().SetGID(4242);
    ASSERT_TRUE(CUIHeroInfo::getInstance()->openUI(kShade));
    wait(1);
    tap("FrameBtn_053_1");
    const Player& player = GameObjs::player();
    ASSERT_NE(player.GetEnrollHero(0), nullptr);
    EXPECT_EQ(player.GetEnrollHero(0)->GetID(), static_cast<uint32_t>(kShade));
    // The seat is marked with kOwnHeroOwner, not with the player's id, which is why the player was
    // given one above.
    EXPECT_EQ(player.enrollHeroOwner(0), kOwnHeroOwner);
    EXPECT_EQ(player.enrollHeroUse(0), eHeroUsedType::Own);
    // Seat 0 is filled and six places hold null, so no hero was added beside the one on the page.
    EXPECT_EQ(std::ranges::count(player.enrollHeroes(), nullptr), 6);
}

TEST_F(HeroScreens, DoesNotOpenForAHeroWhoseStepOrStarsTheTablesLack)
{
    const Hero& hero = own(kShade, 20);
    const auto stepsWithout = [](int id) {
        auto records = TABLES::HeroStep::pInstance->TakeRecords();
        std::erase_if(records, [id](const auto& record) { return record.id == id; });
        TABLES::HeroStep::pInstance->SetRecords(std::move(records));
    };
    // The player still owns the hero, so the lacking step row alone can be what keeps the page
    // shut.
    stepsWithout(TABLES::THeroStepType::idOf(kShade, hero.GetStepLv())); // new tables, say
    EXPECT_FALSE(CUIHeroInfo::getInstance()->openUI(kShade));
    EXPECT_EQ(page(), nullptr);
    EXPECT_FALSE(CUIHeroInfo::getInstance()->isOnTop());
}

TEST_F(HeroScreens, AnswersToSkillLevelUpsThatComeAfterTheScreenHasClosedCountNothingTwice)
{
    constexpr SkillKindIndex kSlot = SkillKindIndex::Super;
    const Hero& hero = own(kShade, 30);
    // Enough money that the press is not refused; without it no level-up would be on its way.
    GameObjs::player().SetGameMoney(1000000);
    CUIHeroInfo* screen = CUIHeroInfo::getInstance();
    ASSERT_TRUE(screen->openUI(kShade));
    wait(1);
    tap("PageBtn_001_3");
    UIHeroInfo_com* row = rowOf(hero, kSlot);
    ASSERT_TRUE(row);
    const auto showsModelLevel = [&] {
        const SkillInfo& skill = *hero.GetSkillInfo(kSlot);
        // The displayed level includes the bonus while the row shows it without, so the bonus is
        // taken off. The label from word 86 comes first to keep another number in the row from
        // matching.
        const std::string level = fmt::format("{}\n{}\n", ToWordString(86), skill.GetDisplayLv() - skill.bonusLevel());
        return textsOf(row).find(level) != std::string::npos;
    };
    ASSERT_TRUE(showsModelLevel()) << textsOf(row);

    hold(allOf<engine::Button>(row).front()->getWorldBox().centre(), 0);
    // The row runs ahead of the model here: it adds the pending level-up at once, while the model
    // waits for the server's answer.
    EXPECT_FALSE(showsModelLevel()) << "the level-up on its way is shown at once: " << textsOf(row);
    screen->closeUI(); // the batch goes out, and nothing is pending any more
    wait(0.5f);
    // Two successful answers meet a screen that counts nothing as pending. Were the pending count
    // carried over, or taken below zero by an answer, the row would differ from the model's level
    // once the page is open again.
    for (int reply = 0; reply < 2; ++reply) // one answers the level-up, the other a press from before
        RespHeroSkillLvUp({.result = 0, .heroId = kShade, .slot = kSlot});

    ASSERT_TRUE(screen->openUI(kShade));
    wait(1);
    // The row found at the first opening is used again, because opening the page for the same hero
    // updates it rather than building it anew.
    EXPECT_TRUE(showsModelLevel()) << textsOf(row);
}

TEST_F(HeroScreens, ALevelUpThatIsLetShowsOnTheRowOfItsSkillThoughAnotherWasPressedSince)
{
    constexpr SkillKindIndex kRaised = SkillKindIndex::Super;
    Hero& hero = own(kShade, 30);
    // Goes down from the highest step and stops at the first that the tables describe. If none
    // lies above the present one, the hero keeps its step.
    for (int step = kMaxHeroStep; step > hero.GetStepLv(); --step)
        if (TABLES::HeroStep::find(TABLES::THeroStepType::idOf(kShade, step))) { // so that more skills are open
            hero.SetStepLv(static_cast<u8>(step));
            break;
        }
    GameObjs::player().SetGameMoney(1000000);
    CUIHeroInfo* screen = CUIHeroInfo::getInstance();
    const auto buttonOf = [&](SkillKindIndex slot) -> engine::Button* {
        // Null covers an empty slot, a skill without a visible row and a row without a shown
        // button, so callers can take it to mean that the skill cannot be pressed.
        UIHeroInfo_com* row = hero.GetSkillId(slot) ? rowOf(hero, slot) : nullptr;
        const auto buttons = row ? allOf<engine::Button>(row) : std::vector<engine::Button*>();
        return buttons.empty() ? nullptr : buttons.front();
    };
    const auto openSkills = [&] {
        // A fatal assertion leaves only this lambda, not the test around it, so the button is
        // asserted again after the call.
        ASSERT_TRUE(screen->openUI(kShade));
        wait(1);
        tap("PageBtn_001_3");
    };
    openSkills();
    ASSERT_TRUE(buttonOf(kRaised));
    hold(buttonOf(kRaised)->getWorldBox().centre(), 0);
    screen->closeUI(); // the level-up is on its way, and nothing is counted as pending any more
    wait(0.5f);
    openSkills();
    SkillKindIndex refused = SkillKindIndex::Active1; // another open skill, refused for the money
    // Tries the slots upward until one has a button. The walk ends at Passive5 at the latest, and
    // the assertion after it catches the case that not even that one is open.
    while (!buttonOf(refused) && refused < SkillKindIndex::Passive5)
        refused = SkillKindIndex{static_cast<int>(refused) + 1};
    ASSERT_TRUE(buttonOf(refused));
    UIHeroInfo_com* raisedRow = rowOf(hero, kRaised);
    UIHeroInfo_com* refusedRow = rowOf(hero, refused);
    ASSERT_TRUE(raisedRow);
    const auto nodesOf = [](engine::Node* row) { return allOf<engine::Node>(row).size(); };
    for (engine::Node* node = refusedRow; node; node = node->getParent())
        if (auto* panel = dynamic_cast<engine::ScrollView*>(node)) // its row to the middle of the panel
            if (const engine::Rect box = panel->getWorldBox();
                box.size.height < panel->getInnerContainerSize().height) {
                // The lift is how far the button lies below the middle of the view. In a view of
                // 400 over a content of 1000, a button 150 too low gives 100 x 150 / 600, a jump
                // to 25 percent. The sum presumes that the panel still stands at its top.
                const float lift = box.origin.y + box.size.height / 2 - buttonOf(refused)->getWorldBox().centre().y;
                panel->jumpToPercentVertical(100 * lift / (panel->getInnerContainerSize().height - box.size.height));
            }
    frames(1);
    // The money goes only now, after the first level-up was sent, so that the second press is
    // refused and yet is the latest one made.
    GameObjs::player().SetGameMoney(0);
    hold(buttonOf(refused)->getWorldBox().centre(), 0);
    // Counted after the refusal and before the answer, so that the comparison sees just what the
    // answer adds to each row.
    const std::size_t raisedBefore = nodesOf(raisedRow), refusedBefore = nodesOf(refusedRow);

    // The answer names the slot pressed first. A screen that flashed the row last pressed would
    // light up the wrong skill.
    RespHeroSkillLvUp({.result = 0, .heroId = kShade, .slot = kRaised});
    frames(1);
    EXPECT_GT(nodesOf(raisedRow), raisedBefore) << "the raised skill's row flashes";
    EXPECT_EQ(nodesOf(refusedRow), refusedBefore) << "the refused one's does not";
}

TEST_F(HeroScreens, TheBatchedCommandsGoOutWhenThePageTurnsToAnotherHeroButNotWhenItIsRefilled)
{
    // The other hero must not be hidden and must have a row for step 1, or the page could not turn
    // to it. The result is used unchecked, so the sample has to hold such a hero.
    const auto& other = *std::ranges::find_if(TABLES::Hero::all(), [](const auto& record) {
        return record.id != kShade && record.hidden != 1 &&
               TABLES::HeroStep::find(TABLES::THeroStepType::idOf(record.id, 1));
    });
    own(kShade, 20);
    own(other.id, 20);
    CUIHeroInfo* screen = CUIHeroInfo::getInstance();
    const GameLogic& session = GameLogic::Instance();
    ASSERT_TRUE(screen->openUI(kShade));
    wait(1);

    // The command itself does not matter; it is there to leave a batch open, so that the test can
    // see when the page sends it.
    BATCH_COMMAND(RequestSetSpecFlag, 700, true);
    ASSERT_TRUE(session.isBatching());
    screen->reloadUIData(); // the same hero, refilled
    EXPECT_TRUE(session.isBatching());
    tap("Button_040_2");
    wait(0.5f);
    EXPECT_EQ(screen->getHeroID(), other.id);
    EXPECT_FALSE(session.isBatching()) << "turning to the next hero flushes the batch";

    screen->closeUI();
    wait(0.5f);
    // The page keeps its last hero after closing. Opening it for that hero therefore leaves the
    // new batch alone, and only the change back to the first hero sends it.
    BATCH_COMMAND(RequestSetSpecFlag, 701, true);
    ASSERT_TRUE(session.isBatching());
    ASSERT_TRUE(screen->openUI(other.id));
    wait(1);
    EXPECT_TRUE(session.isBatching()) << "the same hero again: only an update";
    screen->closeUI();
    wait(0.5f);
    ASSERT_TRUE(screen->openUI(kShade));
    wait(1);
    EXPECT_FALSE(session.isBatching()) << "another hero: the page is reset";
}

TEST_F(HeroScreens, ACodedTextThatEndsInTheMiddleOfACodeStopsThere)
{
    // A backslash begins a code. The three texts end right after it, after the letter that follows
    // and one character later, and in each case the unfinished code must neither be shown nor read
    // past the end.
    for (const char* coded : {"Ends here\\", "Ends here\\s", "Ends here\\s4"}) {
        engine::Node* page = engine::make<engine::Node>();
        EXPECT_EQ(TextManager::setTextByRule2(page, coded, {450, 500}, engine::kWhite, 20, kTextFont), "");
        EXPECT_EQ(textsOf(page), "Ends here\n") << coded;
    }
}

TEST_F(HeroScreens, ALockedSpecialSkillWhoseOpeningIsNotInTheTablesOpensAtZero)
{
    const Hero& hero = own(kShade, 1);
    auto* row = engine::make<UIHeroInfo_com>();
    ASSERT_TRUE(TABLES::CommonValue::find(93)) << "the sample has it";
    // New tables, say, that lack it.
    auto records = TABLES::CommonValue::pInstance->TakeRecords();
    std::erase_if(records, [](const auto& record) { return record.id == 93; });
    TABLES::CommonValue::pInstance->SetRecords(std::move(records));

    constexpr int kPatience = 12001; // a talent
    row->setHeroID(hero.GetID());
    // The values are the slot, the skill, its level, the bonus contained in that level and whether
    // the skill is open.
    row->setSkillID({SkillKindIndex::Talent, kPatience, 1, 0, false});
    row->setWakeUpEnable(false);
    // The lock text takes its number from the removed record, so the same word filled with 0 is
    // what a missing record must give.
    EXPECT_NE(textsOf(row).find(composeUIWord(64, 0)), std::string::npos) << textsOf(row);
}

TEST_F(HeroScreens, ALockedSkillRowNamesWhatOpensItByItsOwnWordWithoutTheWordsThatContinueIt)
{
    const Hero& hero = own(kShade, 1);
    constexpr int kFirstActiveCondition = 16990; // the first active skill's row is of type 1
    constexpr int kContinuation = 16999;
    ASSERT_TRUE(TABLES::UIWord::find(kFirstActiveCondition)) << "the sample has it";
    auto words = TABLES::UIWord::pInstance->TakeRecords();
    // Links a second word to the condition's own, so that reading the text by ToWordString yields
    // both joined together.
    for (auto& word : words)
        if (word.id == kFirstActiveCondition)
            word.next = kContinuation;
    TABLES::TUIWordType more{};
    more.id = kContinuation;
    more.text = " and a little more";
    words.push_back(more);
    TABLES::UIWord::pInstance->SetRecords(std::move(words));
    // Proves that the link works. Without this, the last expectation would also pass if the two
    // words had never been joined.
    ASSERT_NE(ToWordString(kFirstActiveCondition).find("a little more"), std::string::npos);

    auto* row = engine::make<UIHeroInfo_com>();
    row->setHeroID(hero.GetID());
    row->setSkillID({SkillKindIndex::Active1, hero.GetSkillId(SkillKindIndex::Active1), 1, 0, false});
    row->setWakeUpEnable(false);
    EXPECT_NE(textsOf(row).find("Opens at a later step"), std::string::npos) << textsOf(row);
    EXPECT_EQ(textsOf(row).find("a little more"), std::string::npos) << textsOf(row);
}

TEST_F(HeroScreens, TheRuneSkillsBaseValueIsNothingForAHeroThatNewTablesNoLongerHold)
{
    own(kShade, 20);
    auto heroes = TABLES::Hero::pInstance->TakeRecords();
    std::erase_if(heroes, [](const auto& record) { return record.id == kShade; });
    TABLES::Hero::pInstance->SetRecords(std::move(heroes));
    // The hero is still owned but has no table row, so the lookup by id finds nothing, and the
    // answer must be 0 rather than a read through null.
    EXPECT_EQ(slotBaseValue(kShade, SkillKindIndex::RuneGroup), 0);
}

TEST_F(HeroScreens, AStarUpPanelGainsEachStarsGrowthOverTheLevelsAboveTheFirst)
{
    // Brom grows per level by 3.0, 1.4 and 1.4 at star 1, by 4.5, 2.1 and 2.1 at star 2, and by 6.0, 2.8 and 2.8 at 3.
    constexpr int kBrom = 3;
    // The star is the one just reached, so the first number of each pair belongs to the star
    // below, and star 1 starts from 0.0. At level 11 there are ten levels above the first: 10 x
    // 3.0 gives the 30.0 of strength.
    const struct {
        int star;
        int level;
        std::array<std::string_view, 6> growths; // strength before and after, intelligence, agility
        std::array<std::string_view, 3> gains;
    } kCases[] = {
        {1, 1, {"0.0", "3.0", "0.0", "1.4", "0.0", "1.4"}, {"0.0", "0.0", "0.0"}}, // a first level gains nothing
        {1, 11, {"0.0", "3.0", "0.0", "1.4", "0.0", "1.4"}, {"30.0", "14.0", "14.0"}},
        {3, 31, {"4.5", "6.0", "2.1", "2.8", "2.1", "2.8"}, {"45.0", "21.0", "21.0"}}, // 60 x 30 / 10 - 45 x 30 / 10
    };
    Hero& hero = own(kBrom, 1);
    for (const auto& [star, level, growths, gains] : kCases) {
        hero.SetStarLv(static_cast<u8>(star));
        hero.SetLv(static_cast<u8>(level));
        auto* panel = engine::make<UIHeroInfo_Evolution>(hero, [] {});
        const auto textOf = [panel](int word) {
            return std::string(
                static_cast<const engine::Text*>(PackedUi::named(panel, fmt::format("Word_{}", word)))->getText());
        };
        // The growths of row 0 are in Word_2 and Word_3, those of row 1 in Word_5 and Word_6,
        // those of row 2 in Word_8 and Word_9. The gains follow in Word_10 to Word_12.
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(textOf(3 * row + 2), growths[2 * row]) << star << " " << level << " " << row;
            EXPECT_EQ(textOf(3 * row + 3), growths[2 * row + 1]) << star << " " << level << " " << row;
            EXPECT_EQ(textOf(10 + row), ToWordString(40014 + row) + "+" + std::string(gains[row]))
                << star << " " << level;
        }
    }
}

TEST_F(HeroScreens, WhileTheGuideTeachesToDressTheStarterHeroAPieceForAnotherLeavesThePageAsItWas)
{
    constexpr int kAldric = 1;
    constexpr int kDressAllLesson = 647;
    Hero& other = own(kAldric, 20);
    own(kShade, 20);
    // Marks each step before the lesson as done, which makes the lesson the guide's current step,
    // as the assertion below confirms.
    for (int flag = GameFlag::FirstGuideStep; flag < kDressAllLesson; ++flag)
        GameObjs::player().SetGameFlag(flag, true);
    ASSERT_EQ(GameObjs::player().GetNewbieGuideStep(), kDressAllLesson);
    const auto dress = [](Hero& hero) {
        CUIItemDetail::getInstance()->openUI(hero.equipItemId(0), EUIItemDetilType::Plain);
        wait(0.5f);
        ASSERT_TRUE(CUIItemDetail::getInstance()->isOnTop());
        // Plays the server's yes directly, with the detail still on top, so what differs between
        // the two calls is how the page takes the answer.
        RespHeroEquipItem({.result = 0, .heroId = static_cast<u16>(hero.GetID()), .itemId = hero.equipItemId(0)});
        wait(0.5f);
    };

    // The piece is worn in the model in spite of the lesson; what is held back is the screen's own
    // reaction, so the detail stays open.
    dress(other);
    EXPECT_NE(other.GetEquipState(0), 0);
    EXPECT_TRUE(CUIItemDetail::getInstance()->isOnTop());

    CUIItemDetail::getInstance()->closeUI();
    GameObjs::player().SetGameFlag(kDressAllLesson, true); // the guide has gone on
    // A third hero is needed, since the first one already wears the piece of slot 0 and could not
    // show the change again.
    Hero& later = own(3, 20);
    dress(later);
    EXPECT_NE(later.GetEquipState(0), 0);
    EXPECT_FALSE(CUIItemDetail::getInstance()->isOnTop());
}

TEST_F(HeroScreens, AnItemDetailOpenedFromASlotFollowsTheSlotEvenWhenTheStepNoLongerHasIt)
{
    constexpr int kLastSlot = 5;
    Hero& hero = own(kShade, 20);
    // The piece lies in the bag, so the detail offers to equip it. That offer is what must vanish
    // later.
    GameObjs::player().SetItemCount(hero.equipItemId(kLastSlot), 1);
    ASSERT_TRUE(CUIHeroInfo::getInstance()->openUI(kShade));
    wait(1);
    const auto cells = allOf<UIEquipCom>(page());
    // Equipment cells carry their slot number as tag, so the last slot is found without relying on
    // the order of the tree.
    const auto cell = std::ranges::find(cells, kLastSlot, &UIEquipCom::getTag);
    ASSERT_NE(cell, cells.end());
    hold((*cell)->getWorldPosition() + engine::Vec2(50, 50), 0);
    wait(0.5f);
    ASSERT_TRUE(CUIItemDetail::getInstance()->isOnTop());
    const auto detail = [] { return textsOf(CUIItemDetail::getInstance()->getUINodes().front()); };
    EXPECT_NE(detail().find("Equip\n"), std::string::npos) << detail();

    // New tables, say, that describe the step no more.
    auto steps = TABLES::HeroStep::pInstance->TakeRecords();
    std::erase_if(
        steps, [&hero](const auto& step) { return step.id == TABLES::THeroStepType::idOf(kShade, hero.GetStepLv()); });
    TABLES::HeroStep::pInstance->SetRecords(std::move(steps));
    // The status list is empty now, so the detail's slot 5 points past its end; the reload has to
    // notice that before it reads the slot.
    ASSERT_TRUE(getHeroEquipStatus(hero).empty());
    CUIItemDetail::getInstance()->reloadUIData();
    EXPECT_EQ(detail().find("Equip\n"), std::string::npos) << detail();
}

TEST_F(HeroScreens, APieceWithARecipeOpensItsDetailAlikeFromTheHerosSlotAndFromTheStepsList)
{
    constexpr int kStep = 5; // its pieces are made of the tier before and of parts
    Hero& hero = own(kShade, 40);
    hero.SetStepLv(kStep);
    const int piece = hero.equipItemId(0);
    GameObjs::player().SetItemCount(piece, 1);
    // Dressing takes the piece out of the bag. Left there, it would count as had, and the check of
    // CUIHeroList below would be true even without its materials.
    ASSERT_EQ(hero.DressEquipResult(eHEROEQUIPITEM_RESULT::Ok, 0, piece), eHEROEQUIPITEM_RESULT::Ok);
    ASSERT_TRUE(CUIHeroInfo_StepList::isCanMix(piece)) << "the piece has a recipe";
    ASSERT_FALSE(CUIHeroList::isCanMix(piece)) << "but the bag holds nothing to make it of";
    CUIItemDetail* detail = CUIItemDetail::getInstance();

    ASSERT_TRUE(CUIHeroInfo::getInstance()->openUI(kShade));
    wait(1);
    const auto slots = allOf<UIEquipCom>(page());
    const auto slot = std::ranges::find(slots, 0, &UIEquipCom::getTag);
    ASSERT_NE(slot, slots.end());
    hold((*slot)->getWorldPosition() + engine::Vec2(50, 50), 0);
    wait(0.5f);
    ASSERT_TRUE(detail->isOnTop());
    // The hero page and the step's list choose the detail's type each on their own path, so both
    // are opened and compared with the same expected type.
    EXPECT_EQ(detail->getDetailType(), EUIItemDetilType::Mixable) << "from the worn slot";
    detail->closeUI();
    wait(0.5f);

    ASSERT_TRUE(CUIHeroInfo_StepList::getInstance()->openUI(CUIHeroInfo_StepList::EDetailType::Step, kShade, kStep));
    wait(0.5f);
    const auto cells = allOf<UIItemCom>(CUIHeroInfo_StepList::getInstance()->getUINodes().front());
    // In the step's list the tag is the item's id, unlike the hero page's equipment cells, whose
    // tag is the slot.
    const auto cell = std::ranges::find(cells, piece, &UIItemCom::getTag);
    ASSERT_NE(cell, cells.end());
    hold((*cell)->getWorldBox().centre(), 0);
    wait(0.5f);
    ASSERT_TRUE(detail->isOnTop());
    EXPECT_EQ(detail->getDetailType(), EUIItemDetilType::Mixable) << "from the step's list";
}

TEST_F(HeroScreens, AListShorterThanItsViewStandsStillWhenAHeroIsLookedFor)
{
    ASSERT_TRUE(TABLES::Hero::find(kShade));
    auto heroes = TABLES::Hero::pInstance->TakeRecords(); // a game of one hero
    std::erase_if(heroes, [](const auto& hero) { return hero.id != kShade; });
    TABLES::Hero::pInstance->SetRecords(std::move(heroes));
    own(kShade, 20);
    CUIHeroList::getInstance()->openUI();
    wait(1);
    ASSERT_TRUE(CUIHeroList::getInstance()->isOnTop());
    auto* list = allOf<engine::ScrollView>(CUIHeroList::getInstance()->getUINodes().front()).front();
    // Confirms that there is nothing to scroll: the inner height less the view's is 0, so a scroll
    // position worked out as a share of that range would have no meaning.
    ASSERT_EQ(list->getInnerContainerSize().height, list->getContentSize().height);
    const engine::Vec2 top = list->getInnerContainerPosition();

    CUIHeroList::getInstance()->scrollToSpecialHero(kShade);
    EXPECT_EQ(list->getInnerContainerPosition(), top);
}

TEST_F(HeroScreens, ASkillTipsLinesStandTwentyFivePointsApart)
{
    constexpr int kWren = 16;
    const Hero& hero = own(kWren, 20);
    CUISkillInfoCom* tip = CUISkillInfoCom::getInstance();
    tip->openUI(hero.GetSkillId(SkillKindIndex::Super), 1, kWren, SkillKindIndex::Super);
    const auto nodes = tip->getUINodes();
    ASSERT_FALSE(nodes.empty());

    // The description's pieces are the texts that no layout names.
    std::set<float> lines;
    for (const engine::Text* piece : allOf<engine::Text>(nodes.front()))
        if (piece->getName().empty())
            lines.insert(piece->getPositionY());
    ASSERT_GE(lines.size(), 2U) << textsOf(nodes.front());
    for (auto line = lines.begin(); std::next(line) != lines.end(); ++line)
        EXPECT_FLOAT_EQ(*std::next(line) - *line, 25);
    tip->destroyUI();
}

TEST_F(HeroScreens, ASkillTipSkipsAnOpeningLineFeedAndKeepsAnUncuttablePieceWholeOnALineOfItsOwn)
{
    constexpr int kWren = 16;
    const Hero& hero = own(kWren, 20);
    const int skillId = hero.GetSkillId(SkillKindIndex::Active1);
    const int description = TABLES::SkillData::find(skillId)->descriptionWord;
    ASSERT_TRUE(TABLES::UIWord::find(description)) << "the sample has it";
    // Replaces only the text of the skill's own description, which sends the test's text through
    // the same path as a real one. The text must fit the 300 places of the field.
    const auto describeAs = [description](std::string_view text) {
        auto records = TABLES::UIWord::pInstance->TakeRecords();
        for (auto& record : records)
            if (record.id == description)
                record.text = FixedText<300>(text);
        TABLES::UIWord::pInstance->SetRecords(std::move(records));
    };
    const auto piecesOfTheTip = [&] {
        CUISkillInfoCom* tip = CUISkillInfoCom::getInstance();
        tip->openUI(skillId, 1, kWren, SkillKindIndex::Active1);
        std::vector<std::pair<float, std::string>> pieces; // the line's height and the text, in the order laid out
        for (const engine::Text* piece : allOf<engine::Text>(tip->getUINodes().front()))
            if (piece->getName().empty())
                pieces.emplace_back(piece->getPositionY(), piece->getText());
        // The tip is taken down after each reading, so that the next one is built from the
        // description then in the table.
        tip->destroyUI();
        return pieces;
    };
    const std::string longWord(90, 'm'); // far wider than a line, and nowhere to cut it

    // The code is a backslash and the letter n, not a real line feed. At the very start it must
    // not leave an empty piece in front of the text.
    describeAs("\\nOne line");
    auto pieces = piecesOfTheTip();
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_EQ(pieces[0].second, "One line");

    describeAs(longWord);
    pieces = piecesOfTheTip();
    ASSERT_EQ(pieces.size(), 1U) << "placed whole where the line is empty";
    EXPECT_EQ(pieces[0].second, longWord);

    describeAs("Ready: \\y" + longWord);
    pieces = piecesOfTheTip();
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_EQ(pieces[0].second, "Ready: ");
    EXPECT_EQ(pieces[1].second, "") << "an uncuttable piece after others leaves its first place empty";
    EXPECT_EQ(pieces[2].second, longWord);
    // The empty piece keeps the height of "Ready: ", and the long word stands 25 points lower, on
    // the next line.
    EXPECT_EQ(pieces[1].first, pieces[0].first);
    EXPECT_FLOAT_EQ(pieces[0].first - pieces[2].first, 25);
}

TEST_F(HeroScreens, ASkillRowShowsTheButtonOfItsModeOnlyWhileItIsOpen)
{
    const Hero& hero = own(kShade, 20);
    // Gives "button " for each shown button and "go-to" if word 10013 is to be read, so one string
    // describes what the row offers.
    const auto buttonsOf = [](UIHeroInfo_com* row) {
        std::string shown;
        for (const engine::Button* button : allOf<engine::Button>(row))
            shown += button->isVisible() ? "button " : "";
        return shown + (textsOf(row).find(ToWordString(10013)) != std::string::npos ? "go-to" : "");
    };
    const int super = hero.GetSkillId(SkillKindIndex::Super);
    constexpr int kPatience = 12001; // a talent
    const struct {
        HeroSkillInfo skill;
        std::string_view buttons;
    } kCases[] = {
        {{SkillKindIndex::Super, super, 1, 0, true}, "button "},
        {{SkillKindIndex::Super, super, 1, 0, false}, ""},
        {{SkillKindIndex::Talent, kPatience, 1, 0, true}, "button go-to"},
        {{SkillKindIndex::Talent, kPatience, 1, 0, false}, ""},
        // An empty slot shows none of the three, locked or not.
        {{SkillKindIndex::Active1, 0, 0, 0, true}, ""},
        {{SkillKindIndex::Talent, 0, 0, 0, true}, ""},
        {{SkillKindIndex::Talent, 0, 0, 0, false}, ""},
    };
    for (const auto& [skill, buttons] : kCases) {
        auto* row = engine::make<UIHeroInfo_com>();
        row->setHeroID(kShade);
        row->setSkillID(skill);
        row->setWakeUpEnable(skill.enabled);
        EXPECT_EQ(buttonsOf(row), buttons) << int(skill.slot) << " " << skill.skillId << " " << skill.enabled;
        // The state is turned over and back again, which must bring the same buttons. An empty
        // slot must not gain one by being opened on the way.
        row->setWakeUpEnable(!skill.enabled);
        row->setWakeUpEnable(skill.enabled);
        EXPECT_EQ(buttonsOf(row), buttons) << "locked and opened again";
    }
}

TEST_F(HeroScreens, ASkillRowShowsItsLevelWithoutTheBonusAndTheBonusInYellowUpToTheirLimits)
{
    const Hero& hero = own(kShade, 20);
    const int super = hero.GetSkillId(SkillKindIndex::Super);
    auto* row = engine::make<UIHeroInfo_com>();
    row->setHeroID(kShade);
    const auto shows = [row](std::string_view text) {
        // A text counts only when it is equal as a whole, visible and fully opaque, so a faded
        // remainder of an earlier skill does not pass.
        for (const engine::Text* piece : allOf<engine::Text>(row))
            if (piece->getText() == text && piece->isVisible() && piece->getOpacity() == 255)
                return true;
        return false;
    };
    // The level handed over contains the bonus: 12 less 2 is shown as 10, with "+ 2" beside it.
    row->setSkillID({SkillKindIndex::Super, super, 12, 2, true});
    EXPECT_TRUE(shows("10"));
    EXPECT_TRUE(shows("+ 2"));
    // The numbers would now be 1012 - 100 = 912 and 100. The row leaves its earlier texts in
    // place, so 10 and "+ 2" are still there.
    row->setSkillID({SkillKindIndex::Super, super, 1012, 100, true}); // beyond what the row shows: both stay
    EXPECT_TRUE(shows("10"));
    EXPECT_TRUE(shows("+ 2"));
    row->setSkillID({SkillKindIndex::Super, super, 7, 0, true});
    EXPECT_TRUE(shows("7"));
    EXPECT_FALSE(shows("+ 2")) << "no bonus, no yellow text";
}

TEST_F(HeroScreens, ASkillRowCallsTheLevelUpOnlyWhileOpenAndItsGoToButtonLeadsAway)
{
    const Hero& hero = own(kShade, 20);
    std::vector<std::string> heard;
    const auto rowFor = [&](const HeroSkillInfo& skill) {
        auto* row = engine::make<UIHeroInfo_com>();
        row->setPosition({0, 300});
        // The row must be in the running scene to get touches, and a high order puts it in front
        // of what else is drawn there.
        engine::director().runningScene()->addChild(row, 50);
        row->setGoToCallEvent([&](SkillKindIndex slot) { heard.push_back(fmt::format("raise {}", int(slot))); });
        row->setGoToTalentEvent([&] { heard.emplace_back("go to"); });
        row->setHeroID(kShade);
        row->setSkillID(skill);
        row->setWakeUpEnable(skill.enabled);
        return row;
    };
    const auto pressButtonOf = [](UIHeroInfo_com* row) {
        for (const engine::Button* button : allOf<engine::Button>(row))
            if (button->isVisible())
                hold(button->getWorldBox().centre(), 0);
        // Each row stands at the same place, so the old one is removed before the next is pressed.
        row->removeFromParent();
    };
    const int super = hero.GetSkillId(SkillKindIndex::Super);
    pressButtonOf(rowFor({SkillKindIndex::Super, super, 1, 0, true}));
    UIHeroInfo_com* locked = rowFor({SkillKindIndex::Super, super, 1, 0, false});
    // Showing the button by hand tests the row's own lock: the touch reaches it, and still nothing
    // may be added to the list of calls.
    locked->setMoneyBtnVisible(true); // its button shown, and touched, anyway
    pressButtonOf(locked);
    pressButtonOf(rowFor({SkillKindIndex::Talent, 12001, 1, 0, true}));
    EXPECT_EQ(heard, (std::vector<std::string>{"raise 1", "go to"}));
}

TEST_F(HeroScreens, ACodedTextMayBreakBetweenChineseLettersWhereItsReaderAllows)
{
    std::string coded = "Ready:\\y";
    for (int letter = 0; letter < 60; ++letter)
        coded += "\xE6\x97\xA5"; // one letter of three bytes
    const auto piecesOnTheFirstLine = [&coded](CodeReading reading) {
        engine::Node* page = engine::make<engine::Node>();
        EXPECT_EQ(TextManager::setTextByRule2(page, coded, {450, 500}, engine::kWhite, 20, kTextFont, {}, reading), "");
        int pieces = 0;
        // Counts the pieces of the first line, which stands at height 0, and leaves out empty
        // ones, as a piece that moved to the next line may leave an empty one behind.
        for (const engine::Node* piece : page->getChildren())
            pieces += piece->getPositionY() == 0 && !static_cast<const engine::Text*>(piece)->getText().empty();
        return pieces;
    };
    EXPECT_EQ(piecesOnTheFirstLine({}), 1) << "the letters wait for a line of their own";
    EXPECT_EQ(piecesOnTheFirstLine({.breaksBeforeWideLetters = true}), 2) << "they fill the rest of the line";
}

TEST_F(HeroScreens, TheRewardHerosLessonWithoutItsCellStillScrollsTheListToThatHeroAndHandsTheGuideNothing)
{
    constexpr int kRewardLesson = 97;
    struct Guide : GuidePort {
        int getWaitForSetNewbieGuideType() override { return waiting ? kRewardLesson : 0; }
        void setGuideObjects(std::span<engine::Node* const> objects) override
        {
            targets.assign(objects.begin(), objects.end());
            waiting = false;
        }

        bool waiting = false;
        // Starts with a node that is not null, so that the single null expected later can only
        // come from a call that handed it over.
        std::vector<engine::Node*> targets{engine::make<engine::Node>()};
    } guide;
    GuidePort::bind(&guide);
    // Six heroes of level 30 stand before the reward hero of level 1 and push its row down, so
    // that bringing it up needs a scroll.
    for (const int stronger : {1, 2, 3, 4, 5, 6})
        own(stronger, 30);
    own(kWhiteHeroId, 1); // owned, so neither summonable nor waiting: the lesson has no cell to point at
    CUIHeroList::getInstance()->openUI();
    wait(1);
    ASSERT_TRUE(CUIHeroList::getInstance()->isOnTop());
    auto* list = allOf<engine::ScrollView>(CUIHeroList::getInstance()->getUINodes().front()).front();
    const engine::Vec2 top = list->getInnerContainerPosition();

    // The lesson begins only after the list has settled and its place was noted; otherwise the
    // opening might already have scrolled.
    guide.waiting = true;
    CUIHeroList::getInstance()->setOnActive();
    EXPECT_EQ(guide.targets, std::vector<engine::Node*>{nullptr});
    EXPECT_NE(list->getInnerContainerPosition(), top) << "the hero's row comes up";
}

TEST_F(HeroScreens, TheListGivesAStoneOneCellAndPutsTheHeroesNotYetSummonedByHowNearTheyAreToTheirStones)
{
    ASSERT_TRUE(TABLES::Hero::find(kShade) && TABLES::HeroStar::find(kShade)); // loaded
    // Seven heroes of the sample, each with a stone of its own unless said otherwise, in table order.
    auto heroes = TABLES::Hero::pInstance->TakeRecords();
    std::erase_if(heroes, [](const auto& hero) { return hero.hidden == 1 || hero.listed != 1; });
    ASSERT_GE(heroes.size(), 7U);
    heroes.resize(7);
    const auto idOf = [&heroes](int index) { return int{heroes[static_cast<std::size_t>(index)].id}; };
    // The names are places in the shortened table, so the same value picks the hero's record and,
    // through idOf, its id.
    enum { kHalfOfSixty, kQuarter, kHalfOfForty, kNoStarRecord, kFirstOfAPair, kSecondOfAPair, kThird };
    heroes[kSecondOfAPair].soulStoneItem = heroes[kFirstOfAPair].soulStoneItem;
    heroes[kThird].soulStoneItem = heroes[kFirstOfAPair].soulStoneItem;
    TABLES::Hero::pInstance->SetRecords(std::vector(heroes));

    auto stars = TABLES::HeroStar::pInstance->TakeRecords();
    const auto need = [&stars](int heroId, int stones) {
        auto& record = *std::ranges::find(stars, heroId, [](const auto& star) { return int{star.id}; });
        // Says that the hero is summoned by stones and begins at star 1, whose cost is the first
        // entry; its first item's count is the number of stones needed.
        record.bySoulStones = 1;
        record.initialStar = 1;
        record.costs[0].items[0].count = static_cast<u8>(stones);
    };
    need(idOf(kHalfOfSixty), 60);
    need(idOf(kQuarter), 40);
    need(idOf(kHalfOfForty), 40);
    for (const int pair : {kFirstOfAPair, kSecondOfAPair, kThird})
        need(idOf(pair), 10);
    std::erase_if(stars, [&](const auto& star) { return star.id == idOf(kNoStarRecord); });
    TABLES::HeroStar::pInstance->SetRecords(std::move(stars));

    Player& player = GameObjs::player();
    // The shares are 30 of 60, 10 of 40 and 20 of 40, and the shared stone stands at 15 of 10.
    // Ranked by stones still missing, the second half would win with 20 against 30; by share the
    // two are equal and the id decides.
    player.SetItemCount(heroes[kHalfOfSixty].soulStoneItem, 30);
    player.SetItemCount(heroes[kQuarter].soulStoneItem, 10);
    player.SetItemCount(heroes[kHalfOfForty].soulStoneItem, 20);
    player.SetItemCount(heroes[kFirstOfAPair].soulStoneItem, 15);

    const auto shown = listedHeroes;
    const auto inOrder = [&idOf](std::initializer_list<int> indices) {
        std::vector<int> ids;
        for (const int index : indices)
            ids.push_back(idOf(index));
        return ids;
    };

    CUIHeroList::getInstance()->openUI();
    wait(1);
    ASSERT_TRUE(CUIHeroList::getInstance()->isOnTop());
    // The pair's stone summons three heroes: one cell, which asks which of them; then below the divider a hero
    // without a star record, as if complete, and equal shares by id.
    EXPECT_EQ(shown(), inOrder({kFirstOfAPair, kNoStarRecord, kHalfOfSixty, kHalfOfForty, kQuarter}));
    EXPECT_NE(textsOf(CUIHeroList::getInstance()->getUINodes().front()).find(composeUIWord(90, 3)), std::string::npos);

    // Once one of the three is owned, the stone's first other hero waits under the divider, its share above one.
    own(idOf(kSecondOfAPair), 1);
    CUIHeroList::getInstance()->updateHeroData(idOf(kSecondOfAPair));
    EXPECT_EQ(shown(), inOrder({kSecondOfAPair, kFirstOfAPair, kNoStarRecord, kHalfOfSixty, kHalfOfForty, kQuarter}));
}

TEST_F(HeroScreens, ThePropertyPageIsDrawnIntoAPictureAMarginTallerThanItsListAndHalfAMarginHigher)
{
    own(kShade, 20);
    ASSERT_TRUE(CUIHeroInfo::getInstance()->openUI(kShade));
    wait(1);
    tap("PageBtn_001_2");
    // The page is drawn into its picture after the tab has turned, so frames have to run before
    // the picture is looked for.
    frames(2);
    auto* list = dynamic_cast<engine::ScrollView*>(named(page(), "ScrollView_2"));
    ASSERT_NE(list, nullptr);
    engine::Node* inner = list->getInnerContainer();
    const engine::Node* picture = inner->getChildByName(kBakedProperties);
    ASSERT_NE(picture, nullptr);
    const engine::Size size = inner->getContentSize();
    EXPECT_NEAR(picture->getContentSize().width, size.width, 0.5); // in whole pixels
    // The picture is 25 points taller than the list. It is placed by its centre, and half the
    // margin is taken as the whole number 12, not 12.5.
    EXPECT_NEAR(picture->getContentSize().height, size.height + 25, 0.5);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(size.width / 2, size.height / 2 + 12));
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(HeroScreens, ANewStarsGainsRiseOneAfterAnotherAndEachGoesOneAndAHalfSecondsAfterItsStart)
{
    Hero& hero = own(kShade, 20);
    hero.SetStarLv(1);
    ASSERT_TRUE(CUIHeroInfo::getInstance()->openUI(kShade));
    wait(1);
    // The page was filled at star 1, so the update at star 2 has earlier values from which the
    // gains can be told.
    hero.SetStarLv(2);
    CUIHeroInfo::getInstance()->updateAllData();
    CUIHeroInfo::getInstance()->showHeroStarUpMsg(eHEROSTARUP_RESULT::Ok);
    wait(0.1f); // the flourish begins
    const auto gain = [](int i) { return named(page(), "textPlus" + std::to_string(i)); };
    ASSERT_NE(gain(1), nullptr) << "growths of strength, intellect and agility";
    const float from = gain(0)->getPositionY();

    // The first fades in for 0.1 s and then rises 50 points over 1.5 s, but is gone 1.5 s after its start.
    wait(1.4f);
    ASSERT_NE(gain(0), nullptr);
    // After 1.4 s, the first 0.1 went into fading in, which leaves 1.3 of the 1.5 s of rising:
    // about 43.3 of the 50 points.
    EXPECT_NEAR(gain(0)->getPositionY() - from, 50 * 1.3f / 1.5f, 1.5f);
    wait(0.15f);
    EXPECT_EQ(gain(0), nullptr);
    ASSERT_NE(gain(1), nullptr) << "the second starts 0.75 s after the first";
    // The second begins at 0.75 s and goes at 2.25 s. It is still there at 2.15 s, after this
    // wait, and gone at 2.30 s.
    wait(0.6f);
    ASSERT_NE(gain(1), nullptr);
    wait(0.15f);
    EXPECT_EQ(gain(1), nullptr);
}

/// The first three heroes of the list alone, the first two owned, at levels 30 and 20; the list opened.
class ThreeHeroList : public HeroScreens {
protected:
    void SetUp() override
    {
        HeroScreens::SetUp();
        auto heroes = TABLES::Hero::pInstance->TakeRecords();
        std::erase_if(heroes, [](const auto& hero) { return hero.hidden == 1 || hero.listed != 1; });
        // A fatal failure in SetUp keeps the test's body from running, so the bodies can use the
        // three ids without checking them.
        ASSERT_GE(heroes.size(), 3U);
        heroes.resize(3);
        // The ids are copied before the records are moved into the table, since the local list is
        // not to be read after that.
        for (std::size_t i = 0; i < ids.size(); ++i)
            ids[i] = heroes[i].id;
        TABLES::Hero::pInstance->SetRecords(std::move(heroes));
        own(ids[0], 30);
        own(ids[1], 20);
        CUIHeroList::getInstance()->openUI();
        wait(1);
        ASSERT_TRUE(CUIHeroList::getInstance()->isOnTop());
        ASSERT_EQ(listedHeroes().size(), 3U);
    }
    static engine::Node* list() { return CUIHeroList::getInstance()->getUINodes().front(); }

    std::array<int, 3> ids{};
};

TEST_F(ThreeHeroList, AnOwnedCellGivesItsBackgroundsSizeAndTheOthersTheirOwn)
{
    const auto* owned = allOf<UIHeroListComEX>(list()).front();
    const auto* stranger = allOf<UIHeroListComEX2>(list()).front();
    EXPECT_EQ(owned->getContentSize(), (engine::Size{291, 211}));
    EXPECT_EQ(stranger->getContentSize(), (engine::Size{280, 200}));
    // The owned cell is 11 points larger each way than the other, yet the step down between them
    // is reckoned from a row of 200 plus 60 for the divider.
    EXPECT_EQ(owned->getPositionY() - stranger->getPositionY(), 260) << "a row of 200 and the divider's room";
}

TEST_F(ThreeHeroList, ASummonedHeroComesAfterTheOwnedHeroesUntilTheListIsRefreshed)
{
    own(ids[2], 50); // the strongest of the three
    // Summoning moves the hero behind the owned ones without sorting again, though its level of 50
    // would put it first. The update with 0 sorts the list and brings it to the front.
    CUIHeroList::getInstance()->heroSummon(ids[2]);
    EXPECT_EQ(listedHeroes(), (std::vector{ids[0], ids[1], ids[2]}));
    CUIHeroList::getInstance()->updateHeroData(0);
    EXPECT_EQ(listedHeroes(), (std::vector{ids[2], ids[0], ids[1]}));
}

TEST_F(HeroScreens, AHeroThatCanBeSummonedNowComesAfterThoseThatCouldBefore)
{
    ASSERT_TRUE(TABLES::Hero::find(kShade) && TABLES::HeroStar::find(kShade)); // loaded
    auto heroes = TABLES::Hero::pInstance->TakeRecords();
    std::erase_if(heroes, [](const auto& hero) { return hero.hidden == 1 || hero.listed != 1; });
    ASSERT_GE(heroes.size(), 3U);
    heroes.resize(3);
    const std::array<int, 3> ids{heroes[0].id, heroes[1].id, heroes[2].id};
    auto stars = TABLES::HeroStar::pInstance->TakeRecords();
    for (auto& star : stars) {
        star.bySoulStones = 1;
        star.initialStar = 1;
        // Each hero now needs ten stones, so holding ten of its stone makes a hero ready and
        // holding none does not.
        star.costs[0].items[0].count = 10;
    }
    TABLES::HeroStar::pInstance->SetRecords(std::move(stars));
    // Consecutive item ids, counted from the first hero's stone, give each hero a stone of its
    // own, so that making one ready leaves the others alone.
    for (int i = 0; i < 3; ++i)
        heroes[i].soulStoneItem = static_cast<u16>(heroes[0].soulStoneItem + i);
    TABLES::Hero::pInstance->SetRecords(std::move(heroes));

    Player& player = GameObjs::player();
    player.SetItemCount(GetHeroSummonSoulStoneItemID(ids[1]), 10);
    CUIHeroList::getInstance()->openUI();
    wait(1);
    ASSERT_TRUE(CUIHeroList::getInstance()->isOnTop());
    ASSERT_EQ(listedHeroes(), (std::vector{ids[1], ids[0], ids[2]}));

    player.SetItemCount(GetHeroSummonSoulStoneItemID(ids[0]), 10); // the first of the table, now ready too
    CUIHeroList::getInstance()->updateHeroData(0);
    // Both are ready now, and table order would put the first hero in front. The one that was
    // ready earlier keeps its place, so the list does not jump under the player's finger.
    EXPECT_EQ(listedHeroes(), (std::vector{ids[1], ids[0], ids[2]}));
    EXPECT_EQ(allOf<UIHeroListComEX2>(CUIHeroList::getInstance()->getUINodes().front()).size(), 3U);
}

TEST_F(HeroScreens, AStepUpPanelStandsItsNumbersLowerAndShowsNoSkillLineWhenTheStepUnlocksNone)
{
    const Hero& hero = own(kShade, 20);
    const int skillId = hero.GetSkillId(SkillKindIndex::Active1);
    const std::string skillLine =
        ToWordString(357) + ToWordString(TABLES::SkillData::find(skillId)->nameWord); // "New skill: " and its name
    const struct {
        int skillId;
        float y;
        bool shown;
    } kCases[] = {{skillId, 516, true}, {0, 440, false}, {65000, 440, false}}; // none, and one the tables lack
    // Without a skill to announce, the panel moves from 516 to 440 and its word, grid and frame go
    // together. An id that the tables lack must be treated like 0.
    for (const auto& [id, y, shown] : kCases) {
        auto* panel = engine::make<UIStepUp>(hero, UIStepUp::Change{1008, 1124}, UIStepUp::Change{308, 319}, id, [] {});
        EXPECT_EQ(PackedUi::named(panel, "Panel")->getPosition(), engine::Vec2(124, y)) << id;
        for (const char* part : {"Word_7", "SkillGrid", "Frame_101_1"})
            EXPECT_EQ(PackedUi::named(panel, part)->isVisible(), shown) << id << " " << part;
        if (shown) {
            EXPECT_EQ(static_cast<const engine::Text*>(PackedUi::named(panel, "Word_7"))->getText(), skillLine);
        }
        const std::string texts = textsOf(PackedUi::named(panel, "Panel"));
        // The two changes must be shown with both their old and new numbers; the line feed pins
        // the end of each, so a longer number that merely begins alike does not match.
        for (const char* number : {"1008", "1124", "308", "319"})
            EXPECT_NE(texts.find(std::string(number) + "\n"), std::string::npos) << texts;
    }
}
