// A running scene for one test, with a clock to step and a finger to touch it with.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <gmock/gmock.h>

class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    Stage()
    {
        engine::director().pushScene(scene);
        engine::director().advance(0);
    }
    ~Stage() override { engine::director().shutDown(); }

    static void wait(float seconds)
    {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
            engine::director().advance(kFrame);
    }

    static void press(engine::Vec2 point, int finger = 0)
    {
        engine::input().touch(engine::TouchPhase::Began, finger, point);
    }
    static void move(engine::Vec2 point, int finger = 0)
    {
        engine::input().touch(engine::TouchPhase::Moved, finger, point);
    }
    static void lift(engine::Vec2 point, int finger = 0)
    {
        engine::input().touch(engine::TouchPhase::Ended, finger, point);
    }

    static void tap(engine::Vec2 point)
    {
        press(point);
        lift(point);
    }

    /// Within one frame, so nothing coasts afterwards.
    static void drag(engine::Vec2 from, engine::Vec2 to)
    {
        press(from);
        move(to);
        lift(to);
    }

    engine::Scene* scene = engine::make<engine::Scene>();
};
