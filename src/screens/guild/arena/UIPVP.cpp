// UIPVP: the tabs, the opponents' tab, the defence tab, the opponent card and the countdowns.

#include "screens/guild/arena/UIPVP.h"

#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/scene/Viewport.h"
#include "screens/guild/arena/ArenaRules.h"
#include "session/Commands.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

using namespace engine;
using uicommon::UICommon;
using uicontroler::guide;

namespace {

enum class Word {
    Collect = 11,
    Hourly = 44507,
    Pending = 44508,
    PerHour = 44509,
    NextHour = 44510,
    Refresh = 44511,
    Rules = 44512,
    Records = 44513,
    Shop = 44514,
    DefenceCaption = 44516,
    Opponents = 44502,
    Challenges = 44503,
    Defence = 44504,
    Ranking = 44505,
    TokensFull = 44552,
};

constexpr float kPagesBottom = 126; // the pages' band on the design screen
constexpr float kPagesTop = 926;
constexpr int kRowFrame = 50; // the plate of a list row
constexpr int kPages = 3;
constexpr int kOpponents = 3;
constexpr int kEnemyCardZ = 30;
constexpr Vec2 kEnemyCardPlace{0, 400};
constexpr Vec2 kCircleOffset{10, -300};
constexpr float kCircleScale = 0.9f;

constexpr int kGuideChallengesTab = 109; // points at the challenges' tab
constexpr int kGuideChallengesSeen = 110;
constexpr int kGuideSteps[] = {kGuideChallengesSeen};
constexpr u16 kChallengesSeenFlag = 700;

constexpr Caption kCaptions[] = {
    {"Word_1", Word::Opponents},         {"Word_2", Word::Challenges},        {"Word_3", Word::Defence},
    {"Word_4", Word::Ranking},           {"Page_1/Word_3", Word::Collect},    {"Page_1/Word_4", Word::Hourly},
    {"Page_1/Word_5", Word::Pending},    {"Page_1/Word_13", Word::Refresh},   {"Page_1/Word_14", Word::Rules},
    {"Page_1/Word_15", Word::Records},   {"Page_1/Word_16", Word::Shop},      {"Page_1/Word_23", Word::Opponents},
    {"Page_1/Word_24", Word::Opponents}, {"Page_1/Word_25", Word::Opponents}, {"Page_3/Word_2", Word::DefenceCaption},
};

// Joins a widget's base name and its number: "PageBtn_001_" and 2 give "PageBtn_001_2".
std::string numbered(const char* base, int n)
{
    return fmt::format("{}{}", base, n);
}

void showHead(UIHeadCom* head, int icon, int frame)
{
    head->setHeadAndStepLv(icon, UICommon::FrameFlagIDtoPicID(frame), 0);
}

} // namespace

/// On a screen shorter than the design the tabs come down with the top bar, and the pages shrink into the room left
/// above the button bar.
void UIPVP::standBetweenTheBars()
{
    // A cut of zero or less means that the screen has the full design height, and the layout stays
    // as it is.
    const float cut = viewport().cutOff();
    if (cut <= 0)
        return;
    // The talk button stands a little lower under the top bar there, so the tab row goes a little further down.
    const float lower = cut + uicommon::talkButtonLowering();
    // One more than the pages, because the ranking has a tab button but no page here. The negative
    // distance makes moveUp move the widgets down.
    for (int tab = 1; tab <= kPages + 1; ++tab)
        moveUp({numbered("PageBtn_001_", tab), numbered("Word_", tab)}, -lower);
    moveUp("Frame_071", -lower);
    // Only the talk button's extra lowering is passed here, since lower minus cut leaves just
    // that.
    uicommon::shrinkBetweenTheBars(find("UI_000_049"), kPagesBottom, kPagesTop, lower - cut);
    for (const Panel& page : pages_)
        uicommon::shrinkBetweenTheBars(page.root(), kPagesBottom, kPagesTop, lower - cut);
}

