// The whole protocol at once: every request that the client can send is answered by the stand-in, and every reply
// that the client takes has a handler of its own.

#include "battle/BattleRand.h"
#include "data/hero/Hero.h"
#include "engine/base/Files.h"
#include "session/requests/ArenaRequests.h"
#include "session/requests/BattleRequests.h"
#include "session/requests/ChatRequests.h"
#include "session/requests/CrusadeRequests.h"
#include "session/requests/FriendRequests.h"
#include "session/requests/GuildRequests.h"
#include "session/requests/HeroRequests.h"
#include "session/requests/ItemRequests.h"
#include "session/requests/MailRequests.h"
#include "session/requests/MissionRequests.h"
#include "session/requests/PlayerRequests.h"
#include "session/requests/RankRequests.h"
#include "session/requests/ShopRequests.h"
#include "tests/driver/StandIn.h"
#include "tests/session/SessionFixture.h"

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The id that rows pass where a request names another player or a record. Its eight bytes are all
// different and none is zero, so it needs the full 64 bits, and it differs from
// 0x0102030405060708, the id that the fixture gives the client's own player.
constexpr i64 kOther = 0x1112131415161718;

// One row of the table below. `send` is a plain function pointer, so a row's lambda can't capture
// anything: what an encoder needs beyond its arguments has to be put into the shared game state,
// either by the fixture's constructor or by the lambda just before the call.
struct Encoder {
    // Has to be spelled exactly as the function is declared, because the test compares these names
    // with those it finds in the request headers, and `framesOf` picks out the heartbeat by this
    // name.
    std::string_view name;
    bool (*send)();
};

// Only the first entry is filled; the others keep the defaults of `Material`.
Material materials()
{
    Material list;
    list.entries.front() = {4, 5};
    return list;
}

FarWarSonsumeData survivors()
{
    FarWarSonsumeData left;
    left.ownHeroes[1] = {1, 2, 3};
    return left;
}

// Shared by the rows that create a guild and that change its data, so both encoders are given the
// same fields.
GuildFullData guild()
{
    return {.guildId = 9, .name = "Oak", .level = 4, .emblem = {1, 2, 3}};
}

