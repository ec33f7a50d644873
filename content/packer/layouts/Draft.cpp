/*
 * Turns the lines of a layout source into widget drafts with their kind, properties, pictures and
 * placing. draftLayout() gathers the lines of each path, and draftWidget() then reads them from
 * weakest to strongest, so that later words override earlier ones. LineReader applies the words of
 * one text to a draft, taking the values that follow a word as it goes. Placing is kept as a plan
 * for each axis and is not resolved into positions here. Parents must be drafted before their
 * children.
 */
#include "content/packer/layouts/Draft.h"

#include <algorithm>
#include <cctype>

namespace pack {
namespace {

// The root panel is described in the same words as other widgets and goes through the same reader.
constexpr std::string_view kRootWords = "panel 640x1136 at 0,0";
// Used when "after", "before", "above" or "below" is given without a number. Pins to the box's own
// edges start from 0.
constexpr float kNeighbourGap = 8;
// Indexes into a widget's axes, into points and into placedHere_.
constexpr int kX = 0;
constexpr int kY = 1;

// A kind's word, and its name in the file.
const std::map<std::string, std::string> kKinds = {
    {"panel", "layout"},   {"image", "imageView"},   {"button", "button"},  {"text", "text"},
    {"bar", "loadingBar"}, {"digits", "bitmapText"}, {"slider", "slider"},  {"scroll", "scrollView"},
    {"list", "listView"},  {"pages", "pageView"},    {"check", "checkBox"}, {"field", "textField"},
};

// Words that set a property by themselves.
const std::map<std::string, std::pair<std::string, engine::Value>> kSwitches = {
    {"hidden", {"visible", false}},
    {"shown", {"visible", true}},
    {"touch", {"touch", true}},
    {"notouch", {"touch", false}},
    {"clip", {"clip", true}},
    {"noclip", {"clip", false}},
    {"zoom", {"zoom", true}},
    {"nozoom", {"zoom", false}},
    {"bounce", {"bounce", true}},
    {"flipx", {"flipX", true}},
    {"flipy", {"flipY", true}},
    {"additive", {"additive", true}},
    {"checked", {"selected", true}},
    {"horizontal", {"direction", "horizontal"}},
    {"vertical", {"direction", "vertical"}},
    {"leftward", {"direction", "left"}},
    {"upward", {"direction", "up"}},
};

// Words that set a property to the number after them.
const std::map<std::string, std::string> kNumbers = {
    {"z", "z"},           {"tag", "tag"},         {"opacity", "opacity"}, {"rotate", "rotation"},
    {"size", "fontSize"}, {"percent", "percent"}, {"gap", "itemMargin"},  {"limit", "maxLength"},
};

// What a pin word fixes: the axis, which of the widget's own edges is held, and whether a
// neighbour's name follows the word.
struct PinWord {
    int axis;
    bool holdsHighEdge;
    bool namesNeighbour;
};

// Words about a neighbour hold the edge that faces it: "after" holds the widget's left edge and
// "below" its top edge. The high edge is the right one or the top one.
const std::map<std::string, PinWord> kPins = {
    {"left", {kX, false, false}}, {"right", {kX, true, false}}, {"bottom", {kY, false, false}},
    {"top", {kY, true, false}},   {"after", {kX, false, true}}, {"before", {kX, true, true}},
    {"above", {kY, false, true}}, {"below", {kY, true, true}},
};

// Applies the words of one line to a widget.
class LineReader {
public:
    // The text is passed apart from the line because it may also be a style's name or the words
    // implied by the widget's name. The line then supplies the place and the series.
    LineReader(WidgetDraft& widget, const WidgetLine& line, std::string_view text, const LayoutKit& kit)
        : widget_(widget), series_(line.series), words_(line.place, text, kit)
    {}

