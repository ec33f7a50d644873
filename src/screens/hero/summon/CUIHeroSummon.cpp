/*
 * Runs the summon hall, where two books, a VIP summon and two prize wheels are offered with their
 * prices, free draws and countdowns. The controller's makeView wires the buttons and picks the
 * previewed heroes from the summon table. Its refresh then pushes the player's state into the view
 * and starts a one-second timer for the two books. Ticket, box and key counts change less often
 * and are redrawn on a refresh or when the bag reports a change. The view holds the display state,
 * above all which entries are sparking. The registration function at the end makes the summon
 * screens reachable from elsewhere.
 */
#include "screens/hero/summon/CUIHeroSummon.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "screens/hero/summon/CUIHeroSpotlight.h"
#include "screens/hero/summon/CUIHeroSummonBox.h"
#include "screens/hero/summon/CUILotteryGetHero.h"
#include "screens/hero/summon/CUIMagicBookSummon.h"
#include "screens/hero/summon/CUITurntable.h"
#include "screens/hero/summon/PrizeTip.h"
#include "screens/hero/summon/SummonDraws.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/HeroRequests.h"
#include "session/requests/PlayerRequests.h"
#include "ui/common/TableHelpers.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/screen/ScreenFit.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemCom.h"

using namespace summon;
using namespace engine::act;
using ESummonType = uicontroler::CUIHeroSummonBox::ESummonType;

namespace {

enum class Word {
    Wheel = 18,
    Crest = 511,
    NormalTitle = 601,
    SpecialTitle = 602,
    VipTitle = 603,
    Free = 605,
    CountDown = 606,
    FreeAgain = 609,
    NoneToday = 610,
    WithTicket = 616,
    FreeFirstCrystal = 631,
    NormalReady = 632,
    SpecialReady = 633,
    MoneyWheel = 637,
    GemWheel = 638,
    Guided = 639,
    Summon = 656,
    Showcase = 40044,
    SpecialEvent = 40046,
    VipFocusHero = 40049,
};

constexpr int kFeaturedKind = 14, kShowcaseKind = 11;
constexpr int kShowcaseSlots = 3;
constexpr int kSummonSparks = 13;
constexpr int kNormalGuideStep = 5, kSpecialGuideStep = 6;
// These are ids in the common value table. They have the same numbers as some entries of Word but
// are not texts.
constexpr int kSpecialModeValue = 601, kSpecialEventValue = 602, kVipEventValue = 603;
constexpr int kSpecialModeHidesBonus = 2;
constexpr float kScrollSeconds = 1.5f;

// The values index sparks_ and sparkState_ and follow the layout's numbering: Normal is 0 and uses
// PT_13_1, GemWheel is 4 and uses PT_13_5. Reordering them would light the wrong entry.
enum class Entry { Normal, Special, Vip, MoneyWheel, GemWheel };

/// The hero of a card, or 0.
int heroOfCard(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    return item && item->kind == TABLES::ItemKind::HeroCard && TABLES::Hero::find(item->value) ? int{item->value} : 0;
}

bool isOver(GlobalTime end)
{
    // The end moment itself already counts as over, which agrees with the views' test for a ready
    // book.
    return secondsUntil(end) <= 0;
}

} // namespace

class UIHeroSummon final : public View {
public:
    struct Handlers {
        std::function<void()> normal, previewSpecial, special, previewVip, vip, moneyWheel, gemWheel;
    };

