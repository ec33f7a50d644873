// Draws packed layouts side by side into a PNG, so that their author can judge them without playing up to them.
#include "engine/base/Files.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Font.h"
#include "engine/widgets/BitmapText.h"
#include "engine/widgets/Text.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::string_view kUsage = R"(usage: vornhale-look OUTPUT.png [--all] LAYOUT[:ANIMATION[@SECONDS]]...
  LAYOUT is the name that the source gives it, such as UI_BagList/ItemSell. An animation is shown at its end unless a
  time is given. Empty texts show their names and empty panels a faint box; --all also shows hidden widgets.
)";

constexpr float kMargin = 24;
constexpr float kRowWidth = 2100;
constexpr Color kGround{70, 96, 84};
constexpr Color kEmptyPanel{0, 255, 255, 36};

// Fills in what game code would, enough to see where things are.
void sketch(Node& node, bool showsHidden)
{
    // Turns widgets on and never off. Without the flag a hidden widget stays hidden, though the
    // walk below still goes into it and fills its descendants.
    if (showsHidden)
        node.setVisible(true);
    if (auto* text = dynamic_cast<Text*>(&node); text && text->shownText().empty())
        text->setText(node.getName());
    if (auto* digits = dynamic_cast<BitmapText*>(&node); digits && digits->getText().empty())
        digits->setText("1234");
    auto* panel = dynamic_cast<Layout*>(&node);
    if (panel && node.getChildren().empty() && panel->shownPicture().empty() && panel->getBackgroundColor().a == 0)
        panel->setBackgroundColor(kEmptyPanel);
    for (Node* child : node.getChildren())
        sketch(*child, showsHidden);
}

LayoutRoot* load(const std::string& argument)
{
    const std::size_t colon = argument.find(':');
    LayoutRoot* root = LayoutRoot::read("GUI/" + argument.substr(0, colon) + ".ExportJson");
    if (!root || colon == std::string::npos)
        return root;

    const std::size_t at = argument.find('@');
    LayoutAnimation* animation = root->animation(argument.substr(0, at).substr(colon + 1));
    if (!animation)
        return nullptr;
    animation->setCurrentTime(at == std::string::npos ? animation->getTotalTime()
                                                      : std::strtof(&argument[at + 1], nullptr));
    return root;
}

void speakEnglish()
{
    Font::setNameHook([](const std::string& name) { return "i18n/en_us/Font/" + name; });
    // A name with the "i_" prefix is redirected: "i_title" in folder "x/" becomes
    // i18n/en_us/x/title.pkm. The folder is joined as it is, so it has to bring its own slash. For
    // other names the hook returns false and leaves the file untouched.
    LayoutRoot::setImageHook([](const std::string& name, const std::string& folder, std::string& file) {
        if (name.starts_with("i_"))
            file = "i18n/en_us/" + folder + name.substr(2) + ".pkm";
        return name.starts_with("i_");
    });
}

// In rows from the top left, which is the sheet's origin. Returns the room that they take.
Size arrange(Node& sheet)
{
    Vec2 pen(kMargin, kMargin);
    Vec2 reach(0, 0);
    for (Node* root : sheet.getChildren()) {
        const Size size = root->getContentSize();
        // A layout of 1000 leaves the pen at 24 + 1000 + 24 = 1048, so one of 1100 would end at
        // 2148 and starts a new row. The first test keeps a layout wider than the row from leaving
        // an empty row before it.
        if (pen.x > kMargin && pen.x + size.width > kRowWidth)
            pen = {kMargin, reach.y};
        // Subtracting the box's origin cancels the root's own anchor and offset, so its lower left
        // corner lands on the pen. Rows grow downwards into negative y: a first layout 100 high
        // spans -24 to -124.
        root->setPosition(root->getPosition() - root->getBoundingBox().origin + Vec2(pen.x, -pen.y - size.height));
        pen.x += size.width + kMargin;
        reach = {std::max(reach.x, pen.x), std::max(reach.y, pen.y + size.height + kMargin)};
    }
    return {reach.x, reach.y};
}

} // namespace

int main(int argc, char** argv)
{
    // The flag may stand anywhere, since it is erased before the rest is read by position: first
    // the output, then the layouts.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool showsHidden = std::erase(arguments, "--all") > 0;
    if (arguments.size() < 2) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    files::setResourceRoot(PACKED_CONTENT);
    speakEnglish();

    Node* sheet = make<Node>();
    for (const std::string& argument : std::span(arguments).subspan(1)) {
        LayoutRoot* root = load(argument);
        if (!root)
            return 1;
        sketch(*root, showsHidden);
        // A popup's mask is larger than the screen, and would dim its neighbours.
        root->setClippingEnabled(root->isClippingEnabled() || root->getContentSize().height > 1000);
        sheet->addChild(root);
    }

    const Size size = arrange(*sheet);
    // Lifts the rows, which lie between 0 and -height, into the texture's range of 0 to height.
    sheet->setPositionY(size.height);
    RenderTexture* picture = RenderTexture::create(size);
    if (picture) {
        picture->clear(kGround);
        picture->render(*sheet);
    }
    if (picture && picture->readPixels().savePng(arguments.front()))
        return 0;
    fmt::print(stderr, "vornhale-look: cannot make {}\n", arguments.front());
    return 1;
}
