// The grey pause of the scripted scenes: the field stands still in a colour and fades back over half a second. Unlike
// the fight's pause it greys plain sprites and the screens too, takes a skeleton as one node, and a resume brings back
// what the last pause remembered as often as it is asked.
#pragma once

#include "engine/scene/Node.h"

#include <unordered_map>

class CustomSpAnim;

class TintedPause {
public:
    /// A node that a pause leaves running in its own colours, with all below it.
    using Spared = bool (*)(const engine::Node& node);

    explicit TintedPause(Spared spared) : spared_(spared) {}

    /// Empties what the last pause remembered.
    void forget();
    /// These two cover the node and all below it. The layer itself is never paused; the HUD is never resumed.
    void pauseWithColor(engine::Node* node, engine::Color colour, const engine::Node* layer);
    void resumeWithColor(engine::Node* node, engine::Color colour, const engine::Node* layer);

private:
    template <class Value>
    struct Saved {
        engine::Weak<CustomSpAnim> node; // tells a new skeleton at an old address
        Value value;
    };

    Spared spared_;
    std::unordered_map<const CustomSpAnim*, Saved<float>> savedTimeScales_;
    std::unordered_map<const CustomSpAnim*, Saved<engine::Color>> savedColours_;
};