    void read()
    {
        // The readers are tried in turn, and the first that knows the word also takes its values
        // from words_. A reader that returns false must not have taken anything, or the next one
        // would start too far on.
        while (const std::optional<std::string> word = words_.next())
            if (!readLook(*word) && !readText(*word) && !readPlace(*word) && !readSpread(*word) && !readSize(*word))
                fail(words_.place(), "\"{}\" is neither a layout word nor a style", *word);
    }

private:
    bool readLook(const std::string& word)
    {
        // The kind stays the source's word here, since draftWidget() compares such words and
        // translates the final one. "pic" replaces the list of pictures and "uses" adds to
        // another. "nopic" sets an empty list, which differs from having none set. "=" takes the
        // rest of the line, so it has to come last.
        if (kKinds.contains(word))
            widget_.kind = word;
        else if (kSwitches.contains(word))
            widget_.properties[kSwitches.at(word).first] = kSwitches.at(word).second;
        else if (kNumbers.contains(word))
            widget_.properties[kNumbers.at(word)] = toValue(words_.number());
        else if (word == "color" || word == "backing")
            widget_.properties[word] = toValue(words_.colour());
        else if (word == "sound")
            widget_.properties[word] = words_.name();
        else if (word == "pic")
            widget_.pictureNames = split(words_.name(), ',');
        else if (word == "uses")
            widget_.laterPictures.push_back(words_.name());
        else if (word == "nopic")
            widget_.pictureNames.emplace();
        else if (word == "slice")
            widget_.border = static_cast<int>(words_.number());
        else if (word == "=")
            widget_.recipe = words_.restOfLine();
        else
            return false;
        return true;
    }

    bool readText(const std::string& word)
    {
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        // Two quotes with nothing between them set an empty text.
        if (word.size() > 1 && word.starts_with('"') && word.ends_with('"')) {
            widget_.properties["text"] = word.substr(1, word.size() - 2);
        } else if (word == "font") {
            widget_.properties["font"] = words_.name();
        } else if (word == "outline") {
            widget_.properties["outline"] = toValue(words_.number());
        } else if (word == "edge") {
            widget_.properties["outlineColor"] = toValue(words_.colour());
        } else if (word == "lines") {
            widget_.textLines = static_cast<int>(words_.number());
        } else if (word == "align") {
            // Stored as a fraction across the width: 0 for left, 0.5 for centre and 1 for right.
            const std::string side = words_.name();
            if (side != "left" && side != "centre" && side != "right")
                fail(words_.place(), "a text is aligned left, centre or right");
            widget_.textAlign = side == "left" ? 0.f : side == "right" ? 1.f : 0.5f;
        } else {
            return false;
        }
        return true;
    }

    bool readPlace(const std::string& word)
    {
        if (const auto found = kPins.find(word); found != kPins.end()) {
            const PinWord& use = found->second;
            // The neighbour's name is read before the gap, as in "after title 12". With "after
            // title" the gap is 8, and with "left" it is 0.
            Pin pin{0, use.namesNeighbour ? words_.name() : ""};
            pin.gap = words_.numberOr(use.namesNeighbour ? kNeighbourGap : 0);
            // The plan has a pin for each edge, so "left 10 right 10" in one line keeps both.
            AxisPlan& plan = placeAnew(use.axis);
            (use.holdsHighEdge ? plan.high : plan.low) = pin;
        } else if (word == "x" || word == "y") {
            // Joins whatever this line has already said about the axis, and drops what came from
            // earlier texts.
            placeAnew(word == "x" ? kX : kY).fromCentre = words_.number();
        } else if (word == "at") {
            const engine::Vec2 point = words_.pair();
            for (const int axis : {kX, kY})
                placeAnew(axis).anchorAt = point[axis];
        } else if (word == "fill") {
            // The optional number is read once, before the loop, and serves as the gap on all four
            // sides.
            const Pin pin{words_.numberOr(0), ""};
            for (const int axis : {kX, kY}) {
                AxisPlan& plan = placeAnew(axis);
                plan.low = plan.high = pin;
            }
        } else if (word == "in" || word == "on") {
            widget_.box = words_.name();
        } else if (word == "nudge") {
            // Adds up over a widget's lines, whereas the box and the anchor are replaced.
            widget_.nudge += words_.pair();
        } else if (word == "anchor") {
            widget_.askedAnchor = words_.pair();
        } else if (word == ";") {
            // Forgets what this line has placed, so the next word about an axis starts it afresh.
            // In "left 10 ; right 5" the right pin alone remains.
            placedHere_ = {};
        } else {
            return false;
        }
        return true;
    }

