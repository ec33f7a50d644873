/*
 * Pins the bytes that the request functions write, so that a change of field order, width or
 * padding shows up at once. The fixture connects a game and a chat socket without logging in, and
 * expect() takes the result of a request, reads the frame from the right socket and compares it
 * with one built from offsets. The later tests first fill the shared state that requests draw on,
 * such as the enrolled heroes, the chosen battle and the tables. Requests that write several
 * frames or queue others go through SEND_COMMAND instead.
 */
#include "battle/BattleRand.h"
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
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
#include "tests/session/SessionFixture.h"

namespace {

using Fields = std::vector<std::pair<int, std::string>>;

// All eight bytes differ, so a swapped order or a lost half cannot go unseen. The hex texts have
// the low byte first, as on the wire; kOwnHex is the playerId that the fixture sets.
constexpr i64 kOther = 0x1112131415161718;
constexpr const char* kOtherHex = "1817161514131211";
constexpr const char* kOwnHex = "0807060504030201";

// Writes the low 16 bits with the low byte first: 0x102 gives "0201". Higher bits are dropped.
std::string hexOf16(int value)
{
    return fmt::format("{:02x}{:02x}", value & 255, value >> 8 & 255);
}

/// Frames are given as their command, their length and their bytes that are not zero.
class Encoders : public SessionFixture {
protected:
    // A frame together with whether sending it has to use up a sequence number.
    struct Expected {
        ByteList bytes;
        bool isNumbered;
    };

    Encoders()
    {
        net().Connect("127.0.0.1", gameServer.port(), Connection::Game);
        net().Connect("127.0.0.1", chatServer.port(), Connection::Chat);
        // Connecting alone is not enough for the chat: RequestChatServerActive() refuses to send
        // until this step is reached.
        logic().SetConnectStep(Connection::Chat, EServerCnntState::AtServer);
        game = gameServer.accept();
        chat = chatServer.accept();
        player().SyncPlayerData({.playerId = 0x0102030405060708});
        // The guild boss requests read their battle from here, not from their arguments: 1, 2 and
        // 3 return at byte 13 of command 2968.
        GameObjs::setSelectGuildBossData({1, 2, 3, 4});
    }

    // The chosen battle is kept by GameObjs and not by the fixture, so it would otherwise carry
    // over into the next test.
    ~Encoders() override { GameObjs::setSelectBattleData(GameObjs::kNoBattleChosen); }

    // For frames without a sequence number, whose own content starts right after the five bytes of
    // the header.
    static Expected plain(int command, int length, const Fields& fields = {})
    {
        return {rawFrame(command, length, fields), false};
    }
    // For frames that carry a sequence number in the four bytes from 5, which moves their content
    // to byte 9. The number is 1 each time because expect() resets the counters.
    static Expected numbered(int command, int length, Fields fields = {})
    {
        fields.emplace_back(5, "01");
        return {rawFrame(command, length, fields), true};
    }

    // The request has already run as an argument when this starts, so its frame is on the way and
    // only has to be read.
    void expect(bool sent, const Expected& expected, Connection connection = Connection::Game)
    {
        // Names the command in a failure, as one test makes a long row of these calls.
        SCOPED_TRACE(readRecord<MsgHead>(expected.bytes).command.get());
        ASSERT_TRUE(sent);
        EXPECT_EQ(nextFrame(connection == Connection::Game ? game : chat), expected.bytes);
        for (const Connection each : {Connection::Game, Connection::Chat}) {
            // A numbered request moves the counter of its own connection from 1 to 2; a plain one
            // moves neither. The connection that was not used has to stay at 1 in both cases.
            EXPECT_EQ(net().GetSeqId(each), expected.isNumbered && each == connection ? 2u : 1u);
            net().ResetSeqId(each);
        }
    }
    void expectOnChat(bool sent, const Expected& expected) { expect(sent, expected, Connection::Chat); }

