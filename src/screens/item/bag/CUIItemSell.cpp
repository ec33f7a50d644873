/*
 * One dialog serves both selling and using a number of the same item. The controller keeps the
 * item and the mode and hands the view the item's record and held count; the view keeps the chosen
 * count and gives it back on confirming. The controller then checks that count against the
 * player's data before it sends a request. Each reload refills the view and sets the choice back
 * to one.
 */
#include "screens/item/bag/CUIItemSell.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ItemRequests.h"
#include "ui/screen/View.h"
#include "ui/widgets/UIItemCom.h"

namespace {

enum class Word {
    Use = 3,
    Sell = 4,
    SellTitle = 107,
    Total = 108,
    Owned = 109,
    UnitPrice = 111,
    HowManyToSell = 112,
    Most = 113,
    UseTitle = 114,
    HowManyToUse = 115,
};

} // namespace

class UIItemSell final : public View {
public:
    UIItemSell(std::function<void(int count)> confirmed, std::function<void()> closed)
        : View("GUI/UI_BagList/ItemSell.ExportJson")
    {
        blockTouches();
        box_.loadPictures({"UI_000_049_2", "UI_000_156", "UI_000_157", "Frame_101", "Frame_037_1", "UI_003_003_1",
                           "UI_003_003_2", "UI_036_002_1", "UI_036_002_2"});
        box_.setCaptions({{"Word_4", Word::UnitPrice}, {"Word_8", Word::Most}, {"Word_9", Word::Total}});
        box_.find("ItemGrid")->addChild(cell_);

        swallowTouches(box_.image("Frame_100"));
        onTap(box_.image("UI_000_049_1"), closed);
        // Moves the callback, so it has to come after the line above, which still copies it.
        onTap(box_.button("Button_038"), std::move(closed));
        onTap(minus_, [this] { choose(count_ - 1); });
        onTap(plus_, [this] { choose(count_ + 1); });
        onTap(most_, [this] { choose(held_); });
        onTap(confirm_, [this, confirmed = std::move(confirmed)] { confirmed(count_); });
    }

    void ResetItemInfo(const TABLES::TItemType& item, int held)
    {
        held_ = held;
        price_ = item.sellPrice;
        cell_->setByItemID(item.id);
        box_.setWord("Word_2", item.nameWord);
        box_.setText("Word_3", ToWordString(Word::Owned) + std::to_string(held));
        box_.setNumber("Word_5", price_);
        // Comes last because it draws from the held count and price set above: with 5 held at a
        // price of 30 it shows "1 / 5" and a total of 30.
        choose(1);
    }

    void setSellUIType(EItemSellUIType type)
    {
        const bool sells = type == EItemSellUIType::Sell;
        // Using an item earns nothing, so the unit price and the total are hidden along with their
        // captions.
        box_.setShown({"UI_036_002_1", "UI_036_002_2", "Word_9", "Word_10", "Word_4", "Word_5"}, sells);
        box_.setWord("Word_1", sells ? Word::SellTitle : Word::UseTitle);
        box_.setWord("Word_6", sells ? Word::HowManyToSell : Word::HowManyToUse);
        box_.setWord("Word_11", sells ? Word::Sell : Word::Use);
        confirm_->setReleaseSound(sells ? "sound_gold" : "sound_hero_sum");
    }

private:
    // Every change of the count passes through here, so the texts and the buttons stay in step
    // with it. The count is not clamped; the range rests on the buttons being switched off at its
    // ends.
    void choose(int count)
    {
        count_ = count;
        UpdateCountText();
        BtnTouchableDecision();
    }

    void UpdateCountText() const
    {
        box_.setText("Word_7", fmt::format("{} / {}", count_, held_));
        // The price is 64 bits wide, so the product is too: 3,000 pieces at 1,000,000 give
        // 3,000,000,000, which a 32-bit int could not hold.
        box_.setNumber("Word_10", count_ * price_);
    }

    /// Fewer than one, or more than are held, cannot be chosen.
    void BtnTouchableDecision() const
    {
        // With 5 held, minus is off at 1, and plus and most are off at 5. With none held the count
        // is still 1 and all three are off.
        minus_->setTouchEnabled(count_ > 1);
        plus_->setTouchEnabled(count_ < held_);
        most_->setTouchEnabled(count_ < held_);
    }

    // Has to stay declared before the buttons, since members are initialised in this order and
    // their initialisers search this panel.
    Panel box_ = panel("ItemSell");
    UIItemCom* cell_ = UIItemCom::create();
    engine::Button* minus_ = box_.button("FrameBtn_066_1");
    engine::Button* plus_ = box_.button("FrameBtn_066_2");
    engine::Button* most_ = box_.button("FrameBtn_065");
    engine::Button* confirm_ = box_.button("FrameBtn_052");
    int count_ = 1;
    int held_ = 0;
    std::int64_t price_ = 0;
};

namespace uicontroler {

bool CUIItemSell::openUI(int itemId, EItemSellUIType type)
{
    // Item and mode are set before the screen opens, because reloadUIData reads them to fill the
    // view.
    itemId_ = itemId;
    type_ = type;
    return Screen::openUI();
}

engine::Node* CUIItemSell::makeView()
{
    return engine::make<UIItemSell>([this](int count) { ConfirmtoSell(count); }, [this] { closeUI(); });
}

void CUIItemSell::reloadUIData()
{
    if (const auto* item = TABLES::Item::find(itemId_))
        view()->ResetItemInfo(*item, GetItemCountByItemID(itemId_));
    view()->setSellUIType(type_);
}

int CUIItemSell::GetItemCountByItemID(int itemId)
{
    return GameObjs::player().GetItemCount(itemId);
}

void CUIItemSell::setRefresh()
{
    // The view is tested first, so without one the change is not taken.
    if (view() && takeChange(PlayerDataKind::Bag))
        reloadUIData();
}

void CUIItemSell::ConfirmtoSell(int count)
{
    const Player& player = GameObjs::player();
    if (type_ == EItemSellUIType::Sell) {
        // A refused check leaves the dialog open with the choice as it was; it closes only after a
        // request has been sent.
        if (player.SellItemCheck(itemId_, static_cast<u16>(count)) != SellResult::Ok)
            return;
        SEND_COMMAND(RequestSellItem, itemId_, count);
    } else if (type_ == EItemSellUIType::Use) {
        if (player.UseItemCheck(itemId_, count) != ItemUseResult::Ok)
            return;
        SEND_COMMAND(RequestUseItem, itemId_, count, 0);
    } else {
        return;
    }
    closeUI();
}

} // namespace uicontroler
