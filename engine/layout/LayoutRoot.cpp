/*
 * Turns a layout file into a widget tree with its animations. `read` goes through the file in a
 * fixed order: sheets, widgets, then animations, each step relying on the one before. Lookups by
 * name serve the animations afterwards, and cloning gives a copy animations of its own over the
 * same clips.
 */
#include "engine/layout/LayoutRoot.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/layout/WidgetReader.h"

#include <filesystem>

namespace engine {
namespace {

// One hook for all layouts, used while `read` builds widgets; setting it does not change layouts
// already built.
LayoutRoot::ImageHook imageHook;

} // namespace

void LayoutRoot::setImageHook(ImageHook hook)
{
    imageHook = std::move(hook);
}

LayoutRoot* LayoutRoot::read(std::string_view file)
{
    // An unreadable file becomes an empty value, so the check of the root's kind catches it too.
    const Value document = readJson(file).value_or(Value());
    if (document["root"]["kind"].asString() != "layout") {
        reportMissing("layout", file);
        return nullptr;
    }

    auto* root = make<LayoutRoot>();
    root->file_ = file;
    root->sheets_ = sheetsListed(file, document);
    // Before the widgets, whose pictures may be named by their place in a sheet.
    for (const std::string& sheet : root->sheets_)
        SpriteFrameCache::instance().addSheet(sheet);
    if (!readWidgets(*root, document["root"], files::folderOf(file), imageHook)) {
        reportMissing("layout", file);
        return nullptr;
    }
    // After the widgets, because an animation looks up its targets once, when it is constructed.
    root->bindAnimations(document["animation"]);
    return root;
}

std::vector<std::string> LayoutRoot::sheetsListed(std::string_view file, const Value& document)
{
    const std::string folder = files::folderOf(file);
    std::vector<std::string> sheets;
    for (const Value& sheet : document["textures"].asList())
        sheets.push_back(std::filesystem::path(folder + sheet.asString()).lexically_normal());
    return sheets;
}

void LayoutRoot::bindAnimations(const Value& animation)
{
    // Destroys the old animations: pointers that `findAnimation` gave out before are no longer
    // valid.
    animations_.clear();
    for (const Value& action : animation["actions"].asList())
        animations_.push_back(std::make_unique<LayoutAnimation>(LayoutAnimation::readClip(action), *this));
}

LayoutAnimation* LayoutRoot::findAnimation(std::string_view name) const
{
    // Where two share a name, the first in file order is found.
    for (const auto& animation : animations_)
        if (animation->name() == name)
            return animation.get();
    return nullptr;
}

LayoutAnimation* LayoutRoot::animation(std::string_view name) const
{
    LayoutAnimation* found = findAnimation(name);
    if (!found)
        reportMissing("animation", file_ + ": " + std::string(name));
    return found;
}

LayoutAnimation* LayoutRoot::play(std::string_view name, std::function<void()> onEnd) const
{
    LayoutAnimation* found = animation(name);
    if (found)
        found->play(std::move(onEnd));
    return found;
}

// The original must be a LayoutRoot, as the cast is unchecked.
void LayoutRoot::copyFrom(const Widget& original)
{
    // First, because the new animations search for their targets beneath this layout.
    Layout::copyFrom(original);
    const auto& root = static_cast<const LayoutRoot&>(original);
    file_ = root.file_;
    sheets_ = root.sheets_;
    // Only the clip is shared. Loop flag and unit time start from the clip again, not from what
    // was set on the original.
    for (const auto& animation : root.animations_)
        animations_.push_back(std::make_unique<LayoutAnimation>(animation->clip(), *this));
}

} // namespace engine
