// A panel that holds other widgets, with an optional background and clipping.
#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

/// Anchored at its bottom-left corner. Its background picture never changes its size.
class Layout : public PictureWidget {
public:
    Layout() { Node::setAnchorPoint({0, 0}); }
    static Layout* create(Size size = {});

    bool setBackgroundImage(std::string_view name, PictureSource source) { return background_.load(name, source); }
    /// Drawn behind the picture, with the colour's own alpha.
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    Color getBackgroundColor() const { return backgroundColor_; }

    /// What lies outside is then neither drawn nor touchable.
    void setClippingEnabled(bool clips) { clips_ = clips; }
    bool isClippingEnabled() const { return clips_; }

    std::string_view kind() const override { return "layout"; }
    std::string_view shownPicture() const override { return background_.name(); }
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    Widget* newOfSameKind() const override { return create(); }
    void copyFrom(const Widget& original) override;
    bool clipsChildren() const override { return clips_; }

private:
    Face background_;
    Color backgroundColor_{0, 0, 0, 0};
    bool clips_ = false;
};

} // namespace engine
