// CUIHeroInfo: opening, paging through the heroes, and the ways to other screens.

#include "screens/hero/detail/CUIHeroInfo.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "screens/campaign/formation/CUIBuffInfo.h"
#include "screens/hero/detail/HeroPopups.h"
#include "screens/hero/detail/UIHeroInfo.h"
#include "screens/hero/growth/CUIHeroExpLvUp.h"
#include "screens/hero/growth/CUIHero_SubProperty.h"
#include "screens/item/detail/CUIItemDetail.h"
#include "screens/item/mix/CUIItemSearch.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/GuidePort.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

namespace act = engine::act;

constexpr WordId kNothingFurtherWord = 369;
constexpr int kInfoBarKind = 5;
// Both ends belong to the range of source words whose items open the search screen instead of the
// item detail.
constexpr int kFirstSearchedSource = 27021;
constexpr int kLastSearchedSource = 27030;

constexpr int kGuideSteps[] = {18, 21, 111, 49, 50};
constexpr int kStepUpGuideStep = 42;
constexpr int kSkillsShownStep = 50;
constexpr u16 kSkillsShownFlag = 663;

// Leaving out heroes that are not owned is also what sortSummonIDs needs, as it reads every hero
// without a check.
std::vector<int> getSummonIDs()
{
    std::vector<int> ids;
    for (const auto& record : TABLES::Hero::all())
        if (record.hidden != 1 && ownedHero(record.id))
            ids.push_back(record.id);
    sortSummonIDs(ids);
    return ids;
}

// Builds one skill's row. Level-ups still waiting in the batch are added to the level, so a skill
// at 12 with two pending reads 14 before any answer is in.
HeroSkillInfo skillRow(const Hero& hero, SkillKindIndex slot, int pending)
{
    const SkillInfo& skill = *hero.GetSkillInfo(slot);
    // Special skills are unlocked by a condition on the player, the others by the skill's own
    // state.
    const bool enabled = isSpecialSkill(slot)
                             ? CheckCommonValueCondition(&GameObjs::player(), conditionOfSpecialSkill(slot))
                             : skill.IsEnable();
    if (slot == SkillKindIndex::RuneGroup && skill.skillId() == 0) { // the one that a set of stones would bring
        constexpr HeroSkillInfo kUnknown{SkillKindIndex::RuneGroup, 1, 1, 1, false};
        // The hero's last listed skill stands in for the group skill; kUnknown covers an id that
        // the table lacks.
        const auto* promised = TABLES::SkillData::find(hero.record()->skills.back());
        return promised ? HeroSkillInfo{slot, promised->id, 1 - promised->levelOffset, 0, enabled} : kUnknown;
    }
    return {slot, skill.skillId(), skill.GetDisplayLv() + pending, skill.bonusLevel(), enabled};
}

/// An owned hero whose step and stars the tables describe.
bool canShow(int heroId)
{
    const Hero* hero = ownedHero(heroId);
    return hero && !getHeroEquipStatus(*hero).empty() && !getHeroProperty(*hero).empty();
}

// Opens the requirements of the level after the present one. A hero at the last level asks for one
// beyond it and gets the toast.
void openRequirements(CUIHeroInfo_StepList::EDetailType type, int heroId, int next, int last)
{
    if (next > last)
        showToast(kNothingFurtherWord);
    else
        CUIHeroInfo_StepList::getInstance()->openUI(type, heroId, next);
}

} // namespace

// Dereferences without a check, so heroId_ must name an owned hero. openUI and makeView make sure
// of it through canShow, updateAllData through ownedHero.
Hero& CUIHeroInfo::hero() const
{
    return *ownedHero(heroId_);
}

int CUIHeroInfo::getHeroStep(int heroId)
{
    const Hero* hero = ownedHero(heroId);
    return hero ? hero->GetStepLv() : 0;
}

// A hero that cannot be shown is turned away before anything changes. The very first opening, with
// heroId_ still 0, does not count as a change of hero.
bool CUIHeroInfo::openUI(int heroId)
{
    if (!canShow(heroId))
        return false;
    if (heroId != heroId_ && heroId_ >= 1)
        heroChanged_ = true;
    // Set before the screen opens because makeView reads it; put back if opening fails.
    const int previous = std::exchange(heroId_, heroId);
    settings().infoBarKind = kInfoBarKind;
    setShowInfoBar(true);
    if (Screen::openUI())
        return true;
    heroChanged_ = false;
    heroId_ = previous;
    return false;
}

