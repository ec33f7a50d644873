// Frames put together from the shared layouts and pictures.
#pragma once

#include "engine/widgets/ImageView.h"

class UIBlueFrame final : public engine::Widget {
public:
    /// Null when there is no layout of that kind and size.
    static UIBlueFrame* create(int kind, int width, int height);
};

/// Nine pictures that change their state together.
class UIScale9Frame final : public engine::Node {
public:
    static UIScale9Frame* create(engine::Node* layout, int frameNumber);

    void setState(int state);

private:
    std::vector<std::pair<engine::ImageView*, int>> pieces_;
    int frameNumber_ = 0;
};
