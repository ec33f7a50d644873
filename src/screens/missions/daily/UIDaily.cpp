/*
 * Runs the tab bar of the daily page and links its four pages to the game's data. Choosing a tab
 * goes through styleTabs, initPageLayout and controlPage in that order, since a page has to exist
 * before it can be shown. The pages receive their data and actions as handlers bound to CUIDaily.
 * updateUI carries later changes to the red points and to the pages built so far, and setOnActive
 * lets the guide press the achievements tab through the same path as a finger.
 */
#include "screens/missions/daily/UIDaily.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/missions/daily/CUIDaily.h"
#include "screens/missions/daily/UIDailyMission.h"
#include "screens/missions/daily/UINormalMission.h"
#include "screens/missions/daily/UIRewards.h"
#include "screens/missions/daily/UITitle.h"
#include "session/GameObjs.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/dialogs/CUIShowReward.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/UIItemCom.h"

#include <fmt/format.h>

namespace {

using uicontroler::CUIDaily;

enum class Word { MissionsTab = 151, LoginTab = 906, TitlesTab = 867, AchievementsTab = 167 };
// Indexed by tab number, so the order has to match EPageType.
constexpr Word kTabWords[] = {Word::MissionsTab, Word::LoginTab, Word::TitlesTab, Word::AchievementsTab};

constexpr int kPageZ = 5;
constexpr float kItemScale = 0.6f;
// The guide steps that wait for the achievements tab, and those that the tab starts.
constexpr int kStepsToTab[] = {78, 85, 93};
constexpr int kStepsOfTab[] = {79, 86, 94};

using RewardKind = UIShowReward::Kind;

// Fixes the table argument, so that the function has the shape both mission pages expect for their
// fillSlots handler.
void fillMissionSlots(int mission, const std::vector<engine::Widget*>& slots, const std::vector<engine::Text*>& texts)
{
    UIDaily::setMissionBonusImgText(UIDaily::ETableType::Mission, mission, slots, texts);
}

} // namespace

constexpr float kBandBottom = 170; // what the tabs and the pages fill on the design screen
constexpr float kBandTop = 976;

UIDaily::UIDaily() : View("GUI/UI_Daily/Daily.ExportJson")
{
    blockTouches();
    for (int i = 0; i < 4; ++i) {
        // The layout numbers its nodes from 1 while the tabs count from 0: tab 0 uses
        // PageBtn_001_1, Word_1 and UI_000_045_1.
        const int n = i + 1;
        Tab& tab = tabs_[i];
        tab.button = find<engine::Button>(fmt::format("PageBtn_001_{}", n));
        tab.label = text(fmt::format("Word_{}", n));
        tab.redPoint = find<engine::ImageView>(fmt::format("UI_000_045_{}", n));
        // Stays hidden until updateUI has asked whether something is waiting behind the tab.
        tab.redPoint->setVisible(false);
        onTouchPhase(tab.button, [this, i](engine::TouchPhase phase) { touchPageBtn(i, phase); });
        setWord(tab.label, kTabWords[i]);
        setPicture(tab.redPoint, "UI_000_045.pkm");
    }
    loadPictures({"UI_000_049", "Frame_071", "Frame_003"});
    // On a short screen the tabs and the pages below them shrink clear of the button bar and the chat's talk button.
    uicommon::shrinkPageBetweenTheBars(root(), kBandBottom, kBandTop, uicommon::talkButtonLowering(),
                                       {"PageBack", "Frame_070"});
    styleTabs(Missions);
    initPageLayout(Missions);
    controlPage(Missions);
}

void UIDaily::styleTabs(int chosen)
{
    for (int i = 0; i < 4; ++i)
        styleTab(tabs_[i].button, tabs_[i].label, i == chosen);
}

void UIDaily::touchPageBtn(int page, engine::TouchPhase phase)
{
    // Only a finished touch chooses the tab; the press and the moves before it change nothing
    // here.
    if (phase != engine::TouchPhase::Ended)
        return;
    styleTabs(page);
    initPageLayout(page);
    controlPage(page);
}

void UIDaily::initPageLayout(int page)
{
    auto* daily = CUIDaily::getInstance();
    Tab& tab = tabs_[page];
    // A page is made once and kept, so coming back to a tab finds it as it was left.
    if (!tab.page) {
        switch (page) {
        case Missions:
            // The page is stored twice: as a plain widget in the tab for showing and hiding, and
            // under its own type for the calls that updateUI makes.
            tab.page = missions_ = engine::make<UIDailyMission>(UIDailyMission::Handlers{
                .teamLevel = [daily] { return daily->getTeamLv(); },
                .vipLevel = [daily] { return daily->getVipLv(); },
                .counter = CUIDaily::getMissionCounter,
                .taken = CUIDaily::whetherMissionGot,
                .fillSlots = fillMissionSlots,
                .go = [daily](int mission) { daily->goMission(mission); },
                .take = [daily](int mission) { daily->getDailyMissionBonus(mission); },
            });
            break;
        case LoginRewards:
            tab.page = rewards_ = engine::make<UIRewards>(UIRewards::Handlers{
                .month = CUIDaily::GetMonth,
                .claimed = CUIDaily::GetRawartstate,
                .doubleClaimed = CUIDaily::GetVIPRawartstate,
                .loginCount = CUIDaily::GetLoginCount,
                .claim = [daily] { return daily->GetReward(); },
            });
            break;
        case Titles:
            tab.page = titles_ = engine::make<UITitle>(UITitle::Handlers{
                .rank = CUIDaily::getTitleRank,
                .takenToday = CUIDaily::getDayGetFlag,
                .take = [daily] { daily->getBonus(); },
                .totalPower = CUIDaily::getTotalPower,
            });
            break;
        default:
            tab.page = achievements_ = engine::make<UINormalMission>(UINormalMission::Handlers{
                .progress = CUIDaily::returnSpecialMissionCounter,
                .done = CUIDaily::returnMissionIsDone,
                .fillSlots = fillMissionSlots,
                .take = [daily](int mission) { daily->getMissionBonus(mission); },
            });
            break;
        }
        root()->addChild(tab.page, kPageZ);
    }
    // Unlike the other pages, the achievements are refreshed at every choice of the tab, not only
    // when built. The page must already exist here, as achievements_ is used without a test.
    if (page == Achievements) {
        uicontroler::guide().activeNewbieGuide(kStepsOfTab);
        achievements_->updateMissionInfo();
    }
    page_ = page;
}