/// One call of each encoder, with arguments that it accepts.
const Encoder kEncoders[] = {
    {"RequestPlayerInfo", [] { return RequestPlayerInfo(); }},
    {"RequestPlayerOtherData", [] { return RequestPlayerOtherData(); }},
    {"RequestHeartBeat", [] { return RequestHeartBeat(); }},
    {"RequestServerTime", [] { return RequestServerTime(); }},
    {"RequestChatServerActive", [] { return RequestChatServerActive(); }},
    {"RequestChooseCharacter", [] { return RequestChooseCharacter(std::string(40, 'n'), 1); }},
    {"RequestSetPlayerName", [] { return RequestSetPlayerName("Wren"); }},
    {"RequestSetHeadIcon", [] { return RequestSetHeadIcon(0x102); }},
    {"RequestSetHeadFrame", [] { return RequestSetHeadFrame(3); }},
    {"RequestLoginReward", [] { return RequestLoginReward(); }},
    {"RequestGetTitleReward", [] { return RequestGetTitleReward(); }},
    {"RequestGetTodayVipReward", [] { return RequestGetTodayVipReward(); }},
    {"RequsetGetTodayMostPower", [] { return RequsetGetTodayMostPower(); }},
    {"RequestGetMonthCard", [] { return RequestGetMonthCard(); }},
    {"RequestGetInvestGem", [] { return RequestGetInvestGem(0x102); }},
    {"RequestSetSpecFlag", [] { return RequestSetSpecFlag(680, true); }},
    {"RequestLogCourse", [] { return RequestLogCourse(71); }},
    {"RequestGiftCodeInput", [] { return RequestGiftCodeInput(std::string(25, 'c')); }},
    {"RequestOpenEgg", [] { return RequestOpenEgg(0x1020304); }},
    {"RequestReferralCodeInput", [] { return RequestReferralCodeInput(kOther); }},
    {"RequestReportPlayer", [] { return RequestReportPlayer(5, kOther); }},
    {"RequestAddItem", [] { return RequestAddItem(0x102, 3); }},
    {"RequestAddGem", [] { return RequestAddGem(-2); }},
    {"RequestTestSetVIP", [] { return RequestTestSetVIP(9); }},
    {"RequestTestAddBot", [] { return RequestTestAddBot(); }},
    {"RequestCheckFlagCounterData",
     [] {
         return RequestCheckFlagCounterData(eTEST_CHECKDATA_TYPE::Counters, {7}, {0, 8});
     }},
    {"RequestBuyEnergy", [] { return RequestBuyEnergy(); }},
    {"RequestBuyGameMoney", [] { return RequestBuyGameMoney(); }},
    {"RequestHeroBox", [] { return RequestHeroBox(EHeroBoxType{9}); }},
    {"RequestRecoveryMagicMine", [] { return RequestRecoveryMagicMine(EMagicMineType{3}); }},
    {"RequestMixItems", [] { return RequestMixItems(0x102); }},
    {"RequestUseItem", [] { return RequestUseItem(1, 2, 3); }},
    {"RequestSellItem", [] { return RequestSellItem(1, 2); }},
    {"RequestShopBuyItem", [] { return RequestShopBuyItem(eSHOP_TYPE_ENUM{3}, 120, 2); }},
    {"RequestShopRefresh", [] { return RequestShopRefresh(eSHOP_TYPE_ENUM{3}, eSHOP_REFRESH_KIND_ENUM{6}); }},
    {"RequestShopMoneyRefresh", [] { return RequestShopMoneyRefresh(eSHOP_TYPE_ENUM{3}, eSHOP_REFRESH_KIND_ENUM{2}); }},
    {"RequestMarketBuy", [] { return RequestMarketBuy(0x102); }},
    {"RequestMailInfo", [] { return RequestMailInfo(); }},
    {"RequestRecvMailItem", [] { return RequestRecvMailItem(-1); }},
    {"RequestGetAllMail", [] { return RequestGetAllMail(eMAILSEND_TYPE{2}); }},
    {"RequestMissionDone", [] { return RequestMissionDone(0x102); }},
    {"RequestGetBonus", [] { return RequestGetBonus(0x102); }},
    {"RequestHeroSummon", [] { return RequestHeroSummon(0x102); }},
    {"RequestHeroEquipItem", [] { return RequestHeroEquipItem(1, 2, 3); }},
    {"RequestEquipMagic", [] { return RequestEquipMagic(materials(), 2, 3); }},
    {"RequestEquipMagicWithDiamond", [] { return RequestEquipMagicWithDiamond(2, 3); }},
    {"RequestHeroStarUp", [] { return RequestHeroStarUp(0x102); }},
    {"RequestHeroStepUp", [] { return RequestHeroStepUp(0x102); }},
    {"RequestHeroWakeUp", [] { return RequestHeroWakeUp(0x102); }},
    {"RequestHeroSkillLvUp", [] { return RequestHeroSkillLvUp(7, SkillKindIndex{12}); }},
    {"RequestGetHeroTalent", [] { return RequestGetHeroTalent(); }},
    {"RequestReplaceTalent", [] { return RequestReplaceTalent(0x102); }},
    {"RequestSetMinorResist", [] { return RequestSetMinorResist(1, 2, 3, 4); }},
    {"RequestMinorResistUp", [] { return RequestMinorResistUp(1, 2, 3, 4); }},
    {"RequestSetHeroRuneStoneData", [] { return RequestSetHeroRuneStoneData(1, 2, 3, 4, 5); }},
    {"RequestComposeRuneStone", [] { return RequestComposeRuneStone(0x102); }},
    {"RequestGetPVPOwnerData", [] { return RequestGetPVPOwnerData(); }},
    {"RequestGetPVPEnemyData", [] { return RequestGetPVPEnemyData(); }},
    {"RequestPVPRecordList", [] { return RequestPVPRecordList(); }},
    {"RequestPlayPVPRecord", [] { return RequestPlayPVPRecord(kOther); }},
    {"RequestGetPVPReward", [] { return RequestGetPVPReward(); }},
    {"RequestFarWarData", [] { return RequestFarWarData(); }},
    {"RequestResetFarWar", [] { return RequestResetFarWar(); }},
    {"RequestFarWarBattleResult", [] { return RequestFarWarBattleResult(survivors()); }},
    {"RequestFarWarBonus", [] { return RequestFarWarBonus(4); }},
    {"RequestFarWarAddFriend", [] { return RequestFarWarAddFriend(4); }},
    {"RequestFarWarAddOutHelp", [] { return RequestFarWarAddOutHelp(4); }},
    {"RequestFarWarStopOutHelp", [] { return RequestFarWarStopOutHelp(); }},
    {"RequestFarWarWantAddHelp", [] { return RequestFarWarWantAddHelp(kOther); }},
    {"RequestGuildBossData", [] { return RequestGuildBossData(); }},
    {"RequestBuyGuildBossToken", [] { return RequestBuyGuildBossToken(); }},
    {"RequestGuildBossBattleEnd", [] { return RequestGuildBossBattleEnd(kOther, 9); }},
    {"RequestGetFriendBattleData", [] { return RequestGetFriendBattleData(); }},
    {"RequestChangeChatChannel", [] { return RequestChangeChatChannel(0x102); }},
    {"RequestSendMsg", [] { return RequestSendMsg(EChatType::Whisper, kOther, {"hi"}, true); }},
    {"RequestPlayerData", [] { return RequestPlayerData(kOther); }},
    {"RequestGuildMessageList", [] { return RequestGuildMessageList(); }},
    {"RequestFriendData", [] { return RequestFriendData(); }},
    {"RequestInviterData", [] { return RequestInviterData(); }},
    {"RequestInviteFriend", [] { return RequestInviteFriend(kOther); }},
    {"RequestReplyInvite", [] { return RequestReplyInvite(kOther, true); }},
    {"RequestDelFriend", [] { return RequestDelFriend(kOther); }},
    {"RequestPlayerFriendData", [] { return RequestPlayerFriendData(kOther); }},
    {"RequestGetFriendRand", [] { return RequestGetFriendRand(); }},
    {"RequestGetFriendHeroData", [] { return RequestGetFriendHeroData(); }},
    {"RequestSetFriendHero", [] { return RequestSetFriendHero(2, 1, 15); }},
    {"RequestGiveHeart", [] { return RequestGiveHeart(kOther); }},
    {"RequestOpenRank", [] { return RequestOpenRank(eRANK_LIST_TYPE{2}); }},
    {"RequestRankList", [] { return RequestRankList(eRANK_LIST_TYPE{1}, 7); }},
    {"RequestGuildRank", [] { return RequestGuildRank(3, eGuildContestSubType{2}); }},
    {"RequestGetRankReward", [] { return RequestGetRankReward(3, eGuildContestSubType{2}); }},
    {"RequestBaseGuildData", [] { return RequestBaseGuildData(); }},
    {"RequestGuildMemberList", [] { return RequestGuildMemberList(); }},
    {"RequestCreateGuild", [] { return RequestCreateGuild(guild()); }},
    {"RequestJoinGuild", [] { return RequestJoinGuild(258); }},
    {"RequestGuildApplicantAccept", [] { return RequestGuildApplicantAccept(kOther, true); }},
    {"RequestSetGuildInfo", [] { return RequestSetGuildInfo(guild()); }},
    {"RequestSearchGuild",
     [] {
         return RequestSearchGuild({.name = "Oak", .conditions = {8, 20}});
     }},
    {"RequestRecommandGuild", [] { return RequestRecommandGuild(); }},
    {"RequestGuildContribute", [] { return RequestGuildContribute(6); }},
    {"RequestGuildKickMember", [] { return RequestGuildKickMember(kOther); }},
    {"RequestBreakupGuild", [] { return RequestBreakupGuild(); }},
    {"RequestGuildApplicantList", [] { return RequestGuildApplicantList(); }},
    {"RequestLeaveGuild", [] { return RequestLeaveGuild(); }},
    {"RequestGuildGetExploreData", [] { return RequestGuildGetExploreData(); }},
    {"RequestGuildExploreAct", [] { return RequestGuildExploreAct(eGUILD_EXPLORE_OP::Start, 2, 3, 4, 5, 6, 7, 8); }},
    {"RequestBattleBegin",
     [] {
         // `RequestBattleBegin` takes no arguments, so the battle is chosen in the shared state
         // first. The choice outlives this row: the rows after it run with it until the one for
         // `RequestPVPBattle` chooses another, which matters when rows are moved.
         GameObjs::setSelectBattleData({LevelType::FriendBattle, 0x102, 3, 99, kOther});
         return RequestBattleBegin();
     }},
    {"RequestGuildBossBattleBegin", [] { return RequestGuildBossBattleBegin(); }},
    {"RequestBattleEnd",
     [] {
         const BattleEarnings earnings{{5, 5, 0, 7, 5}, {1, 2, 3}, {6, 7, 8}};
         return RequestBattleEnd(eCALL_RESULT::Won, 3, eBONUS_GAME::GameMoney, 120, eBONUS_GAME::BlueCrystals, 5,
                                 earnings);
     }},
    {"RequestBattlePlayCount", [] { return RequestBattlePlayCount(LevelType::Elite, 4, 3, 10); }},
    {"RequestSetDefHeroData", [] { return RequestSetDefHeroData(); }},
    {"RequestPVPBattle",
     [] {
         // Replaces the friend battle chosen further up with an arena one. The members not given
         // here take their defaults, and this choice stays in force until the fixture is
         // destroyed.
         GameObjs::setSelectBattleData({LevelType::Arena, 0, 2});
         return RequestPVPBattle();
     }},
    {"RequestPVPBattleEnd",
     [] {
         // The names and numbers of the two sides go in through shared state, since the call
         // itself takes only the outcome and one result for each side.
         GameObjs::setPVPBattlePlayerData({{"Wren", 500, 20}, {"Moss", 600, 21}});
         // Both results start from `blank()`, and only the enemy's gets a player id, so the two
         // arguments differ in that one field.
         PVPBattleResult enemy = PVPBattleResult::blank();
         enemy.playerId = kOther;
         return RequestPVPBattleEnd(true, PVPBattleResult::blank(), enemy);
     }},
};

