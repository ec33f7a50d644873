/*
 * Lets loot spring from a unit, lie on the ground and be collected, then reports it to the level.
 * ProcedureEffect::dropping picks the look and the number of pieces, and appear starts the hop and
 * the wait. A drop is collected by disappear or moveToCorner, both of which pass through
 * beginCollecting so that it happens once. Their animations end in finish, which removes the drop,
 * counts it and takes it out of the pool. The drop itself stays at the unit's position, and only
 * its child layout moves.
 */
#include "battleview/loot/DropItem.h"

#include "battleview/Field.h"
#include "battleview/LevelPort.h"
#include "battleview/feedback/ProcedureEffect.h"
#include "battleview/loot/DropItemsManager.h"
#include "battleview/units/Role.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Viewport.h"
#include "ui/resources/AudioManager.h"
#include "ui/screen/Panel.h"
#include "ui/widgets/UIItemCom.h"

#include <utility>

using namespace engine;

namespace {

constexpr int kLayoutNumbers[] = {1, 2, 3, 4, 7, 8, 9}; // by kind, from 1
constexpr int kOpenChestLayout = 5;
// In the coordinates of the drop's parent; flyToCounter converts it.
constexpr Vec2 kLootCounter{589, 1097.5f};
constexpr float kWaitSeconds = 10;

Panel loadLayout(int number, Node* parent)
{
    // The centred anchor makes a layout grow and shrink about its middle, and the cascading
    // opacity lets a fade reach its children.
    const Panel panel = Panel::load(fmt::format("GUI/DropItems/GetItems_{:02}.ExportJson", number), parent);
    panel.root()->setAnchorPoint({0.5f, 0.5f});
    panel.root()->setCascadeOpacity(true);
    return panel;
}

int coinsFor(int money)
{
    // 2 gives one coin, 150 three, 1000 five and 1001 eight. Nothing falls for zero or less, which
    // also keeps the division in dropping away from zero.
    return money <= 0 ? 0 : money <= 2 ? 1 : money <= 150 ? 3 : money <= 1000 ? 5 : 8;
}

/// A few items have a look of their own; the rest fall as a chest.
LootDrop lookOfItem(int itemId)
{
    constexpr int kCrystal = 1087, kEnergy = 1083, kFirstSoulStone = 671, kLastSoulStone = 870;
    if (itemId == kCrystal)
        return {EItemKind::RealMoney};
    if (itemId == kEnergy)
        return {EItemKind::Token4};
    if (itemId >= kFirstSoulStone && itemId <= kLastSoulStone)
        return {EItemKind::Token7};
    return {EItemKind::Item, itemId};
}

} // namespace

void ProcedureEffect::dropping(Role* unit, EItemKind kind, int value)
{
    if (!unit || !unit->getParent())
        return;
    const bool isItem = kind == EItemKind::Item;
    // The level gets the real item id, before lookOfItem may replace it with a look that no longer
    // carries it.
    if (isItem && unit->getUnit())
        LevelPort::current().recordDroppedItem(*unit->getUnit(), value);

    const LootDrop shown = isItem ? lookOfItem(value) : LootDrop{kind, value};
    const int pieces = kind == EItemKind::GameMoney ? coinsFor(value) : 1;
    for (int piece = 0; piece < pieces; ++piece) {
        // The remainder is lost, and the server expects that.
        DropItem* drop = DropItemsManager::getInstance()->getDropItem(shown.kind, shown.value / pieces);
        if (!drop)
            return;
        drop->setPosition(unit->getRolePosition());
        drop->setFromItem(isItem);
        // Position and parent come before appear, which reads the x position to find the room at
        // the sides and the z order to adjust the depth.
        unit->getParent()->addChild(drop, field::depthAt(unit->getPositionY()) + 1);
        drop->appear(unit->getRoleHeight());
    }
}

DropItem* DropItem::createWithParam(EItemKind kind, int value)
{
    // The range check keeps the constructor's index inside kLayoutNumbers. Only an item needs a
    // value, since there it is the item id.
    if (kind < EItemKind::Item || kind > EItemKind::Token7 || (kind == EItemKind::Item && value == 0))
        return nullptr;
    return keepForFrame(new DropItem(kind, value));
}

DropItem::DropItem(EItemKind kind, int value) : kind_(kind), value_(value)
{
    const Panel panel = loadLayout(kLayoutNumbers[static_cast<int>(kind) - 1], this);
    layout_ = panel.root();
    onTap(panel.root(), [this] { DropItemsManager::touchDropItem(*this); });
    panel.playAnimation("Animation0");
}

