/*
 * Drives the lineup screen with simulated touches, server replies and waits, then checks who is
 * seated and which nodes are in view. The fixture gives the player six heroes and one editable
 * battle row; a test adjusts that row, the saved lineup or the player, opens the screen and acts
 * on it. Results are mostly read back from the player's enrolled heroes, which the screen and the
 * arena's defence ring both fill. The later tests leave the screen closed and check the aura
 * links, the lineup changes and the small panels on their own.
 */
#include "battleview/skeleton/CustomSpAnim.h"
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "engine/audio/Audio.h"
#include "level/BattleSceneManager.h"
#include "replies/Replies.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/campaign/formation/LineupChanges.h"
#include "screens/campaign/formation/UIBuffInfo.h"
#include "screens/campaign/formation/UIFormation.h"
#include "screens/campaign/formation/UIFriendlyBuffInfo.h"
#include "screens/campaign/formation/UIPropertyDelta.h"
#include "tests/ui/PackedUi.h"
#include "ui/common/UICommon.h"
#include "ui/dialogs/CUISelectCountPage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using uicontroler::CUIFormation;

namespace {

// The battle row that the fixture edits and open() selects, so a change made through battle()
// reaches the screen under test.
constexpr int kBattle = 3;
constexpr int kTank = 3, kWarrior = 1, kMage = 7, kPriest = 5, kOtherTank = 8, kOtherMage = 11;

// Holds what the tests share: heroes, an editable battle row, and helpers that open the screen,
// store a lineup and touch a seat. The helpers are static and work on the game's own singletons,
// so the constructor puts the tables, heroes and battle row into a known state before each test.
class Formation : public PackedUi {
protected:
    Formation()
    {
        files::setSearchPaths({"Effect/FrameSequence", "Effect/Particle", "Effect/Spine", "Effect", "Font", "GUI",
                               "Role", "Sound/Effect", "Table", "i18n"});
        // Tests write into table rows in place, so the tables are cleaned before the fixture makes
        // its own edits.
        TABLES::CleanAllTables();
        for (const int id : {kTank, kWarrior, kMage, kPriest, kOtherTank, kOtherMage}) {
            HeroProtocolTypes record;
            GetHeroInitData(id, record);
            record.step = 5; // which opens the aura
            model().AddHero(Hero::CreateExistedHero(record, &model()));
        }
        // Five open seats for up to five heroes, whose lineup is kept under game type 1.
        battle().seatCount = 5;
        battle().maxHeroes = 5;
        // Flag i belongs to seat i + 1, because the first seat has no flag. Four ones therefore
        // open seats 1 to 4, which with seat 0 makes the five.
        battle().seatsOpen = {1, 1, 1, 1, 0, 0};
        battle().gameType = 1;
    }

    static PlayerInfoMgr& model() { return GameObjs::GetPlayerInfoMgr(); }
    static Hero* hero(int id) { return model().GetHero(id); }
    static CUIFormation& formation() { return *CUIFormation::getInstance(); }
    static TABLES::TBattleDataType& battle()
    {
        // Table rows are handed out as const; the cast lets a test change the very row that the
        // screen looks up.
        return const_cast<TABLES::TBattleDataType&>(*TABLES::BattleData::find(kBattle));
    }

    // Selects the battle first, because the screen is built for the current selection, then plays
    // the friends' reply and waits for the opening to settle. A failed ASSERT leaves only this
    // helper, not the test that called it.
    static void open(LevelType kind = LevelType::Normal)
    {
        GameObjs::setSelectBattleData({kind, 1, 1, kBattle});
        ASSERT_TRUE(formation().openUI());
        GameLogic::Instance().RecvCommand("RespGetFriendHeroData");
        wait(1.5f);
    }
    // Stores a lineup under key "1", the game type the fixture gives the battle. Position in the
    // list is the seat number, and 0 stands for an empty seat. Call it before open(), which
    // restores from the file.
    static void save(ValueList heroIds)
    {
        AccountFile("_OrganizeTeamData.dat").set("1", Dictionary{{"HeroID", std::move(heroIds)}}).save();
    }
    // Gives the hero ids in seat order, with 0 for an empty seat, so that a whole lineup can be
    // compared at once. The list covers seven seats even when the battle uses fewer.
    static std::vector<int> seats()
    {
        std::vector<int> ids;
        for (const Hero* seated : GameObjs::player().enrollHeroes())
            ids.push_back(seated ? seated->GetID() : 0);
        return ids;
    }

