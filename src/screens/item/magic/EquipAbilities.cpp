/*
 * Turns the shared attribute list of an item into the selection a screen wants, and lays out the
 * row that shows one attribute. equipAbilityLines starts from the full list and removes or
 * reorders lines by variant; UIAbilityCom then shows a line's word, base value and growth. The
 * growth is passed in ready-made, so the caller multiplies it by the level.
 */
#include "screens/item/magic/EquipAbilities.h"

#include "data/tables/Tables.h"
#include "ui/common/UICommon.h"

namespace {

constexpr int kStrengthWord = 308;
constexpr int kAgilityWord = 310;
constexpr int kIntelligenceWord = 309;
constexpr int kLastGrowthOnlyWord = 331; // the three after it are listed whenever the item has them

constexpr float kLabelGap = 10;
constexpr float kBareGrowthShift = 15;

} // namespace

std::vector<Equip_Ability> equipAbilityLines(int itemId, EquipAbilityVariant variant)
{
    std::vector<Equip_Ability> lines = uicommon::UICommon::getEquipAbility(itemId);
    switch (variant) {
    case EquipAbilityVariant::Full: break;
    case EquipAbilityVariant::Plain: {
        // Lines without a base value exist only for their growth, which is cleared here.
        std::erase_if(lines, [](const Equip_Ability& line) { return line.value == 0; });
        for (Equip_Ability& line : lines)
            line.magicValue = 0;
        // Agility comes before intelligence here.
        const auto intelligence = std::ranges::find(lines, kIntelligenceWord, &Equip_Ability::word);
        const auto agility = std::ranges::find(lines, kAgilityWord, &Equip_Ability::word);
        // Only these two change places, and only if both are present; the other lines keep their
        // order.
        if (intelligence != lines.end() && agility != lines.end())
            std::iter_swap(intelligence, agility);
        break;
    }
    case EquipAbilityVariant::Growth:
        // Drops words 308 to 331 that have no growth, while 332 to 334 pass whatever their growth
        // is.
        std::erase_if(lines, [](const Equip_Ability& line) {
            return line.word >= kStrengthWord && line.word <= kLastGrowthOnlyWord && line.magicValue == 0;
        });
        break;
    }
    return lines;
}

UIAbilityCom::UIAbilityCom(EAbilityComType type) : View("GUI/UI_EquipMagic/Page_1_com.ExportJson")
{
    setTouchEnabled(true);
    image("Frame_102");
    if (type == EAbilityComType::Bare) {
        setShown("Frame_102", false);
        engine::Node* growth = find("Word_3");
        growth->setPositionX(growth->getPositionX() - kBareGrowthShift);
    }
}

void UIAbilityCom::setAbility(EAbilityKind kind, int base, int plus)
{
    setAbilityKind(kind);
    setBaseNum(base);
    setPlusNum(plus);
}

void UIAbilityCom::setAbilityKind(EAbilityKind kind)
{
    engine::Text* label = text("Word_2");
    label->setText(ToWordString(kind) + " : ");
    engine::Node* base = find("Word_1");
    // The label's width depends on its text, so the number is placed after the text is set. A
    // label at x 20 that is 80 wide puts it at 110.
    base->setPositionX(label->getPositionX() + label->getContentSize().width + kLabelGap);
}
