// A widget that shows one picture.
#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

class ImageView : public PictureWidget {
public:
    static ImageView* create(std::string_view picture = {}, PictureSource source = PictureSource::Sheet);

    /// A missing picture is reported, answers false and changes nothing.
    bool loadTexture(std::string_view name, PictureSource source) { return loadAndFit(face_, name, source); }
    /// Shows only this part, from the picture's top-left corner, until the next picture is loaded.
    void setTextureRect(const Rect& part);
    Size getPictureSize() const { return face_.size(); }

    std::string_view kind() const override { return "imageView"; }
    std::string_view shownPicture() const override { return face_.name(); }
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    Widget* newOfSameKind() const override { return create(); }
    void copyFrom(const Widget& original) override;
    std::optional<Size> naturalSize() const override { return face_.size(); }

private:
    Face face_;
};

} // namespace engine
