// What pops up around a unit: its loot and its speech.
#pragma once

#include "battle/BattleTypes.h"
#include "battleview/feedback/Dialog.h"

class Role;

class ProcedureEffect {
public:
    /// Lets loot hop out of a unit that is on the field. The value is an item id or an amount (loot/DropItem.cpp).
    static void dropping(Role* unit, EItemKind kind, int value);

    /// A unit that is already speaking takes no other bubble (Dialog.cpp).
    static void bubble(Role* unit, EBubbleKind kind, std::string_view text, float seconds, engine::Vec2 offset);
    static void bubbleWithStoryWord(Role* unit, EBubbleKind kind, int wordId, float seconds, engine::Vec2 offset);
};
