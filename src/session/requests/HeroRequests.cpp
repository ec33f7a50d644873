/*
 * Packs the choices for summoning and strengthening heroes into frames for the game connection. No
 * method here checks its arguments or touches the model.
 */
#include "session/requests/HeroRequests.h"

#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestHeroSummon(u16 heroId)
{
    return send(HeroSummonRequest{.heroId = heroId});
}

bool RequestHeroBox(EHeroBoxType box)
{
    return send(HeroBoxRequest{.boxKind = box});
}

bool RequestHeroEquipItem(int itemId, int slot, int heroId)
{
    // The frame's order differs from that of the parameters, so the named members keep hero and
    // item apart. The slot must fit in a byte.
    return send(HeroEquipItemRequest{.heroId = heroId, .itemId = itemId, .slot = static_cast<u8>(slot)});
}

bool RequestHeroStarUp(int heroId)
{
    return send(HeroStarUpRequest{.heroId = heroId});
}

bool RequestHeroStepUp(int heroId)
{
    return send(HeroStepUpRequest{.heroId = heroId});
}

bool RequestHeroWakeUp(int heroId)
{
    return send(HeroWakeUpRequest{.heroId = heroId});
}

bool RequestHeroSkillLvUp(u16 heroId, SkillKindIndex slot)
{
    return send(HeroSkillLvUpRequest{.heroId = heroId, .slot = slot});
}

bool RequestGetHeroTalent()
{
    return send(GetHeroTalentRequest{});
}

bool RequestReplaceTalent(u16 heroId)
{
    return send(ReplaceTalentRequest{.heroId = heroId});
}

bool RequestSetMinorResist(u16 heroId, u8 type, u8 payment, u8 kind)
{
    // Filled by position, so the order must match the members of `choice`; the last three are all
    // bytes, and a swap would compile.
    return send(SetMinorResistRequest{.choice = {heroId, type, payment, kind}});
}

bool RequestMinorResistUp(u16 heroId, u8 type, u8 payment, u8 kind)
{
    return send(MinorResistUpRequest{.choice = {heroId, type, payment, kind}});
}
