// The size and the fields of every table record as the files hold them, checked against the structs at compile time.
//
// The content packer takes its column names from these lists; the game's code has no need of this header.
// To name a byte that was unused, add the member to its struct and an entry here.
#pragma once

#include "data/tables/RecordField.h"
#include "data/tables/Records.h"

// A member at its byte offset.
#define AT(member, offset) describeField<decltype(Record::member), offsetof(Record, member), offset>(#member, {})
// The same for a member that holds 0 or the id of a record of `table`.
#define REF(member, offset, table)                                                                                     \
    describeField<decltype(Record::member), offsetof(Record, member), offset>(#member, #table)
// Builds the `Layout<Type>` specialisation that describeType() looks up. The `Record` alias must
// keep that name, because AT and REF expand to `Record::member` and so work only inside this
// macro. An alignment of 1 means the compiler inserts no padding, so a number may stand at an odd
// offset, and trivial copying lets raw file bytes become a record. The list needs at least one
// entry, as an array cannot be empty. A byte that no entry covers raises no error; it is just
// missing from the description, while `size` still counts it.
#define LAYOUT(Type, size, ...)                                                                                        \
    template <>                                                                                                        \
    struct Layout<Type> {                                                                                              \
        using Record = Type;                                                                                           \
        static_assert(sizeof(Type) == size && alignof(Type) == 1 && std::is_trivially_copyable_v<Type>);               \
        static constexpr RecordField fields[] = {__VA_ARGS__};                                                         \
    }

namespace TABLES {

// clang-format off
// RecordParts.h
LAYOUT(ItemCost, 3, REF(item, 0, Item), AT(count, 2));
// Unlike ItemCost, the count takes two bytes here, so a stack is 4 bytes wide and a cost 3.
// Exchanging one for the other in a record moves everything behind it, which the offset checks
// then report.
LAYOUT(ItemStack, 4, REF(item, 0, Item), AT(count, 2));
LAYOUT(TablePoint, 4, AT(x, 0), AT(y, 2));
LAYOUT(TableColour, 3, AT(red, 0), AT(green, 1), AT(blue, 2));
// The year is a single byte here. GiftCodeHour holds the same kind of moment with a two-byte year,
// so the two groups are not interchangeable although their members have the same names.
LAYOUT(TableHour, 4, AT(year, 0), AT(month, 1), AT(day, 2), AT(hour, 3));
// `shiftX` is described as a plain unsigned byte, so the description knows nothing of its folded
// negative range: a stored 120 appears as 120, though it stands for 100 - 120 = -20.
LAYOUT(UnitShadow, 3, AT(scaleX, 0), AT(scaleY, 1), AT(shiftX, 2));
// The steps between offsets vary: three attributes 2 bytes apart, twenty from `maxHp` on 4 bytes
// apart, one byte for `skillLevels`, then three of 2 bytes. That gives 6 + 80 + 1 + 6 = 93.
LAYOUT(ItemAttributes, 93, AT(strength, 0), AT(intelligence, 2), AT(agility, 4), AT(maxHp, 6), AT(physicAtk, 10),
    AT(magicAtk, 14), AT(physicDef, 18), AT(magicDef, 22), AT(physicCritical, 26), AT(magicCritical, 30),
    AT(hpRecover, 34), AT(spRecover, 38), AT(dodge, 42), AT(physicPierce, 46), AT(magicPierce, 50), AT(suckHp, 54),
    AT(spConsumeDec, 58), AT(incCure, 62), AT(antiSilence, 66), AT(hit, 70), AT(criticalDmg, 74), AT(addPhysicDmg, 78),
    AT(addMagicDmg, 82), AT(skillLevels, 86), AT(attackInterval, 87), AT(restHpRecover, 89), AT(restSpRecover, 91));
// Lists the same names in the same order as ItemAttributes, but each value starts 4 bytes after
// the one before: 27 * 4 = 108. `maxHp` is therefore at 12 here and at 6 there, so bytes of one
// group cannot be read through the other.
LAYOUT(BuffAttributes, 108, AT(strength, 0), AT(intelligence, 4), AT(agility, 8), AT(maxHp, 12), AT(physicAtk, 16),
    AT(magicAtk, 20), AT(physicDef, 24), AT(magicDef, 28), AT(physicCritical, 32), AT(magicCritical, 36),
    AT(hpRecover, 40), AT(spRecover, 44), AT(dodge, 48), AT(physicPierce, 52), AT(magicPierce, 56), AT(suckHp, 60),
    AT(spConsumeDec, 64), AT(incCure, 68), AT(antiSilence, 72), AT(hit, 76), AT(criticalDmg, 80), AT(addPhysicDmg, 84),
    AT(addMagicDmg, 88), AT(skillLevels, 92), AT(attackInterval, 96), AT(restHpRecover, 100), AT(restSpRecover, 104));

// TextRecords.h
LAYOUT(TUIWordType, 304, AT(id, 0), REF(next, 2, UIWord), AT(text, 4));
// Story texts and interface texts are numbered in separate tables. REF takes the table name as
// mere text and the compiler does not compare it with the existing tables, so whoever adds a text
// field must choose between StoryWord and UIWord with care.
LAYOUT(TStoryWordType, 452, AT(id, 0), AT(text, 2));
LAYOUT(TBanWordType, 102, AT(id, 0), AT(word, 2));
LAYOUT(TRandomNameType, 12, AT(id, 0), AT(name, 2));
// With only the id listed, the other bytes get no column. The size must still be that of the whole
// record.
LAYOUT(TNotificationsType, 302, AT(id, 0));

// HeroRecords.h
LAYOUT(HeroBaseProperties, 55, AT(strength, 0), AT(intelligence, 2), AT(agility, 4), AT(maxHp, 6), AT(physicAtk, 10),
    AT(magicAtk, 12), AT(physicDef, 14), AT(magicDef, 16), AT(physicCritical, 18), AT(magicCritical, 20),
    AT(hpRecover, 22), AT(spRecover, 24), AT(dodge, 26), AT(physicPierce, 28), AT(magicPierce, 30), AT(suckHp, 32),
    AT(spConsumeDec, 34), AT(incCure, 36), AT(antiSilence, 38), AT(hit, 40), AT(criticalDmg, 42), AT(addPhysicDmg, 44),
    AT(addMagicDmg, 46), AT(restHpRecover, 48), AT(restSpRecover, 50), AT(attackInterval, 53));
// Offsets inside a group count from the start of the group. `base` begins at 13 and its
// `attackInterval` is at 53 within it, so that value is at 13 + 53 = 66 in the record. The 55
// bytes of the group end where `majorResist` begins, at 68.
LAYOUT(THeroType, 168, AT(id, 0), REF(superForm, 2, Hero), REF(nameWord, 4, UIWord), REF(descriptionWord, 6, UIWord),
    REF(storyWord, 8, UIWord), AT(hidden, 10), AT(clan, 11), AT(heroClass, 12), AT(base, 13), AT(majorResist, 68),
    AT(maxStep, 70), REF(skills, 72, SkillData), REF(soulStoneItem, 98, Item), AT(skeleton, 100), AT(skin, 125),
    AT(headPicture, 150), AT(headIconKind, 152), AT(deathSpeed, 153), AT(scale, 155), AT(cardPicture, 157),
    AT(cardLight, 159), AT(listed, 162), AT(shadow, 163), AT(voice, 166));
LAYOUT(StarGrowth, 3, AT(strength, 0), AT(intelligence, 1), AT(agility, 2));
LAYOUT(StarCost, 18, AT(items, 0));
// `growth` spans bytes 2 to 16, room for five StarGrowth groups of 3 bytes, and `costs` spans 19
// to 108, room for five StarCost groups of 18.
LAYOUT(THeroStarType, 109, REF(id, 0, Hero), AT(growth, 2), AT(bySoulStones, 17), AT(initialStar, 18), AT(costs, 19));
// Agility comes before intelligence here, the reverse of StarGrowth and of the attribute groups.
// Code that copies growth between them has to go by member name, not by position.
LAYOUT(THeroStepType, 17, AT(id, 0), REF(equipment, 2, Item), AT(strengthGrowth, 14), AT(agilityGrowth, 15),
    AT(intelligenceGrowth, 16));
LAYOUT(THeroWakeupType, 28, AT(id, 0), AT(costs, 2), AT(skillBonuses, 20));
LAYOUT(THeroResistType, 10, AT(id, 0), AT(percents, 2));
LAYOUT(TSubPropertyType, 21, AT(id, 0), AT(crystalPrice, 4), AT(materials, 6));
LAYOUT(TFriendlyType, 22, AT(id, 0), REF(nameWord, 2, UIWord), REF(descriptionWord, 4, UIWord),
    REF(skill, 6, SkillData), REF(members, 8, Hero));
LAYOUT(TSupporterType, 11, AT(id, 0), REF(hero, 2, Hero), AT(level, 4), AT(star, 5), AT(step, 6), AT(skillLevels, 7));
LAYOUT(TTalentSkillType, 9, AT(id, 0));
LAYOUT(TEnchantingHeroType, 23, AT(id, 0));

// ItemRecords.h
LAYOUT(TItemType, 130, AT(id, 0), REF(nameWord, 2, UIWord), REF(descriptionWord, 4, UIWord), AT(level, 6),
    AT(quality, 7), AT(kind, 8), AT(value, 9), AT(favouredClan, 11), AT(clanMultiplier, 12), AT(bonus, 13),
    AT(sellPrice, 106), AT(magicExp, 110), AT(mixCost, 112), AT(recipe, 116), AT(picture, 128));
// The key is itself a reference, since the record extends the item with the same id. The 93 bytes
// of ItemAttributes follow directly: 2 + 93 = 95.
LAYOUT(TEquipMagicType, 95, REF(id, 0, Item), AT(growth, 2));
// A group has to be laid out before the record that contains it, because describing the member
// reads `Layout<ItemSource>::fields` at once. Moving this line below TItemFromType would stop the
// build.
LAYOUT(ItemSource, 6, REF(chapter, 0, StageLayout), REF(stageSet, 2, StageDifficultyLayout),
    REF(battle, 4, BattleData));
// The array is described by one field with width 6 and count 10, and entry i starts at 2 + 6 * i.
// The `battle` of the third source (i = 2) is thus at 2 + 12 + 4 = 18. Ten entries end at 62,
// where `sourceWord` begins.
LAYOUT(TItemFromType, 64, REF(id, 0, Item), AT(sources, 2), REF(sourceWord, 62, UIWord));
// `groupSkill` is a two-byte number at the odd offset 5, which is possible only because the packed
// integer types need no alignment. The three bytes of `material` likewise push `groupSkillLevel`
// to 15.
LAYOUT(TTreasureSynthesisType, 18, REF(id, 0, Item), AT(group, 2), AT(part, 3), AT(quality, 4),
    REF(groupSkill, 5, SkillData), AT(costsRedCrystals, 7), AT(redCrystalCost, 8), AT(material, 12),
    AT(groupSkillLevel, 15), AT(picture, 16));
// The unused bytes 2-3 and 8-9 have no entry, but their struct members must stay: they hold
// `prize` at offset 4 and fill the record up to 2 + 2 + 4 + 2 = 10.
LAYOUT(TLuckyBagType, 10, AT(id, 0), AT(prize, 4));
LAYOUT(TSeedDataType, 17, AT(id, 0));

// SkillRecords.h
LAYOUT(SkillBuff, 4, REF(id, 0, BuffData));
// `linkedSkill` points back into this same table, so a skill can lead to another one. The last 8
// bytes, from 105, leave room for two SkillBuff entries of 4 bytes.
LAYOUT(TSkillDataType, 113, AT(id, 0), REF(nameWord, 2, UIWord), REF(summaryWord, 4, UIWord),
    REF(descriptionWord, 6, UIWord), AT(icon, 8), AT(damageKind, 10), AT(skillClass, 11), AT(targetCamp, 13),
    AT(targetKind, 14), AT(targetRule, 15), AT(friendlyKind, 16), AT(firstPerformFactor, 19),
    AT(secondPerformFactor, 20), AT(stepNeeded, 21), AT(levelOffset, 22), AT(wakeupNeeded, 24), AT(maxLevel, 26),
    AT(powerRate, 27), AT(basePower, 29), AT(powerPerLevel, 31), AT(costCurrency, 33), AT(costColumn, 35),
    REF(costItem, 37, Item), AT(hitBonus, 40), AT(criticalBonus, 41), REF(linkedSkill, 43, SkillData),
    AT(missesMovingTarget, 45), AT(performMode, 46), AT(animation, 48), REF(attackEffect, 73, EffectData),
    REF(hitEffect, 75, EffectData), REF(extraEffect, 77, EffectData), AT(leadTime, 79), AT(animationSuffix, 81),
    AT(effectDelay, 85), AT(approachTime, 87), AT(firstHit, 89), AT(secondHit, 91), AT(thirdHit, 93),
    AT(returnTime, 95), AT(finalGap, 97), AT(tailTime, 99), AT(superScale, 101), AT(buffs, 105));
// `replaces` occupies byte 31, between `secondProperty` and `fourthProperty`, so the properties do
// not form a run that could be indexed. The plural effect fields span 4 bytes where a single
// effect such as `startEffect` spans 2.
LAYOUT(TBuffDataType, 189, AT(id, 0), AT(effectKind, 2), AT(icon, 3), AT(displayClass, 4), AT(trigger, 5),
    AT(sceneBuff, 6), AT(rollsHit, 8), AT(side, 9), AT(targetRange, 10), AT(targetRule, 11), AT(flags, 12),
    AT(baseValue, 13), AT(valuePerLevel, 17), AT(timeMode, 19), AT(duration, 20), AT(parameter, 24),
    REF(extendedBuff, 25, BuffData), REF(consumerBuff, 27, BuffData), AT(firstProperty, 29), AT(secondProperty, 30),
    AT(replaces, 31), AT(fourthProperty, 32), AT(endsOnDeath, 33), AT(visualMode, 34), REF(startEffect, 36, EffectData),
    REF(hitEffect, 38, EffectData), REF(lastingEffects, 40, EffectData), AT(keepVisible, 44), AT(skin, 45),
    AT(tintShader, 70), AT(overlaySkeleton, 71), AT(startAnimation, 96), AT(loopAnimation, 121), AT(endAnimation, 146),
    AT(motion, 171), AT(freezesAnimation, 172), REF(campStartEffect, 173, EffectData),
    REF(campLastingEffects, 177, EffectData), REF(cellStartEffect, 181, EffectData),
    REF(cellLastingEffects, 185, EffectData));
// Texts take a fixed number of bytes whatever they contain, so a short `resource` does not move
// `animation` from offset 28. Widening a text means a new record size and new offsets for all that
// follows it.
LAYOUT(TEffectDataType, 183, AT(id, 0), AT(kind, 2), AT(resource, 3), AT(animation, 28), AT(frameCount, 53),
    AT(framesPerSecond, 54), AT(anchorX, 55), AT(anchorY, 56), AT(scale, 57), AT(loop, 59), AT(randomStart, 60),
    AT(tinted, 61), AT(tint, 62), AT(placementOff, 65), AT(placement, 66), AT(bone, 67), AT(offsetX, 82),
    AT(offsetY, 86), AT(zMode, 90), AT(aimKind, 91), AT(targetBone, 92), AT(lobZMode, 115), AT(numbers, 116),
    AT(endName, 132), AT(mirrored, 157), AT(sound, 158));
// `bonus` fills bytes 9 to 116, which is 108 bytes, the size of BuffAttributes and not the 93 of
// ItemAttributes.
LAYOUT(TBattleBuffType, 117, AT(id, 0), AT(firstCondition, 2), AT(secondCondition, 3), AT(stacks, 7), AT(mode, 8),
    AT(bonus, 9));

// BattleRecords.h
LAYOUT(ChapterColumn, 4, REF(prerequisite, 0, StageDifficultyLayout), REF(stageSet, 2, StageDifficultyLayout));
LAYOUT(TStageLayoutType, 25, AT(id, 0), REF(nameWord, 2, UIWord), REF(subtitleWord, 4, UIWord), AT(weekdays, 6),
    AT(columns, 13));
LAYOUT(StageStep, 5, AT(stepNeeded, 0), REF(battle, 1, BattleData), AT(stageKind, 3));
// The 100 bytes from offset 3 hold room for twenty StageStep entries of 5 bytes. That room is
// fixed by the record and does not shrink with the value of `stepCount`.
LAYOUT(TStageDifficultyLayoutType, 103, AT(id, 0), AT(stepCount, 2), AT(steps, 3));
LAYOUT(WinRule, 3, AT(main, 0), AT(minor, 1), AT(minorValue, 2));
LAYOUT(StarRule, 2, AT(condition, 0), AT(value, 1));
LAYOUT(BattleWave, 4, REF(npcLayout, 0, NPCLayout), REF(scene, 2, BattleScene));
// The groups above fit without gaps: `win` takes 3 bytes from 67, three star rules of 2 bytes run
// from 70, their words from 76, and five waves of 4 bytes from 82 to 101. The `scene` of the third
// wave is at 82 + 2 * 4 + 2 = 92.
LAYOUT(TBattleDataType, 146, AT(id, 0), REF(nameWord, 2, UIWord), AT(autoCondition, 28), AT(entryLimit, 29),
    AT(heroLimit, 30), AT(weekday, 33), AT(energyCost, 34), AT(minHeroes, 35), AT(seatCount, 36), AT(maxHeroes, 37),
    AT(seatsOpen, 38), AT(maxFriendHeroes, 44), AT(maxDuplicateHeroes, 45), REF(supporter, 46, Supporter),
    AT(timeRule, 48), AT(timeLimit, 49), AT(battleRule, 51), AT(gameType, 52), REF(secondDrops, 54, DropItem),
    REF(firstDrops, 56, DropItem), AT(waveCount, 59), AT(barKind, 60), AT(friendlyKind, 61),
    REF(fieldBuffs, 63, BattleBuff), AT(win, 67), AT(stars, 70), REF(starWords, 76, UIWord), AT(waves, 82),
    REF(storyBefore, 102, StorySchedule), REF(storyBeforeLastWave, 104, StorySchedule),
    REF(storyAfterWin, 106, StorySchedule), AT(levelNeeded, 108), AT(playsPerDay, 109), AT(playCounter, 110),
    REF(storyText, 112, StoryWord), REF(enemiesWord, 114, UIWord), AT(specialNpcs, 116), REF(enemyHeads, 128, Hero));
LAYOUT(DropEntry, 3, REF(item, 0, Item));
LAYOUT(TDropItemType, 36, AT(id, 0), AT(drops, 6));
// A reference may have any width: `battlePos` is one byte, like the id of the BattlePos table,
// while the NPC ids take two. `firstPhase` enters the NextPhase table, whose records can lead on
// to one another.
LAYOUT(TNPCLayoutType, 17, AT(id, 0), REF(battlePos, 2, BattlePos), REF(npcs, 3, NPC), REF(boss, 13, NPC),
    REF(firstPhase, 15, NextPhase));
LAYOUT(NpcSkill, 5, REF(id, 0, SkillData), AT(level, 2), AT(firstPerform, 3), AT(secondPerform, 4));
LAYOUT(TNPCType, 145, AT(id, 0), REF(superForm, 2, NPC), REF(nameWord, 4, UIWord), REF(descriptionWord, 6, UIWord),
    AT(step, 8), AT(star, 9), AT(level, 10), AT(majorResist, 13), AT(minorResist, 14), AT(minorResistLevel, 15),
    AT(minorResist2, 16), AT(minorResist2Level, 17), AT(clan, 18), AT(skeleton, 19), AT(skin, 44), AT(headPicture, 69),
    REF(talkText, 71, StoryWord), AT(talkCondition, 73), AT(talkParameter, 74), AT(leavesInsteadOfDying, 75),
    AT(leavesAfterWave, 76), AT(deathSpeed, 77), AT(scale, 79), AT(attackInterval, 81), AT(maxHp, 83),
    AT(physicAtk, 87), AT(magicAtk, 89), AT(physicDef, 91), AT(magicDef, 93), AT(physicCritical, 95),
    AT(magicCritical, 97), AT(dodge, 103), AT(physicPierce, 105), AT(magicPierce, 107), AT(suckHp, 109),
    AT(incCure, 113), AT(antiSilence, 115), AT(hit, 117), AT(criticalDmg, 119), AT(addPhysicDmg, 121),
    AT(addMagicDmg, 123), REF(normalAttack, 125, SkillData), AT(skills, 127), AT(shadow, 142));
// `nextPhase` holds 0 or the id of another record of this table, which is how a chain of phases is
// stored.
LAYOUT(TNextPhaseType, 26, AT(id, 0), REF(npc, 2, NPC), REF(nextNpc, 4, NPC), AT(rule, 6), AT(threshold, 7),
    AT(animation, 9), REF(nextPhase, 24, NextPhase));
LAYOUT(BattlePlace, 5, AT(cell, 0), AT(x, 1), AT(y, 3));
LAYOUT(TBattlePosType, 48, AT(id, 0), AT(placeCount, 1), AT(places, 2), AT(anchors, 32), AT(switchWheel, 44));
LAYOUT(SceneLayer, 36, AT(placement, 0), AT(skeleton, 1), REF(effects, 31, EffectData), AT(animated, 35));
// Five SceneLayer groups of 36 bytes follow the id: 2 + 5 * 36 = 182. Layer i therefore starts at
// 2 + 36 * i.
LAYOUT(TBattleSceneType, 182, AT(id, 0), AT(layers, 2));
LAYOUT(TRandomType, 4, AT(id, 0), AT(value, 2));
LAYOUT(TFriendBattleListType, 12, AT(id, 0));
LAYOUT(TExpeditionMatchType, 6, AT(id, 0));
LAYOUT(TExpeditionHardModeType, 12, AT(id, 0));
LAYOUT(TExpeditionChestType, 51, AT(id, 0));

// PlayerRecords.h
LAYOUT(TCommonValueType, 7, AT(id, 0), AT(condition, 2), AT(value, 3));
// The id is a single byte, so everything behind it stands at odd offsets up to `maxPower`, and
// byte 6 is skipped as unused. Cost columns count from 1 while the array counts from 0: column 3
// is at 11 + 2 * 4 = 19. The member function skillCost() adds nothing to the size.
LAYOUT(TExpType, 27, AT(id, 0), AT(playerExp, 1), AT(heroExp, 3), AT(heroLevelCapGain, 5), AT(maxPower, 7),
    AT(powerGift, 8), REF(unlockWord, 9, UIWord), AT(skillCosts, 11));
// The two crystal mines use one byte for rate and capacity, the money and red crystal mines four,
// so the rates take 1 + 1 + 4 + 4 bytes from 12 and the capacities the same from 22. Bytes 33,
// 35-36, 41 and 45 are unused and have no entry.
LAYOUT(TVIPType, 51, AT(id, 0), AT(expToLeave, 2), AT(dailySweepTickets, 6), AT(exchangesPerDay, 8),
    AT(elitePlaysPerDay, 9), AT(maxFriends, 10), AT(maxPvpTokens, 11), AT(bigCrystalMineRate, 12),
    AT(smallCrystalMineRate, 13), AT(moneyMineRate, 14), AT(redCrystalMineRate, 18), AT(bigCrystalMineCapacity, 22),
    AT(smallCrystalMineCapacity, 23), AT(moneyMineCapacity, 24), AT(redCrystalMineCapacity, 28),
    AT(crusadeResetsPerDay, 32), AT(arenaBonusPercent, 34), AT(allowsVipSummon, 37), AT(keepsGnomeShopOpen, 38),
    AT(keepsBlackShopOpen, 39), AT(keepsSoulStoneShopOpen, 40), AT(helpHeroSlots, 42), AT(helpHeroUses, 43),
    AT(friendBattleEntries, 44), AT(allowsCrystalEquipMagic, 46), AT(allowsCrystalResists, 47),
    AT(crystalBonusPercent, 48), AT(reachedFlag, 49));
// LeI16 makes the flag a signed field: the bytes FF FF mean -1, not 65535. Changing the member to
// Le16 would pass every size and offset check here and still change how it is described.
LAYOUT(THeadFlagType, 5, AT(id, 0), AT(unlockFlag, 1), AT(headIcon, 3));
LAYOUT(TFrameflagType, 5, AT(id, 0), AT(group, 1), AT(unlockFlag, 2), AT(picture, 4));
LAYOUT(TTitleType, 19, AT(id, 0), REF(nameWord, 2, UIWord), AT(flag, 4), AT(battlePowerNeeded, 6),
    AT(dailyCrystals, 10), AT(dailyGameMoney, 12), AT(dailyVipExp, 16), AT(hpBonusPercent, 18));
// `value` is an item id for kinds 1 and 2 but a picture number for the currencies. It is therefore
// listed with AT, since REF would claim that it is always an item.
LAYOUT(MissionReward, 5, AT(kind, 0), AT(value, 1), AT(amount, 3));
// Three rewards of 5 bytes run from 26 to the end at 41, so the `amount` of the second is at 26 +
// 5 + 3 = 34. `precedingMission` refers to this same table.
LAYOUT(TMissionType, 41, AT(id, 0), AT(levelNeeded, 2), AT(vipLevelNeeded, 3), AT(flag, 4), AT(counter, 6),
    REF(nameWord, 8, UIWord), REF(descriptionWord, 10, UIWord), AT(icon, 12), AT(category, 14), AT(conditionKind, 15),
    AT(parameter, 16), AT(secondParameter, 20), AT(target, 22), REF(precedingMission, 24, Mission), AT(rewards, 26));
// The id is a date, not a running number: idOf(12, 3) gives 1203. The ids therefore have gaps, and
// the static function itself takes no room in the record.
LAYOUT(TLoginRewardType, 8, AT(id, 0), AT(reward, 2), AT(doublingVipLevel, 6));
LAYOUT(GiftCodeHour, 5, AT(year, 0), AT(month, 2), AT(day, 3), AT(hour, 4));
// The code takes exactly 10 bytes from offset 4, and the two hours of 5 bytes follow at 14 and 19.
// Ten gifts of 3 bytes then fill 27 to 56.
LAYOUT(TGiftCodeType, 57, AT(id, 0), AT(version, 2), AT(slot, 3), AT(code, 4), AT(start, 14), AT(end, 19),
    AT(levelNeeded, 24), REF(mailWord, 25, UIWord), AT(gifts, 27));
LAYOUT(TReferralCodeType, 9, AT(id, 0), AT(rewardSlot, 8));
LAYOUT(TReferralLevelType, 8, AT(id, 0));
LAYOUT(TEventType, 8, AT(id, 0), AT(value, 2), AT(amount, 4));
LAYOUT(EventAction, 2, AT(kind, 0), AT(parameter, 1));
// Each hour is 4 bytes and is followed by 4 unused ones, which is why `end` is at 53 and not at
// 49. The exits alternate with the button words in the file, so the four actions cannot be treated
// as one array.
LAYOUT(TEventListType, 73, AT(id, 0), AT(icon, 2), AT(displayKind, 17), AT(banner, 18), AT(priority, 33),
    AT(marked, 34), REF(titleWord, 35, UIWord), REF(timeWord, 37, UIWord), REF(summaryWord, 39, UIWord),
    REF(descriptionWord, 41, UIWord), REF(extraWord, 43, UIWord), AT(start, 45), AT(end, 53), AT(exit0, 61),
    AT(exit1, 63), REF(firstButtonWord, 65, UIWord), AT(exit2, 67), REF(secondButtonWord, 69, UIWord), AT(exit3, 71));

// ShopRecords.h
LAYOUT(TShopAllType, 29, AT(id, 0), AT(refreshCounter, 2), AT(refreshCurrency, 5), AT(refreshPrices, 7),
    AT(openMinutes, 27));
LAYOUT(ShopGoods, 12, AT(id, 0), REF(item, 3, Item), AT(count, 5), AT(currency, 7), AT(price, 8));
LAYOUT(ShopChance, 20, AT(id, 0));
LAYOUT(TShopSoulStoneType, 8, AT(id, 0), REF(item, 2, Item), AT(count, 4), AT(price, 5));
LAYOUT(TShopSoulStoneCurrencyType, 6, AT(id, 0), REF(item, 2, Item));
LAYOUT(TBuyCoinType, 24, AT(id, 0), AT(crystalPrice, 2), AT(baseMoney, 4), AT(moneyPerLevel, 6),
    AT(lowestMultiplier, 8), AT(highestMultiplier, 9), AT(multiplyChance, 10), AT(multiplierWeights, 12));
LAYOUT(TSalesCatalogType, 39, AT(id, 0), REF(nameWord, 2, UIWord), AT(namePicture, 4), AT(icon, 6),
    REF(descriptionWord, 8, UIWord), AT(kind, 10), AT(storeOnly, 11), AT(crystalPrice, 12), AT(prerequisiteMark, 14),
    AT(everMark, 15), AT(dayMark, 16), AT(friendsNeeded, 17), AT(weekMark, 18), REF(pack, 19, SalesPack),
    AT(weekdays, 21), AT(levelNeeded, 28), AT(vipLevelNeeded, 29), AT(summonGift, 30), REF(giftHero, 31, Hero),
    AT(windowUnit, 33), AT(windowLength, 34), AT(cornerLabel, 36), AT(bonusPercent, 37));
LAYOUT(TSalesPackType, 108, AT(id, 0), AT(vipPoints, 3), AT(crystals, 5), AT(bonusCrystals, 7),
    AT(monthCardCrystals, 9), AT(monthCardDays, 11), AT(monthCardVipPoints, 13), AT(goddessPercent, 15),
    AT(goddessDays, 17), AT(odinPercent, 19), AT(odinDays, 21), AT(guildBuffHours, 23), AT(raidBonusHours, 24),
    AT(addedBattleHours, 25), AT(holdsBossToken, 27), AT(items, 28));
LAYOUT(TInvestGemType, 13, AT(id, 0), AT(levelNeeded, 2), AT(rewards, 3), AT(claimedFlag, 11));
LAYOUT(THeroSummonBoxType, 20, AT(id, 0), AT(kind, 2), REF(item, 3, Item));
LAYOUT(TTurntableHeroType, 16, AT(id, 0), AT(prize, 2));
LAYOUT(TTurntableGoldType, 13, AT(id, 0));
LAYOUT(TTurntableGemType, 13, AT(id, 0));
LAYOUT(TTurntableVIPType, 13, AT(id, 0));

// GuildRecords.h
LAYOUT(TGuildStatsType, 11, AT(id, 0), AT(maxMembers, 1), AT(startExp, 3), REF(descriptionWord, 7, UIWord));
LAYOUT(TGuildGemsType, 19, AT(id, 0));
LAYOUT(TGuildStoreType, 4, AT(id, 0));
LAYOUT(TGuildEventType, 31, AT(id, 0), AT(kind, 2), AT(mode, 3), AT(start, 4), AT(end, 8), AT(period, 12),
    AT(bossGroup, 29), AT(contestOpen, 30));
LAYOUT(TPointRewardType, 14, AT(id, 0), AT(contestKind, 2), AT(subType, 5), REF(nameWord, 10, UIWord),
    REF(reward, 12, Reward));
LAYOUT(TRewardType, 42, AT(id, 0), AT(items, 2));
LAYOUT(TBossFightingLvType, 7, AT(id, 0), AT(bossGroup, 2), AT(level, 3), REF(battle, 5, BattleData));
LAYOUT(TBossFightingBuyCoinType, 4, AT(id, 0), AT(crystalPrice, 2));
LAYOUT(TBossFightingRewardType, 14, AT(id, 0));
LAYOUT(TBossKillPersonalRewardType, 10, AT(id, 0), AT(threshold, 2), AT(reward, 6));
// The threshold has only 2 bytes here, against 4 in the personal reward table above, so `reward`
// starts at 4 instead of 6.
LAYOUT(TBossKillGuildRewardType, 8, AT(id, 0), AT(threshold, 2), AT(reward, 4));
LAYOUT(TExplorePointType, 30, AT(id, 0), AT(open, 2), REF(nameWord, 3, UIWord), REF(costItem, 5, Item), AT(place, 7),
    AT(stepNeeded, 11), AT(minutes, 12), REF(recommendedHeroes, 14, Hero), REF(rewardItems, 22, Item));
LAYOUT(TExploreListType, 17, AT(id, 0), REF(story, 4, StorySchedule));
LAYOUT(TExploreEXType, 4, AT(id, 0), AT(crystalPrice, 2));
LAYOUT(TExploreTeamupType, 2, AT(id, 0), AT(teamSlots, 1));
LAYOUT(TNPCRewardType, 31, AT(id, 0), AT(levelNeeded, 2), AT(crystals, 3), AT(arenaMoney, 4), AT(coolDownHours, 5),
    REF(nameWord, 7, UIWord), AT(headPicture, 9), AT(difficulties, 11));
LAYOUT(TPVPRewardType, 32, AT(id, 0), AT(firstRank, 2), AT(lastRank, 6), AT(crystalsPerHour, 10),
    AT(arenaMoneyPerHour, 12), AT(gameMoneyPerHour, 14), AT(winArenaMoney, 16), AT(lossArenaMoney, 17));

// StoryRecords.h
LAYOUT(TStoryScheduleType, 154, AT(id, 0), AT(steps, 4));
LAYOUT(CardPose, 6, AT(scale, 0), AT(x, 2), AT(y, 4));
LAYOUT(StoryCard, 17, AT(load, 0), AT(speaker, 1), AT(pose, 5), AT(shake, 11), AT(shakeRepeats, 12), AT(entrance, 13),
    AT(light, 14));
LAYOUT(StoryOption, 22, REF(labelText, 0, StoryWord), REF(answerText, 2, StoryWord), AT(loadCard, 8), AT(speaker, 10),
    AT(pose, 14), REF(nameText, 20, StoryWord));
// Both cards use the 17-byte StoryCard group, at 19 and at 36, so the pose of the right card
// begins at 36 + 5 = 41. The 44 bytes from 55 hold room for two options of 22 bytes, and
// `messageText` follows at 99.
LAYOUT(TStoryType, 109, AT(id, 0), REF(battle, 2, BattleData), AT(maskOpacity, 4), AT(textBySex, 6),
    REF(text, 7, StoryWord), AT(textColour, 9), AT(fontSize, 10), AT(paged, 11), AT(speaker, 12),
    REF(nameText, 16, StoryWord), AT(lit, 18), AT(left, 19), AT(right, 36), AT(soulEffect, 53), AT(options, 55),
    REF(messageText, 99, StoryWord));
LAYOUT(TBattleTalkType, 23, AT(id, 0), AT(speaker, 2), AT(showsPortrait, 6), REF(nameText, 8, StoryWord), AT(pose, 10),
    AT(textBySex, 16), REF(text, 17, StoryWord), AT(textColour, 19), AT(fontSize, 20), AT(richText, 21),
    AT(shakeCount, 22));
LAYOUT(TAMTType, 10, AT(id, 0), REF(schedule, 6, StorySchedule), AT(stepNeeded, 8));
LAYOUT(TNewbieGuideType, 39, AT(id, 0), AT(focus, 2), AT(maskOpacity, 3), AT(fingerKind, 4), AT(fingerRotation, 5),
    AT(fingerX, 7), AT(fingerY, 11), AT(dialogueKind, 15), AT(dialogueAnchor, 16), AT(dialogueX, 17), AT(dialogueY, 21),
    REF(text, 25, StoryWord));
// Only the first fields are named; the size of 156 includes the many bytes behind `flag` that get
// no column.
LAYOUT(TNewbieGuideRetainedType, 156, AT(id, 0), AT(flag, 2));
// clang-format on

} // namespace TABLES

#undef AT
#undef REF
#undef LAYOUT