void DropItem::appear(int height)
{
    Random& chance = engine::random();
    const bool rightwards = chance.below(2) == 1;
    const float margin = layout_->getContentSize().width / 2;
    const float room = (rightwards ? viewport().visibleSize().width - getPositionX() : getPositionX()) - margin;
    float hop = chance.between(25, 75);
    // The two jumps together cover twice the hop, which must fit between the unit and the edge.
    // With a room of 80, a hop of 60 shrinks until it is at most 40. If the unit stands too close
    // to the edge the room is negative, and the hop turns back inwards.
    while (2 * hop > room)
        hop -= chance.between(0, 10);
    if (!rightwards)
        hop = -hop;

    const bool isCoin = kind_ == EItemKind::GameMoney;
    const float drift = isCoin || kind_ == EItemKind::Item ? chance.between(-50, 50) : 0;
    // The drift is the height at which the piece lands, so one landing 30 lower is drawn 30 steps
    // further in front.
    setLocalZOrder(static_cast<int>(getLocalZOrder() - drift));

    // The piece starts tiny at the unit's height and jumps down to y 0. One second of hopping and
    // ten of waiting later it collects itself.
    layout_->setScale(0);
    layout_->setPosition(Vec2(0, height));
    layout_->runAction(act::sequence({
        act::spawn({
            act::sequence({act::jumpTo(0.5f, {hop, 0}, isCoin ? 135 : 90, 1),
                           act::jumpTo(0.5f, {2 * hop, drift}, isCoin ? 90 : 45, 1)}),
            act::scaleTo(1, kind_ == EItemKind::RealMoney ? 0.8f : 1),
        }),
        act::delay(kWaitSeconds),
        act::call([this] { disappear(); }),
    }));
}

// Only the first caller gets true. A tap, the end of the wait and moveToCorner can all reach the
// same drop, and without this it would be counted twice.
bool DropItem::beginCollecting()
{
    if (std::exchange(collected_, true))
        return false;
    if (kind_ == EItemKind::GameMoney)
        AudioManager::getInstance()->playEffsound_battle_money();
    else if (kind_ != EItemKind::BlueCrystal)
        AudioManager::getInstance()->playEffsound_battle_gift();
    return true;
}

void DropItem::disappear()
{
    if (!beginCollecting())
        return;
    if (kind_ == EItemKind::Item)
        openChest();
    else // a hop still under way goes on beneath the rise
        layout_->runAction(act::sequence({act::spawn({act::moveBy(0.5f, {0, 100}), act::fadeOut(0.5f)}), finish()}));
}

// Only chests fly to the counter; other kinds rise and fade as usual.
void DropItem::moveToCorner()
{
    if (kind_ != EItemKind::Item)
        disappear();
    else if (beginCollecting()) {
        // Stops a hop still under way, which would pull against the flight, and the wait behind
        // it.
        layout_->stopAllActions();
        layout_->runAction(act::sequence({flyToCounter(1), finish()}));
    }
}

void DropItem::openChest()
{
    layout_->setVisible(false);
    layout_->stopAllActions();
    const Panel chest = loadLayout(kOpenChestLayout, this);
    chest.root()->setPosition(layout_->getPosition());
    chest.playAnimation("Appear");

    UIItemCom* icon = UIItemCom::create();
    icon->setByItemID(value_);
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(Vec2(-10, -8) + icon->getContentSize().centre());
    icon->setScale(0);
    chest.root()->addChild(icon, 30);
    icon->runAction(act::scaleTo(0.8f, 0.8f));
    // The icon needs 0.8 seconds to grow, so the chest waits one second before it flies off. The
    // actions run on the new chest because the old layout is hidden and stopped.
    chest.root()->runAction(act::sequence({act::delay(1), flyToCounter(0.5f), finish()}));
}

Action* DropItem::flyToCounter(float seconds) const
{
    // The moving node is a child of the drop, so the drop's position is taken off: from a drop at
    // (300, 400) the target is (289, 697.5).
    return act::spawn({act::moveTo(seconds, kLootCounter - getPosition()), act::scaleTo(seconds, 0)});
}

Action* DropItem::finish()
{
    return act::call([this] {
        // Leaving the parent and the pool may release the last other references, so this one keeps
        // the drop alive until the calls are done.
        const Handle<DropItem> held = this;
        removeFromParent();
        count();
        DropItemsManager::getInstance()->eraseFromPool(this);
    });
}

// Money that came from an item is not reported as money. Real money counts as 1 whatever its
// value, and the kinds that are neither money nor blue crystal add to the item count, even when an
// item only borrowed their look.
void DropItem::count() const
{
    LevelPort& level = LevelPort::current();
    if (kind_ == EItemKind::BlueCrystal)
        level.setCrystalBlueCount(value_);
    else if (kind_ != EItemKind::GameMoney && kind_ != EItemKind::RealMoney)
        level.UpdateDropItemCount();
    else if (kind_ == EItemKind::GameMoney && !fromItem_)
        level.setGameMoneyCount(value_);
    else if (!fromItem_)
        level.setRealMoneyCount(1);
}
