// Drawing and putting on talents, and learning and raising a hero's sub-properties.
#include "data/hero/Hero.h"
#include "engine/base/Random.h"
#include "session/frames/HeroFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

// Answers four requests about a hero's growth, each in two steps: the player's check decides
// whether it may be done, and only after Ok does the matching result call carry it out. The reply
// always bears the code of the last step reached. Drawing a talent picks the skill and its level
// at random between the two steps, and putting it on is a request of its own.
GetHeroTalentReply drawTalent(Account& account, const GetHeroTalentRequest&)
{
    Player& player = account.player();
    TalentResult result = player.GetTalentSkillCheck();
    const auto talents = TABLES::TalentSkill::all();
    if (result == TalentResult::Ok && talents.empty())
        result = TalentResult::NoSetting;
    if (result != TalentResult::Ok)
        return {.result = code(result)};

    // The draw needs at least one talent; an empty table has already ended in NoSetting.
    const int pick = static_cast<int>(engine::random().below(static_cast<std::int32_t>(talents.size())));
    const u16 skillId = talents[pick].id;
    const auto* skill = TABLES::SkillData::find(skillId);
    // A skill without a row or without a positive maxLevel gives level 1. With maxLevel 5 the
    // level is 1 to 5.
    const int highest = skill && skill->maxLevel > 0 ? skill->maxLevel : 1;
    const auto level = static_cast<u16>(1 + engine::random().below(highest));
    result = player.GetTalentSkillResult(skillId, level);
    if (result != TalentResult::Ok)
        return {.result = code(result)};
    return {.result = code(result), .skillId = skillId, .skillLevel = level};
}

ReplaceTalentReply replaceTalent(Account& account, const ReplaceTalentRequest& request)
{
    // The hero is looked up first, so an id that the account doesn't have gives NoOffer and never
    // reaches the player's check.
    TalentResult result =
        account.hero(request.heroId) ? account.player().ReplaceTalentSkillCheck(request.heroId) : TalentResult::NoOffer;
    if (result == TalentResult::Ok)
        result = account.player().ReplaceTalentSkillResult(request.heroId);
    return {.result = code(result), .heroId = request.heroId};
}

SetMinorResistReply setResist(Account& account, const SetMinorResistRequest& request)
{
    const MinorResistChoice& choice = request.choice;
    Player& player = account.player();
    eMinorResistResult result = player.minorResistSetCheck(choice.heroId, choice.type, choice.payment, choice.kind);
    if (result == eMinorResistResult::Ok)
        result = player.minorResistSetResult(choice.heroId, choice.type, choice.payment, choice.kind);
    // The choice goes back unchanged on failure too, so the client can tell which request the code
    // belongs to.
    return {.choice = choice, .result = code(result)};
}

// Runs like setResist, but through the pair of calls that raises a property.
MinorResistUpReply raiseResist(Account& account, const MinorResistUpRequest& request)
{
    const MinorResistChoice& choice = request.choice;
    Player& player = account.player();
    eMinorResistResult result = player.minorResistUpCheck(choice.heroId, choice.type, choice.payment, choice.kind);
    if (result == eMinorResistResult::Ok)
        result = player.minorResistUpResult(choice.heroId, choice.type, choice.payment, choice.kind);
    return {.choice = choice, .result = code(result)};
}

const Area area = Area().answer(drawTalent).answer(replaceTalent).answer(setResist).answer(raiseResist);

} // namespace
} // namespace standin
