// The renderer's side towards GL: passes, clipping state and the draw call.
#include "engine/render/Renderer.h"

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/Program.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kStencilBits = 8; // one for each level of nesting

// World to clip space as a scale and an offset. A target is drawn upside down, which puts its top row first in memory,
// where every other texture has it.
std::array<float, 4> projectionOf(const Canvas& canvas)
{
    // Each axis maps the area's two edges to -1 and 1. An area 800 wide from 0 gives a scale of 2
    // / 800 = 0.0025 and an offset of -0.0025 * 800 / 2 = -1, so 0 lands on -1 and 800 on 1.
    const Rect& area = canvas.area;
    const float scaleX = 2 / area.size.width;
    const float scaleY = (canvas.target ? -2.0f : 2.0f) / area.size.height;
    return {scaleX, scaleY, -scaleX * (area.left() + area.right()) / 2, -scaleY * (area.bottom() + area.top()) / 2};
}

} // namespace

// The shared depth counter lets only the outermost timer add its span, so the flush inside endPass
// or clear is not counted twice.
Renderer::GlTime::GlTime(Renderer& renderer)
    : renderer_(renderer), outermost_(renderer.glDepth_++ == 0), start_(std::chrono::steady_clock::now())
{}

Renderer::GlTime::~GlTime()
{
    --renderer_.glDepth_;
    if (outermost_)
        renderer_.statistics_.glMilliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

bool Renderer::beginPass(const Canvas& canvas)
{
    const GlTime timed(*this);
    if (canvas.width <= 0 || canvas.height <= 0 || !gl::requireContext())
        return false;
    // What is waiting belongs to the enclosing pass, and applyMaterial takes its projection from
    // passes_.back(), so it must be drawn before the new pass is pushed.
    flush();
    if (passes_.empty())
        statistics_ = {.canvasPixels = canvas.width * canvas.height};

    const Rect& area = canvas.area;
    Pass& pass = passes_.emplace_back(Pass{canvas, {area.origin, {area.right(), area.top()}}});
    if (canvas.target) {
        canvas.target->bind();
        glGenFramebuffers(1, &pass.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas.target->handle_, 0);
    }
    applyPass();
    return true;
}

void Renderer::endPass()
{
    // Commands may collect more batches, so they run before the flush and while their pass is
    // still on the stack.
    drawQueued();
    const GlTime timed(*this);
    flush();
    // A pass to the window holds 0 for both names, and one that used no stencil holds 0 for the
    // second; GL ignores deleting 0.
    glDeleteFramebuffers(1, &passes_.back().framebuffer);
    glDeleteRenderbuffers(1, &passes_.back().stencilBuffer);
    passes_.pop_back();
    if (!passes_.empty())
        applyPass();
}

void Renderer::beginUploadAhead(std::chrono::steady_clock::time_point deadline)
{
    Pass& pass = passes_.back();
    pass.uploadUntil = deadline;
    pass.leftWaiting = false;
}

bool Renderer::endUploadAhead()
{
    Pass& pass = passes_.back();
    pass.uploadUntil.reset();
    return !pass.leftWaiting;
}

void Renderer::uploadAhead(Pass& pass, Texture* texture)
{
    // A non-zero handle means that GL already has the picture, so only new ones count against the
    // deadline.
    if (!texture || texture->handle_)
        return;
    // The clock is read before an upload, not during it, so one that starts just in time may end
    // after the deadline.
    if (std::chrono::steady_clock::now() >= *pass.uploadUntil) {
        pass.leftWaiting = true;
        return;
    }
    const GlTime timed(*this);
    texture->bind();
}

void Renderer::finish()
{
    flush();
    glFinish();
}

void Renderer::applyPass()
{
    const Pass& pass = passes_.back();
    glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
    glViewport(0, 0, pass.canvas.width, pass.canvas.height);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    applyScissor();
    applyStencil();
    for (const GLuint attribute : {gl::Position, gl::TexCoord, gl::VertexColor})
        glEnableVertexAttribArray(attribute);
    // Forgetting these makes the first draw call after a pass begins or resumes count as a change
    // of texture, program and blending.
    lastTexture_ = nullptr;
    lastProgram_ = nullptr;
    lastBlend_.reset();
}

void Renderer::clear(Color color)
{
    const GlTime timed(*this);
    flush();
    // The surface holds premultiplied colour, so red 255 at alpha 128 clears to about 0.5 red and
    // 0.5 alpha. The scissor test stays enabled during a pass, so only the current view is
    // cleared.
    const float alpha = color.a / 255.0f;
    glClearColor(color.r / 255.0f * alpha, color.g / 255.0f * alpha, color.b / 255.0f * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image Renderer::readPixels()
{
    const GlTime timed(*this);
    flush();
    const Canvas& canvas = passes_.back().canvas;
    Image image{canvas.width, canvas.height, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // GL returns the bottom row first. A target was drawn upside down and already reads top row
    // first, so only the window's rows are swapped; of five rows, 0 and 4 change places, then 1
    // and 3, and row 2 stays.
    if (!canvas.target) {
        const auto row = [&image](int index) { return image.pixels.begin() + index * image.width; };
        for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(row(top), row(top + 1), row(bottom));
    }
    return image;
}

void Renderer::applyScissor()
{
    const GlTime timed(*this);
    const Pass& pass = passes_.back();
    const auto [scaleX, scaleY, offsetX, offsetY] = projectionOf(pass.canvas);
    // Edges are rounded, not widths, so views that share an edge meet without a gap. With 800
    // pixels, clip -0.5 becomes 200 and 0.5 becomes 600, a width of 400.
    const auto pixel = [](float clip, int side) { return static_cast<int>(std::lround((clip + 1) / 2 * side)); };

    const int left = pixel(pass.view.min.x * scaleX + offsetX, pass.canvas.width);
    const int right = pixel(pass.view.max.x * scaleX + offsetX, pass.canvas.width);
    const int bottom = pixel(pass.view.min.y * scaleY + offsetY, pass.canvas.height);
    const int top = pixel(pass.view.max.y * scaleY + offsetY, pass.canvas.height);
    // On a target the negative vertical scale puts `top` below `bottom`, hence the minimum and the
    // absolute height.
    glScissor(left, std::min(bottom, top), right - left, std::abs(top - bottom));
}

void Renderer::beginStencil(bool inverted, float alphaThreshold)
{
    Pass& pass = passes_.back();
    // useStencil and endStencil return on the same condition, which keeps stencilDepth balanced
    // through a pass that only uploads.
    if (pass.uploadUntil)
        return;
    const GlTime timed(*this);
    flush();
    // A pass with its own framebuffer gets its stencil storage at its first stencil and keeps it
    // until endPass.
    if (pass.framebuffer && !pass.stencilBuffer) {
        glGenRenderbuffers(1, &pass.stencilBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, pass.stencilBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, pass.canvas.width, pass.canvas.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, pass.stencilBuffer);
    }
    if (alphaThreshold < 1) {
        pass.stencilProgram = ProgramCache::instance().getGLProgram(ProgramCache::kAlphaTest);
        pass.stencilProgram->setUniform("u_threshold", alphaThreshold, 0);
    }

    // The shape fails the test everywhere, so it shows nothing and only flips this level's bit where it lies.
    const int bit = 1 << std::min(pass.stencilDepth++, kStencilBits - 1);
    glEnable(GL_STENCIL_TEST);
    // The mask confines both the clear and the shape to this level's bit, leaving the enclosing
    // levels intact. At depth 1 the bit is 2: normally it is cleared to 0 and the shape writes 2,
    // inverted it is cleared to 2 and the shape writes 0. Either way, a set bit marks where
    // drawing may show.
    glStencilMask(bit);
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

void Renderer::useStencil()
{
    if (passes_.back().uploadUntil)
        return;
    // The shape's batches must reach GL while the stencil program and the replacing operation are
    // still in force.
    flush();
    passes_.back().stencilProgram = nullptr;
    applyStencil();
}

void Renderer::endStencil()
{
    if (passes_.back().uploadUntil)
        return;
    // Content collected inside the shape is drawn before its level is dropped, or it would show
    // unclipped.
    flush();
    --passes_.back().stencilDepth;
    applyStencil();
}

void Renderer::applyStencil()
{
    const GlTime timed(*this);
    const int depth = std::min(passes_.back().stencilDepth, kStencilBits);
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Two levels give 3, so a pixel shows only where both bits are set, which intersects nested
    // shapes.
    const int everyLevel = (1 << depth) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, everyLevel, everyLevel);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::applyMaterial(const Batch& batch)
{
    const Pass& pass = passes_.back();
    Texture& texture = *batch.texture;
    texture.bind();

    const auto suited = [&texture](Program* program) {
        return program && program->twin_ && program->isEtc1() != texture.isEtc1() ? program->twin_ : program;
    };
    // An opaque piece takes the ordinary program as it is: on an ETC1 picture it reads the colour, whose alpha is 1.
    const bool opaque = batch.material.blend == BlendMode::Opaque && !pass.stencilProgram;
    Program* program =
        opaque ? batch.material.program : suited(pass.stencilProgram ? pass.stencilProgram : batch.material.program);
    // A null program, or one that does not build, gives way to the ordinary program or its twin.
    if (!program || !program->build()) {
        program = suited(&ProgramCache::instance().ordinary());
        program->build();
    }
    program->use(projectionOf(pass.canvas), texture);
    // The exchange stores the new value and returns the old, so each comparison adds 1 on a change
    // and 0 otherwise.
    statistics_.textureChanges += std::exchange(lastTexture_, &texture) != &texture;
    statistics_.programChanges += std::exchange(lastProgram_, program) != program;
    statistics_.blendChanges += std::exchange(lastBlend_, batch.material.blend) != batch.material.blend;

    // Alpha accumulates as coverage, which leaves a target premultiplied; added light covers nothing.
    if (batch.material.blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        if (batch.material.blend == BlendMode::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // GL is given addresses inside the batch's vector and reads them at glDrawElements, so the
    // vertices must not move before then. The colour bytes are normalised, 255 becoming 1.
    const Vertex& first = batch.vertices.front();
    glVertexAttribPointer(gl::Position, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(gl::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
    glVertexAttribPointer(gl::VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
}

void Renderer::flush()
{
    const GlTime timed(*this);
    // Batches go out oldest first, the order that batchFor relied on when it joined pieces.
    // Resetting the count keeps the vectors' storage for the next batches.
    const std::size_t count = std::exchange(batchCount_, 0);
    for (std::size_t i = 0; i < count; ++i) {
        Batch& batch = batches_[i];
        if (!batch.indices.empty()) {
            applyMaterial(batch);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT,
                           batch.indices.data());
            ++statistics_.drawCalls;
            statistics_.triangles += static_cast<int>(batch.indices.size() / 3);
            statistics_.pixelsDrawn += batch.pixels;
            if (batch.material.blend == BlendMode::Opaque)
                statistics_.pixelsReplaced += batch.pixels;
        }
        // Only now may the texture be let go, since the draw call above still needed it.
        batch.texture = nullptr;
    }
}

} // namespace engine
