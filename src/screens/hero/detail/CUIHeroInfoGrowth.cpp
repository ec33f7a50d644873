// CUIHeroInfo: the requests that raise a hero, and what their answers show.

#include "screens/hero/detail/CUIHeroInfo.h"

#include "data/tables/Tables.h"
#include "screens/hero/detail/UIHeroInfo.h"
#include "screens/hero/growth/CUIHeroTalent.h"
#include "screens/item/rune/CUIRuneStoneEquip.h"
#include "session/Commands.h"
#include "session/requests/HeroRequests.h"
#include "ui/common/Prompts.h"
#include "ui/core/GuidePort.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/resources/AudioManager.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

enum class Word {
    RefundWarning = 224,
    StepUp = 343,
    StarItemsShort = 392,
    FullStar = 393,
    EquipMissing = 394,
    SkillAtItsLimit = 16980,
    SkillLocked = 16981,
    SkillItemShort = 16983,
    BlueCrystalsShort = 16984,
    FullStep = 16985,
};

constexpr int kStepUpPanelGuideStep = 104;

// Pairs a result with the word shown for it. NoSkillPoint and GameMoneyShort are missing here
// because showSkillUpError handles them before it looks at this table.
constexpr Refusal kSkillRefusals[] = {{4, Word::SkillLocked},
                                      {eHEROSKILLUP_RESULT::FullLevel, Word::SkillAtItsLimit},
                                      {eHEROSKILLUP_RESULT::AboveHeroLevel, Word::SkillAtItsLimit},
                                      {eHEROSKILLUP_RESULT::BlueCrystalShort, Word::BlueCrystalsShort},
                                      {eHEROSKILLUP_RESULT::ItemShort, Word::SkillItemShort}};

// Shows why a step-up was refused. The text for missing equipment comes from the caller, as the
// check before the request and the server's answer word it differently. Ok falls to the default
// and shows nothing.
void explain(eHEROADVANCED_RESULT refusal, const std::string& equipMissing)
{
    using enum eHEROADVANCED_RESULT;
    switch (refusal) {
    case NoHeroSetting: return showToast("NO HERO SETTING !");
    case NoHero: return showToast("NO HERO !");
    case NoStepSetting: return showToast("NO ADVANCED SETTING !");
    case EquipMissing: return showToast(equipMissing);
    case FullStep: return showToast(Word::FullStep);
    default: return;
    }
}

} // namespace

void CUIHeroInfo::celebrate()
{
    AudioManager::getInstance()->playEffsound_hero_upgrade();
    AudioManager::getInstance()->playHeroVoice(hero().record()->voice);
}

// ---- Stars.

void CUIHeroInfo::onTouchHeroStarUpBtn()
{
    using enum eHEROSTARUP_RESULT;
    // Locked from the press until the new star's panel opens: the second tap of a double tap would buy a second star,
    // since the first one's answer may already be in and the stones for another still there.
    if (view()->isLocked())
        return;
    // Checked before the lock, so that a refusal leaves the page usable.
    if (refused(hero().IncStarLvCheck(), {{ItemShort, Word::StarItemsShort}, {FullStar, Word::FullStar}}))
        return;
    view()->lockUI();
    SEND_COMMAND(RequestHeroStarUp, heroId_);
}

// The toast does not need the view, which may be gone when the answer comes. A failure releases
// the lock taken at the press; a success leaves it to the animation.
void CUIHeroInfo::showHeroStarUpMsg(eHEROSTARUP_RESULT result)
{
    using enum eHEROSTARUP_RESULT;
    if (result != Ok)
        showToast(result == ItemShort  ? "Not Enough SoulStones!"
                  : result == FullStar ? "Full Hero Star!"
                                       : "Hero Star Error!");
    if (!view())
        return;
    if (result != Ok)
        return view()->unLockUI();
    view()->delayPlayHeroStarAnimation();
    celebrate();
}

// ---- Equipment and steps.

void CUIHeroInfo::onTouchHeroStepUpBtn()
{
    // Forgets the piece of an earlier press, so that only one dressed by this press can be the
    // last.
    lastEquipId_ = 0;
    if (!TABLES::HeroStep::find(TABLES::THeroStepType::idOf(heroId_, hero().GetStepLv())))
        return showToast("NO HERO SETTING (Table Step Error)!");
    // A press that finds something to wear ends here; the step-up itself takes another press.
    if (dressAll())
        return;
    if (const eHEROADVANCED_RESULT result = hero().IncStepLvCheck(); result != eHEROADVANCED_RESULT::Ok)
        return explain(result, ToWordString(Word::EquipMissing));

    constexpr int kFirstRefundedState = 3;
    // One slot in state 3 or above is enough to ask first: states 1, 1, 3 bring up the warning, 1,
    // 1, 1 go straight to the request. Any answer but yes sends nothing.
    for (int slot = 0; slot < kEquipSlotCount; ++slot)
        if (hero().GetEquipState(slot) >= kFirstRefundedState)
            return cuimessage::CUIMessageBox::getInstance()->show(ToWordString(Word::StepUp),
                                                                  ToWordString(Word::RefundWarning), [this](bool yes) {
                                                                      if (yes)
                                                                          stepUpHero();
                                                                  });
    stepUpHero();
}

