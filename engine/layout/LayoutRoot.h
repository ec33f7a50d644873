// The root of a layout that was read from an ".ExportJson" file: its widgets and its own set of animations.
#pragma once

#include "engine/layout/LayoutAnimation.h"
#include "engine/widgets/Layout.h"

namespace engine {

/// cloneOf(root) gives a deep copy whose animations are its own, stopped and as the file has them.
class LayoutRoot : public Layout {
public:
    /// Given an image view's picture name and the layout's folder, it may answer true and name a file to show instead.
    using ImageHook = std::function<bool(const std::string& name, const std::string& folder, std::string& file)>;

    /// Loads the sheets that the file lists and builds its widgets. Null, reported as missing, when the file is absent
    /// or damaged or its root is not a layout.
    static LayoutRoot* read(std::string_view file);
    static void setImageHook(ImageHook hook);
    /// The sheets that a layout file's document lists, as `sheets()` gives them.
    static std::vector<std::string> sheetsListed(std::string_view file, const Value& document);

    /// As it was given to `read`.
    const std::string& file() const { return file_; }
    /// The file's "textures", each behind the file's folder and without ".." steps.
    const std::vector<std::string>& sheets() const { return sheets_; }

    /// Valid for as long as this layout is. Null when there is none of that name.
    LayoutAnimation* findAnimation(std::string_view name) const;
    /// The same, but a missing one is reported.
    LayoutAnimation* animation(std::string_view name) const;
    /// Null, and reported, when there is none.
    LayoutAnimation* play(std::string_view name, std::function<void()> onEnd = {}) const;
    const std::vector<std::unique_ptr<LayoutAnimation>>& animations() const { return animations_; }
    /// In place of those it has: the animations of a file's "animation" member, each stopped. None for a member that
    /// is missing.
    void bindAnimations(const Value& animation);

protected:
    Widget* newOfSameKind() const override { return make<LayoutRoot>(); }
    void copyFrom(const Widget& original) override;

private:
    std::string file_;
    std::vector<std::string> sheets_;
    std::vector<std::unique_ptr<LayoutAnimation>> animations_;
};

} // namespace engine
