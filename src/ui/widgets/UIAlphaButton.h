// A button that reacts only where its picture is not transparent, so that irregular pictures can overlap.
#pragma once

#include "engine/render/Image.h"
#include "engine/widgets/ImageView.h"

class UIAlphaButton final : public engine::Widget {
public:
    UIAlphaButton();
    static UIAlphaButton* create() { return engine::make<UIAlphaButton>(); }

    void loadNormalTexture(std::string_view name, engine::PictureSource source);
    /// Shown while a finger is down.
    void loadTouchTexture(std::string_view name, engine::PictureSource source)
    {
        pressed_ = {std::string(name), source};
    }

    bool getIsTouch(engine::Vec2 worldPoint) const;
    bool hitTest(engine::Vec2 worldPoint) const override { return getIsTouch(worldPoint); }

private:
    struct Picture {
        std::string name;
        engine::PictureSource source{};
    };

    void onTouch(engine::TouchPhase phase, const engine::Touch& touch) override;
    /// Only over the picture's opaque part.
    bool reportsMove(const engine::Touch& touch) const override { return getIsTouch(touch.position); }
    const engine::Image& initTouchCheckImage() const;

    engine::ImageView* image_ = engine::ImageView::create();
    Picture normal_;
    Picture pressed_;
    mutable std::optional<engine::Image> hitImage_; // drawn when the first touch needs it
};
