/*
 * Fills the result layout with members and items, then animates the gains. The add methods only
 * prepare cards and slots; revealLoot plays the appearance, showFinalLayout follows, and from
 * there a timer runs fillBars until no bar can move. The level limit has to be set before the
 * members are added, because addOneHeadData already checks each new bar against it.
 */
#include "battleview/results/ResultView.h"

#include "data/tables/Tables.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/resources/AudioManager.h"
#include "ui/resources/MyPicManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemCom.h"
#include "ui/widgets/UILvUpCom.h"

using engine::TouchPhase;

namespace {

enum class Word { TeamLevel = 99, Next = 48213, Replay = 48214 };

constexpr std::size_t kMostMembers = 7;
constexpr std::size_t kMostItems = 15;
constexpr std::size_t kItemsWithoutScrolling = 5;
constexpr int kNextButtonStep = 15;
constexpr float kPercentPerFrame = 2;
// The need given to a level without a table row: the bar's target then stays close to 0, and no
// further level follows.
constexpr float kUnreachableExp = 1e9f;
constexpr const char* kButtonPicture = "FrameBtn_056.pkm";
constexpr const char* kNoReplayPicture = "FrameBtn_126.pkm"; // the replay button's, on a stage without a boss
constexpr const char* kExpBar = "BarLV/Percent";
constexpr const char* kCapMark = "UI_001_003.pkm";
constexpr std::string_view kBarTimer = "fillBars";

// Where a bar starts. 150 of 200 gives 75 and 250 of 200 gives 100, while a need of 0 gives an
// empty bar, unlike in targetOf.
float percentOf(float exp, float needed)
{
    return needed > 0 ? std::min(exp / needed * 100, 100.0f) : 0;
}

/// Full once the experience reaches the need, a need of nothing too.
float targetOf(float exp, float needed)
{
    // The comparison comes first, so experience of 0 against a need of 0 counts as full and is not
    // divided.
    return exp >= needed ? 100 : exp / needed * 100;
}

// The cell's tag holds the item id. The tip opens 50 above the point first touched and closes on
// release, on cancelling, or once the finger is more than 30 to either side. Moving back does not
// reopen it, since only Began opens.
void showTipWhilePressed(UIItemCom* cell)
{
    onTouchPhase(cell, [cell](TouchPhase phase) {
        auto* tip = uicontroler::CUIItemInfomation::getInstance();
        const engine::Vec2 pressed = cell->getTouchBeganPosition();
        if (phase == TouchPhase::Began)
            tip->openUI(cell->getTag(), pressed + engine::Vec2(0, 50), true);
        else if (phase != TouchPhase::Moved || std::abs(cell->getTouchMovePosition().x - pressed.x) > 30)
            tip->closeUI();
    });
}

} // namespace

// The result screens read their layouts afresh, past the layout cache, which keeps no copy of them.
ResultButtons::ResultButtons(std::string_view layout) : View(layout, Reading::Fresh)
{
    swallowTouches(image("UI_000_049"));
    // The handlers are looked up at the tap, so they may be set or replaced after construction;
    // without one a tap does nothing.
    setPicture(onTap("BtnReplay", [this] { raise(replay_); }), kButtonPicture);
    setPicture(onTap("BtnNext", [this] { raise(next_); }), kButtonPicture);
    setCaptions({{"BtnReplay/Word", Word::Replay}, {"BtnNext/Word", Word::Next}});
}

// A copy, since the handler may close the view that holds it.
void ResultButtons::raise(std::function<void()> event) // NOLINT(performance-unnecessary-value-param)
{
    if (event)
        event();
}

ResultView::ResultView(std::string_view layout) : ResultButtons(layout)
{
    setPicture("Frame/Coin", "UI_036_002.pkm");
    setPicture("Frame/Frame", "Frame_106.pkm");
    for (const char* line : {"DressLine1", "DressLine2"})
        setPicture(line, "Frame_010.pkm");
    // All cards and slots start hidden, and the add methods show them one by one, so those left
    // unfilled stay out of sight.
    for (std::size_t number = 1; number <= kMostMembers; ++number)
        setShown(fmt::format("Member/Member{}", number), false);
    for (std::size_t number = 1; number <= kMostItems; ++number)
        setShown(fmt::format("Items/Items_{}", number), false);
}

