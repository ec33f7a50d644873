/*
 * Checks the chat, the card of another player and the ticker that shows one message at a time. The
 * Chat tests hand CUIChat what a server would send, then read back its unread lists, links, eggs
 * and blacklist, or look for texts on the stage. Pages are numbered 0 for the normal channel, 1
 * for the guild and 2 for whispers. The controllers are singletons, so state would pass from test
 * to test: loggedIn() replaces the chat, and the fixtures destroy what they used. The Ticker tests
 * drive a UITalkMessage view directly, while the PackedUi tests at the end go through its
 * controller and the screens below it.
 */
#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/input/Events.h"
#include "engine/platform/Screen.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/widgets/Button.h"
#include "screens/social/chat/CUIChat.h"
#include "screens/social/mail/CUIMail.h"
#include "screens/social/player/CUIPlayerInfomation.h"
#include "screens/social/ticker/CUITalkMessage.h"
#include "screens/social/ticker/UITalkMessage.h"
#include "tests/ui/PackedUi.h"
#include "ui/core/UIControler.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/ScreenFit.h"
#include "ui/widgets/UIHeadCom.h"

using uicontroler::CUIChat;
using Record = CUIChat::Record;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The account that loggedIn() signs in as. It is also part of the names of the files that the
// tests write beforehand.
constexpr std::int64_t kChatUser = 4711;
// Larger than 32 bits can hold (4294967295), so an id that is narrowed anywhere on its way no
// longer matches, as in the "ID: 7000000001" that the card tests look for.
constexpr std::int64_t kOther = 7000000001;

// Holds the clock still for chat tests and builds the messages they feed in. Game time moves only
// through engine::clock::advance, while wait() and frames() run the stage, so a test that needs
// both must move both.
class Chat : public PackedUi {
protected:
    // A fixed noon, so that eggs run out only when a test moves the clock.
    Chat() { engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime::of(25, 6, 11, 12)) * 1000); }
    // The chat goes while the clock is still fixed; only then does time follow the system again
    // for the next test.
    ~Chat() override
    {
        CUIChat::destroyInstance();
        engine::clock::followSystem();
    }

    // Fetches the instance at each call, because loggedIn() destroys the old one. A reference
    // taken before a second loggedIn() must not be used after it.
    static CUIChat& chat() { return *CUIChat::getInstance(); }

    // The ending carries its own underscore and extension: "_BlacklistData.json" gives
    // AccountInfo/4711_BlacklistData.json below the test's home.
    std::string accountFile(std::string_view ending) const
    {
        return home.path() + "AccountInfo/" + std::to_string(kChatUser) + std::string(ending);
    }

    /// A fresh controller that reads its files as after the first chat login.
    CUIChat& loggedIn()
    {
        // The order matters: the old instance goes first so that nothing remembered in memory can
        // pass for something read from a file, and the user id is set before the load because the
        // files are named by it.
        CUIChat::destroyInstance();
        chat().setQEVID(kChatUser);
        chat().loadChatSaveDataAfterConnect();
        return chat();
    }

    // Builds a message that the chat accepts as it stands; a test then spoils or replaces single
    // fields.
    static Record message(EChatType kind, std::int64_t sender = kOther, std::string_view text = "hi")
    {
        Record record;
        record.ChatType = kind;
        record.SenderID = sender;
        // A whisper whose Param1 is 0 counts as undelivered and is dropped, so the default here
        // has to be another number.
        record.Param1 = 1;
        record.TalkerName = "Aldric";
        record.content.ContentText = text;
        return record;
    }

    // The server's answer to a change of channel. Result 0 means entered; the tests use 1 for a
    // refusal, which leaves the current channel and the recent list as they were.
    static MSG_CHAT_CHANGE_CHANNEL_SOCIALTOCHAT_CHATTOC entered(int channel, int result = 0)
    {
        return {.result = result, .channel = static_cast<u16>(channel)};
    }

    // An egg that runs out the given number of seconds from the fixed game time. A negative number
    // gives one whose time has already passed when it is announced.
    static MSG_SEND_EGG_STOG_GTOC egg(int id, std::int64_t lasts)
    {
        return {.eggId = id, .senderId = kOther, .expiry = GetLocalGameTimeT() + lasts, .senderName = "Aldric"};
    }
};

// Without a channel entered or read from a file, the expected numbers are the last digit of the
// user id, with 0 counted as 10: user 17 gets 7, users 20 and 0 get 10. A channel that was entered
// goes before that.
TEST_F(Chat, EntersTheCurrentTheLastOrTheUsersOwnChannel)
{
    const struct {
        std::int64_t user;
        int expected;
    } cases[] = {{17, 7}, {20, 10}, {0, 10}};
    for (const auto& c : cases) {
        CUIChat::destroyInstance();
        chat().setQEVID(c.user);
        EXPECT_EQ(chat().getChannelID(), c.expected) << c.user;
    }
    chat().setChatChannel(entered(42));
    EXPECT_EQ(chat().getChannelID(), 42);
}

// Loading keeps every entry of the file, even past five; the cut to five comes when a channel is
// entered and the list is written again.
TEST_F(Chat, KeepsFiveRecentChannelsInTheirFile)
{
    // Written before loggedIn(), which does the reading. The empty entry and the "x" read as 0.
    // The last number is 2^32 + 7, which would pass for channel 7 if it were merely cut to 32
    // bits; it has to read as 0 too.
    engine::files::write(accountFile("_Latest5UseChannel.json"),
                         R"({"Latest5UseChannel":[{"ChannelID":7},{"ChannelID":3},{},{"ChannelID":"x"},)"
                         R"({"ChannelID":4},{"ChannelID":5},{"ChannelID":6},{"ChannelID":-5},{"ChannelID":12000},)"
                         R"({"ChannelID":4294967303}]})");
    CUIChat& chat = loggedIn();
    EXPECT_THAT(chat.recentChannels(), ElementsAre(7, 3, 0, 0, 4, 5, 6, -5, 12000, 0))
        << "a file is taken whole; only a number that no channel can hold reads as missing";
    // The first recent channel wins over the user's own one, which for user 4711 would be 1.
    EXPECT_EQ(chat.getChannelID(), 7);

    // Channel 4 moves to the front, its older entry goes, and the rest is cut at five: 4, 7, 3, 0,
    // 0. The entries that read as 0 keep their places and count towards the five.
    chat.setChatChannel(entered(4));
    EXPECT_THAT(chat.recentChannels(), ElementsAre(4, 7, 3, 0, 0));
    chat.setChatChannel(entered(9, 1));
    EXPECT_EQ(chat.currentChannel(), 4) << "a refusal changes nothing";

    // A new instance has only the file to go by, so this shows that the shortened list was saved
    // and that the refused channel 9 was not.
    CUIChat& again = loggedIn();
    EXPECT_THAT(again.recentChannels(), ElementsAre(4, 7, 3, 0, 0));
}

// Covers text that is not JSON, a top level that is no object, a member that is no array, and an
// empty file. Each must give an empty list rather than a failed login.
TEST_F(Chat, ReadsNothingFromADamagedOrMisshapenFile)
{
    for (const char* text : {"{not json", "[1,2]", R"({"Latest5UseChannel":3})", ""}) {
        engine::files::write(accountFile("_Latest5UseChannel.json"), text);
        EXPECT_THAT(loggedIn().recentChannels(), IsEmpty()) << text;
    }
}