    explicit UIHeroSummon(const Handlers& handlers) : View("GUI/UI_HeroSummon/HeroSummon.ExportJson")
    {
        blockTouches();
        loadPictures({"UI_026_031", "UI_026_033", "Box/Frame_107_1", "Box/Frame_107_2", "Box/Frame_107_3",
                      "Box/Frame_107_4", "Box/Frame_108_1", "Box/Frame_108_2"});
        for (int n = 1; n <= 6; ++n)
            list_.loadPictures({fmt::format("Frame_110_{}", n)});
        for (int n = 1; n <= 12; ++n)
            list_.loadPictures({fmt::format("Frame_103_{}", n)});
        list_.loadPictures({"UI_036_001_1", "UI_036_001_2", "UI_036_004", "UI_036_006", "UI_036_005", "UI_036_007",
                            "UI_036_008", "UI_036_002", "UI_030_015", "Frame_113", "Frame_113_2"});
        find<engine::ScrollView>("ScrollView")->setClippingEnabled(true);
        // The list's foot stands under the button bar of a short screen, where the gem chest's button at its end
        // could not be reached whole: there it ends above the bar.
        uicommon::shortenAboveTheButtonBar(find("ScrollView"));
        // Holds pointers into handlers rather than copies, so the array must not outlive this
        // constructor.
        const std::pair<const char*, const std::function<void()>*> kButtons[] = {
            {"FrameBtn_054_1", &handlers.normal},   {"FrameBtn_054_7", &handlers.previewSpecial},
            {"FrameBtn_054_2", &handlers.special},  {"FrameBtn_054_6", &handlers.previewVip},
            {"FrameBtn_054_3", &handlers.vip},      {"FrameBtn_054_4", &handlers.moneyWheel},
            {"FrameBtn_054_5", &handlers.gemWheel},
        };
        for (const auto& [name, handler] : kButtons)
            list_.onTap(list_.button(name), *handler);

        list_.setCaptions({{"Word_7", Word::VipTitle},
                           {"Word_14", Word::MoneyWheel},
                           {"Word_17", Word::GemWheel},
                           {"Word_20", Word::Wheel},
                           {"Word_21", Word::Wheel},
                           {"Word_22", Word::Crest},
                           {"Word_24", Word::Showcase},
                           {"Word_25", Word::Showcase}});
        // Both countdown lines stay blank until the first update gives them a time.
        list_.setText("Word_3", "");
        list_.setText("Word_6", "");
        for (const char* cost : {"Word_15", "Word_16", "Word_18", "Word_19"})
            list_.setText(cost, times(1));

        for (int n = 1; n <= 5; ++n) {
            MyParticleSystem* system = MyParticleSystem::create(kSummonSparks);
            // The particle system may be missing. Its slot then stays empty, and runSparks keeps
            // the state without drawing anything.
            if (system) {
                system->stopEmitting();
                list_.find(fmt::format("PT_13_{}", n))->addChild(system);
            }
            sparks_[n - 1] = system;
        }
        // The first two cells show the books' bonus items. The other three are the VIP showcase
        // and stay hidden until setVIPFocusDataByItemID has an item for them.
        for (int n = 1; n <= 5; ++n) {
            cells_[n - 1] = lifted(UIItemCom::create(), fmt::format("ItemGrid_{}", n));
            showTipOnLongPress(cells_[n - 1], root());
        }
        for (int n = 3; n <= 5; ++n)
            cells_[n - 1]->setVisible(false);
        for (const auto& [cell, value] : {std::pair{cells_[0], kBronzeBonusValue}, {cells_[1], kGoldenBonusValue}}) {
            cell->setByItemID(GetCommonValueValueByTableID(value));
            cell->setTag(GetCommonValueValueByTableID(value));
        }
        focus_ = addAt(list_.find("HeadGrid"), UIHeadCom::create(), {0, 0});
        showTipOnLongPress(focus_, root());
        focus_->setVisible(false);
        eyes_ = image("UI_026_033");
        eyes_->setVisible(false);

        // In this mode the bonus item gives way to an event caption, moved to where the item
        // stood. The cell is hidden and not its grid, because setSpecailMagicBookCD keeps showing
        // ItemGrid_2; a hidden child stays hidden when its parent is shown.
        if (GetCommonValueValueByTableID(kSpecialModeValue) == kSpecialModeHidesBonus) {
            cells_[1]->setVisible(false);
            list_.setWord("Word_23", Word::SpecialEvent);
            list_.find("Word_23")->setPositionX(list_.find("ItemGrid_2")->getPositionX() + 10);
        } else {
            list_.setWord("Word_23", Word::Crest);
        }
    }

