// Moving what was designed for the edges of 640 by 1136 points to the edges of what the device shows.
#pragma once

#include "engine/scene/Node.h"

#include <initializer_list>
#include <string_view>

namespace uicommon {

/// Named for where the node sits.
enum class EFixUIPosition {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    UpperMiddle = 4,  // moves down as the screen grows taller
    RaisedBottom = 5, // like Bottom, but by at least 80 points
};

/// A screen that loses this much of its height at the top has the chat ticker's bar, below the currency bar, this much
/// lower.
constexpr float kShortScreenCut = 50;
constexpr float kShortScreenDrop = 100;

/// On the design screen the currency bar reaches down to this height, and the chat ticker's talk button below it to the
/// next; the button bar at the foot reaches up to the third.
constexpr float kTopBarBottom = 1064;
constexpr float kTalkButtonBottom = 987;
constexpr float kButtonBarTop = 104;

engine::Vec2 fitOffset();
/// How much lower under the top bar than on the design screen the chat ticker's talk button stands here.
float talkButtonLowering();
/// Moves the node from where it is, so call it once.
void fitToScreen(engine::Node* node, EFixUIPosition kind);

/// A screen shorter than the design loses the same number of points at each end, where the fitted bars then stand.
/// These two keep a page's middle between those bars there, and do nothing on a screen as tall as the design or taller.
/// Shrinks a part that the design lays out between the heights `bottom` and `top` into that band less the loss at both
/// ends (and `moreAtTop`), about the middle of the width; what it holds keeps its place within it.
void shrinkBetweenTheBars(engine::Node* part, float bottom, float top, float moreAtTop = 0);
/// The same for a whole page, as `shrinkPageInto` maps it, but for the children named in `kept` (its backdrop and
/// frame, which the bars may cover).
void shrinkPageBetweenTheBars(engine::Node* page, float bottom, float top, float moreAtTop,
                              std::initializer_list<std::string_view> kept);
/// Two heights of the design.
struct Band {
    float bottom;
    float top;
};
/// Shrinks a whole page, whose parent stands at the design's origin, so that what the design lays out in the band
/// `from` lands in the band `to`, about the middle of the width, wherever the page itself stands; the children named
/// in `kept` keep their place and size on the screen. For a page that the bars cover other than evenly; the caller
/// tells whether the screen asks for it.
void shrinkPageInto(engine::Node* page, Band from, Band to, std::initializer_list<std::string_view> kept);
/// Makes a list that reaches from near one bar to near the other shorter by the loss at both ends (and `moreAtTop`).
void shortenBetweenTheBars(engine::Node* list, float moreAtTop = 0);
/// Makes a list whose foot is near the button bar and whose top is clear of the top bar shorter by the loss at the
/// bottom, its top staying where it is.
void shortenAboveTheButtonBar(engine::Node* list);

/// A screen short enough to stand the chat ticker's talk button lower under the top bar would lay it over what a tall
/// popup shows near its top-left corner. This lowers the popup's node until what the design lays out below the height
/// `top` clears the button, if its foot `foot` then stays above the button bar, and tells how far; a popup with less
/// room below it shrinks instead, what lies between `foot` and `top` into the room between the bar and the button, all
/// but its `mask`. Elsewhere it does nothing.
float fitBelowTheTalkButton(engine::Node* popup, float top, float foot, std::string_view mask);

/// A box's bottom-left corner, moved left and down as far as keeps the box from leaving the critical area that way.
engine::Vec2 keptInCriticalArea(engine::Vec2 corner, engine::Size size);

} // namespace uicommon
