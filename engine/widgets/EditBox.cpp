/*
 * Adds editing sessions, prompts and delegate calls to a text field. notify opens a session when
 * the keyboard attaches and closes it when the keyboard detaches, before it tells the delegate. A
 * session listens for touches elsewhere and, if the box is hidden, shows a strip with a second
 * EditBox that echoes the text through fitToLabel. Delegate calls may change or remove the box, so
 * the code around them holds a handle to it.
 */
#include "engine/widgets/EditBox.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Layout.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr float kPadding = 5;
constexpr float kStripHeight = 72;
constexpr float kStripMargin = 12;
constexpr float kStripFontSize = 28;
constexpr Color kStripColor{24, 24, 32, 240};
constexpr int kAheadOfTheScene = -100;

} // namespace

EditBox* EditBox::create(Size size, std::string_view background, PictureSource source)
{
    auto* box = make<EditBox>();
    box->setContentSize(size);
    box->background_.load(background, source);
    return box;
}

void EditBox::setFont(std::string_view name, float size)
{
    setFontName(name);
    setFontSize(size);
}

void EditBox::setText(std::string_view text)
{
    // Any text set from code counts as real at first; reportChange marks it as a prompt afterwards
    // if it is one.
    showsPrompt_ = false;
    TextField::setText(text);
}

void EditBox::insertText(std::string_view text)
{
    const std::string_view allowed = inputMode_ == InputMode::Decimal ? "0123456789.-" : "0123456789";
    const bool isNumber = inputMode_ == InputMode::Numeric || inputMode_ == InputMode::Decimal;
    // One refused character turns the whole insertion away: "12a" adds nothing in Numeric mode.
    if (isNumber && text.find_first_not_of(allowed) != std::string_view::npos)
        return;
    if (showsPrompt_)
        setText({});
    TextField::insertText(text);
}

void EditBox::deleteBackward()
{
    if (!showsPrompt_)
        TextField::deleteBackward();
}

void EditBox::submit()
{
    // The delegate may drop the box when the editing ends. The handle keeps it alive until this
    // returns, and a box that has lost its parent sends no editBoxReturn.
    const Handle<EditBox> self = this;
    detachKeyboard();
    if (delegate_ && getParent())
        delegate_->editBoxReturn(this);
}

void EditBox::notify(Event event)
{
    const Handle<EditBox> self = this;
    if (event == Event::Attached)
        beginSession();
    else if (event == Event::Detached)
        endSession();
    if (!delegate_)
        return;

    if (event == Event::Attached)
        delegate_->editBoxEditingDidBegin(this);
    else if (event == Event::Detached)
        delegate_->editBoxEditingDidEnd(this);
    else
        reportChange();
}

void EditBox::reportChange()
{
    // A copy, because the delegate may call setText while it still holds this reference, and the
    // next test needs the text as it was typed.
    const std::string typed = getText();
    delegate_->editBoxTextChanged(this, typed);
    showsPrompt_ = typed.empty() && !getText().empty();
}

void EditBox::beginSession()
{
    // Set up before the early return below, so a visible box also closes at a touch elsewhere. The
    // callback captures this, and endSession takes the listener away, at the latest in the
    // destructor.
    touchesElsewhere_ = input().addListener(kAheadOfTheScene);
    touchesElsewhere_->onTouchBegan = [this](const Touch& touch) {
        if (!canBeTouchedAt(touch.position) && !(echo_ && echo_->hitTest(touch.position)))
            detachKeyboard();
        return false;
    };

    Scene* scene = director().runningScene();
    if (isShown() || !scene)
        return;
    const Rect screen = viewport().visibleRect();
    Layout* strip = Layout::create({screen.size.width, kStripHeight});
    strip->setPosition(screen.origin);
    strip->setBackgroundColor(kStripColor);
    strip->setTouchEnabled(true);
    scene->addChild(strip, std::numeric_limits<int>::max());
    strip_ = strip;

    echo_ = create({screen.size.width - 2 * kStripMargin, kStripHeight});
    echo_->setFont(getFontName(), kStripFontSize);
    echo_->setTouchEnabled(false);
    echo_->setPosition(strip->getContentSize().centre());
    strip->addChild(echo_);
    fitToLabel();
}

void EditBox::endSession()
{
    // Each member is emptied before its object is removed, so a repeated call does nothing. That
    // matters because notify, onExit and the destructor all come here.
    if (const Handle<Listener> listener = std::exchange(touchesElsewhere_, {}))
        input().removeListener(listener);
    if (const Handle<Node> strip = std::exchange(strip_, {}))
        strip->removeFromParent();
    echo_.reset();
}

// The box keeps its size, whatever the text.
void EditBox::fitToLabel()
{
    // The echo has no echo of its own, so its own call stops here.
    if (!echo_)
        return;
    echo_->setPlaceholder(shownText());
    echo_->setText(showsPlaceholder() ? std::string_view() : shownText());
}

void EditBox::onExit()
{
    TextField::onExit();
    endSession();
}

// A text that is too long shows its end.
void EditBox::draw(Renderer& renderer, const Transform& world)
{
    const Size size = getContentSize();
    const Size text = label().getContentSize();
    background_.draw(renderer, world, *this, {{0, 0}, size}, {.nineSlice = true});

    // Text 250 wide in a box of 200 overflows by 250 + 10 - 200 = 60 and starts at 5 - 60 = -55,
    // so it ends at 195, the padding short of the edge. A placeholder shows its beginning instead.
    const float overflow = std::max(0.f, text.width + 2 * kPadding - size.width);
    const Vec2 corner(kPadding - (showsPlaceholder() ? 0 : overflow), (size.height - text.height) / 2);
    // Cuts at the sides but not through tall letters: text 40 high in a box of 30 starts at y =
    // -5, and the scissor covers -5 to 35.
    renderer.pushScissor(world, {0, std::min(0.f, corner.y), size.width, std::max(size.height, text.height)});
    drawTyping(renderer, world, corner, showsPlaceholder() ? placeholderColor_ : fontColor_);
    renderer.popScissor();
}

} // namespace engine
