// The replies about summoning heroes and making them stronger.
#include "replies/Replies.h"

#include "data/player/GuideIds.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/hero/growth/CUIHeroTalent.h"
#include "screens/hero/growth/CUIHero_SubProperty.h"
#include "screens/hero/list/CUIHeroList.h"
#include "screens/hero/list/CUIHeroList_Summon.h"
#include "screens/hero/summon/CUIHeroSummonBox.h"
#include "screens/hero/summon/CUITurntable.h"
#include "screens/item/detail/CUIItemDetail.h"
#include "screens/missions/guide/CUINewbieGuide.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/UIGlobalManager.h"

#include <algorithm>
#include <ranges>

using namespace uicontroler;

namespace {

// Applies the server's answers about heroes: summoning, dressing, stars, steps, skills, waking,
// talents and minor resists. A handler commonly checks the result, writes the change into the
// player or hero model and then has the screens redraw, so the model has to change first.
// RespReplaceTalent reverses this for one call because it needs the state from before the change.
// Summoning and dressing also feed the newbie guide, through noteSummonLesson and
// noteDressingLesson, which send flag requests back to the server.
constexpr int kPaidInGameMoney = 1;
constexpr int kSkillRaisedFlag = 819;
constexpr u16 kSkillRaisedCourse = 33;

/// The guide teaches summoning with the stones that these achievements give.
void noteSummonLesson(int heroId)
{
    constexpr int kItemReward = 2;
    // Hero 75 with mission 52 and stone 745, for example, leads to flag 680, but only while hero
    // 75 is also the leader. Hero 42 counts whoever leads and gives flag 681.
    constexpr struct {
        int hero, mission, stone;
        bool asLeader;
        u16 flag;
    } kLessons[] = {{75, 52, 745, true, 680}, {76, 302, 746, true, 680}, {42, 53, 712, false, 681}};

    const Player& player = GameObjs::player();
    // A lesson counts only if the mission table pays exactly this stone as its first reward and
    // the mission's own flag is set on the player. If the table changes, the lesson drops out
    // instead of setting a flag for a stone that was not given.
    for (const auto& lesson : kLessons) {
        const auto* mission = TABLES::Mission::find(lesson.mission);
        if (lesson.hero == heroId && (!lesson.asLeader || player.leadHeroId() == heroId) && mission &&
            mission->rewards[0].kind == kItemReward && mission->rewards[0].value == lesson.stone &&
            player.GetGameFlag(mission->flag))
            BATCH_COMMAND(RequestSetSpecFlag, lesson.flag, true);
    }
}

/// Ends the dressing lesson's step together with what screens listen for on it, which would otherwise act twice on
/// one touch once the step comes again and its screen listens anew.
void endLessonStep()
{
    CUINewbieGuide::getInstance()->closeUI(true);
}

/// False while the guide teaches to dress the starter hero and this piece went elsewhere: the hero page then stays as
/// it is.
bool noteDressingLesson(const Hero& hero)
{
    const int step = GameObjs::player().GetNewbieGuideStep();
    // A piece worn by whichever hero completes this step; the hero is looked at only in the step
    // below.
    if (step == GuideFlag::FirstItemWorn) {
        BATCH_COMMAND(RequestSetSpecFlag, GuideFlag::FirstItemWorn, true);
        endLessonStep();
    } else if (step == GuideFlag::AllItemsWorn) {
        // False is returned for another hero and also while the progress has not reached (1, 2).
        // The piece is already in the model by then; the caller only skips its screen updates.
        if (hero.GetID() != GuideHero::Starter ||
            !GameObjs::player().levelInfo().getLevelProgress(LevelType::Normal).hasReached(1, 2))
            return false;
        endLessonStep();
        // The stored states alone: a slot counts as dressed whatever its step's records say of it.
        const auto dressed = [&hero](int slot) { return hero.GetOriginEquipState(slot) != 0; };
        // The lesson's step ends with each piece, but the flag is requested only when no slot from
        // 0 to kEquipSlotCount - 1 holds 0. With one slot still empty, the next dressing reply
        // checks again.
        if (std::ranges::all_of(std::views::iota(0, kEquipSlotCount), dressed))
            BATCH_COMMAND(RequestSetSpecFlag, GuideFlag::AllItemsWorn, true);
    }
    return true;
}

} // namespace

