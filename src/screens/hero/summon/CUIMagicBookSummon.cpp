/*
 * Plays the summoning ritual for a finished draw: the player drags a book onto a circle, it
 * bursts, and the cards drop and open one by one. openUI stores kind and cards, reloadUIData puts
 * the book in place, and the view reports back through its handlers when the book is placed.
 * placeMagicBookEvent then fills the page that fits the kind and starts the chain of timers that
 * drops and opens the cards. A hero interrupts that chain with CUILotteryGetHero, whose callback
 * resumes it or closes the ritual. The items were added before the ritual opened, so nothing here
 * changes what the player owns.
 */
#include "screens/hero/summon/CUIMagicBookSummon.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Viewport.h"
#include "screens/hero/summon/CUILotteryGetHero.h"
#include "screens/hero/summon/PrizeTip.h"
#include "screens/hero/summon/SkipButton.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/HeroRequests.h"
#include "session/requests/MissionRequests.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/resources/AudioManager.h"
#include "ui/screen/ScreenFit.h"
#include "ui/screen/Toast.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemCom.h"

using engine::Vec2;
using namespace engine::act;
using namespace summon;

namespace {

enum class Word {
    Confirm = 1,
    Again = 611,
    TenAgain = 612,
    GameMoneyShort = 614,
    CrystalShort = 615,
    Ticket = 616,
    NoTicket = 620,
    VipTooLow = 621,
    BronzeOne = 625,
    BronzeTen = 626,
    GoldenOne = 627,
    GoldenTen = 628,
};

constexpr int kTargetGlow = 17, kBookGlow = 18, kBurst = 19, kCardSparks = 63;
constexpr float kEnterBusySeconds = 2.5f;
// The pauses, in seconds, between the burst and the result, between two dropping cards, and
// between two opening ones.
constexpr float kBurstSeconds = 1.0f, kDropGap = 0.4f, kOpenGap = 0.3f;
constexpr float kSnapSeconds = 0.05f, kReturnSpeed = 2000, kTeachFade = 0.3f;
constexpr float kHeldBookScale = 0.9f;
constexpr int kTeachStep = 642;
constexpr float kDesignHeight = 1136;
constexpr const char* kDragHint = "Word_Drag"; // says what to do with the book

// The values are indexes into kPages and into the view's cards_, so all three must keep the same
// order.
enum class Page { Single = 0, Ten = 1, Six = 2 };

// The node and animation names that differ between the result pages, so the code that fills and
// plays a page can be shared. The title and price names are relative to the page's own panel.
struct PageLook {
    const char* name;
    int cards;
    const char* title;
    const char* price;
    const char* openAnimation;
    const char* endAnimation;
};
constexpr PageLook kPages[] = {
    {"Page_1", 1, "Word_5", "Word_2", "Get_Page_1", "Get_Page_1_2"},
    {"Page_2", 10, "Word_14", "Word_13", "Get_Page_2", "Get_Page_2_2"},
    {"Page_3", 6, "Word_7", "Word_9", "Get_Page_3", "Get_Page_3_2"},
};

enum class Price { GameMoney, Crystal, Ticket, None };

struct KindLook {
    int book;
    Page page;
    Word title;
    Price price;
    // The id of a common value, not an amount: the price itself is looked up each time it is shown
    // or compared. It is 0 where no such price applies.
    int priceValue;
    bool heroCloses; // the free and ticket draws end with their hero
};
// The rows follow the order of EHeroBoxType, whose first draw kind is 1: kind 3 reads the third
// row, the ten-card page paid with game money. There is no range check, so the kind must have
// passed isDrawKind, and a new kind needs its row in the same place.
const KindLook& lookOf(EHeroBoxType kind)
{
    static const KindLook kLooks[] = {
        {1, Page::Single, Word::BronzeOne, Price::GameMoney, kBronzeOnePriceValue, true},
        {1, Page::Single, Word::BronzeOne, Price::GameMoney, kBronzeOnePriceValue, false},
        {1, Page::Ten, Word::BronzeTen, Price::GameMoney, kBronzeTenPriceValue, false},
        {2, Page::Single, Word::GoldenOne, Price::Crystal, kGoldenOnePriceValue, true},
        {2, Page::Single, Word::GoldenOne, Price::Crystal, kGoldenOnePriceValue, false},
        {2, Page::Ten, Word::GoldenTen, Price::Crystal, kGoldenTenPriceValue, false},
        {3, Page::Six, Word::Ticket, Price::Ticket, 0, false},
        {3, Page::Six, Word::Again, Price::Crystal, kSecretPriceValue, false},
        {4, Page::Single, Word::GoldenOne, Price::None, 0, true},
    };
    return kLooks[static_cast<int>(kind) - 1];
}

bool isDrawKind(EHeroBoxType kind)
{
    return kind >= EHeroBoxType::BronzeFreeOne && kind <= EHeroBoxType::SummonTicket;
}

// Soul stones and hero cards glow whatever their quality, and pieces never do. Other items need a
// quality above 2, so 2 stays dark and 3 glows. An unknown item does not glow.
bool checkNeedToShowItemComLight(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    if (!item)
        return false;
    switch (item->kind) {
    case TABLES::ItemKind::SoulStone:
    case TABLES::ItemKind::HeroCard: return true;
    case TABLES::ItemKind::Piece: return false;
    default: return item->quality > 2;
    }
}

std::string bookPicture(int book)
{
    constexpr const char* kBooks[] = {"UI_026_019.pkm", "UI_026_020.pkm", "UI_026_021.pkm", "UI_026_064.pkm"};
    // Out-of-range numbers are pulled to the nearest picture: 0 gives the first and 9 the fourth.
    return kBooks[std::clamp(book, 1, 4) - 1];
}

std::string gradePicture(int grade)
{
    switch (grade) {
    case 2: return "UI_026_037.pkm";
    case 3: return "UI_026_038.pkm";
    case 4: return "UI_026_039.pkm";
    case 5: return "UI_026_041.pkm";
    default: return "UI_026_040.pkm";
    }
}

// The system is attached but silent until someone starts it. It can return null, so the callers
// keep the result in a weak reference and test it before each use.
MyParticleSystem* stoppedSparks(engine::Node* holder, int number)
{
    MyParticleSystem* system = MyParticleSystem::create(number);
    if (system) {
        system->stopEmitting();
        holder->addChild(system);
    }
    return system;
}

} // namespace

