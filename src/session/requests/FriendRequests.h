// The encoders of friends, their heroes on loan and their battles.
#pragma once

#include "session/frames/FriendFrames.h"

bool RequestFriendData();
bool RequestInviterData();
bool RequestGetFriendRand();
bool RequestPlayerFriendData(i64 playerId);

bool RequestInviteFriend(i64 playerId);
bool RequestReplyInvite(i64 inviterId, bool accept);
bool RequestDelFriend(i64 friendId);
bool RequestGiveHeart(i64 friendId);

bool RequestGetFriendHeroData();
bool RequestSetFriendHero(int slot, int operation, int heroId);
/// Notes that the player asked, so that the answer is not announced as news.
bool RequestGetFriendBattleData();