void UIDaily::controlPage(int page)
{
    // Tabs that have not been chosen yet have no page and are skipped.
    for (int i = 0; i < 4; ++i)
        if (tabs_[i].page)
            tabs_[i].page->setVisible(i == page);
}

void UIDaily::updateUI()
{
    const std::pair<int, bool (*)()> redPoints[] = {{Missions, CUIDaily::isShowDailyMissionRedPt},
                                                    {Achievements, CUIDaily::isShowNormalMissionRedPt},
                                                    {Titles, CUIDaily::isShowTitleRedPt},
                                                    {LoginRewards, CUIDaily::isShowRewardRedPt}};
    // Each check becomes a task of its own, because some walk hundreds of mission ids. The page
    // and the function are captured by value, since the local array is gone by the time a task
    // runs.
    for (const auto& [page, lit] : redPoints)
        queueTask(this, [this, page = page, lit = lit] { tabs_[page].redPoint->setVisible(lit()); });
    // Goes through noteModelChanged and not straight to the refresh, so that a new day still
    // waiting for the server's data can rebuild the list.
    if (missions_)
        missions_->noteModelChanged();
    if (titles_)
        titles_->updateTitleInfo();
    if (achievements_)
        achievements_->updateMissionInfo();
    if (rewards_)
        rewards_->UpdateInfo();
}

void UIDaily::setOnActive()
{
    const int waiting = uicontroler::guide().getWaitForSetNewbieGuideType();
    // Nothing to point at when the achievements are already open or when the guide is waiting for
    // some other step.
    if (page_ == Achievements || std::ranges::count(kStepsToTab, waiting) == 0)
        return;
    engine::Node* const targets[] = {tabs_[Achievements].button, text("Word_4"), tabs_[Achievements].redPoint};
    uicommon::UICommon::pointGuideAt(targets, [this](engine::TouchPhase phase) {
        // The guide's finger lights the tab as a finger of the player's own would.
        if (phase != engine::TouchPhase::Moved)
            tabs_[Achievements].button->setHighlighted(phase == engine::TouchPhase::Began);
        // Forwards every phase, but the page changes only on Ended, just as with a real touch.
        touchPageBtn(Achievements, phase);
        if (phase == engine::TouchPhase::Ended)
            AudioManager::getInstance()->playEffsound_ui_click();
    });
}

void UIDaily::setMissionBonusImgText(ETableType table, int mission, const std::vector<engine::Widget*>& slots,
                                     const std::vector<engine::Text*>& texts)
{
    // Any table other than Mission gives no record, which leaves the slots untouched.
    const auto* record = table == ETableType::Mission ? TABLES::Mission::find(mission) : nullptr;
    if (!record)
        return;
    // The shortest of the three lists sets the limit. Slots beyond it keep their state, so a
    // mission with two rewards does not change a third slot.
    for (std::size_t i = 0; i < slots.size() && i < record->rewards.size() && i < texts.size(); ++i) {
        const TABLES::MissionReward& reward = record->rewards[i];
        engine::Widget* slot = slots[i];
        // Either zero marks an empty reward, and the picture and its text are hidden together.
        if (reward.kind == 0 || reward.value == 0) {
            slot->setVisible(false);
            texts[i]->setVisible(false);
            continue;
        }
        int amount = reward.amount;
        const auto kind = static_cast<RewardKind>(reward.kind);
        if (kind == RewardKind::HeroCard || kind == RewardKind::Item) {
            // A new cell is added at each call and none is removed, so a slot is meant to be
            // filled once.
            auto* cell = UIItemCom::create();
            cell->setByItemID(reward.value);
            cell->setScale(kItemScale);
            const engine::Size size = slot->getContentSize();
            // Shifts the cell by half the slot's scaled size: a slot of 50 by 50 at scale 0.5
            // gives -12.5 on both axes.
            cell->setPosition(engine::Vec2(-size.width / 2, -size.height / 2) * slot->getScale());
            // Relies on the order of the kinds. The picture is chosen by the value, padded to
            // three digits: 4 becomes UI_053_004.pkm.
            slot->addChild(cell);
        } else if (kind <= RewardKind::RedCrystals) { // the last kind that has a picture of its own
            ::setPicture(slot, fmt::format("UI_053_{:03d}.pkm", reward.value.get()));
            if (kind == RewardKind::SweepTickets) {
                // A player at VIP level 0 is shown the tickets of level 1; a level without a
                // record shows X0.
                const int level = std::max<int>(GameObjs::player().GetVipLv(), 1);
                const auto* vip = TABLES::VIP::find(level);
                amount = vip ? static_cast<int>(vip->dailySweepTickets) : 0;
            }
        } else {
            // The remaining kinds get no picture and no amount of their own here, so the text
            // reads X0.
            amount = 0;
        }
        slot->setVisible(true);
        texts[i]->setText(fmt::format("X{}", amount));
        texts[i]->setVisible(true);
    }
}
