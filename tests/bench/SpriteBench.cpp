/*
 * Measures the processor cost of changing and walking a scene of many sprites or labels, drawn to
 * an offscreen target. Each benchmark builds its nodes once, then hands the root and a per-frame
 * change to a shared loop. The loop times each frame by hand and reports the renderer's draw calls
 * and triangles.
 */
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/bench/Bounds.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <chrono>

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

// A flat sheet of 512 by 512.
Handle<Texture> sheet()
{
    // The explicit length keeps the zero bytes, at the first of which the string would otherwise
    // end.
    const std::string header("PKM 10\0\0\2\0\4\0\2\0\4\0", 16);
    return Texture::fromPkm(header + std::string(512 * 1024 / 2, '\x88'));
}

// Times the change and the walk of the tree, up to where the batch goes to GL.
void drawFrames(benchmark::State& state, Node& root, const std::function<void(int frame)>& change)
{
    const Handle<Texture> screen = Texture::blank(Texture::Format::Target, kWidth, kHeight);
    Renderer& renderer = Renderer::instance();
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (!renderer.beginPass({screen, kWidth, kHeight, {0, 0, kWidth, kHeight}}))
            return bench::fail(state, "this system cannot draw");
        const auto start = std::chrono::steady_clock::now();
        change(++frame);
        root.visit(renderer, {});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Reading back comes after the clock has stopped, so its cost stays out of the reported
        // time, but before the pass ends.
        renderer.readPixels();
        renderer.endPass();
    }
    state.counters["drawCalls"] = renderer.statistics().drawCalls;
    state.counters["triangles"] = renderer.statistics().triangles;
}

void MovingSpritesFromOneSheet(benchmark::State& state)
{
    const Handle<Texture> texture = sheet();
    const Handle<Node> root = make<Node>();
    // The cells repeat every 256 sprites: sprite 17 takes the one at (32, 32), and so does sprite
    // 273.
    for (int i = 0; i < 2000; ++i)
        root->addChild(Sprite::createWithFrame({texture, {i % 16 * 32, i / 16 % 16 * 32, 32, 32}}));

    drawFrames(state, *root, [&root](int frame) {
        int i = 0;
        for (Node* sprite : root->getChildren()) {
            sprite->setPosition({(i * 37 + frame) % kWidth, (i * 91 + 2 * frame) % kHeight});
            sprite->setRotation(static_cast<float>(++i + frame));
        }
    });
}

void AScreenOfChangingLabels(benchmark::State& state)
{
    const Handle<Node> root = make<Node>();
    for (int i = 0; i < 100; ++i) {
        Label* label = Label::create("", "Cambria.ttf", 22);
        label->setOutline(kBlack, 2);
        // Two columns of fifty rows: the last label sits at (480, 1088), within the target's
        // height.
        label->setPosition({160 + i % 2 * 320, 10 + i / 2 * 22});
        root->addChild(label);
    }

    drawFrames(state, *root, [&root](int frame) {
        for (Node* label : root->getChildren())
            static_cast<Label*>(label)->setText(fmt::format("Battle power {}", frame++));
    });
}

BENCHMARK(MovingSpritesFromOneSheet)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(AScreenOfChangingLabels)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
