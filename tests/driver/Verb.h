// What a line of a journey can tell the game. Each file in verbs/ adds its own.
#pragma once

#include "engine/scene/Node.h"
#include "tests/driver/Client.h"

namespace drive {

struct Verb {
    std::string name; // the first words of the line; the longest name that fits is taken
    std::string arguments;
    std::string meaning;
    std::function<void(Client&, Step&)> run;
};

/// A static one adds its verbs to the list.
struct Verbs {
    Verbs(std::initializer_list<Verb> verbs);

    static const std::vector<Verb>& all();
    static void run(Client& client, Step& step);
    /// Runs journey lines one after the other, as a journey would.
    static void runLines(Client& client, std::initializer_list<std::string_view> lines);
};

/// Waits until the path names a shown node.
engine::Node& awaitShown(Client& client, const std::string& path);
/// Waits until it has also come to rest and a finger can reach it, at its centre or, `allOver`, near its corners too.
engine::Node& awaitTouchable(Client& client, const std::string& path, bool allOver = false);

} // namespace drive
