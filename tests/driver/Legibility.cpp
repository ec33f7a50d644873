#include "tests/driver/Legibility.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Viewport.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/BitmapText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace drive {
namespace {

using engine::Color;
using engine::Image;
using engine::Node;

/// How far two colours stand apart as the eye weighs them, from 1 (not at all) to 21 (black on white).
double contrastOf(const Image::Pixel& one, const Image::Pixel& other)
{
    const auto luminance = [](const Image::Pixel& pixel) {
        const auto channel = [](std::uint8_t value) {
            const double share = value / 255.0;
            return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(pixel.r) + 0.7152 * channel(pixel.g) + 0.0722 * channel(pixel.b);
    };
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// A node that draws letters in a colour of its own, and the colour of the outline round them, if any. A button's
/// title has a colour apart from its picture's.
struct Lettering {
    Node* node;
    Color color;
    std::optional<Color> outline;

    void setColor(Color ink) const
    {
        if (auto* button = dynamic_cast<engine::Button*>(node))
            button->setTitleColor(ink);
        else
            node->setColor(ink);
    }
    void putBack() const
    {
        setColor(color);
        node->setVisible(true);
    }
};

std::optional<Lettering> letteringOf(Node& node)
{
    const auto outlined = [](Color color, float width) { return width > 0 ? std::optional(color) : std::nullopt; };
    if (auto* label = dynamic_cast<engine::Label*>(&node))
        return Lettering{&node, node.getColor(), outlined(label->outlineColor(), label->outlineWidth())};
    if (auto* text = dynamic_cast<engine::Text*>(&node))
        return Lettering{&node, node.getColor(), outlined(text->outlineColor(), text->outlineWidth())};
    if (auto* button = dynamic_cast<engine::Button*>(&node); button && !button->getTitleText().empty())
        return Lettering{&node, button->titleColor(),
                         outlined(button->titleOutlineColor(), button->titleOutlineWidth())};
    if (dynamic_cast<engine::BitmapLabel*>(&node) || dynamic_cast<engine::BitmapText*>(&node))
        return Lettering{&node, node.getColor(), std::nullopt};
    return std::nullopt;
}

void collectLetterings(Node& node, std::vector<Lettering>& letterings)
{
    if (!node.isVisible())
        return;
    if (auto lettering = letteringOf(node))
        letterings.push_back(*lettering);
    for (Node* child : node.childrenInDrawOrder())
        collectLetterings(*child, letterings);
}

/// The screen drawn with each lettering changed as asked, then put back as it was.
Image drawnWith(std::vector<Lettering>& letterings, const std::function<void(Lettering&)>& change)
{
    for (Lettering& lettering : letterings)
        change(lettering);
    Image image = engine::takeScreenshot();
    for (const Lettering& lettering : letterings)
        lettering.putBack();
    return image;
}

int largestChange(const Image::Pixel& one, const Image::Pixel& other)
{
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

enum class Judging { Seen, Legible };

std::string judge(Node& node, Judging judging)
{
    constexpr double kLeast = 3;
    // The share of a text's letter pixels that may stand out less: the thinnest strokes and the corners of letters
    // that a busy ground happens to match.
    constexpr double kForgiven = 0.2;
    std::vector<Lettering> letterings;
    collectLetterings(node, letterings);
    if (letterings.empty())
        return "holds no text";

    const Image drawn = engine::takeScreenshot();
    if (drawn.empty())
        return ""; // a system that cannot draw has nothing to judge
    // The letters in white and in black: where the two differ by at least half the most, a letter covers the pixel.
    const Image white = drawnWith(letterings, [](Lettering& one) { one.setColor(engine::kWhite); });
    const Image black = drawnWith(letterings, [](Lettering& one) { one.setColor(engine::kBlack); });
    // What lies right behind the letters: their outline, or the ground where they have none.
    const Image behind = drawnWith(letterings, [](Lettering& one) {
        if (one.outline)
            one.setColor(*one.outline);
        else
            one.node->setVisible(false);
    });

    const engine::Rect box = node.getWorldBox();
    const engine::Vec2 corner = engine::viewport().worldToPixel({box.left(), box.top()});
    const engine::Vec2 far = engine::viewport().worldToPixel({box.right(), box.bottom()});
    // Outlines and accents reach past the box.
    constexpr int kMargin = 4;
    const int top = std::max(0, static_cast<int>(corner.y) - kMargin);
    const int bottom = std::min(drawn.height - 1, static_cast<int>(far.y) + kMargin);
    const int left = std::max(0, static_cast<int>(corner.x) - kMargin);
    const int right = std::min(drawn.width - 1, static_cast<int>(far.x) + kMargin);

    int strongest = 0;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            strongest = std::max(strongest, largestChange(white.at(column, row), black.at(column, row)));
    // Less is the rounding of an edge, or letters that something in front hides.
    constexpr int kSeen = 16;
    if (strongest < kSeen)
        return "draws nothing on the screen";
    if (judging == Judging::Seen)
        return "";

    std::vector<double> contrasts;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (2 * largestChange(white.at(column, row), black.at(column, row)) >= strongest)
                contrasts.push_back(contrastOf(drawn.at(column, row), behind.at(column, row)));
    const auto weakest = contrasts.begin() + static_cast<std::ptrdiff_t>(contrasts.size() * kForgiven);
    std::nth_element(contrasts.begin(), weakest, contrasts.end());
    return *weakest >= kLeast
               ? ""
               : fmt::format("stands out from what lies behind its letters by only {:.1f} to 1 in {:.0f}% of them",
                             *weakest, 100 * (1 - kForgiven));
}

} // namespace

std::string whyIllegible(Node& node)
{
    return judge(node, Judging::Legible);
}

std::string whyUnseen(Node& node)
{
    return judge(node, Judging::Seen);
}

} // namespace drive
