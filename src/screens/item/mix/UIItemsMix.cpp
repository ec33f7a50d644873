/*
 * Shows one recipe in the one of four ready-made panels that has as many material cells as the
 * recipe has filled entries. readTable picks and fills the panel and keeps it in shown_, which the
 * mix button, the fade and the flight of materials then use, each doing nothing with it while it
 * is null. A material's item id travels in its cell's tag, written by readTable and read by taps
 * and by the flight.
 */
#include "screens/item/mix/UIItemsMix.h"

#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemCom.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

enum class Word { Cost = 5, Make = 6 };

/// The cell sits a little in from its place's lower left corner, in the place's own measure.
UIItemCom* addCell(engine::Widget* place, float offset)
{
    return addAt(place, anchored(UIItemCom::create(), {0, 0}), {offset, offset});
}

} // namespace

// The trail's handler is read from the member because the parameter has been moved from; this
// needs handlers_ to be declared before trail_.
UIItemsMix::UIItemsMix(const ItemMixBtnProtocol& owner, Handlers handlers)
    : View("GUI/UI_HeroList/ItemsMix.ExportJson"), handlers_(std::move(handlers)),
      trail_(engine::make<ItemsMix_Btn>(owner, handlers_.trail))
{
    addChild(trail_, 1000);
    for (int i = 0; i < kMostMaterials; ++i) {
        panels_[i] = makePanel(i + 1);
        flying_[i] = addAt(this, hidden(UIItemCom::create()), {0, 0}, 100);
        flying_[i]->setTouchEnabled(false);
    }
    setCaptions({{"Word_2", Word::Cost}, {"Word_4", Word::Make}});
    loadPictures({"Frame_026", "Frame_101", "UI_036_002"});
    swallowTouches(image("Frame_100"));
    onTap(image("UI_000_049"), handlers_.close);
    onTap(button("Button_038"), handlers_.close);

    engine::Button* mix = button("FrameBtn_052");
    onTouchPhase(mix, [this, mix](TouchPhase phase) {
        // Each phase but Moved sets the size, so a touch that ends in some other way than a proper
        // release also brings the button back, without a mix.
        if (phase != TouchPhase::Moved)
            mix->setScale(phase == TouchPhase::Began ? 0.9f : 1);
        if (phase == TouchPhase::Ended && shown_)
            handlers_.mix();
    });
}

// The first grid holds the item to be made and the following ones its materials: the panel for
// three uses ItemGrid_2 to ItemGrid_4. It stays hidden until readTable picks it.
UIItemsMix::RecipePanel UIItemsMix::makePanel(int materials)
{
    RecipePanel recipe{panel(hidden(find(fmt::format("Type_{}", materials))))};
    recipe.target = addCell(recipe.panel.find("ItemGrid_1"), 7);
    for (int i = 0; i < materials; ++i) {
        UIItemCom* cell = addCell(recipe.panel.find(fmt::format("ItemGrid_{}", i + 2)), 5);
        // The tag is read at the tap, as the cell is reused for other recipes.
        onTap(cell, [this, cell] { handlers_.material(cell->getTag()); });
        recipe.materials.push_back(cell);
    }
    return recipe;
}

bool UIItemsMix::readTable(int itemId)
{
    trail_->updateCom();
    const auto* item = TABLES::Item::find(itemId);
    if (!item)
        return false;
    setWord("Word_1", item->nameWord);

    std::vector<TABLES::ItemCost> entries;
    std::map<int, int> needed;
    for (const TABLES::ItemCost& entry : item->recipe) {
        // Empty places are skipped, so entry i always belongs to cell i. An item may fill several
        // entries, and needed sums them up.
        if (entry.item != 0) {
            entries.push_back(entry);
            needed[entry.item] += entry.count;
        }
    }
    // Three entries take panels_[2], which was built from Type_3.
    shown_ = entries.empty() ? nullptr : &panels_[entries.size() - 1];
    if (!shown_)
        return false;

    for (const RecipePanel& recipe : panels_)
        recipe.panel.root()->setVisible(&recipe == shown_);
    shown_->target->setByItemID(itemId);
    std::map<int, int> handedOut; // what is short is shared out among its entries in turn
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto [material, count] = entries[i];
        const int held = handlers_.countOf(material);
        // Enough for all entries shows the full holding at each. Otherwise earlier entries are
        // served first: with 4 held and entries asking 3 and 2 of the same item, they read "4/3"
        // and "1/2", so the lack is seen at the second.
        const int left = held >= needed[material] ? held : std::max(held - handedOut[material], 0);
        handedOut[material] += count;
        shown_->materials[i]->setByItemID(material);
        shown_->materials[i]->setTag(material);
        shown_->panel.setText(fmt::format("Word_{}", i + 1), fmt::format("{}/{}", left, int{count}));
    }
    setNumber("Word_3", item->mixCost);
    return true;
}

void UIItemsMix::playFadeInAnimaion()
{
    if (shown_)
        fadeInRecipePart(shown_->panel.root());
    trail_->playAnimaion();
}

void UIItemsMix::mixItemShow()
{
    namespace act = engine::act;
    for (std::size_t i = 0; shown_ && i < shown_->materials.size(); ++i) {
        const UIItemCom* material = shown_->materials[i];
        UIItemCom* cell = flying_[i];
        // A flight leaves its cell small, faded and hidden, and another mix may come before it
        // ends, so the old actions are stopped and everything is set again.
        cell->stopAllActions();
        cell->setVisible(true);
        cell->setScale(0.8f);
        cell->setOpacity(255);
        cell->setByItemID(material->getTag());
        // The flying cells are children of this view and the material cells lie deep in a panel,
        // so positions pass through world coordinates.
        cell->setPosition(worldToLocal(material->getWorldPosition()));
        const Vec2 goal = worldToLocal(shown_->target->getWorldPosition()) + Vec2(30, 30);
        cell->runAction(act::sequence(
            {act::spawn({act::moveTo(0.4f, goal), act::fadeOut(0.4f), act::scaleTo(0.4f, 0.2f)}), act::hide()}));
    }
    playAnimation("Animation");
}
