// The named picture regions that a skeleton is dressed in (".atlas", docs/formats.md).
#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <memory>

namespace engine {

class Atlas {
public:
    /// Null, and reported, when the file or one of its pictures is missing or damaged.
    static std::shared_ptr<const Atlas> load(std::string_view file);

    const SpriteFrame* find(std::string_view region) const;

private:
    std::map<std::string, SpriteFrame, std::less<>> regions_;
};

} // namespace engine
