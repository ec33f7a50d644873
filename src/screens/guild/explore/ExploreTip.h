// The small tip of the exploration's pages: the shared tip layout with a centred text that its frame grows around.
#pragma once

#include "ui/screen/Panel.h"

/// Hidden, anchored at its middle and added to `parent`.
Panel makeExploreTip(engine::Node* parent, std::string_view name, int z);
/// Shows the text; the frame keeps its width and takes the text's height and a margin, 60 at the least.
void showExploreTip(const Panel& tip, std::string_view text);
