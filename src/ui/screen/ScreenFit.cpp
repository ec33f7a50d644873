/*
 * Moves and shrinks nodes laid out on a 640 by 1136 canvas so that they suit what the device
 * shows. The amounts come from the viewport, which is read afresh on each call, so no state is
 * kept here. Nodes are changed relative to where they stand, so a repeated call would shift or
 * shrink them again. Whole pages go through one band-to-band mapping, which the talk button fit
 * also falls back on when a popup has no room to move down.
 */
#include "ui/screen/ScreenFit.h"

#include "engine/scene/Viewport.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    // At a visible height of 960 the shift is 0; at 1136 it is -176 * 0.18, about 32 points down.
    case EFixUIPosition::UpperMiddle: return {0, (kShortestHeight - engine::viewport().visibleSize().height) * 0.18f};
    case EFixUIPosition::RaisedBottom: return {0, std::max(offset.y, 80.0f)};
    }
    return {0, 0};
}

} // namespace

engine::Vec2 fitOffset()
{
    const engine::Rect& visible = engine::viewport().visibleRect();
    // Width beyond the design's is split evenly: 720 visible points add 40 to the visible left
    // edge. A narrower screen adds nothing.
    return {visible.left() + std::max(visible.size.width - kDesign.width, 0.0f) / 2, engine::viewport().cutOff()};
}

float talkButtonLowering()
{
    const float cut = engine::viewport().cutOff();
    // A cut of 50 gives 50, a cut of 88 gives 12, and 100 or more gives 0.
    return cut >= kShortScreenCut ? std::max(0.0f, kShortScreenDrop - cut) : 0;
}

void fitToScreen(engine::Node* node, EFixUIPosition kind)
{
    if (node)
        node->setPosition(node->getPosition() + shiftOf(kind));
}

void shrinkBetweenTheBars(engine::Node* part, float bottom, float top, float moreAtTop)
{
    const float cut = engine::viewport().cutOff();
    // The last test keeps the scale above zero: a band no taller than what would be taken from it
    // is left alone.
    if (!part || cut <= 0 || top - bottom <= 2 * cut + moreAtTop)
        return;
    const float scale = (top - bottom - 2 * cut - moreAtTop) / (top - bottom);
    const engine::Vec2 at = part->getPosition();
    // For a band from 104 to 1064 and a cut of 88 the scale is 784 / 960, about 0.82: height 104
    // lands at 192 and height 1064 at 976.
    part->setPosition({kDesign.width / 2 + (at.x - kDesign.width / 2) * scale, bottom + cut + (at.y - bottom) * scale});
    part->setScaleX(part->getScaleX() * scale);
    part->setScaleY(part->getScaleY() * scale);
}

void shrinkPageBetweenTheBars(engine::Node* page, float bottom, float top, float moreAtTop,
                              std::initializer_list<std::string_view> kept)
{
    const float cut = engine::viewport().cutOff();
    if (!page || cut <= 0 || top - bottom <= 2 * cut + moreAtTop)
        return;
    shrinkPageInto(page, {bottom, top}, {bottom + cut, top - cut - moreAtTop}, kept);
}

void shrinkPageInto(engine::Node* page, Band from, Band to, std::initializer_list<std::string_view> kept)
{
    if (!page || from.top <= from.bottom || to.top <= to.bottom)
        return;
    const float scale = (to.top - to.bottom) / (from.top - from.bottom);
    // The mapping of the band takes a point v of the design to origin + v * scale; the page's own position is such a
    // point too.
    const engine::Vec2 origin(kDesign.width / 2 * (1 - scale), to.bottom - from.bottom * scale);
    // These places must be taken in the parent's space before the page changes, because toParent()
    // maps differently afterwards.
    std::vector<std::pair<engine::Node*, engine::Vec2>> stay;
    for (const std::string_view name : kept)
        if (engine::Node* child = page->getChildByName(name))
            stay.emplace_back(child, page->toParent().apply(child->getPosition()));
    page->setScaleX(page->getScaleX() * scale);
    page->setScaleY(page->getScaleY() * scale);
    page->setPosition(origin + page->getPosition() * scale);
    for (const auto& [child, at] : stay) {
        // The inverse of the page's new transform brings the child back to its old place, and
        // dividing by the scale cancels the page's shrinking.
        child->setPosition(page->toParent().inverse().apply(at));
        child->setScaleX(child->getScaleX() / scale);
        child->setScaleY(child->getScaleY() / scale);
    }
}

void shortenBetweenTheBars(engine::Node* list, float moreAtTop)
{
    const float cut = engine::viewport().cutOff();
    if (!list || cut <= 0)
        return;
    const engine::Size size = list->getContentSize();
    const float anchor = list->getAnchorPoint().y;
    const float lost = 2 * cut + moreAtTop;
    list->setContentSize({size.width, size.height - lost});
    list->setPositionY(list->getPositionY() + cut - anchor * lost); // its bottom edge rises by the cut
}

void shortenAboveTheButtonBar(engine::Node* list)
{
    const float cut = engine::viewport().cutOff();
    if (!list || cut <= 0)
        return;
    const engine::Size size = list->getContentSize();
    list->setContentSize({size.width, size.height - cut});
    // The top lies 1 - anchor of the height above the position, so raising the node by that share
    // of the cut makes up for the lost height. Anchored at its foot it rises by the whole cut, at
    // its top not at all.
    list->setPositionY(list->getPositionY() + (1 - list->getAnchorPoint().y) * cut);
}

float fitBelowTheTalkButton(engine::Node* popup, float top, float foot, std::string_view mask)
{
    constexpr float kClear = 6;
    const float cut = engine::viewport().cutOff();
    if (!popup || cut < kShortScreenCut)
        return 0;
    // For cuts from 50 to 100 this is 887 throughout, since the lowering shrinks as the cut grows.
    const float talkBottom = kTalkButtonBottom - cut - talkButtonLowering();
    const float needed = top - (talkBottom - kClear);
    // The button bar stands fitted to the screen's foot: the popup may come down to its top, but not across it.
    const float barTop = cut + kButtonBarTop;
    const float room = foot - barTop;
    if (needed <= 0)
        return 0;
    // With a cut of 88, a top of 900 needs 19 points. A foot at 220 has 28 above the bar's 192, so
    // the popup moves; a foot at 200 has only 8, so it shrinks.
    if (needed <= room) {
        popup->setPositionY(popup->getPositionY() - needed);
        return needed;
    }
    // Too tall to come down far enough: what lies between its foot and that height shrinks into the room between the
    // bar and the button.
    shrinkPageInto(popup, {foot, top}, {barTop + kClear, talkBottom - kClear}, {mask});
    // The result counts lowering only, so a popup that shrank also gives 0.
    return 0;
}

engine::Vec2 keptInCriticalArea(engine::Vec2 corner, engine::Size size)
{
    const engine::Rect area(engine::viewport().criticalOrigin(), engine::viewport().criticalSize());
    return {std::min(corner.x, area.right() - size.width), std::min(corner.y, area.top() - size.height)};
}

} // namespace uicommon
