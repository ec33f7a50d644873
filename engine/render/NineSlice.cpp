/*
 * Cuts a picture and the area it fills into three columns and three rows at matching places, then
 * draws each pair of pieces as a part of the sprite. The cutting is a free function without state;
 * the node supplies its frame, its borders and its content size at each draw, so a change to one
 * of them shows at the next.
 */
#include "engine/render/NineSlice.h"

namespace engine {
namespace {

// The four places where an axis is cut: its ends and the inner edges of its two borders.
std::array<float, 4> cuts(float length, float firstBorder, float lastBorder)
{
    // Borders of 30 and 30 on a length of 40 shrink by 2/3, giving cuts at 0, 20, 20 and 40: the
    // middle vanishes and the borders never overlap.
    const float borders = firstBorder + lastBorder;
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {0, firstBorder * shrink, length - lastBorder * shrink, length};
}

} // namespace

std::array<Slice, 9> nineSlices(const Rect& picture, const Insets& border, Size size)
{
    // Rows count from the top, as the picture's pixels do.
    const auto x = cuts(size.width, border.left, border.right);
    const auto y = cuts(size.height, border.top, border.bottom);
    const auto u = cuts(picture.size.width, border.left, border.right);
    const auto v = cuts(picture.size.height, border.top, border.bottom);

    std::array<Slice, 9> slices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The target rectangle counts upwards and the source downwards: with a height of 100
            // and a top border of 10, row 0 starts at 90 in the target but at 0 in the source.
            slices[3 * row + column] = {
                {x[column], size.height - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]},
                {picture.origin + Vec2{u[column], v[row]}, {u[column + 1] - u[column], v[row + 1] - v[row]}}};
        }
    }
    return slices;
}

NineSlice* NineSlice::create()
{
    return keepForFrame(new NineSlice);
}

Insets NineSlice::insets() const
{
    const Vec2 third = frame().size().asVec2() / 3.0f;
    return insets_.value_or(Insets{third.x, third.y, third.x, third.y});
}

void NineSlice::draw(Renderer& renderer, const Transform& world)
{
    for (const Slice& slice : nineSlices(frame().rect, insets(), getContentSize()))
        if (!slice.isEmpty())
            drawPart(renderer, world, slice.rect, slice.source);
}

} // namespace engine
