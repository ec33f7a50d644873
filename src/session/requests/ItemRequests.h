// The encoders of the bag, equip magic and rune stones.
#pragma once

#include "session/frames/ItemFrames.h"

bool RequestMixItems(int itemId);
bool RequestUseItem(int itemId, int target, int count);
bool RequestSellItem(int itemId, int count);

bool RequestEquipMagic(const Material& materials, int slot, int heroId);
bool RequestEquipMagicWithDiamond(int slot, int heroId);

bool RequestSetHeroRuneStoneData(u16 heroId, u16 stone1, u16 stone2, u16 stone3, u16 stone4);
bool RequestComposeRuneStone(u16 stoneId);
