/*
 * Drives the guild management pages through their shared instances and checks three outcomes: what
 * is shown on screen, what the player's stored guild data holds and how many commands wait to be
 * sent. Server answers are fed in by calling the Resp functions directly; the tests then run
 * frames where rows, popups or toasts need time to appear or go. The fixture stores one known
 * guild, and a test that needs another level, word or condition copies that record, changes it and
 * stores it back before it opens the page. A page instance outlives its closing, so tests of the
 * settings page that depend on a fresh build also destroy it at their end.
 */
#include "data/player/Player.h"
#include "data/text/Words.h"
#include "engine/widgets/ScrollView.h"
#include "replies/Replies.h"
#include "screens/guild/manage/CUIGuildLevelUp.h"
#include "screens/guild/manage/CUIGuildSet_MainUI.h"
#include "screens/guild/manage/CUIGuildSet_Officer.h"
#include "screens/guild/manage/CUIGuild_DeleteMember.h"
#include "screens/guild/manage/CUIGuild_LeaderWord.h"
#include "screens/guild/manage/CUIGuild_SetCondition.h"
#include "screens/guild/manage/CUIGuild_SetShop.h"
#include "session/GameObjs.h"
#include "tests/ui/PackedUi.h"
#include "ui/common/UICommon.h"
#include "ui/widgets/UIHeadCom.h"

#include <map>

#include <gtest/gtest.h>

using namespace uicontroler;

namespace {

// Gives each test the same starting point, so that expectations can name its values: guild 9,
// level 1 and the word "Stored word". Tests that compare against these literals have to change
// along with the constructor.
class GuildManage : public PackedUi {
protected:
    GuildManage()
    {
        GuildFullData guild{};
        guild.guildId = 9;
        guild.name = "Lanterns";
        guild.level = 1;
        guild.leaderWords = "Stored word";
        GameObjs::player().setGuildFullData(guild);
        // This id decides which record of a member list is the player's own. Throughout the tests,
        // member(1, ...) therefore stands for the player, and other ids stand for other members.
        GameObjs::player().SetGID(1);
    }

    // Compared here with fixed counts of 0 and 1, so it relies on an empty queue at the start of a
    // test. A request queued by merely opening a page would also upset the expected 1.
    static std::size_t pending() { return GameLogic::Instance().pendingCommandCount(); }