/// One card that drops onto a page and opens.
struct SummonCard {
    Panel panel;
    UIItemCom* cell = nullptr;
    Panel light;
    engine::Weak<MyParticleSystem> sparks;
    engine::Text* name = nullptr;
};

class UIMagicBookSummon final : public View {
public:
    struct Handlers {
        std::function<void()> skip;
        std::function<void()> placed;
        std::function<void()> buyAgain;
        std::function<void()> confirm;
    };

    explicit UIMagicBookSummon(Handlers handlers)
        : View("GUI/UI_HeroSummon/HeroSummon_Anime.ExportJson"), handlers_(std::move(handlers))
    {
        blockTouches();
        loadPictures({"UI_000_049", "Page_Bg/UI_000_049", "Page_Bg/UI_000_048", "Page_Bg/UI_000_047",
                      "Page_Bg/UI_026_026", "Page_2/UI_000_159", "Page_3/UI_036_001", "Page_3/UI_036_008"});
        // Builds the three result pages once, and later draws refill them. Both buttons of each
        // page share the same two handlers, which is possible because the controller remembers the
        // kind.
        for (const PageLook& look : kPages) {
            const Panel page = panel(look.name);
            page.loadPictures({"Frame_037_2", look.name == std::string_view("Page_1") ? "UI_026_027" : "UI_026_028"});
            page.button("FrameBtn_037_2");
            page.onTap(page.button("FrameBtn_054_1"), handlers_.buyAgain);
            page.onTap(page.button("FrameBtn_054_2"), handlers_.confirm);
            for (int n = 1; n <= look.cards; ++n) {
                // The page with one card calls its grid plain ItemGrid, while the others number
                // theirs. The name texts are numbered on all pages, so the single card still uses
                // Word_1.
                const std::string suffix = look.cards == 1 ? "" : fmt::format("_{}", n);
                // The distance of the entry from the start of kPages equals its Page value, the
                // index by which cardsOfPage finds the cards again.
                cards_[static_cast<std::size_t>(&look - kPages)].push_back(
                    makeCard(page.find("ItemGrid" + suffix), page.text(fmt::format("Word_{}", n))));
            }
        }
        setCaptions({{"Page_1/Word_3", Word::Again},
                     {"Page_1/Word_4", Word::Confirm},
                     {"Page_2/Word_11", Word::TenAgain},
                     {"Page_2/Word_12", Word::Confirm},
                     {"Page_3/Word_8", Word::Confirm}});
        button("Page_4/FrameBtn_054");
        setShown("Page_4", false);

        book_ = image("UI_026_019");
        // Place and scale are taken before anything moves the book. Dragging changes both, and
        // setMagicBookType and release put these values back.
        bookHome_ = book_->getPosition();
        bookScale_ = book_->getScale();
        onTouchPhase(book_, [this](engine::TouchPhase phase) { onTouchMagicBookBtn(phase); });
        book_->setTouchEnabled(false);
        targetGlow_ = stoppedSparks(find("PT_17"), kTargetGlow);
        bookGlow_ = stoppedSparks(find("PT_18"), kBookGlow);
        burst_ = stoppedSparks(find("Bomb/PT_19"), kBurst);

        skip_ = SkipButton::make(this, {575, 1090 - engine::viewport().cutOff()}, 100, handlers_.skip);
        animation("Get_Page_Bg_Loop")->setLoop(true);
        // The result pages reach from the buttons near the foot to the ribbon at the very top: a shorter screen would
        // cut the ribbon off and hang the chat's talk button over the first cards, so there the pages, the ribbon and
        // its crowns are drawn smaller to fill the height that shows. The book and the circle fit as they are.
        for (const char* part :
             {"Page_1", "Page_2", "Page_3", "Page_Bg/UI_026_026", "Page_Bg/UI_026_029", "Page_Bg/UI_026_030"})
            uicommon::shrinkBetweenTheBars(find(part), 0, kDesignHeight);
    }

