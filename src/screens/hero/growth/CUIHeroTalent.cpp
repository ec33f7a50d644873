/*
 * Lets the player draw a talent skill for crystals and put it on the hero shown. The drawn talent
 * belongs to the player and not to a hero, so it stays on offer while touchHero moves between
 * heroes. Both actions run in the same order: a question, the model's check, then the command. The
 * server's replies come back through the show and set methods, which raise a toast or update the
 * open view.
 */
#include "screens/hero/growth/CUIHeroTalent.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/growth/UIHeroTalent.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/HeroRequests.h"
#include "ui/common/Prompts.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

// The key of the draw price in the CommonValue table; the price itself is read at each draw.
constexpr int kPriceValue = 92;
enum Word { kDrawConfirm = 10010, kExchangeConfirm = 55 };

std::vector<int> getAllHeroIDs()
{
    std::vector<int> ids;
    for (const auto& hero : GameObjs::GetPlayerInfoMgr().heroes())
        ids.push_back(static_cast<int>(hero->GetID()));
    return ids;
}

} // namespace

bool CUIHeroTalent::openUI(int heroId)
{
    setShowInfoBar(true);
    if (heroId != heroId_ && heroId_ >= 1)
        heroChanged_ = true;
    heroId_ = heroId;
    // The price question is asked again after each opening.
    firstDrawConfirm_ = true;
    // Each opening builds the screen afresh, with the heroes owned and the talent held by then.
    if (!isOnTop())
        destroyUI();
    return Screen::openUI();
}

engine::Node* CUIHeroTalent::makeView()
{
    // Without an owned hero there is nothing to fill the view with, so none is built.
    if (!ownedHero(heroId_))
        return nullptr;
    auto* view = engine::make<UIHeroTalent>(UIHeroTalent::Handlers{
        .exchange = [this](int) { touchExchangeSkillBtn(); },
        .refresh = [this] { touchRefreshSkill(); },
        .star = getHeroStar,
        .step = getHeroStep,
        .baseValue = [this](int skillId) { return getSkillBaseHarm(skillId); },
        .touchHero = [this](int id) { touchHero(id); },
    });
    view->resetHeroID(heroId_, getHeroLv(heroId_), getHeroStep(heroId_), getHeroHaveSkillID(heroId_), false);
    view->setAllHeros(getAllHeroIDs());
    view->setRealMoney(getRealMoney());
    // One number carries both parts: skill 300 at level 2 is held as 2 * 65536 + 300 = 131372,
    // which splits back into 300 and 2.
    const uint32_t held = getHeroTalentSkill();
    view->setChangeSkillInfo(static_cast<int>(held & 0xFFFF), static_cast<int>(held >> 16));
    return view;
}

void CUIHeroTalent::reloadUIData()
{
    if (!heroChanged_)
        return updateDiamonds();
    view()->setAllHeros(getAllHeroIDs());
    showHero();
}

// Serves a change of hero while the screen is up; it leaves the old content in place when the new
// id is not an owned hero.
void CUIHeroTalent::showHero()
{
    if (ownedHero(heroId_) && view())
        view()->resetHeroID(heroId_, getHeroLv(heroId_), getHeroStep(heroId_), getHeroHaveSkillID(heroId_), true);
}

void CUIHeroTalent::touchHero(int heroId)
{
    heroId_ = heroId;
    showHero();
    updateDiamonds();
}

int CUIHeroTalent::getSkillBaseHarm(int skillId) const
{
    // The talent that the hero already has takes its power from the hero's own slot, which
    // reflects that slot's level. Id 0 stands for an empty slot and must not match here.
    if (const Hero* hero = ownedHero(heroId_); hero && skillId != 0 && skillId == getHeroHaveSkillID(heroId_))
        return hero->GetSkillInfo(SkillKindIndex::Talent)->power();
    const auto* skill = TABLES::SkillData::find(skillId);
    if (!skill)
        return 0;
    // Any other skill is valued at the level of the drawn talent: a base of 100 with 20 per level
    // gives 160 at level 3.
    return skill->basePower + static_cast<int>(getHeroTalentSkill() >> 16) * skill->powerPerLevel;
}

int CUIHeroTalent::getHeroStep(int heroId)
{
    const Hero* hero = ownedHero(heroId);
    return hero ? int{hero->GetStepLv()} : 0;
}