// Follows the blacklist from a hand-written file through adding and removing to a second login
// that reads back what the chat saved.
TEST_F(Chat, BlocksAndUnblocksPlayersAndRemembersThem)
{
    // Nine characters more than the 31 that the name field keeps.
    const std::string longName(40, 'n');
    engine::files::write(accountFile("_BlacklistData.json"),
                         R"({"BlacklistData":[{"QEVID":5,"PlayerName":")" + longName +
                             R"(","Level":"high","GuildName":7},{"QEVID":5,"HeadComID":3},{"QEVID":6}]})");
    CUIChat& chat = loggedIn();
    ASSERT_EQ(chat.blacklist().size(), 3u) << "a repeated id is kept";
    EXPECT_EQ(chat.blacklist()[0].name.view().size(), 31u) << "cut to its field";
    EXPECT_EQ(chat.blacklist()[0].level, 0) << "a member of the wrong type is missing";
    EXPECT_EQ(chat.blacklist()[0].guildName.view(), "");

    // Player 5 is blocked already, so the call adds nothing and does not change the entry.
    // Repeated ids can come from a file but not from here.
    chat.addBlacklistData(5, 1, 1, "again", 9, 0, "");
    EXPECT_EQ(chat.blacklist().size(), 3u);
    // The last two arguments are the guild's id and name. Id 0 means no guild, and then the passed
    // name gives way to the game's own word for that.
    chat.addBlacklistData(8, 2, 3, "Brynja", 12, 0, "Ignored");
    chat.addBlacklistData(9, 2, 3, "Corin", 14, 77, "Wolves");
    EXPECT_EQ(chat.blacklist()[3].guildName.view(), ToWordString(98)) << "no guild";
    EXPECT_EQ(chat.blacklist()[4].guildName.view(), "Wolves") << "the name that the caller gave";

    // Unlocking goes by place in the list, not by player id. Place 1 is the second entry for
    // player 5, which leaves 5, 6, 8, 9; place 9 is past the end and changes nothing.
    chat.onTouchUnlockBlacklistBtn(1);
    chat.onTouchUnlockBlacklistBtn(9);
    // The first entry for player 5 is still there, so one removal does not unblock an id that is
    // listed twice.
    EXPECT_TRUE(chat.isInBlacklist(5));
    EXPECT_FALSE(chat.isInBlacklist(7));

    CUIChat& again = loggedIn();
    ASSERT_EQ(again.blacklist().size(), 4u);
    EXPECT_EQ(again.blacklist()[1].playerId, 6);
    EXPECT_EQ(again.blacklist()[2].name.view(), "Brynja");
    EXPECT_EQ(again.blacklist()[3].level, 14);
}

// Each page has its own limit of twenty, and the oldest message makes room for the newest: of m0
// to m24 the first five go, so m5 is at the front. Guild talk is refused until the stored history
// has arrived.
TEST_F(Chat, KeepsTwentyUnreadMessagesOfEachPageAndDropsBlockedOnes)
{
    CUIChat& chat = loggedIn();
    chat.addBlacklistData(66, 0, 0, "Troll", 1, 0, "");
    for (int i = 0; i < 25; ++i) {
        chat.receiveMessage(message(EChatType::Channel, kOther, "m" + std::to_string(i)), false);
        chat.receiveMessage(message(EChatType::Whisper), false);
        chat.receiveMessage(message(EChatType::Guild), false);
        chat.receiveMessage(message(EChatType::Whisper, 66), false);
    }
    EXPECT_EQ(chat.unread(0).size(), 20u);
    EXPECT_EQ(chat.unread(0).front().content.ContentText.view(), "m5");
    EXPECT_EQ(chat.unread(2).size(), 20u);
    EXPECT_THAT(chat.unread(1), IsEmpty()) << "guild talk before the history is dropped";

    // A SenderID of 0 marks a place without a message, so only the first entry becomes an unread
    // one. The arrival of the history also opens the guild page to live talk.
    MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC history;
    history.messages[0].SenderID = kOther;
    history.messages[0].text = "stored";
    history.messages[1].SenderID = 0;
    chat.receiveGuildMessage(history);
    ASSERT_EQ(chat.unread(1).size(), 1u);
    EXPECT_EQ(chat.unread(1)[0].ChatType, EChatType::Guild);
    // With the stored message this makes 26, which the limit brings back to twenty.
    for (int i = 0; i < 25; ++i)
        chat.receiveMessage(message(EChatType::Guild), false);
    EXPECT_EQ(chat.unread(1).size(), 20u);

    Record crusade = message(EChatType::CrusadeHelp);
    ChatContentParams call;
    call.ContentParamsNum[0] = 45030;
    // The content holds either a text or parameters. Setting the parameters replaces the "hi" that
    // message() put in.
    crusade.content = ChatContentUnion::of(call);
    chat.receiveMessage(crusade, false);
    EXPECT_EQ(chat.unread(0).back().ChatType, EChatType::CrusadeHelp);
}

// The player's name itself looks like placeholders. It must be put in as it is and not be filled
// in again by the parameters that follow it.
TEST_F(Chat, WordsANoticeWithThePlayersNameAsItStands)
{
    CUIChat& chat = loggedIn();
    Record notice = message(EChatType::StageNotice);
    notice.TalkerName = "%s2 %d1";
    ChatContentParams params;
    params.ContentParamsNum = {54100, 1, 3};
    notice.content = ChatContentUnion::of(params);
    chat.receiveMessage(notice, false);
    ASSERT_EQ(chat.unread(0).size(), 1u);
    EXPECT_EQ(chat.unread(0)[0].content.ContentText.view(), "%s2 %d1 has just cleared Outskirts!")
        << "the stage set's first battle, whatever else the notice carries";

    // Stage set 999 does not exist. The notice is still kept as a message, but with an empty text.
    params.ContentParamsNum = {54100, 999, 3};
    notice.content = ChatContentUnion::of(params);
    chat.receiveMessage(notice, false);
    EXPECT_EQ(chat.unread(0)[1].content.ContentText.view(), "") << "no such stages";
}

// The winner's name moves into the text and the notice itself is signed "System". Param1 carries
// the sector, and the word to use comes from the first parameter.
TEST_F(Chat, WordsAWheelWinByItsPrize)
{
    CUIChat& chat = loggedIn();
    // Sector 1 gives the hero card of hero 1; sector 201 twenty pieces of an item worth 1; sector 999 is no sector.
    const struct {
        int word;
        std::uint32_t sector;
        std::string_view text;
    } cases[] = {{54100, 1, "Brynja has just cleared Aldric!"},
                 {54296, 0x50000 | 201, "Brynja gave 20 to the guild."},
                 {54100, 999, ""}};
    // The second case has further bits set above the sector number: 0x50000 | 201 must still be
    // read as sector 201. The last case has no prize to name, so its text is empty, yet the
    // message is kept.
    for (const auto& test : cases) {
        Record win = message(EChatType::WheelWin);
        win.Param1 = test.sector;
        win.TalkerName = "Brynja";
        ChatContentParams params;
        params.ContentParamsNum[0] = test.word;
        win.content = ChatContentUnion::of(params);
        chat.receiveMessage(win, false);
        ASSERT_FALSE(chat.unread(0).empty());
        EXPECT_EQ(chat.unread(0).back().content.ContentText.view(), test.text) << test.sector;
        EXPECT_EQ(chat.unread(0).back().TalkerName.view(), "System") << test.sector;
    }
}

// The window is closed while the guild page is the chosen one, so the history goes to that page
// and not to the unread list. It must then be visible as soon as the window opens again.
TEST_F(Chat, ShowsStoredGuildTalkOnTheGuildPageThatAskedForIt)
{
    GameObjs::player().SetOrgID(77);
    CUIChat& chat = loggedIn();
    ASSERT_TRUE(chat.openUI());
    chat.setChatType(1);
    chat.closeUI();
    MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC history;
    history.messages[0].SenderID = kOther;
    history.messages[0].TalkerName = "Aldric";
    history.messages[0].text = "Welcome back";
    chat.receiveGuildMessage(history);
    EXPECT_THAT(chat.unread(1), IsEmpty()) << "handed to the guild page, though the window is hidden";
    chat.openUI();
    frames(3);
    EXPECT_TRUE(shown("Welcome back"));
}

