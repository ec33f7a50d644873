#include "screens/social/friend/FriendGuide.h"

#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"

void pointFriendGuideAt(int step, std::initializer_list<engine::Node*> targets, engine::Widget* button)
{
    using engine::TouchPhase;
    const auto forward = [button = engine::Weak<engine::Widget>(button)](TouchPhase phase) {
        return [button, phase] {
            if (!button)
                return;
            button->setHighlighted(phase == TouchPhase::Began || phase == TouchPhase::Moved);
            button->sendTouchEvent(phase);
        };
    };
    uicontroler::guide().setGuideObjects({targets.begin(), targets.size()});
    uicommon::UICommon::registerNewBieEvent(uicommon::UICommon::NewBieTypeToListenerName(step),
                                            forward(TouchPhase::Began), forward(TouchPhase::Ended),
                                            forward(TouchPhase::Moved), forward(TouchPhase::Cancelled));
}
