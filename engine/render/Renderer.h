// Collects what the nodes draw into as few GL calls as the drawing order allows.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Program;

/// Opaque replaces what lies beneath; the renderer takes it for Normal pieces that it knows to cover all they touch.
enum class BlendMode : std::uint8_t { Normal, Additive, Opaque };

struct Vertex {
    Vec2 position;
    Vec2 texCoord; // from Texture::texCoord
    Color color;   // not premultiplied
};

/// Pieces that share a material are one draw call, unless something drawn between them overlaps the later one.
struct Material {
    Texture* texture = nullptr; // null is plain white
    Program* program = nullptr; // null is the ordinary one; its ETC1 twin is picked to suit the texture
    BlendMode blend = BlendMode::Normal;

    bool operator==(const Material&) const = default;
};

/// Where a pass draws: `area` of the world fills a surface of `width` by `height` pixels.
struct Canvas {
    Texture* target = nullptr; // a Target texture, or null for the window
    int width = 0;
    int height = 0;
    Rect area;
};

class Renderer;

/// Drawing that waits until the nodes of its pass have been drawn, placed among such commands by its global z.
struct CustomCommand {
    float globalZ = 0;
    std::function<void(Renderer&)> func;

    void init(float z, std::function<void(Renderer&)> command)
    {
        globalZ = z;
        func = std::move(command);
    }
};

class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        /// The canvas pixels that the triangles cover, each as often as it is drawn over: over the canvas's own count,
        /// how many times a frame paints each pixel.
        double pixelsDrawn = 0;
        double pixelsReplaced = 0; // of those, drawn without blending
        int canvasPixels = 0;      // of the outermost pass
        /// How often a draw call needed a texture, program or blending other than the one before it.
        int textureChanges = 0;
        int programChanges = 0;
        int blendChanges = 0;
        /// Spent in the calls that hand the work to GL, which may wait there for the driver.
        double glMilliseconds = 0;
    };

    static Renderer& instance();

    /// All drawing happens in a pass, and passes nest. False, with no pass begun, on a system that cannot draw.
    bool beginPass(const Canvas& canvas);
    void endPass();
    void clear(Color color);
    Image readPixels();

    /// Positions are local; `world` takes them to the world.
    /// Stretches `source`, in pixels from the picture's top-left corner, over `rect`.
    void drawRect(const Material& material, const Transform& world, const Rect& rect, const Rect& source, Color color);
    /// Four vertices for each quad, in order round its edge.
    void drawQuads(const Material& material, const Transform& world, std::span<const Vertex> vertices);
    void drawTriangles(const Material& material, const Transform& world, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices);
    void fillRect(const Transform& world, const Rect& rect, Color color);
    void drawLine(const Transform& world, Vec2 from, Vec2 to, float width, Color color);
    void drawPoint(const Transform& world, Vec2 centre, float size, Color color);

    /// Runs a copy of `command` once the nodes of the pass under way have been drawn, at the pass's end or at
    /// `drawQueued`. Commands run in the order of their global z, those of one z in the order added. Nodes draw in
    /// tree order at global z 0, so a command at a greater z lies over every one of them.
    void addCommand(const CustomCommand& command);
    /// Runs the commands queued in the pass under way.
    void drawQueued();

    /// Until the matching pop, only the rectangle's upright bounds are drawn to, within any enclosing scissor.
    void pushScissor(const Transform& world, const Rect& rect);
    void popScissor();

    /// What is drawn between beginStencil and useStencil is not shown: its pixels whose alpha is above the threshold
    /// (all of them at 1) are the shape inside which, or when inverted outside which, drawing shows until endStencil.
    void beginStencil(bool inverted, float alphaThreshold);
    void useStencil();
    void endStencil();

    /// False when the rectangle lies wholly outside the canvas or the scissor.
    bool isInView(const Transform& world, const Rect& rect) const;
    float pixelsPerPoint() const;
    /// The corner of the canvas's pixel grid that is nearest to a world point.
    Vec2 snapToPixel(Vec2 point) const;

    /// Until the matching end nothing is drawn: the pictures that would be are handed to GL, as their first drawing
    /// would, while the wall clock is short of `deadline`. True at the end when none was left waiting.
    void beginUploadAhead(std::chrono::steady_clock::time_point deadline);
    bool endUploadAhead();
    /// Whether the pass under way only hands pictures to GL, so that what a node would prepare for its drawing can
    /// wait until it is drawn.
    bool isUploadingAhead() const { return !passes_.empty() && passes_.back().uploadUntil.has_value(); }

    /// Hands what has been collected to GL.
    void flush();
    /// Waits until GL has drawn all that it was handed, as a window's swap does.
    void finish();
    /// Since the outermost pass began.
    const Statistics& statistics() const { return statistics_; }

