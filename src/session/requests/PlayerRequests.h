// The encoders of the session, the player's profile and the developer panel.
#pragma once

#include "session/frames/PlayerFrames.h"

#include <string>

using CheckedIds = std::array<Le16, 10>;

bool RequestPlayerInfo();
bool RequestPlayerOtherData();
bool RequestHeartBeat();
bool RequestServerTime();

bool RequestChooseCharacter(const std::string& name, u8 choice);
bool RequestSetPlayerName(const std::string& name);
bool RequestSetHeadIcon(int icon);
bool RequestSetHeadFrame(int frame);

bool RequestAddItem(int itemId, int count);
bool RequestAddGem(int crystals);
bool RequestTestSetVIP(u8 level);
bool RequestTestAddBot();
bool RequestCheckFlagCounterData(eTEST_CHECKDATA_TYPE type, const CheckedIds& flagIds, const CheckedIds& counterIds);

// The servers have no command for these three, so they send nothing.
inline void RequestTestUpdatePlayerData() {}
inline void RequestTestUpdatePlayerItemData() {}
inline void RequestTestUpdatePlayerHeroData() {}
