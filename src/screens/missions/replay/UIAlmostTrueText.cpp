/*
 * Lays a chapter's text out on a scrolling page, piece by piece, and reveals it by typing or
 * fading. setAMT picks the texts and a mode from the player's progress, then setContent starts two
 * timers: "lay" calls setSentence, which turns the front of words_ into placed widgets, and
 * "reveal" calls showSentence, which brings them into sight. The two meet in pending_, the queue
 * of widgets that are laid out but still to be revealed. touchUI ends the revealing, while the
 * laying out goes on without animation. The free functions in almosttrue do the arithmetic of line
 * breaks and scrolling.
 */
#include "screens/missions/replay/UIAlmostTrue.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "session/GameObjs.h"

#include <algorithm>

using namespace almosttrue;

namespace {

// How far the next line lies below when the text wraps; an explicit line break in the text drops
// twice as far, by kNewLine.
constexpr float kWrap = 30;
constexpr float kNewLine = 60;
constexpr float kFontSize = 22;
constexpr const char* kFont = "Cambria.ttf";
// A light blue, chosen by the letter r after a backslash.
constexpr engine::Color kRed{126, 195, 250};
constexpr engine::Color kPurple{216, 147, 255};
constexpr float kTypeSeconds = 0.05f;
constexpr float kFadeRevealSeconds = 1;
constexpr float kFadeSeconds = 0.8f;

bool sameColour(engine::Color a, engine::Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A later chapter passes whatever its step. With step 5 needed in chapter 3, chapter 4 at step 0
// passes, but chapter 3 at step 4 does not.
bool passed(const LevelProgress& progress, int chapter, int stepNeeded)
{
    return progress.chapterId > chapter || (progress.chapterId == chapter && progress.step >= stepNeeded);
}

} // namespace

namespace almosttrue {

// Walks UTF-8 by lead bytes, so that a cut never falls inside a character: two characters of "aéb"
// take 3 bytes. Asking for more characters than there are gives the size of the text, and a
// sequence broken off at the end is clamped to it.
std::size_t bytesOfCharacters(std::string_view text, std::size_t characters)
{
    std::size_t at = 0;
    for (std::size_t counted = 0; at < text.size() && counted < characters; ++counted) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        at = std::min(text.size(), at + length);
    }
    return at;
}

// Gives the bytes of the segment that go on the current line. The result is 0 when nothing fits
// behind text already on the line; the caller then moves to a new line and tries the same bytes
// again.
std::size_t cutSegment(std::string_view segment, float x, float width)
{
    const float room = kLineWidth - (x - kLineStart);
    // An estimate that spreads the measured width evenly over the bytes: if 40 bytes measure 400,
    // then 25 bytes count as 250.
    const auto widthOf = [&](std::size_t bytes) {
        return segment.empty() ? 0 : width * static_cast<float>(bytes) / static_cast<float>(segment.size());
    };
    if (widthOf(segment.size()) <= room)
        return segment.size();
    std::size_t length = segment.size();
    // Goes back from break to break until the rest fits. A break lies before a space or before a
    // multi-byte character, so that text without spaces can wrap too; the space itself goes to the
    // next line, where setSentence drops it.
    while (length > 0 && widthOf(length) > room) {
        std::size_t cut = length - 1;
        while (cut > 0 && segment[cut] != ' ' && !(static_cast<unsigned char>(segment[cut]) >= 0xC0))
            --cut;
        length = cut;
    }
    if (length > 0 || x > kLineStart)
        return length;
    // Nothing to break at, at the start of a line: as many whole characters as fit, and at least one.
    std::size_t characters = 1;
    // The first test ends the loop at the end of the segment, where one more character adds no
    // bytes.
    while (bytesOfCharacters(segment, characters + 1) > bytesOfCharacters(segment, characters) &&
           widthOf(bytesOfCharacters(segment, characters + 1)) <= room)
        ++characters;
    return bytesOfCharacters(segment, characters);
}

// Heights are measured upwards from the bottom of the inner container, with `top` the widget's
// upper edge. With inner 2000, shown 400, top 1500 and height 30, the bottom lies 525 below the
// container's top after the slack of 5, so the container goes to -1470. Nothing is returned when
// the widget already shows with the container at its top.
std::optional<float> scrollToShow(float inner, float shown, float top, float height)
{
    if (inner - 5 - top + height <= shown)
        return std::nullopt;
    // The inner container moves down by the widget's bottom, so that the bottom meets the view's.
    return std::clamp(height - top, std::min(0.0f, shown - inner), 0.0f);
}

} // namespace almosttrue

