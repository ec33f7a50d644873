/*
 * Builds a widget tree by walking a parsed layout description. `readChildren` looks up each
 * child's kind in a table, whose entry makes the widget and fills it in two steps: the members
 * common to all widgets, then those of its kind through an overload of `read`. It then descends
 * into the child before attaching it to its parent. An unknown kind or too deep a tree makes the
 * whole walk fail, while a missing member falls back to a default.
 */
#include "engine/layout/WidgetReader.h"

#include "engine/widgets/BitmapText.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Widgets.h"

namespace engine {
namespace {

constexpr int kDeepestTree = 64;

// One widget's members, and the file that they are in.
struct Source {
    // These are references, so a Source must not outlive the document, folder and hook it was made
    // from.
    const Value& members;
    const std::string& folder;
    const LayoutRoot::ImageHook& imageHook;

    const Value& operator[](std::string_view key) const { return members[key]; }
    bool has(std::string_view key) const { return !members[key].isNull(); }

    // Past the end of the list, or without a list, the result is an empty value. It is static
    // because a reference to it is returned.
    const Value& element(std::string_view key, std::size_t index) const
    {
        static const Value none;
        const ValueList& list = members[key].asList();
        return index < list.size() ? list[index] : none;
    }
    // Each half falls back by itself: [0.2] with the fallback (0.5, 0.5) gives (0.2, 0.5).
    Vec2 pair(std::string_view key, Vec2 otherwise = {0, 0}) const
    {
        return {element(key, 0).asFloat(otherwise.x), element(key, 1).asFloat(otherwise.y)};
    }
    // Negative lengths become 0.
    Size size(std::string_view key) const { return {std::max(pair(key).x, 0.f), std::max(pair(key).y, 0.f)}; }
    Color color(std::string_view key, Color otherwise) const
    {
        // A colour that is present but short is filled up with 255, so [255, 0, 0] is opaque red.
        // Numbers outside a byte are clamped; the fallback is only for a member that is missing
        // altogether.
        const auto level = [&](std::size_t i) { return std::uint8_t(std::clamp(element(key, i).asInt(255), 0, 255)); };
        return has(key) ? Color{level(0), level(1), level(2), level(3)} : otherwise;
    }

