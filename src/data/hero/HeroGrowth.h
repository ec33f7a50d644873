// The rules of a hero's growth that need no live hero: battle power, feeding, equip magic and soul stones.
#pragma once

#include <cstdint>

class Actor;
class Player;
struct HeroBaseDataType;

int GetActorBattlePt(const Actor* actor);
int GetHeroBattlePT(const HeroBaseDataType& compact);

// What clan, stars and steps add to a property (a Prop::Index).
int GetClanAddProp(int index, int clan, int strength, int intelligence, int agility);
int GetStarAddProp(int level, int heroId, int star, int index);
int GetStepAddProp(int heroId, int step, int index);

bool CanAddSkill(int step, int skillId);

// Previews of feeding `count` experience items to a hero that stands at `level` with `exp`.
int calculateNewLV(const Player* player, int heroId, int exp, int level, int itemId, int count);
int calculateNewExp(const Player* player, int heroId, int exp, int level, int itemId, int count);
float calculateNewExpPercent(const Player* player, int heroId, int exp, int level, int itemId, int count);
bool isCanExpUp(const Player* player, int heroId, int exp, int level, int itemId, int count);

// `state` is that of a filled equipment slot: 1 + the equip magic exp put into the item.
int ConvertEquipStateToMagicLV(int itemId, uint16_t state);
int ConvertEquipStateToMagicNowLevelEXP(int itemId, uint16_t state);
int getEquipMagicUpperBound(int itemId);
// By item quality: the highest magic level, the exp that leads from `level` to the next (0 at the top), and the game
// money that one exp point costs.
int equipMagicMaxLevel(int quality);
int equipMagicLevelNeed(int quality, int level);
int equipMagicPricePerExp(int quality);

int GetHeroSummonSoulStoneItemID(int heroId);
int GetHeroSummonNeedSoulStoneCount(int heroId);
bool IsThroughSoulStone(int heroId);
// Starts the market's limited offers that obtaining this hero unlocks.
int CheckHeroSummonGiftPack(Player* player, int heroId);
