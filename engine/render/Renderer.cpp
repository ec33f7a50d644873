// The renderer's batching: everything here is arithmetic, and RendererGl.cpp makes the GL calls.
#include "engine/render/Renderer.h"

#include "engine/render/Program.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t kBatchVertices = 65536; // all that 16-bit indices can name
constexpr std::size_t kBatchIndices = kBatchVertices / 4 * 6;
// How many batches back a piece may look for one of its material: enough for a row of fighters, each with a shadow,
// a figure, a bar and an effect, and few enough that looking stays cheap.
constexpr std::size_t kLookBack = 48;
// Of the canvas: a backdrop or a panel, not a button or an icon.
constexpr float kOpaqueAtLeast = 128 * 128;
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

bool Renderer::Batch::overlaps(const Bounds& piece) const
{
    return bounds.overlaps(piece) &&
           std::ranges::any_of(pieces, [&piece](const Bounds& mine) { return mine.overlaps(piece); });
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
}

// A piece may be drawn before what was collected after some batch, and so join that batch, when none of it overlaps
// the piece: where things overlap, the order stays as they were drawn. The earliest such batch is taken, so that the
// layers of things alike (the backs of bars, then their fills) each become one batch.
Renderer::Batch& Renderer::batchFor(const Material& material, const Bounds& bounds, std::size_t vertexCount,
                                    std::size_t indexCount)
{
    const auto fits = [&](const Batch& batch) {
        return batch.material == material && batch.vertices.size() + vertexCount <= kBatchVertices &&
               batch.indices.size() + indexCount <= kBatchIndices;
    };
    if (batchCount_ > 0 && fits(batches_[batchCount_ - 1]))
        return batches_[batchCount_ - 1];

    std::optional<std::size_t> joined;
    const std::size_t oldest = batchCount_ > kLookBack ? batchCount_ - kLookBack : 0;
    for (std::size_t i = batchCount_; i > oldest; --i) {
        const Batch& batch = batches_[i - 1];
        if (fits(batch))
            joined = i - 1;
        if (batch.overlaps(bounds))
            break;
    }
    if (joined)
        return batches_[*joined];

    if (batchCount_ == batches_.size())
        batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.material = material;
    batch.texture = material.texture ? material.texture : white_.get();
    batch.bounds = bounds;
    batch.pieces.clear();
    batch.vertices.clear();
    batch.indices.clear();
    batch.pixels = 0;
    return batch;
}

void Renderer::add(const Material& material, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                   const Bounds& bounds)
{
    if (Pass& pass = passes_.back(); pass.uploadUntil) {
        uploadAhead(pass, material.texture);
        return;
    }
    Batch& batch = batchFor(material, bounds, vertices.size(), indices.size());
    const std::size_t first = batch.vertices.size();
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint16_t index : indices)
        batch.indices.push_back(static_cast<std::uint16_t>(first + index));
    batch.pieces.push_back(bounds);
    batch.pixels += pixelsOf(vertices, indices, bounds);
    batch.bounds = {{std::min(batch.bounds.min.x, bounds.min.x), std::min(batch.bounds.min.y, bounds.min.y)},
                    {std::max(batch.bounds.max.x, bounds.max.x), std::max(batch.bounds.max.y, bounds.max.y)}};
}

void Renderer::addCommand(const CustomCommand& command)
{
    // A pass that only hands pictures to GL draws nothing, and a command draws no picture of its own.
    if (!passes_.empty() && !isUploadingAhead() && command.func)
        passes_.back().queued.push_back(command);
}

void Renderer::drawQueued()
{
    if (passes_.empty())
        return;
    // What runs may queue again; that waits for the next call.
    auto queued = std::move(passes_.back().queued);
    passes_.back().queued.clear();
    std::ranges::stable_sort(queued, {}, &CustomCommand::globalZ);
    for (const CustomCommand& command : queued)
        command.func(*this);
}