// Takes a path relative to the root of the source tree. The tests read the sources as text while
// they run, so that tree has to be present at `VORNHALE_SOURCE`, not just the built program.
std::string source(const std::string& path)
{
    return engine::files::readText(std::string(VORNHALE_SOURCE) + "/" + path).value();
}

/// Every file of a folder of the source tree whose name ends so, as one text.
std::string sources(const std::string& folder, std::string_view ending)
{
    std::string all;
    // Looks at the folder itself and not at its subfolders. The order in which the files come is
    // unspecified, so callers may search the joined text but must not rely on which file comes
    // first.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VORNHALE_SOURCE) + "/" + folder)) {
        // The ending is compared with the end of the whole path, so "Replies.cpp" takes in each
        // file with that suffix but leaves out ReplyTables.cpp. The newline added after each file
        // keeps its last line from running into the first line of the next, which matters to
        // searches that begin with "\n".
        if (entry.path().string().ends_with(ending))
            all += source(folder + "/" + entry.path().filename().string()) + "\n";
    }
    return all;
}

// Returns what the first group of the pattern captured, for each match in the order of the text
// and with duplicates kept. The pattern therefore needs a group; without one, each result would be
// an empty string.
std::vector<std::string> matches(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> found;
    // Needs a name of its own: the iterator keeps a pointer to the expression, which must live as
    // long as the loop. A default-made iterator marks the end.
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression); match != std::sregex_iterator();
         ++match)
        found.push_back((*match)[1]);
    return found;
}

