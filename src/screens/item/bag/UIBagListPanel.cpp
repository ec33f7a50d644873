// UIBagList: the panel of the picked item.

#include "screens/item/bag/UIBagList.h"

#include "data/tables/Tables.h"
#include "ui/widgets/UIItemCom.h"

using engine::TouchPhase;
using TABLES::ItemKind;

namespace {

enum class Word { Use = 3, Sell = 4, Make = 6, Owned = 109, UnitPrice = 111 };

// The panel rises and fades in, and then its contents fade in.
constexpr float kRiseSeconds = 0.35f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kOpenSeconds = kRiseSeconds + kFadeSeconds;

constexpr engine::Vec2 kGridCorner{14, 233};
constexpr engine::Size kGridSize{610, 690};
constexpr float kGridRise = 336;
constexpr float kRuleRise = 329;
constexpr float kBackingRise = 333;
constexpr float kDragToClose = kRuleRise * 0.6f;

std::uint8_t opacityAfter(float seconds)
{
    // Clamped before the cast, so a time below zero gives 0 and one past the fade gives 255.
    return static_cast<std::uint8_t>(255 * std::clamp(seconds / kFadeSeconds, 0.0f, 1.0f));
}

} // namespace

void UIBagList::initInfoPage()
{
    infoPage_.loadPictures({"UI_000_049_2", "UI_000_070"});
    infoPage_.onTouchPhase(infoPage_.root(), [this](TouchPhase phase) { onTouchInfoPageEvent(phase); })
        ->setTouchEnabled(false);

    info_.root()->setLocalZOrder(1);
    info_.loadPictures({"Frame_101", "UI_036_002"});
    info_.setCaptions({{"Word_8", Word::UnitPrice}, {"Word_10", Word::Sell}, {"Word_11", Word::Use}});
    engine::Widget* place = info_.find("ItemGrid");
    place->setPosition(place->getPosition() + engine::Vec2(5, 8));
    place->addChild(pickedCell_);
    info_.text("ScrollView_2/Word")->setTextAreaSize({500, 0});
    // Anchored at its top, so that ItemTouchedEvent() can hang the text from the upper edge of the
    // scrolled area whatever its length.
    info_.text("ScrollView_2/Word")->setAnchorPoint({0, 1});

    info_.onTap("UI_000_163", [this] { slide(false); });
    info_.onTap(info_.button("FrameBtn_052_1"), [this] {
        if (picked_ != 0)
            handlers_.sell(picked_);
    });
    info_.onTap(info_.button("FrameBtn_052_2"), [this] { handlers_.act(picked_); });

    cleaninfo();
    setPageListCloseFrame(0);
}

void UIBagList::ItemTouchedEvent(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    if (!item)
        return;
    // Compared before picked_ changes. A closed panel opens, a tap on the item already shown
    // closes it, and a tap on another item only swaps the contents.
    if (!open_ || itemId == picked_)
        slide(!open_);

    picked_ = itemId;
    pickedCell_->setByItemID(itemId);
    info_.setShown({pickedCell_, "UI_036_002", "Word_8"}, true);
    info_.setWord("Word_6", item->nameWord);
    info_.setNumber("Word_9", item->sellPrice);
    showCount();

    auto* scroll = info_.find<engine::ScrollView>("ScrollView_2");
    engine::Text* description = info_.text("ScrollView_2/Word");
    description->setText(ToWordString(item->descriptionWord));
    // At least as high as the scroll view, so a short text starts at the top: 60 of text in a view
    // of 100 gives 100, and the text hangs from there.
    const float height = std::max(description->getContentSize().height, scroll->getContentSize().height);
    scroll->setInnerContainerSize({scroll->getContentSize().width, height});
    description->setPositionY(height);

    using enum ItemKind;
    constexpr ItemKind kUsable[] = {HeroExp, PlayerExp, RuneStone, LuckyBag, SummonTicket};
    // Parts and scrolls are made into something, and the listed kinds can be used; any other, such
    // as a Token, keeps the Use caption on an unavailable button.
    const bool makes = item->kind == Piece || item->kind == Scroll;
    info_.setWord("Word_11", makes ? Word::Make : Word::Use);
    info_.setAvailable("FrameBtn_052_1", true);
    info_.setAvailable("FrameBtn_052_2", makes || std::ranges::count(kUsable, item->kind) > 0);
}

void UIBagList::showCount()
{
    info_.setText("Word_7", ToWordString(Word::Owned) + std::to_string(handlers_.countOf(picked_)));
}

