// A thumb that the player drags along a track to choose a number.
#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

class Slider : public PictureWidget {
public:
    /// Called when a touch has changed the value, not when code has.
    using Handler = std::function<void(Slider* sender)>;

    Slider() { setTouchEnabled(true); }
    static Slider* create() { return make<Slider>(); }

    /// The track gives the slider its size.
    bool loadTrackTexture(std::string_view name, PictureSource source) { return loadAndFit(track_, name, source); }
    bool loadProgressTexture(std::string_view name, PictureSource source) { return progress_.load(name, source); }
    void loadThumbTextures(std::string_view normal, std::string_view pressed, PictureSource source);

    /// From 0 to the maximum, which is 100 at first.
    void setPercent(int percent) { percent_ = std::clamp(percent, 0, maxPercent_); }
    int getPercent() const { return percent_; }
    void setMaxPercent(int maximum);
    int getMaxPercent() const { return maxPercent_; }
    void addEventListener(Handler handler) { handler_ = std::move(handler); }

    bool hitTest(Vec2 worldPoint) const override;
    std::string_view kind() const override { return "slider"; }
    std::string_view shownPicture() const override { return track_.name(); }
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    Widget* newOfSameKind() const override { return create(); }
    void copyFrom(const Widget& original) override;
    std::optional<Size> naturalSize() const override { return track_.size(); }
    Drag followTouch(TouchPhase phase, const Touch& touch, Widget& touched) override;

private:
    float share() const { return static_cast<float>(percent_) / static_cast<float>(maxPercent_); }
    Rect thumbRect() const;

    Face track_;
    Face progress_;
    Face thumb_;
    Face pressedThumb_;
    Handler handler_;
    int percent_ = 0;
    int maxPercent_ = 100;
};

} // namespace engine
