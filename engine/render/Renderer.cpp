// The renderer's batching: everything here is arithmetic, and RendererGl.cpp makes the GL calls.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kBatchVertices = 65536; // all that 16-bit indices can name
constexpr std::size_t kBatchIndices = kBatchVertices / 4 * 6;
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 2, 3, 0};

// Counter-clockwise from the rectangle's origin.
std::array<Vec2, 4> cornersOf(const Transform& world, const Rect& rect)
{
    return {world.apply(Vec2{rect.left(), rect.bottom()}), world.apply(Vec2{rect.right(), rect.bottom()}),
            world.apply(Vec2{rect.right(), rect.top()}), world.apply(Vec2{rect.left(), rect.top()})};
}

} // namespace

Renderer::Bounds Renderer::Bounds::of(std::span<const Vec2, 4> corners)
{
    Bounds bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners.subspan<1>()) {
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
    }
    return bounds;
}

bool Renderer::Bounds::overlaps(const Bounds& other) const
{
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

Renderer& Renderer::instance()
{
    static Renderer renderer;
    return renderer;
}

Renderer::Renderer() : white_(Texture::blank(Texture::Format::Coverage, 1, 1))
{
    constexpr std::uint8_t kOpaque[] = {255};
    white_->write(0, 0, 1, kOpaque);
    vertices_.resize(kBatchVertices);
    indices_.resize(kBatchIndices);
}

Vertex* Renderer::append(const Material& material, std::size_t vertexCount, std::span<const std::uint16_t> indices)
{
    const bool full = vertexCount_ + vertexCount > kBatchVertices || indexCount_ + indices.size() > kBatchIndices;
    if (full || material != material_ || !batchTexture_) {
        flush();
        material_ = material;
        batchTexture_ = material.texture ? material.texture : white_.get();
    }
    for (const std::uint16_t index : indices)
        indices_[indexCount_++] = static_cast<std::uint16_t>(vertexCount_ + index);

    Vertex* first = &vertices_[vertexCount_];
    vertexCount_ += vertexCount;
    return first;
}

void Renderer::drawRect(const Material& material, const Transform& world, const Rect& rect, const Rect& source,
                        Color color)
{
    const auto corners = cornersOf(world, rect);
    if (!Bounds::of(corners).overlaps(passes_.back().view))
        return;

    const Texture& texture = material.texture ? *material.texture : *white_;
    const Vec2 topLeft = texture.texCoord(source.origin);
    const Vec2 bottomRight = texture.texCoord(source.origin + source.size.asVec2());

    Vertex* quad = append(material, 4, kQuadIndices);
    quad[0] = {corners[0], {topLeft.x, bottomRight.y}, color};
    quad[1] = {corners[1], bottomRight, color};
    quad[2] = {corners[2], {bottomRight.x, topLeft.y}, color};
    quad[3] = {corners[3], topLeft, color};
}

void Renderer::drawQuads(const Material& material, const Transform& world, std::span<const Vertex> vertices)
{
    for (; vertices.size() >= 4; vertices = vertices.subspan(4))
        drawTriangles(material, world, vertices.first(4), kQuadIndices);
}

void Renderer::drawTriangles(const Material& material, const Transform& world, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices)
{
    if (vertices.empty() || vertices.size() > kBatchVertices || indices.size() > kBatchIndices)
        return;
    Vertex* next = append(material, vertices.size(), indices);
    for (const Vertex& vertex : vertices)
        *next++ = {world.apply(vertex.position), vertex.texCoord, vertex.color};
}

void Renderer::fillRect(const Transform& world, const Rect& rect, Color color)
{
    drawRect({}, world, rect, {}, color);
}

void Renderer::drawLine(const Transform& world, Vec2 from, Vec2 to, float width, Color color)
{
    const Vec2 along = to - from;
    const float length = engine::length(along);
    if (length == 0)
        return;
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / length);
    const Vertex quad[] = {
        {from - side, {}, color}, {to - side, {}, color}, {to + side, {}, color}, {from + side, {}, color}};
    drawQuads({}, world, quad);
}

void Renderer::drawPoint(const Transform& world, Vec2 centre, float size, Color color)
{
    fillRect(world, {centre.x - size / 2, centre.y - size / 2, size, size}, color);
}

void Renderer::pushScissor(const Transform& world, const Rect& rect)
{
    flush();
    Bounds& view = passes_.back().view;
    enclosingViews_.push_back(view);

    const Bounds wanted = Bounds::of(cornersOf(world, rect));
    view.min = {std::max(view.min.x, wanted.min.x), std::max(view.min.y, wanted.min.y)};
    view.max = {std::max(view.min.x, std::min(view.max.x, wanted.max.x)),
                std::max(view.min.y, std::min(view.max.y, wanted.max.y))};
    applyScissor();
}

void Renderer::popScissor()
{
    flush();
    passes_.back().view = enclosingViews_.back();
    enclosingViews_.pop_back();
    applyScissor();
}

bool Renderer::isInView(const Transform& world, const Rect& rect) const
{
    return Bounds::of(cornersOf(world, rect)).overlaps(passes_.back().view);
}

float Renderer::pixelsPerPoint() const
{
    const Canvas& canvas = passes_.back().canvas;
    return static_cast<float>(canvas.height) / canvas.area.size.height;
}

Vec2 Renderer::snapToPixel(Vec2 point) const
{
    const Rect& area = passes_.back().canvas.area;
    const float density = pixelsPerPoint();
    const auto snap = [density](float value, float edge) {
        return edge + std::round((value - edge) * density) / density;
    };
    return {snap(point.x, area.left()), snap(point.y, area.bottom())};
}

} // namespace engine