    // Puts a hero of level 30 into the given seat, adding the table row for its id first. Seats
    // count from 0 and may leave gaps. An owner other than the player goes with a use such as
    // Help.
    Hero& enroll(int heroId, int seat, i64 owner = 0, eHeroUsedType use = eHeroUsedType::Own)
    {
        tables.add<TABLES::Hero>(heroId);
        PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
        Hero* hero = model.AddTemporaryHero(Hero::CreateExistedHero({.heroId = heroId, .level = 30}, &model));
        player().InsertEnrollHeros(hero, seat, owner, use);
        return *hero;
    }
};

Material materials()
{
    Material list;
    // Filling just the two ends fixes the extent of the list: in the 912 bytes of command 1470 the
    // first entry starts at 12 and the last at 908, which makes (912 - 12) / 4 = 225 entries.
    list.entries.front() = {4, 5};
    list.entries.back() = {6, 7};
    return list;
}

FarWarSonsumeData survivors()
{
    FarWarSonsumeData left;
    // Index 1 fixes the size of a record as well as the start of its list. An own hero takes 2 + 4
    // + 2 = 8 bytes, so the second one lies at 9 + 8 = 17 in command 2608.
    left.ownHeroes[1] = {1, 2, 3};
    left.enemies[1][1] = {4, 5};
    left.helpHeroes[1] = {kOther, 6};
    return left;
}

GuildFullData guild()
{
    return {.guildId = 9, .name = "Oak", .level = 4, .emblem = {1, 2, 3}};
}

TEST_F(Encoders, WriteTheBytesOfTheProtocol)
{
    // Many arguments below are 0x102, which goes out as "0201" and so shows both the order of the
    // bytes and that a field is wider than one. The length counts the whole frame, with header and
    // zero padding.
    expect(RequestPlayerInfo(), numbered(1005, 9));
    expect(RequestPlayerOtherData(), plain(1304, 5));
    expect(RequestHeartBeat(), plain(1011, 5));
    expect(RequestServerTime(), plain(2910, 5));
    expectOnChat(RequestChatServerActive(), numbered(1003, 9));
    // The name is cut from 40 characters to the 32 of its field, so that the next value still
    // lands at 17 + 32 = 49.
    expect(RequestChooseCharacter(std::string(40, 'n'), 1),
           numbered(1295, 50, {{17, hexOf(std::string(32, 'n'))}, {49, "01"}}));
    expect(RequestSetPlayerName("Wren"), numbered(2150, 41, {{9, hexOf("Wren")}}));
    expect(RequestSetHeadIcon(0x102), numbered(2152, 11, {{9, "0201"}}));
    expect(RequestSetHeadFrame(3), numbered(2154, 10, {{9, "03"}}));
    expect(RequestLoginReward(), numbered(1310, 9));
    expect(RequestGetTitleReward(), numbered(1340, 9));
    expect(RequestGetTodayVipReward(), numbered(2450, 9));
    expect(RequsetGetTodayMostPower(), numbered(2432, 9));
    expect(RequestGetMonthCard(), numbered(1956, 9));
    expect(RequestGetInvestGem(0x102), numbered(2955, 11, {{9, "0201"}}));
    expect(RequestSetSpecFlag(680, true), numbered(1336, 12, {{9, "a802 01"}}));
    expect(RequestLogCourse(71), plain(2760, 7, {{5, "4700"}}));
    // Only 20 of the 25 characters are sent; the rest of the frame stays zero.
    expect(RequestGiftCodeInput(std::string(25, 'c')), plain(2232, 33, {{5, hexOf(std::string(20, 'c'))}}));
    expect(RequestOpenEgg(0x1020304), plain(2237, 17, {{5, "04030201"}}));
    expect(RequestReferralCodeInput(kOther), plain(2239, 21, {{13, kOtherHex}}));
    expect(RequestReportPlayer(5, kOther), plain(2311, 21, {{5, "05"}, {13, kOtherHex}}));
    expect(RequestAddItem(0x102, 3), numbered(2002, 13, {{9, "0201 0300"}}));
    // Negative amounts keep their sign in two's complement, here over four bytes; the -1 of
    // RequestRecvMailItem() fills all eight of its field.
    expect(RequestAddGem(-2), numbered(2004, 13, {{9, "feffffff"}}));
    expect(RequestTestSetVIP(9), numbered(2006, 10, {{9, "09"}}));
    expect(RequestTestAddBot(), plain(2010, 22, {{5, "01"}, {13, "32"}}));
    expect(RequestCheckFlagCounterData(eTEST_CHECKDATA_TYPE::Counters, {7}, {0, 8}),
           numbered(2012, 53, {{9, "01"}, {13, "07"}, {35, "08"}}));
    expect(RequestBuyEnergy(), numbered(1800, 17, {{9, kOwnHex}}));
    expect(RequestBuyGameMoney(), numbered(1810, 9));
    expect(RequestHeroBox(EHeroBoxType{9}), numbered(1820, 13, {{9, "09"}}));
    expect(RequestRecoveryMagicMine(EMagicMineType{3}), numbered(1334, 21, {{9, kOwnHex}, {17, "03"}}));
    expect(RequestMixItems(0x102), numbered(1320, 11, {{9, "0201"}}));
    expect(RequestUseItem(1, 2, 3), numbered(1330, 15, {{9, "0100 0200 0300"}}));
    expect(RequestSellItem(1, 2), numbered(1332, 13, {{9, "0100 0200"}}));
    // The order on the wire is not that of the arguments: the 2 goes ahead of the 120, which is
    // 0x78.
    expect(RequestShopBuyItem(eSHOP_TYPE_ENUM{3}, 120, 2), numbered(1940, 16, {{9, "03"}, {13, "02 7800"}}));
    // Both refreshes share command 1942 and put the kind ahead of the shop, so only the kind tells
    // them apart.
    expect(RequestShopRefresh(eSHOP_TYPE_ENUM{3}, eSHOP_REFRESH_KIND_ENUM{6}),
           plain(1942, 17, {{9, "06"}, {13, "03"}}));
    expect(RequestShopMoneyRefresh(eSHOP_TYPE_ENUM{3}, eSHOP_REFRESH_KIND_ENUM{2}),
           plain(1942, 17, {{9, "02"}, {13, "03"}}));
    expect(RequestMarketBuy(0x102), numbered(1951, 19, {{9, "0201"}}));
    expect(RequestMailInfo(), numbered(1753, 9));
    expect(RequestRecvMailItem(-1), numbered(1755, 17, {{9, "ffffffffffffffff"}}));
    expect(RequestGetAllMail(eMAILSEND_TYPE{2}), numbered(1756, 13, {{9, "02"}}));
    expect(RequestMissionDone(0x102), numbered(1850, 11, {{9, "0201"}}));
    expect(RequestGetBonus(0x102), numbered(1852, 11, {{9, "0201"}}));
    expect(RequestHeroSummon(0x102), numbered(1410, 11, {{9, "0201"}}));
    // The third argument leads here, followed by the first and the second; the magic requests also
    // begin with their last one.
    expect(RequestHeroEquipItem(1, 2, 3), numbered(1420, 14, {{9, "0300 0100 02"}}));
    expect(RequestEquipMagic(materials(), 2, 3), numbered(1470, 912, {{9, "0300 02 0400 0500"}, {908, "0600 0700"}}));
    expect(RequestEquipMagicWithDiamond(2, 3), numbered(1472, 12, {{9, "0300 02"}}));
    expect(RequestHeroStarUp(0x102), numbered(1430, 11, {{9, "0201"}}));
    expect(RequestHeroStepUp(0x102), numbered(1440, 11, {{9, "0201"}}));
    expect(RequestHeroWakeUp(0x102), numbered(1460, 11, {{9, "0201"}}));
    expect(RequestHeroSkillLvUp(7, SkillKindIndex{12}), numbered(1450, 15, {{9, "0700 0c"}}));
    expect(RequestGetHeroTalent(), numbered(1480, 9));
    expect(RequestReplaceTalent(0x102), numbered(1482, 11, {{9, "0201"}}));
    expect(RequestSetMinorResist(1, 2, 3, 4), numbered(1484, 14, {{9, "0100 02 03 04"}}));
    expect(RequestMinorResistUp(1, 2, 3, 4), numbered(1486, 14, {{9, "0100 02 03 04"}}));
    expect(RequestSetHeroRuneStoneData(1, 2, 3, 4, 5), numbered(2650, 19, {{9, "0100 0200 0300 0400 0500"}}));
    expect(RequestComposeRuneStone(0x102), numbered(2652, 11, {{9, "0201"}}));
    expect(RequestGetPVPOwnerData(), plain(2500, 26, {{5, kOwnHex}}));
    expect(RequestGetPVPEnemyData(), numbered(2502, 13));
    expect(RequestPVPRecordList(), numbered(2510, 13));
    expect(RequestPlayPVPRecord(kOther), numbered(2512, 21, {{13, kOtherHex}}));
    expect(RequestGetPVPReward(), numbered(2517, 13));
    expect(RequestFarWarData(), numbered(2600, 17, {{9, kOwnHex}}));
    expect(RequestResetFarWar(), numbered(2605, 9));
    expect(RequestFarWarBattleResult(survivors()),
           numbered(2608, 355, {{17, "0100 02000000 0300"}, {101, "04000000 0500"}, {165, kOtherHex}, {173, "06"}}));
    expect(RequestFarWarBonus(4), numbered(2610, 10, {{9, "04"}}));
    expect(RequestFarWarAddFriend(4), numbered(2612, 418, {{9, "04"}}));
    expect(RequestFarWarAddOutHelp(4), numbered(2615, 10, {{9, "04"}}));
    expect(RequestFarWarStopOutHelp(), numbered(2618, 9));
    expect(RequestFarWarWantAddHelp(kOther), numbered(2619, 150, {{9, kOtherHex}}));
    expect(RequestGuildBossData(), plain(2960, 13, {{5, kOwnHex}}));
    expect(RequestBuyGuildBossToken(), plain(2962, 13, {{5, kOwnHex}}));
    expect(RequestGuildBossBattleEnd(kOther, 9),
           plain(2968, 37, {{5, kOwnHex}, {13, "01000000 0200 0300"}, {21, kOtherHex}, {29, "09000000 09"}}));
    expect(RequestGetFriendBattleData(), numbered(2412, 9));
    expectOnChat(RequestChangeChatChannel(0x102), numbered(2301, 20, {{9, kOwnHex}, {17, "0201"}}));
    // The text starts at 29 and the flag sits in the last byte, 429, however short the text is.
    expectOnChat(RequestSendMsg(EChatType::Whisper, kOther, {"hi"}, true),
                 numbered(2303, 430, {{9, kOwnHex}, {17, "02"}, {21, kOtherHex}, {29, "6869"}, {429, "01"}}));
    expectOnChat(RequestPlayerData(kOther), numbered(2306, 25, {{9, kOwnHex}, {17, kOtherHex}}));
    expectOnChat(RequestGuildMessageList(), plain(2734, 13));
    expect(RequestFriendData(), numbered(2354, 9));
    expect(RequestInviterData(), numbered(2357, 9));
    expect(RequestInviteFriend(kOther), numbered(2360, 17, {{9, kOtherHex}}));
    expect(RequestReplyInvite(kOther, true), numbered(2365, 18, {{9, kOtherHex}, {17, "01"}}));
    expect(RequestDelFriend(kOther), numbered(2370, 17, {{9, kOtherHex}}));
    expect(RequestPlayerFriendData(kOther), numbered(2374, 25, {{17, kOtherHex}}));
    expect(RequestGetFriendRand(), numbered(2376, 417));
    expect(RequestGetFriendHeroData(), numbered(2380, 17, {{9, kOwnHex}}));
    expect(RequestSetFriendHero(2, 1, 15), numbered(2382, 22, {{9, "02 01 0f00"}}));
    expect(RequestGiveHeart(kOther), numbered(2401, 17, {{9, kOtherHex}}));
    expect(RequestOpenRank(eRANK_LIST_TYPE{2}), numbered(2550, 17, {{13, "02"}}));
    expect(RequestRankList(eRANK_LIST_TYPE{1}, 7), numbered(2552, 18, {{13, "01"}, {17, "07"}}));
    expect(RequestGuildRank(3, eGuildContestSubType{2}), plain(2747, 18, {{13, "03"}, {17, "02"}}));
    expect(RequestGetRankReward(3, eGuildContestSubType{2}), plain(2749, 18, {{13, "03"}, {17, "02"}}));
    expect(RequestBaseGuildData(), plain(2700, 67));
    expect(RequestGuildMemberList(), plain(2702, 13));
    // Creating a guild sends just its name and emblem. The id and level in the same data are left
    // out, while RequestSetGuildInfo() writes them at 13 and 273.
    expect(RequestCreateGuild(guild()), plain(2704, 384, {{17, hexOf("Oak")}, {278, "010203"}}));
    expect(RequestJoinGuild(258), plain(2706, 80, {{61, "0201"}}));
    expect(RequestGuildApplicantAccept(kOther, true), plain(2708, 22, {{13, kOtherHex}, {21, "01"}}));
    expect(RequestSetGuildInfo(guild()),
           plain(2710, 328, {{13, "09"}, {17, hexOf("Oak")}, {273, "04"}, {278, "010203"}}));
    expect(RequestSearchGuild({.name = "Oak", .conditions = {8, 20}}),
           plain(2712, 75, {{17, hexOf("Oak")}, {70, "0814"}}));
    expect(RequestRecommandGuild(), plain(2714, 13));
    expect(RequestGuildContribute(6), plain(2716, 20, {{5, kOwnHex}, {13, "06"}, {19, "02"}}));
    expect(RequestGuildKickMember(kOther), plain(2718, 21, {{13, kOtherHex}}));
    expect(RequestBreakupGuild(), plain(2730, 13));
    expect(RequestGuildApplicantList(), plain(2732, 13));
    expect(RequestLeaveGuild(), plain(2741, 13));
    expect(RequestGuildGetExploreData(), plain(2754, 13));
    // One byte for the operation is followed by seven values of four bytes without padding: 14, 18
    // and so on up to 38, which ends the frame at 42.
    expect(RequestGuildExploreAct(eGUILD_EXPLORE_OP::Start, 2, 3, 4, 5, 6, 7, 8),
           plain(2756, 42, {{13, "01 02"}, {18, "03"}, {22, "04"}, {26, "05"}, {30, "06"}, {34, "07"}, {38, "08"}}));
}

TEST_F(Encoders, BeginABattleWithEverySeatInItsPlace)
{
    // The points are worked out from the enrolled hero itself, so the expected bytes follow the
    // growth rules and hold no fixed number.
    const auto points = [](Hero& hero) { return hexOf16(GetHeroBattlePT(hero.transferToHeroBaseDataType())); };
    // The player's own hero sits, and goes, with owner 0.
    const std::string first = "0000000000000000 0c00 00" + points(enroll(12, 0, kOwnHeroOwner));
    // Seat 1 stays empty, which shows that a seat keeps its place: records are 15 bytes apart, so
    // seat 2 starts at 16 + 2 * 15 = 46.
    const std::string third = kOtherHex + ("0d00 01" + points(enroll(13, 2, kOther, eHeroUsedType::Help)));
    // The type, 0x102 and 3 open the frame and the friend's id closes it at 121; the 99 is not
    // sent at all.
    GameObjs::setSelectBattleData({LevelType::FriendBattle, 0x102, 3, 99, kOther});

    expect(RequestBattleBegin(),
           numbered(1500, 129, {{9, "15000000 0201 03"}, {16, first}, {46, third}, {121, kOtherHex}}));
    // The guild boss frame has the same seats one byte further on, at 17 and 47.
    expect(RequestGuildBossBattleBegin(), plain(2964, 122, {{5, kOwnHex}, {13, "01"}, {17, first}, {47, third}}));
}

TEST_F(Encoders, EndABattleWithItsDropsCountedInRunsThatNeverSpill)
{
    // Drops go out as pairs of id and count for each run of equal ids. 5, 5, 0, 7, 5 becomes 5
    // twice, 7 once, 5 once: zeros are skipped and the later 5 is not added to the first run. The
    // second list has eleven runs, but there is room for ten, 40 bytes from 74 to 113, so the run
    // of 11s is left out and does not spill into the field at 114.
    const BattleEarnings earnings{{5, 5, 0, 7, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 11}, {6, 7, 8}};
    expect(RequestBattleEnd(eCALL_RESULT::Lost, 2, eBONUS_GAME::GameMoney, 120, eBONUS_GAME::BlueCrystals, 5, earnings),
           numbered(1700, 122,
                    {{13, "01000000 02 01000000 78000000 03000000 05000000"},
                     {34, "05000200 07000100 05000100"},
                     {74, "01000100 02000100 03000100 04000100 05000100 06000100 07000100 08000100 09000100 0a000200"},
                     {114, "0600 07000000 0800"}}));
}

TEST_F(Encoders, ASweepSelectsTheBattleOfItsChapterAndDifficulty)
{
    // The battle is found in two steps: the level type picks a column of the chapter, and the
    // difficulty, counted from 1, picks a step of that column's set. Elite takes the second
    // column, so 41 and steps[2] lead to 413.
    auto& chapter = tables.add<TABLES::StageLayout>(4);
    chapter.columns[0].stageSet = 40;
    chapter.columns[1].stageSet = 41;
    tables.add<TABLES::StageDifficultyLayout>(40).steps[2].battle = 403;
    tables.add<TABLES::StageDifficultyLayout>(41).steps[2].battle = 413;

    expect(RequestBattlePlayCount(LevelType::Elite, 4, 3, 10), numbered(1502, 17, {{9, "02000000 0400 03 0a"}}));
    EXPECT_EQ(GameObjs::getSelectRaidData(), (SelectBattleType{LevelType::Elite, 4, 3, 413}));
    // This type uses the first column and ends at 403. It has to come before the refusals, which
    // the last check relies on.
    EXPECT_TRUE(RequestBattlePlayCount(LevelType{7}, 4, 3, 1));
    EXPECT_FALSE(RequestBattlePlayCount(LevelType{4}, 4, 2, 1));
    EXPECT_FALSE(RequestBattlePlayCount(LevelType{10}, 4, 2, 1));
    EXPECT_FALSE(RequestBattlePlayCount(LevelType::Normal, 4, 21, 1));
    // The three refused sweeps have left the selection of the last accepted one in place.
    EXPECT_EQ(GameObjs::getSelectRaidData(), (SelectBattleType{LevelType{7}, 4, 3, 403}));
}

TEST_F(Encoders, AnArenaTeamIsFiveDefaultRecordsWithTheHeroesIds)
{
    const int battlePt = enroll(12, 1).GetBattlePt();
    // Five records of 105 bytes make up a team, and seats without a hero carry the same defaults.
    // The hero in seat 1 adds only its id 12 at the start of the second record; its level 30 does
    // not appear.
    const auto team = [](int start) {
        Fields fields{{start + 105, "0c"}};
        for (int seat = 0; seat < 5; ++seat)
            fields.emplace_back(start + 105 * seat + 8, "0100 01 00 01 00 0100 0100 0100");
        return fields;
    };
    expect(RequestSetDefHeroData(), numbered(2504, 538, team(13)));

    GameObjs::setSelectBattleData({LevelType::Arena, 0, 2});
    Fields challenge = team(14);
    // The challenge has one more byte ahead of the team, so records start at 14. It also gives the
    // battle points, 84 bytes into the hero's record, which the defence team leaves out.
    challenge.insert(challenge.end(), {{13, "02"}, {14 + 105 + 84, hexOf16(battlePt)}});
    expect(RequestPVPBattle(), numbered(2506, 539, challenge));
}

TEST_F(Encoders, AnArenaResultIsTwoFramesAndAWinAsksForNewOpponents)
{
    GameObjs::setPVPBattlePlayerData({{"Wren", 500, 20}, {"Moss", 600, 21}});
    const PVPBattleResult own = PVPBattleResult::blank();
    PVPBattleResult enemy = own;
    enemy.playerId = kOther;
    enemy.name = "Moss";
    // Read before the request is made, because both frames report how many random draws the battle
    // has used.
    const std::string draws = hexOf16(GetBattleRandCount());

    SEND_COMMAND(RequestPVPBattleEnd, true, own, enemy);
    // The player's own half goes first with flag 0, as another frame follows. Byte 29 is 1 in this
    // half only, then come 500 = 0x1f4 and 20 = 0x14 from the battle data.
    EXPECT_EQ(nextFrame(game),
              rawFrame(2508, 612, {{5, kOwnHex}, {21, "01"}, {29, "01 f4010000 14"}, {602, draws}}, 0));
    EXPECT_EQ(
        nextFrame(game),
        rawFrame(2508, 612,
                 {{5, kOwnHex}, {13, kOtherHex}, {21, "01"}, {30, "58020000 15"}, {568, hexOf("Moss")}, {602, draws}}));
    // The result itself is pending, and behind it the request for new opponents that a win adds.
    EXPECT_EQ(logic().pendingCommandCount(), 2u);
}

TEST_F(Encoders, AnArenaDefeatIsReportedInTheSameTwoFramesAndAsksForNothingMore)
{
    GameObjs::setPVPBattlePlayerData({{"Wren", 500, 20}, {"Moss", 600, 21}});
    // The name stays blank here and "Moss" is then missing from the frame, so the name is taken
    // from the result and not from the battle data.
    PVPBattleResult enemy = PVPBattleResult::blank();
    enemy.playerId = kOther;
    const std::string draws = hexOf16(GetBattleRandCount());

    SEND_COMMAND(RequestPVPBattleEnd, false, PVPBattleResult::blank(), enemy);
    EXPECT_EQ(nextFrame(game), rawFrame(2508, 612, {{5, kOwnHex}, {29, "01 f4010000 14"}, {602, draws}}, 0));
    EXPECT_EQ(nextFrame(game), rawFrame(2508, 612, {{5, kOwnHex}, {13, kOtherHex}, {30, "58020000 15"}, {602, draws}}));
    // Byte 21 was 0 in both frames, and no request for opponents has joined the result in the
    // queue.
    EXPECT_EQ(logic().pendingCommandCount(), 1u);
}

TEST_F(Encoders, TheCrusadeAndTheFriendBattlesAreAskedForAfresh)
{
    FarWarEnemyTeamData2 team{};
    team.playerId = kOther;
    player().setFarWarEnemyData(1, team);
    player().addFarWarHelpHero(kOther, "Moss", enroll(12, 0).transferToHeroBaseDataType(), false);
    // Without this check, the zero expected after the request would prove nothing.
    ASSERT_EQ(player().getFarWarHelpHeroCount(), 1);

    // Asking for the crusade throws away the helpers and enemies known so far, before any reply
    // has come.
    expect(RequestFarWarData(), numbered(2600, 17, {{9, kOwnHex}}));
    EXPECT_EQ(player().getFarWarHelpHeroCount(), 0);
    EXPECT_EQ(player().getFarWarEnemyByUserID(kOther), nullptr);

    expect(RequestGetFriendBattleData(), numbered(2412, 9));
    // The note is set by the asking itself; no reply is sent in this test.
    EXPECT_TRUE(GameObjs::GetPlayerInfoMgr().pendingNotices().friendBattleRequested);
}

TEST_F(Encoders, TheChatIsNotKeptAliveBeforeItHasReachedItsServer)
{
    // Takes back the step that the fixture had set, while the socket stays connected, so the
    // refusal comes from the step alone.
    logic().SetConnectStep(Connection::Chat, EServerCnntState::AskingLoginServer);
    EXPECT_FALSE(RequestChatServerActive());
}

} // namespace