    // Makes the view ready for a new ritual. Running moves are stopped before the place is reset,
    // because a leftover one would push the book away again. The glow node PT_18 is a separate
    // node and has to be reset along with it.
    void setMagicBookType(int book)
    {
        setPicture(book_, bookPicture(book));
        book_ = image("UI_026_019");
        book_->stopAllActions();
        book_->setScale(bookScale_);
        book_->setPosition(bookHome_);
        find("PT_18")->stopAllActions();
        find("PT_18")->setPosition(bookHome_);
        if (bookGlow_)
            bookGlow_->startSystem();
        // Book 1 bursts with the gold sound, and the other books with the crystal one.
        burstSound_ = book == 1;
        closeSummonResultAction();
    }

    void playEnterAnimation(EHeroBoxType kind, bool teach)
    {
        book_->setTouchEnabled(false);
        setShown(kDragHint, true);
        AudioManager::getInstance()->playEffsound_card_build();
        // The book cannot be taken until this animation ends. During the guide, playTeachAnimation
        // unlocks it instead, once the hint is on screen.
        entering_ = playAnimation("EnterAnimation", [this, teach] {
            if (teach)
                playTeachAnimation();
            else
                book_->setTouchEnabled(true);
        });
        // Only the ten-draw for game money offers the skip button, which is why
        // skipSummonResultAction may count on the ten-card page. The button fades in after the
        // entrance, or at once if there is no entrance animation.
        if (kind != EHeroBoxType::BronzeTen)
            return;
        skip_.setShown(true);
        skip_.fadeIn(entering_ ? entering_->getTotalTime() : 0, kTeachFade);
    }

