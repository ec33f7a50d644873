// What all item cells share: how an item is shown, how its count reads, and the tip that a press brings up.
#pragma once

#include "engine/widgets/Widgets.h"

#include <fmt/format.h>

enum class EItemComGridType { Fragment = 0, Whole = 1 };
enum class EItemComDetailType { HeroHead = 0, ItemIcon = 1, SkillIcon = 2 };
enum class EItemComPazzleKind { None = 0, SoulStone = 1, Part = 2 };

struct ItemLook {
    EItemComGridType grid = EItemComGridType::Whole;
    int quality = 1;
    EItemComDetailType detail = EItemComDetailType::ItemIcon;
    int picture = 0;
    EItemComPazzleKind mark = EItemComPazzleKind::None;

    /// An unknown item is picture 0 of the kind given.
    static ItemLook of(int itemId, EItemComDetailType unknown);

    // These leave the image as it is, and answer false, when there is nothing to load. A mark whose picture is missing
    // is still to be shown: the picture manager reports the picture.
    static bool loadGrid(engine::ImageView* image, EItemComGridType grid, int quality);
    static bool loadDetail(engine::ImageView* image, EItemComDetailType detail, int picture);
    static bool loadMark(engine::ImageView* image, EItemComPazzleKind mark);
};

/// "3/5", or "5" when none is owned.
struct CellCount {
    int owned = 0;
    int amount = 0;

    std::string text() const { return owned > 0 ? fmt::format("{}/{}", owned, amount) : std::to_string(amount); }
};

inline constexpr const char* kEnchantStar = "UI_000_003_2.pkm";
inline constexpr engine::Color kItemCountColor{191, 191, 191};

/// While `pressed` is held, the tip for the item shows just above `cell`. A null `itemId` switches that off.
void showItemTipOnPress(engine::Widget* pressed, const engine::Node* cell, const int* itemId);
