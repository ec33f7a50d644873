// The story book: the opening story again, each chapter's hidden text, and the dialogue of its stages once more.
#pragma once

#include "ui/screen/Screen.h"

#include <optional>
#include <string>
#include <string_view>

class UIAlmostTrue;

namespace uicontroler {

class CUIAlmostTrue final : public Screen<CUIAlmostTrue, UIAlmostTrue, eUIName::AlmostTrue, HalfMiddleLayerCUI> {
public:
    CUIAlmostTrue() { settings().exit = UIAnimation::None; }

    /// The chapters with ids 1, 2, 3... up to the first that is missing.
    static int getChapterCnt();

    /// Also each opening of the kept book: the list is made again and the guide is asked.
    void reloadUIData() override;
    void touchCloseBtnEvent() { closeUI(); }

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler

namespace almosttrue {

inline constexpr float kLineWidth = 484;
inline constexpr float kLineStart = 6;

/// Where a segment that does not fit the rest of its line is cut: the bytes that stay on this line. The width of
/// a part is estimated from its share of the bytes. At the start of a line a segment with no space or character
/// boundary to cut at is cut between characters, so that every line takes at least one.
std::size_t cutSegment(std::string_view segment, float x, float width);

/// Where the text's inner container stands so that a widget whose top edge is at `top` ends at the view's bottom;
/// nothing when the widget lies within the first view of the text.
std::optional<float> scrollToShow(float inner, float shown, float top, float height);

/// The bytes of the first n characters, counted in UTF-8.
std::size_t bytesOfCharacters(std::string_view text, std::size_t characters);

} // namespace almosttrue
