/*
 * Builds long texts out of many small Text children of a container, placed by a pen that starts at
 * the origin and goes down into negative y. The numbered list writes markers and wrapped bodies in
 * turn, then lifts all of them by the height used. Coded text is eaten from the front, either one
 * code by `obey` or one run up to the next backslash by `show`; both return the bytes used, and
 * the loop ends when the text is gone or the pen is too low.
 */
#include "ui/text/TextManager.h"

#include "data/text/Words.h"
#include "engine/base/Utf8.h"
#include "engine/widgets/Text.h"
#include "ui/text/TextFitting.h"

namespace {

using namespace engine;

struct Pen {
    Node* container;
    Color color;
    float fontSize;
    std::string_view font;
    Vec2 position{0, 0};

    Text* write(std::string_view text) const
    {
        // Anchored at its top left, a piece hangs from the pen, so pieces of different heights
        // share a top edge until alignBottoms moves them.
        Text* piece = Text::create(text, font, fontSize);
        piece->setAnchorPoint({0, 1});
        piece->setPosition(position);
        piece->setColor(color);
        container->addChild(piece, 0, static_cast<int>(container->getChildren().size()));
        return piece;
    }
};

class CodedText {
public:
    CodedText(Pen pen, float width, const CodeColors& codes, CodeReading reading)
        : pen_(pen), width_(width), codes_(codes), reading_(reading)
    {}

    float depth() const { return -pen_.position.y; }

    /// Both return how many bytes they have used.
    std::size_t obey(std::string_view code, bool opensText)
    {
        // A backslash that ends the text has no letter; the zero matches no code and falls through
        // to the last return.
        const char letter = code.size() > 1 ? code[1] : '\0';
        if (letter == 'n') {
            if (!(opensText && reading_.skipsOpeningBreak))
                breakLine();
            // A skipped break still uses up its two bytes.
            return 2;
        }
        if (letter == 's') {
            if (const int size = ::stoi(code.substr(2, 2)); size > 0)
                pen_.fontSize = static_cast<float>(size);
            return std::min<std::size_t>(4, code.size());
        }
        for (const auto& [known, color] :
             {std::pair{'b', codes_.blue}, {'y', codes_.yellow}, {'r', codes_.red}, {'w', codes_.white}})
            if (letter == known) {
                pen_.color = color;
                return 2;
            }
        // Using one byte drops just the backslash, so the letter opens the next run and is shown
        // as plain text.
        return reading_.hidesUnknownLetters ? std::min<std::size_t>(2, code.size()) : 1;
    }

    // Writes the whole run first, since its width is known only from a piece in the pen's font,
    // then cuts it to what fits. It may return 0 when nothing fits behind earlier pieces; the
    // break then puts the pen at x 0, where at least one character is taken, so the caller's loop
    // moves on.
    std::size_t show(std::string_view text)
    {
        Text* piece = pen_.write(text);
        const std::string_view shown = shortenToFit(*piece, text);
        piece->setText(shown);
        alignBottoms(*piece);
        if (shown.size() < text.size())
            breakLine();
        else
            pen_.position.x += piece->getContentSize().width;
        return shown.size();
    }

private:
    std::string_view shortenToFit(const Text& piece, std::string_view text) const
    {
        const TextRuler ruler(piece);
        std::string_view shown = text;
        // Each cut is shorter than the text before it, so this ends, and the cut that stays is the
        // longest one that fits.
        while (pen_.position.x + ruler.widthOf(shown) > width_) {
            const std::size_t cut = lastBreakIn(shown);
            if (cut == 0)
                // A word that is wider than a whole line, as any Chinese text is, would wait for ever.
                return pen_.position.x == 0 ? ruler.beginningWithin(shown, width_, 1) : std::string_view();
            shown = shown.substr(0, cut);
        }
        return shown;
    }

