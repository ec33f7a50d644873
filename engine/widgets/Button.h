// A touchable picture with a pressed and a disabled look, and an optional title.
#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

class Label;

/// Touchable, zooming and clicking from the start. A state without a picture shows the normal one.
class Button : public PictureWidget {
public:
    enum class State { Normal = 1, Pressed = 2, Disabled = 3 };

    Button();
    static Button* create(std::string_view picture = {}, PictureSource source = PictureSource::Sheet);

    bool loadTexture(State state, std::string_view name, PictureSource source);
    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                      PictureSource source);
    /// A highlighted button is Pressed even while it is disabled: that is how a chosen tab is shown.
    State state() const;

    /// Whether the picture and the title swell a little while pressed.
    void setPressedZoomEnabled(bool zooms) { zooms_ = zooms; }
    bool isPressedZoomEnabled() const { return zooms_; }

    void setTitleText(std::string_view text);
    std::string_view getTitleText() const;
    void setTitleFontName(std::string_view name);
    void setTitleFontSize(float size);
    void setTitleColor(Color color) { titleColor_ = color; }
    Color titleColor() const { return titleColor_; }
    void setTitleOutline(Color color, float width);
    /// Of a button without a title: black, and 0 wide.
    Color titleOutlineColor() const;
    float titleOutlineWidth() const;

    std::string_view kind() const override { return "button"; }
    std::string_view shownText() const override { return getTitleText(); }
    std::string_view shownPicture() const override { return shownFace().name(); }
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    Widget* newOfSameKind() const override { return create(); }
    void copyFrom(const Widget& original) override;
    std::optional<Size> naturalSize() const override;

private:
    const Face& shownFace() const;
    Label& title();

    std::array<Face, 3> faces_;
    Handle<Label> title_; // made when first needed
    Color titleColor_;
    bool zooms_ = true;
};

} // namespace engine