    // Makes an ordinary member. Tests that need a rank, a head picture or a head frame overwrite
    // those fields on the returned record.
    static GuildPlayerData member(i64 id, std::string_view name)
    {
        GuildPlayerData record{};
        record.playerId = id;
        record.name = name;
        record.memberClass = eGUILD_CLASS_TYPE::Member;
        return record;
    }
};

/// The pictures that a head shows, by their place in the head.
std::map<int, std::string> headPictures(engine::Node* grid)
{
    // Keyed by local z order; pictures on the same z are joined in draw order, each followed by a
    // space. Two heads thus compare equal only if their layers, pictures and order within a layer
    // agree. Hidden children and children that are not images are left out, and nothing below the
    // direct children is read.
    std::map<int, std::string> pictures;
    for (engine::Node* child : grid->childrenInDrawOrder())
        if (child->isVisible())
            if (auto* image = dynamic_cast<engine::ImageView*>(child))
                pictures[image->getLocalZOrder()] += std::string(image->shownPicture()) + " ";
    return pictures;
}

/// The node that holds the pictures of the head within `node`, which shows the head picture `face`.
engine::Node* headHolder(engine::Node* node, std::string_view face)
{
    // Searches depth first and returns the parent of the matching image, not the image itself,
    // because headPictures needs the node whose direct children are the layers of the head.
    for (engine::Node* child : node->childrenInDrawOrder()) {
        if (auto* image = dynamic_cast<engine::ImageView*>(child); image && image->shownPicture() == face)
            return node;
        if (engine::Node* inner = headHolder(child, face))
            return inner;
    }
    // Null means that no image below this node shows the picture; callers have to check it before
    // reading the layers.
    return nullptr;
}

// The member list arrives in pages. The first carries the player and 15 others, the second 5 more,
// so 15 + 5 = 20 records are collected once the player's own is left out. Rows may appear only
// after the page that ends the list.
TEST_F(GuildManage, RemovalListsTheOthersOnlyAfterTheLastPage)
{
    CUIGuild_DeleteMember& page = *CUIGuild_DeleteMember::getInstance();
    page.openUI();
    frames(2);
    GuildMemberListReply first;
    // Flag 0 says that more pages follow. The second reply keeps its default flag, which ends the
    // list.
    first.head.flag = 0;
    first.members[0] = member(1, "Myself");
    for (int n = 1; n < 16; ++n)
        first.members[static_cast<std::size_t>(n)] = member(100 + n, "Member " + std::to_string(100 + n));
    RespGuildMemberList(first);
    frames(3);
    // Three frames would be enough for a first row if the page built rows from an unfinished list.
    EXPECT_FALSE(shown("Member 101"));
    GuildMemberListReply last;
    for (int n = 0; n < 5; ++n)
        last.members[static_cast<std::size_t>(n)] = member(200 + n, "Member " + std::to_string(200 + n));
    RespGuildMemberList(last);
    // Read without running a frame: the records are complete as soon as the reply is handled,
    // while the rows follow later.
    ASSERT_EQ(page.collected().size(), 20u);
    EXPECT_FALSE(shown("Myself"));
    // Leaves time for all 20 rows, so that the last one, Member 204, can be expected and the
    // absence of the player is not just a matter of being early.
    frames(30);
    EXPECT_TRUE(shown("Member 204"));
    EXPECT_FALSE(shown("Myself"));
}

// A removal has to reach the collected records as well as the rows. If it searched only the rows
// already built, the row of a removed member would still be made some frames later.
TEST_F(GuildManage, RemovalDropsTheRecordEvenBeforeItsRowIsBuiltAndNothingForAStranger)
{
    CUIGuild_DeleteMember& page = *CUIGuild_DeleteMember::getInstance();
    page.openUI();
    frames(2);
    GuildMemberListReply reply;
    for (int n = 0; n < 6; ++n)
        reply.members[static_cast<std::size_t>(n)] = member(300 + n, "Member " + std::to_string(300 + n));
    RespGuildMemberList(reply);
    frames(1); // a row or two are built; the rest come a frame each
    // 305 is the last of the ids 300 to 305, so after a single frame its row is still waiting to
    // be built. Id 999 belongs to nobody in the list and must not take another row with it.
    RespGuildKickMember({.playerId = 305, .result = 0});
    RespGuildKickMember({.playerId = 999, .result = 0});
    // More frames than there are rows left to build, so a missing Member 305 means removed and not
    // merely late.
    frames(20);
    EXPECT_FALSE(shown("Member 305"));
    for (int n = 0; n < 5; ++n)
        EXPECT_TRUE(shown("Member " + std::to_string(300 + n))) << n;
    // A refused removal keeps the row.
    RespGuildKickMember({.playerId = 300, .result = 19});
    frames(2);
    EXPECT_TRUE(shown("Member 300"));
    // The same id goes once the result is 0, so the refusal before it left the row removable.
    // Member 301 is checked to see that only the named row went.
    RespGuildKickMember({.playerId = 300, .result = 0});
    frames(2);
    EXPECT_FALSE(shown("Member 300"));
    EXPECT_TRUE(shown("Member 301"));
}

// The head in the row is compared with a reference head built here from the same icon and frame,
// so the test does not have to spell out the pictures of each layer.
TEST_F(GuildManage, RemovalRowsWearTheHeadFrameAndGoWhenNobodyElseIsLeft)
{
    constexpr int kFrameFlag = 2;
    const int framePicture = uicommon::UICommon::FrameFlagIDtoPicID(kFrameFlag);
    // With 0 the reference head would be built without a frame picture, and the comparison would
    // say nothing about frames.
    ASSERT_NE(framePicture, 0);
    CUIGuild_DeleteMember& page = *CUIGuild_DeleteMember::getInstance();
    page.openUI();
    frames(2);
    GuildMemberListReply reply;
    reply.members[0] = member(400, "Member 400");
    reply.members[0].headIcon = 3;
    reply.members[0].headFrame = kFrameFlag;
    RespGuildMemberList(reply);
    frames(5);
    engine::Widget* row = shown("Row1");
    ASSERT_TRUE(row);
    auto* expected = engine::make<engine::Widget>();
    engine::director().runningScene()->addChild(expected);
    UIHeadComEX* head = UIHeadComEX::create(expected, EUIHeadComScaleKind::Unbuilt, 3);
    head->setScaleEX(0.8f);
    head->setHeadAndStepLv(3, framePicture, 0);
    // Icon 3 is drawn from hicon0003.pkm, its number padded to four digits. Finding that picture
    // leads to the node in the row that holds all layers of the head.
    engine::Node* holder = headHolder(row, "hicon0003.pkm");
    ASSERT_TRUE(holder);
    // Not const, because operator[] below inserts an empty text for a layer that the row lacks,
    // which then fails against the expected pictures. Only the layers of the reference head are
    // compared; a further layer in the row would pass.
    std::map<int, std::string> rowHead = headPictures(holder);
    for (auto& [z, pictures] : headPictures(expected))
        EXPECT_EQ(rowHead[z], pictures) << z;
    // Taken out once compared, so that the reference head does not stay in the scene for the
    // lookups that follow.
    expected->removeFromParent();
    // The name plate and the texts as the row builds them.
    engine::Widget* plate = shown("Frame_037_1", row);
    ASSERT_TRUE(plate);
    // The content size is taken before scaling: 300 points at a horizontal scale of 0.95 cover
    // 285.
    EXPECT_EQ(plate->getContentSize().width, 300);
    EXPECT_FLOAT_EQ(plate->getScaleX(), 0.95f);
    EXPECT_FLOAT_EQ(plate->getScaleY(), 1.0f);
    auto* name = dynamic_cast<engine::Text*>(shown("Member 400"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getFontName(), "DroidSans");
    EXPECT_EQ(name->getFontSize(), 24);
    EXPECT_EQ(name->getColor(), engine::kBlack);
    // Found by word id, so a change of wording does not break the test, and searched for inside
    // this row only.
    auto* caption = dynamic_cast<engine::Text*>(shown(ToWordString(WordId(54282)), row));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getFontName(), "BernardMTCondensed.ttf");
    EXPECT_EQ(caption->getFontSize(), 20);
    EXPECT_FLOAT_EQ(caption->getScaleX(), 1.2f);
    EXPECT_EQ(caption->getColor(), engine::kWhite);

    // The member left: opened again, the list holds only the player, and the old row goes.
    page.reloadUIData();
    // The only record is the player's own, which is left out, so the list ends up with no rows at
    // all. An empty result must still clear the rows of the earlier fill.
    GuildMemberListReply alone;
    alone.members[0] = member(1, "Myself");
    RespGuildMemberList(alone);
    frames(5);
    EXPECT_FALSE(shown("Member 400"));
    EXPECT_FALSE(shown("Row1"));
}

// Each case feeds one result to the leave or the breakup handler. Result 0 empties the stored
// guild; any other result used here keeps it, and only 19 shows a toast, with a different word for
// each of the two requests.
TEST_F(GuildManage, LeavingOrBreakingUpEmptiesTheGuildAndOnlyARankRefusalIsWorded)
{
    struct Case {
        bool breakUp;
        int result;
        int word; // 0: no toast
    };
    constexpr Case kCases[] = {{false, 0, 0}, {false, 19, 54286}, {false, 3, 0},
                               {true, 0, 0},  {true, 19, 54287},  {true, 7, 0}};
    // A copy, since a case with result 0 empties the stored record and the next case needs the
    // full one again.
    const GuildFullData guild = GameObjs::player().guildFullData();
    for (const Case& each : kCases) {
        SCOPED_TRACE(testing::Message() << (each.breakUp ? "breakup " : "leave ") << each.result);
        GameObjs::player().setGuildFullData(guild);
        if (each.breakUp)
            RespBreakupGuild({.result = each.result});
        else
            RespLeaveGuild({.result = each.result});
        frames(2);
        EXPECT_EQ(GameObjs::player().guildFullData().guildId, each.result == 0 ? 0u : 9u);
        // Both words are looked for in each case, so a toast with the other request's wording
        // fails too: breaking up with result 19 must show 54287 and must not show 54286.
        for (const int word : {54286, 54287})
            EXPECT_EQ(shown(ToWordString(word)) != nullptr, word == each.word) << word;
        // Lets a toast run out. Otherwise the 54286 of the second case would still be on screen in
        // the third, which expects none.
        wait(5);
    }
}

// The word is written to the stored guild when it is confirmed, before any answer. A refusal
// neither restores the old word nor closes the box; an agreeing reply replaces the guild data and
// closes it.
TEST_F(GuildManage, AConfirmedWordIsTheGuildsAtOnceAndARefusalLeavesItThere)
{
    // Opened beneath the word popup, so that a page remains on which the new word can appear once
    // the popup has closed.
    CUIGuildSet_MainUI::getInstance()->openUI();
    CUIGuild_LeaderWord& word = *CUIGuild_LeaderWord::getInstance();
    word.openUI();
    frames(2);
    word.pressOKBtn("Refused word");
    EXPECT_EQ(pending(), 1u);
    EXPECT_EQ(GameObjs::player().guildFullData().leaderWords.view(), "Refused word");
    RespSetGuildInfo({.result = 19});
    EXPECT_EQ(GameObjs::player().guildFullData().leaderWords.view(), "Refused word");
    EXPECT_TRUE(shown("WordBox"));
    SetGuildInfoReply agreed{};
    // The reply carries a whole guild record. Starting from the current one keeps the id, level
    // and other fields unchanged, so that only the word differs.
    agreed.guild = GameObjs::player().guildFullData();
    agreed.guild.leaderWords = "New word";
    RespSetGuildInfo(agreed);
    frames(30);
    EXPECT_EQ(GameObjs::player().guildFullData().leaderWords.view(), "New word");
    EXPECT_FALSE(shown("WordBox"));
    EXPECT_TRUE(shown("New word"));
}

// The limit counts bytes, but the cut falls between characters. In the second case 1 + 150 bytes
// were typed and the last character takes bytes 149 to 151, so it is dropped and 1 + 49 * 3 = 148
// bytes stay.
TEST_F(GuildManage, ALeaderWordKeepsTheWholeCharactersOfItsFirst150Bytes)
{
    std::string fifty;
    for (int i = 0; i < 50; ++i)
        fifty += "\xE8\xAA\x9E"; // a three-byte character
    const std::string hundredFifty = fifty + fifty + fifty;
    struct Case {
        std::string typed;
        std::string stored;
    };
    const Case cases[] = {
        {hundredFifty, fifty},                          // 450 bytes: the first 50 characters
        {"a" + fifty, "a" + fifty.substr(0, 49 * 3)},   // the character across byte 150 goes whole
        {std::string(150, 'x'), std::string(150, 'x')}, // exactly the most
        {"", ""},                                       // everything deleted
        {"Short", "Short"},                             // nothing left of the longer word before
    };
    GuildFullData guild = GameObjs::player().guildFullData();
    // Longer than anything the cases store. If a new word overwrote only its own bytes, the rest
    // of the z letters would show up behind it.
    guild.leaderWords = std::string(199, 'z');
    GameObjs::player().setGuildFullData(guild);
    for (const Case& c : cases) {
        CUIGuild_LeaderWord::getInstance()->pressOKBtn(c.typed);
        // Prints the number of bytes typed, which names the failing case, as it differs in each of
        // them: 450, 151, 150, 0 and 5.
        EXPECT_EQ(GameObjs::player().guildFullData().leaderWords.view(), c.stored) << c.typed.size();
    }
}

// With no word stored, the box shows the prompt as its message. Confirming it untouched treats
// that prompt as the typed word: it is stored and one command is queued.
TEST_F(GuildManage, ConfirmingNoWordAtAllSendsThePrompt)
{
    GuildFullData guild = GameObjs::player().guildFullData();
    guild.leaderWords = "";
    GameObjs::player().setGuildFullData(guild);
    CUIGuild_LeaderWord::getInstance()->openUI();
    frames(30);
    ASSERT_TRUE(shown("Message"));
    const std::string prompt = ToWordString(WordId(54252));
    EXPECT_EQ(shown("Message")->shownText(), prompt);
    // Goes through the button and not through pressOKBtn, so the word confirmed is the one the box
    // itself holds.
    tap("FrameBtn_054");
    EXPECT_EQ(pending(), 1u);
    EXPECT_EQ(GameObjs::player().guildFullData().leaderWords.view(), prompt);
}

TEST_F(GuildManage, ConditionsSetAreTheGuildsAtOnceAndStayAfterARefusal)
{
    GuildFullData guild = GameObjs::player().guildFullData();
    // Each value differs from the first choice of its list, for example hour 18 against 3 and
    // level 4 against 1. A list that started from the guild's own value would therefore be noticed
    // below.
    guild.conditions = {.fromHour = 18,
                        .toHour = 21,
                        .level = EGuildLevel{4},
                        .activity = EGuildActive{3},
                        .joinType = eGUILD_JOIN_TYPE{2}};
    // A field that this page does not edit. It shows that confirming changes the conditions inside
    // the stored record and does not replace the record with a fresh one.
    guild.exp = 4321;
    GameObjs::player().setGuildFullData(guild);
    CUIGuild_SetCondition::getInstance()->openUI();
    frames(30);
    // Untouched lists stand at their first choices, whatever the guild had.
    tap("FrameBtn_054");
    EXPECT_EQ(pending(), 1u);
    RespSetGuildInfo({.result = 19});
    const GuildFullData& held = GameObjs::player().guildFullData();
    EXPECT_EQ(held.conditions.fromHour, 3);
    EXPECT_EQ(held.conditions.toHour, 6);
    EXPECT_EQ(static_cast<int>(held.conditions.level), 1);
    EXPECT_EQ(static_cast<int>(held.conditions.activity), 1);
    EXPECT_EQ(static_cast<int>(held.conditions.joinType), 1);
    EXPECT_EQ(held.exp, 4321u);
    EXPECT_EQ(held.leaderWords.view(), "Stored word");
    // The button is still there, so the refusal also left the popup open.
    EXPECT_TRUE(shown("FrameBtn_054"));
}

TEST_F(GuildManage, TheDonationCountStepsByTouchesWithinWhatIsHeld)
{
    GameObjs::player().AddItem(CUIGuildLevelUp::kDonationItem, 12);
    CUIGuildLevelUp::getInstance()->openUI();
    frames(30);
    EXPECT_TRUE(shown("0 / 12"));
    tap("FrameBtn_066_1"); // below nothing
    EXPECT_TRUE(shown("0 / 12"));
    // Held for a second, + steps every 0.3 seconds, and once more on release.
    hold(shown("FrameBtn_066_2")->getWorldBox().centre(), 1.0f);
    EXPECT_TRUE(shown("4 / 12"));
    // Goes straight from 4 to everything held, which puts the count at its upper end for the next
    // touch of the plus button.
    tap("FrameBtn_066_3");
    EXPECT_TRUE(shown("12 / 12"));
    tap("FrameBtn_066_2"); // above nothing
    EXPECT_TRUE(shown("12 / 12"));
    tap("FrameBtn_054");
    EXPECT_EQ(pending(), 1u);
}

// The guild id is not a condition for opening the page; it takes effect at the next fill. Here
// that fill comes when the level-up popup above the page is closed.
TEST_F(GuildManage, TheHouseOpensFilledEvenWithoutAGuildAndOnlyItsRefillClosesIt)
{
    GuildFullData guild = GameObjs::player().guildFullData();
    // Id 0 stands for no guild, the same value that a successful leave or breakup gives.
    guild.guildId = 0;
    GameObjs::player().setGuildFullData(guild);
    GameObjs::player().AddItem(CUIGuildLevelUp::kDonationItem, 3);
    CUIGuildLevelUp::getInstance()->openUI();
    frames(30);
    // Still open after 30 frames, which shows that opening alone does not close the page for lack
    // of a guild.
    EXPECT_TRUE(shown("0 / 3"));
    // Filled again as the popup above it goes, the house closes.
    CUIShowGuildLvUp::getInstance()->openUI(1, 2);
    frames(30);
    ASSERT_TRUE(CUIShowGuildLvUp::getInstance()->isVisible());
    CUIShowGuildLvUp::getInstance()->onExitBtn();
    frames(30);
    EXPECT_FALSE(shown("0 / 3"));
}

// Rights shrink from leader to member: the leader sees all the buttons that depend on class, the
// deputy loses the leader's rows, the elder keeps only the applications and the member none of
// them.
TEST_F(GuildManage, SettingsShowEachClassItsRows)
{
    struct Case {
        eGUILD_CLASS_TYPE cls;
        bool leaderRows;
        bool editable;
        bool applications;
    };
    for (const Case& c :
         {Case{eGUILD_CLASS_TYPE::Leader, true, true, true}, Case{eGUILD_CLASS_TYPE::Deputy, false, true, true},
          Case{eGUILD_CLASS_TYPE::Elder, false, false, true}, Case{eGUILD_CLASS_TYPE::Member, false, false, false}}) {
        GuildPlayerData own = member(1, "Myself");
        // Set before the page is opened, because the rows are chosen from the player's stored
        // class when the page is filled.
        own.memberClass = c.cls;
        GameObjs::player().setGuildPlayerData(own);
        CUIGuildSet_MainUI& page = *CUIGuildSet_MainUI::getInstance();
        page.openUI();
        frames(2);
        page.reloadUIData(); // a second fill moves no row again
        const auto* apply = shown("Frame_050_6");
        ASSERT_TRUE(apply);
        EXPECT_EQ(static_cast<bool>(shown("FrameBtn_054_14")), c.leaderRows) << static_cast<int>(c.cls);
        EXPECT_EQ(static_cast<bool>(shown("FrameBtn_054_8")), c.leaderRows);
        EXPECT_EQ(static_cast<bool>(shown("FrameBtn_054_1")), c.editable);
        EXPECT_EQ(static_cast<bool>(shown("FrameBtn_054_3")), c.editable);
        EXPECT_EQ(static_cast<bool>(shown("FrameBtn_054_6")), c.applications);
        // This button and the next one do not depend on class: the first stays hidden and the
        // second is shown in all four cases.
        EXPECT_FALSE(shown("FrameBtn_054_5"));
        EXPECT_TRUE(shown("FrameBtn_054_7"));
        page.closeUI();
        frames(30);
        // Gives the next class a newly built page. Rows moved or hidden for one class would
        // otherwise be the starting point for the following one.
        CUIGuildSet_MainUI::destroyInstance();
    }
}

// A promotion makes the list longer while the player has scrolled down. The refill has to adjust
// the inner position so that the distance from the top, and with it the visible part, stays the
// same.
TEST_F(GuildManage, SettingsFilledAgainStayWhereTheyWereScrolledToWhenRowsAppear)
{
    GameObjs::player().setGuildPlayerData(member(1, "Myself"));
    CUIGuildSet_MainUI& page = *CUIGuildSet_MainUI::getInstance();
    page.openUI();
    frames(2);
    auto* scroll = dynamic_cast<engine::ScrollView*>(shown("ScrollView"));
    ASSERT_TRUE(scroll);
    // Measured from the top of the list, which is what the player reads down from.
    const auto fromTheTop = [scroll] {
        // Gives 0 at the top and falls as the list is scrolled down. With a view of 800 and a list
        // of 1000, position -200 gives 0 and position 0 gives -200. If the list grows to 1200, the
        // position must become -200 to keep that -200.
        return scroll->getContentSize().height - scroll->getInnerContainerSize().height -
               scroll->getInnerContainerPosition().y;
    };
    EXPECT_FLOAT_EQ(fromTheTop(), 0);
    scroll->jumpToBottom();
    const float scrolled = fromTheTop();
    // Makes sure that the list is longer than its view. If it could not scroll, the later
    // comparison would hold without proving anything.
    ASSERT_LT(scrolled, 0);
    EXPECT_FALSE(shown("FrameBtn_054_14"));

    // Made the leader, the member sees the leader's rows appear below, and the part of the list in view stays.
    GuildPlayerData own = member(1, "Myself");
    own.memberClass = eGUILD_CLASS_TYPE::Leader;
    GameObjs::player().setGuildPlayerData(own);
    page.reloadUIData();
    EXPECT_TRUE(shown("FrameBtn_054_14"));
    EXPECT_FLOAT_EQ(fromTheTop(), scrolled);
    page.closeUI();
    frames(30);
    CUIGuildSet_MainUI::destroyInstance();
}

// Uses the same kind of reference head as the removal rows, but compares the complete maps in both
// directions, so an extra layer such as stars makes it fail.
TEST_F(GuildManage, OfficersWearTheirHeadFrameAndNoStars)
{
    constexpr int kFrameFlag = 2;
    const int framePicture = uicommon::UICommon::FrameFlagIDtoPicID(kFrameFlag);
    ASSERT_NE(framePicture, 0);
    GuildPlayerData leader = member(2, "Veteran");
    leader.memberClass = eGUILD_CLASS_TYPE::Leader;
    leader.headIcon = 3;
    leader.headFrame = kFrameFlag;
    GameObjs::player().setGuildPlayerData(member(1, "Myself"));
    CUIGuildSet_MainUI& page = *CUIGuildSet_MainUI::getInstance();
    // Handed over before the page opens, so that its first fill already finds the officer.
    page.setCadreData(&leader, 1);
    page.openUI();
    frames(2);
    engine::Widget* grid = shown("HeadGrid_1");
    ASSERT_TRUE(grid);

    auto* expected = engine::make<engine::Widget>();
    engine::director().runningScene()->addChild(expected);
    UIHeadComEX* head = UIHeadComEX::create(expected, EUIHeadComScaleKind::Unbuilt, 0);
    head->setScaleEX(1);
    head->setHeadAndStepLv(leader.headIcon, framePicture, 0);
    EXPECT_EQ(headPictures(grid), headPictures(expected));
    expected->removeFromParent();
    page.closeUI();
    frames(30);
    CUIGuildSet_MainUI::destroyInstance();
}

// Level 10 has no next level to measure against, so the bar shows the span of level 9 on both
// sides: 81000 - 64000 = 17000. The 9000 points gained since 81000 do not appear.
TEST_F(GuildManage, HouseAtTheLastLevelShowsAFullBarAndTheLevelUpWithoutARowShowsNoLimit)
{
    GuildFullData guild = GameObjs::player().guildFullData();
    guild.level = 10;
    guild.exp = 90000;
    GameObjs::player().setGuildFullData(guild);
    CUIGuildLevelUp::getInstance()->openUI();
    frames(2);
    // Level 10 begins at 81000 and level 9 at 64000: the last level's span, twice.
    EXPECT_TRUE(shown("17000/17000"));
    // No donation item was added in this test, so both the chosen count and the count held are 0.
    EXPECT_TRUE(shown("0 / 0"));
    // An unchanged level is no level-up, and the popup stays closed. Going to 11 opens it,
    // although that level has no data of its own.
    CUIShowGuildLvUp::getInstance()->openUI(10, 10);
    EXPECT_FALSE(CUIShowGuildLvUp::getInstance()->isVisible());
    CUIShowGuildLvUp::getInstance()->openUI(10, 11);
    frames(2);
    ASSERT_TRUE(CUIShowGuildLvUp::getInstance()->isVisible());
    EXPECT_TRUE(shown("40")); // the old level's limit; the new level has none
}

} // namespace

