// Reads skeleton files. Every name that one part of a file uses must be defined by another.

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {
namespace {

using Curve = SkeletonAnimation::Curve;

// Any name not in the table, an empty one included, means Linear.
Curve curveNamed(std::string_view name)
{
    constexpr std::pair<std::string_view, Curve> kCurves[] = {
        {"step", Curve::Step}, {"smooth", Curve::Smooth}, {"in", Curve::In}, {"out", Curve::Out}};
    for (const auto& [known, curve] : kCurves)
        if (known == name)
            return curve;
    return Curve::Linear;
}

// Builds one skeleton from one file; each file needs a new Reader, since data_ and sound_ carry
// over. After an error the functions read on and only clear sound_, which is never set again, and
// read() then gives up the whole skeleton.
class Reader {
public:
    Reader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

    std::shared_ptr<const SkeletonData> read(const Value& file)
    {
        // The order matters: slots look up bones, skins look up slots and animations look up both,
        // each in what has been read so far.
        for (const Value& bone : file["bones"].asList())
            readBone(bone);
        for (const Value& slot : file["slots"].asList())
            readSlot(slot);
        for (const auto& [name, skin] : file["skins"].asDictionary())
            data_->skins[name] = readSkin(skin);
        for (const Value& animation : file["animations"].asList())
            data_->animations.push_back(readAnimation(animation));
        if (!sound_ || data_->bones.empty())
            return nullptr;

        // These views point into the slots' own strings, which may move while the vector grows, so
        // they are taken once the list is complete.
        for (std::size_t i = 0; i < data_->slots.size(); ++i)
            data_->setup.slots[i].attachment = data_->slots[i].setupAttachment;
        return data_;
    }

private:
    // A missing index clears sound_ and yields 0, a placeholder that lets the reading go on.
    std::size_t require(std::optional<std::size_t> index)
    {
        sound_ = sound_ && index;
        return index.value_or(0);
    }

    BonePose readPose(const Value& json) const
    {
        // Only the position is a length and takes scale_; the factors default to 1.
        return {Vec2(json["x"].asFloat(), json["y"].asFloat()) * scale_,
                {json["scaleX"].asFloat(1), json["scaleY"].asFloat(1)},
                json["rotation"].asFloat()};
    }

    void readBone(const Value& json)
    {
        SkeletonData::Bone bone{json["name"].asString(), std::nullopt};
        // Looked up before this bone is added, so a parent is an earlier bone and never the bone
        // itself. SkeletonNode::updatePose() needs that order to place the bones in one pass.
        if (!json["parent"].isNull())
            bone.parent = require(data_->findBone(json["parent"].asString()));
        data_->bones.push_back(bone);
        // Grows in step with the list of bones, as both are read with the same index.
        data_->setup.bones.push_back(readPose(json));
    }

    void readSlot(const Value& json)
    {
        const std::string name = json["name"].asString();
        // A name that ends in "_nsil", in whatever case, keeps the slot out of the silhouette.
        data_->slots.push_back({name, require(data_->findBone(json["bone"].asString())), json["attachment"].asString(),
                                json["additive"].asBool() ? BlendMode::Additive : BlendMode::Normal,
                                postfixCmp(name, "_nsil") == 1});
        data_->setup.slots.push_back({Color::parse(json["color"].asString(), kWhite), {}});
    }

    SkeletonData::Skin readSkin(const Value& json)
    {
        SkeletonData::Skin skin(data_->slots.size());
        for (const auto& [slotName, attachments] : json.asDictionary()) {
            const std::size_t slot = require(data_->findSlot(slotName));
            for (const auto& [name, attachment] : attachments.asDictionary()) {
                // The region is named like the attachment unless the file says otherwise, so
                // several attachments can share one.
                const SpriteFrame* region = atlas_.find(attachment["region"].asString(name));
                sound_ = sound_ && region;
                // Guards against a null region, and against the placeholder slot 0 in a file
                // without slots.
                if (sound_)
                    skin[slot][name] = readAttachment(attachment, *region);
            }
        }
        return skin;
    }

    Attachment readAttachment(const Value& json, const SpriteFrame& region) const
    {
        const Transform place = readPose(json).transform();
        const Vec2 size(json["width"].asFloat(region.size().width), json["height"].asFloat(region.size().height));
        // `x` and `y` are 0 or 1 and are shifted by a half, which centres the picture on its
        // place. For a 100x40 region at a scale of 0.5, corner(0, 0) lies at (-25, -10) before
        // placing. In the picture y is flipped, so the same corner reads from the region's origin
        // plus (0, 40).
        const auto corner = [&](float x, float y) {
            return Vertex{place.apply(Vec2(x - 0.5f, y - 0.5f) * size * scale_),
                          region.texture->texCoord(region.rect.origin + Vec2(x, 1 - y) * region.size().asVec2()),
                          kWhite};
        };
        return {region.texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}};
    }

    /// A key is a list: the time, `width` values, and perhaps a curve.
    template <class Convert>
    auto readKeys(const Value& json, std::size_t width, Convert convert)
    {
        using Key = SkeletonAnimation::Key<decltype(convert(nullptr))>;
        std::vector<Key> keys;
        for (const Value& key : json.asList()) {
            const ValueList& fields = key.asList();
            // With a width of 2 a key needs three fields: the time and two values. In the list
            // 0.5, 10, 20, "smooth" there is a fourth, which names the curve.
            sound_ = sound_ && fields.size() > width;
            if (!sound_)
                break;
            const Curve curve = curveNamed(fields.size() > width + 1 ? fields.back().asString() : "");
            keys.push_back({fields[0].asFloat(), convert(&fields[1]), curve});
            lastKeyTime_ = std::max(lastKeyTime_, keys.back().time);
        }
        // firstKeyAfter() does a binary search and needs this order. Keys at the same time stay in
        // file order, and from that time on the last of them counts.
        std::ranges::stable_sort(keys, {}, &Key::time);
        return keys;
    }

    SkeletonAnimation readAnimation(const Value& json)
    {
        const auto number = [](const Value* fields) { return fields->asFloat(); };
        const auto pair = [](const Value* fields) { return Vec2(fields[0].asFloat(), fields[1].asFloat()); };
        // Moves are lengths and take scale_; the keys for "scale" are plain factors and do not.
        const auto distance = [&](const Value* fields) { return pair(fields) * scale_; };
        const auto text = [](const Value* fields) { return fields->asString(); };
        const auto color = [](const Value* fields) { return Color::parse(fields->asString(), kWhite); };

        SkeletonAnimation animation{json["name"].asString()};
        // readKeys() raises this across the channels of one animation, so it must start anew for
        // the next.
        lastKeyTime_ = 0;
        for (const auto& [name, keys] : json["bones"].asDictionary())
            animation.bones.push_back({require(data_->findBone(name)), readKeys(keys["move"], 2, distance),
                                       readKeys(keys["rotate"], 1, number), readKeys(keys["scale"], 2, pair)});
        for (const auto& [name, keys] : json["slots"].asDictionary())
            animation.slots.push_back({require(data_->findSlot(name)), readKeys(keys["color"], 1, color),
                                       readKeys(keys["attachment"], 1, text)});
        for (const Value& event : json["events"].asList()) {
            animation.events.push_back(
                {event["time"].asFloat(), event["name"].asString(), event["int"].asInt(), event["string"].asString()});
            lastKeyTime_ = std::max(lastKeyTime_, animation.events.back().time);
        }
        std::ranges::stable_sort(animation.events, {}, &SkeletonEvent::time);
        // A duration in the file wins, even when it is shorter than the keys. Without one, keys up
        // to 1.2 and an event at 1.5 give 1.5. A negative value becomes 0.
        animation.duration = std::max(json["duration"].asFloat(lastKeyTime_), 0.0f);
        return animation;
    }

    // Used during read() alone: an attachment takes the texture and its corners from a region and
    // keeps no pointer to it.
    const Atlas& atlas_;
    float scale_;
    std::shared_ptr<SkeletonData> data_ = std::make_shared<SkeletonData>();
    float lastKeyTime_ = 0;
    bool sound_ = true;
};

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view file, const Atlas& atlas, float scale)
{
    // A file that yields no Value is read as an empty one, which read() refuses for having no
    // bones.
    auto data = Reader(atlas, scale).read(readJson(file).value_or(Value()));
    if (!data)
        reportMissing("skeleton", file);
    return data;
}

} // namespace engine