    bool readSpread(const std::string& word)
    {
        // Each of these makes a grid: a row has as many columns as the series has members, and a
        // column has one. The unused direction of the pair is 0.
        if (word == "row") {
            widget_.spread = {series_, series_.count, {words_.number(), 0}};
        } else if (word == "column") {
            widget_.spread = {series_, 1, {0, words_.number()}};
        } else if (word == "grid") {
            // Braced initialisers are evaluated from left to right, so the column count is read
            // before the pair.
            widget_.spread = {series_, static_cast<int>(words_.number()), words_.pair()};
            if (widget_.spread.columns < 1)
                fail(words_.place(), "a grid needs a column");
        } else if (word == "step") {
            // Moves the widget by its index in the series: "step 10,0" nudges the one with index 3
            // by 30,0.
            widget_.nudge += words_.pair() * static_cast<float>(series_.index);
        } else {
            return false;
        }
        return true;
    }

    bool readSize(const std::string& word)
    {
        // A size such as "640x1136" must start with a digit, so that a mere word containing an 'x'
        // is not taken for one. The cast is needed because isdigit() is undefined for negative
        // characters.
        const size_t cross = word.find('x');
        if (word == "w" || word == "h") {
            widget_.axes[word == "w" ? kX : kY].length = toLength(words_.name());
        } else if (word == "scale") {
            widget_.scale = words_.pair();
        } else if (word == "inner") {
            // The 'x' becomes a comma, so that "300x900" can be read as a pair.
            std::string size = words_.name();
            std::ranges::replace(size, 'x', ',');
            widget_.innerSize = words_.toPair(size);
        } else if (cross != std::string::npos && std::isdigit(static_cast<unsigned char>(word[0]))) {
            widget_.axes[kX].length = toLength(word.substr(0, cross));
            widget_.axes[kY].length = toLength(word.substr(cross + 1));
        } else {
            return false;
        }
        return true;
    }

    Length toLength(const std::string& word) const
    {
        // "50%" gives 0.5 marked as relative, and "120" gives 120 marked as absolute.
        if (word.ends_with('%'))
            return {static_cast<float>(toNumber(words_.place(), word.substr(0, word.size() - 1)) / 100), true};
        return {static_cast<float>(toNumber(words_.place(), word)), false};
    }

    // A line's first word about an axis replaces the placing that came with the name or the part.
    AxisPlan& placeAnew(int axis)
    {
        // The length survives the reset because a size is not part of the placing: "100x40 left"
        // keeps its width. Further words about the same axis then add to the fresh plan.
        AxisPlan& plan = widget_.axes[axis];
        if (!placedHere_[axis])
            plan = {.length = plan.length};
        placedHere_[axis] = true;
        return plan;
    }