double Renderer::pixelsOf(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                          const Bounds& bounds) const
{
    double area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]].position;
        const Vec2 ab = vertices[indices[i + 1]].position - a;
        const Vec2 ac = vertices[indices[i + 2]].position - a;
        area += std::abs(static_cast<double>(ab.x) * ac.y - static_cast<double>(ab.y) * ac.x) / 2;
    }
    // What lies outside the view is not drawn; the share of the bounds inside it stands for the share of the area.
    const Pass& pass = passes_.back();
    const Bounds& view = pass.view;
    const auto side = [](float low, float high, float viewLow, float viewHigh) {
        return high > low ? std::max(0.0f, std::min(high, viewHigh) - std::max(low, viewLow)) / (high - low) : 0.0f;
    };
    const double inView = static_cast<double>(side(bounds.min.x, bounds.max.x, view.min.x, view.max.x)) *
                          side(bounds.min.y, bounds.max.y, view.min.y, view.max.y);
    const Rect& canvas = pass.canvas.area;
    return area * inView * pass.canvas.width / canvas.size.width * pass.canvas.height / canvas.size.height;
}

// Blending a texel whose alpha is 1 over anything gives the texel, so a wholly opaque piece is drawn without
// blending, and without reading the alpha of its picture. A small one keeps the material of its neighbours, since a
// batch of its own would cost more than its blending.
Material Renderer::cheapest(const Material& material, const Bounds& bounds, const Rect& source, Color color) const
{
    const Pass& pass = passes_.back();
    const float pixels = (bounds.max.x - bounds.min.x) * (bounds.max.y - bounds.min.y) * pass.canvas.width *
                         pass.canvas.height / (pass.canvas.area.size.width * pass.canvas.area.size.height);
    if (pixels < kOpaqueAtLeast)
        return material;
    Program& ordinary = ProgramCache::instance().ordinary();
    const bool ordinaryProgram = !material.program || material.program == &ordinary ||
                                 material.program == ProgramCache::instance().etc1Twin(&ordinary);
    if (material.blend != BlendMode::Normal || color.a != 255 || !ordinaryProgram || !material.texture ||
        !material.texture->isOpaque(source))
        return material;
    return {material.texture, &ordinary, BlendMode::Opaque};
}

void Renderer::drawRect(const Material& material, const Transform& world, const Rect& rect, const Rect& source,
                        Color color)
{
    const auto corners = cornersOf(world, rect);
    const Bounds bounds = Bounds::of(corners);
    if (!bounds.overlaps(passes_.back().view))
        return;

    const Texture& texture = material.texture ? *material.texture : *white_;
    const Vec2 topLeft = texture.texCoord(source.origin);
    const Vec2 bottomRight = texture.texCoord(source.origin + source.size.asVec2());
    const Vertex quad[] = {{corners[0], {topLeft.x, bottomRight.y}, color},
                           {corners[1], bottomRight, color},
                           {corners[2], {bottomRight.x, topLeft.y}, color},
                           {corners[3], topLeft, color}};
    add(cheapest(material, bounds, source, color), quad, kQuadIndices, bounds);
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
    scratch_.clear();
    Bounds bounds{world.apply(vertices.front().position), world.apply(vertices.front().position)};
    for (const Vertex& vertex : vertices) {
        const Vec2 position = world.apply(vertex.position);
        bounds.min = {std::min(bounds.min.x, position.x), std::min(bounds.min.y, position.y)};
        bounds.max = {std::max(bounds.max.x, position.x), std::max(bounds.max.y, position.y)};
        scratch_.push_back({position, vertex.texCoord, vertex.color});
    }
    // A piece that lies wholly outside the view, or has no area, shows nothing.
    if (!bounds.overlaps(passes_.back().view))
        return;
    if (material.texture) {
        // The texels that the triangles sample lie within the upright box of their corners' coordinates.
        const Texture& texture = *material.texture;
        const Vec2 stored{static_cast<float>(texture.storedWidth_), static_cast<float>(texture.storedHeight_)};
        Vec2 low = vertices.front().texCoord * stored, high = low;
        bool solid = true;
        for (const Vertex& vertex : vertices) {
            low = glm::min(low, vertex.texCoord * stored);
            high = glm::max(high, vertex.texCoord * stored);
            solid = solid && vertex.color.a == 255;
        }
        if (solid)
            return add(cheapest(material, bounds, {low.x, low.y, high.x - low.x, high.y - low.y}, kWhite), scratch_,
                       indices, bounds);
    }
    add(material, scratch_, indices, bounds);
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