// Both lookups come before any change, so a wrong chapter leaves the page as it was. The first two
// texts go to the headings and the others are queued; a missing text ends the list but keeps those
// before it.
void UIAlmostTrue::setAMT(int chapter)
{
    const auto* record = TABLES::AMT::find(chapter);
    if (!record) {
        engine::log("Data Error: AMT id(%d) is wrong!", chapter);
        return;
    }
    const auto* schedule = TABLES::StorySchedule::find(record->schedule);
    if (!schedule) {
        engine::log("Data Error: storySchdule id(%d) is wrong!", int{record->schedule});
        return;
    }
    words_.clear();
    int taken = 0;
    for (const auto& step : schedule->steps) {
        // A 0 ends the list of steps.
        if (step == 0)
            break;
        const auto* word = TABLES::StoryWord::find(step);
        if (!word) {
            engine::log("Data Error: storyWord id(%d) is wrong!", int{step});
            break;
        }
        const std::string text(word->text.view());
        if (taken == 0)
            page_.setText("Word_1", text);
        else if (taken == 1)
            page_.setText("Word_2", text);
        else
            words_.push_back(text);
        ++taken;
    }
    const Player& player = GameObjs::player();
    const LevelInfo& levels = player.levelInfo();
    // The harder level type is asked first, since passing it opens the most text.
    mode_ = passed(levels.getLevelProgress(LevelType::Hell), chapter, record->stepNeeded)    ? Mode::All
            : passed(levels.getLevelProgress(LevelType::Elite), chapter, record->stepNeeded) ? Mode::Coloured
                                                                                             : Mode::Plain;
    // A text left half laid out or half revealed must not run on into this one.
    offset_ = 0;
    // pending_ points at children of text_, so it has to be emptied along with them.
    pending_.clear();
    typed_ = 0;
    place_ = {kLineStart, kFirstLine};
    colour_ = kDefault;
    animate_ = true;
    // During the reveal this frame takes the touches and the text cannot be scrolled; touchUI
    // turns both round.
    page_.find("Frame_101")->setTouchEnabled(true);
    timers().cancel("lay");
    timers().cancel("reveal");
    text_->removeAllChildren();
    text_->setDirection(engine::ScrollView::Direction::None);
    text_->setTouchEnabled(false);
    text_->setInnerContainerSize({text_->getContentSize().width, kTextHeight});
    text_->jumpToTop();
    last_ = nullptr;
    setContent();
}

void UIAlmostTrue::setContent()
{
    if (words_.empty())
        return;
    pending_.clear();
    typed_ = 0;
    setSentence();
    timers().every("lay", 0, [this] { setSentence(); });
    if (animate_) {
        showSentence();
        timers().every("reveal", mode_ == Mode::Coloured ? kFadeRevealSeconds : kTypeSeconds,
                       [this] { showSentence(); });
    }
}

// Which colours are laid out at all: the default alone, everything but purple, or everything.
bool UIAlmostTrue::allows(engine::Color colour) const
{
    switch (mode_) {
    case Mode::Plain: return sameColour(colour, kDefault);
    case Mode::Coloured: return !sameColour(colour, kPurple);
    case Mode::All: return true;
    }
    return false;
}