// Messages of a single line make the lowest rows, where heads of full size would overlap if the
// rows were only as high as their text.
TEST_F(Chat, KeepsTheHeadsOfShortRowsApart)
{
    CUIChat& chat = loggedIn();
    ASSERT_TRUE(chat.openUI());
    for (const char* text : {"Anyone for the arena?", "Count me in."})
        chat.receiveMessage(message(EChatType::Channel, kOther, text), false);
    frames(3);
    // Finds a message's text on the stage and then looks among its siblings for the head of the
    // same row. Gives null if either is absent, so the results are asserted before use.
    const auto headBeside = [](std::string_view text) -> engine::Node* {
        engine::Widget* message = shown(text);
        if (!message)
            return nullptr;
        for (engine::Node* part : message->getParent()->getChildren())
            if (dynamic_cast<UIHeadCom*>(part))
                return part;
        return nullptr;
    };
    const engine::Node* upper = headBeside("Anyone for the arena?");
    const engine::Node* lower = headBeside("Count me in.");
    ASSERT_TRUE(upper && lower);
    // A head frame's corner studs stand 10.5 inside its 140 on each side, so at 0.8 it is drawn 95.2 high.
    EXPECT_GT(upper->getWorldBox().centre().y - lower->getWorldBox().centre().y, 95.2f);
}

// One step is 48: no channel gives 132 - 48 = 84, one gives 132, and five give 132 + 4 * 48 = 324.
// Seven channels give the same 324, because no more than five get a button.
TEST_F(Chat, GrowsTheChannelWindowByAStepForEachRecentChannelPastTheFirst)
{
    CUIChat& chat = loggedIn();
    ASSERT_TRUE(chat.openUI());
    UIChat* view = chat.view();
    const engine::Node* frame = named(named(view, "List_1"), "Frame_105");
    // The layout's frame is 132 high with one button, and a button 56 high: each further one adds 56 - 8.
    const struct {
        std::vector<int> channels;
        float height;
    } cases[] = {{{}, 84}, {{3}, 132}, {{1, 2, 3, 4, 5}, 324}, {{1, 2, 3, 4, 5, 6, 7}, 324}};
    for (const auto& test : cases) {
        // Goes to the view directly, past the controller, and reuses the same view, so the height
        // must be worked out from the layout each time and not added to the previous one.
        view->setCommonUseChannelList(test.channels);
        EXPECT_FLOAT_EQ(frame->getContentSize().height, test.height) << test.channels.size() << " channels";
    }
}

// The second parameter of a call is the caller's guild. Each of the three calls is kept for the
// normal page, and the one from guild 77 is kept a second time for the guild page.
TEST_F(Chat, ShowsAGuildMatesCrusadeCallOnBothPages)
{
    GameObjs::player().SetOrgID(77);
    CUIChat& chat = loggedIn();
    // An empty history is enough to make the guild page accept messages; without it the guild's
    // copy would be dropped.
    chat.receiveGuildMessage(MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC{});
    for (const int guild : {77, 78, 0}) {
        Record call = message(EChatType::CrusadeHelp);
        ChatContentParams params;
        params.ContentParamsNum = {54100, guild};
        call.content = ChatContentUnion::of(params);
        chat.receiveMessage(call, false);
    }
    EXPECT_EQ(chat.unread(0).size(), 3u) << "every call on the normal page";
    ASSERT_EQ(chat.unread(1).size(), 1u) << "only the call of the player's own guild on the guild page";
    // Only the sender's name is filled in. The sample's word 54100 has a second placeholder that a
    // crusade call has nothing for, so it stays as written.
    EXPECT_EQ(chat.unread(1)[0].content.ContentText.view(), "Aldric has just cleared %s2!");
}

// A message for the page on screen is shown at once and never counted as unread; one for another
// page waits in its list until that page is shown. The steps build on one another, so the expected
// sizes depend on everything said before.
TEST_F(Chat, ShowsWhatArrivesForThePageOnScreenAndKeepsTheRestForItsPage)
{
    GameObjs::player().SetOrgID(77);
    CUIChat& chat = loggedIn();
    ASSERT_TRUE(chat.openUI());
    const auto say = [&](EChatType kind, std::string_view text) {
        chat.receiveMessage(message(kind, kOther, text), false);
    };
    // The unread counts in page order: normal, guild, whisper.
    const auto sizes = [&] { return std::array{chat.unread(0).size(), chat.unread(1).size(), chat.unread(2).size()}; };
    // Gives null for a hidden badge as well as for an absent one, so the tests below can treat it
    // as a plain yes or no.
    const auto whisperBadge = [&] {
        engine::Node* badge = named(chat.view(), "UI_000_165_3");
        return badge && badge->isVisible() ? badge : nullptr;
    };

    say(EChatType::Guild, "before the history");
    say(EChatType::Channel, "world one");
    say(EChatType::Whisper, "psst one");
    EXPECT_EQ(sizes(), (std::array<std::size_t, 3>{0, 0, 1})) << "guild talk before its history is dropped";
    ASSERT_TRUE(whisperBadge()) << "the whisper page counts what waits for it";
    frames(3);
    EXPECT_TRUE(shown("world one"));
    EXPECT_FALSE(shown("psst one"));

    chat.receiveGuildMessage(MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC{});
    say(EChatType::Guild, "guild one");
    EXPECT_EQ(sizes(), (std::array<std::size_t, 3>{0, 1, 1}));
    // Showing the guild page empties its list, and from here on the normal channel is the one that
    // has to wait.
    chat.onTouchChannelPageTypeBtn(1);
    say(EChatType::Channel, "world two");
    EXPECT_EQ(sizes(), (std::array<std::size_t, 3>{1, 0, 1}));
    frames(3);
    EXPECT_TRUE(shown("guild one"));
    EXPECT_FALSE(shown("before the history"));

    chat.onTouchChannelPageTypeBtn(2);
    EXPECT_EQ(sizes(), (std::array<std::size_t, 3>{1, 0, 0})) << "the whisper page empties its list when shown";
    EXPECT_FALSE(whisperBadge());
    frames(3);
    EXPECT_TRUE(shown("psst one"));

    // The whisper page stays the chosen one while the window is hidden, but nothing counts as on
    // screen. The normal page therefore goes from 1 to 2 and the others from 0 to 1.
    chat.closeUI();
    say(EChatType::Whisper, "psst two");
    say(EChatType::Guild, "guild two");
    say(EChatType::Channel, "world three");
    EXPECT_EQ(sizes(), (std::array<std::size_t, 3>{2, 1, 1})) << "a hidden window keeps everything for its page";
    chat.openUI();
    EXPECT_EQ(sizes(), (std::array<std::size_t, 3>{2, 1, 0})) << "it opens on the page it was left on";
    EXPECT_FALSE(whisperBadge());
    frames(3);
    EXPECT_TRUE(shown("psst two"));
}

// Guild notices carry a word number, a second number that is an amount or another word, and a
// name. Using "%s1" as the name checks again that names are not filled in twice.
TEST_F(Chat, SpeaksGuildNoticesInTheSystemsName)
{
    CUIChat& chat = loggedIn();
    chat.receiveGuildMessage(MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC{});
    const struct {
        int word;
        int second;
        std::string_view text;
    } cases[] = {{54296, 500, "%s1 gave 500 to the guild."},
                 {54398, 75, "%s1 is now World of the guild."},
                 {60986, 99999, "%s1 has left the post of Error."}};
    std::vector<std::string> missing;
    // Word 99999 is missing on purpose, so the names reported as missing are collected here
    // instead of being treated as failures.
    engine::setMissingObserver([&](auto, auto name) { missing.emplace_back(name); });
    for (const auto& test : cases) {
        Record notice = message(EChatType::GuildNotice);
        ChatContentParams params;
        params.ContentParamsNum = {test.word, test.second};
        params.ContentParamsStr[0] = "%s1";
        notice.content = ChatContentUnion::of(params);
        chat.receiveMessage(notice, false);
        ASSERT_FALSE(chat.unread(1).empty());
        EXPECT_EQ(chat.unread(1).back().content.ContentText.view(), test.text) << test.word;
        EXPECT_EQ(chat.unread(1).back().TalkerName.view(), "System") << test.word;
    }
    // Put in place before the collected names are compared, since the observer above holds a
    // reference to a local vector and must not outlive it.
    engine::setMissingObserver([](auto kind, auto name) { ADD_FAILURE() << "missing " << kind << ' ' << name; });
    // Word numbers are 16 bits wide here: 99999 - 65536 = 34463, which is the number that gets
    // looked up and reported.
    EXPECT_THAT(missing, ElementsAre("34463")) << "a word that is not there reads as any missing word does";
    // Word 12345 is not one that a guild notice is worded by. Its parameters stay as they came,
    // without a text made from them, but the sender is still replaced.
    Record other = message(EChatType::GuildNotice);
    ChatContentParams params;
    params.ContentParamsNum = {12345};
    other.content = ChatContentUnion::of(params);
    chat.receiveMessage(other, false);
    EXPECT_EQ(chat.unread(1).back().content.params().ContentParamsNum[0], 12345) << "the text as it came";
    EXPECT_EQ(chat.unread(1).back().TalkerName.view(), "System") << "but not its sender";
}

