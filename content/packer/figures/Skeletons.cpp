// The ".skeletons" files: effects, scenery and whatever else moves and is not a figure.
#include "content/packer/Steps.h"
#include "content/packer/figures/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {
namespace {

// "piece NAME PARENT [as for a bone] [additive] [hidden] = RECIPE" is a bone with a picture centred on it.
// "skin NAME PIECE = RECIPE" gives a piece another picture.
void readLine(Skeleton& skeleton, const Pictures& pictures, const Line& line)
{
    const size_t equals = std::min(line.text.find(" = "), line.text.size());
    std::vector<std::string> words = split(line.text.substr(0, equals));
    const auto picture = [&] {
        return pictures.fromRecipe(line.place, {}, line.text.substr(std::min(equals + 3, line.text.size())));
    };

    if (words[0] == "piece" && words.size() > 2) {
        const bool additive = std::erase(words, "additive") > 0;
        const bool hidden = std::erase(words, "hidden") > 0;
        words[0] = "bone";
        skeleton.read({line.place, fmt::to_string(fmt::join(words, " "))});
        skeleton.addSlot(line.place, words[1], words[1], kWhite.alpha(hidden ? 0 : 1), additive);
        skeleton.attach("default", words[1], picture(), {});
    } else if (words[0] == "skin" && words.size() == 3) {
        skeleton.attach(words[1], words[2], picture(), {});
    } else {
        skeleton.read(line);
    }
}

} // namespace

void packSkeletons(Packer& packer, Pictures& pictures)
{
    for (const std::string& source : packer.sources(".skeletons")) {
        const std::vector<Line> lines = splitLines(source, Packer::read(source));
        const auto opens = [](const Line& line) { return line.text.starts_with("skeleton "); };
        for (auto first = lines.begin(), last = first; first != lines.end(); first = last) {
            last = std::find_if(first + 1, lines.end(), opens);
            packer.attempt([&] {
                if (!opens(*first))
                    fail(first->place, "expected \"skeleton PATH\"");
                Skeleton skeleton;
                for (auto line = first + 1; line != last; ++line)
                    for (const Line& expanded : expandSubject(*line))
                        readLine(skeleton, pictures, expanded);
                skeleton.pack(packer, pictures, first->place, split(first->text)[1]);
            });
        }
    }
}

} // namespace pack