    /// Where the text can break last before its end: after a space that does not open it (or does, where the reading
    /// allows) or, where the reading allows, before a letter of more than one byte. 0 when it cannot.
    std::size_t lastBreakIn(std::string_view text) const
    {
        // For "ab cd" the space at 2 gives 3, so "ab " stays on the line and "cd" goes to the
        // next. The end itself is no break, or the caller would get the same text back. With an
        // empty text the start value wraps round, and the upper bound stops the loop.
        for (std::size_t cut = text.size() - 1; cut >= 1 && cut < text.size(); --cut) {
            if ((cut >= 2 || reading_.breaksAfterAnOpeningSpace) && text[cut - 1] == ' ')
                return cut;
            if (reading_.breaksBeforeWideLetters && utf8::opensWideCharacter(text[cut]))
                return cut;
        }
        return 0;
    }

    void alignBottoms(Text& piece)
    {
        const float height = piece.getContentSize().height;
        // Lowers shorter pieces to the bottom of a taller newcomer: if that one hangs at -30 and
        // is 24 high, an earlier piece 20 high goes to -34.
        for (Text* earlier : line_)
            if (earlier->getContentSize().height < height)
                earlier->setPositionY(piece.getPositionY() - height + earlier->getContentSize().height);
        line_.push_back(&piece);
    }

    void breakLine()
    {
        pen_.position = {0, pen_.position.y - reading_.linePitch};
        // Pieces of a finished line must not move when a taller one comes on the next.
        line_.clear();
    }

    Pen pen_;
    float width_;
    CodeColors codes_;
    CodeReading reading_;
    std::vector<Text*> line_;
};

} // namespace

void TextManager::setTextByRule1(Node* container, std::string_view text, float width, Color color, float fontSize,
                                 std::string_view font)
{
    if (!container || text.empty() || width <= 0)
        return;
    container->setAnchorPoint({0, 1});
    Pen pen{container, color, fontSize, font};
    float bodyWidth = std::trunc(width);

    // In "1. ab2. cd" the marker "1. " stands at 0, so the body is empty and the marker is
    // written; then "2. " is sought and "ab" becomes the body before it. Text ahead of the first
    // marker gets the full width.
    for (int number = 1; !text.empty();) {
        const std::string marker = fmt::format("{}. ", number);
        const std::string_view body = text.substr(0, text.find(marker));
        if (body.empty()) {
            const float indent = pen.write(marker)->getContentSize().width;
            pen.position.x += indent;
            bodyWidth = std::trunc(width - indent);
            ++number;
        } else {
            Text* piece = pen.write(body);
            piece->setTextAreaSize({bodyWidth, 0});
            // Only a body moves the pen down, by its wrapped height, and back to the left edge for
            // the next marker.
            pen.position = {0, pen.position.y - piece->getContentSize().height};
        }
        text.remove_prefix(body.empty() ? marker.size() : body.size());
    }

    const float height = -pen.position.y;
    container->setContentSize({width, height});
    // The pieces were hung below the origin; lifting them by the height puts them inside the
    // container's box. This moves all children, also those it held before the call.
    for (Node* piece : container->getChildren())
        piece->setPositionY(piece->getPositionY() + height);
}

std::string TextManager::setTextByRule2(Node* container, std::string_view text, Size area, Color color, float fontSize,
                                        std::string_view font, const CodeColors& codes, CodeReading reading)
{
    if (!container || area.width <= 0 || area.height <= 0)
        return std::string(text);

    CodedText page({container, color, fontSize, font}, area.width, codes, reading);
    const char* const start = text.data();
    while (!text.empty()) {
        const bool isCode = text.front() == '\\';
        // Only a break at the very first byte counts as opening the text; after a colour code it
        // no longer does.
        const std::string_view rest =
            text.substr(isCode ? page.obey(text, text.data() == start) : page.show(text.substr(0, text.find('\\'))));
        // The depth is that of the current line's top. With a height of 60 and a pitch of 30,
        // lines at 0, 30 and 60 are written and the break to 90 stops. A break that stops the page
        // is handed back with the rest, but a colour or size set earlier is not: the next call
        // starts from its own arguments.
        if (page.depth() > area.height)
            // A page too low for two lines would otherwise stop at the same line break every time.
            return std::string(isCode && area.height >= reading.linePitch ? text : rest);
        text = rest;
    }
    return {};
}
