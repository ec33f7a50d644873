/*
 * Builds the formation screen and sets it up for a battle: the ring of seats, the two hero pages,
 * the guest's cell, the crusade panel and the buttons. The constructor creates all the parts once,
 * and the setters then adapt them to the battle. setMaxTeamMemberCount clears whatever the last
 * use left behind, while setFormationType picks a look from a table. The pages' cells are not made
 * at once but one per tick of a timer, which cancels itself when both pages are full. Touches on
 * the pages and the guest's cell end in one handler, told apart by page and index.
 */
#include "screens/campaign/formation/UIFormation.h"

#include "data/player/PlayerTypes.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "level/BattleSceneManager.h"
#include "screens/campaign/formation/UIFriendlyBuffInfo.h"
#include "session/GameObjs.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

using namespace engine;
using uicommon::EFixUIPosition;

namespace {

enum class Word {
    Confirm = 1,
    Back = 7,
    BuffInfo = 73,
    AutoDeploy = 74,
    Fight = 507,
    FreePlaces = 45006,
    CallForHelp = 45007,
    StopCalling = 45025,
};

constexpr Size kScreen(640, 1136);
constexpr const char* kFillTimer = "cells";

constexpr std::pair<const char*, int> kAmbientParticles[] = {
    {"PT_05_1", 5}, {"PT_05_2", 5}, {"PT_06_1", 6}, {"PT_06_2", 6}};
constexpr int kStartGlow = 13;

// What a formation type changes: whether the guest's frame shows, whether the help page shows,
// whether seats 4 and 5 trade places, and the start button's caption. The table below is indexed
// by the enum's value, so its rows must keep the enum's order.
struct TypeLook {
    bool guest;
    bool helpPage;
    bool arenaShape;
    Word start;
};

/// By EFormationType.
constexpr TypeLook kTypeLooks[] = {
    {false, true, false, Word::Fight},   // Plain
    {true, true, false, Word::Fight},    // WithSupporter
    {true, true, false, Word::Fight},    // SpecialStage
    {false, false, true, Word::Fight},   // Arena
    {false, false, false, Word::Fight},  // ArenaNpc
    {false, false, true, Word::Confirm}, // ArenaDefence
    {false, true, false, Word::Fight},   // Crusade
};

// The pictures are numbered from 1, so digit 0 is UI_010_001.pkm and digit 9 is UI_010_010.pkm.
std::string digitPicture(int digit)
{
    return fmt::format("UI_010_{:03}.pkm", digit + 1);
}

} // namespace

// The pages read handlers_, not the parameter, which has been moved from by then; handlers_ must
// therefore stay declared ahead of them.
UIFormation::UIFormation(Handlers handlers)
    : View("GUI/UI_Formation/ChooseHero.ExportJson"), handlers_(std::move(handlers)),
      ownPage_(basic_.find<ScrollView>("ScrollView_1"), EHeroPageType::Own, handlers_.ownHeroes,
               ownerOf(EHeroPageType::Own)),
      helpPage_(basic_.find<ScrollView>("ScrollView_2"), EHeroPageType::Help, handlers_.helpHeroes,
                ownerOf(EHeroPageType::Help))
{
    blockTouches();
    ground_ = addAt(this, make<Node>(), {0, 0}, -1);
    fit(ground_, EFixUIPosition::Bottom);
    UpdateScene();
    // The layout stays where the design has it: raised to a short screen's foot, the ring would stand its left seat
    // under the chat ticker's talk button and its back seats' heads above the screen.
    blackout_ = addAt(this, anchored(makeImage(kPlainPicture), {0, 0}), {0, 0}, 15);
    // One plain picture stretched over the whole screen, above the other children added here. It
    // stays transparent until playGoToBattleAnimation fades it in.
    blackout_->setScale9Enabled(true);
    blackout_->setCapInsets({15, 15, 1, 1});
    blackout_->setContentSize(kScreen);
    blackout_->setColor(kBlack);
    blackout_->setOpacity(0);

    // All seats are built here, however many the battle will open. The handler keeps the seat's
    // number because a reference could dangle when seats_ grows.
    for (int seat = 0; seat < kEnrollSeatCount; ++seat)
        onTouchPhase(seats_.emplace_back(panel(ring_.get()), seat).widget(),
                     [this, seat](TouchPhase phase) { onTouchTeamHeroEvent(seat, phase); });
    initCrusadePanel();
    initCom();
    initGuestCell();
    // Has to come last: it touches the seats, the crusade panel, the corner picture and the
    // friendly buffs made above.
    setFormationType(EFormationType::Plain);
}

