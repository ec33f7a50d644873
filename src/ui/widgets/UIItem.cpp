/*
 * Fills an item cell with icon, quality grid, stars and amounts. The constructor hides the
 * optional pieces, and the setters by id read the item table.
 */
#include "ui/widgets/UIItem.h"

#include "data/tables/Tables.h"

namespace {

constexpr std::string_view kFilled = "_1";
constexpr float kUnitsPerStar = 3; // of the "Star" animation

} // namespace

UIItem::UIItem() : View("GUI/UI_Shared/ItemGrid.ExportJson")
{
    blockTouches();
    setShown("UI_000_045", false);
    setStarCount(0);
    setBtnAndWordVisible(false);
}

void UIItem::setItemByItemID(int itemId)
{
    // An unknown id leaves the picture, the grid and the stored id alone.
    if (const auto* item = TABLES::Item::find(itemId)) {
        setItemAndGrid(itemId, item->quality);
        itemId_ = itemId;
    }
}

void UIItem::setItemAndGrid(int itemId, int quality)
{
    if (const auto* item = TABLES::Item::find(itemId))
        setPicture("Pic", manager::EPicType::ItemIcon, item->picture);
    // The grid follows the given quality even when the item is unknown.
    setGrid(quality);
}

void UIItem::showStars(std::string_view suffix, int count)
{
    // With suffix "_1" and count 3, pieces Star_1_1 to Star_3_1 are shown and the other two
    // hidden.
    for (int star = 1; star <= 5; ++star)
        setShown(fmt::format("Star_{}{}", star, suffix), star <= count);
}

void UIItem::setStarCount(int count)
{
    showStars(kFilled, count);
    setEmptyStarCount(count);
}

void UIItem::playStarCount(int lit, int count)
{
    showStars(kFilled, count);
    // Starts the animation part-way, past the stars already lit: two lit stars give 3 * 2 + 1 = 7
    // time units.
    if (engine::LayoutAnimation* stars = playAnimation("Star"))
        stars->setCurrentTime((kUnitsPerStar * static_cast<float>(lit) + 1) * stars->getUnitTime());
}

void UIItem::setNumAndAmount(int owned, int amount)
{
    count_ = {owned, amount};
    // A negative first number is written out directly, such as -1/5, and any other goes through
    // the counter's own text.
    setText("Word", owned < 0 ? fmt::format("{}/{}", owned, amount) : count_.text());
    text("Word")->setOutline(engine::kBlack, 2);
}