    // Fills the page but does not play it. It must run before playSummonResultAction or
    // skipSummonResultAction, as both read the kind and the cards stored here.
    void setSummonResult2(EHeroBoxType kind, const DrawnCards& cards)
    {
        if (!isDrawKind(kind))
            return;
        // Stored before the loop, because cardsOfPage picks the page by kind_.
        kind_ = kind;
        shown_ = cards;
        const KindLook& look = lookOf(kind);
        const PageLook& page = kPages[static_cast<int>(look.page)];
        // The page sets how many cards are read: 1, 10 or 6. Entries of the array beyond that are
        // not shown.
        for (std::size_t k = 0; k < cardsOfPage().size(); ++k) {
            const SummonCard& card = cardsOfPage()[k];
            const DrawnCard& drawn = cards[k];
            card.panel.setPicture("UI_026_037", gradePicture(drawn.grade));
            card.cell->setByItemID(drawn.shown.itemId);
            card.cell->setAmount(drawn.shown.count);
            card.cell->setBtnAndWordVisible(!drawn.isNewHero());
            // The tag carries the item id to the long-press tip set up in makeCard.
            card.cell->setTag(drawn.shown.itemId);
            if (const auto* item = TABLES::Item::find(drawn.shown.itemId))
                setWord(card.name, item->nameWord);
        }
        const Panel sheet = panel(page.name);
        sheet.setWord(page.title, look.title);
        switch (look.price) {
        case Price::GameMoney: sheet.setPicture("UI_036_002", "UI_036_002.pkm"); break;
        case Price::Crystal:
            // The six-card page has separate pictures for crystals and tickets and shows one of
            // them below, while the other pages have a single picture whose image is swapped.
            if (look.page != Page::Six)
                sheet.setPicture("UI_036_002", "UI_036_001.pkm");
            break;
        default: break;
        }
        if (look.page == Page::Six) {
            const bool ticket = look.price == Price::Ticket;
            sheet.setShown("UI_036_001", !ticket);
            sheet.setShown("UI_036_008", ticket);
            // For a ticket draw this is the number of tickets still in the bag, not a price.
            sheet.setText(page.price, ticket ? "  " + times(bagCount(kSecretTicketItem)) : priceOf(look.priceValue));
        } else if (look.price != Price::None) {
            sheet.setText(page.price, priceOf(look.priceValue));
        }
    }

    // Shows the filled page and starts the first card, after which the timers carry on by
    // themselves. The order matters: everything is hidden first, and each card is rewound to the
    // start of its drop so that it waits unseen for its turn.
    void playSummonResultAction()
    {
        closeSummonResultAction();
        const KindLook& look = lookOf(kind_);
        for (std::size_t k = 0; k < cardsOfPage().size(); ++k) {
            lightUp(k);
            cardsOfPage()[k].panel.animation("Appear")->setCurrentTime(0);
        }
        const PageLook& page = kPages[static_cast<int>(look.page)];
        const Panel sheet = panel(page.name);
        sheet.setShown(sheet.root(), true);
        setShown({"Page_Bg/UI_026_030", "Page_Bg/UI_026_029"}, look.page == Page::Six);
        // Held at its first frame for now. playItemIconAnimation plays it after the last card has
        // opened.
        animation(page.endAnimation)->setCurrentTime(0);
        if (kind_ == EHeroBoxType::SummonTicket) {
            sheet.setShown({"UI_036_002", "Word_2", "FrameBtn_054_1", "Word_3"}, false);
            // A ticket's hero closes the screen with its card. An item leaves no card to close it, and the back key
            // does not, so then the confirm button stays as the way out.
            const bool hero = shown_[0].heroId != 0;
            sheet.setShown({"FrameBtn_054_2", "Word_4"}, !hero);
        } else {
            playAnimation(page.openAnimation);
        }
        playAnimation("Get_Page_Bg_Loop");
        setShown("Page_Bg", true);
        playBookAnimation(0);
    }

    // Jumps to the final picture by setting the animations to their last frame. The chain of
    // timers is not started, so new heroes get no card of their own here. It always shows the
    // ten-card page, since no other kind has the skip button.
    void skipSummonResultAction()
    {
        closeSummonResultAction();
        for (std::size_t k = 0; k < cardsOfPage().size(); ++k) {
            lightUp(k);
            engine::LayoutAnimation* open = cardsOfPage()[k].panel.animation("Open");
            open->setCurrentTime(open->getTotalTime());
        }
        const PageLook& page = kPages[static_cast<int>(Page::Ten)];
        setShown(page.name, true);
        setShown({"Page_Bg/UI_026_030", "Page_Bg/UI_026_029"}, false);
        for (const char* name : {page.endAnimation, page.openAnimation})
            animation(name)->setCurrentTime(animation(name)->getTotalTime());
        playAnimation("Get_Page_Bg_Loop");
        setShown("Page_Bg", true);
    }

