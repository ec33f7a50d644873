/*
 * Creates, styles and places the widgets of the preview's pages. The builders for labels, fields,
 * buttons and lists pass their result to putAt, which anchors it by its top-left corner and adds
 * it to the page, so callers give positions measured downward from the page's top. addEntry fills
 * a list instead of a page, and leadingNumber turns the text of fields and titles back into ids.
 */
#include "tools/preview/PreviewWidgets.h"

#include "engine/widgets/Layout.h"
#include "tools/preview/BattlePosPreview.h"

#include <charconv>

using namespace engine;

namespace preview {

namespace {

constexpr float kButtonTitleSize = 14; // "Reload BattlePos" fits its button
constexpr float kEntryTitleSize = 12;  // most effect names fit a list 103 points wide

} // namespace

Vec2 pagePoint(Vec2 fromTop)
{
    return BattlePosPreview::toOptionLayerSpace(fromTop);
}

Text* label(Node* page, Vec2 fromTop, std::string_view text, float size, Color colour)
{
    Text* made = putAt(Text::create(text, kFont, size), page, fromTop);
    made->setColor(colour);
    return made;
}

TextField* field(Node* page, Vec2 fromTop, std::string_view placeholder, float size, Color colour)
{
    TextField* made = putAt(TextField::create(placeholder, kFont, size), page, fromTop);
    // Five digits hold the largest 16-bit id, 65535. A larger entry such as 99999 still fits and
    // is cut by leadingNumber to 34463.
    made->setMaxLength(5);
    made->setColor(colour);
    return made;
}

Button* button(Node* page, Vec2 fromTop, std::string_view normal, std::string_view pressed, std::string_view title,
               std::function<void(Widget*, TouchPhase)> handler)
{
    Button* made = Button::create();
    made->loadTextures(normal, pressed, {}, PictureSource::File);
    made->setTitleText(title);
    made->setTitleFontName(kFont);
    made->setTitleFontSize(kButtonTitleSize);
    made->addTouchEventListener(std::move(handler));
    return putAt(made, page, fromTop);
}

ListView* list(Node* page, Vec2 fromTop, Size size, bool horizontal, bool hidden)
{
    ListView* made = ListView::create();
    made->setDirection(horizontal ? ScrollView::Direction::Horizontal : ScrollView::Direction::Vertical);
    made->setTouchEnabled(true);
    made->setBounceEnabled(true);
    made->setBackgroundImage("button_p.pkm", PictureSource::File);
    made->setScale9Enabled(true);
    made->setContentSize(size);
    made->setItemsMargin(0);
    made->setVisible(!hidden);
    // A list that starts hidden is a pop-up; z 1 draws it over the widgets that the other builders
    // add at z 0.
    return putAt(made, page, fromTop, hidden ? 1 : 0);
}

void addEntry(ListView* list, std::string_view picture, std::string_view title, Color colour,
              std::function<void(Widget*, TouchPhase)> handler)
{
    Button* entry = Button::create(picture, PictureSource::File);
    entry->setTitleText(title);
    entry->setTitleFontName(kFont);
    entry->setTitleFontSize(kEntryTitleSize);
    entry->setTitleOutline(kBlack, 1); // the entry's colour tints its title too
    entry->setColor(colour);
    entry->addTouchEventListener(std::move(handler));
    Layout* box = Layout::create(entry->getContentSize());
    entry->setPosition(box->getContentSize().asVec2() / 2.0f);
    box->addChild(entry);
    // Entries are appended, so an entry's index equals the position of its value in the caller's
    // vector. The selection handlers look values up by that index.
    list->addItem(box);
}

std::uint16_t leadingNumber(std::string_view text)
{
    std::uint64_t value = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9')
            break;
        // Masking to 32 bits after each digit keeps the 64-bit product from overflowing on long
        // input and leaves the low 16 bits correct. "70000" returns 4464, and "12ab" stops at the
        // letter and returns 12.
        value = (value * 10 + static_cast<std::uint64_t>(digit - '0')) & 0xFFFFFFFF;
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace preview
