// Summoning a hero with soul stones, and raising it by equipment, stars, steps, skill levels and waking.
#include "data/hero/Hero.h"
#include "session/frames/HeroFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

HeroSummonReply summon(Account& account, const HeroSummonRequest& request)
{
    // The check decides. The summoning runs only after Ok, and its own result then replaces the
    // check's, so a failure at that second stage reaches the client too.
    StoneSummonResult result = account.player().HeroSummonCheck(request.heroId);
    if (result == StoneSummonResult::Ok)
        result = account.player().HeroSummonResult(request.heroId);
    return {.result = code(result), .heroId = request.heroId};
}

HeroEquipItemReply dress(Account& account, const HeroEquipItemRequest& request)
{
    using enum eHEROEQUIPITEM_RESULT;
    // A hero that the account lacks is answered with NoHero and never dereferenced.
    Hero* hero = account.hero(request.heroId);
    eHEROEQUIPITEM_RESULT result = hero ? hero->DressEquipCheck(request.slot) : NoHero;
    // The client names the item it means to put on. It has to be the one that equipItemId gives
    // for this slot, otherwise the answer is Failed and nothing is dressed.
    if (result == Ok)
        result = hero->equipItemId(request.slot) == request.itemId
                     ? hero->DressEquipResult(Ok, request.slot, request.itemId)
                     : Failed;
    return {.result = code(result), .heroId = request.heroId, .itemId = request.itemId, .slot = request.slot};
}

HeroStarUpReply raiseStar(Account& account, const HeroStarUpRequest& request)
{
    Hero* hero = account.hero(request.heroId);
    // This leaves early because the last line reads the star level from the hero itself.
    if (!hero)
        return {.result = code(eHEROSTARUP_RESULT::NoHero)};
    const eHEROSTARUP_RESULT result = hero->IncStarLvCheck();
    if (result == eHEROSTARUP_RESULT::Ok)
        hero->IncStarLvResult(result);
    // The level is read after IncStarLvResult has run, so a refusal reports the level that the
    // hero still has.
    return {.result = code(result), .heroId = request.heroId, .star = hero->GetStarLv()};
}

HeroStepUpReply raiseStep(Account& account, const HeroStepUpRequest& request)
{
    Hero* hero = account.hero(request.heroId);
    const eHEROADVANCED_RESULT result = hero ? hero->IncStepLvCheck() : eHEROADVANCED_RESULT::NoHero;
    HeroStepUpReply reply{.result = code(result), .heroId = request.heroId};
    if (result != eHEROADVANCED_RESULT::Ok)
        return reply;

    // The refund is measured, not computed: both refund items are counted before and after the
    // step. With 3 held before and 8 after, the reply says 5. The first count must therefore stay
    // above IncStepLvResult.
    const auto held = [&account](int refund) { return account.player().GetItemCount(kRefundItems[refund]); };
    const int before[] = {held(0), held(1)};
    hero->IncStepLvResult(result);
    reply.step = hero->GetStepLv();
    for (const int refund : {0, 1})
        reply.refunds[refund] = {kRefundItems[refund], static_cast<u16>(held(refund) - before[refund])};
    return reply;
}

HeroSkillLvUpReply raiseSkill(Account& account, const HeroSkillLvUpRequest& request)
{
    Hero* hero = account.hero(request.heroId);
    // There is no separate answer for a missing hero here; it is reported as NoSkill.
    eHEROSKILLUP_RESULT result = hero ? hero->IncSkillLvUpCheck(request.slot) : eHEROSKILLUP_RESULT::NoSkill;
    if (result == eHEROSKILLUP_RESULT::Ok)
        result = hero->IncSkillLvUpResult(request.slot);
    return {.result = code(result), .heroId = request.heroId, .slot = request.slot};
}

HeroWakeUpReply wakeUp(Account& account, const HeroWakeUpRequest& request)
{
    Hero* hero = account.hero(request.heroId);
    HeroWakeupResult result = hero ? hero->IncWakeupLvCheck() : HeroWakeupResult::NoHero;
    if (result == HeroWakeupResult::Ok)
        result = hero->IncWakeupLvResult();
    return {.result = code(result), .heroId = request.heroId};
}

// The handlers are local to this file and reached through this list, so a new one has to be added
// here as well.
const Area area =
    Area().answer(summon).answer(dress).answer(raiseStar).answer(raiseStep).answer(raiseSkill).answer(wakeUp);

} // namespace
} // namespace standin
