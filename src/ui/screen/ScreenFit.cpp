#include "ui/screen/ScreenFit.h"

#include "engine/scene/Viewport.h"

#include <algorithm>

namespace uicommon {
namespace {

constexpr engine::Size kDesign(640, 1136);
constexpr float kShortestHeight = 960;

engine::Vec2 shiftOf(EFixUIPosition kind)
{
    const engine::Vec2 offset = fitOffset();
    switch (kind) {
    case EFixUIPosition::Top: return {0, -offset.y};
    case EFixUIPosition::Bottom: return {0, offset.y};
    case EFixUIPosition::Left: return {offset.x, 0};
    case EFixUIPosition::Right: return {-offset.x, 0};
    case EFixUIPosition::UpperMiddle: return {0, (kShortestHeight - engine::viewport().visibleSize().height) * 0.18f};
    case EFixUIPosition::RaisedBottom: return {0, std::max(offset.y, 80.0f)};
    }
    return {0, 0};
}

} // namespace

engine::Vec2 fitOffset()
{
    const engine::Rect& visible = engine::viewport().visibleRect();
    return {visible.left() + std::max(visible.size.width - kDesign.width, 0.0f) / 2, engine::viewport().cutOff()};
}

void fitToScreen(engine::Node* node, EFixUIPosition kind)
{
    if (node)
        node->setPosition(node->getPosition() + shiftOf(kind));
}

engine::Vec2 keptInCriticalArea(engine::Vec2 corner, engine::Size size)
{
    const engine::Rect area(engine::viewport().criticalOrigin(), engine::viewport().criticalSize());
    return {std::min(corner.x, area.right() - size.width), std::min(corner.y, area.top() - size.height)};
}

} // namespace uicommon