UIPVP::UIPVP(Handlers handlers) : View("GUI/UI_PVP/PVP.ExportJson"), handlers_(std::move(handlers))
{
    blockTouches();
    loadPictures({"Frame_071", "UI_000_049"});
    setCaptions(kCaptions);
    find("Word_4")->setColor(kDimTabText);
    for (int tab = 1; tab <= kPages; ++tab) {
        auto* button = find<Button>(numbered("PageBtn_001_", tab));
        button->loadTextures("PageBtn_001_1.pkm", "PageBtn_001_2.pkm", "PageBtn_001_1.pkm", PictureSource::Sheet);
        // The tag repeats the tab's number, from 1 to 3; the guide's callback in setOnActive reads
        // it back to choose the page.
        button->setTag(tab);
        onTap(button, [this, tab] { onTouchPage(tab); });
    }
    // The ranking is a screen of its own, so this tab calls a handler and leaves the current page
    // alone.
    onTap(button("PageBtn_001_4"), [this] { handlers_.ranking(); });

    const Panel& opponents = pages_[0];
    opponents.loadPictures({"Frame_102_1",   "Frame_102_2",   "Frame_102_3",   "Frame_102_4",   "Frame_102_5",
                            "Frame_037_1_1", "Frame_037_1_2", "Frame_037_1_3", "Frame_037_1_4", "Frame_037_1_5",
                            "Frame_037_1_6", "UI_036_001",    "UI_036_002",    "UI_000_096",    "UI_000_063_1",
                            "UI_000_063_2",  "UI_000_097",    "UI_027_004",    "UI_027_005",    "UI_000_095_1",
                            "UI_000_095_2",  "UI_000_070_1",  "UI_000_070_2"});
    for (int n = 1; n <= kOpponents; ++n)
        manager::MyPicManager::loadFrameWithStatus(opponents.image(numbered("Frame_050_", n)), kRowFrame, 1);
    opponents.onTap(opponents.button("Button_055_1"), [this] { handlers_.pvpMoneyDetail(); });
    opponents.onTap(opponents.button("Button_055_2"), [this] { handlers_.gameMoneyDetail(); });
    opponents.onTap(opponents.button("FrameBtn_054_5"), [this] { handlers_.collect(); });
    opponents.onTap(opponents.button("FrameBtn_054_1"), [this] { handlers_.newOpponents(); });
    opponents.onTap(opponents.button("FrameBtn_054_2"), [this] { ShowDescription(); });
    opponents.onTap(opponents.button("FrameBtn_054_3"), [this] { openRecordList(); });
    opponents.onTap(opponents.button("FrameBtn_054_4"), [this] { handlers_.shop(); });
    for (int n = 1; n <= kOpponents; ++n) {
        auto* fight = opponents.button(numbered("FrameBtn_106_", n));
        fight->setTag(n);
        // The number passed on counts from 1, as goToBattleWithPlayer expects, while the heads
        // below use an index from 0.
        opponents.onTap(fight, [this, n] { handlers_.fightPlayer(n); });

        UIHeadCom* head = heads_[n - 1] = UIHeadCom::create();
        head->setTag(n - 1);
        opponents.find(numbered("HeadGrid_", n))->addChild(head);
        // The head listens to touch phases and not to taps, because the card has to vanish when
        // the finger leaves.
        onTouchPhase(head, [this, index = n - 1](TouchPhase phase) { OnOpenEnemyInfoTouchEvent(index, phase); });
    }

    const Panel& defence = pages_[2];
    defence.loadPictures({"UI_000_090", "UI_000_070_1", "UI_000_095_1", "UI_000_097"});
    defence.onTap(defence.button("FrameBtn_054"), [this] { handlers_.deployDefence(); });
    // The holder of the defence seats. The seats keep their place on the formation's ring, so this offset brings the
    // ring from the formation's height down into the page.
    circleNode_ = Layout::create();
    circleNode_->setName("CircleNode");
    circleNode_->setPosition(kCircleOffset);
    circleNode_->setScale(kCircleScale);
    defence.root()->addChild(circleNode_);

    standBetweenTheBars();
    // The second page is set up by a queued task, after the constructor's own work. Until then
    // page2Ready_ keeps the countdown from writing to that page.
    queueTask(this, [this] { setUpPage2(); });
    // This refreshes the current page, so it has to come after the heads and the seat holder are
    // made.
    CleanUp();
    timers().every("countdown", 1, [this] { updateCountdownTimer(); });
}

UIPVP::~UIPVP()
{
    // The popups hang in the scene by themselves; they go with the page.
    for (Panel* popup : {&recordPopup_, &rulesPopup_})
        if (popup->root())
            popup->root()->removeFromParent();
}

// ---- Pages

void UIPVP::setPageIndex(int page)
{
    // A page outside 0 to 2 is ignored, and the current one stays.
    if (page < 0 || page >= kPages)
        return;
    for (int i = 0; i < kPages; ++i) {
        pages_[i].root()->setVisible(i == page);
        auto* tab = find<Button>(numbered("PageBtn_001_", i + 1));
        tab->setHighlighted(i == page);
        find(numbered("Word_", i + 1))->setColor(i == page ? kChosenTabText : kDimTabText);
    }
    // The refresh runs before page_ changes, so during it page_ still names the page that is being
    // left.
    updatePage(page);
    page_ = page;
    // Opening the challenges can be what a guide step waits for, so the guide is asked again at
    // once.
    if (page == 1)
        setOnActive();
}

