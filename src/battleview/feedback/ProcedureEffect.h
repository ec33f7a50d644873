// What pops up around a unit: numbers and words, its loot and its speech.
#pragma once

#include "battle/BattleTypes.h"
#include "battleview/feedback/Dialog.h"

class Role;

class ProcedureEffect {
public:
    enum class LabelType { AddHp, LossHp, AddSp, LossSp, Miss, Dodge, Critical, Interrupt, Immunity, None };

    // Numbers show without a sign, and wait their turn behind what is already over the unit (FloatingLabels.cpp).

    static void lossHP(Role* unit, int amount, AgainstResistance resistance, bool critical);
    static void lossHP_critical(Role* unit, int amount);
    static void lossHP_none(Role* unit, int amount);
    static void lossHP_weaken(Role* unit, int amount);
    static void lossHP_strengthen(Role* unit, int amount);

    /// `LossHp` and `None` show nothing.
    static void performLabel(LabelType type, Role* unit, int value);
    static void addHP(Role* unit, int value) { performLabel(LabelType::AddHp, unit, value); }
    static void addSP(Role* unit, int value) { performLabel(LabelType::AddSp, unit, value); }
    static void lossSP(Role* unit, int value) { performLabel(LabelType::LossSp, unit, value); }
    static void miss(Role* unit) { performLabel(LabelType::Miss, unit, 0); }
    static void dodge(Role* unit) { performLabel(LabelType::Dodge, unit, 0); }
    static void critical(Role* unit) { performLabel(LabelType::Critical, unit, 0); }
    static void interrupt(Role* unit) { performLabel(LabelType::Interrupt, unit, 0); }
    static void immunity(Role* unit) { performLabel(LabelType::Immunity, unit, 0); }

    /// Lets loot hop out of a unit that is on the field. The value is an item id or an amount (loot/DropItem.cpp).
    static void dropping(Role* unit, EItemKind kind, int value);

    /// A unit that is already speaking takes no other bubble (Dialog.cpp).
    static void bubble(Role* unit, EBubbleKind kind, std::string_view text, float seconds, engine::Vec2 offset);
    static void bubbleWithStoryWord(Role* unit, EBubbleKind kind, int wordId, float seconds, engine::Vec2 offset);
};