    // Cancels the pending burst, drop and open timers, which would otherwise go on playing sounds
    // and open hero cards after the screen has closed.
    void setOnClose()
    {
        timers().cancelAll();
        if (targetGlow_)
            targetGlow_->stopEmitting();
        if (bookGlow_)
            bookGlow_->stopEmitting();
        AudioManager::getInstance()->stopEffsound_card_bgm();
    }

private:
    SummonCard makeCard(engine::Node* holder, engine::Text* name)
    {
        SummonCard card{.panel = Panel::load("GUI/UI_HeroSummon/HeroSummon_ItemGrid.ExportJson", holder)};
        card.panel.root()->setPosition({10, 0});
        card.panel.loadPictures({"Frame_026_1", "Frame_027", "Frame_026_2"});
        card.sparks = stoppedSparks(card.panel.find("PT_63"), kCardSparks);
        card.cell = addAt(card.panel.find("ItemGrid"), UIItemCom::create(), {6, 7});
        card.cell->setBtnAndWordVisible(false, true);
        // The item id is read when the player presses, not now: the cell is still empty here and
        // gets a new tag with each result.
        showTipOnLongPress(
            card.cell, [cell = card.cell] { return cell->getTag(); }, 1.0f);
        card.light = Panel::load("GUI/UI_HeroSummon/HeroSummon_Light.ExportJson", card.cell);
        card.light.root()->setPosition({-16, -14});
        card.light.loadPictures({"Frame_027"});
        card.light.animation("Animation0")->setLoop(true);
        card.name = name;
        name->setVisible(false);
        return card;
    }

    const std::vector<SummonCard>& cardsOfPage() const { return cards_[static_cast<std::size_t>(lookOf(kind_).page)]; }

    void lightUp(std::size_t k) const
    {
        const SummonCard& card = cardsOfPage()[k];
        const bool lit = checkNeedToShowItemComLight(shown_[k].shown.itemId);
        card.light.root()->setVisible(lit);
        if (lit)
            card.light.playAnimation("Animation0");
        else
            card.light.animation("Animation0")->stop();
    }

    /// Before each result, and when the book's kind changes.
    void closeSummonResultAction()
    {
        skip_.setShown(false);
        setShown({"Bomb", "Page_1", "Page_2", "Page_3", "Page_Bg", kDragHint}, false);
        // A SummonTicket draw hides these parts of the first page, so they are shown again here
        // for the next draw that uses it.
        setShown({"Page_1/UI_036_002", "Page_1/Word_2", "Page_1/FrameBtn_054_2", "Page_1/Word_3", "Page_1/Word_4"},
                 true);
        setShown("Page_1/FrameBtn_054_1", true);
        stopTargetGlow();
    }

    bool isEntering() const { return entering_ && entering_->isPlaying(); }

    void playTeachAnimation()
    {
        if (!teach_.root()) {
            // Loaded on first need and then kept, as only the guide uses it.
            teach_ = Panel::load("GUI/UI_Teach/GamePlayTeach_kacha.ExportJson", this);
            teach_.root()->setLocalZOrder(50);
        }
        // Picking up the book fades the hint out, so the full opacity must be restored before it
        // is shown again.
        teach_.root()->setOpacity(255);
        teach_.root()->setVisible(true);
        teachLoop_ = teach_.playAnimation("Loop", [this] { book_->setTouchEnabled(true); });
        book_->setTouchEnabled(true);
    }

    // Does nothing if the hint was never loaded. Stopping the loop also makes isTeaching false, so
    // later touches no longer fade the hint.
    void endTeachAnimation()
    {
        if (!teach_.root())
            return;
        teach_.root()->setVisible(false);
        if (teachLoop_)
            teachLoop_->stop();
    }

    bool isTeaching() const { return teachLoop_ && teachLoop_->isPlaying(); }

    // Moves the book and its glow by the same distance in the same time, so they stay together.
    // Only the book carries the follow-up action, which therefore runs once.
    void moveBookBy(Vec2 distance, float seconds, engine::Action* then = nullptr)
    {
        find("PT_18")->runAction(moveBy(seconds, distance));
        book_->runAction(sequence({moveBy(seconds, distance), then}));
    }

    void stopTargetGlow()
    {
        if (targetGlow_)
            targetGlow_->stopEmitting();
        AudioManager::getInstance()->stopEffsound_card_bgm();
    }

    // Converts the point into the circle's own coordinates, so the place and scale of its parents
    // do not matter. The test covers the bounding rectangle, edges included, not the round shape.
    bool overTarget(Vec2 world) const
    {
        const engine::Node* target = find("UI_026_023");
        const Vec2 local = target->worldToLocal(world);
        const engine::Size size = target->getContentSize();
        return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    }

