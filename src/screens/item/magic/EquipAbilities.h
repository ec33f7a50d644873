// The attribute lines of one piece of equipment, as the two equip magic screens list them, and the row that shows one.
#pragma once

#include "ui/common/Abilities.h"
#include "ui/screen/View.h"

#include <vector>

enum class EquipAbilityVariant {
    Full,   // every attribute that the item or its equip magic changes
    Plain,  // the item's own attributes, for an item that takes no equip magic
    Growth, // what equip magic raises, and the three last attributes whenever the item has them
};

/// Empty for an unknown item.
std::vector<Equip_Ability> equipAbilityLines(int itemId, EquipAbilityVariant variant);

/// A UI word that names an attribute, 308 to 334.
using EAbilityKind = int;

class UIAbilityCom final : public View {
public:
    /// The feeding screen's rows have no backing, and their growth sits closer.
    enum class EAbilityComType { Backed = 0, Bare = 1 };

    explicit UIAbilityCom(EAbilityComType type);

    void setAbility(EAbilityKind kind, int base, int plus);
    void setAbilityKind(EAbilityKind kind);
    void setBaseNum(int base) { setNumber("Word_1", base); }
    /// Nothing is shown for 0.
    void setPlusNum(int plus) { setText("Word_3", plus != 0 ? fmt::format("+ {}", plus) : std::string()); }
};