private:
    struct Bounds {
        Vec2 min, max;

        static Bounds of(std::span<const Vec2, 4> corners);
        bool overlaps(const Bounds& other) const;
    };

    struct Pass {
        Canvas canvas;
        Bounds view; // in the world: the canvas, cut by the scissors
        unsigned framebuffer = 0;
        unsigned stencilBuffer = 0;
        int stencilDepth = 0;
        Program* stencilProgram = nullptr; // replaces every program while a stencil with a threshold is drawn
        std::optional<std::chrono::steady_clock::time_point> uploadUntil; // while it only uploads
        bool leftWaiting = false;                                         // a picture that its time did not allow
        std::vector<CustomCommand> queued;
    };

    /// What one draw call will draw. Batches wait until the clipping changes or a pass begins or ends, so that a piece
    /// can join an earlier batch of its material when nothing collected after that batch overlaps it.
    struct Batch {
        Material material;
        Handle<Texture> texture; // the material's, or plain white; kept until it has been drawn
        Bounds bounds;           // around all its pieces
        std::vector<Bounds> pieces;
        std::vector<Vertex> vertices; // in the world
        std::vector<std::uint16_t> indices;
        double pixels = 0; // of the canvas, that its triangles cover

        bool overlaps(const Bounds& piece) const;
    };

    /// Adds the time until its end to the statistics, unless an enclosing one already counts it.
    class GlTime {
    public:
        explicit GlTime(Renderer& renderer);
        ~GlTime();
        GlTime(const GlTime&) = delete;
        GlTime& operator=(const GlTime&) = delete;

    private:
        Renderer& renderer_;
        bool outermost_;
        std::chrono::steady_clock::time_point start_;
    };

    Renderer();
    /// Puts a piece whose vertices are already in the world into the batch that its place in the order allows.
    void add(const Material& material, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
             const Bounds& bounds);
    /// The material that draws the same pixels more cheaply.
    Material cheapest(const Material& material, const Bounds& bounds, const Rect& source, Color color) const;
    /// Hands a picture to GL now if the pass's time allows, or notes that it waits.
    void uploadAhead(Pass& pass, Texture* texture);
    Batch& batchFor(const Material& material, const Bounds& bounds, std::size_t vertexCount, std::size_t indexCount);
    /// The canvas pixels that a piece's triangles cover, as far as they lie in the view.
    double pixelsOf(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                    const Bounds& bounds) const;
    void applyMaterial(const Batch& batch);
    void applyPass();
    void applyScissor();
    void applyStencil();

    std::vector<Pass> passes_;
    std::vector<Bounds> enclosingViews_;
    Handle<Texture> white_;

    std::vector<Batch> batches_; // the first `batchCount_` are waiting; the others keep their room for later
    std::size_t batchCount_ = 0;
    std::vector<Vertex> scratch_;
    Statistics statistics_;
    int glDepth_ = 0;
    // What the draw call before used, for the statistics only: a texture's address may be reused once it is freed.
    const Texture* lastTexture_ = nullptr;
    const Program* lastProgram_ = nullptr;
    std::optional<BlendMode> lastBlend_;
};

} // namespace engine
