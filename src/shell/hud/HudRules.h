// What the pieces of the HUD share: when they give way, and how they slide.
#pragma once

#include "ui/core/UIControler.h"

namespace hud {

inline constexpr const char* kRedPoint = "UI_000_045.pkm";
inline constexpr float kSlideDistance = 300;
inline constexpr float kSlideSeconds = 0.5f;

inline uicontroler::UIControler& stack()
{
    return *uicontroler::UIControler::getInstance();
}

/// The full screen whose settings decide about the bars; null in the town, the fly-over and battles.
const uicontroler::ReturnBaseCUI* coveringPage();
/// Whether the town's own pieces should show.
bool isTownInView();

/// Replaces a slide that is under way.
void slide(engine::Node* node, engine::Vec2 to, std::function<void()> arrived = {});

} // namespace hud
