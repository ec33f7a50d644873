// A box whose mark a tap switches on and off.
#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

class CheckBox : public PictureWidget {
public:
    /// Called after a tap has changed the state, not when code has.
    using Handler = std::function<void(CheckBox* sender, bool selected)>;

    /// Only the box and the mark are needed.
    struct Pictures {
        std::string_view box, pressedBox, mark, disabledBox, disabledMark;
    };

    CheckBox();
    static CheckBox* create() { return make<CheckBox>(); }

    void loadTextures(const Pictures& pictures, PictureSource source);
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(Handler handler) { handler_ = std::move(handler); }

    std::string_view kind() const override { return "checkBox"; }
    std::string_view shownPicture() const override { return (selected_ ? faces_.mark : faces_.box).name(); }
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    Widget* newOfSameKind() const override { return create(); }
    void copyFrom(const Widget& original) override;
    std::optional<Size> naturalSize() const override { return faces_.box.size(); }
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    struct Faces {
        Face box, pressedBox, mark, disabledBox, disabledMark;
    };

    Faces faces_;
    Handler handler_;
    bool selected_ = false;
};

} // namespace engine