// Queues a request for each wearable piece and sends them together. The result tells whether any
// piece was wearable, even if DressEquipCheck then turned it down.
bool CUIHeroInfo::dressAll()
{
    bool any = false;
    for (int slot = 0; const EquipSlot& piece : getHeroEquipStatus(hero())) {
        any |= piece.status == EHeroEquipStatus::Wearable;
        if (piece.status == EHeroEquipStatus::Wearable && hero().DressEquipCheck(slot) == eHEROEQUIPITEM_RESULT::Ok) {
            lastEquipId_ = piece.itemId;
            BATCH_COMMAND(RequestHeroEquipItem, piece.itemId, slot, heroId_);
        }
        // Counts every entry, dressed or not, because the index in the list is the slot number
        // sent.
        ++slot;
    }
    if (any)
        GameLogic::Instance().FlushBatchCommand();
    return any;
}

void CUIHeroInfo::stepUpHero()
{
    // May run from the message box's callback, by which time the view can be gone; the request is
    // sent all the same.
    if (view())
        view()->lockUI();
    SEND_COMMAND(RequestHeroStepUp, heroId_);
}

void CUIHeroInfo::playEquipPlusAnimation()
{
    if (view())
        view()->delayPlayHeroEquipAnimation();
}

void CUIHeroInfo::setReimburseCount(int small, int large)
{
    if (view())
        view()->setReimburseCount(small, large);
}

void CUIHeroInfo::showHeroStepUpMsg(eHEROADVANCED_RESULT result)
{
    explain(result, "NOT ENOUGH EQUIP !");
    if (!view())
        return;
    // A refusal has to release the lock set by stepUpHero, or the page would stay blocked.
    if (result != eHEROADVANCED_RESULT::Ok)
        return view()->unLockUI();
    guide().activeNewbieGuide(std::array{kStepUpPanelGuideStep});
    view()->delayPlayHeroStepAnimation();
    celebrate();
}

// ---- Skills.

void CUIHeroInfo::onTouchSkillUpBtn(SkillKindIndex slot)
{
    if (slot == SkillKindIndex::Talent)
        return openTalentUI();
    if (slot == SkillKindIndex::RuneGroup)
        return void(CUIRuneStoneEquip::getInstance()->openUI(heroId_));
    // The pending count belongs to one skill, so a tap on another only sends the batch and has to
    // be repeated to raise that one.
    if (slot != raisedSkill_ && pendingSkillLevelUps_ > 0)
        return GameLogic::Instance().FlushBatchCommand();

    raisedSkill_ = slot;
    // The hero does not yet hold the pending levels, so the check covers them too: with two
    // waiting, it asks about three.
    if (const auto result = hero().addSkillLvUpCheck(slot, pendingSkillLevelUps_ + 1);
        result != eHEROSKILLUP_RESULT::Ok) {
        showSkillUpError(result);
    } else {
        // Set only for an accepted level-up, so a refused tap does not change whose row is
        // animated.
        animSkillType_ = slot;
        ++pendingSkillLevelUps_;
        BATCH_COMMAND(RequestHeroSkillLvUp, static_cast<u16>(heroId_), slot);
    }
    updateSkillData();
}

void CUIHeroInfo::openTalentUI()
{
    CUIHeroTalent::getInstance()->openUI(heroId_);
}

// Shows the reason for a refusal. When refused() returns false there is none to show, and the row
// of the last accepted skill is animated instead, if there is a view.
void CUIHeroInfo::showSkillUpError(eHEROSKILLUP_RESULT result)
{
    if (result == eHEROSKILLUP_RESULT::NoSkillPoint)
        showToast("NO SKILL POINT !");
    else if (result == eHEROSKILLUP_RESULT::GameMoneyShort)
        showNotEnoughGameMoneyConfirmWindow();
    else if (!refused(result, kSkillRefusals) && view())
        view()->playSkillUpAnimation(animSkillType_);
}

// Takes one level off those that showHero adds to the row, so three pending become two. Another
// skill's answer, or one arriving after notifyCloseUI has cleared the count, changes nothing,
// which keeps it from going below 0.
void CUIHeroInfo::deltmpSkillLvUpCount(SkillKindIndex slot)
{
    if (slot == raisedSkill_ && pendingSkillLevelUps_ > 0)
        --pendingSkillLevelUps_;
}

} // namespace uicontroler
