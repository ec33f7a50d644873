// The verbs of a player who does what the newbie guide shows.

#include "engine/input/Input.h"
#include "screens/missions/guide/CUINewbieGuide.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"

namespace drive {
namespace {

using uicontroler::CUINewbieGuide;

constexpr int kFramesToSettle = 10;
constexpr int kFramesOfEntrance = 45; // a target that bobs for ever is taken after a second

/// What keeps the guide from showing step `wanted` (any step for 0) with a target, or "".
std::string stepInTheWay(int wanted)
{
    const CUINewbieGuide* guide = CUINewbieGuide::existing();
    const int step = guide ? guide->getNowNewbieGuideType() : 0;
    if (step == 0)
        return "the guide shows no step";
    if (wanted != 0 && step != wanted)
        return fmt::format("the guide shows step {}", step);
    if (guide->getWaitForSetNewbieGuideType() != 0)
        return fmt::format("step {} waits for its targets", step);
    if (!guide->view() || !guide->isVisible() || !guide->view()->firstTarget())
        return fmt::format("step {} points at nothing", step);
    return "";
}

/// A tap where the finger points, once the step has come to rest.
void follow(Client& client, Step& step)
{
    const int wanted = step.atEnd() ? 0 : step.integer();
    std::optional<engine::Rect> lastBox;
    int framesStill = 0;
    int framesShown = 0;
    client.waitFor([&]() -> std::string {
        if (std::string why = stepInTheWay(wanted); !why.empty())
            return why;
        engine::Node* target = CUINewbieGuide::existing()->view()->firstTarget();
        if (const std::string why = whyUntouchable(*target); !why.empty())
            return "the target " + why;
        const engine::Rect box = target->getWorldBox();
        framesStill = std::exchange(lastBox, box) == box ? framesStill + 1 : 0;
        ++framesShown;
        return framesStill >= kFramesToSettle || framesShown >= kFramesOfEntrance ? "" : "the target is moving";
    });
    const engine::Vec2 point = lastBox->centre();
    client.press(0, [&] { engine::input().touch(engine::TouchPhase::Began, 0, point); });
    client.frame();
    client.lift(0, [&] { engine::input().touch(engine::TouchPhase::Ended, 0, point); });
    client.frame();
}

void expectGuide(Client& client, Step& step)
{
    const int wanted = step.integer();
    client.waitFor([wanted]() -> std::string {
        const CUINewbieGuide* guide = CUINewbieGuide::existing();
        const int shown = guide ? guide->getNowNewbieGuideType() : 0;
        return shown == wanted ? "" : fmt::format("the guide shows step {}", shown);
    });
}

const Verbs verbs{
    {"follow", "[STEP]", "taps where the guide's finger points, once that step shows and has come to rest", follow},
    {"expect guide", "STEP", "the guide shows that step; 0 for none", expectGuide},
};

} // namespace
} // namespace drive