engine::Node* CUIHeroInfo::makeView()
{
    using enum CUIHeroInfo_StepList::EDetailType;
    if (!canShow(heroId_))
        return nullptr;
    // A flag left set from an earlier view would make slide() return at once on the new one.
    sliding_ = false;
    // The handlers read heroId_ when they are called, so the same view goes on working after
    // slide() has changed the hero.
    return engine::make<UIHeroInfo>(UIHeroInfo::Handlers{
        .stepUp = [this] { onTouchHeroStepUpBtn(); },
        .starUp = [this] { onTouchHeroStarUpBtn(); },
        .stepDetail = [this] { openRequirements(Step, heroId_, hero().GetStepLv() + 1, kMaxHeroStep); },
        .starDetail = [this] { openRequirements(Star, heroId_, hero().GetStarLv() + 1, kMaxHeroStar - 1); },
        .feed = [this] { CUIHeroExpLvUp::getInstance()->openUI(heroId_); },
        .friendship = [this] { onTouchFriendshipBtn(); },
        .subProperty = [this] { openSubPropertyUI(heroId_); },
        .card = [this] { CUIHeroCard::getInstance()->openUI(heroId_); },
        .previous = [this] { slide(-1); },
        .next = [this] { slide(1); },
        .skill = [this](SkillKindIndex slot) { onTouchSkillUpBtn(slot); },
        .equipment = [this](int slot) { onTouchEquipItem(slot); },
        .starItem = [this](int itemId) { onTouchStarUpItem(itemId); },
        .pageTurned = [this](HeroPage left) { onPageTurned(left); },
    });
}

bool CUIHeroInfo::createUI()
{
    if (!Screen::createUI())
        return false;
    view()->setVisible(isOnTop());
    return true;
}

void CUIHeroInfo::reloadUIData()
{
    // Releases the lock that onTouchEquipItem sets when it opens the item detail.
    view()->unLockUI();
    if (std::exchange(heroChanged_, false))
        resetAllData();
    else
        updateAllData();
}

void CUIHeroInfo::setRefresh()
{
    // Asked on its own line so that both changes are taken on every call; inside the || it would
    // be skipped whenever the player had changed too.
    const bool heroChanged = takeChange(PlayerDataKind::Hero);
    if (takeChange(PlayerDataKind::Player) || heroChanged)
        updateAllData();
}

void CUIHeroInfo::showHero()
{
    std::vector<HeroSkillInfo> skills;
    // Index 0 and LeaderSuper get no row. Only the skill being raised carries pending levels,
    // since a batch holds one skill.
    for (int index = 1; index < kSkillSlotCount; ++index)
        if (const SkillKindIndex slot{index}; slot != SkillKindIndex::LeaderSuper)
            skills.push_back(skillRow(hero(), slot, slot == raisedSkill_ ? pendingSkillLevelUps_ : 0));
    view()->update(hero(), skills);
}

void CUIHeroInfo::updateAllData()
{
    // A page under another screen is refreshed when it comes back on top.
    if (!view() || !ownedHero(heroId_) || !isOnTop())
        return;
    showHero();
    guide().activeNewbieGuide(kGuideSteps);
    // A list cut short by a slot without an item can never reach the full count, so this guide
    // step waits for every slot to be worn.
    if (std::ranges::count(getHeroEquipStatus(hero()), EHeroEquipStatus::Worn, &EquipSlot::status) == kEquipSlotCount)
        guide().activeNewbieGuide(std::array{kStepUpGuideStep});
    view()->setOnActive();
    if (guide().getWaitForSetNewbieGuideType() == kSkillsShownStep) {
        guide().setGuideObjects({});
        // Only queued here; it goes out with the next flush, which resetAllData does right after
        // this update.
        BATCH_COMMAND(RequestSetSpecFlag, kSkillsShownFlag, true);
    }
}

void CUIHeroInfo::resetAllData()
{
    updateAllData();
    GameLogic::Instance().FlushBatchCommand();
}

// Leaving the skills page sends the level-ups collected there.
void CUIHeroInfo::onPageTurned(HeroPage left)
{
    if (left == HeroPage::Skills)
        GameLogic::Instance().FlushBatchCommand();
    guide().checkNewbieStatus(this);
    updateAllData();
}

int CUIHeroInfo::getNowPage() const
{
    return view() ? static_cast<int>(view()->page()) : -1;
}

// One call closes one layer: the star-up panel, else the step-up panel, else the page itself.
void CUIHeroInfo::closeUI()
{
    if (view() && view()->isHeroStarupUIOpen())
        return view()->closeStarUpUI();
    if (view() && view()->isHeroStepupUIOpen())
        return view()->closeStepUpUI();
    Screen::closeUI();
    // Reached only when the page itself closes, so shutting a panel does not yet tell the list
    // that the page was left.
    afterSummonOpenUI_ = afterSummonFlag_;
}

void CUIHeroInfo::notifyCloseUI()
{
    // The waiting level-ups are still sent. Answers that come in later find the count at 0, and
    // deltmpSkillLvUpCount leaves it there.
    pendingSkillLevelUps_ = 0;
    GameLogic::Instance().FlushBatchCommand();
}

// Passing true does not raise afterSummonOpenUI_, which waits for closeUI; passing false clears
// both.
void CUIHeroInfo::setAfterSummonFlag(bool summoned)
{
    afterSummonFlag_ = summoned;
    afterSummonOpenUI_ = afterSummonOpenUI_ && summoned;
}