void ResultView::setLevel(int level)
{
    setText("Frame/WordLV", ToWordString(Word::TeamLevel) + std::to_string(level));
}

void ResultView::setReplayTouchEnable(bool enabled)
{
    // Remembered so that startUIListener can restore this state after stopUIListener has switched
    // both buttons off.
    replayEnabled_ = enabled;
    auto* replay = find<engine::Button>("BtnReplay");
    replay->setTouchEnabled(enabled);
    manager::MyPicManager::loadToButton(replay, manager::ButtonState::Normal,
                                        enabled ? kButtonPicture : kNoReplayPicture);
}

void ResultView::addOneHeadData(int heroId, int step, int stars, int level, float expNeeded, float exp, float expGained)
{
    if (members_.size() == kMostMembers)
        return;
    // Cards count from 1, so with two members present the next takes Member3.
    const Panel card = panel(fmt::format("Member/Member{}", members_.size() + 1));
    card.root()->setVisible(true);
    // The gain loses its fraction here and stays hidden until showFinalLayout.
    card.setText(hidden(card.find("WordEXP")), fmt::format("+{}", static_cast<int>(expGained)));

    UIHeadCom* head = addAt(card.find("HeadGrid"), UIHeadCom::create(), {0, 0});
    head->setHeadAndStepLvByHeroID(heroId, step, stars);
    head->setLevel(level);

    engine::Node* holder = card.find("GameLvUp");
    // One mark for each value of Cap, in that order, because showsCap uses the value as the index.
    const auto capMark = [holder] { return addAt(holder, hidden(anchored(makeImage(kCapMark), {0, 0})), {-10, 0}); };
    // A hero that gains nothing keeps its bar where it stands: a target of 0 is never shown.
    Member& member = members_.emplace_back(Member{card,
                                                  head,
                                                  addAt(holder, hidden(UILvUpCom::create()), {0, 0}),
                                                  {capMark(), capMark()},
                                                  level,
                                                  expNeeded,
                                                  exp + expGained,
                                                  percentOf(exp, expNeeded),
                                                  expGained > 0 ? targetOf(exp + expGained, expNeeded) : 0});
    card.find<engine::LoadingBar>(kExpBar)->setPercent(member.percent);
    // A member that arrives full at its limit is marked at once, and fillBars then passes it over.
    showsCap(member);
}

void ResultView::addOneItemData(int itemId, int count)
{
    if (itemId == 0 || count < 1 || itemSlots_.size() == kMostItems)
        return;
    const Panel slot = panel(fmt::format("Items/Items_{}", itemSlots_.size() + 1));
    // The slot is taken before the table lookup, so an id without a record leaves a hidden slot
    // that still counts towards the scrolling limit.
    itemSlots_.push_back(slot.root());
    if (!TABLES::Item::find(itemId))
        return;

    slot.root()->setVisible(true);
    slot.setShown("Word", count > 1);
    slot.setText("Word", fmt::format("X{}", count));
    UIItemCom* cell = addAt(slot.find("ItemGrid"), UIItemCom::create(), {0, 0});
    cell->setByItemID(itemId);
    cell->setTag(itemId);
    showTipWhilePressed(cell);
}

void ResultView::stopUIListener()
{
    for (const char* button : {"BtnReplay", "BtnNext"})
        find(button)->setTouchEnabled(false);
}

void ResultView::startUIListener()
{
    find("BtnReplay")->setTouchEnabled(replayEnabled_);
    find("BtnNext")->setTouchEnabled(true);
}

void ResultView::checkNewbieGuideEquip()
{
    uicommon::UICommon::pointGuideAt(find("BtnNext"), [this](TouchPhase phase) {
        if (phase != TouchPhase::Moved)
            find("BtnNext")->setHighlighted(phase == TouchPhase::Began);
        // The handler comes last, after the highlight is reset and the click has sounded, because
        // it may close this view.
        if (phase == TouchPhase::Ended) {
            AudioManager::getInstance()->playEffsound_ui_click();
            raise(next_);
        }
    });
    startUIListener();
}

void ResultView::playThen(std::string_view name, std::function<void()> then)
{
    const engine::LayoutAnimation* played = playAnimation(name);
    // Without such an animation the wait is 0, so `then` is still scheduled.
    timers().once(name, played ? played->getTotalTime() : 0, std::move(then));
}