// Both the server and the model can refuse a summon, and the screens open only if neither does. A
// nonzero result ends the test early, so the model is not called at all for a refusal.
void RespHeroSummon(const HeroSummonReply& reply)
{
    if (reply.result != 0 || GameObjs::player().HeroSummonResult(reply.heroId) != StoneSummonResult::Ok)
        return;
    CUIHeroList::getInstance()->heroSummon(reply.heroId);
    CUIHeroList_Summon::getInstance()->openUI(reply.heroId);
    noteSummonLesson(reply.heroId);
}

void RespHeroBox(const MSG_HEROBOX_GTOC& reply)
{
    using enum EHeroBoxType;
    const EHeroBoxType kind = reply.boxKind;
    // These five kinds go to the turntable only once the guide is done. During the guide they go
    // to the summon box, like the remaining kinds. The result is passed on untested, so the
    // receiving screen gets failures as well.
    const bool onWheel = kind == BronzeFreeOne || kind == GoldenFreeOne || kind == TurnHero || kind == GoldMoneyBox ||
                         kind == CrystalBox;
    if (onWheel && GameObjs::player().GetNewbieGuideStep() == kNewbieGuideDone)
        return CUITurntable::getInstance()->recieveSummonResult(reply);
    CUIHeroSummonBox::getInstance()->recieveSummonResult(reply);
}

void RespHeroEquipItem(const HeroEquipItemReply& reply)
{
    Hero* hero = ownedHero(reply.heroId);
    if (reply.result != 0 || !hero)
        return;
    // The model is dressed first because noteDressingLesson reads the hero's slots and must find
    // the new piece there to see that the set is complete.
    hero->DressEquipResult(eHEROEQUIPITEM_RESULT::Ok, reply.slot, reply.itemId);
    if (!noteDressingLesson(*hero))
        return;
    CUIHeroInfo::getInstance()->updateAllData();
    // The animation belongs to the piece the page noted last; a reply for a different item
    // refreshes the page without it.
    if (CUIHeroInfo::getInstance()->getLastEquipID() == reply.itemId)
        CUIHeroInfo::getInstance()->playEquipPlusAnimation();
    CUIItemDetail::getInstance()->closeUI();
}

void RespHeroStarUp(const HeroStarUpReply& reply)
{
    const eHEROSTARUP_RESULT result{+reply.result};
    // A refusal needs no hero, so its message comes before the lookup. A success for a hero that
    // is not owned changes nothing and shows nothing.
    if (result != eHEROSTARUP_RESULT::Ok)
        return CUIHeroInfo::getInstance()->showHeroStarUpMsg(result);
    Hero* hero = ownedHero(reply.heroId);
    if (!hero)
        return;
    hero->IncStarLvResult(result, reply.star);
    // The celebration starts before the page shows the new star.
    CUIHeroInfo::getInstance()->showHeroStarUpMsg(result);
    CUIHeroInfo::getInstance()->updateAllData();
}

void RespHeroStepUp(const HeroStepUpReply& reply)
{
    const eHEROADVANCED_RESULT result{+reply.result};
    if (result == eHEROADVANCED_RESULT::Ok) {
        Hero* hero = ownedHero(reply.heroId);
        if (!hero)
            return;
        hero->IncStepLvResult(result, reply.step);
        CUIHeroInfo::getInstance()->updateAllData();

        // Collected by item id, so the order of the refunds does not matter. An item that was not
        // refunded reads as 0 below, and a later entry for the same item replaces the earlier one.
        std::map<int, int> refunds;
        for (const ItemProtocolTypes& refund : reply.refunds)
            refunds[refund.itemId] = refund.count;
        CUIHeroInfo::getInstance()->setReimburseCount(refunds[kSmallMagicItem], refunds[kLargeMagicItem]);
    }
    // Shown for success and refusal alike, and on success only after the refund counts are set.
    // The early return for a hero that is not owned skips it.
    CUIHeroInfo::getInstance()->showHeroStepUpMsg(result);
}