    WidgetDraft& widget_;
    Series series_;
    Words words_;
    // Belongs to one reader, so each line starts with both axes unplaced.
    std::array<bool, 2> placedHere_{};
};

// Reads the whole text into a throwaway draft to learn its kind, because the kind decides which
// styles apply before the real reading starts. Gives an empty string if the text names none, and
// fails on the same bad words as the real reading.
std::string kindNamedBy(const WidgetLine& line, std::string_view text, const LayoutKit& kit)
{
    WidgetDraft scratch;
    LineReader(scratch, line, text, kit).read();
    return scratch.kind;
}

// From the weakest to the strongest: the kind's style, what the name implies, the widget's line and those that add to
// it.
WidgetDraft draftWidget(const std::vector<WidgetLine>& lines, const LayoutKit& kit)
{
    // There is at least one line, and the first supplies the place, path and box.
    const WidgetLine& first = lines.front();
    WidgetDraft widget{first.place, first.path};
    widget.box = first.box;

    const std::string implied = kit.wordsForName(widget.name());
    const std::string impliedKind = kindNamedBy(first, implied, kit);
    std::string kind = impliedKind;
    // The last line that names a kind wins, over earlier lines and over the name.
    for (const WidgetLine& line : lines)
        if (const std::string named = kindNamedBy(line, line.words, kit); !named.empty())
            kind = named;
    if (kind.empty())
        fail(first.place, "the name {} does not tell its kind: add panel, image, button, text, bar, scroll...",
             first.path);

    // Looked up first because a kind need not have such a style, and read() would fail on an
    // unknown word.
    if (kit.styles.contains("every-" + kind))
        LineReader(widget, first, "every-" + kind, kit).read();
    // Words implied by the name were meant for the kind it implies. If the name suggests a button
    // but a line says "image", they are skipped.
    if (kind == impliedKind)
        LineReader(widget, first, implied, kit).read();
    for (const WidgetLine& line : lines)
        LineReader(widget, line, line.words, kit).read();
    // Translated after the last reading, since readers store the source's word here. For a field,
    // the file's "text" becomes the placeholder, and extract() removes it from under its old name.
    widget.kind = kKinds.at(kind);
    if (const auto text = widget.properties.find("text"); kind == "field" && text != widget.properties.end())
        widget.properties["placeholder"] = widget.properties.extract(text).mapped();
    return widget;
}

} // namespace

// Gives null if there is no such widget. The pointer leads into the list, so it is not to be kept
// while widgets are still being added.
WidgetDraft* LayoutDraft::find(std::string_view path)
{
    const auto found = std::ranges::find(widgets, path, &WidgetDraft::path);
    return found == widgets.end() ? nullptr : &*found;
}

LayoutDraft draftLayout(LayoutSource source, const LayoutKit& kit)
{
    // The root has the empty path and comes first, so source lines with an empty path always find
    // it.
    std::vector<std::vector<WidgetLine>> linesOfWidgets{{{source.place, "", std::string(kRootWords)}}};
    // A copy, because the leading '+' is cut off below.
    for (WidgetLine line : source.widgets) {
        const auto earlier =
            std::ranges::find_if(linesOfWidgets, [&](auto& lines) { return lines[0].path == line.path; });
        // The '+' marks a line that adds to a widget made earlier. Lines for the root add to it
        // without one, since the root is made here and not by the source.
        const bool adds = line.words.starts_with('+');
        line.words.erase(0, adds ? 1 : 0);
        if (earlier == linesOfWidgets.end() && adds)
            fail(line.place, "there is no {} to add to", line.path);
        if (earlier == linesOfWidgets.end())
            linesOfWidgets.push_back({line});
        else if (adds || line.path.empty())
            earlier->push_back(line);
        else
            fail(line.place, "{} is already made at {}; to change it, start its words with +", line.path,
                 earlier->front().place.text());
    }

    // The source can be moved now, as the gathered lines are copies.
    LayoutDraft layout{std::move(source), {}};
    // Widgets keep the order in which their paths first appeared, even if further lines for them
    // come much later.
    for (const std::vector<WidgetLine>& lines : linesOfWidgets) {
        WidgetDraft widget = draftWidget(lines, kit);
        // Drafts made so far are the only ones found, so a child listed before its parent fails.
        // The root is exempt, having no parent.
        if (!widget.path.empty() && !layout.find(widget.parentPath()))
            fail(widget.place, "{} must come before its children", widget.parentPath());
        layout.widgets.push_back(std::move(widget));
    }
    return layout;
}

} // namespace pack