UIFormation::~UIFormation()
{
    // It may be on loan to another screen, and its seats' handlers point here.
    ring_->removeFromParent();
}

void UIFormation::initCom()
{
    basic_.setCaptions({{"Word_3", Word::AutoDeploy}, {"Word_4", Word::BuffInfo}, {"Word_6", Word::Back}});
    exitButton_ = onButton(basic_.button("FrameBtn_054_1"), handlers_.exit);
    // With no startFight set, a press does nothing and makes no sound.
    startButton_ = onButton(basic_.find("FrameBtn_054_2"), [this] {
        if (!handlers_.startFight)
            return;
        handlers_.startFight();
        AudioManager::getInstance()->playEffsound_fight_button();
    });
    autoButton_ = onButton(basic_.find("PageBtn_011_2"), [this] { onAutoDeploy(); });
    onButton(basic_.find("PageBtn_011_1"), handlers_.openBuffInfo);

    for (const auto& [holder, number] : kAmbientParticles)
        addParticles(basic_.find(holder), number);
    startGlow_ = addParticles(basic_.find("PT_13"), kStartGlow);
    playAnimation("Light");

    cornerPicture_ = addAt(this, anchored(makeImage("UI_000_154.pkm", 0.7f), {1, 1}), kScreen.asVec2(), 4);
    fit(cornerPicture_, EFixUIPosition::Top);
    friendlyBuffs_ = UIFriendlyBuffInfo::create();
    addChild(friendlyBuffs_, 10);
}

void UIFormation::initCrusadePanel()
{
    const Panel layout = Panel::load("GUI/UI_Formation/ChooseHero_com.ExportJson", this);
    layout.root()->setTouchEnabled(false);
    fit(layout.root(), EFixUIPosition::Top);

    crusade_ = layout.panel("CrusadeNode");
    crusade_.loadPictures(
        {"UI_036_002", "UI_036_001", "Frame_103_1", "Frame_103_2", "Frame_010_1", "Frame_010_2", "Frame_010_3"});
    onButton(crusade_.button("FrameBtn_052_1"), handlers_.askHelpWithMoney);
    onButton(crusade_.button("FrameBtn_052_2"), handlers_.askHelpWithDiamond);
    crusade_.setText("Word_4", fmt::format("X{}", GetCommonValueValueByTableID(kHelperMoneyPriceValue)));
    crusade_.setText("Word_7", fmt::format("X{}", GetCommonValueValueByTableID(kHelperCrystalPriceValue)));
    crusade_.setCaptions({{"Word_3", Word::CallForHelp}, {"Word_6", Word::CallForHelp}});
}

void UIFormation::initGuestCell()
{
    constexpr int kGuestTag = static_cast<int>(EHeroPageType::Guest);
    Widget* grid = basic_.find("HeadGrid");
    grid->setTag(kGuestTag);
    grid->setTouchEnabled(false);
    Node* holder = make<Node>();
    grid->addChild(holder, 0, kGuestTag);
    holder->setCascadeOpacity(true);

    UIHeadComEX* head = guestCell_.head = UIHeadComEX::create(holder, EUIHeadComScaleKind::Unbuilt, 5);
    head->setScaleEX(0.65f);
    guestCell_.addName({45, -5});
    guestCell_.addTick(0.5f, {70, 30});
    head->setPosition({70, 70});
    head->setTag(0);
    head->setTouchEnabled(true);
    // The guest goes through the same handler as the listed heroes, as index 0 of a page of its
    // own.
    head->addTouchEventListener([this, head](UISpecialCom*, TouchPhase phase) {
        onTouchPageHeroEvent({EHeroPageType::Guest, 0}, *head, phase);
    });
}

