// Frames of two full teams at war, with and without the HUD, timed through handing the batches to GL and also without
// the time inside the GL calls.
#include "engine/render/Renderer.h"
#include "tests/bench/Bounds.h"
#include "tests/bench/Fight.h"
#include "tests/support/LaunchedGame.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

using namespace bench;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

// Through handing the batches to GL, without the fight's rules.
void measureFrames(benchmark::State& state, bool withHud)
{
    const TempFolder home;
    const LaunchedGame game(home.path());
    Scene* field = make<Scene>();
    director().replaceScene(field);
    Melee melee(field);
    std::optional<Hud> hud;
    if (withHud)
        hud.emplace(field);

    const Handle<Texture> screen = Texture::blank(Texture::Format::Target, kWidth, kHeight);
    Renderer& renderer = Renderer::instance();
    std::vector<double> times;
    std::vector<double> beforeGl; // the same frames without the time inside the GL calls, in ms
    std::vector<int> drawCalls;
    Renderer::Statistics drawn; // summed over the frames, but for the canvas
    for ([[maybe_unused]] auto iteration : state) {
        if (!renderer.beginPass({screen, kWidth, kHeight, {0, 0, kWidth, kHeight}}))
            return bench::fail(state, "this system cannot draw");
        const double glBefore = renderer.statistics().glMilliseconds;
        const auto start = std::chrono::steady_clock::now();
        melee.play(static_cast<int>(times.size()));
        if (hud)
            hud->show(static_cast<int>(times.size()));
        director().advance(director().frameInterval());
        field->visit(renderer, {});
        // Batches wait for the end of the frame, as the window's frame ends with its clipping.
        renderer.flush();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(times.back());
        beforeGl.push_back(1000 * times.back() - (renderer.statistics().glMilliseconds - glBefore));
        renderer.readPixels();
        renderer.endPass();
        const Renderer::Statistics& frame = renderer.statistics();
        drawCalls.push_back(frame.drawCalls);
        drawn.pixelsDrawn += frame.pixelsDrawn;
        drawn.pixelsReplaced += frame.pixelsReplaced;
        drawn.textureChanges += frame.textureChanges;
        drawn.programChanges += frame.programChanges;
        drawn.blendChanges += frame.blendChanges;
    }
    const double frames = static_cast<double>(std::max<std::size_t>(times.size(), 1));
    // Figures that the machine's load does not change: how often the frame paints each pixel, and the changes of state
    // between its draw calls.
    state.counters["overdraw"] = drawn.pixelsDrawn / frames / (kWidth * kHeight);
    state.counters["overdraw_unblended"] = drawn.pixelsReplaced / frames / (kWidth * kHeight);
    state.counters["texture_changes"] = drawn.textureChanges / frames;
    state.counters["program_changes"] = drawn.programChanges / frames;
    state.counters["blend_changes"] = drawn.blendChanges / frames;
    std::ranges::sort(times);
    std::ranges::sort(drawCalls);
    std::ranges::sort(beforeGl);
    state.counters["p50_ms"] = 1000 * times[times.size() / 2];
    state.counters["p99_ms"] = 1000 * times[times.size() * 99 / 100];
    state.counters["before_gl_p50_ms"] = beforeGl[beforeGl.size() / 2];
    state.counters["before_gl_p99_ms"] = beforeGl[beforeGl.size() * 99 / 100];
    // The most include a frame that draws the HUD's heads into their picture.
    state.counters["drawCalls_p50"] = drawCalls[drawCalls.size() / 2];
    state.counters["drawCalls_most"] = drawCalls.back();
    bench::atMost(state, "draw calls", drawCalls[drawCalls.size() / 2], 80 + (withHud ? 70 : 30));
    bench::atMost(state, "the median frame, ms", 1000 * times[times.size() / 2], 60);
}

void AFieldOfTwoFullTeams(benchmark::State& state)
{
    measureFrames(state, false);
}

// The whole frame of a fight: the field and the HUD over it.
void AFullTeamFightWithItsHud(benchmark::State& state)
{
    measureFrames(state, true);
}

BENCHMARK(AFieldOfTwoFullTeams)->UseManualTime()->Iterations(8 * kFramesPerRound)->Unit(benchmark::kMillisecond);
BENCHMARK(AFullTeamFightWithItsHud)->UseManualTime()->Iterations(8 * kFramesPerRound)->Unit(benchmark::kMillisecond);

} // namespace