int CUIHeroTalent::getHeroStar(int heroId)
{
    const Hero* hero = ownedHero(heroId);
    return hero ? int{hero->GetStarLv()} : 0;
}

int CUIHeroTalent::getHeroLv(int heroId)
{
    const Hero* hero = ownedHero(heroId);
    return hero ? int{hero->GetLv()} : 0;
}

int CUIHeroTalent::getHeroHaveSkillID(int heroId)
{
    return GameObjs::player().getHeroTalentSkill(static_cast<u16>(heroId));
}

int CUIHeroTalent::getRealMoney()
{
    return static_cast<int>(GameObjs::player().GetRealMoney());
}

uint32_t CUIHeroTalent::getHeroTalentSkill()
{
    const Player& player = GameObjs::player();
    // The level is widened to 32 bits before the shift so that its bits reach the high half.
    return player.offeredTalentSkill() | uint32_t{player.offeredTalentLevel()} << 16;
}

void CUIHeroTalent::touchRefreshSkill()
{
    const auto* price = TABLES::CommonValue::find(kPriceValue);
    if (!price)
        return;
    if (int64_t{getRealMoney()} < price->value)
        return showNotEnoughGemConfirmWindow();
    // Once a draw has been agreed to, later draws of this opening skip the question but still pass
    // the check in askFreshTalent.
    if (!firstDrawConfirm_)
        return askFreshTalent(true);
    cuimessage::CUIMessageBox::getInstance()->show(composeUIWord(kDrawConfirm, static_cast<int>(price->value)),
                                                   [this](bool yes) { askFreshTalent(yes); });
}

void CUIHeroTalent::askFreshTalent(bool yes)
{
    if (!yes)
        return;
    // Cleared by a yes alone, so a player who declines is asked again at the next draw.
    firstDrawConfirm_ = false;
    if (GameObjs::player().GetTalentSkillCheck() != TalentResult::Ok)
        return;
    SEND_COMMAND(RequestGetHeroTalent);
}

// Unlike the draw, the exchange asks every time, since it replaces the hero's talent.
void CUIHeroTalent::touchExchangeSkillBtn()
{
    cuimessage::CUIMessageBox::getInstance()->show(ToWordString(kExchangeConfirm),
                                                   [this](bool yes) { askchangeTalent(yes); });
}

void CUIHeroTalent::askchangeTalent(bool yes)
{
    // The hero is read when the answer comes, and the check and the command use the same one.
    if (!yes || GameObjs::player().ReplaceTalentSkillCheck(heroId_) != TalentResult::Ok)
        return;
    SEND_COMMAND(RequestReplaceTalent, static_cast<u16>(heroId_));
}

void CUIHeroTalent::showGetTalentResult(TalentResult result)
{
    // Success needs no message.
    if (result == TalentResult::Ok)
        return;
    showToast(result == TalentResult::CrystalShort ? "NOT ENOUGH DIAMOND !" : "Get TalentSkill Fail !");
}

void CUIHeroTalent::showReplaceTalentResult(TalentResult result)
{
    if (result != TalentResult::Ok)
        showToast("Replace TalentSkill Fail !");
}

void CUIHeroTalent::setHeroTalentInfo(int skillId, int level)
{
    // A reply can arrive when the screen has no view, so the setters test for one.
    if (view())
        view()->setChangeSkillInfo(skillId, level);
}

void CUIHeroTalent::setHaveSkillInfo(int skillId)
{
    if (view())
        view()->setHaveSkillInfo(skillId);
}

void CUIHeroTalent::updateDiamonds()
{
    if (view())
        view()->setRealMoney(getRealMoney());
}

} // namespace uicontroler

// The opener runs at each jump, so it reads the hero list as it is then and not as it was at
// registration.
void registerHeroGrowthScreens()
{
    // The jump shows the second hero of the list, when there is one.
    ScreenRegistry::instance().addOpener(UIIndex::HeroTalent, [] {
        const auto& heroes = GameObjs::GetPlayerInfoMgr().heroes();
        if (heroes.size() >= 2)
            uicontroler::CUIHeroTalent::getInstance()->openUI(static_cast<int>(heroes[1]->GetID()));
    });
}