// Called from the constructor's initialiser list, before seats_ and the lock flags exist, so these
// functions may be stored there but not run until the view is built.
HeroPage::Owner UIFormation::ownerOf(EHeroPageType page)
{
    return {[this, page](int index) {
                return lookOf({page, index});
            },
            [this, page](int index, const UIHeadComEX& head, TouchPhase phase) {
                onTouchPageHeroEvent({page, index}, head, phase);
            },
            [this] { return takesTouches(); }};
}

void UIFormation::UpdateScene()
{
    auto shaking = ESHAKINGLAYERMODE::Still;
    ground_->removeAllChildren();
    // The ground belongs to the kind of battle: the battle that bears the kind's number lends it.
    const auto kind = static_cast<int>(GameObjs::getSelectBattleData().levelType);
    BattleSceneManager::getInstance()->setSceneWithParam(ground_, BattleLevelType::PVE, kind, 1, shaking);
    // enterUIAction fades the ground by the opacity of ground_ alone, so the scenery beneath it
    // has to follow its parent.
    CommonUtility::setCascadeRecursive(ground_, true);
}

// The two buttons are switched off directly; the pages learn of the lock by asking takesTouches.
void UIFormation::setLocked(bool locked)
{
    locked_ = locked;
    exitButton_->setTouchEnabled(!locked);
    startButton_->setTouchEnabled(!locked);
}

void UIFormation::setVisible(bool visible)
{
    View::setVisible(visible);
    if (visible)
        openSetHeroDataTimer();
}

// Undoes a loan: the borrower may have moved or scaled the ring, so both are put back even if the
// parent is already right.
void UIFormation::resetCircleNode()
{
    if (ring_->getParent() != root())
        root()->addChild(ring_, 0);
    ring_->setPosition(ringHome_);
    ring_->setScale(1);
}

void UIFormation::setMaxTeamMemberCount(int count)
{
    // A count outside the ring is clamped, so -1 opens no seat. With a count of 3, seats 0 to 2
    // are reset as open and the rest as closed.
    seatCount_ = std::clamp(count, 0, kEnrollSeatCount);
    for (int number = 0; FormationSeat & seat : seats_)
        seat.reset(number++ < seatCount_);
    // Ends a drag or a lesson cut short. The lesson had disabled the basic panel, which would
    // otherwise stay dead in the next battle.
    grip_ = {};
    lesson_.reset();
    demonstrating_ = false;
    basic_.root()->setEnabled(true);
    CancelDemoFinger();
    // Comes before the jump to the end of Appear, since a tween still running would overwrite that
    // pose.
    stopMarching();
    if (LayoutAnimation* appear = animation("Appear"))
        appear->setCurrentTime(appear->getTotalTime());

    // Both are zeroed so that the number starts afresh instead of counting down from the last
    // lineup's power.
    power_ = shownPower_ = 0;
    showHeroPower();
    ShowBtnEffect();
    ownPage_.restart();
    helpPage_.restart();
    openSetHeroDataTimer();
    setLocked(false);
}

void UIFormation::setSeatState(bool open, int seat)
{
    // The check covers the whole ring, not the battle's count. A seat from seatCount_ on can be
    // opened here, but firstFreeSeat never offers it and setOneHeroIsTeamMember refuses it.
    if (seat >= 0 && seat < kEnrollSeatCount)
        seats_[seat].setOpen(open);
}