    void setVIPFocusDataByItemID(int cardItem, int heroId, const std::array<int, kShowcaseSlots>& showcase)
    {
        if (const auto* hero = TABLES::Hero::find(heroId))
            list_.setText("Word_26", composeUIWord(Word::VipFocusHero, ToWordString(hero->nameWord)));
        const auto* stars = TABLES::HeroStar::find(heroId);
        focus_->setHeadAndStepLvByHeroID(heroId, 1, stars ? stars->initialStar : 0);
        focus_->setTag(cardItem);
        focus_->setVisible(true);
        // Slot 0 goes to cells_[2], which sits in ItemGrid_3. A slot without an item holds 0 and
        // leaves its cell hidden.
        for (int slot = 0; slot < kShowcaseSlots; ++slot) {
            if (showcase[slot] <= 0)
                continue;
            UIItemCom* cell = cells_[2 + slot];
            cell->setByItemID(showcase[slot]);
            cell->setTag(showcase[slot]);
            cell->setVisible(true);
        }
    }

    // Draws the normal book while free draws are left today. With seconds remaining it shows the
    // price and a countdown; at zero or below it shows the free draws and hides the countdown.
    void setNormalMagicBookCD(std::int64_t remaining)
    {
        const bool ready = remaining <= 0;
        setBook(Entry::Normal, ready ? "UI_026_018.pkm" : "UI_026_019.pkm",
                ready ? Word::NormalReady : Word::NormalTitle, ready);
        if (ready)
            list_.setText("Word_2",
                          ToWordString(Word::FreeAgain) + " " +
                              fmt::format("{}/{}", GameObjs::player().freeBronzeDraws(), kFreeBronzeDrawsPerDay));
        else
            list_.setText("Word_2", priceOf(kBronzeOnePriceValue));
        showCountDown("Word_3", remaining);
        list_.setWord("Word_10", ready ? Word::Free : Word::Summon);
        // Brings back what setNewbieGuideDisplay hides, since the same view goes on being used
        // after the guide step.
        list_.setShown({"Word_22", "ItemGrid_1"}, true);
    }

    void setRunOutNormalMagicBookSummonTime()
    {
        setBook(Entry::Normal, "UI_026_019.pkm", Word::NormalTitle, false);
        list_.setText("Word_2", priceOf(kBronzeOnePriceValue));
        // The countdown line carries the notice here. It has to be shown explicitly because a
        // ready book has hidden it.
        list_.setShown("Word_3", true);
        list_.setWord("Word_3", Word::NoneToday);
        list_.setWord("Word_10", Word::Summon);
        list_.setShown("Word_22", true);
    }

    // Works like the normal book's countdown but has no daily limit, so a ready book shows no draw
    // count.
    void setSpecailMagicBookCD(std::int64_t remaining)
    {
        const bool ready = remaining <= 0;
        setBook(Entry::Special, ready ? "UI_026_018.pkm" : "UI_026_020.pkm",
                ready ? Word::SpecialReady : Word::SpecialTitle, ready);
        if (ready)
            list_.setWord("Word_5", Word::FreeAgain);
        else
            list_.setText("Word_5", priceOf(kGoldenOnePriceValue));
        showCountDown("Word_6", remaining);
        list_.setWord("Word_11", ready ? Word::Free : Word::Summon);
        list_.setShown({"Word_23", "ItemGrid_2"}, true);
    }

