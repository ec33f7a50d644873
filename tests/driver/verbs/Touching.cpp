// The verbs that do what a player's hands do.

#include "engine/input/Input.h"
#include "engine/platform/TextInput.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"

#include <glm/common.hpp>

namespace drive {
namespace {

using engine::input;
using engine::TouchPhase;
using engine::Vec2;

constexpr double kDragSeconds = 0.5;

Vec2 readPoint(Step& step)
{
    // The braces fix the order of the two reads, X before Y; as arguments of a plain function call
    // they could come in either order.
    return Vec2{step.number(), step.number()};
}

/// "at X Y", or the centre of what a path names.
Vec2 readPlace(Client& client, Step& step)
{
    // A path is only waited for until it is shown, so something may still cover it.
    return step.take("at") ? readPoint(step) : centreOf(awaitShown(client, step.word()));
}

// Presses and lifts finger 0 at one point, which is worked out once, so a target that moves
// between the two frames is not followed.
void tap(Client& client, Step& step)
{
    const std::string path = step.word();
    const Vec2 point = centreOf(awaitTouchable(client, path));
    client.press(0, [&] { input().touch(TouchPhase::Began, 0, point); });
    // Asked while the finger is still down, so that a tap that reaches nothing fails here, with
    // its path, and not at some later step.
    if (input().takersOf(0).empty())
        fail("nothing at {} takes a touch", path);
    // The press gets a frame of its own before the finger lifts.
    client.frame();
    client.lift(0, [&] { input().touch(TouchPhase::Ended, 0, point); });
    client.frame();
}

void drag(Client& client, Step& step)
{
    const Vec2 from = readPlace(client, step);
    // The words are taken in the order they stand in. "drag at 100 200 by 0 -50 1" goes from 100
    // 200 to 100 150 in one second; with neither "by" nor "to" the finger stays where it began.
    const Vec2 to = step.take("by") ? from + readPoint(step) : step.take("to") ? readPlace(client, step) : from;
    client.drag(from, to, step.atEnd() ? kDragSeconds : step.number());
}

void hold(Client& client, Step& step)
{
    const Vec2 point = readPlace(client, step);
    // A drag whose ends are the same point. The seconds must be given, as there is no default
    // here.
    client.drag(point, point, step.number());
}

// Each try makes at most one drag and then gives a reason to try again, until the node lies near
// enough to the middle of its list or the list moves no further.
void reveal(Client& client, Step& step)
{
    const std::string path = step.word();
    client.waitFor([&]() -> std::string {
        // Looked up afresh on each try, as the node of the last try may be gone by now.
        const engine::Node& node = awaitShown(client, path);
        // The search starts at the parent, so a path that names a scroll view itself is revealed
        // in the list around it.
        const engine::Node* list = node.getParent();
        while (list && !dynamic_cast<const engine::ScrollView*>(list))
            list = list->getParent();
        if (!list)
            fail("{} is in no scroll view", path);

        // Only the part of the list that is on the screen counts, as the finger has to land there.
        const engine::Rect window = list->getWorldBox().intersection(engine::viewport().visibleRect());
        const Vec2 reach = window.size.asVec2() * 0.35f;
        // A drag goes at most 0.35 of the window's size each way from its centre, and so ends
        // inside it. In a window 400 high the limit is 140: a node 300 off the middle is pulled by
        // 140, then again by 140, and at 20 the clamp changes nothing, which is taken as revealed.
        const Vec2 wanted = glm::clamp(window.centre() - centreOf(node), -reach, reach);
        if (wanted == window.centre() - centreOf(node))
            return "";

        // The drag runs the game, which may destroy the node; from here on it is reached only
        // through the weak handle, and a lost one leads to another try.
        const engine::Weak<const engine::Node> watched = &node;
        const Vec2 before = centreOf(node);
        client.drag(window.centre(), window.centre() + wanted, 2);
        // Gives the list time to come to rest before its movement is measured.
        client.advance(1);
        // At the list's end it comes no nearer to the middle, but shows all the same.
        if (!watched || engine::length(centreOf(*watched) - before) >= 1)
            return path + " is out of sight";
        // The node has moved by less than a unit, so its place before the drag still holds.
        if (!window.contains(before))
            fail("{} cannot be scrolled into sight", path);
        return "";
    });
}

// The ID keeps fingers apart, so several can be down at once. A move is sent as a press is, and
// only the end as a lift.
void finger(Client& client, Step& step, TouchPhase phase)
{
    const int id = step.integer();
    const Vec2 point = readPlace(client, step);
    if (phase == TouchPhase::Ended)
        client.lift(id, [&] { input().touch(phase, id, point); });
    else
        client.press(id, [&] { input().touch(phase, id, point); });
    client.frame();
}

void key(Client& client, engine::Key released)
{
    client.waitFor([] { return engine::director().isChangingScene() ? "the scene is still changing" : ""; });
    // A key opens screens as a tap does.
    client.lift([&] { input().releaseKey(released); });
    client.frame();
}

// The reference is good only while that field keeps the focus, so callers ask for it anew at each
// use.
engine::TextInput::Field& focusedField(Client& client)
{
    client.waitFor([] { return engine::textInput().focused() ? "" : "no field has the focus"; });
    return *engine::textInput().focused();
}

void erase(Client& client, Step& step)
{
    // The field is fetched for each character, so a focus lost midway is waited for again. A count
    // of zero or less erases nothing.
    for (int count = step.integer(); count > 0; --count)
        focusedField(client).deleteBackward();
}

const Verbs kVerbs{
    {"tap", "PATH", "a real touch at its centre, once nothing hides or covers it", tap},
    {"tap at", "X Y", "a touch at a point of the 640 by 1136 design",
     [](Client& client, Step& step) { client.tapAt(readPoint(step)); }},
    {"poke", "PATH", "a touch at its centre, whatever lies over it",
     [](Client& client, Step& step) { client.tapAt(readPlace(client, step)); }},
    {"hold", "PLACE SECONDS", "a long touch; a PLACE is a PATH or \"at X Y\"", hold},
    {"drag", "PLACE to PLACE|by DX DY [SECONDS]", "a touch that moves", drag},
    {"reveal", "PATH", "drags the list that holds it until it is in sight", reveal},
    {"finger down", "ID PLACE", "for gestures, and for looking while a finger is down",
     [](Client& client, Step& step) { finger(client, step, TouchPhase::Began); }},
    {"finger move", "ID PLACE", "", [](Client& client, Step& step) { finger(client, step, TouchPhase::Moved); }},
    {"finger up", "ID PLACE", "", [](Client& client, Step& step) { finger(client, step, TouchPhase::Ended); }},
    {"back", "", "the back key", [](Client& client, Step&) { key(client, engine::Key::Back); }},
    {"keypad enter", "", "the keypad's Enter key, released",
     [](Client& client, Step&) { key(client, engine::Key::KeypadEnter); }},
    {"mouse move", "X Y", "the mouse pointer, at a point of the design",
     [](Client& client, Step& step) {
         input().moveMouse(readPoint(step));
         client.frame();
     }},
    {"mouse right", "X Y", "a click of the right button",
     [](Client& client, Step& step) {
         // Read once and kept, since a second reading would take two more numbers from the step.
         // Press and release both fall before the one frame.
         const Vec2 point = readPoint(step);
         input().pressMouse(engine::MouseButton::Right, true, point);
         input().pressMouse(engine::MouseButton::Right, false, point);
         client.frame();
     }},
    {"type", "TEXT", "into the focused field",
     [](Client& client, Step& step) { focusedField(client).insertText(step.text()); }},
    {"erase", "COUNT", "characters from the focused field", erase},
    {"enter", "", "the return key in the focused field", [](Client& client, Step&) { focusedField(client).submit(); }},
    {"background", "", "the app leaves the screen",
     [](Client& client, Step&) { client.application().didEnterBackground(); }},
    {"foreground", "", "and comes back", [](Client& client, Step&) { client.application().willEnterForeground(); }},
};

} // namespace
} // namespace drive
