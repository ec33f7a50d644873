/*
 * Swells a label when its text changes; the label's own text is the only record of the last value
 * shown.
 */
#include "shell/hud/Counter.h"

#include "engine/actions/Actions.h"

void Counter::show(const std::string& text)
{
    if (text == text_->getText())
        return;
    showQuietly(text);
    noticeAction();
}

void Counter::showQuietly(const std::string& text)
{
    text_->setText(text);
}

void Counter::noticeAction()
{
    namespace act = engine::act;
    // Grows to 1.4 and returns to 1, in 0.6 seconds altogether.
    text_->runAction(act::sequence({act::scaleTo(0.3f, 1.4f), act::scaleTo(0.3f, 1)}));
}
