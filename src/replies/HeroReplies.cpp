// The replies about summoning heroes and making them stronger.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"

void RespHeroSummon(const HeroSummonReply&)
{
    NOT_BUILT("RespHeroSummon");
}

void RespHeroBox(const MSG_HEROBOX_GTOC&)
{
    NOT_BUILT("RespHeroBox");
}

void RespHeroEquipItem(const HeroEquipItemReply&)
{
    NOT_BUILT("RespHeroEquipItem");
}

void RespHeroStarUp(const HeroStarUpReply&)
{
    NOT_BUILT("RespHeroStarUp");
}

void RespHeroStepUp(const HeroStepUpReply&)
{
    NOT_BUILT("RespHeroStepUp");
}

void RespHeroSkillLvUp(const HeroSkillLvUpReply&)
{
    NOT_BUILT("RespHeroSkillLvUp");
}

void RespHeroWakeUp(const HeroWakeUpReply&)
{
    NOT_BUILT("RespHeroWakeUp");
}

void RespGetHeroTalent(const GetHeroTalentReply&)
{
    NOT_BUILT("RespGetHeroTalent");
}

void RespReplaceTalent(const ReplaceTalentReply&)
{
    NOT_BUILT("RespReplaceTalent");
}

void RespSetMinorResist(const SetMinorResistReply&)
{
    NOT_BUILT("RespSetMinorResist");
}

void RespMinorResistUp(const MinorResistUpReply&)
{
    NOT_BUILT("RespMinorResistUp");
}