// The message comes from the spending itself: the loop only calls DelRealMoney, and the chat
// receives the text. The amounts add up over the cases: 300, 500, 5033 and 10000.
TEST_F(Chat, TellsThePlayerTheirSpendingTierAsCrystalsAreSpent)
{
    CUIChat& chat = loggedIn();
    Player& player = GameObjs::player();
    // An hour ahead of the fixed clock, so it cannot pass while the test runs.
    player.setDay7CostCrystalAddLastTime(GetLocalGameTimeT() + 3600);
    player.SetRealMoney(50000);
    // The rate changes exactly on reaching a limit, as 500 shows. The bonus is rounded: 15% of
    // 5033 is 754.95 and reads 755. At the top tier nothing follows, so both the remainder and the
    // next rate are 0.
    const struct {
        int spend;
        std::string_view text;
    } cases[] = {{300, "Crystals spent: 300. Bonus rate 5%, bonus 15. 200 more for 8%."},
                 {200, "Crystals spent: 500. Bonus rate 8%, bonus 40. 500 more for 10%."},
                 {4533, "Crystals spent: 5033. Bonus rate 15%, bonus 755. 4967 more for 20%."},
                 {4967, "Crystals spent: 10000. Bonus rate 20%, bonus 2000. 0 more for 0%."}};
    for (const auto& test : cases) {
        player.DelRealMoney(test.spend);
        ASSERT_FALSE(chat.unread(0).empty());
        EXPECT_EQ(chat.unread(0).back().content.ContentText.view(), test.text);
    }
}

// Results 1 and 7 both stand for a refusal here, and a whisper with Param1 0 was not delivered.
// None of them may leave a trace on its page.
TEST_F(Chat, IgnoresRefusedAndUndeliveredMessages)
{
    CUIChat& chat = loggedIn();
    Record refused = message(EChatType::Channel);
    refused.result = 1;
    chat.receiveMessage(refused, false);
    refused.result = 7;
    chat.receiveMessage(refused, false);
    Record undelivered = message(EChatType::Whisper);
    undelivered.Param1 = 0;
    chat.receiveMessage(undelivered, false);
    EXPECT_THAT(chat.unread(0), IsEmpty());
    EXPECT_THAT(chat.unread(2), IsEmpty());
}

// Each link remembers the row number it was made at. After the last increase the first link is 21
// rows back and is forgotten, while the second, exactly 20 back, is kept.
TEST_F(Chat, ForgetsLinksTwentyRowsBackAndWrapsItsNumbers)
{
    CUIChat& chat = loggedIn();
    const int old = chat.saveNormalChannelTextLinkData(CUIChat::EUIChatTextLinkType::Player, kOther, "Aldric");
    chat.increaseNormalChannelCountWaterNo(1);
    const int recent = chat.saveNormalChannelTextLinkData(CUIChat::EUIChatTextLinkType::Player, kOther, "Aldric");
    EXPECT_EQ(recent, old + 1);
    chat.increaseNormalChannelCountWaterNo(20);
    ASSERT_EQ(chat.links(0).size(), 1u);
    EXPECT_EQ(chat.links(0).front().linkId, recent);

    // Each page counts its own rows, so the steps above do not matter for page 1. Going forward by
    // the full wrap length lands on 1, not on 0 and not beyond the limit.
    chat.increaseGuildChannelCountWaterNo(CUIChat::kWaterWrap);
    EXPECT_EQ(chat.waterNo(1), 1);
}

// Opening an egg also sets when the player may give the next one. That change must not be reported
// through the player's update handler.
TEST_F(Chat, SetsTheNextEggGiftQuietlyWhenAnEggOpens)
{
    GameObjs::player().SetGID(9001); // only a logged-in player reports changes
    CUIChat& chat = loggedIn();
    // Received before the handler is swapped, so whatever the announcement itself may report is
    // not counted.
    chat.receiveEgg(egg(4, 60));
    // Static because the handler below captures nothing and can reach only static data. It is
    // cleared for the same reason: its content would survive a repeated run of the test.
    static std::vector<ePlayerUpdateKind> reported;
    reported.clear();
    // The handler is shared by all players and outlives the test, so the old one is kept here and
    // put back before the checks.
    const auto bound = Player::AddPlayerUpdateHandle;
    Player::AddPlayerUpdateHandle = [](ePlayerUpdateKind kind, ePlayerUpdateKind, int64_t, int64_t) {
        reported.push_back(kind);
    };
    chat.receiveOpenEggResult({.result = 0, .eggId = 4});
    Player::AddPlayerUpdateHandle = bound;
    // The sample content's Event record 4012 waits 60 minutes.
    EXPECT_EQ(GameObjs::player().activityData().eggTime, GetLocalGameTimeT() + 3600);
    EXPECT_THAT(reported, IsEmpty());
}

// Whether an egg can be opened is decided by the time at the moment of asking, not only by its
// stored state.
TEST_F(Chat, CountsOnlyEggsThatCanStillBeOpened)
{
    CUIChat& chat = loggedIn();
    chat.receiveEgg(egg(1, -5));
    EXPECT_THAT(chat.eggs(), IsEmpty()) << "announced after its time";
    // An egg that is accepted also arrives as a message on the normal page.
    chat.receiveEgg(egg(2, 30));
    EXPECT_TRUE(chat.isExistOpenEgg());
    ASSERT_EQ(chat.unread(0).size(), 1u);
    EXPECT_EQ(chat.unread(0)[0].ChatType, EChatType::Egg);

    // One second past the 30 that the egg lasts. The clock is given milliseconds.
    engine::clock::advance(31 * 1000);
    EXPECT_FALSE(chat.isExistOpenEgg()) << "expired, though nobody tapped it";
    // The tap is what marks the expired egg as gone.
    chat.onTouchEggImage(2);
    EXPECT_EQ(chat.eggs()[0].state, UIChat::EUIEggStatusType::Gone);

    // The expired egg stays in the list at place 0, so the new one is found at place 1.
    chat.receiveEgg(egg(3, 60));
    chat.receiveOpenEggResult({.result = 0, .eggId = 3});
    EXPECT_EQ(chat.eggs()[1].state, UIChat::EUIEggStatusType::Opened);
    EXPECT_FALSE(chat.isExistOpenEgg());
}

// The eggs end at 30 and 90 seconds, and the checks come at 2, 89, 92 and 192. The event is raised
// once for both announcements and once more when no egg is left to open.
TEST_F(Chat, WaitsForTheLastUnopenedEggBeforeRaisingTheActionEvent)
{
    CUIChat& chat = loggedIn();
    int raised = 0;
    engine::events().subscribe("ActionDataUpdate", [&](const std::any&) { ++raised; });
    chat.receiveEgg(egg(1, 30));
    chat.receiveEgg(egg(2, 90));
    // Moves game time and the stage together, second by second: the eggs run out by the clock, but
    // the chat notices it only as the stage runs.
    const auto seconds = [](int count) {
        for (int i = 0; i < count; ++i) {
            engine::clock::advance(1000);
            wait(1);
        }
    };
    seconds(2);
    EXPECT_EQ(raised, 1) << "the two announcements, gathered";
    seconds(87);
    EXPECT_EQ(raised, 1) << "nothing when the first egg runs out";
    seconds(3);
    EXPECT_EQ(raised, 2) << "once, when the last one does";
    seconds(100);
    EXPECT_EQ(raised, 2);
}