    // Presents a book as free for the guide, whatever its timer says. Any kind other than
    // BronzeFreeOne is drawn on the special book.
    void setNewbieGuideDisplay(EHeroBoxType kind)
    {
        const bool normal = kind == EHeroBoxType::BronzeFreeOne;
        const Entry entry = normal ? Entry::Normal : Entry::Special;
        setBook(entry, normal ? "UI_026_019.pkm" : "UI_026_020.pkm", normal ? Word::NormalTitle : Word::SpecialTitle,
                true);
        list_.setWord(normal ? "Word_2" : "Word_5", Word::FreeAgain);
        list_.setShown(normal ? "Word_3" : "Word_6", false);
        list_.setWord(normal ? "Word_10" : "Word_11", Word::Guided);
        list_.setShown({normal ? "Word_22" : "Word_23", normal ? "ItemGrid_1" : "ItemGrid_2"}, false);
    }

    // The first-draw hint takes precedence over the event. With both true the text is about the
    // first draw; with only the event true the same frame carries the event's text and UI_030_015
    // stays hidden.
    void setSpecailLotteryHintVisible(bool firstDraw, bool event)
    {
        list_.setShown({"Frame_113", "Word_13"}, firstDraw || event);
        if (firstDraw || event)
            list_.setWord("Word_13", firstDraw ? Word::FreeFirstCrystal : Word::SpecialEvent);
        list_.setShown("UI_030_015", firstDraw);
    }

    void setVIPLottertHintVisible(bool visible) { list_.setShown({"Frame_113_2", "Word_26"}, visible); }

    // One ticket is enough to replace the price: 3 tickets show times(3) and light the sparks, 0
    // shows the price and puts them out.
    void setSecretTicketNumber(int tickets)
    {
        const bool ticket = tickets >= 1;
        list_.setShown("UI_036_001_2", !ticket);
        list_.setShown("UI_036_008", ticket);
        list_.setText("Word_8", ticket ? times(tickets) : priceOf(kSecretPriceValue));
        list_.setWord("Word_12", ticket ? Word::WithTicket : Word::Summon);
        runSparks(Entry::Vip, ticket);
    }

    // A wheel sparkles only when a turn can be paid with what is in the bag: 5 boxes without a key
    // leave it dark.
    void setGameMoneyBoxAndKeyCount(int boxes, int keys) { runSparks(Entry::MoneyWheel, boxes >= 1 && keys >= 1); }
    void setGemBoxAndKeyCount(int boxes, int keys) { runSparks(Entry::GemWheel, boxes >= 1 && keys >= 1); }

    // Restarts the blinking and, if the guide is waiting for one of the books, points it at that
    // book's button and caption. If both flags were set, the normal book would win.
    void setOnActive(bool pointAtNormal, bool pointAtSpecial)
    {
        startNPCBlinkEye();
        if (!pointAtNormal && !pointAtSpecial)
            return;
        auto* button = list_.button(pointAtNormal ? "FrameBtn_054_1" : "FrameBtn_054_2");
        const std::array<engine::Node*, 2> targets{button, list_.find(pointAtNormal ? "Word_10" : "Word_11")};
        // The guide receives the touches in place of the button, so the callback sets the
        // highlight by hand and passes each phase on.
        uicommon::UICommon::pointGuideAt(targets, [button](engine::TouchPhase phase) {
            button->setHighlighted(phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved);
            uicommon::UICommon::relayGuideTouch(button, phase);
        });
    }

    void setOnClose() { stopNPCBlinkEye(); }

    void scrollScrollViewToBottom() { find<engine::ScrollView>("ScrollView")->scrollToBottom(kScrollSeconds); }

private:
    template <class Cell>
    Cell* lifted(Cell* cell, const std::string& grid)
    {
        return addAt(list_.find(grid), cell, {0, 10});
    }

    void setBook(Entry entry, const char* picture, Word title, bool sparking)
    {
        const int index = static_cast<int>(entry);
        // The timer leads here every second, so picture and title are loaded only when the
        // sparking differs from the stored state. The state is empty at first, which lets the
        // first call through.
        if (sparkState_[index] && *sparkState_[index] == sparking)
            return;
        list_.setPicture(entry == Entry::Normal ? "UI_026_019" : "UI_026_020", picture);
        list_.setWord(entry == Entry::Normal ? "Word_1" : "Word_4", title);
        // This stores the new state, so it has to come after the comparison above.
        runSparks(entry, sparking);
    }