    std::string picture(std::size_t index) const { return element("pictures", index).asString(); }
    // The first picture decides for all pictures of the widget: "ok.png" is looked for in the
    // sheets, "img/ok.png" is a file. A widget cannot mix the two.
    PictureSource pictureSource() const
    {
        return picture(0).find('/') == std::string::npos ? PictureSource::Sheet : PictureSource::File;
    }
};

void readStyle(PictureWidget& widget, const Source& source)
{
    if (source.has("capInsets")) {
        // Four numbers, the corner and then the size of the middle part: [10, 12, 20, 8] is a
        // middle of 20 by 8 at (10, 12).
        const Size middle(source.element("capInsets", 2).asFloat(), source.element("capInsets", 3).asFloat());
        widget.setCapInsets({source.pair("capInsets"), middle});
    }
    widget.setFlippedX(source["flipX"].asBool());
    widget.setFlippedY(source["flipY"].asBool());
    widget.setBlendMode(source["additive"].asBool() ? BlendMode::Additive : BlendMode::Normal);
}

void read(Layout& layout, const Source& source)
{
    readStyle(layout, source);
    layout.setBackgroundImage(source.picture(0), source.pictureSource());
    // Passing the current value as the fallback leaves the widget's own default in place when the
    // member is missing. Other readers here do the same.
    layout.setBackgroundColor(source.color("backing", layout.getBackgroundColor()));
    layout.setClippingEnabled(source["clip"].asBool(layout.isClippingEnabled()));
}

void read(ScrollView& view, const Source& source)
{
    // The cast picks the Layout overload; without it this function would call itself without end.
    read(static_cast<Layout&>(view), source);
    // Any other word leaves the view's own direction.
    if (source["direction"].asString() == "horizontal")
        view.setDirection(ScrollView::Direction::Horizontal);
    view.setBounceEnabled(source["bounce"].asBool());
    view.setInnerContainerSize(source.size("innerSize"));
}

void read(ListView& view, const Source& source)
{
    read(static_cast<ScrollView&>(view), source);
    view.setItemsMargin(source["itemMargin"].asFloat());
}

void read(ImageView& view, const Source& source)
{
    readStyle(view, source);
    std::string file;
    // The hook may be unset, so that is tested first. It sees the name as the file has it, and
    // only on true is its answer used, always as a file and never as a name in a sheet.
    if (source.imageHook && source.imageHook(source.picture(0), source.folder, file))
        view.loadTexture(file, PictureSource::File);
    else
        view.loadTexture(source.picture(0), source.pictureSource());
}

void read(Button& button, const Source& source)
{
    readStyle(button, source);
    // The order of "pictures" is fixed for each kind, so a file must keep the places even of
    // pictures it leaves out.
    button.loadTextures(source.picture(0), source.picture(1), source.picture(2), source.pictureSource());
    button.setPressedZoomEnabled(source["zoom"].asBool(true));
    // Without "text" the font, size and outline are not read either, and the title keeps its
    // defaults.
    if (!source.has("text"))
        return;
    button.setTitleFontName(source["font"].asString());
    button.setTitleFontSize(source["fontSize"].asFloat(20));
    button.setTitleOutline(source.color("outlineColor", kBlack), source["outline"].asFloat());
    button.setTitleText(source["text"].asString());
}

void read(LoadingBar& bar, const Source& source)
{
    readStyle(bar, source);
    bar.loadTexture(source.picture(0), source.pictureSource());
    // A bar that gives no percentage is full, whereas the slider below passes no fallback of its
    // own.
    bar.setPercent(source["percent"].asFloat(100));
    // Only these two words change the direction; others leave the bar's own. The alignments of the
    // texts below work the same way.
    if (const std::string direction = source["direction"].asString(); direction == "left" || direction == "up")
        bar.setDirection(direction == "up" ? LoadingBar::Direction::Up : LoadingBar::Direction::Left);
}

void read(Slider& slider, const Source& source)
{
    readStyle(slider, source);
    slider.loadTrackTexture(source.picture(0), source.pictureSource());
    slider.loadProgressTexture(source.picture(1), source.pictureSource());
    // The thumb's two pictures come after track and progress, at places 2 and 3.
    slider.loadThumbTextures(source.picture(2), source.picture(3), source.pictureSource());
    slider.setPercent(source["percent"].asInt());
}

void read(CheckBox& box, const Source& source)
{
    readStyle(box, source);
    box.loadTextures({.box = source.picture(0), .mark = source.picture(1)}, source.pictureSource());
    box.setSelected(source["selected"].asBool());
}

void read(Text& text, const Source& source)
{
    text.setFontName(source["font"].asString());
    text.setFontSize(source["fontSize"].asFloat(text.getFontSize()));
    text.setTextAreaSize(source.size("area"));
    text.setOutline(source.color("outlineColor", kBlack), source["outline"].asFloat());
    if (const std::string side = source["align"].asString(); side == "centre" || side == "right")
        text.setHorizontalAlignment(side == "right" ? TextAlign::Right : TextAlign::Centre);
    if (const std::string side = source["verticalAlign"].asString(); side == "centre" || side == "bottom")
        text.setVerticalAlignment(side == "bottom" ? VerticalAlign::Bottom : VerticalAlign::Centre);
    text.setText(source["text"].asString());
}

void read(TextField& field, const Source& source)
{
    // Everything a text has is read first, through the cast, as with the scrolling views.
    read(static_cast<Text&>(field), source);
    field.setPlaceholder(source["placeholder"].asString());
    field.setMaxLength(source["maxLength"].asInt());
}

// Shares the text's alignment words, but reads no font size and no outline.
void read(BitmapText& text, const Source& source)
{
    text.setFontFile(source["font"].asString());
    text.setTextAreaSize(source.size("area"));
    if (const std::string side = source["align"].asString(); side == "centre" || side == "right")
        text.setHorizontalAlignment(side == "right" ? TextAlign::Right : TextAlign::Centre);
    if (const std::string side = source["verticalAlign"].asString(); side == "centre" || side == "bottom")
        text.setVerticalAlignment(side == "bottom" ? VerticalAlign::Bottom : VerticalAlign::Centre);
    text.setText(source["text"].asString());
}

// The overload for a plain widget, which has nothing beyond the common members. A kind derived
// from Widget without a closer overload also ends up here, and its special members are then
// silently ignored.
void read(Widget&, const Source&) {}

void readCommon(Widget& widget, const Source& source)
{
    widget.setName(source["name"].asString());
    widget.setTag(source["tag"].asInt(widget.getTag()));
    widget.setLocalZOrder(source["z"].asInt());
    // Only when given, so that a widget otherwise keeps the size it has; a fallback of 0 would
    // shrink it to nothing.
    if (source.has("size"))
        widget.setContentSize(source.size("size"));
    widget.setPosition(source.pair("position"));
    widget.setAnchorPoint(source.pair("anchor", widget.getAnchorPoint()));
    // The fallback is 1 for each axis, as 0 would make the widget vanish. A single number scales
    // only x.
    widget.setScaleX(source.pair("scale", {1, 1}).x);
    widget.setScaleY(source.pair("scale", {1, 1}).y);
    widget.setRotation(source["rotation"].asFloat());
    widget.setVisible(source["visible"].asBool(true));
    widget.setColor(source.color("color", kWhite));
    // Clamped before the conversion, which would wrap: 300 would become 44.
    widget.setOpacity(std::uint8_t(std::clamp(source["opacity"].asInt(255), 0, 255)));
    widget.setTouchEnabled(source["touch"].asBool(widget.isTouchEnabled()));
    if (source.has("sound"))
        widget.setReleaseSound(source["sound"].asString());
}

// The overload of `read` is chosen at compile time from Kind. A kind without one of its own, as
// PageView, gets that of its nearest base.
template <class Kind>
Widget* build(const Source& source)
{
    Kind* widget = make<Kind>();
    readCommon(*widget, source);
    read(*widget, source);
    return widget;
}

// A new kind needs an entry here, and a `read` overload above `build` if it has members of its
// own.
constexpr std::pair<std::string_view, Widget* (*)(const Source&)> kKinds[] = {
    {"widget", build<Widget>},         {"layout", build<Layout>},     {"imageView", build<ImageView>},
    {"button", build<Button>},         {"text", build<Text>},         {"bitmapText", build<BitmapText>},
    {"loadingBar", build<LoadingBar>}, {"slider", build<Slider>},     {"checkBox", build<CheckBox>},
    {"scrollView", build<ScrollView>}, {"listView", build<ListView>}, {"pageView", build<PageView>},
    {"textField", build<TextField>},
};

bool readChildren(Widget& parent, const Source& source, int depth)
{
    for (const Value& members : source["children"].asList()) {
        const Source child{members, source.folder, source.imageHook};
        const std::string kindName = members["kind"].asString();
        const auto kind = std::ranges::find_if(kKinds, [&](const auto& entry) { return entry.first == kindName; });
        // The root's children are read at depth 0, so 64 levels below the root are accepted and a
        // widget on the 65th fails. The limit bounds the recursion for a damaged file.
        if (kind == std::end(kKinds) || depth == kDeepestTree)
            return false;
        Widget* widget = kind->second(child);
        if (!readChildren(*widget, child, depth + 1))
            return false;
        // Attached once its own descendants are complete. Siblings are added in file order.
        parent.addChild(widget);
    }
    return true;
}

} // namespace

// On false the root may already hold some of its children, so the caller has to discard it. The
// root's own kind is not looked at here.
bool readWidgets(Layout& root, const Value& description, const std::string& folder, const LayoutRoot::ImageHook& hook)
{
    const Source source{description, folder, hook};
    readCommon(root, source);
    read(root, source);
    return readChildren(root, source, 0);
}

} // namespace engine
