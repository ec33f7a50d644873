/*
 * Loads one picture from a file or a sheet and draws it, whole or cropped, flipped or as a
 * nine-slice, into a rectangle. Cropping comes first, so the borders of a nine-slice are measured
 * on the part that remains.
 */
#include "engine/widgets/Face.h"

#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine {
namespace {

Insets bordersOf(const Rect& middle, Size picture)
{
    if (middle.size == Size())
        return {picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};

    // Insets made for a larger picture must still leave a pixel to stretch.
    const Vec2 extent(std::min(middle.size.width, picture.width), std::min(middle.size.height, picture.height));
    // A start that does not fit is centred: a middle at 20, 20 wide, in a picture 30 wide has room
    // for 10, so left and right become 5 each.
    const auto start = [](float wanted, float room) { return wanted <= room ? std::max(wanted, 0.f) : room / 2; };
    const float left = start(middle.origin.x, picture.width - extent.x);
    const float top = start(middle.origin.y, picture.height - extent.y);
    return {left, top, picture.width - left - extent.x, picture.height - top - extent.y};
}

} // namespace

bool Face::load(std::string_view name, PictureSource source)
{
    SpriteFrame frame;
    if (!name.empty()) {
        frame = source == PictureSource::File ? SpriteFrame::fromFile(name) : SpriteFrame::fromSheet(name);
        if (!frame)
            return false;
    }
    // Reached by a good load or an empty name, so a failed load keeps the old picture and its
    // crop. The crop goes because it was measured on the previous picture.
    frame_ = std::move(frame);
    crop_.reset();
    return true;
}

void Face::draw(Renderer& renderer, const Transform& world, const Node& node, const Rect& rect,
                const FaceStyle& style) const
{
    const Color color = node.displayedColor();
    if (!frame_ || color.a == 0)
        return;

    // A flip mirrors within the rectangle: from left 10 to right 110, x = 0 lands on 110 and x =
    // 100 on 10.
    const Transform placed =
        world * Transform{{style.flippedX ? -1 : 1, 0},
                          {0, style.flippedY ? -1 : 1},
                          {style.flippedX ? rect.right() : rect.left(), style.flippedY ? rect.top() : rect.bottom()}};
    // The intersection keeps a crop that is too large from reading the texture beyond this frame.
    const Rect source =
        crop_ ? frame_.rect.intersection({frame_.rect.origin + crop_->origin, crop_->size}) : frame_.rect;
    const Material material{frame_.texture, node.program(), style.blend};
    if (!style.nineSlice)
        return renderer.drawRect(material, placed, {{0, 0}, rect.size}, source, color);
    for (const Slice& slice : nineSlices(source, bordersOf(style.capInsets, source.size), rect.size))
        if (!slice.isEmpty())
            renderer.drawRect(material, placed, slice.rect, slice.source, color);
}

} // namespace engine
