/*
 * Shows one face over the widget's bounds; setTextureRect refits the widget because its natural
 * size is that of the cropped part, and a copy takes over the crop with the picture.
 */
#include "engine/widgets/ImageView.h"

namespace engine {

ImageView* ImageView::create(std::string_view picture, PictureSource source)
{
    auto* view = make<ImageView>();
    view->loadTexture(picture, source);
    return view;
}

void ImageView::setTextureRect(const Rect& part)
{
    face_.crop(part);
    fitToContent();
}

void ImageView::draw(Renderer& renderer, const Transform& world)
{
    face_.draw(renderer, world, *this, bounds(), style());
}

void ImageView::copyFrom(const Widget& original)
{
    PictureWidget::copyFrom(original);
    face_ = static_cast<const ImageView&>(original).face_;
}

} // namespace engine