    void onTouchMagicBookBtn(engine::TouchPhase phase)
    {
        using enum engine::TouchPhase;
        if (isEntering())
            return;
        engine::Node* holder = book_->getParent();
        switch (phase) {
        case Began:
            if (isTeaching())
                teach_.root()->runAction(fadeOut(kTeachFade));
            book_->setScale(kHeldBookScale);
            // Brings the book to the finger within 0.05 s. The distance is measured from home,
            // where the book rests whenever it can be touched: with home at (300, 200) and a touch
            // at (320, 230) it moves by (20, 30).
            moveBookBy(holder->worldToLocal(book_->getTouchBeganPosition()) - bookHome_, kSnapSeconds);
            break;
        case Moved: {
            const Vec2 world = book_->getTouchMovePosition();
            const bool inside = overTarget(world);
            // Move events come in quick succession, so glow and sound change only on crossing the
            // edge. Without the isEmitting test they would restart with every event.
            if (inside && targetGlow_ && !targetGlow_->isEmitting()) {
                targetGlow_->startSystem();
                AudioManager::getInstance()->playEffsound_card_bgm();
            } else if (!inside && targetGlow_ && targetGlow_->isEmitting()) {
                stopTargetGlow();
            }
            for (engine::Node* node : {static_cast<engine::Node*>(book_), find<engine::Node>("PT_18")}) {
                // Ends the short move from the pick-up. If it were still running, it would keep
                // shifting the book away from the finger.
                node->stopAllActions();
                node->setPosition(holder->worldToLocal(world));
            }
            break;
        }
        case Ended:
        // A cancelled touch is handled like a lifted finger, or the book would be left hanging
        // where it was.
        case Cancelled: release(); break;
        }
    }

    void release()
    {
        // Locked while the book moves by itself. On a miss it is unlocked only on arrival at home,
        // which keeps the distance worked out at the next pick-up correct. On a hit it stays
        // locked until the next ritual.
        book_->setTouchEnabled(false);
        if (overTarget(book_->getWorldPosition())) {
            // From here the result is on its way, so the skip button must go: using it now would
            // mix the final picture with the running timers.
            skip_.setShown(false);
            setShown(kDragHint, false);
            const Vec2 target = book_->getParent()->worldToLocal(find("UI_026_023")->getWorldPosition());
            moveBookBy(target - book_->getPosition(), kSnapSeconds, call([this] {
                           endTeachAnimation();
                           startAnimation();
                       }));
            return;
        }
        book_->setScale(bookScale_);
        const Vec2 back = bookHome_ - book_->getPosition();
        // The time follows from the distance, so the book returns at a steady speed: 500 units at
        // 2000 per second take 0.25 s.
        moveBookBy(back, back.length() / kReturnSpeed, call([this] {
                       book_->setTouchEnabled(true);
                       if (isTeaching())
                           teach_.root()->runAction(fadeIn(kTeachFade));
                   }));
        stopTargetGlow();
    }

    // Starts the burst and reports the book as placed one second later. That report leads to
    // placeMagicBookEvent, which fills and plays the result. Closing the screen within that second
    // cancels it.
    void startAnimation()
    {
        setShown("Bomb", true);
        playAnimation("Bomb");
        if (burst_)
            burst_->startSystem();
        if (burstSound_)
            AudioManager::getInstance()->playEffsound_card_gold();
        else
            AudioManager::getInstance()->playEffsound_card_dia();
        timers().once("endAnimation", kBurstSeconds, [this] {
            if (handlers_.placed)
                handlers_.placed();
        });
    }

    // Drops card k, waits 0.4 s and calls itself for the next one. With ten cards the last drops
    // at 3.6 s, and the opening starts at 4.0 s from card 0.
    void playBookAnimation(std::size_t k)
    {
        const auto& cards = cardsOfPage();
        cards[k].panel.playAnimation("Appear");
        AudioManager::getInstance()->playEffsound_card_drop();
        timers().once("drop", kDropGap, [this, k] {
            if (k + 1 < cardsOfPage().size())
                playBookAnimation(k + 1);
            else
                playItemIconAnimation(0);
        });
    }