struct Sent {
    Connection connection;
    int command;
    std::size_t length;
};

// Joins the client to two local servers and fills in the state that encoders read, so that each
// row can be sent by itself. `game` and `chat` are the servers' ends of the connections;
// `framesOf` reads there what the client has really put on the wire.
class WholeProtocol : public SessionFixture {
protected:
    WholeProtocol()
    {
        net().Connect("127.0.0.1", gameServer.port(), Connection::Game);
        net().Connect("127.0.0.1", chatServer.port(), Connection::Chat);
        // Sets the chat connection's step by hand, as the test goes through no log-in exchange
        // with the chat server.
        logic().SetConnectStep(Connection::Chat, EServerCnntState::AtServer);
        // Each accept comes after the matching Connect, since there is no connection to take up
        // before the client has asked for one.
        game = gameServer.accept();
        chat = chatServer.accept();
        player().SyncPlayerData({.playerId = 0x0102030405060708});
        GameObjs::setSelectGuildBossData({1, 2, 3, 4});
        enroll(12, 0);
        // The two records are linked by number: column 1 of layout 4 names set 41, and set 41 has
        // battle 413 as its third step, at index 2. Change 41 in one place only and the path from
        // the chapter to the battle is broken.
        auto& chapter = tables.add<TABLES::StageLayout>(4);
        chapter.columns[1].stageSet = 41;
        tables.add<TABLES::StageDifficultyLayout>(41).steps[2].battle = 413;
    }

    // The chosen battle is global and outlives the fixture. Without this reset, the arena battle
    // from the last rows would still be chosen when the next test in the same process starts.
    ~WholeProtocol() override { GameObjs::setSelectBattleData(GameObjs::kNoBattleChosen); }

    void enroll(int heroId, int seat)
    {
        // The hero's table record is added before the hero is made, so that it is there for
        // whatever looks up this id from then on.
        tables.add<TABLES::Hero>(heroId);
        PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
        Hero* hero = model.AddTemporaryHero(Hero::CreateExistedHero({.heroId = heroId, .level = 30}, &model));
        player().InsertEnrollHeros(hero, seat, 0, eHeroUsedType::Own);
    }