// Result 0 opens the egg and 1 to 5 end its chance. Results 6 and -1 leave it unopened, although
// they show the same toast as 5.
TEST_F(Chat, AnswersEachOpeningOfAnEggWithItsOwnToastAndState)
{
    using enum UIChat::EUIEggStatusType;
    CUIChat& chat = loggedIn();
    const struct {
        int result;
        std::string_view toast;
        UIChat::EUIEggStatusType state;
    } cases[] = {{0, "You opened the egg!", Opened},
                 {1, "Somebody else was quicker.", Gone},
                 {2, "You cannot open another egg yet.", Gone},
                 {3, "That egg is not for you.", Gone},
                 {4, "You cannot open eggs today any more.", Gone},
                 {5, "The egg could not be opened.", Gone},
                 {6, "The egg could not be opened.", Unopened},
                 {-1, "The egg could not be opened.", Unopened}};
    int id = 10;
    for (const auto& test : cases) {
        chat.receiveEgg(egg(++id, 600));
        chat.receiveOpenEggResult({.result = test.result, .eggId = id});
        frames(1);
        EXPECT_TRUE(shown(test.toast)) << test.result;
        EXPECT_EQ(chat.eggs().back().state, test.state) << test.result;
        // Lets the toast go before the next case. Results 5, 6 and -1 share one text, so a toast
        // still on show could pass for the next one.
        wait(4);
    }

    const std::size_t before = chat.eggs().size();
    chat.receiveOpenEggResult({.result = 0, .eggId = 999});
    frames(1);
    EXPECT_TRUE(shown("You opened the egg!")) << "an egg that is not held only shows its toast";
    EXPECT_EQ(chat.eggs().size(), before);
    wait(4);

    // An id that the chat does not hold is answered like an expired egg.
    chat.onTouchEggImage(999);
    frames(1);
    EXPECT_TRUE(shown("This egg has expired."));
    wait(4);

    chat.receiveEgg(egg(50, 30));
    engine::clock::advance(31 * 1000);
    // Counted before the tap, so that the check below sees only what the tap itself would have
    // sent.
    const std::size_t waiting = GameLogic::Instance().pendingCommandCount();
    chat.onTouchEggImage(50);
    frames(1);
    EXPECT_TRUE(shown("This egg has expired."));
    EXPECT_EQ(chat.eggs().back().state, Gone);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), waiting) << "no request for an egg past its time";
}

// Sender 0 is the system, which gets a name link with target 0. The player's own id gets no link,
// and anybody else gets a player link. The newest link stands at the front of the list.
TEST_F(Chat, NamesTheSenderOfAnEggAndLinksToAnyoneButThePlayer)
{
    GameObjs::player().SetGID(1001);
    CUIChat& chat = loggedIn();
    ASSERT_TRUE(chat.openUI());
    wait(1);
    // Opening the window may already have made links, so the later counts are taken from here.
    const std::size_t links = chat.links(0).size();
    chat.receiveEgg({.eggId = 1, .senderId = 0, .expiry = GetLocalGameTimeT() + 600, .senderName = ""});
    wait(1);
    EXPECT_EQ(chat.unread(0).empty() ? std::string() : chat.unread(0).back().TalkerName.str(), "")
        << "shown at once, not kept unread";
    EXPECT_TRUE(shown("System"));
    ASSERT_EQ(chat.links(0).size(), links + 1);
    EXPECT_EQ(chat.links(0).front().targetId, 0);

    chat.receiveEgg({.eggId = 2, .senderId = 1001, .expiry = GetLocalGameTimeT() + 600, .senderName = "Me"});
    wait(1);
    EXPECT_EQ(chat.links(0).size(), links + 1) << "the player's own egg has no name link";
    // The egg keeps the number of its own row, and the count moves on by one after it.
    EXPECT_EQ(chat.eggs().back().waterNo, chat.waterNo(0) - 1);

    chat.receiveEgg(egg(3, 600));
    wait(1);
    ASSERT_EQ(chat.links(0).size(), links + 2);
    EXPECT_EQ(chat.links(0).front().type, CUIChat::EUIChatTextLinkType::Player);
    EXPECT_EQ(chat.links(0).front().targetId, kOther);
    EXPECT_EQ(chat.links(0).front().name, "Aldric");
}

// Raid battles must behave as campaign battles do: friend links are refused with a notice, and a
// closed chat sits at order 1146, not at 1 as in the town. While open, it stands at 5001
// everywhere.
TEST_F(Chat, TreatsTheGuildRaidAsABattle)
{
    CUIChat& chat = loggedIn();
    GameObjs::player().addFriend(FriendBaseDataType{.playerId = kOther});
    // The game stage and the scene's tag are changed together so that they agree. The wait gives
    // the change of scene time to finish.
    const auto enter = [&](GameStage stage, SceneTag tag) {
        GameLogic::Instance().SetGameStage(stage, 0, false);
        registry().changeScene(SceneLayer::sceneWith(engine::make<SceneLayer>(), tag), 0, false, {});
        wait(1.1f);
    };
    const auto zOrder = [&] { return registry().getGlobalNode()->getLocalZOrder(); };
    const struct {
        GameStage stage;
        SceneTag tag;
        int hiddenZ;
        bool linksBlocked;
    } cases[] = {{GameStage::HomeTown, SceneTag::HomeTown, 1, false},
                 {GameStage::CampaignBattle, SceneTag::CampaignBattle, 1146, true},
                 {GameStage::RaidBattle, SceneTag::RaidBattle, 1146, true}};
    for (const auto& test : cases) {
        enter(test.stage, test.tag);
        ASSERT_TRUE(chat.openUI());
        EXPECT_EQ(zOrder(), 5001);
        const int link = chat.saveNormalChannelTextLinkData(CUIChat::EUIChatTextLinkType::Friend, kOther, "Aldric");
        chat.onTouchLink(link);
        frames(2);
        EXPECT_EQ(static_cast<bool>(shown("Not during a battle.")), test.linksBlocked) << static_cast<int>(test.tag);
        // Lets the notice fade, so that it is not found again in the next case.
        wait(3);
        // Following a link may already have closed the chat, and closing is only for an open one.
        if (chat.getIsOpen())
            chat.closeUI();
        EXPECT_EQ(zOrder(), test.hiddenZ) << static_cast<int>(test.tag);
    }
}

// Goes through the card's three buttons: look at the guild, invite as a friend, block.
TEST_F(Chat, OffersOnTheCardOnlyWhatCanBeDoneForThatPlayer)
{
    CUIChat& chat = loggedIn();
    ASSERT_TRUE(chat.openUI());
    GameObjs::player().addFriend(FriendBaseDataType{.playerId = 8001});
    chat.addBlacklistData(8002, 0, 0, "Troll", 1, 0, "");
    // A button counts as on only if it is on the stage, takes touches and is not drawn grey.
    // Either half alone would let a button through that looks or acts disabled.
    const auto isOn = [](std::string_view button) {
        const engine::Widget* found = shown(button);
        return found && found->isTouchEnabled() &&
               engine::ProgramCache::instance().keyOf(found->program()) != CustomShaders::kGrayScale;
    };
    // The guild button needs a player who has a guild and a viewer who has none. 8001 is a friend
    // already and cannot be invited, and 8002 is blocked already and cannot be blocked again.
    const struct {
        std::uint32_t ownGuild;
        std::int64_t player;
        std::uint32_t guild;
        std::string_view guildText;
        bool guildOn, inviteOn, blockOn;
    } cases[] = {{0, 8000, 0, "Guild:None", false, true, true},
                 {0, 8001, 5, "Guild:Wolves", true, false, true},
                 {9, 8002, 5, "Guild:Wolves", false, true, false}};
    for (const auto& test : cases) {
        GameObjs::player().SetOrgID(test.ownGuild);
        chat.showCheckPlayerInfo({.playerId = test.player,
                                  .level = 30,
                                  .name = "Brynja",
                                  .guildId = test.guild,
                                  .guildName = test.guild ? "Wolves" : ""});
        frames(1);
        ASSERT_TRUE(shown(test.guildText)) << test.player;
        EXPECT_EQ(isOn("FrameBtn_054_1"), test.guildOn) << test.player;
        EXPECT_EQ(isOn("FrameBtn_054_2"), test.inviteOn) << test.player;
        EXPECT_EQ(isOn("FrameBtn_054_3"), test.blockOn) << test.player;
    }
    // The card still shows the last case, player 8002, when the font sizes are read.
    for (const std::string_view text : {"Brynja", "Lv. 30", "Guild:Wolves", "ID: 8002"})
        EXPECT_EQ(dynamic_cast<engine::Text*>(shown(text))->getFontSize(), 20) << text;
    chat.onTouchXBtn();
    frames(1);
    EXPECT_FALSE(shown("ID: 8002"));
}

