#include "engine/platform/Screen.h"

#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

// Until a design resolution is set, a point is a pixel.
Rect visibleArea()
{
    const Rect& visible = viewport().visibleRect();
    return visible.size.height > 0 ? visible : Rect({0, 0}, viewport().frameSize());
}

// Of each frame while a scene waits behind a fade: its pictures reach GL a few a frame instead of all in its first.
constexpr std::chrono::milliseconds kUploadAheadPerFrame{6};

/// Hands GL what the scene that comes after a fade will first draw, within this frame's share of time. The frame in
/// which the fade began has spent its share on entering the scene, and often on building it.
void uploadForTheSceneComing(Renderer& renderer)
{
    static Weak<Scene> done; // in this fade, with nothing left waiting
    Scene* coming = director().sceneComing();
    if (!coming)
        done = nullptr;
    if (!coming || done.get() == coming || director().isChangeBeginning())
        return;
    renderer.beginUploadAhead(std::chrono::steady_clock::now() + kUploadAheadPerFrame);
    coming->visit(renderer, {});
    if (renderer.endUploadAhead())
        done = coming;
}

} // namespace

Canvas screenCanvas(int width, int height)
{
    const Rect visible = visibleArea();
    const Vec2 pixels(width, height);
    const Vec2 points = pixels * std::max(visible.size.width / pixels.x, visible.size.height / pixels.y);
    return {nullptr, width, height, {visible.centre() - points / 2.0f, {points.x, points.y}}};
}

void drawScreen(Renderer& renderer)
{
    director().prepareToDraw();
    const Rect shown = visibleArea().intersection({{0, 0}, viewport().designSize()});
    renderer.clear(kBlack);
    renderer.pushScissor({}, shown);

    if (Scene* scene = director().sceneToDraw())
        scene->visit(renderer, {});
    renderer.drawQueued();
    uploadForTheSceneComing(renderer);
    if (const float fade = director().fadeOpacity(); fade > 0)
        renderer.fillRect({}, shown, {0, 0, 0, static_cast<std::uint8_t>(std::min(fade, 1.0f) * 255)});
    if (Node* overlay = director().notificationNode())
        overlay->visit(renderer, {});

    renderer.popScissor();
    TextureCache::dropKeptTooLong();
}

Image takeScreenshot()
{
    const Size frame = viewport().frameSize();
    Canvas canvas = screenCanvas(static_cast<int>(frame.width), static_cast<int>(frame.height));
    const Handle<Texture> target = Texture::blank(Texture::Format::Target, canvas.width, canvas.height);
    canvas.target = target;

    Renderer& renderer = Renderer::instance();
    if (!renderer.beginPass(canvas))
        return {};
    drawScreen(renderer);
    Image image = renderer.readPixels();
    renderer.endPass();
    return image;
}

void releaseResources()
{
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
    Audio::instance().end();
}

} // namespace engine
