// ProcedureEffect: the numbers and words that float up from a unit. They keep their pace whatever the battle's speed.

#include "battleview/Field.h"
#include "battleview/feedback/ProcedureEffect.h"
#include "battleview/units/Role.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Viewport.h"
#include "engine/text/BitmapLabel.h"
#include "ui/resources/I18NUtils.h"

#include <fmt/core.h>

using namespace engine;
using LabelType = ProcedureEffect::LabelType;

namespace {

/// The seconds that an item waits for each one that is already over the unit.
constexpr float kDamageStagger = 0.1f;
// Damage numbers and labels share one count on the unit, and each kind multiplies it by its own
// step: behind two items a damage number waits 0.2 s, a label 0.6 s.
constexpr float kLabelStagger = 0.3f;

// On a fielded unit a gain of exactly this much counts as the reward for a kill; 299 stays over
// the unit.
constexpr int kKillSp = 300;
constexpr int kOverHudZ = 2000;

/// The members' icons on the HUD, by line-up position.
constexpr std::array<Vec2, 7> kMemberIcons{
    {{53, 278}, {56, 127}, {162, 127}, {268, 127}, {374, 127}, {480, 127}, {586, 127}}};

Node* number(int value, std::string_view font, float scale)
{
    const std::string file = fmt::format("GUI/WordColor/{}.fnt", font);
    // Widening before abs keeps the lowest int from overflowing: -2147483648 shows as 2147483648.
    BitmapLabel* label = BitmapLabel::create(std::to_string(std::abs(std::int64_t{value})), file);
    if (label)
        label->setScale(scale);
    return label;
}

Node* word(std::string_view picture)
{
    Sprite* sprite = Sprite::create(I18NUtils::appendI18nPath(fmt::format("GUI/WordColor/{}.pkm", picture)));
    if (sprite)
        sprite->setScale(0.75f);
    return sprite;
}

// The words ignore the value. A null result makes performLabel stop without taking a turn.
Node* labelOf(LabelType type, int value)
{
    switch (type) {
    case LabelType::AddHp: return number(value, "GreenWord", 0.8f);
    case LabelType::AddSp:
    case LabelType::LossSp: return number(value, "YellowWord", 0.8f);
    case LabelType::Miss: return word("UI_006_001");
    case LabelType::Dodge: return word("UI_006_007");
    case LabelType::Critical: return word("UI_006_004_15");
    case LabelType::Interrupt: return word("UI_006_004_16");
    case LabelType::Immunity: return word("UI_006_004_17");
    default: return nullptr;
    }
}

/// Puts the item over the unit's head, to play its motion when its turn comes.
void launch(Role& unit, Node& item, float stagger, Action* motion)
{
    // Read before the count goes up, so the first item over a unit has no wait.
    Action* turn = act::delay(static_cast<float>(unit.getRoleTopLabelCount()) * stagger);
    // The item hangs on the unit's parent and can outlive the unit, hence the weak reference.
    // Items already waiting keep the delay they were given when this one leaves.
    Action* makeRoom = act::call([unit = Weak(&unit)] {
        if (unit)
            unit->modifyRoleTopLabelCount(-1);
    });
    unit.modifyRoleTopLabelCount(1);
    item.setPosition(unit.getPosition() + Vec2(0, unit.getRoleHeight()));
    item.runAction(act::sequence({turn, motion, act::removeSelf(), makeRoom})->inRealTime());
    unit.getParent()->addChild(&item, field::depthAt(unit.getPositionY() - 1));
}

void showDamage(Role* unit, Node* label, std::vector<Action*> motion)
{
    // The callers build the label before the unit has been tested, so this covers unit, parent and
    // label together.
    if (!unit || !unit->getParent() || !label)
        return;
    // Without this the number would stand in full view while it waits; act::show reveals it as its
    // motion begins.
    label->setVisible(false);
    motion.insert(motion.begin(), act::show());
    launch(*unit, *label, kDamageStagger, act::sequence(motion));
}

Node* plainDamage(int amount)
{
    return number(amount, "RedWord", 0.6f);
}

// Stays opaque for the first half: of 0.55 s, the fade takes the last 0.275 s.
Action* fadeInSecondHalf(float seconds)
{
    return act::sequence({act::delay(seconds / 2), act::fadeOut(seconds / 2)});
}

// Has to follow launch, which sets a position and depth that this replaces. The rise is relative,
// so it then starts from the icon.
void moveToMemberIcon(Node& label, const Role& unit)
{
    const float cutOffBelow = viewport().cutOff();
    // A negative position turns into a huge index and fails the test too; the label then stays
    // over the unit and only its z-order changes.
    if (const auto place = static_cast<std::size_t>(unit.getLineupPos()); place < kMemberIcons.size())
        label.setPosition(kMemberIcons[place] + Vec2(0, cutOffBelow));
    label.setLocalZOrder(kOverHudZ);
}

} // namespace

