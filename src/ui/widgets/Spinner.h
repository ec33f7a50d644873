// The eight-picture wheel that turns while the player waits.
#pragma once

#include "engine/scene/Node.h"

engine::Node* makeSpinner();
