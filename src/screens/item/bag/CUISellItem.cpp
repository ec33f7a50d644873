/*
 * Lists goods with their prices' total and sells the whole list on one tap. The screen keeps the
 * rows it was opened with and gives them to the view at each reload; the view keeps its own copy,
 * lays out a cell for each row it can name, and hands that copy back to the static sale when the
 * sell button is tapped. The sale asks the player's model about each row, sends a command for each
 * one accepted, and flushes once after the last.
 */
#include "screens/item/bag/CUISellItem.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ItemRequests.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemCom.h"

namespace {

enum class Word { Sell = 4, Title = 107, Items = 769, Money = 770 };

constexpr float kRowHeight = 100;
constexpr float kLeastHeight = 260;
constexpr float kRowX = 7;

const TABLES::TUIWordType* nameOf(const UISellItem::ItemDataBase& row)
{
    const auto* item = TABLES::Item::find(row.itemId);
    return item ? TABLES::UIWord::find(item->nameWord) : nullptr;
}

} // namespace

UISellItem::UISellItem(std::function<void(std::span<const ItemDataBase> shown)> sell, std::function<void()> close)
    : View("GUI/UI_ShopMall/SellItems.ExportJson"), sell_(std::move(sell)), close_(std::move(close))
{
    blockTouches();
    root()->setTouchEnabled(true);
    list_->setTouchEnabled(true);
    list_->setBounceEnabled(false);
    setCaptions({{"Word_1", Word::Title}, {"Word_2", Word::Items}, {"Word_3", Word::Money}, {"Word_5", Word::Sell}});
    setText("Word_4", "0");
    loadPictures({"Frame_100", "Frame_101", "UI_036_002"});
    setPicture("UI_000_049_1", "UI_000_049.pkm");
    setPicture("UI_000_049_2", "UI_000_049.pkm");
    setPicture("FrameBtn_054", "FrameBtn_054.pkm");
    setPicture("Button_038", "Button_038.pkm");
    onTap(button("FrameBtn_054"), [this] { onTouchSellBtn(); });
    // Only the close button closes the dialog: its dimming swallows every other touch outside the frame.
    onTap(button("Button_038"), [this] { onTouchCloseBtn(); });
}

// Every row goes to the sale, shown or not: the model's own check leaves out what the bag cannot give.
void UISellItem::onTouchSellBtn()
{
    // The sale gets a view into rows_, so the clearing has to come after it. Emptied, the list has
    // nothing left to sell on a further tap until setSellItem() fills it again.
    sell_(rows_);
    rows_.clear();
    close_();
}

std::span<const UISellItem::ItemDataBase> UISellItem::shownRows(std::span<const ItemDataBase> rows)
{
    // With no nameless row the search ends at rows.end() and the whole list is returned; with ids
    // known, unknown, known, only the first row is. totalOf() and setSellItem() use the item and
    // its name without a null check because of this cut.
    const auto missing = std::ranges::find_if(rows, [](const ItemDataBase& row) { return !nameOf(row); });
    return rows.first(static_cast<std::size_t>(missing - rows.begin()));
}

std::int64_t UISellItem::totalOf(std::span<const ItemDataBase> rows)
{
    // The price is widened before the multiplication: 50,000 pieces at 99,999 come to
    // 4,999,950,000, which 32 bits cannot hold.
    std::int64_t total = 0;
    for (const ItemDataBase& row : shownRows(rows))
        total += std::int64_t{TABLES::Item::find(row.itemId)->sellPrice} * row.count;
    return total;
}

void UISellItem::setSellItem(const std::vector<ItemDataBase>& rows)
{
    list_->stopAllActions();
    list_->removeAllChildren();
    rows_ = rows;
    const auto shown = shownRows(rows_);

    // Positions count up from the foot, so rows are laid from the top down: two rows give max(200,
    // 260) = 260, with the first at y 160 and the second 60 if its cell is 100 high.
    const float height = std::max(kRowHeight * static_cast<float>(rows_.size()), kLeastHeight);
    list_->setInnerContainerSize({list_->getContentSize().width, height});
    float y = height - kRowHeight;
    for (const ItemDataBase& row : shown) {
        const Panel cell = Panel::load("GUI/UI_ShopMall/SellItems_com.ExportJson", list_);
        auto* item = UIItemCom::create();
        cell.find("ItemGrid")->addChild(item);
        item->setByItemID(row.itemId);
        cell.setText("Word_1", nameOf(row)->text.view());
        cell.setText("Word_2", fmt::format("X{}", row.count));
        cell.root()->setName(fmt::format("Row{}", row.itemId));
        cell.root()->setPosition({kRowX, y});
        y -= cell.root()->getContentSize().height;
    }
    setSellTotalMoney(totalOf(rows_));
    list_->jumpToTop();
}

namespace uicontroler {

bool CUISellItem::open(std::vector<UISellItem::ItemDataBase> rows)
{
    // Stored before opening, because reloadUIData() reads the list from here.
    rows_ = std::move(rows);
    return openUI();
}

engine::Node* CUISellItem::makeView()
{
    return engine::make<UISellItem>([](std::span<const UISellItem::ItemDataBase> rows) { sell(rows); },
                                    [this] { closeUI(); });
}

void CUISellItem::close()
{
    // Hidden first, so that isVisible() and isExit() already answer false while closeUI() runs.
    if (view())
        view()->setVisible(false);
    closeUI();
}

void CUISellItem::sell(std::span<const UISellItem::ItemDataBase> rows)
{
    for (const auto& [itemId, count] : rows) {
        if (GameObjs::player().SellItemCheck(itemId, static_cast<u16>(count)) != SellResult::Ok)
            continue;
        GameLogic::Instance().SendCommand("RequestSellItem", bindEncoder(RequestSellItem, itemId, count), false, false);
    }
    GameLogic::Instance().FlushNBCommand();
    AudioManager::getInstance()->playEffsound_gold();
}

} // namespace uicontroler
