// Hands the newbie guide the widgets of a step, and passes the touches on its overlay to the button's handler; the
// guide's own release clicks only where the step says so.
#pragma once

#include "engine/widgets/Widgets.h"

#include <initializer_list>

enum class GuideClick { Silent, Clicks };

void pointFriendGuideAt(int step, std::initializer_list<engine::Node*> targets, engine::Widget* button,
                        GuideClick click);