    /// Ketil lends a hero like the player's priest.
    static void lendPriest()
    {
        FriendsBackingHeroType lender{.playerId = 77, .name = "Ketil"};
        const HeroBaseDataType priest = hero(kPriest)->transferToHeroBaseDataType();
        lender.heroes[0] = {.ownerName = "Ketil",
                            .ownerId = lender.playerId,
                            .heroId = priest.heroId,
                            .level = priest.level,
                            .star = priest.star,
                            .step = priest.step,
                            .skills = priest.skills};
        // The helper goes to the player first; updateFriendsHero() then refills the screen's list
        // from there. The screen must already be open.
        GameObjs::player().addFriendsBackingHero(lender);
        formation().updateFriendsHero();
    }

    // Counts from 0 as seats() does, while the nodes count from 1: seat(4) looks up PT_04_5. The
    // result is in world points, ready for drag() and hold().
    static Vec2 seat(int number) { return shown("PT_04_" + std::to_string(number + 1))->getWorldBox().centre(); }
    // Jumps from start to end in a single move within the same frame, then runs one frame so the
    // screen can act on the drop.
    static void drag(Vec2 from, Vec2 to)
    {
        input().touch(TouchPhase::Began, 0, from);
        input().touch(TouchPhase::Moved, 0, to);
        input().touch(TouchPhase::Ended, 0, to);
        frames(1);
    }
};

// A saved hero returns only if the player owns it, its seat is open and its seat lies within the
// seat count.
TEST_F(Formation, RestoresOnlyWhatTheBattleAndTheHeroesAllow)
{
    battle().seatCount = 5;
    // The zero at index 1 closes seat 2, so the mage saved there must be dropped.
    battle().seatsOpen = {1, 0, 1, 1, 1, 1};
    // Each entry fails in its own way: 999 is no hero of the player's, the mage's seat is closed,
    // the text is no id, the priest sits at index 5 of a five-seat battle, and the last tank lies
    // beyond the seven seats. Only the tank at 0 and the warrior at 4 remain.
    save({kTank, 999, kMage, "no number", kWarrior, kPriest, 0, 0, 0, kOtherTank});
    open();
    EXPECT_THAT(seats(), ElementsAre(kTank, 0, 0, 0, kWarrior, 0, 0));
}

TEST_F(Formation, StartsEmptyFromADamagedFileAndMendsIt)
{
    save({kTank});
    // Cuts the file off in the middle of a tag, over the valid one just saved, so that the reader
    // meets broken markup rather than a missing file.
    files::write(AccountFile::pathOf("_OrganizeTeamData.dat"), "<plist><dict><key>1</key><arr");
    open();
    EXPECT_THAT(seats(), testing::Each(0));
    // A hold of no length is a tap at a point; this one picks a hero from the list below the
    // seats.
    hold({58, 250}, 0);
    tap("FrameBtn_054_1");
    // Reads the file afresh from disk, which proves that confirming replaced the damaged text with
    // a readable lineup.
    EXPECT_EQ(AccountFile("_OrganizeTeamData.dat")["1"]["HeroID"].asList().at(0).asInt(), seats()[0]);
    // Without this the check above would also pass with 0 on both sides.
    EXPECT_NE(seats()[0], 0);
}

TEST_F(Formation, DeploysWithinTheBattlesLimits)
{
    // With this limit the automatic deployment may take mages only. The player has two, so five of
    // the seven places stay 0.
    battle().heroLimit = 3; // mages
    open();
    tap("PageBtn_011_2");
    EXPECT_THAT(seats(), testing::UnorderedElementsAre(kMage, kOtherMage, 0, 0, 0, 0, 0));
    EXPECT_TRUE(shown("Only Mage heroes"));

    // Lifts the class limit and lowers the head count while the screen is open; the next tap must
    // go by the new values. Three heroes in seven places leave four zeros.
    battle().heroLimit = 0;
    battle().maxHeroes = 3;
    tap("PageBtn_011_2");
    EXPECT_EQ(std::ranges::count(seats(), 0), 4);
    EXPECT_TRUE(shown("team is full"));
}

// The supporter of the battle, the guest, is counted apart from duplicates. With no duplicates
// allowed, the guest priest may still join beside the player's own, and his leaving must not make
// room for a friend's priest.
TEST_F(Formation, AGuestNeitherTakesNorGivesBackADuplicatePlace)
{
    battle().seatCount = battle().maxHeroes = 7;
    battle().seatsOpen = {1, 1, 1, 1, 1, 1};
    battle().heroLimit = 0;
    battle().maxFriendHeroes = 1;
    battle().maxDuplicateHeroes = 0;
    battle().supporter = 1; // who lends the priest
    open();
    lendPriest();
    wait(0.5f);

    tap("PageBtn_011_2");
    // The player's six heroes fill seats 0 to 5, their own priest among them, so only seat 6 is
    // left for the guest.
    ASSERT_EQ(std::ranges::count(seats(), 0), 1);
    const Vec2 guest = shown("HeadGrid")->getWorldBox().centre();
    hold(guest, 0);
    EXPECT_EQ(seats()[6], kPriest);
    // Tapping the same head again takes the guest out of the team.
    hold(guest, 0);
    EXPECT_EQ(seats()[6], 0);

    hold({150, 380}, 0); // the friend's priest
    // Had the guest's leaving freed a duplicate place, the friend's priest would now sit here.
    EXPECT_EQ(seats()[6], 0);
    EXPECT_TRUE(shown("in the team already"));
}

TEST_F(Formation, KeepsTheHelpersInSightWhileTheirListIsRefilled)
{
    open();
    EXPECT_TRUE(shown("No friend has lent you a hero yet."));
    lendPriest();
    wait(0.5f);
    EXPECT_FALSE(shown("No friend has lent you a hero yet."));
    ASSERT_TRUE(shown("Ketil"));

    // Refills the list with the same lender and checks at once, without a wait, because the cell
    // must not vanish even for a moment.
    formation().updateFriendsHero();
    EXPECT_TRUE(shown("Ketil")) << "gone until its cell is filled again";
    GameObjs::player().cleanBackingHero();
    formation().updateFriendsHero();
    EXPECT_FALSE(shown("Ketil"));
    EXPECT_TRUE(shown("No friend has lent you a hero yet."));
}

/// The skeletons of a battle ground, back to front.
std::vector<const SkeletonData*> groundOf(Node* ground)
{
    // Looks exactly two levels down, at the parts of each layer, and skips parts that are no
    // skeletons. It collects the addresses of the skeleton data, so two grounds compare equal only
    // when they share the same loaded data in the same order.
    std::vector<const SkeletonData*> skeletons;
    for (Node* layer : ground->getChildren())
        for (Node* part : layer->getChildren())
            if (const auto* skeleton = dynamic_cast<CustomSpAnim*>(part))
                skeletons.push_back(&skeleton->data());
    return skeletons;
}

// A crusade must take its ground from the number of its kind, not from the selected battle.
TEST_F(Formation, StandsOnTheGroundOfItsKindOfBattle)
{
    open(LevelType::Crusade);
    const auto& parts = formation().view()->getChildren();
    Node* ground = *std::ranges::find(parts, -1, &Node::getLocalZOrder); // behind everything
    // Builds the ground that the battle scene itself would lay for an id, as the measure for the
    // one on the screen.
    const auto groundOfBattle = [](int battleId) {
        Node* expected = make<Node>();
        auto shaking = ESHAKINGLAYERMODE::Still;
        BattleSceneManager::getInstance()->setSceneWithParam(expected, BattleLevelType::PVE, battleId, 1, shaking);
        return groundOf(expected);
    };
    // If both ids gave the same ground, the comparison below could not tell which one the screen
    // had used.
    ASSERT_NE(groundOfBattle(kBattle), groundOfBattle(static_cast<int>(LevelType::Crusade)));
    EXPECT_EQ(groundOf(ground), groundOfBattle(static_cast<int>(LevelType::Crusade)));
}

// On a screen shorter than the design, the ground must start at the visible foot. At 640 by 960
// the scale stays 1 and (1136 - 960) / 2 = 88 points are lost at each end, so the ground stands at
// y 88. A taller screen loses nothing.
TEST_F(Formation, LaysItsGroundOverTheWholeScreenFromItsFoot)
{
    // The height that a screen of that size loses at each end of the design.
    for (const auto& [height, cut] : {std::pair{1136.0f, 0.0f}, {960.0f, 88.0f}, {1386.0f, 0.0f}}) {
        viewport().setFrameSize({640, height});
        viewport().setDesignResolution({640, 1136}, ResolutionPolicy::FitCriticalArea);
        // Must follow the change of size and come before open(), or the view would keep the fit of
        // the previous round.
        formation().destroyUI(); // the view fits itself to the screen once, when built
        open();
        const auto& parts = formation().view()->getChildren();
        const Node* ground = *std::ranges::find(parts, -1, &Node::getLocalZOrder);
        EXPECT_EQ(ground->getScale(), 1) << height;
        EXPECT_EQ(ground->getPosition(), Vec2(0, cut)) << height;
        EXPECT_EQ(formation().view()->root()->getPosition(), Vec2(0, 0)) << height;
        formation().closeUI();
        wait(0.5f);
    }
}

TEST_F(Formation, SeatsThePlayersOwnHeroesWithoutAnOwner)
{
    // A player id other than 0 makes the check meaningful: a seat wrongly marked with the player's
    // own id would then show 1001 instead of 0.
    GameObjs::player().SetGID(1001);
    open();
    tap("PageBtn_011_2");
    // Empty seats could pass the owner check too, so at least one hero must be seated.
    ASSERT_NE(seats()[0], 0);
    for (int seat = 0; seat < kEnrollSeatCount; ++seat)
        EXPECT_EQ(GameObjs::player().enrollHeroOwner(seat), 0) << "seat " << seat;
}

// Of the six heroes the fallen tank alone is missing. The battle takes five, so had he been
// counted in, he would have pushed out one of the others.
TEST_F(Formation, LeavesFallenHeroesOutOfACrusade)
{
    model().farWarReset(false);
    // Comes after the reset, so that the zero health is what the screen finds.
    hero(kTank)->setFarWarHP(0, false);
    open(LevelType::Crusade);
    tap("PageBtn_011_2");
    EXPECT_THAT(seats(), testing::UnorderedElementsAre(kWarrior, kMage, kPriest, kOtherTank, kOtherMage, 0, 0));
}

// Starting a crusade floor must turn the stored records into heroes: the enemy with the health and
// energy he has left, the helper in the first mercenary place, and the own side with its battle
// power.
TEST_F(Formation, BuildsACrusadeFloorsEnemiesAndHelpersAtTheStart)
{
    Player& player = GameObjs::player();
    FarWarEnemyTeamData2 team{.playerId = 7};
    // The enemy sits at index 3 with 55 health and 300 energy; the same seat and numbers are
    // expected back after the start.
    team.seats[3] = {hero(kMage)->transferToHeroBaseDataType(), 55, 300};
    player.setFarWarEnemyData(1, team);
    player.addFarWarHelpHero(8, "Espen", hero(kPriest)->transferToHeroBaseDataType(), true);
    model().farWarReset(false);
    // Gives the player a team, so that the start is not attempted with empty seats.
    save({kTank});
    open(LevelType::Crusade);
    tap("FrameBtn_054_2");

    const Hero* enemy = player.GetEnrollEnemyHeros(3, 1);
    ASSERT_TRUE(enemy && player.enrollMercenaryHeroes()[0]);
    EXPECT_EQ(std::tuple(enemy->GetID(), enemy->getFarWarHP(), enemy->getFarWarMP()), std::tuple(kMage, 55u, 300));
    EXPECT_EQ(player.enrollMercenaryHeroes()[0]->GetID(), kPriest);
    EXPECT_GT(GameObjs::getPVPBattlePlayerData().own.battlePt, 0);
}

// A price of 0 is affordable with 0 crystals, so the tap must lead on to the count page.
TEST_F(Formation, CallsFreeCrusadeHelpersWithAnEmptyPurse)
{
    const_cast<TABLES::TCommonValueType&>(*TABLES::CommonValue::find(kHelperCrystalPriceValue)).value = 0;
    GameObjs::player().SetRealMoney(0);
    model().farWarReset(false);
    open(LevelType::Crusade);
    tap("FrameBtn_052_2");
    EXPECT_TRUE(uicontroler::CUISelectCountPage::getInstance()->isOnTop());
}

// The reply is handled without the screen being opened. It adds the hero to the outside helpers,
// leaves the friends' count alone and charges the price: 100 - 20 = 80.
TEST_F(Formation, KeepsAHeroHiredForTheCrusadeApartFromTheFriendsHelpers)
{
    Player& player = GameObjs::player();
    player.SetRealMoney(100);
    ASSERT_EQ(GetCommonValueValueByTableID(kHelperCrystalPriceValue), 20);
    RespFarWarPlayerAdd(
        {.hired = {.lenderId = 8, .lenderName = "Espen", .hero = hero(kPriest)->transferToHeroBaseDataType()}});
    EXPECT_EQ(player.getFarWarOutSideHelpHeroCount(), 1);
    EXPECT_EQ(player.getFarWarFriendHelpHeroCount(), 0) << "a hired hero takes no friend's place";
    EXPECT_EQ(player.GetRealMoney(), 80u);
}

// Only two taps close together remove a hero. After half a second the first tap is too old to form
// a pair with the next touch.
TEST_F(Formation, RemovesAHeroOnTwoQuickTaps)
{
    save({kTank, kMage});
    open();
    hold(seat(1), 0);
    wait(0.5f);
    // A finger that slips 49 points still makes a tap, not a move to another seat. The mage stays
    // for now, but this touch is the first of the pair that the next tap completes.
    drag(seat(1), seat(1) + Vec2(49, 0));
    EXPECT_EQ(seats()[1], kMage);
    hold(seat(1), 0);
    EXPECT_EQ(seats()[1], 0);
}

// The defence lineup has its own arrangement of seats, and saving it waits for the server. While
// the answer is due the confirm button is disabled; a refusal enables it again and keeps the
// screen, a success closes it.
TEST_F(Formation, ShowsTheDefenceInTheArenasShapeAndRecoversFromARefusal)
{
    battle().seatCount = battle().maxHeroes = 5;
    GameObjs::setSelectBattleData({LevelType::ArenaDefence, 1, 1, kBattle});
    // The five heroes passed in must also become the enrolled ones, with the two seats beyond them
    // empty.
    Node* ring =
        formation().GetDefenseCircleNode(std::array<Hero*, 5>{hero(kTank), nullptr, nullptr, nullptr, hero(kMage)});
    director().runningScene()->addChild(ring);
    wait(1.5f);
    EXPECT_THAT(seats(), ElementsAre(kTank, 0, 0, 0, kMage, 0, 0));
    EXPECT_EQ(seat(4).x, 85); // the far left, which is seat 5's

    open(LevelType::ArenaDefence);
    tap("PageBtn_011_2");
    wait(2);
    shot("formation-defence");
    tap("FrameBtn_054_2");
    EXPECT_FALSE(shown("FrameBtn_054_1")->isTouchEnabled());
    RespSetDefHeroData({.result = 1});
    EXPECT_TRUE(shown("FrameBtn_054_1")->isTouchEnabled());
    // A reply with no result set counts as success.
    RespSetDefHeroData({});
    EXPECT_FALSE(formation().isOnTop());

    open();
    // The same seat in an ordinary battle stands at 195 instead of 85, so the arena's shape must
    // not outlast its screen.
    EXPECT_EQ(seat(4).x, 195);
}

// Plays three guide steps. During the last the player may only swap seats 1 and 3, and the screen
// cannot be confirmed until that is done and the server has answered.
TEST_F(Formation, TeachesChangingSeatsAfterTheGuidedAutoDeploy)
{
    // Stands in for the real guide. A step starts only when the screen offers the one at the front
    // of the list, so an empty list at the end proves that the three were offered in order. A step
    // counts as waiting until its objects are handed over.
    struct Guide : uicontroler::GuidePort {
        void activeNewbieGuide(std::span<const int> offered) override
        {
            if (!steps.empty() && std::ranges::count(offered, steps.front()) > 0) {
                waiting = shown = steps.front();
                steps.erase(steps.begin());
            }
        }
        int getNowNewbieGuideType() override { return shown; }
        int getWaitForSetNewbieGuideType() override { return waiting; }
        void setGuideObjects(std::span<Node* const>) override { waiting = 0; }

        std::vector<int> steps{101, 102, 103};
        int waiting = 0;
        int shown = 0;
    } guide;
    // Bound before open(), because the screen offers its first step as it opens.
    uicontroler::GuidePort::bind(&guide);
    open();
    std::vector<std::string> played;
    engine::Audio::instance().setObserver([&](std::string_view file) { played.emplace_back(file); });
    // Ends step 101 the way the guide does, by its event, which makes the screen deploy heroes
    // without a touch on the button.
    events().post(uicommon::UICommon::NewBieTypeToListenerName(101) + "End");
    uicommon::UICommon::unregisterNewBieEvent(uicommon::UICommon::NewBieTypeToListenerName(101));
    // The observer writes to a local list, so it is removed as soon as the sounds of this step are
    // in.
    engine::Audio::instance().setObserver({});
    EXPECT_EQ(std::ranges::count(played, std::string("sound_ui_click.ogg")), 1) << "the guide's own click alone";
    std::vector<int> lineup = seats();
    wait(1.4f);
    shot("formation-lesson");
    wait(3);
    EXPECT_THAT(guide.steps, IsEmpty());

    // Three wrong moves and an early confirm: a wrong target, a wrong start and a drop away from
    // the seats. None may change the lineup or close the screen.
    drag(seat(1), seat(2));
    drag(seat(2), seat(3));
    drag(seat(1), {320, 250});
    tap("FrameBtn_054_1");
    EXPECT_EQ(seats(), lineup);
    EXPECT_TRUE(formation().isOnTop());

    drag(seat(1), seat(3));
    std::swap(lineup[1], lineup[3]);
    EXPECT_EQ(seats(), lineup);
    GameLogic::Instance().RecvCommand("RespSetSpecFlag");
    tap("FrameBtn_054_1");
    EXPECT_FALSE(formation().isOnTop());
}

// A link shows None, One or Several by how many auras cross it. The result has six links, and the
// number after the seats tells whether seven or five are in use.
TEST_F(Formation, LightsTheLinksThatAurasCross)
{
    using enum EAuraState;
    // The fixture's step 5 opens the aura; back at step 1 the mage fills a seat without lighting
    // anything.
    hero(kMage)->SetStepLv(1);
    Hero* plain = hero(kMage);
    // The tank and the warrior both have auras, and one link lies in reach of both. In the next
    // two cases the tank's is the only aura, so no link may show more than One.
    EXPECT_THAT(auraLinksOf({nullptr, plain, hero(kTank), hero(kWarrior)}, 7),
                ElementsAre(None, One, Several, None, None, None));
    EXPECT_THAT(auraLinksOf({nullptr, plain, nullptr, nullptr, nullptr, nullptr, hero(kTank)}, 7),
                ElementsAre(One, None, None, None, None, None));
    EXPECT_THAT(auraLinksOf({nullptr, plain, nullptr, nullptr, hero(kTank)}, 5),
                ElementsAre(One, None, None, None, One, One));
}

// The warrior leaves and the tank in seat 1 stays. The tank's list must hold losses only, from the
// friendship as well as from the aura or battlefield. Each() would accept an empty list, but the
// Contains() checks demand an entry of either source.
TEST_F(Formation, TellsWhatALeavingHeroTakesWithIt)
{
    // The warrior and this tank are friends.
    const EnrollSeats both{hero(kWarrior), hero(kOtherTank)};
    const LineupChanges changes = changesOf({both, {nullptr, hero(kOtherTank)}, 7}, battle());
    ASSERT_EQ(changes.lostFriendships.size(), 1u);
    EXPECT_THAT(changes.gainedFriendships, IsEmpty());
    EXPECT_THAT(changes.bySeat[1], testing::Each(testing::Field(&Buff_Ability::gained, false)));
    for (const auto source : {Buff_Ability::Source::AuraOrBattlefield, Buff_Ability::Source::Friendship})
        EXPECT_THAT(changes.bySeat[1], testing::Contains(testing::Field(&Buff_Ability::source, source)));
}

TEST_F(Formation, WordsAChangeByItsKindAndSign)
{
    // A per-mille value is a factor with 1000 as neutral: 1200 gives (1200 - 1000) / 10 = 20 %. A
    // loss turns the sign round, so losing -25 reads +25. No change at all is written with a
    // minus.
    const std::pair<Buff_Ability, const char*> cases[] = {
        {{.perMille = true, .gained = true, .value = 1200}, " + 20 %"},
        {{.perMille = true, .gained = false, .value = 1200}, " - 20 %"},
        {{.perMille = true, .gained = true, .value = 1000}, " - 0 %"},
        {{.gained = true, .value = 25}, " +25\n"},
        {{.gained = false, .value = -25}, " +25\n"},
        {{.gained = true, .value = 0}, " -0\n"},
    };
    // Copies each pair, because the word is filled in on the copy while the table of cases is
    // const.
    for (auto [change, ending] : cases) {
        change.word = 13;
        UIPropertyDelta* list = UIPropertyDelta::create();
        list->addBuff(change);
        EXPECT_EQ(shown("Word_0", list)->shownText(), std::string("Power") + ending);
    }
}

// A second target decides the picture before a first one does: 9 and 2 give UI_043_009. With the
// first alone, 4 gives UI_013_004, and with neither the number is 000. Source 3 leaves the row's
// picture as it is.
TEST_F(Formation, MarksAChangeWithItsResistOrElseItsClan)
{
    using enum Buff_Ability::Source;
    const std::pair<Buff_Ability, const char*> cases[] = {
        {{.source = Friendship, .secondTarget = 3, .firstTarget = 2}, "UI_043_012.pkm"},
        {{.secondTarget = 9, .firstTarget = 2}, "UI_043_009.pkm"},
        {{.firstTarget = 4}, "UI_013_004.pkm"},
        {{}, "UI_013_000.pkm"},
        {{.source = Buff_Ability::Source{1}, .firstTarget = 4}, "UI_013_004.pkm"},
        {{.source = Buff_Ability::Source{3}, .secondTarget = 9, .firstTarget = 4},
         "UI_043_012.pkm"}, // the row's own mark
    };
    for (const auto& [change, picture] : cases) {
        UIPropertyDelta* list = UIPropertyDelta::create();
        list->addBuff(change);
        EXPECT_EQ(shown("UI_043_001_0", list)->shownPicture(), picture);
    }
}

// New rows enter at the top and push the older ones down by 44 points. The ids are 1, 2, 3, 4 and
// 10, with 2 reported twice, so 10, 4, 3 and 2 fill slots 0 to 3 and 1 falls out of sight.
TEST_F(Formation, KeepsTheFourNewestFriendshipsInSight)
{
    UIFriendlyBuffInfo* panel = UIFriendlyBuffInfo::create();
    panel->setPosition({0, 1000});
    director().runningScene()->addChild(panel);
    // Finds a row by the name of its friendship. The folded row is found too, since it is
    // transparent rather than invisible.
    const auto row = [](int id) { return shown(ToWordString(TABLES::Friendly::find(id)->nameWord))->getParent(); };
    for (const uint16_t id : {1, 2, 2, 3, 4, 10})
        panel->addBuff({.friendlyId = id, .members = {}});
    wait(0.6f);
    EXPECT_EQ(row(1)->getOpacity(), 0);
    EXPECT_NEAR(row(2)->getPositionY(), -3 * 44, 0.01);

    // Taps the arrow, which unfolds the list and brings back the fifth row.
    hold({246, 976}, 0);
    wait(0.6f);
    EXPECT_EQ(row(1)->getOpacity(), 255);

    panel->setListTouchEnabled(true);
    // Ten points below the panel's top lies slot 0, the row of friendship 10. Its page stays only
    // as long as the finger does.
    input().touch(TouchPhase::Began, 0, {100, 990});
    EXPECT_TRUE(shown("HeadGrid_8_0")); // five members need the large page
    input().touch(TouchPhase::Ended, 0, {100, 990});
    EXPECT_FALSE(shown("HeadGrid_1_0"));

    // With 3 gone, row 2 moves up from slot 3 to slot 2, from -132 to -88.
    panel->delBuff({.friendlyId = 3, .members = {}});
    wait(0.6f);
    EXPECT_NEAR(row(2)->getPositionY(), -2 * 44, 0.01);
}

TEST_F(Formation, LeavesAButtonAloneWhileItsActionIsNotGiven)
{
    // Built without its controller and with no action set, so each press must do nothing instead
    // of calling an empty handler.
    auto* view = make<UIFormation>(UIFormation::Handlers{});
    director().runningScene()->addChild(view);
    for (const char* button : {"FrameBtn_054_1", "FrameBtn_054_2", "PageBtn_011_1"}) {
        Widget* pressed = view->find(std::string("BasicNode/") + button);
        // Sent straight to the widget, so neither position nor overlap decides whether the press
        // arrives.
        pressed->sendTouchEvent(TouchPhase::Began);
        pressed->sendTouchEvent(TouchPhase::Ended);
    }
    frames(1);
    EXPECT_TRUE(view->getParent());
}

TEST_F(Formation, StartsTheListOfFriendshipsAfreshWhenRefilled)
{
    auto* popup = make<UIBuffInfo>([] {});
    director().runningScene()->addChild(popup);
    popup->setPageState(UIBuffInfo::EPageState::Progress);
    const auto buffs = getBuffInfo(std::array{hero(kWarrior), hero(kMage), hero(kPriest), hero(kTank)}, 0);
    popup->setBuffInfo(buffs);
    // Stops while the rows are still coming in, so that the second call meets a half-filled list.
    wait(0.25f);
    popup->setBuffInfo(buffs);
    wait(1);
    // Four friendships of 216 points and a margin of 40 make 904. Rows left over from the first
    // filling would make it taller.
    EXPECT_EQ(popup->find<ScrollView>("ScrollView")->getInnerContainerSize().height, 40 + 4 * 216);
}

} // namespace