TEST_F(Chat, NeverShowsTheCardsGuildButtonWhileTheGuildIsClosedToTheChat)
{
    // The viewer has no guild and the other player has guild 5, a pairing for which the button is
    // otherwise offered. Only this value can account for its absence.
    tables.commonValue(533, 0);
    GameObjs::player().SetOrgID(0);
    CUIChat& chat = loggedIn();
    ASSERT_TRUE(chat.openUI());
    chat.showCheckPlayerInfo({.playerId = kOther, .name = "Brynja", .guildId = 5, .guildName = "Wolves"});
    frames(1);
    ASSERT_TRUE(shown("ID: 7000000001"));
    EXPECT_TRUE(shown("Guild:Wolves"));
    EXPECT_FALSE(shown("FrameBtn_054_1")) << "even for a guild that the player could look at";
    EXPECT_TRUE(shown("FrameBtn_054_2"));
}

// The card has two ways to disappear. Its buttons only hide it and leave the player in place for a
// further action, while the X button also empties it.
TEST_F(Chat, KeepsTheCardsPlayerThroughItsButtonsUntilItIsClosed)
{
    Player& player = GameObjs::player();
    player.SetGID(1001);
    player.SetOrgID(0);
    CUIChat& chat = loggedIn();
    const auto openCard = [&] {
        ASSERT_TRUE(chat.openUI());
        chat.showCheckPlayerInfo(
            {.playerId = kOther, .headIcon = 3, .level = 30, .name = "Brynja", .guildId = 5, .guildName = "Wolves"});
        frames(1);
        ASSERT_TRUE(shown("ID: 7000000001"));
    };

    openCard();
    chat.onTouchWhisperingBtn();
    frames(1);
    EXPECT_EQ(chat.whisperTarget(), kOther);
    EXPECT_FALSE(shown("ID: 7000000001")) << "the card hides";

    // The card is no longer visible here, yet the entry takes the id, level and guild name from
    // it.
    chat.onTouchAddBlacklistBtn();
    ASSERT_TRUE(chat.isInBlacklist(kOther)) << "the hidden card still holds its player";
    EXPECT_EQ(chat.blacklist().back().guildName.view(), "Wolves");
    EXPECT_EQ(chat.blacklist().back().level, 30);

    openCard();
    chat.onTouchReportBtn();
    frames(2);
    EXPECT_TRUE(shown("Report Brynja for bad behaviour?"));
    // Taken before the first answer to the box. Declining sends nothing, and a confirmed report
    // waits for no reply, so the count must stay the same through both.
    const std::size_t waiting = GameLogic::Instance().pendingCommandCount();
    cuimessage::CUIMessageBox::getInstance()->onCheck(false);
    frames(2);
    chat.onTouchReportBtn();
    frames(2);
    cuimessage::CUIMessageBox::getInstance()->onCheck(true);
    frames(2);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), waiting) << "a report goes out at once";
    EXPECT_TRUE(shown("ID: 7000000001")) << "and leaves the card open";

    // Unlike the report, this request waits for a reply, and so it appears among the pending
    // commands.
    chat.onTouchCheckGuildInfoBtn();
    frames(1);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), waiting + 1);
    EXPECT_EQ(GameLogic::Instance().firstPendingName(), "RespSearchGuild");
    EXPECT_FALSE(chat.getIsOpen()) << "the chat closes for the guild's card";

    openCard();
    chat.onTouchXBtn();
    // Player kOther was the only entry. With the list empty, the entry added next can come only
    // from what the card holds after closing: id 0 and no guild.
    chat.onTouchUnlockBlacklistBtn(0);
    chat.onTouchAddBlacklistBtn();
    ASSERT_FALSE(chat.blacklist().empty());
    EXPECT_EQ(chat.blacklist().back().playerId, 0) << "closing empties the card";
    EXPECT_EQ(chat.blacklist().back().guildName.view(), "None");
}

// The egg's message is the oldest of 21 on a page that keeps twenty. When it is pushed out the egg
// goes with it, or the chat would keep announcing an egg that nobody can find.
TEST_F(Chat, DropsAnEggWithItsMessageWhenTheUnreadListIsFull)
{
    CUIChat& chat = loggedIn();
    chat.receiveEgg(egg(4, 600));
    for (int i = 0; i < 20; ++i)
        chat.receiveMessage(message(EChatType::Channel), false);
    EXPECT_THAT(chat.eggs(), IsEmpty());
    EXPECT_FALSE(chat.isExistOpenEgg());
}

} // namespace

namespace {

using uicontroler::CUIPlayerInfomation;

// Adds the stand-alone player card to the chat fixture. The card is destroyed first, because the
// body of this destructor runs before that of Chat.
class PlayerCard : public Chat {
protected:
    ~PlayerCard() override { CUIPlayerInfomation::destroyInstance(); }

    static CUIPlayerInfomation& card() { return *CUIPlayerInfomation::getInstance(); }
};

// Both buttons act through the chat controller and close the card, so it is opened anew for the
// second one. By then the player is blocked, which does not keep the whisper from opening.
TEST_F(PlayerCard, BlocksOrWhispersToThePlayerItWasGiven)
{
    GameObjs::player().SetGID(1001);
    ASSERT_TRUE(card().openUI(kOther, 42, "Aldric", "Wolves", 77, 3, 1));
    wait(1);
    EXPECT_TRUE(shown("ID: 7000000001"));
    EXPECT_TRUE(shown("Guild Wolves"));
    shot("player-card");
    tap("Block");
    frames(2);
    EXPECT_FALSE(shown("ID: 7000000001")) << "the card closes";
    ASSERT_TRUE(chat().isInBlacklist(kOther));
    EXPECT_EQ(chat().blacklist().back().guildName.view(), "Wolves");

    card().openUI(kOther, 42, "Aldric", "Wolves", 77, 3, 1);
    frames(2);
    tap("Whisper");
    frames(2);
    EXPECT_TRUE(chat().getIsOpen());
    EXPECT_EQ(chat().whisperTarget(), kOther);
    EXPECT_TRUE(shown("Aldric"));
}

// Hiding the chat leaves an instance that exists but does not count as open. Whispering has to
// bring it back as well as set the target.
TEST_F(PlayerCard, WhispersIntoAChatWindowThatWasHidden)
{
    ASSERT_TRUE(chat().openUI());
    chat().hideUI(true);
    ASSERT_FALSE(chat().getIsOpen());

    ASSERT_TRUE(card().openUI(kOther, 42, "Aldric", "Wolves", 77, 3, 1));
    frames(2);
    tap("Whisper");
    frames(2);
    EXPECT_TRUE(chat().getIsOpen()) << "the window that was put away comes back";
    EXPECT_EQ(chat().whisperTarget(), kOther);
    EXPECT_TRUE(shown("Aldric")) << "as the one whispered to";
}

// The card shows the logged-in player's own id. The button stays visible but takes no touch, and a
// player without a guild gets the label with nothing after it.
TEST_F(PlayerCard, CannotInviteItself)
{
    GameObjs::player().SetGID(1001);
    card().openUI(1001, 60, "Me", "", 0, 3, 1);
    frames(2);
    EXPECT_TRUE(shown("Guild "));
    EXPECT_FALSE(shown("Add friend")->isTouchEnabled());
}

TEST_F(PlayerCard, InvitesOnlyWhileTheFriendListHasRoomAndClosesEitherWay)
{
    Player& player = GameObjs::player();
    player.SetGID(1001);
    // Fills the list up to its limit without naming the number. The assertion also ends the loop:
    // if a friend could not be added, the list would never become full. The ids from 2000 on do
    // not meet kOther.
    for (int i = 0; !player.checkFriendIsFull(); ++i)
        ASSERT_GE(player.addFriend(FriendBaseDataType{.playerId = 2000 + i, .since = 1}), 0);
    const std::size_t before = GameLogic::Instance().pendingCommandCount();

    ASSERT_TRUE(card().openUI(kOther, 42, "Aldric", "Wolves", 77, 3, 1));
    frames(2);
    tap("Add friend");
    frames(2);
    EXPECT_FALSE(shown("Aldric")) << "a full list closes the card without a word";
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), before);

    // Frees a single place, which is enough for the invitation to be sent and to wait for its
    // reply.
    ASSERT_TRUE(player.delFriend(0, false));
    ASSERT_TRUE(card().openUI(kOther, 42, "Aldric", "Wolves", 77, 3, 1));
    frames(2);
    tap("Add friend");
    frames(2);
    EXPECT_FALSE(shown("Aldric"));
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), before + 1);
}