// A critical hit wins over the resistance: a resisted critical plays the critical motion.
void ProcedureEffect::lossHP(Role* unit, int amount, AgainstResistance resistance, bool critical)
{
    if (critical)
        lossHP_critical(unit, amount);
    else if (resistance == AgainstResistance::None)
        lossHP_none(unit, amount);
    else if (resistance == AgainstResistance::Resisted)
        lossHP_weaken(unit, amount);
    else if (resistance == AgainstResistance::WeakPoint)
        lossHP_strengthen(unit, amount);
}

// Shrinks from scale 4 to 0.5 in 0.3 s, then rises 200 as it fades, 0.8 s in all.
void ProcedureEffect::lossHP_critical(Role* unit, int amount)
{
    showDamage(unit, number(amount, "CriticalWord", 4),
               {act::scaleTo(0.3f, 0.5f), act::spawn({act::moveBy(0.5f, {0, 200}), act::fadeOut(0.5f)})});
}

void ProcedureEffect::lossHP_none(Role* unit, int amount)
{
    showDamage(unit, plainDamage(amount),
               {act::delay(0.2f), act::spawn({act::moveBy(0.4f, {0, 50}), act::fadeOut(0.4f)})});
}

void ProcedureEffect::lossHP_weaken(Role* unit, int amount)
{
    Action* sink = act::easeIn(act::moveBy(0.55f, {0, -150}), 3);
    showDamage(unit, plainDamage(amount),
               {act::delay(0.2f), act::spawn({act::scaleTo(0.55f, 0.4f), sink, fadeInSecondHalf(0.55f)})});
}

// Two rises of 50 follow each other, the second growing the number from 0.6 to 1 and fading it in
// its last 0.15 s.
void ProcedureEffect::lossHP_strengthen(Role* unit, int amount)
{
    Action* swell = act::spawn({act::scaleTo(0.3f, 1), act::moveBy(0.3f, {0, 50}), fadeInSecondHalf(0.3f)});
    showDamage(unit, plainDamage(amount), {act::delay(0.2f), act::moveBy(0.3f, {0, 50}), swell});
}

void ProcedureEffect::performLabel(LabelType type, Role* unit, int value)
{
    Node* label = unit && unit->getParent() ? labelOf(type, value) : nullptr;
    if (!label)
        return;
    const bool gainsSp = type == LabelType::AddSp;
    const bool resting = unit->isResting();

    label->setOpacity(0);
    Action* rise = act::spawn({act::fadeIn(0.4f), act::moveBy(0.4f, {0, 40})});
    // The 0.5 s for a reserve's SP comes on top of the stagger.
    launch(*unit, *label, kLabelStagger,
           act::sequence({act::delay(resting && gainsSp ? 0.5f : 0), rise, act::delay(0.3f), act::fadeOut(0.3f)}));

    // A reserve's gains, and the reward for a kill, show at the member's icon.
    if (resting ? gainsSp || type == LabelType::AddHp : gainsSp && value == kKillSp)
        moveToMemberIcon(*label, *unit);
    else if (gainsSp)
        label->setPositionY(label->getPositionY() - 20);
}
