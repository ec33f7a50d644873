/*
 * Collects bones, slots, pictures, poses and animations from lines of text, then writes them as
 * JSON with an atlas and a packed texture. Lines arrive through read(), while addSlot() and
 * attach() are called directly, the slot before its pictures. Names are checked against what has
 * been added so far, so a parent bone comes before its children. An animation's key lines are
 * stored as text and are parsed when pack() runs, so they may name poses and slots added after
 * them. canvasMatrix() uses the same bones and poses to place drawings on a canvas.
 */
#include "content/packer/figures/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <span>

namespace pack {
namespace {

// Words that may stand among an animation line's keys. They go into the JSON unchanged.
constexpr std::string_view kCurves[] = {"smooth", "step", "in", "out"};

// "X,Y", or one number for both.
std::pair<double, double> pairOf(const Place& place, std::string_view text)
{
    // Without a comma, find() gives npos; the first substr() then takes the whole text, and npos +
    // 1 wraps to 0, so the second does too. "3,4" gives {3, 4} and "2" gives {2, 2}.
    const size_t comma = text.find(',');
    return {toNumber(place, text.substr(0, comma)), toNumber(place, text.substr(comma + 1))};
}

std::pair<double, std::string> keyOf(const Place& place, const std::string& word)
{
    // The split is at the first colon, so the value may hold further colons. "0.5:10,20" gives 0.5
    // and "10,20".
    const size_t colon = word.find(':');
    if (colon == std::string::npos)
        fail(place, "\"{}\" should read TIME:VALUE", word);
    return {toNumber(place, word.substr(0, colon)), word.substr(colon + 1)};
}

std::string jsonText(std::string_view text)
{
    // Puts a backslash before quotes and backslashes, so that names and values from the sources
    // cannot end the JSON string early.
    std::string json = "\"";
    for (const char c : text)
        json += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    return json + '"';
}

std::string jsonOf(const Placement& at)
{
    // The fields come without braces, because the callers splice them in after a "name", "parent"
    // or "region" field of the same object.
    return fmt::format(R"("x":{:g},"y":{:g},"rotation":{:g},"scaleX":{:g},"scaleY":{:g})", at.x, at.y, at.turn,
                       at.scaleX, at.scaleY);
}

// Writes a map as a JSON object, with a callback that returns each member's JSON. Since the
// callback may itself call jsonObject(), nested maps such as skins and channels need no code of
// their own. Members come out in the map's order.
template <class Map, class Write>
std::string jsonObject(const Map& members, Write write)
{
    std::vector<std::string> texts;
    for (const auto& [name, member] : members)
        texts.push_back(jsonText(name) + ':' + write(member));
    return fmt::format("{{{}}}", fmt::join(texts, ","));
}

std::string jsonList(const std::vector<std::string>& items)
{
    // The items must already be JSON; nothing is quoted or escaped here.
    return fmt::format("[{}]", fmt::join(items, ","));
}

} // namespace

std::vector<Line> expandSubject(const Line& line)
{
    // The keyword is cut off first, so that ranges are expanded only in what follows it. Each
    // resulting line gets the keyword back and keeps the original place for error messages.
    const std::string keyword = line.text.substr(0, line.text.find(' '));
    std::vector<Line> lines;
    for (const std::string& rest : expandRanges(line.place, trim(line.text.substr(keyword.size()))))
        lines.push_back({line.place, keyword + ' ' + rest});
    return lines;
}

// The root is there from the start, so that a first bone has a parent to name. Its empty parent
// ends the recursion in canvasMatrix() and leaves "parent" out of the JSON.
Skeleton::Skeleton() : bones_{{"root", "", {}}} {}

// Fails rather than returning nothing, so callers also use it to check a name. The reference
// points into bones_ and does not outlive a push_back() there.
const Skeleton::Bone& Skeleton::bone(const Place& place, const std::string& name) const
{
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    if (found == bones_.end())
        fail(place, "there is no bone \"{}\"", name);
    return *found;
}

void Skeleton::read(const Line& line)
{
    // The size checks guard the indexing done later: readBone() uses words[2], and animationJson()
    // uses words[2] of an event. Lines with other first words become keys of the last animation,
    // and whether that word is a known channel is checked when packing.
    const Words words = split(line.text);
    if (words[0] == "bone" && words.size() > 2)
        readBone(line.place, words);
    else if (words[0] == "pose" && words.size() > 1)
        readPose(line.place, words);
    else if (words[0] == "animation" && words.size() == 3)
        animations_.push_back({words[1], toNumber(line.place, words[2]), {}});
    else if (!animations_.empty() && words.size() > 2)
        animations_.back().keys.push_back(line);
    else
        fail(line.place, "this is neither a bone, a pose, an animation nor an animation's keys");
}

// "bone NAME PARENT [X,Y] [turn=DEGREES] [scale=X,Y]"
void Skeleton::readBone(const Place& place, const Words& words)
{
    // Fails if the parent is not there yet. The pointer is compared with the earlier bone's
    // address below, so bones_ must not grow in between.
    const Bone* parent = &bone(place, words[2]);
    Bone made{words[1], words[2], {}};
    for (const std::string_view word : std::span(words).subspan(3)) {
        if (word.starts_with("turn="))
            made.setup.turn = toNumber(place, word.substr(5));
        else if (word.starts_with("scale="))
            std::tie(made.setup.scaleX, made.setup.scaleY) = pairOf(place, word.substr(6));
        else
            std::tie(made.setup.x, made.setup.y) = pairOf(place, word);
    }

    // A bone that is given again keeps its position in the list, so its new parent must stand
    // before that position. With root, a, b in the list, "bone a b" fails because b comes after a.
    // This keeps parents ahead of children and rules out cycles, which would make canvasMatrix()
    // recurse without end. The root cannot be replaced, as nothing stands before it.
    const auto earlier = std::ranges::find(bones_, made.name, &Bone::name);
    if (earlier == bones_.end())
        bones_.push_back(made);
    else if (parent < &*earlier)
        *earlier = made;
    else
        fail(place, "the parent of \"{}\" must come before it", made.name);
}

// "pose NAME", then "BONE=DEGREES", "BONE=X,Y" or "BONE*SCALE" for whatever leaves its setup.
void Skeleton::readPose(const Place& place, const Words& words)
{
    // The pose is built apart and stored at the end, so one given again replaces the earlier one
    // whole instead of merging with it.
    Pose pose;
    for (const std::string& word : std::span(words).subspan(2)) {
        const size_t sign = word.find_first_of("=*");
        if (sign == std::string::npos)
            fail(place, "\"{}\" should read BONE=DEGREES, BONE=X,Y or BONE*SCALE", word);
        // Several words about one bone fill the same Placement: "arm=30 arm=2,4 arm*1.5" turns,
        // moves and scales it. What no word sets stays at 0, or at 1 for a scale, which leaves the
        // setup as it is.
        Placement& change = pose[bone(place, word.substr(0, sign)).name];
        const std::string value = word.substr(sign + 1);
        if (word[sign] == '*')
            std::tie(change.scaleX, change.scaleY) = pairOf(place, value);
        else if (value.find(',') != std::string::npos)
            std::tie(change.x, change.y) = pairOf(place, value);
        else
            change.turn = toNumber(place, value);
    }
    poses_[words[1]] = pose;
}

void Skeleton::addSlot(const Place& place, const std::string& name, const std::string& boneName, Colour colour,
                       bool additive)
{
    // Slot names are unique because attach() and the animation keys find slots by name. The order
    // of adding is the order in which pack() writes them.
    if (std::ranges::find(slots_, name, &Slot::name) != slots_.end())
        fail(place, "there already is a piece \"{}\"", name);
    slots_.push_back({name, bone(place, boneName).name, colour, additive});
}

void Skeleton::attach(const std::string& skin, const std::string& slot, Picture picture, Placement placement)
{
    // The slot must have been added first. A second picture for the same skin and slot replaces
    // the first.
    if (std::ranges::find(slots_, slot, &Slot::name) == slots_.end())
        fail(picture.place, "there is no piece \"{}\"", slot);
    skins_[skin][slot] = {std::move(picture), placement};
}

cairo_matrix_t Skeleton::canvasMatrix(const Place& place, const std::string& name, const std::string& pose) const
{
    // The parents' matrices are built first, by recursion up to the root, each with its own change
    // from the same pose. An unknown or empty pose leaves the bones in their setup.
    const Bone& own = bone(place, name);
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
    if (!own.parent.empty())
        matrix = canvasMatrix(place, own.parent, pose);

    const Placement change = hasPose(pose) && poses_.at(pose).contains(name) ? poses_.at(pose).at(name) : Placement{};
    // Placements have y pointing up and the canvas has it pointing down, so y and the turn are
    // negated while the scales are not. A setup of 10,20 with a pose change of 0,5 translates by
    // 10,-25. Cairo applies the newest step to a point first, so a point is scaled, then turned,
    // then moved. Moves and turns add to the setup; scales multiply it.
    cairo_matrix_translate(&matrix, own.setup.x + change.x, -(own.setup.y + change.y));
    cairo_matrix_rotate(&matrix, -(own.setup.turn + change.turn) * std::numbers::pi / 180);
    cairo_matrix_scale(&matrix, own.setup.scaleX * change.scaleX, own.setup.scaleY * change.scaleY);
    return matrix;
}

// "poses TIME:POSE...". Only what one of the poses changes gets keys, so that the rest shows through from lower tracks.
void Skeleton::addPoseKeys(const Place& place, const Words& words, Channels& bones) const
{
    // Holds copies of the poses, because the lookup by bone below inserts an unchanged Placement
    // where a pose says nothing about that bone.
    std::vector<std::pair<double, Pose>> steps;
    for (const std::string& word : std::span(words).subspan(1)) {
        const auto [time, name] = keyOf(place, word);
        if (!hasPose(name))
            fail(place, "there is no pose \"{}\"", name);
        steps.emplace_back(time, poses_.at(name));
    }

    // If one pose differs from rest, the channel gets a key at every step, including those at
    // rest, so that the bone also returns. With "poses 0:idle 0.5:raised", where just "raised"
    // turns the arm by 30, the arm gets rotate keys of 0 at 0 and 30 at 0.5. Values are compared
    // as their written text. Keys from an earlier line for the same channel are replaced.
    const auto addChannel = [&](const std::string& name, const char* channel, auto valueOf) {
        Words keys;
        bool changes = false;
        for (auto& [time, pose] : steps) {
            changes = changes || valueOf(pose[name]) != valueOf(Placement{});
            keys.push_back(fmt::format(R"([{:g},{},"smooth"])", time, valueOf(pose[name])));
        }
        if (changes)
            bones[name][channel] = keys;
    };
    // Goes through the skeleton's bones rather than those of the poses, so a bone mentioned by
    // several poses is handled once.
    for (const Bone& each : bones_) {
        addChannel(each.name, "move", [](const Placement& at) { return fmt::format("{:g},{:g}", at.x, at.y); });
        addChannel(each.name, "rotate", [](const Placement& at) { return fmt::format("{:g}", at.turn); });
        addChannel(each.name, "scale",
                   [](const Placement& at) { return fmt::format("{:g},{:g}", at.scaleX, at.scaleY); });
    }
}

// "move", "turn", "scale", "fade" or "colour", a bone or slot, then "TIME:VALUE" keys; a curve holds for those after
// it.
void Skeleton::addChannelKeys(const Place& place, const Words& words, Channels& bones, Channels& slots) const
{
    // Turns one line into the keys of one channel. "turn" is stored as "rotate", the name that
    // addPoseKeys() uses too, so of two lines for the same bone and channel the later one holds.
    const std::string& kind = words[0];
    const bool ofSlot = kind == "fade" || kind == "colour";
    if (!ofSlot && kind != "move" && kind != "turn" && kind != "scale")
        fail(place, "an animation's line starts with move, turn, scale, fade, colour, poses or event");
    // Slots are checked here because slots[...] would quietly create an unknown one. Bones are
    // checked by bone() when the keys are stored.
    if (ofSlot && std::ranges::find(slots_, words[1], &Slot::name) == slots_.end())
        fail(place, "there is no piece \"{}\"", words[1]);

    const auto valueOf = [&](const std::string& text) {
        if (kind == "turn")
            return fmt::format("{:g}", toNumber(place, text));
        if (!ofSlot)
            return fmt::format("{:g},{:g}", pairOf(place, text).first, pairOf(place, text).second);
        // A fade is written as white with that alpha, held between 0 and 1. It shares the "color"
        // channel with "colour", so on one slot a later line of either kind replaces the earlier.
        const auto colour =
            kind == "fade" ? kWhite.alpha(std::clamp(toNumber(place, text), 0.0, 1.0)) : findColour(text);
        if (!colour)
            fail(place, "\"{}\" is not a colour", text);
        return jsonText(colour->rgba());
    };

    Words keys;
    // Stays empty until a curve word appears, and then ends each following key until another
    // replaces it. "turn arm 0:0 step 0.5:30" gives [0,0] and [0.5,30,"step"].
    std::string curve;
    for (const std::string& word : std::span(words).subspan(2)) {
        if (std::ranges::find(kCurves, word) != std::end(kCurves)) {
            curve = ',' + jsonText(word);
        } else {
            const auto [time, value] = keyOf(place, word);
            keys.push_back(fmt::format("[{:g},{}{}]", time, valueOf(value), curve));
        }
    }
    (ofSlot ? slots[words[1]]["color"] : bones[bone(place, words[1]).name][kind == "turn" ? "rotate" : kind]) = keys;
}

std::string Skeleton::animationJson(const Animation& animation) const
{
    Channels bones;
    Channels slots;
    Words events;
    // Lines are handled in the order given, which decides which one holds when two fill the same
    // channel. An event's name ends at the first '|', while its string is the whole word: "hit|2"
    // gives the name "hit" and the string "hit|2".
    for (const auto& [place, text] : animation.keys) {
        const Words words = split(text);
        if (words[0] == "poses")
            addPoseKeys(place, words, bones);
        else if (words[0] == "event")
            events.push_back(fmt::format(R"({{"time":{:g},"name":{},"string":{}}})", toNumber(place, words[1]),
                                         jsonText(words[2].substr(0, words[2].find('|'))), jsonText(words[2])));
        else
            addChannelKeys(place, words, bones, slots);
    }
    const auto channels = [](const auto& keysByChannel) { return jsonObject(keysByChannel, jsonList); };
    return fmt::format(R"({{"name":{},"duration":{:g},"bones":{},"slots":{},"events":{}}})", jsonText(animation.name),
                       animation.duration, jsonObject(bones, channels), jsonObject(slots, channels), jsonList(events));
}

void Skeleton::pack(Packer& packer, Pictures& pictures, const Place& place, const std::string& path) const
{
    // Equal pictures share a region, which is named by its position in the list.
    std::vector<Picture> regions;
    // Writing the skins also fills the list of regions, so this must come before the texture is
    // packed and the atlas written.
    const std::string skins = jsonObject(skins_, [&](const auto& skin) {
        return jsonObject(skin, [&](const Attachment& attachment) {
            // If no region has the same key, the position found equals the list's size, which is
            // the index that the push_back() then gives the picture. Pictures with keys A, B, A
            // become r0, r1, r0.
            const auto region = std::ranges::find(regions, attachment.picture.key, &Picture::key) - regions.begin();
            if (region == std::ssize(regions))
                regions.push_back(attachment.picture);
            return fmt::format(R"({{"look":{{"region":"r{}",{}}}}})", region, jsonOf(attachment.placement));
        });
    });

    Words bones;
    Words slots;
    Words animations;
    for (const Bone& each : bones_)
        bones.push_back(fmt::format(R"({{"name":{},{}{}}})", jsonText(each.name),
                                    each.parent.empty() ? "" : "\"parent\":" + jsonText(each.parent) + ',',
                                    jsonOf(each.setup)));
    // The attachment is called "look" in each slot, matching the name that the skins use above. A
    // skin thus changes the picture without changing the slot.
    for (const Slot& slot : slots_)
        slots.push_back(fmt::format(R"({{"name":{},"bone":{},"attachment":"look","color":"{}","additive":{}}})",
                                    jsonText(slot.name), jsonText(slot.bone), slot.colour.rgba(), slot.additive));
    for (const Animation& animation : animations_)
        animations.push_back('\n' + animationJson(animation));
    packer.write(place, path + ".json",
                 fmt::format("{{\"bones\":{},\n\"slots\":{},\n\"skins\":{},\n\"animations\":{}}}\n", jsonList(bones),
                             jsonList(slots), skins, jsonList(animations)));

    // The atlas names its picture without the folder. For a path without '/', rfind() gives npos,
    // which plus 1 is 0, so the whole path is kept.
    std::string atlas = fmt::format("picture {}.pkm\n", path.substr(path.rfind('/') + 1));
    // Cells are matched to regions by index, and i is also the number in the region's name, so the
    // list must keep its order from here on. Adding the margin moves from the cell's corner to the
    // picture's own.
    const std::vector<Cell> cells = pictures.packTexture(place, path + ".pkm", regions);
    for (size_t i = 0; i < regions.size(); ++i)
        atlas += fmt::format("region r{} {} {} {} {}\n", i, cells[i].x + kMargin, cells[i].y + kMargin,
                             regions[i].width, regions[i].height);
    packer.write(place, path + ".atlas", atlas);
}

} // namespace pack