namespace {

TEST_F(GuildManage, OfficerChoiceOpensEmptyAndItsConfirmSendsNothing)
{
    CUIGuildSet_MainUI::getInstance()->openUI();
    frames(2);
    // Member is not an officer class, so this call must not open the choice. The same call with
    // Deputy does.
    CUIGuildSet_MainUI::getInstance()->touchOfficerSettingEvent(eGUILD_CLASS_TYPE::Member);
    frames(2);
    EXPECT_FALSE(shown("Choose Leader"));
    CUIGuildSet_MainUI::getInstance()->touchOfficerSettingEvent(eGUILD_CLASS_TYPE::Deputy);
    frames(30);
    ASSERT_TRUE(shown("Choose Leader"));
    shot("guild-officer-choice");
    // The trailing space belongs to the text that is looked up; without it the button would be
    // named differently.
    tap("Ok ");
    EXPECT_EQ(pending(), 0u);
    // Nobody was chosen, so confirming queues no command and leaves the choice open. It goes only
    // through its close event.
    EXPECT_TRUE(shown("Choose Leader"));
    CUIGuildSet_Officer::getInstance()->touchCloseBtnEvent();
    frames(30);
    EXPECT_FALSE(shown("Choose Leader"));
}

// The arguments 3, 5 and 2 appear in that order in the two captions and behind the X. Confirming
// neither queues a command nor closes the popup; the other button, tapped at the end, closes it.
TEST_F(GuildManage, ShopSettingShowsItsThreeNumbersAndConfirmChangesNothing)
{
    CUIGuild_SetShop::getInstance()->openUI(3, 5, 2);
    frames(30);
    EXPECT_TRUE(shown("PreData(Error):3"));
    EXPECT_TRUE(shown("NowData(Error):5"));
    EXPECT_TRUE(shown("X2"));
    EXPECT_TRUE(shown("OK")); // the layout's caption
    shot("guild-shop-setting");
    tap("FrameBtn_054");
    EXPECT_EQ(pending(), 0u);
    EXPECT_TRUE(shown("X2"));
    tap("Button_038");
    frames(30);
    EXPECT_FALSE(shown("X2"));
}

} // namespace
