// Reads the layout sources and unfolds their ranges, blocks and parts into plain lists of widget lines.
#pragma once

#include "content/packer/Packer.h"

namespace pack {

// A line's place among those that one range stands for.
struct Series {
    int index = 0;
    int count = 1;
};

struct WidgetLine {
    Place place;
    std::string path; // from the root; empty for the root itself
    std::string words;
    std::string box; // the widget that an enclosing "in" block places it in
    Series series;
};

struct AnimationSource {
    Place place;
    std::string name;
    std::string words;
    std::vector<WidgetLine> lines;
};

struct LayoutSource {
    Place place;
    std::string file; // from the output's root
    std::vector<WidgetLine> widgets;
    std::vector<AnimationSource> animations;
};

// One "key: value" of a source, or a "key:" with lines below it.
struct Statement {
    Place place;
    std::string key;
    std::string value;
    std::vector<Statement> body;
};

// The definitions that all layouts share, whichever file makes them.
struct LayoutKit {
    std::map<std::string, Statement> parts;
    std::map<std::string, Statement> styles;
    std::vector<std::pair<std::string, std::string>> prefixes; // the start of a name, and the words it implies

    // What the longest prefix that fits implies.
    std::string wordsForName(std::string_view name) const;
};

// Files the definitions of a source in the kit, and returns its layouts as they are written.
std::vector<Statement> readLayoutFile(const std::string& path, LayoutKit& kit);

// More than one when the layout's name holds a range.
std::vector<LayoutSource> unfoldLayout(const Statement& layout, const LayoutKit& kit);

} // namespace pack