    /// The frames that one encoder has sent, on either connection.
    std::vector<Sent> framesOf(const Encoder& encoder)
    {
        std::vector<Sent> sent;
        const auto note = [&](Connection connection, const ByteList& frame) {
            sent.push_back({connection, readRecord<MsgHead>(frame).command, frame.size()});
        };
        // The heartbeat's own frame would be taken for the echo that ends the loop below and so
        // would never be noted. It is read directly instead, and no second heartbeat is sent.
        if (encoder.name == "RequestHeartBeat") {
            note(Connection::Game, nextFrame(game));
            return sent;
        }
        // The echo of a heartbeat ends what the game connection has to say; the chat's has come by then.
        game.send(HeartBeatFrame{});
        // Each pass reads a frame inside the condition and notes it unless it is the echo, command
        // 1011. With one request waiting, the first pass notes it and the second reads the echo
        // and stops. This works because the connection keeps its order: what the encoder sent
        // earlier arrives ahead of the echo.
        for (ByteList frame; readRecord<MsgHead>(frame = nextFrame(game)).command != 1011;)
            note(Connection::Game, frame);
        // Nothing on the game connection means that the request must have gone to the chat server,
        // so here a frame is required and `nextFrame` is used.
        if (sent.empty())
            note(Connection::Chat, nextFrame(chat));
        // Takes whatever else the chat connection holds, and stops at the first empty result. A
        // frame left here would be counted for the next encoder.
        while (const std::optional<ByteList> frame = chat.takeFrame())
            note(Connection::Chat, *frame);
        return sent;
    }
};

std::string nameOf(Connection connection)
{
    return connection == Connection::Chat ? "chat" : "game";
}

TEST_F(WholeProtocol, EveryRequestIsAnsweredByTheStandIn)
{
    // The pattern asks for "Requ" and not "Request", because `RequsetGetTodayMostPower` is spelled
    // otherwise and would be missed. Only functions declared as returning `bool` are found.
    const std::vector<std::string> declared =
        matches(sources("src/session/requests", ".h"), R"(\bbool\s+(Requ\w+)\s*\()");
    std::set<std::string> listed;
    for (const Encoder& encoder : kEncoders)
        listed.emplace(encoder.name);
    // Compared as sets, so the order of rows and headers is free, while a request without a row
    // and a row without a declaration both fail.
    EXPECT_EQ(std::set<std::string>(declared.begin(), declared.end()), listed) << "every encoder needs its row here";

    const TempFolder world;
    const drive::StandInProcess standIn(VORNHALE_STANDIN, VORNHALE_CONTENT, world.path() + "accounts.db");
    drive::Controls controls(standIn.addresses().controlPort, "1001");
    std::map<std::string, std::size_t> answered;
    // The answer is a list of entries parted by white space, each with a key, a slash and a
    // length. An entry "game:7/20", for example, is stored as 20 under "game:7"; `stoul` throws if
    // no number follows the slash.
    std::istringstream answers(controls.ask("answers"));
    for (std::string entry; answers >> entry;)
        answered.emplace(entry.substr(0, entry.find('/')), std::stoul(entry.substr(entry.find('/') + 1)));

    std::set<std::string> commands;
    for (const Encoder& encoder : kEncoders) {
        SCOPED_TRACE(encoder.name);
        // Ends the test and not just this row: an encoder that refuses may have sent nothing, and
        // `framesOf` would then ask the chat connection for a frame that isn't coming.
        ASSERT_TRUE(encoder.send());
        const std::vector<Sent> sent = framesOf(encoder);
        EXPECT_FALSE(sent.empty());
        for (const Sent& frame : sent) {
            // The connection is part of the key, so the same command number on the game and the
            // chat connection counts as two kinds of request.
            const std::string key = fmt::format("{}:{}", nameOf(frame.connection), frame.command);
            commands.insert(key);
            const auto answer = answered.find(key);
            if (answer == answered.end())
                ADD_FAILURE() << "the stand-in does not answer " << key;
            else
                EXPECT_EQ(answer->second, frame.length) << key << " has another length at the stand-in";
        }
        // Both connections get their sequence ids reset after each row, so a row's frames don't
        // depend on how many requests went before it.
        for (const Connection each : {Connection::Game, Connection::Chat})
            net().ResetSeqId(each);
    }
    // Counts declarations with duplicates, which the comparison of sets above can't see. Adding or
    // removing a request means changing this number as well as the table.
    EXPECT_EQ(declared.size(), 113u);
    // The two shop refreshes send one kind; the stand-in also answers the chat channel's log-in and the question
    // whether a battle's end arrived, which the session builds without an encoder.
    fmt::print("{} encoders send {} kinds of request; the stand-in answers {} kinds\n", declared.size(),
               commands.size(), answered.size());
}