// Does one small piece of work a call: ends a text, takes in one mark, or lays one widget. offset_
// is the position in the front text, while place_ and colour_ carry over from text to text.
void UIAlmostTrue::setSentence()
{
    if (words_.empty()) {
        timers().cancel("lay");
        return;
    }
    const std::string& text = words_.front();
    if (offset_ >= text.size()) {
        offset_ = 0;
        // `text` refers to the element dropped here and must not be read after this.
        words_.pop_front();
        if (words_.empty()) {
            timers().cancel("lay");
            if (last_) {
                // Shifts everything so that the last line's top ends kWrap above the bottom. With
                // the last widget at 1700, 1670 is cut from the container and from every child's
                // height. A text that ran below 0 gives a negative spare, and the container grows
                // instead.
                const float spare = last_->getPositionY() - kWrap;
                for (const auto& child : text_->getChildren())
                    child->setPositionY(child->getPositionY() - spare);
                text_->setInnerContainerSize(
                    {text_->getInnerContainerSize().width, text_->getInnerContainerSize().height - spare});
                if (!animate_)
                    text_->jumpToTop();
            }
        }
        return;
    }
    if (text[offset_] == '\\') {
        const char mark = offset_ + 1 < text.size() ? text[offset_ + 1] : '\0';
        switch (mark) {
        case 'n': place_ = {kLineStart, place_.y - kNewLine}; break;
        case 'p': colour_ = kPurple; break;
        case 'r': colour_ = kRed; break;
        case 'w': colour_ = kDefault; break;
        // With an unknown mark just the backslash is dropped, and the letter after it is laid out
        // as text.
        default: ++offset_; return;
        }
        offset_ += 2;
        return;
    }
    const std::size_t end = std::min(text.find('\\', offset_), text.size());
    std::string_view segment = std::string_view(text).substr(offset_, end - offset_);
    // place_ stays put, so text that is left out leaves no gap on the line.
    if (!allows(colour_)) {
        offset_ = end;
        return;
    }
    // The exact comparison works because a new line sets x to this very constant. offset_ moves
    // along with the segment, or the kept bytes would be counted from the wrong place.
    if (place_.x == kLineStart && segment.starts_with(' ')) {
        segment.remove_prefix(1);
        ++offset_;
        if (segment.empty())
            return;
    }
    // Made with the whole segment first, because cutSegment needs its full width.
    auto* widget = engine::Text::create(segment, kFont, kFontSize);
    // The position is the upper left corner, which keepInView counts on when it passes it as the
    // top.
    widget->setAnchorPoint({0, 1});
    widget->setColor(colour_);
    widget->setPosition(place_);
    const std::size_t kept = cutSegment(segment, place_.x, widget->getContentSize().width);
    const bool cut = kept < segment.size();
    if (cut)
        widget->setText(segment.substr(0, kept));
    text_->addChild(widget);
    last_ = widget;
    if (cut)
        place_ = {kLineStart, place_.y - kWrap};
    else
        place_.x += widget->getContentSize().width;
    offset_ += kept;
    if (!animate_)
        return;
    // A copy, since `segment` looks into a text that leaves words_ when it is laid out, maybe long
    // before its reveal.
    const std::string shown(segment.substr(0, kept));
    switch (mode_) {
    case Mode::Plain:
        pending_.push_back({widget, shown, colour_});
        widget->setText("");
        break;
    case Mode::Coloured:
        widget->setOpacity(0);
        pending_.push_back({widget, shown, colour_});
        break;
    case Mode::All:
        if (sameColour(colour_, kPurple)) {
            pending_.push_back({widget, shown, colour_});
            widget->setText("");
        } else {
            // This fade starts as soon as the piece is laid out and does not wait for purple text
            // still being typed.
            widget->setOpacity(0);
            widget->runAction(engine::act::fadeIn(kFadeSeconds));
            keepInView(*widget);
        }
        break;
    }
}

// Works on the front of pending_ alone, one character or one fade a call, so the pieces that are
// queued appear in reading order.
void UIAlmostTrue::showSentence()
{
    if (pending_.empty())
        return;
    TextItem& item = pending_.front();
    // Kept apart because `item` is gone after the pop, while the scrolling below still needs the
    // widget.
    engine::Text* widget = item.widget;
    // Left by a segment of which nothing fitted on its line.
    if (item.text.empty()) {
        pending_.pop_front();
        return;
    }
    if (mode_ == Mode::Plain || (mode_ == Mode::All && sameColour(item.colour, kPurple))) {
        ++typed_;
        const std::size_t bytes = bytesOfCharacters(item.text, typed_);
        widget->setText(std::string_view(item.text).substr(0, bytes));
        if (bytes >= item.text.size()) {
            pending_.pop_front();
            typed_ = 0;
        }
    } else {
        widget->runAction(engine::act::fadeIn(kFadeSeconds));
        pending_.pop_front();
    }
    keepInView(*widget);
}

void UIAlmostTrue::keepInView(const engine::Text& widget)
{
    if (const auto position = scrollToShow(text_->getInnerContainerSize().height, text_->getContentSize().height,
                                           widget.getPositionY(), widget.getContentSize().height))
        text_->setInnerContainerPosition({0, *position});
}

void UIAlmostTrue::touchUI()
{
    page_.find("Frame_101")->setTouchEnabled(false);
    text_->setDirection(engine::ScrollView::Direction::Vertical);
    text_->setTouchEnabled(true);
    animate_ = false;
    timers().cancel("reveal");
    for (const auto& child : text_->getChildren()) {
        // A fade still running would go on changing the opacity set next.
        child->stopAllActions();
        child->setOpacity(255);
    }
    // Typed widgets hold just the part shown so far, so their full text is put back from the
    // queue.
    for (const TextItem& item : pending_)
        item.widget->setText(item.text);
    pending_.clear();
    typed_ = 0;
}