void UIPVP::setPageStatus(EPVP_PAGE_STATE state)
{
    switch (state) {
    case EPVP_PAGE_STATE::RecordPopup:
        // The record popup belongs to the first page, so that page is chosen before the popup
        // opens over it.
        setPageIndex(0);
        openRecordList();
        break;
    case EPVP_PAGE_STATE::Opponents: setPageIndex(0); break;
    case EPVP_PAGE_STATE::Challenges: setPageIndex(1); break;
    case EPVP_PAGE_STATE::Defence: setPageIndex(2); break;
    }
}

EPVP_PAGE_STATE UIPVP::getNowPageStatus() const
{
    if (page_ == 1)
        return EPVP_PAGE_STATE::Challenges;
    if (page_ == 2)
        return EPVP_PAGE_STATE::Defence;
    // The popup may not have been built yet, so its root is tested before its visibility. The
    // result is what CUIPVP keeps when the view is destroyed.
    const bool recordsShown = recordPopup_.root() && recordPopup_.root()->isVisible();
    return recordsShown ? EPVP_PAGE_STATE::RecordPopup : EPVP_PAGE_STATE::Opponents;
}

void UIPVP::updatePage(int page)
{
    switch (page) {
    case 0: return updatePage1();
    case 1: return updatePage2();
    case 2: return updatePage3();
    default: return;
    }
}

void UIPVP::CleanUp()
{
    // The popups are only hidden, so a later opening can use them again; one that was never built
    // has no root.
    for (const Panel* popup : {&recordPopup_, &rulesPopup_})
        if (popup->root())
            popup->root()->setVisible(false);
    for (int i = 0; i < kPages; ++i) {
        pages_[i].root()->setVisible(i == page_);
        find(numbered("Word_", i + 1))->setColor(i == page_ ? kChosenTabText : kDimTabText);
    }
    updatePage(page_);
}

bool UIPVP::closeUI()
{
    // One call hides at most one popup, the records before the rules; true tells the caller that
    // none was left and the screen itself may close.
    for (const Panel* popup : {&recordPopup_, &rulesPopup_}) {
        if (popup->root() && popup->root()->isVisible()) {
            popup->root()->setVisible(false);
            return false;
        }
    }
    return true;
}

void UIPVP::readValues()
{
    // Takes one snapshot of the player's figures for the page being filled. fillRewards reads the
    // rank from it, so the snapshot must be taken first.
    values_ = {
        .vipLevel = handlers_.vipLevel(),
        .playerLevel = handlers_.playerLevel(),
        .battlePower = handlers_.battlePower(),
        .rank = handlers_.rank(),
        .topRank = handlers_.topRank(),
        .tokens = handlers_.tokens(),
        .nextPoint = handlers_.nextPointTime(),
        .now = handlers_.now(),
    };
}

void UIPVP::updatePage1()
{
    readValues();
    const Panel& page = pages_[0];
    const PVPRankReward gains = handlers_.gains();
    page.setNumber("Word_1", values_.battlePower);
    page.setNumber("Word_2", values_.rank);
    // Without a record for the VIP level, the tokens, the rewards and the opponents' rows keep
    // what they showed before.
    const auto* vip = TABLES::VIP::at(values_.vipLevel);
    if (!vip)
        return;
    page.setText("Word_29", fmt::format("{}/{}", values_.tokens, int{vip->maxPvpTokens}));
    fillRewards(gains);
    for (int i = 0; i < kOpponents; ++i) {
        const PVPProtocolType enemy = handlers_.enemy(i);
        // Each row's labels are found by offset: the first opponent uses Word_17, Word_20 and
        // Word_26, the third Word_19, Word_22 and Word_28.
        page.setNumber(numbered("Word_", 17 + i), enemy.rank);
        page.setText(numbered("Word_", 20 + i), enemy.name.view());
        showHead(heads_[i], enemy.headIcon, enemy.headFrame);
        page.setNumber(numbered("Word_", 26 + i), ArenaTeamCard::teamPoints(enemy));
    }
}

void UIPVP::fillRewards(const PVPRankReward& gains)
{
    const Panel& page = pages_[0];
    // These three are the amounts waiting to be collected; Word_9 to Word_11 below show what the
    // rank earns per hour.
    page.setNumber("Word_6", gains.crystals);
    page.setNumber("Word_7", gains.pvpMoney);
    page.setNumber("Word_8", gains.gameMoney);
    const float rate = handlers_.bonusRate();
    // A rank without a bracket leaves the hourly texts unchanged. The bonus raises both kinds of
    // money but not the crystals.
    if (const auto* bracket = arena::bracketOf(values_.rank)) {
        const std::string perHour = ToWordString(Word::PerHour);
        page.setText("Word_9", to_string(bracket->crystalsPerHour.get()) + perHour);
        page.setText("Word_10", to_string(arena::withBonus(bracket->arenaMoneyPerHour, rate)) + perHour);
        page.setText("Word_11", to_string(arena::withBonus(bracket->gameMoneyPerHour, rate)) + perHour);
    }
}

