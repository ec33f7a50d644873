// The frames of summoning heroes and making them stronger.
#pragma once

#include "data/hero/HeroRecords.h"
#include "data/player/PlayerTypes.h"
#include "session/frames/Frame.h"

// Serves the requests that need no more than a hero. Aliases differ only in the command, so a
// field added here changes all of them and the size 5 + 4 + 2 = 11.
template <std::uint16_t Command>
struct HeroRequest {
    Head<Command, 11> head{};
    Le32 sequence{};
    Le16 heroId{};
};

// Has the layout of HeroRequest with the result where the sequence was. The sequence is not sent
// back, so the reply names its subject by heroId alone.
template <std::uint16_t Command>
struct HeroReply {
    Head<Command, 11> head{};
    LeI32 result{};
    Le16 heroId{};
};

// Summoning.

using HeroSummonRequest = HeroRequest<1410>;
using HeroSummonReply = HeroReply<1411>;

struct HeroBoxRequest {
    Head<1820, 13> head{};
    Le32 sequence{};
    Le<EHeroBoxType> boxKind{};
};
// LootList takes 40 bytes, which puts wheelSector at 5 + 4 + 4 + 40 = 53.
struct MSG_HEROBOX_GTOC {
    Head<1821, 57> head{};
    LeI32 result{};
    Le<EHeroBoxType> boxKind{};
    LootList items{};
    LeI32 wheelSector{};
};
static_assert(offsetof(MSG_HEROBOX_GTOC, wheelSector) == 53);

// Growth.

struct HeroEquipItemRequest {
    Head<1420, 14> head{};
    Le32 sequence{};
    Le16 heroId{};
    Le16 itemId{};
    u8 slot = 0;
};
struct HeroEquipItemReply {
    Head<1421, 14> head{};
    LeI32 result{};
    Le16 heroId{};
    Le16 itemId{};
    u8 slot = 0;
};

using HeroStarUpRequest = HeroRequest<1430>;
struct HeroStarUpReply {
    Head<1431, 12> head{};
    LeI32 result{};
    Le16 heroId{};
    u8 star = 0;
};

using HeroStepUpRequest = HeroRequest<1440>;
// Longer than the request by the new step and two item records of 4 bytes each: 11 + 1 + 2 * 4 =
// 20.
struct HeroStepUpReply {
    Head<1441, 20> head{};
    LeI32 result{};
    Le16 heroId{};
    u8 step = 0;
    std::array<ItemProtocolTypes, 2> refunds{};
};

struct HeroSkillLvUpRequest {
    Head<1450, 15> head{};
    Le32 sequence{};
    Le16 heroId{};
    Le<SkillKindIndex> slot{};
};
struct HeroSkillLvUpReply {
    Head<1451, 15> head{};
    LeI32 result{};
    Le16 heroId{};
    Le<SkillKindIndex> slot{};
};

using HeroWakeUpRequest = HeroRequest<1460>;
using HeroWakeUpReply = HeroReply<1461>;

// Talents and minor resists.

using GetHeroTalentRequest = SequenceRequest<1480>;
// The request names no hero, and neither does this reply: it brings only the skill and its level.
// The hero first appears in ReplaceTalentRequest.
struct GetHeroTalentReply {
    Head<1481, 13> head{};
    LeI32 result{};
    Le16 skillId{};
    Le16 skillLevel{};
};

using ReplaceTalentRequest = HeroRequest<1482>;
using ReplaceTalentReply = HeroReply<1483>;

// Shared by request and reply, so both keep the same 5 bytes in the same order.
struct MinorResistChoice {
    Le16 heroId{};
    u8 type = 0;
    u8 payment = 0; // 0 materials, 1 crystals
    u8 kind = 0;    // which of the hero's two resists
};

template <std::uint16_t Command>
struct MinorResistRequest {
    Head<Command, 14> head{};
    Le32 sequence{};
    MinorResistChoice choice{};
};
// Unlike HeroReply, this puts the result after the echoed choice, at byte 10. Reading it at byte 5
// would take heroId and the two bytes behind it for a result.
template <std::uint16_t Command>
struct MinorResistReply {
    Head<Command, 14> head{};
    MinorResistChoice choice{};
    LeI32 result{};
};
using SetMinorResistRequest = MinorResistRequest<1484>;
using SetMinorResistReply = MinorResistReply<1485>;
using MinorResistUpRequest = MinorResistRequest<1486>;
using MinorResistUpReply = MinorResistReply<1487>;
