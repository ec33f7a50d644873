/*
 * Turns layout statements into drafts and, in a second step, drafts into JSON files. Reading
 * gathers the parts and styles of the source files in one kit, unfolds the layouts with it and
 * declares the pictures that widgets give recipes for. Packing then looks up a layout's pictures,
 * places its widgets by their sizes, and writes them as a tree with the texture sheets and
 * animations beside it. The drafts wait in drafts_ between the two steps, so a layout must be
 * added before pack() to be written.
 */
#include "content/packer/layouts/Layouts.h"

#include "content/packer/art/Pictures.h"
#include "engine/base/Json.h"

#include <filesystem>
#include <set>

namespace pack {
namespace {

using engine::Dictionary;
using engine::ValueList;

std::filesystem::path folderOf(const LayoutDraft& layout)
{
    return std::filesystem::path(layout.source.file).parent_path();
}

bool isPerLanguage(std::string_view picture)
{
    return picture.starts_with("i_");
}

// The game takes the picture "i_title" from the layout's folder within the language's.
std::string languageFile(const LayoutDraft& layout, const std::string& picture, std::string_view language)
{
    return fmt::format("i18n/{}/{}/{}", language, folderOf(layout).string(), picture.substr(2));
}

// As the game does, drops one "_n" after another from the name until a picture has it.
std::vector<std::string> picturesByName(const WidgetDraft& widget, const Pictures& pictures)
{
    // A tab needs a picture ending in "_1" and gets three entries, the last two alike; a plain
    // picture of its name does not count.
    const bool isTab = widget.kind == "button" && widget.name().starts_with("PageBtn_") && widget.recipe.empty();
    // "Icon_3_12" is followed by "Icon_3" and then "Icon". An "i_" name is taken at once and
    // unchecked, as findPictures looks it up later.
    for (std::string name = widget.name();; name.erase(name.rfind('_'))) {
        const bool hasStates = pictures.find(name + "_1");
        if (isTab && hasStates)
            return {name + "_1", name + "_2", name + "_2"};
        if (!isTab && (pictures.find(name) || isPerLanguage(name)))
            return {name};
        if (hasStates)
            return {name + "_1"};
        if (name.find('_') == std::string::npos)
            fail(widget.place, "{} has no picture: give it \"= recipe\", \"pic NAME\" or \"nopic\"", widget.path);
    }
}

// Returns the sheets that they are in.
std::set<std::string> findPictures(const LayoutDraft& layout, WidgetDraft& widget, Pictures& pictures)
{
    // An empty list counts as set, so it stops the search by name. Containers and texts may go
    // without a picture, unless they have a recipe.
    if (!widget.pictureNames && (!widget.recipe.empty() || !(widget.isContainer() || widget.isText())))
        widget.pictureNames = picturesByName(widget, pictures);

    std::set<std::string> sheets;
    // These add their sheets to the layout's textures but stay out of the widget's "pictures".
    for (const std::string& name : widget.laterPictures) {
        if (!pictures.find(name))
            fail(widget.place, "there is no picture {}", name);
        sheets.insert(pictures.sheetOf(name));
    }
    ValueList written;
    for (const std::string& name : widget.pictureNames.value_or(std::vector<std::string>())) {
        // Recipes for "i_" names are declared under "*", so that is tried first; failing that, the
        // first language's picture gives the size.
        const Picture* picture = pictures.find(isPerLanguage(name) ? languageFile(layout, name, "*") : name);
        if (!picture && isPerLanguage(name))
            picture = pictures.find(languageFile(layout, name, kLanguageFolders[0]));
        if (!picture)
            fail(widget.place, "there is no picture {}", name);
        if (!widget.picture)
            widget.picture = picture;
        // The "i_" name stays as it is, because the game picks the language.
        written.emplace_back(isPerLanguage(name) ? name : picture->name);
        sheets.insert(pictures.sheetOf(picture->name));
    }
    if (!written.empty())
        widget.properties["pictures"] = std::move(written);
    sheets.erase("");
    return sheets;
}

void writeTextBox(const WidgetDraft& widget, Dictionary& members)
{
    // Without an alignment of its own the text follows its anchor: 0 gives "left", 0.5 "centre"
    // and 1 "right".
    const float align = widget.textAlign.value_or(widget.anchor.x);
    members["align"] = align < 0.25f ? "left" : align > 0.75f ? "right" : "centre";
    members["verticalAlign"] = widget.anchor.y > 0.75f ? "top" : widget.anchor.y < 0.25f ? "bottom" : "centre";
    // A width of 200 without a height gives an area of 200 by 0; a height alone gives none.
    if (widget.isSized[0])
        members["area"] = toValue(engine::Vec2(widget.size.x, widget.isSized[1] ? widget.size.y : 0));
}

void writeSize(const WidgetDraft& widget, Dictionary& members)
{
    const bool isSized = widget.isSized[0] || widget.isSized[1];
    if (isSized || widget.isContainer())
        members["size"] = toValue(widget.size);
    if (widget.innerSize)
        members["innerSize"] = toValue(*widget.innerSize);

    const Picture* picture = widget.picture;
    // The insets leave at least one pixel between them: a border of 20 on a 30 by 100 picture
    // gives 14 across and 20 down, with a middle of 2 by 60.
    if (const int border = picture ? widget.border.value_or(picture->border) : 0; border > 0 && isSized) {
        const int across = std::min(border, (picture->width - 1) / 2);
        const int down = std::min(border, (picture->height - 1) / 2);
        members["capInsets"] = ValueList{across, down, picture->width - 2 * across, picture->height - 2 * down};
    }
}

Dictionary writeWidget(const LayoutDraft& layout, const WidgetDraft& widget)
{
    // The copied properties go in first, so the members set below win over any of the same name.
    Dictionary members = widget.properties;
    members["kind"] = widget.kind;
    members["name"] = widget.name();
    members["position"] = toValue(widget.position);
    members["anchor"] = toValue(widget.anchor);
    if (widget.scale != engine::Vec2(1, 1))
        members["scale"] = toValue(widget.scale);
    if (widget.isText())
        writeTextBox(widget, members);
    else
        writeSize(widget, members);

    ValueList children;
    // The root's path and its parent path are both empty, so without the first test it would be
    // its own child and the recursion would not end.
    for (const WidgetDraft& other : layout.widgets)
        if (&other != &widget && other.parentPath() == widget.path)
            children.emplace_back(writeWidget(layout, other));
    if (!children.empty())
        members["children"] = std::move(children);
    return members;
}

} // namespace

void Layouts::readSources()
{
    // All files are read before any layout is unfolded, since a layout may use a part or style
    // from a later file.
    std::vector<Statement> layouts;
    for (const std::string& path : packer_.sources(".yaml")) {
        if (std::filesystem::path(path).parent_path().filename() == "layouts")
            packer_.attempt([&] {
                for (Statement& layout : readLayoutFile(path, kit_))
                    layouts.push_back(std::move(layout));
            });
    }
    for (const Statement& layout : layouts)
        packer_.attempt([&] { add(layout); });
}

void Layouts::add(const Statement& layout)
{
    for (LayoutSource& source : unfoldLayout(layout, kit_)) {
        LayoutDraft draft = draftLayout(std::move(source), kit_);
        for (const WidgetDraft& widget : draft.widgets)
            if (!widget.recipe.empty())
                declarePicture(draft, widget);
        drafts_.push_back(std::move(draft));
    }
}

void Layouts::declarePicture(const LayoutDraft& layout, const WidgetDraft& widget)
{
    const bool isNamed = widget.pictureNames && !widget.pictureNames->empty();
    // A recipe makes one picture, the first that the words name. The key must match the one that
    // findPictures looks up.
    const std::string name = isNamed ? widget.pictureNames->front() : widget.name();
    pictures_.declare(widget.place, isPerLanguage(name) ? languageFile(layout, name, "*") : name, widget.recipe);
}

void Layouts::pack()
{
    for (LayoutDraft& layout : drafts_)
        packer_.attempt([&] { packer_.write(layout.source.place, layout.source.file, write(layout)); });
}

std::string Layouts::write(LayoutDraft& layout)
{
    // Pictures come before placing, which takes sizes from them. The set drops sheets that several
    // widgets share.
    std::set<std::string> sheets;
    for (WidgetDraft& widget : layout.widgets)
        packer_.attempt([&] { sheets.merge(findPictures(layout, widget, pictures_)); });
    placeWidgets(layout);

    ValueList textures;
    // Seen from "GUI/Shop", a sheet "GUI/common" becomes "../common".
    for (const std::filesystem::path sheet : sheets)
        textures.emplace_back(sheet.lexically_relative(folderOf(layout)).string());
    return engine::printJson(Dictionary{{"textures", std::move(textures)},
                                        {"root", writeWidget(layout, layout.widgets.front())},
                                        {"animation", writeAnimations(layout, kit_)}});
}

} // namespace pack
