// A widget that shows text in the pictures of a ".fnt" font, or in an outline face where the font falls short.
#pragma once

#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

class BitmapText : public Widget {
public:
    static BitmapText* create(std::string_view text = {}, std::string_view fontFile = {});

    /// False, changing nothing, when the font cannot be read.
    bool setFontFile(std::string_view file);
    void setText(std::string_view text);
    const std::string& getText() const { return label_->text(); }
    const std::string& getFontFile() const { return label_->fontFile(); }
    /// A width above 0 wraps the text; a side of 0 follows the text.
    void setTextAreaSize(Size area);
    void setHorizontalAlignment(TextAlign align);
    void setVerticalAlignment(VerticalAlign align);

    std::string_view kind() const override { return "bitmapText"; }
    std::string_view shownText() const override { return getText(); }
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    Widget* newOfSameKind() const override;
    std::optional<Size> naturalSize() const override { return shownLabel().getContentSize(); }

private:
    /// A text with a character that the font lacks is written whole in the default outline face instead, so that
    /// none of it is lost, as in another language's names.
    void checkCoverage();
    const Node& shownLabel() const;

    // Quiet about the characters its font lacks, which the stand-in writes.
    Handle<BitmapLabel> label_ = [] {
        Handle<BitmapLabel> label = BitmapLabel::create();
        label->setReportsMissingGlyphs(false);
        return label;
    }();
    Handle<Label> standIn_; // null while the font has every character
};

} // namespace engine
