/*
 * Draws the owner's trail as a row of item cells and reports taps on them. The cells are built
 * once and filled anew by updateCom; the trail itself stays with the owner and is only read here,
 * so updateCom has to be called after a change, and before playAnimaion, which fades a cell
 * already filled.
 */
#include "screens/item/mix/ItemsMix_Btn.h"

#include "engine/actions/Actions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemCom.h"

ItemsMix_Btn::ItemsMix_Btn(const ItemMixBtnProtocol& owner, const std::function<void(int itemId)>& tapped)
    : View("GUI/UI_HeroList/ItemsMix_Btn.ExportJson"), owner_(owner)
{
    setPosition({27, 735});
    setTag(kTag);
    loadPictures({"UI_000_070"});
    for (std::size_t slot = 0; slot < cells_.size(); ++slot) {
        const engine::Widget* place = hidden(find(fmt::format("ItemGrid_{}", slot + 1)));
        const float scale = place->getScale();
        cells_[slot] = addAt(this, anchored(UIItemCom::create(), {0.5f, 0.5f}),
                             place->getPosition() + engine::Vec2(80, 80) * scale, 30);
        cells_[slot]->setScale(scale);
        // The slot is bound here but the item is looked up at the tap, so cells need no new
        // handler when the trail changes.
        onTap(cells_[slot], [this, slot, tapped] {
            if (slot < owner_.getHintItemsIDs().size())
                tapped(owner_.getHintItemsIDs()[slot]);
        });
    }
    updateCom();
}

void ItemsMix_Btn::updateCom()
{
    const std::vector<int>& chain = owner_.getHintItemsIDs();
    for (std::size_t slot = 0; slot < cells_.size(); ++slot) {
        const bool used = slot < chain.size();
        cells_[slot]->setVisible(used);
        if (used)
            cells_[slot]->setByItemID(chain[slot]);
        // A trail of three shows UI_016_032_3 alone of its kind, and UI_016_033_1 and
        // UI_016_033_2.
        setShown(fmt::format("UI_016_032_{}", slot + 1), slot + 1 == chain.size());
        if (slot > 0)
            setShown(fmt::format("UI_016_033_{}", slot), used);
    }
}

void ItemsMix_Btn::playAnimaion()
{
    // For an empty trail the unsigned subtraction wraps to the largest value and fails the test,
    // as does a trail longer than the cells.
    if (const std::size_t last = owner_.getHintItemsIDs().size() - 1; last < cells_.size())
        fadeInRecipePart(cells_[last]);
}

void fadeInRecipePart(engine::Node* node)
{
    node->setOpacity(0);
    node->runAction(engine::act::fadeIn(0.2f));
}