void RespHeroSkillLvUp(const HeroSkillLvUpReply& reply)
{
    const eHEROSKILLUP_RESULT result{+reply.result};
    if (Hero* hero = ownedHero(reply.heroId); hero && result == eHEROSKILLUP_RESULT::Ok) {
        hero->IncSkillLvUpResult(reply.slot);
        const auto* skill = TABLES::SkillData::find(hero->GetSkillId(reply.slot));
        // The course is reported only for a skill paid with in-game money and only while the flag
        // is unset. The answer arrives in RespLogCourse, which sets the flag named by the course's
        // table row.
        if (skill && skill->costCurrency == kPaidInGameMoney && !GameObjs::player().GetGameFlag(kSkillRaisedFlag))
            BATCH_COMMAND(RequestLogCourse, kSkillRaisedCourse);
    }
    // From here on the steps run for each result, even without an owned hero, so the page's
    // temporary count for the slot is reduced whether or not the skill rose.
    CUIHeroInfo* page = CUIHeroInfo::getInstance();
    page->showSkillUpError(result);
    UIGlobalManager::getInstance()->dispatchRedPointEvent(ERedPointEvent::Player);
    page->deltmpSkillLvUpCount(reply.slot);
    page->updateSkillData();
}

void RespHeroWakeUp(const HeroWakeUpReply& reply)
{
    Hero* hero = ownedHero(reply.heroId);
    if (reply.result != 0 || !hero)
        return;
    // No level is taken from the reply here, unlike for stars and steps, where the server's number
    // is handed to the model.
    hero->IncWakeupLvResult();
    CUIHeroInfo::getInstance()->updateAllData();
}

void RespGetHeroTalent(const GetHeroTalentReply& reply)
{
    const TalentResult result{+reply.result};
    CUIHeroTalent* screen = CUIHeroTalent::getInstance();
    if (result != TalentResult::Ok)
        return screen->showGetTalentResult(result);
    // The drawn talent is kept in the model, where RespReplaceTalent finds it again through
    // offeredTalentSkill.
    GameObjs::player().GetTalentSkillResult(reply.skillId, reply.skillLevel);
    screen->updateDiamonds();
    screen->setHeroTalentInfo(reply.skillId, reply.skillLevel);
}

void RespReplaceTalent(const ReplaceTalentReply& reply)
{
    const TalentResult result{+reply.result};
    CUIHeroTalent* screen = CUIHeroTalent::getInstance();
    if (result != TalentResult::Ok)
        return screen->showReplaceTalentResult(result);
    // Shown first, while the model still holds the drawn talent.
    screen->setHaveSkillInfo(GameObjs::player().offeredTalentSkill());
    GameObjs::player().ReplaceTalentSkillResult(reply.heroId);
    // Skill 0 at level 0 takes the place of the drawn talent that RespGetHeroTalent showed with
    // the same call.
    screen->setHeroTalentInfo(0, 0);
}

namespace {

// The two replies are different types with the same result and choice fields, hence the template.
// The member pointer picks the model's call, so setting and raising share one order: error message
// or model change, then animation, then redraw.
template <class Reply>
void answerMinorResist(const Reply& reply, eMinorResistResult (Player::*apply)(u16, u8, u8, u8))
{
    const eMinorResistResult result{+reply.result};
    CUIHero_SubProperty* screen = CUIHero_SubProperty::getInstance();
    if (result != eMinorResistResult::Ok)
        return screen->showSubPropertyError(result);
    const MinorResistChoice& choice = reply.choice;
    (GameObjs::player().*apply)(choice.heroId, choice.type, choice.payment, choice.kind);
    screen->playUpAnimation();
    screen->updateData();
}

} // namespace

void RespSetMinorResist(const SetMinorResistReply& reply)
{
    answerMinorResist(reply, &Player::minorResistSetResult);
}

void RespMinorResistUp(const MinorResistUpReply& reply)
{
    answerMinorResist(reply, &Player::minorResistUpResult);
}