// A type outside the table is still remembered, and lookOf goes by it, but the look on screen
// stays as it was.
void UIFormation::setFormationType(EFormationType type)
{
    type_ = type;
    if (static_cast<std::size_t>(type) >= std::size(kTypeLooks))
        return;
    const TypeLook& look = kTypeLooks[static_cast<std::size_t>(type)];
    const bool crusade = type == EFormationType::Crusade;

    crusade_.root()->setVisible(crusade);
    cornerPicture_->setVisible(!crusade);
    friendlyBuffs_->setPosition({0, crusade ? 1000 : 1070});
    fit(friendlyBuffs_, EFixUIPosition::Top);

    basic_.setShown({"HeadGrid", "Frame_027", "UI_038_015"}, look.guest);
    basic_.setShown({helpPage_.list(), "Word_5"}, look.helpPage);
    helpPage_.list()->setPosition({look.guest ? 100 : 9, 315});
    basic_.setWord("Word_2", look.start);
    // Trades only when the shape changes: Arena to ArenaDefence leaves the seats alone, while
    // Arena to Plain trades them back.
    if (std::exchange(arenaShape_, look.arenaShape) != look.arenaShape)
        seats_[4].tradePlaces(seats_[5]);
}

// A cost of 7 puts the 7 in the first picture and hides the second; 42 shows 4 and 2; 0 hides both
// along with UI_003_008. Costs outside 0 to 99 leave the display unchanged.
void UIFormation::setEnergyCost(int cost)
{
    if (cost < 0 || cost >= 100)
        return;
    const bool twoDigits = cost >= 10;
    basic_.setShown({"UI_003_008", "UI_010_001_1"}, cost > 0);
    basic_.setShown("UI_010_001_2", twoDigits);
    basic_.setPicture("UI_010_001_1", digitPicture(twoDigits ? cost / 10 : cost));
    basic_.setPicture("UI_010_001_2", digitPicture(cost % 10));
}

void UIFormation::setImBastHero(const UIFormationHeroData& guest)
{
    // Kept because heroDataOf reads it when the guest takes a seat.
    guest_ = guest;
    const bool known = TABLES::Hero::find(guest.heroId) != nullptr;
    guestCell_.head->setVisibleEX(known);
    guestCell_.head->setLevel(guest.level);
    guestCell_.head->setHeadAndStepLvByHeroID(guest.heroId, guest.step, guest.star);
    guestCell_.head->setMask(false);
    guestCell_.setTicked(false);
    guestCell_.setName(guest.name);
}

void UIFormation::initFriendData()
{
    helpPage_.refill();
    // Needs the count after the refill. setFormationType shows this text with the page whatever
    // the count, so the type should be set first.
    basic_.setShown("Word_5", helpPage_.list()->isVisible() && helpPage_.count() == 0);
    openSetHeroDataTimer();
}

void UIFormation::openSetHeroDataTimer()
{
    timers().every(kFillTimer, 0, [this] { onSetHeroDataTimer(); });
}

// One cell per tick, own heroes first: the help page gets its turn once the own page has nothing
// left. With 3 own heroes and 2 helpers, five ticks fill cells and the sixth adds the mirror cells
// and stops the timer.
void UIFormation::onSetHeroDataTimer()
{
    if (ownPage_.fillNextCell() || helpPage_.fillNextCell())
        return;
    ownPage_.addMirrorCells();
    helpPage_.addMirrorCells();
    timers().cancel(kFillTimer);
}

void UIFormation::setCrusadeComState(int freePlaces, bool moneyEnabled, bool idle)
{
    crusade_.find("FrameBtn_052_1")->setTouchEnabled(moneyEnabled);
    crusade_.setWord("Word_6", idle ? Word::CallForHelp : Word::StopCalling);
    updateRemainCount(freePlaces);
}

void UIFormation::updateRemainCount(int freePlaces)
{
    crusade_.setText("Word_8", composeUIWord(Word::FreePlaces, freePlaces));
}