    // Opens card k and arranges for card k + 1, until k passes the last card and the closing
    // animation of the page plays. Each path must lead to the next call exactly once, or the page
    // stalls or opens cards twice.
    void playItemIconAnimation(std::size_t k)
    {
        const KindLook& look = lookOf(kind_);
        const PageLook& page = kPages[static_cast<int>(look.page)];
        // Needed on each call, because setAndPlayGetHeroAction hides the page while the hero's own
        // card is up.
        setShown(page.name, true);
        const auto& cards = cardsOfPage();
        if (k >= cards.size()) {
            playAnimation(page.endAnimation);
            return;
        }
        const SummonCard& card = cards[k];
        if (card.sparks)
            card.sparks->startSystem();
        AudioManager::getInstance()->playEff("sound_battle_next");
        const bool hero = shown_[k].heroId != 0;
        const auto next = [this, k] { playItemIconAnimation(k + 1); };
        // The pages differ in what they wait for. Ten cards pause 0.3 s before the next card or
        // the hero. Six cards pause only after an item, and a hero comes at once. A single item
        // waits until its opening animation has ended.
        if (look.page == Page::Ten) {
            card.panel.playAnimation("Open");
            timers().once("open", kOpenGap, [this, k, hero, next] { hero ? setAndPlayGetHeroAction(k) : next(); });
        } else if (hero) {
            card.panel.playAnimation("Open");
            setAndPlayGetHeroAction(k);
        } else if (look.page == Page::Single) {
            card.panel.playAnimation("Open", next);
        } else {
            card.panel.playAnimation("Open");
            timers().once("open", kOpenGap, next);
        }
    }

    void setAndPlayGetHeroAction(std::size_t k)
    {
        const DrawnCard& drawn = shown_[k];
        // The hero's card is a screen of its own and can outlast this view, so the callback holds
        // a weak reference and does nothing once the view is gone.
        std::function<void()> after = [view = engine::Weak(this), k] {
            if (view)
                view->playItemIconAnimation(k + 1);
        };
        // For free and ticket draws the hero is the end: confirming its card closes the ritual
        // instead of returning to the page.
        if (lookOf(kind_).heroCloses)
            after = handlers_.confirm;
        // A card that cannot open now must not leave the page hidden and the ritual stalled.
        if (!uicontroler::CUILotteryGetHero::getInstance()->openUI(drawn.heroId, drawn.star, drawn.owned, after, false))
            return playItemIconAnimation(k + 1);
        // Hidden only after the hero's card has really opened.
        setShown(kPages[static_cast<int>(lookOf(kind_).page)].name, false);
    }

    Handlers handlers_;
    engine::ImageView* book_ = nullptr;
    Vec2 bookHome_;
    float bookScale_ = 1;
    bool burstSound_ = true;
    engine::Weak<MyParticleSystem> targetGlow_, bookGlow_, burst_;
    SkipButton skip_;
    std::array<std::vector<SummonCard>, 3> cards_;
    Panel teach_;
    engine::LayoutAnimation* teachLoop_ = nullptr;
    // Stays null if the entrance could not be played, which isEntering reads as finished.
    engine::LayoutAnimation* entering_ = nullptr;
    EHeroBoxType kind_ = EHeroBoxType::BronzeOne;
    // A copy of the cards, needed because the timers read them long after setSummonResult2 has
    // returned.
    DrawnCards shown_{};
};