    void runSparks(Entry entry, bool on)
    {
        const int index = static_cast<int>(entry);
        // Recorded before the test for a system, so that setBook can still skip repeated calls
        // when there are no particles.
        sparkState_[index] = on;
        MyParticleSystem* system = sparks_[index].get();
        if (!system)
            return;
        // A system that is already emitting is left alone; starting it again on each refresh would
        // make the sparks jump.
        if (on && !system->isEmitting())
            system->startSystem();
        else if (!on)
            system->stopEmitting();
    }

    // Hides the line once the time is up, so no zero or negative time is ever written.
    void showCountDown(const char* line, std::int64_t remaining)
    {
        list_.setShown(line, remaining > 0);
        if (remaining > 0)
            list_.setText(line, ConvertSecondToHHMMSS(remaining) + " " + ToWordString(Word::CountDown));
    }

    void startNPCBlinkEye()
    {
        // Each refresh comes through here, and without the stop the blink sequences would pile up
        // on the same picture.
        eyes_->stopAllActions();
        eyes_->setVisible(false);
        // Two actions run side by side: a single blink after half a second, and a double blink
        // that first comes after 5 seconds and repeats every 5.7.
        eyes_->runAction(sequence({delay(0.5f), show(), delay(0.2f), hide()}));
        eyes_->runAction(
            forever(sequence({delay(5), show(), delay(0.2f), hide(), delay(0.3f), show(), delay(0.2f), hide()})));
    }

    // This can fall in the middle of a blink and leave the eyes showing; the next start hides them
    // first.
    void stopNPCBlinkEye() { eyes_->stopAllActions(); }

    // Initialised before the constructor's body, which uses it from its first lines, and after the
    // View base that loads the layout.
    Panel list_ = panel("ScrollView");
    // Weak, so a system that has gone away reads as null in runSparks instead of dangling.
    std::array<engine::Weak<MyParticleSystem>, 5> sparks_;
    std::array<std::optional<bool>, 5> sparkState_;
    std::array<UIItemCom*, 5> cells_{};
    UIHeadCom* focus_ = nullptr;
    engine::ImageView* eyes_ = nullptr;
};