// Refreshes the battle power and, while the seat holder is empty, asks the controller for the
// seats. The controller answers through updateCircleNode, and once the holder has a child the
// asking stops.
void UIPVP::updatePage3()
{
    readValues();
    pages_[2].setNumber("Word_1", values_.battlePower);
    // A tab becomes the current page only after its first refresh, and the seats go only to the current page, so a
    // newly chosen tab takes them at the next second's refresh.
    if (circleNode_->getChildren().empty())
        handlers_.wantCircle();
}

void UIPVP::updateCircleNode(Node* circle)
{
    // The seats are taken only while the defence page is current, and not again when they already
    // hang in the holder.
    if (page_ != 2 || !circle || circle->getParent() == circleNode_)
        return;
    // The handle keeps the node alive between its two parents, as the old one may have held the
    // last reference.
    const Handle<Node> keep(circle);
    // The node goes on living under a new parent, so it is detached without cleanup.
    circle->removeFromParent(Cleanup::No);
    circleNode_->addChild(circle);
}

// Runs once a second: it rewrites the two countdowns and then refreshes the page that is showing,
// which is also how the defence page comes to ask for its seats.
void UIPVP::updateCountdownTimer()
{
    values_.tokens = handlers_.tokens();
    values_.nextPoint = handlers_.nextPointTime();
    values_.now = handlers_.now();
    const auto* vip = TABLES::VIP::at(handlers_.vipLevel());
    // Without a VIP record the tick ends here, before the countdowns and the page refresh.
    if (!vip)
        return;
    // With the tokens at their limit a fixed word takes the place of the countdown.
    const bool full = values_.tokens >= vip->maxPvpTokens;
    // Both times are turned into seconds to get the wait; one that has already run out is
    // negative, and minutesAndSeconds shows it as zero.
    const std::int64_t wait = ConvertGlobalTimeToTimeT(values_.nextPoint) - ConvertGlobalTimeToTimeT(values_.now);
    const std::string tokenText = full ? ToWordString(Word::TokensFull) : arena::minutesAndSeconds(wait);
    pages_[0].setText("Word_30", tokenText);
    if (page2Ready_)
        pages_[1].setText("Word_30", tokenText);

    // At 14:25:30 this is 3600 - 1530 = 2070, shown as 34:30. On the full hour it is 3600, shown
    // as 60:00.
    const int toHour = kSecondsPerHour - (values_.now.minute * kSecondsPerMinute + values_.now.second);
    pages_[0].setText("Word_12", ToWordString(Word::NextHour) + " " + arena::minutesAndSeconds(toHour));
    updatePage(page_);
}

// ---- The opponent card

// The card shows while the finger rests on the head.
void UIPVP::OnOpenEnemyInfoTouchEvent(int index, TouchPhase phase)
{
    // Small movements keep the card open; any phase other than Began and Moved hides it, so a
    // cancelled touch does not leave it standing.
    if (phase == TouchPhase::Began)
        OpenEnemyInfo(index);
    else if (phase != TouchPhase::Moved)
        enemyInfo_.show(false);
}

void UIPVP::OpenEnemyInfo(int index)
{
    // Building comes first, because fill ignores a card that is not built; after the first time
    // this call does nothing.
    enemyInfo_.build(root(), kEnemyCardPlace, kEnemyCardZ);
    const PVPProtocolType enemy = handlers_.enemy(index);
    enemyInfo_.fill(enemy, ArenaTeamCard::teamPoints(enemy));
    enemyInfo_.show(true);
}

// ---- The newbie guide

void UIPVP::setOnActive()
{
    // The guide is offered this screen's step before it is asked which step is waiting, so a step
    // that starts now is handled in the same call.
    guide().activeNewbieGuide(kGuideSteps);
    const int step = guide().getWaitForSetNewbieGuideType();
    if (step == kGuideChallengesTab) {
        auto* tab = find<Button>("PageBtn_001_2");
        // The guide points at both the button and its caption, which are separate widgets.
        Node* targets[] = {tab, find("Word_2")};
        // The guide keeps this callback, so the button is held weakly; if it is gone, the touch
        // does nothing and the captured view is not used.
        UICommon::pointGuideAt(targets, [this, tab = Weak<Button>(tab)](TouchPhase phase) {
            if (tab && phase == TouchPhase::Ended)
                onTouchPage(tab->getTag());
        });
    } else if (step == kGuideChallengesSeen) {
        // The step has nothing to point at, so the guide's targets are emptied and the flag is set
        // by a command.
        guide().setGuideObjects({});
        BATCH_COMMAND(RequestSetSpecFlag, kChallengesSeenFlag, true);
    }
}
