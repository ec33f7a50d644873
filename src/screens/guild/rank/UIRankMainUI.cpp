/*
 * Builds a scrolling menu in which each row has a picture, a name and a button that runs the
 * entry's action. addIcon stores an entry and sets a timer; each tick of setIcon makes the row for
 * the next entry, fills it and moves filled_ on, until all entries have rows and the timer is
 * cancelled. Rows and entries share one index, which the button's callback captures as well.
 * Entries may be added after the timer has stopped, as addIcon sets it again.
 */
#include "screens/guild/rank/UIRankMainUI.h"

using namespace engine;

namespace {

enum class Word { Go = 55001 };

constexpr float kRowHeight = 130;
constexpr int kFewRows = 3;

// Only the insets' inner part stretches, so the frame's edges keep their shape at the given size.
ImageView* slicedPicture(std::string_view frame, Size size, Rect insets, Vec2 anchor)
{
    auto* image = ImageView::create();
    setPicture(image, frame);
    image->setCapInsets(insets);
    image->setContentSize(size);
    image->setAnchorPoint(anchor);
    return image;
}

} // namespace

UIRankMainUI::UIRankMainUI() : View("GUI/UI_Rank/RankMainUI.ExportJson"), list_(find<ScrollView>("ScrollView"))
{
    blockTouches();
    list_->setTouchEnabled(true);
    list_->setClippingEnabled(true);
    loadPictures({"UI_000_049", "Frame_070"});
}

void UIRankMainUI::addIcon(IconData entry)
{
    entries_.push_back(std::move(entry));
    timers().every("rows", 0, [this] { setIcon(); });
}

void UIRankMainUI::setIcon()
{
    const int count = static_cast<int>(entries_.size());
    if (filled_ >= count)
        return timers().cancel("rows");
    const float needed = static_cast<float>(count) * kRowHeight;
    const float inner = list_->getInnerContainerSize().height;
    // Rows are placed from the bottom of the inner container, so when it grows those already built
    // must rise by the same amount to stay at the top. With an inner height of 450, a fourth entry
    // needs 520: the first row goes from 320 to 390, which is 520 - 130.
    if (count > kFewRows && needed > inner) {
        for (const Icon& row : rows_)
            for (Node* part :
                 std::initializer_list<Node*>{row.background, row.nameFrame, row.icon, row.go, row.name, row.caption})
                part->setPositionY(part->getPositionY() + needed - inner);
        list_->setInnerContainerSize({list_->getInnerContainerSize().width, needed});
    }
    const int i = filled_;
    if (i >= std::ssize(rows_)) {
        // The row's lower edge; the background is anchored there and the other parts stand near
        // its middle, 65 higher.
        const float y = list_->getInnerContainerSize().height - static_cast<float>(i + 1) * kRowHeight;
        Icon row{
            .background = slicedPicture("Frame_050_1.pkm", {590, 130}, {60, 60, 1, 1}, {0, 0}),
            .nameFrame = slicedPicture("Frame_037_1.pkm", {280, 55}, {140, 25, 1, 1}, {0, 0.5f}),
            .icon = ImageView::create(),
            .go = Button::create(),
            .name = Text::create({}, "Cambria.ttf", 24),
            .caption = Text::create(ToWordString(Word::Go), "BernardMTCondensed.ttf", 20),
        };
        row.background->setPosition({12, y});
        row.nameFrame->setPosition({138, y + 65});
        setPicture(row.icon, "UI_059_006_3.pkm");
        row.icon->setScale(0.8f);
        row.icon->setPosition({85, y + 69});
        row.go->loadTextures("FrameBtn_054.pkm", "FrameBtn_054.pkm", "FrameBtn_054.pkm", PictureSource::Sheet);
        row.go->setPosition({497, y + 64});
        onTap(row.go, [this, i] { touchGoBtn(i); });
        row.name->setAnchorPoint({0, 0.5f});
        row.name->setHorizontalAlignment(TextAlign::Left);
        row.name->setVerticalAlignment(VerticalAlign::Centre);
        row.name->setColor(kBlack);
        row.name->setPosition({152, y + 65});
        row.caption->setScaleX(1.2f);
        row.caption->setPosition({497, y + 64});
        // Rising order puts the name over its frame and the caption over the button.
        int z = 0;
        for (Node* part :
             std::initializer_list<Node*>{row.background, row.nameFrame, row.icon, row.go, row.name, row.caption})
            list_->addChild(part, z++);
        rows_.push_back(row);
    }
    setIconData(i);
    ++filled_;
}

void UIRankMainUI::setIconData(int i)
{
    rows_[i].name->setText(entries_[i].name);
    setPicture(rows_[i].icon, entries_[i].picture);
}

void UIRankMainUI::touchGoBtn(int row)
{
    // An entry without an action still has its button, but a touch on it does nothing.
    if (row < std::ssize(entries_) && entries_[row].action)
        entries_[row].action();
}