void UIBagList::cleaninfo()
{
    picked_ = 0;
    info_.setShown({pickedCell_, "UI_036_002", "Word_8"}, false);
    for (const char* text : {"Word_6", "Word_7", "ScrollView_2/Word", "Word_9"})
        info_.setText(text, "");
    info_.setAvailable("FrameBtn_052_1", false);
    info_.setAvailable("FrameBtn_052_2", false);
}

void UIBagList::setPageListCloseFrame(float openness)
{
    // Everything below is derived from this one value, so a timed slide and a finger's drag can
    // both set it. At 0.175 the rise is half done: the grid stands 168 higher and is 522 high.
    openness_ = std::clamp(openness, 0.0f, kOpenSeconds);
    const float risen = std::min(openness_ / kRiseSeconds, 1.0f);

    // The grid's top edge stays where it is, and so does the row that shows there.
    const float scrolled =
        grid_->getInnerContainerPosition().y + grid_->getInnerContainerSize().height - grid_->getContentSize().height;
    // Raised and shortened by the same amount: closed, the top is at 233 + 690 = 923, and fully
    // open at 569 + 354 = 923.
    grid_->setPosition(kGridCorner + engine::Vec2(0, kGridRise * risen));
    grid_->setContentSize({kGridSize.width, kGridSize.height - kGridRise * risen});
    placeCells();
    // The distance scrolled was measured before placeCells(), which may move the contents. With
    // 100 scrolled and contents of 804 in a frame of 354, y is -450 + 100 = -350. The limit of 0
    // keeps the last row from rising off the foot when the frame grows.
    const float atTop = grid_->getContentSize().height - grid_->getInnerContainerSize().height;
    grid_->setInnerContainerPosition({0, std::min(atTop + scrolled, 0.0f)});

    infoPage_.find("UI_000_070")->setPosition({4, kRuleRise * risen});
    infoPage_.find("UI_000_049_2")->setPosition({0, kBackingRise * risen});
    for (const char* picture : {"UI_000_070", "UI_000_049_2"})
        infoPage_.find(picture)->setOpacity(opacityAfter(openness_));
    // Below zero until the rise is over, which keeps the contents transparent up to then.
    info_.root()->setOpacity(opacityAfter(openness_ - kRiseSeconds));
    infoPage_.setShown({"UI_000_070", "UI_000_049_2", info_.root()}, openness_ > 0);
}

void UIBagList::slide(bool open)
{
    // A slide under way is not turned round; a call made meanwhile is dropped.
    if (std::exchange(sliding_, true))
        return;
    open_ = open;
    infoPage_.root()->setTouchEnabled(false);
    timers().every("slide", 0, [this](float seconds) {
        // Starts from the present openness, so a panel let go halfway continues from there.
        setPageListCloseFrame(openness_ + (open_ ? seconds : -seconds));
        // The exact comparison holds because setPageListCloseFrame() clamps to these very limits.
        if (openness_ != (open_ ? kOpenSeconds : 0))
            return;
        timers().cancel("slide");
        sliding_ = false;
        // The panel can be dragged only once it is fully open.
        infoPage_.root()->setTouchEnabled(open_);
        // Needs sliding_ cleared first, and does the sorting put off during the slide.
        rePermutate();
    });
}

void UIBagList::onTouchInfoPageEvent(TouchPhase phase)
{
    const engine::Widget* page = infoPage_.root();
    const engine::Vec2 finger = phase == TouchPhase::Moved ? page->getTouchMovePosition() : page->getTouchEndPosition();
    const float drag = finger.y - page->getTouchBeganPosition().y;
    // 1 is fully open, and a pull down of 197.4 gives 0: half of that, 98.7, gives 0.5 and an
    // openness of 0.275 seconds.
    const float part = 1 + drag / kDragToClose;
    if (phase == TouchPhase::Began) {
        lastDrag_ = 0;
    } else if (phase != TouchPhase::Moved) {
        // On release the panel opens again if the last move went up or the pull was under about
        // 20; otherwise it closes. A touch that never moved has part 1 and leaves it open.
        slide(draggedUp_ || part > 0.9f);
    } else if (!sliding_) {
        setPageListCloseFrame(part * kOpenSeconds);
        // True when the finger is higher than at the move before, whatever the whole drag amounts
        // to.
        draggedUp_ = std::exchange(lastDrag_, drag) < drag;
    }
}
