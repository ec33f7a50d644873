/*
 * Keeps a label, a hidden panel and a vector of rows, where a row's place in the vector is its
 * index. Tapping a row selects it, closes the panel and then tells the owner. The first list
 * toggles its panel from a listener that lets the touch pass on; the second does so by a tap on
 * itself, and lays out its scrolling panel again after each added row.
 */
#include "ui/widgets/DropDownLists.h"

#include "ui/screen/Controls.h"
#include "ui/widgets/Pieces.h"

using namespace engine;

namespace {

constexpr Color kRowTint{255, 235, 184};
constexpr Color kSelectedRowTint{255, 235, 141};
constexpr float kRowOverlap = 7;

constexpr float kButtonHeight = 80;
constexpr float kExtraButtonWidth = 20;
constexpr float kExtraPanelWidth = 60;
constexpr float kPanelMargin = 16;
constexpr float kMostRowsShown = 5.5f;

template <class Picture>
Picture* stretched(Picture* widget, std::string_view frame, Vec2 cap, Size size)
{
    setPicture(widget, frame);
    widget->setCapInsets({cap, {1, 1}});
    widget->setContentSize(size);
    return widget;
}

void addLabel(Node* parent, Text* label)
{
    label->setColor(kBlack);
    addAt(parent, anchored(label, {0, 0.5f}), {20, parent->getContentSize().height / 2});
}

} // namespace

DropDownBase::DropDownBase(Text* label, Size rowSize) : label_(label)
{
    setAnchorPoint({0, 0});
    setContentSize(rowSize);
    addChild(hidden(panel_));
    addLabel(this, label);
}

// Changes label and marks but does not call `chosen_`; only a tap on a row does.
void DropDownBase::setSelectedIndex(int index)
{
    if (index < 0 || index >= std::ssize(rows_))
        return;
    selected_ = index;
    label_->setText(rows_[index].label->getText());
    // Rows are compared by address, as two of them may carry the same text.
    for (const DropDownItem& row : rows_)
        markRow(row, &row == &rows_[index]);
}

void DropDownBase::addRow(DropDownItem row, Widget* button)
{
    // The index is taken before the row is pushed, so it is the place the row will get.
    onTap(button, [this, index = static_cast<int>(rows_.size())] {
        setSelectedIndex(index);
        panel_->setVisible(false);
        // Called through a copy, last of all, so that a handler may set another one while it runs.
        if (const Chosen chosen = chosen_)
            chosen(index);
    });
    rows_.push_back(row);
    // New rows start unmarked, row 0 too, though the selected index is 0 from the start.
    markRow(row, false);
}

namespace CustomDropDownListBox {

DropDownList::DropDownList(Text* label, Size rowSize) : DropDownBase(label, rowSize)
{
    panel_->setPosition({0, rowSize.height / 2});
    // It only looks on, so that the widgets below get the same touch.
    addListener()->onTouchBegan = [this](const Touch& touch) {
        if (isShown() && hitTest(touch.position))
            setMainMenuVisible(!isMainMenuVisible());
        return false;
    };
}

void DropDownList::addItem(Text* label)
{
    const Size size = getContentSize();
    ImageView* row = stretched(anchored(makeImage(), {0, 0.5f}), "Frame_037_2.pkm", {25, 25}, size);
    // The panel's origin is at half the label's height, so with rows 40 high the centres lie 33,
    // 66 and so on below the label's centre.
    addAt(panel_, row, {0, -static_cast<float>(rows_.size() + 1) * (size.height - kRowOverlap)});
    addLabel(row, label);
    addRow({label, row}, row);
}

void DropDownList::markRow(const DropDownItem& row, bool selected)
{
    row.mark->setColor(selected ? kSelectedRowTint : kRowTint);
}

} // namespace CustomDropDownListBox

UIDownList::UIDownList(Text* label, Size rowSize)
    : DropDownBase(label, rowSize),
      background_(addAt(panel_, stretched(anchored(makeImage(), {0, 0}), "Frame_105.pkm", {30, 30}, {}), {0, 0})),
      arrow_(addAt(panel_, anchored(makeImage("UI_000_098.pkm"), {0.5f, 0}), {0, 0})),
      scroll_(addAt(panel_, ScrollView::create(), {0, kPanelMargin}))
{
    anchored(panel_, {0, 1})->setPosition({-15, -20});
    panel_->setLocalZOrder(1); // over the label, which this list adds first
    onTap(this, [this] { toggle(); });
}

void UIDownList::toggle()
{
    if (rows_.empty())
        return;
    // The owner hears of the panel only through this tap; closing it by choosing a row or by
    // setDownListVisible does not call `toggled_`.
    setDownListVisible(!panel_->isVisible());
    if (const auto toggled = toggled_)
        toggled(panel_->isVisible());
}

void UIDownList::addItem(Text* label)
{
    const Size size(getContentSize().width + kExtraButtonWidth, kButtonHeight);
    Button* button = stretched(Button::create(), "FrameBtn_054.pkm", {55, 40}, size);
    ImageView* highlight =
        stretched(makeImage({}, 2), "UI_058_005.pkm", {25, 20}, {(size.width + 10) / 2, (size.height + 10) / 2});
    highlight->setColor({161, 255, 255});

    // Label, button and highlight share the row number as their tag, from which layRows finds
    // their height. Their z orders put the label over the button and the highlight beneath it.
    const int row = static_cast<int>(rows_.size());
    scroll_->addChild(anchored(label, {0.5f, 0.5f}), 10, row);
    scroll_->addChild(button, 5, row);
    scroll_->addChild(highlight, 1, row);
    addRow({label, highlight}, button);
    // Must come after addRow, because the layout is sized by the number of rows.
    layRows();
}

void UIDownList::layRows()
{
    const Size inner(getContentSize().width + kExtraPanelWidth, kButtonHeight * static_cast<float>(rows_.size()));
    // Five rows make 400 and fit; six make 480, of which 440 show, and the rest is reached by
    // scrolling.
    const float shownHeight = std::min(inner.height, kButtonHeight * kMostRowsShown);
    const Size panel(inner.width, shownHeight + 2 * kPanelMargin);
    panel_->setContentSize(panel);
    background_->setContentSize(panel);
    arrow_->setPosition({getContentSize().width, panel.height - 10});
    scroll_->setContentSize({inner.width, shownHeight});
    scroll_->setInnerContainerSize(inner);
    scroll_->jumpToTop();
    // Heights count from the bottom, so a new row shifts all earlier ones. With three rows the
    // inner height is 240, and the centres are at 200, 120 and 40.
    for (Node* part : scroll_->getChildren())
        part->setPosition(
            {inner.width / 2, inner.height - kButtonHeight * (static_cast<float>(part->getTag()) + 0.5f)});
}