TEST_F(PlayerCard, ClosesFromItsDimmedBackground)
{
    ASSERT_TRUE(card().openUI(kOther, 42, "Aldric", "Wolves", 77, 3, 1));
    frames(2);
    ASSERT_TRUE(shown("Aldric"));
    // A point close to the corner, outside the card, touched without holding.
    hold({20, 20}, 0);
    frames(2);
    EXPECT_FALSE(shown("Aldric"));
}

// The infos are matched against the friends by id, and the list keeps the order of the infos: 12,
// then 11, while 13 is left out.
TEST_F(Chat, OffersOnlyFriendsItAskedForAsWhisperTargets)
{
    CUIChat& chat = loggedIn();
    std::array<FriendBaseDataType, 3> friends{};
    std::array<FriendInfoType, 3> infos{};
    friends[0].playerId = 11;
    friends[1].playerId = 12;
    infos[0] = {.playerId = 12, .name = "Brynja"};
    infos[1] = {.playerId = 13, .name = "Stranger"};
    infos[2] = {.playerId = 11, .name = "Corvin"};
    chat.receiveWhisperTargetListData(friends, infos, 3);
    // The data came without a request and was ignored, so there is no place 0 to choose.
    chat.onTouchSelectWhisperTargetBtn(0);
    EXPECT_EQ(chat.whisperTarget(), 0) << "nobody asked";

    ASSERT_TRUE(chat.openUI());
    chat.onTouchOpenWhisperTargetListBtn();
    chat.receiveWhisperTargetListData(friends, infos, 3);
    frames(2);
    EXPECT_TRUE(shown("Brynja"));
    EXPECT_FALSE(shown("Stranger")) << "not a friend";
    // Only two players are listed, so place 2 is past the end and the target stays 0, although
    // three infos were given. Place 1 is player 11.
    chat.onTouchSelectWhisperTargetBtn(2);
    EXPECT_EQ(chat.whisperTarget(), 0);
    chat.onTouchSelectWhisperTargetBtn(1);
    EXPECT_EQ(chat.whisperTarget(), 11);
}

} // namespace

namespace {

// Runs the ticker's view alone, without its controller, and reads the text on show at chosen
// times.
class Ticker : public PackedUi {
protected:
    // The view is made by its member initialiser, which has run by the time this body adds it to
    // the scene.
    Ticker() { engine::director().runningScene()->addChild(ticker); }

    /// What shows at that time since the last call.
    std::string at(float seconds)
    {
        // Waits only for the difference, so times are counted from the start of a run and must
        // rise from call to call. A test that starts a second run sets elapsed back to 0 first.
        wait(seconds - elapsed);
        elapsed = seconds;
        return ticker->textOnShow();
    }

    UITalkMessage* ticker = engine::make<UITalkMessage>([] {});
    float elapsed = 0;
};

// With an entrance of 0.8 seconds, a lone text ends at 3.8. In the burst the first gives way at
// 2.8 and the second at 5.6, and the third, with nothing behind it, stays until 9.4. The checks
// lie on both sides of these moments.
TEST_F(Ticker, ShowsALoneTextForThreeSecondsAndEachOfABurstForTwo)
{
    ticker->showText("", EChatType::Channel);
    EXPECT_EQ(ticker->textOnShow(), "") << "an empty text changes nothing";
    ticker->showText("alone", EChatType::Channel);
    EXPECT_EQ(at(3.5f), "alone");
    EXPECT_EQ(at(4.1f), "");

    elapsed = 0;
    for (const char* text : {"first", "second", "third"})
        ticker->showText(text, EChatType::Whisper);
    EXPECT_EQ(at(2.5f), "first");
    EXPECT_EQ(at(3.1f), "second");
    EXPECT_EQ(at(5.3f), "second");
    EXPECT_EQ(at(5.9f), "third");
    EXPECT_EQ(at(9.1f), "third") << "the last one shows three seconds";
    EXPECT_EQ(at(9.7f), "");
}

// The second text comes at 2.3, when the first has not yet had its two seconds, so the change
// falls at 2.8 and not at once. The second then lasts until 6.6, which an empty text does not
// shorten.
TEST_F(Ticker, CutsTheTextOnShowShortWhenAnotherArrives)
{
    ticker->showText("long", EChatType::Guild);
    EXPECT_EQ(at(2.3f), "long");
    ticker->showText("next", EChatType::Guild);
    EXPECT_EQ(at(2.6f), "long");
    EXPECT_EQ(at(3.0f), "next") << "two seconds in all";
    ticker->showText("", EChatType::Guild);
    EXPECT_EQ(at(6.5f), "next") << "an empty text leaves the one on show its three seconds";
}

TEST_F(Ticker, EntersAndLeavesInTheStyleOfTheMessagesKind)
{
    const struct {
        EChatType kind;
        const char* in;
        const char* out;
    } kinds[] = {
        {EChatType::Whisper, "Talk_In_PM", "Talk_Out_PM"},
        {EChatType::Guild, "Talk_In_Guild", "Talk_Out_Guild"},
        {EChatType::System, "Talk_In_World", "Talk_Out_World"},
        {EChatType::Channel, "Talk_In_World", "Talk_Out_World"},
    };
    for (const auto& test : kinds) {
        ticker->showText("hello", test.kind);
        // One frame lets the entrance animation begin.
        wait(kFrame);
        EXPECT_TRUE(ticker->animation(test.in)->isPlaying()) << test.in;
        // The entrance, the three seconds of a lone text and a little more, so that the leaving
        // animation has just begun.
        wait(0.8f + 3 + 0.1f);
        EXPECT_EQ(ticker->textOnShow(), "");
        EXPECT_TRUE(ticker->animation(test.out)->isPlaying()) << test.out;
        // Lets the leaving animation end, so that the next kind starts from an empty ticker.
        wait(1);
    }
}

// The pulse takes a second from 0.3 up to 0.4 and a second back down.
TEST_F(Ticker, PulsesTheEggOnceWhileItShowsAndStopsItWhereItIsWhenHidden)
{
    engine::Node* egg = ticker->find<engine::Node>("UI_000_158");
    EXPECT_FALSE(egg->isVisible());
    EXPECT_FLOAT_EQ(egg->getScale(), 0.3f);

    ticker->setEggImageVisible(true);
    wait(0.5f);
    // This must not start a second pulse. A restart here, from 0.35, would have reached only 0.375
    // at the next check, outside its tolerance.
    ticker->setEggImageVisible(true); // a refresh while the egg still waits
    wait(0.5f);
    EXPECT_NEAR(egg->getScale(), 0.4f, 0.01f) << "one pulse, a second up to 0.4";
    wait(0.5f);
    const float stopped = egg->getScale();
    EXPECT_NEAR(stopped, 0.35f, 0.01f) << "half way back down";

    ticker->setEggImageVisible(false);
    EXPECT_FALSE(egg->isVisible());
    wait(0.5f);
    EXPECT_FLOAT_EQ(egg->getScale(), stopped) << "its actions stop, and it keeps its size";

    ticker->setEggImageVisible(true);
    wait(1);
    EXPECT_NEAR(egg->getScale(), 0.4f, 0.01f) << "a new pulse, from where the last one stopped";
}

// Takes the same point of the bar over white and over black ground. The two colours can be equal
// only if the bar lets nothing through.
TEST_F(Ticker, HidesWhatItsBarPassesOverWhileATextShows)
{
    // The bar runs over the home screen's counters where a screen on top puts it there: the text reads on the bar
    // alone, whatever stands below.
    engine::ColorLayer* ground = engine::ColorLayer::create(engine::kWhite, {640, 1136});
    engine::director().runningScene()->addChild(ground, -1);
    ticker->showText("[Aldric] Anyone for the arena?", EChatType::Channel);
    wait(1);
    const engine::Rect bar = ticker->find("Frame/UI_005_001")->getWorldBox();
    const engine::Vec2 beyondTheText(600, bar.centre().y); // the text ends far left of it
    ASSERT_TRUE(bar.contains(beyondTheText));
    // Turns a world point into a pixel: the visible origin is taken off, the rest is scaled, and
    // the height is turned round because the image's rows count from the top. The frame before it
    // draws a changed ground colour.
    const auto pixel = [&] {
        frames(1);
        const engine::Vec2 origin = engine::viewport().visibleOrigin();
        const float scale = engine::viewport().scale();
        const engine::Image screen = engine::takeScreenshot();
        return screen.at(int((beyondTheText.x - origin.x) * scale),
                         screen.height - 1 - int((beyondTheText.y - origin.y) * scale));
    };
    const engine::Image::Pixel overWhite = pixel();
    ground->setColor(engine::kBlack);
    EXPECT_EQ(pixel(), overWhite);
}

} // namespace

