// A layout on its way from lines to a file: what the words ask of each widget, and where that puts it.
#pragma once

#include "content/packer/layouts/Words.h"

#include <array>

namespace pack {

struct Picture;

// In points, or as a share of the box that the widget is placed in.
struct Length {
    float amount = 0;
    bool isShare = false;
};

// Holds one edge of a widget a gap inside its box's edge, or a gap away from a neighbour.
struct Pin {
    float gap = 0;
    std::string neighbour;
};

// What the words say about x or about y.
struct AxisPlan {
    std::optional<Pin> low; // the left or bottom edge
    std::optional<Pin> high;
    std::optional<float> fromCentre;
    std::optional<float> anchorAt; // in the parent's space
    std::optional<Length> length;

    bool isPlaced() const { return low || high || fromCentre || anchorAt; }
};

// Spreads the widgets of a range over rows and columns; the placing words then hold for all of them together.
struct Spread {
    Series series;
    int columns = 1;
    engine::Vec2 pitch{0, 0};
};

struct WidgetDraft {
    Place place;
    std::string path;
    std::string kind;
    engine::Dictionary properties; // those that go into the file as they are

    std::array<AxisPlan, 2> axes;
    std::string box;
    Spread spread;
    engine::Vec2 nudge{0, 0};
    engine::Vec2 scale{1, 1};
    std::optional<engine::Vec2> askedAnchor;
    std::optional<engine::Vec2> innerSize;
    std::optional<float> textAlign; // 0 left to 1 right
    std::optional<int> border;
    int textLines = 1;
    std::optional<std::vector<std::string>> pictureNames; // unset: found by the widget's name
    std::vector<std::string> laterPictures;               // which game code takes from the layout's sheets
    std::string recipe;

    const Picture* picture = nullptr; // the first of them, once found

    // The outcome of placing.
    engine::Vec2 size{0, 0};
    engine::Vec2 anchor{0, 0};
    engine::Vec2 position{0, 0};
    engine::Vec2 leaning{0.5f, 0.5f}; // the edges that it was placed by, 0 to 1
    std::array<bool, 2> isSized{};    // by its words, not by its picture or text

    std::string name() const { return path.substr(path.rfind('/') + 1); }
    std::string parentPath() const
    {
        return path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    }
    bool isText() const { return kind == "text" || kind == "bitmapText" || kind == "textField"; }
    bool isScrolling() const { return kind == "scrollView" || kind == "listView" || kind == "pageView"; }
    bool isContainer() const { return kind == "layout" || isScrolling(); }
};

struct LayoutDraft {
    LayoutSource source;
    std::vector<WidgetDraft> widgets; // the root first, and every parent before its children

    WidgetDraft* find(std::string_view path);
};

LayoutDraft draftLayout(LayoutSource source, const LayoutKit& kit);

// Works out every widget's size, anchor and position. The pictures must have been found.
void placeWidgets(LayoutDraft& layout);

// The file's "animation" member. The widgets must have been placed.
engine::Value writeAnimations(LayoutDraft& layout, const LayoutKit& kit);

} // namespace pack
