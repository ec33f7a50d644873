/*
 * Builds a button and its label as two siblings under one parent, so each change of visibility or
 * opacity has to reach both. Showing works through visibility, vanishing and fading through
 * opacity and touch, so a pair hidden by setShown(false) stays hidden through fadeIn.
 */
#include "screens/hero/summon/SkipButton.h"

#include "data/text/Words.h"
#include "engine/actions/Actions.h"
#include "ui/screen/Controls.h"
#include "ui/text/Fonts.h"

namespace summon {
namespace {

constexpr int kSkipWord = 59;

} // namespace

SkipButton SkipButton::make(engine::Node* parent, engine::Vec2 place, int z, std::function<void()> tapped)
{
    SkipButton skip{engine::make<engine::Button>(), engine::Text::create(ToWordString(kSkipWord), kDisplayFont, 20)};
    skip.button->setName("Skip");
    setPicture(skip.button, "FrameBtn_054.pkm");
    skip.button->setScale9Enabled(true);
    // Only the single point at (50, 40) stretches, so the picture's corners keep their size.
    skip.button->setCapInsets(engine::Rect({50, 40}, {1, 1}));
    skip.button->setContentSize({120, 80});
    skip.button->setPosition(place);
    onTap(skip.button, std::move(tapped));
    skip.label->setPosition(place);
    parent->addChild(skip.button, z);
    parent->addChild(skip.label, z + 1);
    return skip;
}

void SkipButton::setShown(bool shown) const
{
    button->setVisible(shown);
    label->setVisible(shown);
}

void SkipButton::vanish() const
{
    for (engine::Node* node : {static_cast<engine::Node*>(button), static_cast<engine::Node*>(label)}) {
        // A fade still running would raise the opacity again and, at its end, make the button
        // touchable.
        node->stopAllActions();
        node->setOpacity(0);
    }
    button->setTouchEnabled(false);
}

void SkipButton::fadeIn(float delay, float seconds) const
{
    vanish();
    // Touch returns last: with a delay of 1 and a fade of 0.5, taps do nothing for 1.5 seconds.
    button->runAction(engine::act::sequence(
        {engine::act::delay(delay), engine::act::fadeIn(seconds), engine::act::call([b = engine::Weak(button)] {
             if (b)
                 b->setTouchEnabled(true);
         })}));
    label->runAction(engine::act::sequence({engine::act::delay(delay), engine::act::fadeIn(seconds)}));
}

} // namespace summon