namespace uicontroler {

CUIHeroSummon::CUIHeroSummon()
{
    setRedPointMask(RedPoint::Player);
    settings().enter = UIAnimation::None;
    settings().exit = UIAnimation::None;
    setShowInfoBar(true);
}

engine::Node* CUIHeroSummon::makeView()
{
    auto* view = engine::make<UIHeroSummon>(UIHeroSummon::Handlers{
        .normal = [this] { touchNormalSummonBtn(); },
        .previewSpecial = [this] { touchViewSpecailSummonFocusHero(); },
        .special = [this] { touchSpecailSummonBtn(); },
        .previewVip = [this] { touchViewVIPSummonFocusHero(); },
        .vip = [this] { touchVIPSummonBtn(); },
        .moneyWheel = touchGameMoneyTurntableBtn,
        .gemWheel = touchGemTurntableBtn,
    });

    // The controller can outlive a view, so the lists are emptied before a new view fills them
    // again.
    featuredHeroes_.clear();
    vipFocusHero_ = 0;
    int focusCard = 0;
    std::array<int, kShowcaseSlots> showcase{};
    std::size_t filled = 0;
    // Rows are taken in table order. In the showcase kind the first hero card becomes the focus
    // hero, rows before it are dropped, and the next three items fill the showcase. With rows
    // potion, hero A, gem, hero B, key, coin the focus is A, the showcase is gem, hero B and key,
    // and coin is left out.
    for (const auto& entry : TABLES::HeroSummonBox::all()) {
        const int hero = heroOfCard(entry.item);
        if (entry.kind == kFeaturedKind && hero != 0) {
            featuredHeroes_.push_back(hero);
        } else if (entry.kind == kShowcaseKind) {
            if (vipFocusHero_ == 0 && hero != 0) {
                vipFocusHero_ = hero;
                focusCard = entry.item;
            } else if (vipFocusHero_ != 0 && filled < showcase.size()) {
                showcase[filled++] = entry.item;
            }
        }
    }
    view->setVIPFocusDataByItemID(focusCard, vipFocusHero_, showcase);
    return view;
}

bool CUIHeroSummon::createUI()
{
    // Read before the base call, which may build the view. The request therefore goes out only
    // with a fresh view, and only while the count is still -1.
    const bool built = view() != nullptr;
    if (!Screen::createUI())
        return false;
    if (!built && GameObjs::getCrystalLotteryCount() == -1)
        SEND_COMMAND(RequestPlayerOtherData);
    return true;
}

void CUIHeroSummon::reloadUIData()
{
    refresh();
}

void CUIHeroSummon::refresh()
{
    updateFreeSummonCD();
    // refresh can run many times while the screen is open. The test keeps the running timer
    // instead of adding to it or resetting its second.
    if (!timers().isScheduled("updateFreeSummonCD"))
        timers().every("updateFreeSummonCD", 1, [this] { updateFreeSummonCD(); });
    const Player& player = GameObjs::player();
    const bool guideDone = player.GetNewbieGuideStep() == kNewbieGuideDone;
    // The first-draw hint waits until the guide is done and shows only while the player's flag is
    // false. The event's hint depends on its show time alone.
    view()->setSpecailLotteryHintVisible(guideDone && !player.getHeroBoxLotteryIsFirstDiaLottery(),
                                         checkInEventShowTime(GetCommonValueValueByTableID(kSpecialEventValue)));
    view()->setVIPLottertHintVisible(checkInEventShowTime(GetCommonValueValueByTableID(kVipEventValue)));
    setCounts();
    setOnActive();
    // Waits for the end of the guide, whose target buttons would otherwise move away. Later
    // refreshes leave the list where the player put it.
    if (!scrolledOnce_ && guideDone) {
        view()->scrollScrollViewToBottom();
        scrolledOnce_ = true;
    }
}

void CUIHeroSummon::setCounts()
{
    view()->setSecretTicketNumber(bagCount(kSecretTicketItem));
    view()->setGameMoneyBoxAndKeyCount(bagCount(kMoneyBoxItem), bagCount(kMoneyKeyItem));
    view()->setGemBoxAndKeyCount(bagCount(kGemBoxItem), bagCount(kGemKeyItem));
    // The counts have just been read, so the pending bag change is taken here; otherwise
    // setRefresh would draw them a second time.
    takeChange(PlayerDataKind::Bag);
}

void CUIHeroSummon::setRefresh()
{
    // The view is tested first, so that a change is not used up when there is nothing to draw it
    // on.
    if (view() && takeChange(PlayerDataKind::Bag))
        setCounts();
}

void CUIHeroSummon::closeUI()
{
    Screen::closeUI();
    // The view may still exist after the base call, and its endless blinking has to be stopped
    // separately from the timer.
    if (view())
        view()->setOnClose();
    stopUIActions();
}

void CUIHeroSummon::stopUIActions()
{
    timers().cancel("updateFreeSummonCD");
}

void CUIHeroSummon::setOnActive()
{
    if (!view())
        return;
    const int waiting = guide().getWaitForSetNewbieGuideType();
    view()->setOnActive(waiting == kNormalGuideStep, waiting == kSpecialGuideStep);
}

// Chooses one display for each book and is run by refresh and by the timer. In guide step 5 both
// books are drawn for the guide; in step 6 only the special one is, while the normal book follows
// its timer or its daily limit.
void CUIHeroSummon::updateFreeSummonCD()
{
    // The timer ends itself here if the view has gone.
    if (!view())
        return stopUIActions();
    const Player& player = GameObjs::player();
    const int step = guide().getNowNewbieGuideType();
    if (step == kNormalGuideStep)
        view()->setNewbieGuideDisplay(EHeroBoxType::BronzeFreeOne);
    else if (player.freeBronzeDraws() > 0)
        view()->setNormalMagicBookCD(secondsUntil(player.bronzeBoxReadyTime()));
    else
        view()->setRunOutNormalMagicBookSummonTime();
    if (step == kNormalGuideStep || step == kSpecialGuideStep)
        view()->setNewbieGuideDisplay(EHeroBoxType::GoldenFreeOne);
    else
        view()->setSpecailMagicBookCD(secondsUntil(player.goldBoxReadyTime()));
}

void CUIHeroSummon::touchNormalSummonBtn()
{
    const Player& player = GameObjs::player();
    // A free draw needs both a draw left today and a finished wait, the same two conditions under
    // which the book is shown as ready. Otherwise the purchase box opens.
    if (player.freeBronzeDraws() > 0 && isOver(player.bronzeBoxReadyTime()))
        return requestHeroBox(EHeroBoxType::BronzeFreeOne);
    CUIHeroSummonBox::getInstance()->openUI(ESummonType::Normal);
}

void CUIHeroSummon::touchSpecailSummonBtn()
{
    // Only the wait counts here, as this book has no daily number of free draws.
    if (isOver(GameObjs::player().goldBoxReadyTime()))
        return requestHeroBox(EHeroBoxType::GoldenFreeOne);
    CUIHeroSummonBox::getInstance()->openUI(ESummonType::Special);
}

void CUIHeroSummon::touchVIPSummonBtn()
{
    CUIHeroSummonBox::getInstance()->openUI(ESummonType::VIP);
}

void CUIHeroSummon::touchGameMoneyTurntableBtn()
{
    CUITurntable::getInstance()->openUI(CUITurntable::GoldChest);
}

void CUIHeroSummon::touchGemTurntableBtn()
{
    CUITurntable::getInstance()->openUI(CUITurntable::GemChest);
}

void CUIHeroSummon::touchViewVIPSummonFocusHero()
{
    // 0 means the table offered no hero card for the showcase, and then there is nothing to
    // preview.
    if (vipFocusHero_ != 0)
        CUIHeroSpotlight::getInstance()->openUI(vipFocusHero_);
}

void CUIHeroSummon::touchViewSpecailSummonFocusHero()
{
    if (featuredHeroes_.empty())
        return;
    // Each tap previews the next hero: with three of them the order is 0, 1, 2, 0. The index is
    // checked before use and not after the increment, so it also holds when makeView has rebuilt a
    // shorter list.
    if (nextFeatured_ >= featuredHeroes_.size())
        nextFeatured_ = 0;
    CUIHeroSpotlight::getInstance()->openUI(featuredHeroes_[nextFeatured_++]);
}

} // namespace uicontroler

// Has to run before another part of the program opens one of these screens by its index or uses
// the summon mark's hook.
void registerSummonScreens()
{
    using namespace uicontroler;
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry
        .add<CUIHeroSummon, CUIHeroSummonBox, CUIMagicBookSummon, CUILotteryGetHero, CUITurntable, CUIHeroSpotlight>();
    registry.addOpener(UIIndex::HeroSummon, [] { CUIHeroSummon::getInstance()->openUI(); });
    // Opened by index, the turntable starts on Heroes, while the two wheel buttons of the hall
    // choose GoldChest or GemChest.
    registry.addOpener(UIIndex::Turntable, [] { CUITurntable::getInstance()->openUI(CUITurntable::Heroes); });
    registry.hooks().showSummonMark = [](bool on) { CUIHeroSummon::getInstance()->setMainSceneRedPointVisible(on); };
}