namespace uicontroler {

CUIMagicBookSummon::CUIMagicBookSummon()
{
    settings().showSecondButtonBar = false; // the ritual and its card cover the whole screen
    settings().enter = UIAnimation::None;
    settings().exit = UIAnimation::None;
}

bool CUIMagicBookSummon::openUI(EHeroBoxType kind, const DrawnCards& cards)
{
    // A draw bought from the result page arrives while the ritual is still open. It is closed
    // first, so that the new draw starts with a full entrance.
    if (isOnTop())
        closeUI();
    // Lets reloadUIData set up the book once per opening. A later reload of the open screen would
    // otherwise throw the book back home and hide the result.
    reload_ = true;
    kind_ = kind;
    cards_ = cards;
    // The way out is through the buttons or a hero's card, so the back key cannot cut the ritual
    // short.
    settings().backKeyCloses = false;
    return ReturnBaseCUI::openUI();
}

// Refuses a kind outside the known range before a view is built, because lookOf would read beyond
// its table.
bool CUIMagicBookSummon::createUI()
{
    return isDrawKind(kind_) && Screen::createUI();
}

void CUIMagicBookSummon::reloadUIData()
{
    if (!reload_ || !view())
        return;
    reload_ = false;
    view()->setMagicBookType(lookOf(kind_).book);
}

void CUIMagicBookSummon::playEnterUIAction()
{
    if (!view())
        return;
    // On the guide step for the first free normal draw, the entrance ends with the hint that shows
    // how to drag the book.
    view()->playEnterAnimation(kind_, GameObjs::player().GetNewbieGuideStep() == kTeachStep);
    delayToCancelPlayingAction(kEnterBusySeconds);
}

void CUIMagicBookSummon::closeUI()
{
    Screen::closeUI();
    if (view())
        view()->setOnClose();
}

engine::Node* CUIMagicBookSummon::makeView()
{
    return engine::make<UIMagicBookSummon>(UIMagicBookSummon::Handlers{
        .skip = [this] { touchSkipBtnEvent(); },
        .placed = [this] { placeMagicBookEvent(); },
        .buyAgain = [this] { touchSummonResultBuyAgainBtnEvent(); },
        .confirm = [this] { touchSummonResultConfirmBtnEvent(); },
    });
}

void CUIMagicBookSummon::placeMagicBookEvent()
{
    // Guide steps whose progress is logged when the book is placed. The log is sent only on the
    // matching step and while its game flag is not yet set.
    constexpr struct {
        int step;
        int flag;
        u16 course;
    } kCourses[] = {{643, 831, 62}, {644, 832, 63}};
    const Player& player = GameObjs::player();
    for (const auto& course : kCourses)
        if (player.GetNewbieGuideStep() == course.step && !player.GetGameFlag(course.flag))
            BATCH_COMMAND(RequestLogCourse, course.course);
    if (!view())
        return;
    // Fills before it plays, as the playing reads the kind and cards stored by the filling.
    view()->setSummonResult2(kind_, cards_);
    view()->playSummonResultAction();
}

void CUIMagicBookSummon::touchSummonResultConfirmBtnEvent()
{
    closeUI();
}

void CUIMagicBookSummon::touchSkipBtnEvent()
{
    if (!view())
        return;
    // Skipping happens before the book is placed, so the page has not been filled yet and that
    // must be done here.
    view()->setSummonResult2(kind_, cards_);
    view()->skipSummonResultAction();
}

// Asks for the same kind of draw again if the player can pay for it. Otherwise it shows one toast
// with the first thing missing and sends nothing. The page stays as it is until the reply comes,
// and openUI then starts the ritual anew.
void CUIMagicBookSummon::touchSummonResultBuyAgainBtnEvent()
{
    const Player& player = GameObjs::player();
    // The amount held is widened to 64 bits, so the comparison with the signed table value is a
    // signed one and large amounts stay correct.
    const auto atLeast = [](std::int64_t held, int value) { return held >= GetCommonValueValueByTableID(value); };
    std::optional<Word> shortOf;
    switch (kind_) {
    case EHeroBoxType::BronzeOne:
    case EHeroBoxType::BronzeTen:
        if (!atLeast(player.GetGameMoney(), lookOf(kind_).priceValue))
            shortOf = Word::GameMoneyShort;
        break;
    case EHeroBoxType::GoldenOne:
    case EHeroBoxType::GoldenTen:
        if (!atLeast(player.GetRealMoney(), lookOf(kind_).priceValue))
            shortOf = Word::CrystalShort;
        break;
    case EHeroBoxType::SecretTicket:
        if (bagCount(kSecretTicketItem) < 1)
            shortOf = Word::NoTicket;
        break;
    case EHeroBoxType::SecretOne: {
        // The VIP right is tested before the crystals, so a player who lacks both is told about
        // the level. A missing VIP record counts as no right.
        const auto* vip = player.vipRecord();
        if (!vip || vip->allowsVipSummon == 0)
            shortOf = Word::VipTooLow;
        else if (!atLeast(player.GetRealMoney(), kSecretPriceValue))
            shortOf = Word::CrystalShort;
        break;
    }
    default: break;
    }
    if (shortOf)
        return showToast(*shortOf);
    SEND_COMMAND(RequestHeroBox, kind_);
}

} // namespace uicontroler
