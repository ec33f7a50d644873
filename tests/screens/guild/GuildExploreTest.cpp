#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/time/GameTime.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "replies/Replies.h"
#include "screens/guild/explore/CUIGuild_Explore.h"
#include "screens/guild/explore/CUIGuild_ExploreMap.h"
#include "screens/guild/explore/UIGuild_Explore.h"
#include "screens/guild/explore/UIGuild_ExploreMap.h"
#include "screens/item/magic/CUIEquipMagicSelectHero.h"
#include "session/GameLogic.h"
#include "tests/ui/PackedUi.h"

#include <fmt/format.h>

using uicontroler::CUIGuild_Explore;
using uicontroler::CUIGuild_ExploreMap;
using MapIndex = UIGuild_ExploreMap::EGuildExploreMapIndex;
using Index = UIGuild_Explore::EGuildExplorePageIndex;
using State = GuildExploreData::State;

namespace {

constexpr i64 kOwnId = 5001;
constexpr i64 kOtherId = 5002;

GuildExploreData team(int id, int slot, State state, i64 leader, int heroId)
{
    GuildExploreData record{};
    record.teamId = id;
    record.slot = static_cast<u8>(slot);
    record.state = state;
    record.pointId = 1;
    record.exploreListId = 1;
    record.endTime = static_cast<u32>(GetServerGameTimeT() + 600);
    record.seats[0].playerId = leader;
    record.seats[0].heroId = static_cast<u16>(heroId);
    return record;
}

class GuildExplore : public PackedUi {
protected:
    GuildExplore()
    {
        GameObjs::player().SetGID(kOwnId);
        GameObjs::player().SetOrgID(7);
        GuildFullData guild{};
        guild.guildId = 7;
        guild.level = 1; // three normal slots; the content gives two extra ones
        GameObjs::player().setGuildFullData(guild);
    }

