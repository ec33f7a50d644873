// Hands the newbie guide the widgets of a step, and passes the touches on its overlay to the button beneath, which
// plays its own click.
#pragma once

#include "engine/widgets/Widgets.h"

#include <initializer_list>

void pointFriendGuideAt(int step, std::initializer_list<engine::Node*> targets, engine::Widget* button);
