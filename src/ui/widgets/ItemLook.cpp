/*
 * Translates an item's table record into the choices a cell needs, namely frame, quality, picture
 * family, picture number and corner mark, and loads the matching pictures into the cell's images.
 * It also ties the item tip to the touch phases of a widget.
 */
#include "ui/widgets/ItemLook.h"

#include "data/tables/Tables.h"
#include "ui/dialogs/CUIItemInfomation.h"

using manager::EPicType;
using manager::MyPicManager;

ItemLook ItemLook::of(int itemId, EItemComDetailType unknown)
{
    using enum EItemComDetailType;
    const auto* item = TABLES::Item::find(itemId);
    // The other fields keep their defaults: a whole frame of quality 1, picture 0 and no mark.
    if (!item)
        return {.detail = unknown};

    switch (item->kind) {
    case TABLES::ItemKind::Piece:
        return {EItemComGridType::Fragment, item->quality, ItemIcon, item->picture, EItemComPazzleKind::Part};
    case TABLES::ItemKind::SoulStone:
        return {EItemComGridType::Fragment, item->quality, HeroHead, item->picture, EItemComPazzleKind::SoulStone};
    case TABLES::ItemKind::HeroCard: return {EItemComGridType::Whole, item->quality, HeroHead, item->picture};
    default: return {EItemComGridType::Whole, item->quality, ItemIcon, item->picture};
    }
}

bool ItemLook::loadGrid(engine::ImageView* image, EItemComGridType grid, int quality)
{
    const EPicType family = grid == EItemComGridType::Fragment ? EPicType::PuzzleFrame : EPicType::ItemFrame;
    return quality >= 1 && MyPicManager::loadToImageView(image, family, quality);
}

bool ItemLook::loadDetail(engine::ImageView* image, EItemComDetailType detail, int picture)
{
    // Indexed by the value of EItemComDetailType, so the order here must follow that enum.
    constexpr EPicType kFamilies[] = {EPicType::HeroHead, EPicType::ItemIcon, EPicType::SkillIcon};
    return MyPicManager::loadToImageView(image, kFamilies[static_cast<int>(detail)], picture);
}

bool ItemLook::loadMark(engine::ImageView* image, EItemComPazzleKind mark)
{
    if (mark == EItemComPazzleKind::None)
        return false;
    setPicture(image, mark == EItemComPazzleKind::SoulStone ? "UI_015_001.pkm" : "UI_015_002.pkm");
    return true;
}

void showItemTipOnPress(engine::Widget* pressed, const engine::Node* cell, const int* itemId)
{
    if (!pressed)
        return;
    // The handler keeps both pointers and reads the id at each press, so a cell may change its
    // item without calling this again; both must live as long as the handler can be called.
    onTouchPhase(pressed, [cell, itemId](engine::TouchPhase phase) {
        auto* tip = uicontroler::CUIItemInfomation::getInstance();
        if (phase == engine::TouchPhase::Began)
            tip->openUI(*itemId, cell->getWorldPosition() + engine::Vec2(0, 30), true);
        else if (phase != engine::TouchPhase::Moved)
            tip->closeUI();
    });
    // The pointer is used as a bool, so null turns the touches off.
    pressed->setTouchEnabled(itemId);
}