    static void reply(std::vector<GuildExploreData> teams)
    {
        // Two records a frame, the last frame flagged.
        for (std::size_t i = 0; i < teams.size() || i == 0; i += 2) {
            GuildGetExploreDataReply frame{};
            for (std::size_t k = 0; k < 2 && i + k < teams.size(); ++k)
                frame.teams[k] = teams[i + k];
            frame.head.flag = i + 2 >= teams.size() ? 1 : 0;
            RespGuildGetExploreData(frame);
        }
    }
};

TEST_F(GuildExplore, SlotsAreNumberedNormalThenExtraAndTheFramesMergeIntoThem)
{
    auto& explore = *CUIGuild_Explore::getInstance();
    ASSERT_TRUE(explore.openUI());
    frames(5);
    reply({team(11, 1, State::Exploring, kOtherId, 3), team(12, 100, State::Exploring, kOtherId, 2),
           team(13, 0, State::Finished, kOwnId, 1), team(14, 57, State::Exploring, kOtherId, 2),
           team(15, 2, State{3}, kOtherId, 2)}); // a state unknown here takes its slot and no room
    const auto& slots = explore.shownSlots();
    ASSERT_EQ(slots.size(), 5u);
    const int expected[] = {0, 1, 2, 100, 101};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(slots[static_cast<std::size_t>(i)].slot, expected[i]);
    EXPECT_EQ(slots[1].teamId, 11);
    EXPECT_EQ(slots[3].teamId, 12);
    ASSERT_EQ(explore.shownFinished().size(), 1u); // the team of slot 57 has no slot and is dropped
    EXPECT_TRUE(explore.slotList().size() == 5 && explore.slotList()[1].teamId == 0); // ready for the next cycle

    frames(12); // a card a frame
    EXPECT_EQ(explore.view()->cardCount(Index::Teams), 5);
    EXPECT_EQ(explore.view()->cardCount(Index::Finished), 1);
    EXPECT_EQ(explore.view()->currentPage(), Index::Teams);
    // One extra slot explores, so the next one costs the second price.
    EXPECT_EQ(explore.extraSlotPrice(), 100);
    EXPECT_NE(shown("100"), nullptr);
    shot("guild-explore-page");
}

TEST_F(GuildExplore, LeadingSittingAndLendingDecideWhatThePlayerMayDo)
{
    auto& explore = *CUIGuild_Explore::getInstance();
    ASSERT_TRUE(explore.openUI());
    frames(5);
    reply({team(11, 1, State::Exploring, kOtherId, 3)});
    EXPECT_TRUE(explore.checkCanCreateTeam());
    EXPECT_TRUE(explore.checkCanJoinTeam());
    EXPECT_FALSE(explore.checkIsSelected(1));

    GuildExploreData joined = team(12, 2, State::Exploring, kOtherId, 3);
    joined.seats[1].playerId = kOwnId;
    joined.seats[1].heroId = 2;
    explore.requestData();
    reply({team(11, 0, State::Exploring, kOwnId, 1), joined, team(13, 0, State::Finished, kOtherId, 3)});
    EXPECT_FALSE(explore.checkCanCreateTeam());
    EXPECT_TRUE(explore.checkIsSelected(1));
    EXPECT_TRUE(explore.checkIsSelected(2));
    EXPECT_FALSE(explore.checkIsSelected(3));
    EXPECT_TRUE(explore.checkCanJoinTeam()); // two teams

    GuildExploreData third = team(14, 0, State::Finished, kOtherId, 4);
    third.seats[2].playerId = kOwnId;
    explore.requestData();
    reply({team(11, 0, State::Exploring, kOwnId, 1), joined, third});
    EXPECT_FALSE(explore.checkCanJoinTeam());
}

TEST_F(GuildExplore, JoiningARunningTeamSendsAnOwnHeroWithItsStarAndStep)
{
    PlayerInfoMgr& heroes = GameObjs::GetPlayerInfoMgr();
    heroes.AddHero(heroes.CreateHeroByHeroID(1));
    auto& explore = *CUIGuild_Explore::getInstance();
    ASSERT_TRUE(explore.openUI());
    frames(5);
    reply({team(11, 1, State::Exploring, kOtherId, 3)});
    explore.joinTeamEvent(explore.shownSlots()[1]);
    frames(5);
    EXPECT_TRUE(uicontroler::CUIEquipMagicSelectHero::getInstance()->isOnTop());

    const auto sent = [] { return GameLogic::Instance().isAwaiting("RespGuildExploreAct"); };
    explore.getSelectedHeroID(2, 11); // a hero the player does not own
    EXPECT_FALSE(sent());
    explore.getSelectedHeroID(1, 11);
    EXPECT_TRUE(sent());
}

TEST_F(GuildExplore, FiguresOfTheCards)
{
    EXPECT_EQ(UIGuild_Explore::cardHeight(State::Free), 150);
    EXPECT_EQ(UIGuild_Explore::cardHeight(State::Exploring), 320);
    EXPECT_EQ(UIGuild_Explore::cardHeight(State::Finished), 400);
    EXPECT_EQ(UIGuild_Explore::cardHeight(State{3}), 0); // a state the server may send later
    EXPECT_EQ(UIGuild_Explore::cardHeight(State{255}), 0);
    EXPECT_EQ(UIGuild_Explore::shownNumber(9), 10);
    EXPECT_EQ(UIGuild_Explore::shownNumber(100), 1);
    EXPECT_EQ(UIGuild_Explore::daysLeft(1000, 1000 + 29 * 86400 + 43200), 0);
    EXPECT_EQ(UIGuild_Explore::daysLeft(1000, 1000), 30);
    EXPECT_FLOAT_EQ(UIGuild_Explore::progress(1000 + 1800, 1000, 60), 50);
    EXPECT_FLOAT_EQ(UIGuild_Explore::progress(1000, 5000, 60), 100);
    EXPECT_FLOAT_EQ(UIGuild_Explore::progress(1000, 0, 0), 0); // a point without a time, before its end
    EXPECT_FLOAT_EQ(UIGuild_Explore::progress(1000, 1000, 0), 100);
    EXPECT_FLOAT_EQ(UIGuild_Explore::modelScale(109), 1.5f); // the figure stands 163.5 high
    EXPECT_FLOAT_EQ(UIGuild_Explore::modelScale(0), 1);      // a figure without its top bone
}

TEST_F(GuildExplore, APlayerWithoutGuildIsRefused)
{
    // The guild copy decides, whatever the player's own record still names.
    GameObjs::player().clearGuildFullData();
    EXPECT_FALSE(CUIGuild_Explore::getInstance()->openUI());
    frames(2);
    EXPECT_NE(shown("You don't have guild"), nullptr);
}

TEST_F(GuildExplore, AnExploringTeamReportsItsEndOnlyOnceItsPointsTimeHasRun)
{
    int completed = 0;
    auto* view = engine::make<UIGuild_Explore>(UIGuild_Explore::Handlers{.completed = [&] { ++completed; }});
    engine::director().runningScene()->addChild(view);
    view->startUpdate();
    const auto now = static_cast<u32>(GetServerGameTimeT());
    GuildExploreData lost = team(11, 0, State::Exploring, kOtherId, 3);
    lost.pointId = 99; // no such point
    lost.endTime = now - 600;
    GuildExploreData running = team(12, 1, State::Exploring, kOtherId, 3);
    running.endTime = now + 1800; // half of point 1's hour
    view->clearVecByIndex(Index::Teams);
    view->addIcon(Index::Teams, {lost, running});
    frames(5);
    ASSERT_EQ(view->isAddIconCompleted(), -1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(view->card(Index::Teams, 1)->percent->getText(), "50%");

    running.endTime = now - 1;
    view->clearVecByIndex(Index::Teams);
    view->addIcon(Index::Teams, {lost, running});
    frames(5);
    EXPECT_GT(completed, 0);
    EXPECT_EQ(view->card(Index::Teams, 1)->percent->getText(), "100%");
    view->removeFromParent();
}

TEST_F(GuildExplore, TheSmallMapKeepsTheChosenPointInSightAndThePanelStandsAwayFromIt)
{
    struct Case {
        engine::Vec2 largeInner;
        float pointY;
        engine::Vec2 smallInner;
    };
    const Case cases[] = {
        {{0, 0}, 1000, {0, -250}},   // in sight: the large map's place, lowered
        {{0, -315}, 420, {0, -370}}, // near the bottom: 50 above the lower edge
        {{0, 0}, 30, {0, 0}},        // never raised above the map's own place
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIGuild_ExploreMap::smallMapOffset(c.largeInner, c.pointY), c.smallInner) << c.pointY;
    }
    EXPECT_EQ(UIGuild_ExploreMap::largeMapOffset({0, -370}), engine::Vec2(0, -120));
    EXPECT_EQ(UIGuild_ExploreMap::largeMapOffset({0, -250}), engine::Vec2(0, 0));
    EXPECT_EQ(UIGuild_ExploreMap::infoPanelPlace({302.5f, 0}), engine::Vec2(186.25f, 954));
    EXPECT_EQ(UIGuild_ExploreMap::infoPanelPlace({302, 0}), engine::Vec2(448.75f, 954));
}

TEST_F(GuildExplore, AHeroCardStandsAboveTheFingerAndComesInFromTheScreensSide)
{
    struct Case {
        engine::Vec2 touch;
        engine::Vec2 place;
    };
    const engine::Size card{420, 200};
    const Case cases[] = {
        {{82, 734}, {292, 834}},  // the first head of a panel on the left: the corner at the finger
        {{345, 734}, {430, 834}}, // the first head of a panel on the right would run 125 past the edge
        {{-30, 734}, {210, 834}}, // never past the left edge either
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIGuild_ExploreMap::heroCardPlace(c.touch, card, 0, 640), c.place) << c.touch.x;
}

engine::Widget* pointPicture(UIGuild_ExploreMap& view, int index, MapIndex map = MapIndex::Large)
{
    int i = 0;
    for (engine::Node* child : view.map(map)->getInnerContainer()->getChildren())
        if (child->getName() == "Point" && i++ == index)
            return Panel(dynamic_cast<engine::Widget*>(child)).find("UI_059_053");
    return nullptr;
}

TEST_F(GuildExplore, AQuickTapChoosesAPointOnceAndAPressOrATapDuringTheSlideDoesNot)
{
    ASSERT_TRUE(CUIGuild_ExploreMap::getInstance()->openUI(0, 0));
    wait(3); // the page comes in and its map scrolls to the bottom
    UIGuild_ExploreMap& view = *CUIGuild_ExploreMap::getInstance()->view();
    EXPECT_FALSE(view.heroFrameShown());
    EXPECT_NEAR(view.map(MapIndex::Large)->getInnerContainerPosition().y, 0, 0.5f); // at its bottom
    // The frame's edge is moved, never hidden: down, it rests at the large map's foot.
    const engine::Node* edge = view.find<engine::Node>("HeroFrame/UI_000_070");
    const auto edgeAt = [edge](engine::Vec2 place) { return edge->isVisible() && edge->getPosition() == place; };
    EXPECT_TRUE(edgeAt({-1, -1}));
    const engine::Vec2 ford = pointPicture(view, 0)->getWorldBox().centre();
    const engine::Vec2 quarry = pointPicture(view, 1)->getWorldBox().centre();

    hold(quarry, 0.5f);
    EXPECT_EQ(view.chosenPoint(), -1);
    hold(quarry, 0);
    EXPECT_EQ(view.chosenPoint(), 1);
    EXPECT_TRUE(view.isMove());
    hold(ford, 0); // still sliding
    EXPECT_EQ(view.chosenPoint(), 1);

    wait(1);
    EXPECT_FALSE(view.isMove());
    EXPECT_TRUE(view.map(MapIndex::Small)->isVisible());
    EXPECT_FALSE(view.map(MapIndex::Large)->isVisible());
    EXPECT_TRUE(view.heroFrameShown());
    EXPECT_TRUE(edgeAt({-1, 250}));
    // A point tapped with the frame up, on the small map, does not slide the frame again.
    hold(pointPicture(view, 1, MapIndex::Small)->getWorldBox().centre(), 0);
    EXPECT_EQ(view.chosenPoint(), 1);
    EXPECT_FALSE(view.isMove());
    EXPECT_TRUE(view.map(MapIndex::Small)->isVisible());
    // A closed point takes no touch and keeps its grey name while another is chosen.
    EXPECT_FALSE(pointPicture(view, 3)->isTouchEnabled());
    const auto name = [&view](int index) {
        return pointPicture(view, index)->getParent()->getChildByName("Word")->getColor();
    };
    EXPECT_EQ(name(3), (engine::Color{212, 212, 212}));
    EXPECT_EQ(name(1), (engine::Color{255, 255, 0}));
    EXPECT_EQ(name(0), (engine::Color{150, 255, 250}));

    // This player owns no hero: the list is empty, and the grey start sends nothing.
    ASSERT_EQ(GameObjs::GetPlayerInfoMgr().GetAllHeroSize(), 0);
    EXPECT_EQ(view.heroCount(), 0);
    EXPECT_EQ(view.chosenHero(), 0);
    tap("Start");
    EXPECT_FALSE(GameLogic::Instance().isAwaiting("RespGuildExploreAct"));
    shot("guild-explore-map-chosen");

    // The map outside a point puts the frame away, and its edge goes back down to the large map's foot.
    hold({40, 560}, 0);
    wait(1);
    EXPECT_EQ(view.chosenPoint(), -1);
    EXPECT_FALSE(view.heroFrameShown());
    EXPECT_TRUE(view.map(MapIndex::Large)->isVisible());
    EXPECT_TRUE(edgeAt({-1, -1}));
}

TEST_F(GuildExplore, APointsPanelStandsAtItsPlaceOnEveryScreen)
{
    for (const engine::Size screen : {engine::Size{640, 1136}, engine::Size{640, 960}}) {
        engine::viewport().setFrameSize(screen);
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        auto& map = *CUIGuild_ExploreMap::getInstance();
        ASSERT_TRUE(map.openUI(0, 0));
        wait(3);
        UIGuild_ExploreMap& view = *map.view();
        hold(pointPicture(view, 1)->getWorldBox().centre(), 0);
        wait(1);
        ASSERT_EQ(view.chosenPoint(), 1) << screen.height;
        // The sample points keep to the map's left half, so the panel stands on the right.
        EXPECT_EQ(view.find<engine::Node>("InfoPanel")->getPosition(), engine::Vec2(448.75f, 954)) << screen.height;
        map.closeUI();
        wait(1);
        map.destroyUI();
    }
    engine::viewport().setFrameSize({640, 1136});
    engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
}

TEST_F(GuildExplore, ThePointListsHeroesOfItsStepAndGreysThoseAlreadyOut)
{
    PlayerInfoMgr& heroes = GameObjs::GetPlayerInfoMgr();
    const int steps[] = {2, 3, 1}; // the third point takes heroes of step 2 and up
    for (int id = 1; id <= 3; ++id) {
        heroes.AddHero(heroes.CreateHeroByHeroID(static_cast<u32>(id)));
        heroes.GetHero(static_cast<u32>(id))->SetStepLv(static_cast<u8>(steps[id - 1]));
    }
    auto& explore = *CUIGuild_Explore::getInstance();
    ASSERT_TRUE(explore.openUI());
    frames(5);
    reply({team(11, 0, State::Exploring, kOwnId, 1)}); // hero 1 leads a team already
    auto& map = *CUIGuild_ExploreMap::getInstance();
    ASSERT_TRUE(map.openUI(1, 0));
    wait(3);
    UIGuild_ExploreMap& view = *map.view();
    view.map(MapIndex::Large)->setInnerContainerPosition({0, -300}); // the third point, higher up the map
    hold(pointPicture(view, 2)->getWorldBox().centre(), 0);
    wait(1);
    ASSERT_EQ(view.chosenPoint(), 2);
    ASSERT_EQ(view.heroCount(), 2) << "hero 3 is below the point's step";

    engine::Node* list = view.find<engine::ScrollView>("HeroFrame/HeroFrame/ScrollView")->getInnerContainer();
    const auto head = [list](int i) { return list->getChildByName(fmt::format("point_bg_{}", i)); };
    const auto startable = [&view] {
        return view.find<engine::Widget>("HeroFrame/HeroFrame/FrameBtn_054")->isTouchEnabled();
    };
    EXPECT_EQ(head(0)->getTag(), 1);
    EXPECT_FALSE(startable());

    hold(head(0)->getWorldBox().centre(), 0); // out with a team: grey, and takes no touch
    EXPECT_EQ(view.chosenHero(), 0);
    EXPECT_FALSE(head(0)->isVisible());
    EXPECT_FALSE(startable());

    hold(head(1)->getWorldBox().centre(), 0);
    EXPECT_EQ(view.chosenHero(), 2);
    EXPECT_TRUE(head(1)->isVisible());
    EXPECT_TRUE(startable());
    tap("Start");
    EXPECT_TRUE(GameLogic::Instance().isAwaiting("RespGuildExploreAct"));
}

} // namespace