/// The entries of one of the arrays in the reply tables' source, by handler name.
std::vector<std::string> entriesOf(const std::string& tables, const std::string& array)
{
    // The block runs from the array's opening to the first "};" at the start of a line, so closing
    // braces of single entries don't end it. If the array isn't found, `begin` is `npos` and
    // `substr` throws, rather than giving an empty list.
    const std::size_t begin = tables.find(array + "[] = {");
    const std::string block = tables.substr(begin, tables.find("\n};", begin) - begin);
    // Takes a name only where it directly follows an opening parenthesis, so entries have to be
    // written that way to be counted.
    return matches(block, R"(\((Resp\w+))");
}

/// Replies that change nothing in the client: the chat server's keep-alive answer, and the developer checks, whose
/// displays in the home town show nothing.
const std::set<std::string> kDoNothing = {"RespChatServerActiveResp", "RespCheckFlagCounterData", "RespCheckBagData",
                                          "RespCheckHeroData"};

// Checks the compiled tables for size and null handlers, then reads the handlers' source text,
// because a pointer can't tell whether the function behind it does anything.
TEST(WholeReplies, EveryEntryOfTheReplyTablesHasARealHandler)
{
    const std::string tables = source("src/replies/ReplyTables.cpp");
    const std::vector<std::string> game = entriesOf(tables, "kGameEntries");
    const std::vector<std::string> chat = entriesOf(tables, "kChatEntries");
    // Ties the text to the compiled table: if an entry were written in a form that the pattern
    // misses, its handler would go unchecked below, and the differing sizes show it.
    EXPECT_EQ(game.size(), GameMsgHandlerTable.size());
    EXPECT_EQ(chat.size(), ChatMsgHandlerTable.size());
    EXPECT_EQ(GameMsgHandlerTable.size(), 149u);
    EXPECT_EQ(ChatMsgHandlerTable.size(), 8u);
    for (const MsgHandlerTable table : {GameMsgHandlerTable, ChatMsgHandlerTable}) {
        for (const MsgHandlerEntry& entry : table)
            EXPECT_NE(entry.handler, nullptr) << entry.command;
    }

    const std::string handlers = sources("src/replies", "Replies.cpp");
    std::vector<std::string> all = game;
    all.insert(all.end(), chat.begin(), chat.end());
    for (const std::string& name : all) {
        SCOPED_TRACE(name);
        // The newline asks for a definition that starts its line, and the parenthesis keeps a name
        // from matching a longer one that begins with it.
        const std::size_t head = handlers.find("\nvoid " + name + "(");
        ASSERT_NE(head, std::string::npos) << "no handler is written";
        // `head` is itself the position of a newline, so the search starts one further on;
        // otherwise it would find that same newline again.
        const std::size_t lineEnd = handlers.find('\n', head + 1);
        // A handler counts as empty only if its first line ends in exactly "{}", so an empty body
        // has to be written on the line of the signature.
        const bool isEmpty = handlers.substr(lineEnd - 2, 2) == "{}";
        // Holds in both directions: an empty handler that isn't listed fails, and so does a listed
        // one that has gained a body.
        EXPECT_EQ(isEmpty, kDoNothing.contains(name)) << "only the listed handlers do nothing";
        if (isEmpty)
            continue;
        // Expects the braces of the body at the start of their own lines. The 2 steps over the
        // newline and the brace, and the first "}" at the start of a line ends the body, so
        // indented inner blocks don't cut it short.
        const std::size_t begin = handlers.find("\n{", head) + 2;
        const std::string body = handlers.substr(begin, handlers.find("\n}", begin) - begin);
        EXPECT_NE(body.find_first_not_of(" \n"), std::string::npos) << "the handler does nothing";
    }
    // The set counts a handler once even if several commands or both connections use it, so this
    // number can be smaller than the sum of the entries.
    fmt::print("{} entries for the game connection and {} for the chat's, {} handlers\n", game.size(), chat.size(),
               std::set<std::string>(all.begin(), all.end()).size());
}

} // namespace
