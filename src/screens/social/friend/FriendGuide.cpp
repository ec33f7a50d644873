/*
 * Registers one listener for each touch phase of a guide step, so that touches on the guide's
 * overlay act on the real button.
 */
#include "screens/social/friend/FriendGuide.h"

#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"

void pointFriendGuideAt(int step, std::initializer_list<engine::Node*> targets, engine::Widget* button,
                        GuideClick click)
{
    using engine::TouchPhase;
    // The listeners hold the button weakly, since they may outlive it; once it is gone they do
    // nothing.
    const auto forward = [button = engine::Weak<engine::Widget>(button), click](TouchPhase phase) {
        return [button, phase, click] {
            if (!button)
                return;
            // Highlight first, relay last: if the button's handler removes the button, nothing
            // here touches it afterwards.
            button->setHighlighted(phase == TouchPhase::Began || phase == TouchPhase::Moved);
            uicommon::UICommon::relayGuideTouch(button, phase, click == GuideClick::Clicks);
        };
    };
    uicontroler::guide().setGuideObjects({targets.begin(), targets.size()});
    uicommon::UICommon::registerNewBieEvent(uicommon::UICommon::NewBieTypeToListenerName(step),
                                            forward(TouchPhase::Began), forward(TouchPhase::Ended),
                                            forward(TouchPhase::Moved), forward(TouchPhase::Cancelled));
}