// Turns to the neighbouring hero in the sorted list, going round at both ends.
void CUIHeroInfo::slide(int direction)
{
    // With level-ups pending, the tap only sends them and the page stays; they belong to the hero
    // now shown.
    if (pendingSkillLevelUps_ > 0)
        return GameLogic::Instance().FlushBatchCommand();
    const std::vector<int> ids = getSummonIDs();
    // The empty list is tested first, so that sliding_ is not left set when no slide starts.
    if (ids.empty() || std::exchange(sliding_, true))
        return;
    const auto count = std::ssize(ids);
    // A hero missing from the list gives count, which the remainder turns into place 0.
    const auto place = (std::ranges::find(ids, heroId_) - ids.begin()) % count;
    // Adding count keeps the left side from going negative: among five heroes, place 0 and
    // direction -1 give 4, and place 4 with direction 1 gives 0.
    heroId_ = ids[(place + direction + count) % count];

    const auto showInfoBar = [this](bool shown) {
        setShowInfoBar(shown);
        if (auto* bar = dynamic_cast<StandaloneCUI*>(ViewOwner::of(eUIName::InfoBar)))
            bar->handleDisplay();
    };
    // For the next hero the page leaves to x = -700, jumps to 700 and comes back to 0. heroId_ is
    // already the new one, while the widgets are refilled by the last action.
    const engine::Vec2 away(-700.0f * direction, 0);
    showInfoBar(false);
    view()->runAction(act::sequence(
        {act::moveTo(0.1f, away), act::moveTo(0, -away), act::moveTo(0.1f, {0, 0}), act::call([this, showInfoBar] {
             resetAllData();
             showInfoBar(true);
             sliding_ = false;
         })}));
}

// Works from touchedEquipSlot_, not from the argument. A slot past the end of the list counts as
// Missing.
EHeroEquipStatus CUIHeroInfo::updateCurrentEquipStatus(int /*itemId*/) const
{
    const std::vector<EquipSlot> slots = getHeroEquipStatus(hero());
    return touchedEquipSlot_ < std::ssize(slots) ? slots[touchedEquipSlot_].status : EHeroEquipStatus::Missing;
}

void CUIHeroInfo::onTouchEquipItem(int slot)
{
    // Has to come first, because updateCurrentEquipStatus reads it.
    touchedEquipSlot_ = slot;
    const EHeroEquipStatus status = updateCurrentEquipStatus(0);
    const int itemId = hero().equipItemId(slot);
    CUIItemDetail* detail = CUIItemDetail::getInstance();
    if (status == EHeroEquipStatus::Worn) { // a piece on the hero may still be made again, for another
        detail->openUI(itemId,
                       CUIHeroInfo_StepList::isCanMix(itemId) ? EUIItemDetilType::Mixable : EUIItemDetilType::Plain);
        return;
    }
    detail->openUI(itemId, CUIItemDetail::typeOfStatus(status));
    detail->setEquipIndex(slot);
    // Lets the detail ask again while it is open, since the status follows the bag and the hero's
    // level.
    detail->setUpdateEquipStatusEvent([this](int itemId) { return updateCurrentEquipStatus(itemId); });
    view()->lockUI();
}

// The hero's own soul stone, or an item whose source word is in the searched range, opens the
// search; other items open their detail. Source word 27025 searches, 27031 does not. An item
// without a source record does nothing.
void CUIHeroInfo::onTouchStarUpItem(int itemId)
{
    const auto* source = TABLES::ItemFrom::find(itemId);
    if (!source)
        return;
    const bool searched = source->sourceWord >= kFirstSearchedSource && source->sourceWord <= kLastSearchedSource;
    const bool soulStone = itemId == hero().record()->soulStoneItem;
    if (!soulStone && !searched) {
        CUIItemDetail::getInstance()->openUI(itemId, EUIItemDetilType::StarItem);
        return;
    }
    if (soulStone)
        CUIItemSearch::getInstance()->setHeroID(heroId_);
    CUIItemSearch::getInstance()->openUI(itemId, EUIFROMType::Plain);
}

void CUIHeroInfo::openSubPropertyUI(int heroId)
{
    CUIHero_SubProperty::getInstance()->openUI(heroId);
}

// The buff screen is opened without a hero id; the hero is enrolled alone instead. This replaces
// the player's enrolled heroes and the selected battle.
void CUIHeroInfo::onTouchFriendshipBtn()
{
    Player& player = GameObjs::player();
    player.ClearEnrollHeros();
    player.InsertEnrollHeros(&hero(), 0);
    GameObjs::setSelectBattleData({LevelType::Normal, 1, 1, 1});
    CUIBuffInfo::getInstance()->openUI(CUIBuffInfo::EBuffUIType::Catalogue, 0);
}

} // namespace uicontroler
