// A picture of which a share is shown.
#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

/// Full at first.
class LoadingBar : public PictureWidget {
public:
    /// The way that it grows.
    enum class Direction { Right, Left, Up };

    static LoadingBar* create(std::string_view picture = {}, PictureSource source = PictureSource::Sheet);

    bool loadTexture(std::string_view name, PictureSource source) { return loadAndFit(face_, name, source); }
    /// Kept within 0 to 100; the result of 0 / 0 counts as 0.
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }

    std::string_view kind() const override { return "loadingBar"; }
    std::string_view shownPicture() const override { return face_.name(); }
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    Widget* newOfSameKind() const override { return create(); }
    void copyFrom(const Widget& original) override;
    std::optional<Size> naturalSize() const override { return face_.size(); }

private:
    Rect filledPart(Size whole) const;

    Face face_;
    float percent_ = 100;
    Direction direction_ = Direction::Right;
};

} // namespace engine
