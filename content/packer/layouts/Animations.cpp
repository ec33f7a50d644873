/*
 * Turns the animation sources of a layout into a dictionary of actions, whose tracks hold keys
 * counted in frames. The widgets must be drafted first, because moves, scales and turns are added
 * to or multiplied with their resting values. An animation's own words are read before its lines,
 * as the unit time they set converts the seconds of its keys. Each line then yields one track for
 * each property it drives.
 */
#include "content/packer/layouts/Draft.h"

#include <algorithm>
#include <set>

namespace pack {
namespace {

using engine::Dictionary;
using engine::Value;
using engine::ValueList;

// Seconds in one frame unless "unit" says otherwise: a key at 0.5 seconds lands on frame 5.
constexpr float kDefaultUnitTime = 0.1f;

// A track's word, and the property that it drives.
const std::map<std::string, std::string> kProperties = {
    {"move", "position"},   {"at", "position"},     {"scale", "scale"},
    {"rotate", "rotation"}, {"opacity", "opacity"}, {"color", "color"},
};

// Checked here, so that a misspelt ease fails at its place in the source.
const std::set<std::string> kEases = {"in", "out", "sine", "back", "hold"};

// One key while its line is being read. "frame" is added to the fields later, once the line's
// delay and stretch are known.
struct Key {
    // As written in the source, before stretch and delay.
    float seconds;
    Dictionary fields;
};

// Moves, scales and turns are written from the widget's resting pose.
Value keyValue(const std::string& track, const std::string& text, const WidgetDraft& widget, const Words& words)
{
    // Colours are taken out first, since the rest is read as numbers. For a widget resting at
    // 100,50, "move" with 0,20 gives 100,70, while "at" with 0,20 gives exactly that. Rotation and
    // opacity use the first number, and rotation adds the widget's own.
    if (track == "color")
        return toValue(words.toColour(text));
    const engine::Vec2 pair = words.toPair(text);
    if (track == "move")
        return toValue(widget.position + pair);
    if (track == "at")
        return toValue(pair);
    if (track == "scale")
        return toValue(widget.scale * pair);
    return ValueList{toValue(pair.x + (track == "rotate" ? valueAt(widget.properties, "rotation").asFloat() : 0))};
}

// "seconds=value" or "seconds=value~ease".
Key readKey(const std::string& word, const std::string& track, const WidgetDraft& widget, const Words& words)
{
    // A missing '=' gives npos, which is never below tilde, so one test catches both a word
    // without '=' and one whose '=' comes after '~'. In "0.5=1~out" equals is 3 and tilde is 5:
    // the time is "0.5", the value "1" and the ease "out".
    const size_t equals = word.find('=');
    const size_t tilde = std::min(word.find('~'), word.size());
    if (track.empty() || equals >= tilde)
        fail(words.place(), "\"{}\" is neither a track, a key like 0.5=1 after one, nor a style", word);

    Key key{static_cast<float>(toNumber(words.place(), word.substr(0, equals))), {}};
    key.fields["value"] = keyValue(track, word.substr(equals + 1, tilde - equals - 1), widget, words);
    if (tilde < word.size()) {
        if (!kEases.contains(word.substr(tilde + 1)))
            fail(words.place(), "the eases are in, out, sine, back and hold");
        key.fields["ease"] = word.substr(tilde + 1);
    }
    return key;
}

void addTracks(ValueList& tracks, const WidgetLine& line, float unitTime, LayoutDraft& layout, const LayoutKit& kit)
{
    const WidgetDraft* widget = layout.find(line.path);
    if (!widget)
        fail(line.place, "there is no {} to animate", line.path);

    // Grouped by property and not by word, so that "move" and "at" keys of one line end up in the
    // same position track.
    std::map<std::string, std::vector<Key>> keysOfProperties;
    std::string track;
    float delay = 0;
    float stretch = 1;
    Words words(line.place, line.words, kit);
    // Delay and stretch are applied after the whole line is read, so they also hold for keys
    // written before them. "delay" and "stagger" add up, while a later "slower" replaces an
    // earlier one. "stagger 0.05" delays the widget with index 2 by 0.1 seconds.
    while (const std::optional<std::string> word = words.next()) {
        if (kProperties.contains(*word))
            track = *word;
        else if (word == "delay")
            delay += words.number();
        else if (word == "stagger")
            delay += words.number() * static_cast<float>(line.series.index);
        else if (word == "slower")
            stretch = words.number();
        else if (word != ";") {
            // readKey() has refused an empty track, and track is otherwise set from kProperties,
            // so the lookup below finds its property.
            Key key = readKey(*word, track, *widget, words);
            keysOfProperties[kProperties.at(track)].push_back(std::move(key));
        }
    }

    for (auto& [property, keys] : keysOfProperties) {
        // Keys must be written in order of time, as they are not sorted here; equal times are
        // accepted.
        if (!std::ranges::is_sorted(keys, {}, &Key::seconds))
            fail(line.place, "the {} keys go back in time", property);
        ValueList written;
        for (Key& key : keys) {
            // The stretch applies to the key's time but not to the delay. A key at 0.5 with
            // "slower 2", "delay 0.2" and a unit of 0.1 lands on frame 12.
            key.fields["frame"] = toValue((key.seconds * stretch + delay) / unitTime);
            written.emplace_back(std::move(key.fields));
        }
        tracks.emplace_back(Dictionary{{"widget", line.path}, {"property", property}, {"keys", std::move(written)}});
    }
}

Value writeAnimation(const AnimationSource& source, LayoutDraft& layout, const LayoutKit& kit)
{
    bool loops = false;
    float unitTime = kDefaultUnitTime;
    float length = 0;
    Words words(source.place, source.words, kit);
    while (const std::optional<std::string> word = words.next()) {
        if (word == "loop")
            loops = true;
        else if (word == "unit")
            unitTime = words.number();
        else if (word == "length")
            length = words.number();
        else
            fail(source.place, "an animation takes loop, unit and length, not \"{}\"", *word);
    }
    // Checked before the divisions by unitTime in addTracks() and in the frame count below.
    if (unitTime <= 0)
        fail(source.place, "the unit must be above 0");

    ValueList tracks;
    for (const WidgetLine& line : source.lines)
        addTracks(tracks, line, unitTime, layout, kit);
    // The frame count comes from "length" and not from the keys: a length of 1.5 with a unit of
    // 0.1 gives 15 frames, and without the word it is 0.
    return Dictionary{{"name", source.name},
                      {"loop", loops},
                      {"unitTime", toValue(unitTime)},
                      {"frames", toValue(length / unitTime)},
                      {"tracks", std::move(tracks)}};
}

} // namespace

Value writeAnimations(LayoutDraft& layout, const LayoutKit& kit)
{
    ValueList actions;
    std::set<std::string> names;
    for (const AnimationSource& source : layout.source.animations) {
        // insert() reports false for a name already in the set, so the second animation of that
        // name is the one that fails.
        if (!names.insert(source.name).second)
            fail(source.place, "the layout already has an animation {}", source.name);
        actions.push_back(writeAnimation(source, layout, kit));
    }
    return Dictionary{{"actions", std::move(actions)}};
}

} // namespace pack