// The place is chosen anew from what is on top of the stack at each handleDisplay(), or set by
// number through setTalkMessagePos().
TEST_F(PackedUi, TickerFollowsTheScreenOnTop)
{
    GameLogic::Instance().SetGameStage(GameStage::HomeTown, 0, false);
    enterTown();
    using uicontroler::CUITalkMessage;
    CUITalkMessage& talk = *CUITalkMessage::getInstance();
    ASSERT_TRUE(talk.openUI());
    UITalkMessage& view = *talk.view();
    const engine::Vec2 fit = uicommon::fitOffset();

    talk.handleDisplay();
    const engine::Vec2 town = view.getShowUIPos();
    EXPECT_FALSE(talk.ishide());

    ASSERT_TRUE(uicontroler::CUIMail::getInstance()->openUI());
    frames(2);
    talk.handleDisplay();
    EXPECT_EQ(view.getShowUIPos(), engine::Vec2(22 + fit.x, -92)) << "below the currency bar";
    // Twice on purpose: a place is set, not added to the last one, so repeating it must not move
    // the ticker further.
    talk.setTalkMessagePos(8);
    talk.setTalkMessagePos(8);
    EXPECT_EQ(view.getShowUIPos(), engine::Vec2(22 + fit.x, -92)) << "again in the same place";

    // The town's place is itself an offset of (23, -135) from a base, and taking it off gives the
    // point that the cases below are measured from.
    const engine::Vec2 home = town - engine::Vec2(23, -135);
    // Position 2 hides the ticker, and the next case must bring it back. Position 3 stands last
    // because the check of position 0 relies on where it leaves the ticker.
    const struct {
        int position;
        bool shown;
        engine::Vec2 at;
    } cases[] = {{2, false, {}},
                 {4, true, home + engine::Vec2(0, -10)},
                 {5, true, home + engine::Vec2(100, 0)},
                 {6, true, home + engine::Vec2(0, -50)},
                 {7, true, town},
                 {3, true, home + engine::Vec2(100, 0)}};
    for (const auto& test : cases) {
        talk.setTalkMessagePos(test.position);
        EXPECT_EQ(!talk.ishide(), test.shown) << test.position;
        if (test.shown) {
            EXPECT_EQ(view.getShowUIPos(), test.at) << test.position;
        }
    }
    talk.setTalkMessagePos(0);
    EXPECT_EQ(view.getShowUIPos(), home + engine::Vec2(100, 0)) << "0 leaves the ticker where it was";

    uicontroler::CUIMail::getInstance()->closeUI();
    frames(2);
    talk.handleDisplay();
    EXPECT_EQ(view.getShowUIPos(), town) << "back in the town";
}

// The fly-over stacks no screen but changes the controller's status, and that alone has to hide
// the ticker and change the button's picture.
TEST_F(PackedUi, TickerHidesOverTheFlyOverWithTheTalkButtonsLookForAnyScreenButTheTown)
{
    GameLogic::Instance().SetGameStage(GameStage::HomeTown, 0, false);
    enterTown();
    uicontroler::CUITalkMessage& talk = *uicontroler::CUITalkMessage::getInstance();
    ASSERT_TRUE(talk.openUI());
    const auto* button = talk.view()->find<engine::Button>("UI_005_002");
    talk.handleDisplay();
    EXPECT_FALSE(talk.ishide());
    EXPECT_EQ(button->shownPicture(), "UI_005_002.pkm") << "the town, with nothing stacked";

    uicontroler::UIControler::getInstance()->setStatus(EUIControlerStatus::TownFlyOver, 0);
    talk.handleDisplay();
    EXPECT_TRUE(talk.ishide());
    EXPECT_EQ(button->shownPicture(), "UI_005_003.pkm");
}

// The touch only has an effect while the chat is closed: it opens the chat and drops the texts
// still waiting, since they can be read there.
TEST_F(PackedUi, TickerOpensTheChatOnlyWhenItIsClosed)
{
    GameLogic::Instance().SetGameStage(GameStage::HomeTown, 0, false);
    enterTown();
    uicontroler::CUITalkMessage& talk = *uicontroler::CUITalkMessage::getInstance();
    CUIChat& chat = *CUIChat::getInstance();
    ASSERT_TRUE(talk.openUI());
    for (const char* text : {"one", "two", "three"})
        talk.openUI(text, EChatType::Channel);
    // Three texts in a row leave some waiting behind the first, which gives the later checks
    // something to lose.
    const std::size_t waiting = talk.view()->queuedTexts();
    ASSERT_GT(waiting, 0u);

    ASSERT_TRUE(chat.openUI());
    talk.onTouchTalkBtn();
    EXPECT_EQ(talk.view()->queuedTexts(), waiting) << "the chat was open already";

    chat.closeUI();
    talk.onTouchTalkBtn();
    EXPECT_TRUE(chat.getIsOpen());
    EXPECT_EQ(talk.view()->queuedTexts(), 0u);
    EXPECT_FALSE(talk.view()->textOnShow().empty()) << "the text on show finishes its course";
    // This test does not use the Chat fixture, so nothing else would remove the chat for the next
    // one.
    CUIChat::destroyInstance();
}

// Repeats the check on a screen of 640 by 960, where less height is left below the currency bar
// than the design's 1136.
TEST_F(PackedUi, TickerKeepsItsButtonBesideTheBarBelowTheCurrencyBarAlsoOnAShortScreen)
{
    GameLogic::Instance().SetGameStage(GameStage::HomeTown, 0, false);
    uicontroler::CUITalkMessage& talk = *uicontroler::CUITalkMessage::getInstance();
    for (const float height : {1136.0f, 960.0f}) {
        engine::viewport().setFrameSize({640, height});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        ASSERT_TRUE(talk.openUI());
        talk.setTalkMessagePos(8);
        // The button and the bar need not share a parent, so their heights are compared in world
        // coordinates.
        const auto worldY = [&](const char* name) {
            const engine::Node* node = talk.view()->find(name);
            return node->getParent()->localToWorld(node->getPosition()).y;
        };
        EXPECT_NEAR(worldY("UI_005_002"), worldY("Frame"), 20) << height;
        EXPECT_LT(worldY("UI_005_002") + 36, engine::viewport().visibleRect().top() - 72)
            << height << ": below the currency bar";
        // Closed within the loop so that the next height opens the ticker again under its own
        // resolution.
        talk.closeUI(true);
    }
}
