/*
 * Checks the friend list and what hangs on it: invitations, daily hearts, battle plays, lent
 * heroes and mercenaries. Entries are put in directly through befriend or the add methods, and the
 * check methods then apply the limits. Many limits come from the vip row or from the stopped
 * clock, which the tests move right up to the edge.
 */
#include "tests/data/player/PlayerFixture.h"

namespace {

using Friends = PlayerFixture;

TEST_F(Friends, FillHolesAndAreNeverListedTwice)
{
    vip.maxFriends = 2;
    // Id 0 and the repeats are skipped, which leaves three. addFriend lets the third in despite
    // the limit of 2; only the check for inviting enforces it.
    for (const int64_t id : {11, 12, 13, 0, 11, 12, 13})
        player.addFriend(FriendBaseDataType{.playerId = id});
    EXPECT_EQ(player.getFriendCount(), 3);
    EXPECT_EQ(player.checkCanInviter(14), BefriendResult::ListFull);
    player.delFriend(0, false);
    // Slot 0 is free, yet 13 is found in slot 2: the whole list is searched for a duplicate before
    // a hole is filled. The new friend 14 then takes the hole.
    EXPECT_EQ(player.addFriend(FriendBaseDataType{.playerId = 13}), 2);
    EXPECT_EQ(player.addFriend(FriendBaseDataType{.playerId = 14}), 0);
}

TEST_F(Friends, CanBeDeletedAfterADayAndFiveTimesADay)
{
    for (int id = 1; id <= 6; ++id)
        befriend(id);
    // Exactly one day is still too recent; the next second is enough.
    pass(86400);
    EXPECT_EQ(player.checkCanDeleteFriend(1), DeleteFriendResult::TooRecent);
    pass(1);
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(player.checkCanDeleteFriend(id), DeleteFriendResult::Ok);
        player.delFriendByGID(id, true);
    }
    // A player already deleted is reported as no friend, even when the five deletions of the day
    // are used up.
    EXPECT_EQ(player.checkCanDeleteFriend(5), DeleteFriendResult::NotFriend);
    EXPECT_EQ(player.checkCanDeleteFriend(6), DeleteFriendResult::TooManyToday);
}

TEST_F(Friends, DropTheInvitationOfSomeoneAlreadyOnTheList)
{
    vip.maxFriends = 20;
    // Invited twice, player 7 must leave no second entry behind once he is a friend.
    player.addInviterID(7);
    player.addInviterID(7);
    EXPECT_EQ(player.checkCanBecomeFriend(8), BefriendResult::UnknownPlayer);
    EXPECT_EQ(player.checkCanBecomeFriend(7), BefriendResult::Ok);
    befriend(7);
    EXPECT_EQ(player.checkCanBecomeFriend(7), BefriendResult::AlreadyFriend);
    EXPECT_FALSE(player.isHaveInviter());
}

TEST_F(Friends, GetOneHeartADay)
{
    dailyMission(15, 3);
    befriend(7);
    player.setIsFarWarUse(7, true);
    EXPECT_EQ(player.GiveHeartResult(7), HeartResult::Ok);
    // The refused heart must not count for the mission, so the counter stays at 1.
    EXPECT_EQ(player.GiveHeartResult(7), HeartResult::GivenToday);
    EXPECT_EQ(player.GetGameCounter(15), 1);
    // The daily clearing gives the heart back but must keep the friend's other mark, his use in
    // the crusade.
    player.clearGiveHeart();
    EXPECT_EQ(player.GiveHeartCheck(7), HeartResult::Ok);
    EXPECT_TRUE(player.getIsFarWarUse(7));
}

TEST_F(Friends, CountBattlePlaysPerOwner)
{
    befriend(7);
    // 200 + 200 is held at 255 and does not wrap to 144. Plays under the player's own id are kept
    // apart, and a stranger reads as 255.
    player.addFriendBattlePlayCount(7, 200);
    player.addFriendBattlePlayCount(7, 200);
    player.addFriendBattlePlayCount(kPlayerId, 2);
    EXPECT_EQ(player.getFriendBaseDataByID(7).battlePlays, 255);
    EXPECT_EQ(player.friendBattle().ownPlays, 2);
    EXPECT_EQ(player.getFriendBattlePlayCount(8), 255);
}

TEST_F(Friends, KeepAHelpHeroForAtLeastAnHour)
{
    using enum SetHelpHeroResult;
    vip.helpHeroSlots = 2;
    recruit(1);
    Hero& stronger = recruit(2, 5000);
    player.setFriendHelpHero(0, 1, timeAt(0));
    // Slot -1 is out of range and must be ignored, so hero 2 is not yet helping.
    player.setFriendHelpHero(-1, 2, timeAt(0));
    // One second short of the hour: taking the hero back is refused now and allowed at exactly
    // 3600 seconds.
    pass(3599);
    EXPECT_EQ(player.checkSetFriendHelpHero(0, 1, 2), SlotTaken);
    EXPECT_EQ(player.checkSetFriendHelpHero(1, 1, 1), AlreadyHelping);
    // Two slots are open, 0 and 1, so slot 2 is locked.
    EXPECT_EQ(player.checkSetFriendHelpHero(2, 1, 2), SlotLocked);
    EXPECT_EQ(player.checkSetFriendHelpHero(1, 0, 2), SlotEmpty);
    EXPECT_EQ(player.checkSetFriendHelpHero(0, 0, 1), TooSoon);
    pass(1);
    EXPECT_EQ(player.checkSetFriendHelpHero(0, 0, 1), Ok);
    player.setFriendHelpHero(1, 2, timeAt(0));
    EXPECT_EQ(player.getMaxPowerHelpHero(), &stronger);
}

TEST_F(Friends, LendTheirHeroesStrongestFriendFirstWhileUsesLast)
{
    vip.helpHeroUses = 2;
    for (uint16_t id = 1; id <= 3; ++id) {
        defineHero(id, 1000 * id);
        // Uses are 0, 1 and 2 of the 2 allowed, so friend 13, who has the strongest hero, drops
        // out. Of the other two, hero 2 with 2000 health comes first.
        FriendsBackingHeroType lender{.playerId = 10 + id, .uses = static_cast<u8>(id - 1)};
        // Only the fourth place is filled; the empty ones before it must not be listed.
        lender.heroes[3].setHero(compactHero(id));
        player.addFriendsBackingHero(lender);
    }
    const auto heroes = player.getBackingHero();
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0].heroId, 2);
    EXPECT_EQ(player.getBackingHeroCount(), 2u);
    EXPECT_EQ(player.getBackingHeroUseCount(13), 0);
    // An unknown lender gives -1, apart from the 0 of one whose uses are gone.
    EXPECT_EQ(player.getBackingHeroUseCount(14), -1);
}

TEST_F(Friends, SeeEachMercenaryOnce)
{
    // The result is the place taken, or -1 for a hero already listed.
    EXPECT_EQ(player.addMercenaryData({.heroId = 4}), 0);
    EXPECT_EQ(player.addMercenaryData({.heroId = 4}), -1);
    EXPECT_EQ(player.addMercenaryData({.heroId = 5}), 1);
    player.delMercenaryDataByHeroID(4);
    EXPECT_EQ(player.getMercenaryCount(), 1);
    EXPECT_EQ(player.getMercenaryDataByHeroID(4), nullptr);
}

} // namespace