void ResultView::revealLoot()
{
    // The step is offered to the guide first and then asked for. If it is the one waiting, both
    // buttons stay off during the appearance, and checkNewbieGuideEquip turns them on again
    // afterwards.
    uicontroler::guide().activeNewbieGuide(std::array{kNextButtonStep});
    const bool guided = uicontroler::guide().getWaitForSetNewbieGuideType() == kNextButtonStep;
    if (guided)
        stopUIListener();
    playThen(members_.size() > 4 ? "Appear1_1" : "Appear1_2", [this, guided] {
        if (guided)
            checkNewbieGuideEquip();
        showFinalLayout();
    });
}

void ResultView::showFinalLayout()
{
    if (itemSlots_.size() > kItemsWithoutScrolling) {
        auto* list = addAt(find("Items"), engine::ScrollView::create(), {0, 0});
        list->setDirection(engine::ScrollView::Direction::Horizontal);
        list->setBounceEnabled(true);
        list->setClippingEnabled(false);
        list->setContentSize({640, 160});
        // Six slots give 102 * 6 + 163 = 775, wider than the 640 in view.
        list->setInnerContainerSize({102 * itemSlots_.size() + 163, 160});
        for (engine::Widget* slot : itemSlots_)
            list->addChild(slot);
    }
    for (const Member& member : members_)
        member.panel.setShown("WordEXP", true);
    timers().every(kBarTimer, 0, [this] { fillBars(); });
}

// Stops once no bar can move again: every member is capped, or stands at its target short of a level.
void ResultView::fillBars()
{
    bool moving = false;
    for (Member& member : members_) {
        if (isCapped(member))
            continue;
        // The target limits the step, so a bar at 99 with a target of 100 lands on 100, not 101.
        member.percent = std::min(member.percent + kPercentPerFrame, member.targetPercent);
        // With a target of 0 the percent falls to 0 here and the bar is not redrawn, which is how
        // a member without gain keeps its starting value.
        if (member.percent != 0)
            member.panel.find<engine::LoadingBar>(kExpBar)->setPercent(member.percent);
        // showsCap goes first because it also sets the mark; a member at either limit therefore
        // never reaches levelUp.
        if (member.percent >= 100 && !showsCap(member))
            levelUp(member);
        // The test for 100 keeps the timer alive after a level that needs nothing, where levelUp
        // leaves the percent equal to its target.
        moving = moving || (!isCapped(member) && (member.percent < member.targetPercent || member.percent >= 100));
    }
    if (!moving)
        timers().cancel(kBarTimer);
}

bool ResultView::showsCap(Member& member) const
{
    if (member.percent < 100)
        return false;
    Cap cap{};
    // The number of rows serves as the highest level. Where both limits are reached the table's
    // mark is chosen, and only that one is shown.
    if (member.level >= static_cast<int>(TABLES::Exp::count()))
        cap = Cap::Table;
    else if (member.level >= levelLimit_)
        cap = Cap::HeroLimit;
    else
        return false;
    member.levelUp->setVisible(false);
    // The visible mark is the only record that the member is capped; isCapped reads nothing else.
    member.capMarks[static_cast<std::size_t>(cap)]->setVisible(true);
    member.panel.setPicture(kExpBar, "Bar_010_05.pkm");
    return true;
}

void ResultView::levelUp(Member& member)
{
    member.levelUp->setVisible(true);
    member.levelUp->play(UILvUpCom::ELvUpActionType::Loop);
    AudioManager::getInstance()->playEffsound_hero_lvlup();
    member.head->setLevel(++member.level);
    member.head->levelTextAction();

    const auto* row = TABLES::Exp::find(member.level);
    // The old need is taken off while the new one is stored. With 250 experience, a need of 200
    // and a next need of 400, 50 remains and the new target is 12.5.
    member.exp -= std::exchange(member.expNeeded, row ? static_cast<float>(row->heroExp) : kUnreachableExp);
    // A level that needs nothing is passed at the next frame.
    if (member.expNeeded > 0) {
        member.percent = 0;
        member.targetPercent = targetOf(member.exp, member.expNeeded);
    }
}
