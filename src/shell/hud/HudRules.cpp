/*
 * Reads the screen stack to tell whether a page or the town is in view. In a battle or the
 * fly-over neither is, so coveringPage gives null while isTownInView gives false: null alone
 * doesn't mean the town.
 */
#include "shell/hud/HudRules.h"

#include "engine/actions/Actions.h"

namespace hud {
namespace {

bool isAway()
{
    return stack().isInBattle() || stack().getStatus() == EUIControlerStatus::TownFlyOver;
}

} // namespace

const uicontroler::ReturnBaseCUI* coveringPage()
{
    return isAway() ? nullptr : stack().getTopFullScreenCUI();
}

bool isTownInView()
{
    return !isAway() && !stack().getTopFullScreenCUI();
}

void slide(engine::Node* node, engine::Vec2 to, std::function<void()> arrived)
{
    namespace act = engine::act;
    constexpr int kSlideTag = 200;
    // Stopping the old slide also drops its arrival call, so a piece turned back midway never
    // reports that it arrived.
    node->stopActionsByTag(kSlideTag);
    node->runAction(act::sequence({act::moveTo(kSlideSeconds, to), act::call(std::move(arrived))})->withTag(kSlideTag));
}

} // namespace hud
