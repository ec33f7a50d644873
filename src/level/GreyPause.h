// Stops and greys the battlefield around a super skill. The layer itself, the HUD and the screens go on.
#pragma once

#include "engine/scene/Node.h"

#include <unordered_map>

class GreyPause {
public:
    static constexpr engine::Color kGrey{100, 100, 100};
    static constexpr engine::Color kWhite{255, 255, 255};

    /// These two cover the node and all below it. Pausing twice keeps what was remembered first.
    void pauseWithColor(engine::Node* node, engine::Color colour);
    void resumeWithColor(engine::Node* node, engine::Color colour);
    void forget() { remembered_.clear(); }

private:
    struct Look {
        engine::Weak<engine::Node> node; // tells a new node at an old address
        engine::Color colour;
        float timeScale = 1;
    };

    void grey(engine::Node& node, engine::Color colour);
    void restore(engine::Node& node);

    std::unordered_map<const engine::Node*, Look> remembered_;
};
