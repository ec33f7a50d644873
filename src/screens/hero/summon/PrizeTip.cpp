#include "screens/hero/summon/PrizeTip.h"

#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/screen/Controls.h"

namespace summon {
namespace {

constexpr std::string_view kLongPress = "LongPress";
constexpr float kLongPressSeconds = 0.3f;

} // namespace

void showTipOnLongPress(engine::Widget* prize, std::function<int()> itemOf, float raise)
{
    onTouchPhase(prize, [prize, itemOf = std::move(itemOf), raise](engine::TouchPhase phase) {
        auto* tip = uicontroler::CUIItemInfomation::getInstance();
        switch (phase) {
        case engine::TouchPhase::Began: {
            if (prize->timers().isScheduled(kLongPress))
                return;
            const engine::Vec2 at =
                prize->getWorldPosition() + engine::Vec2(0, prize->getWorldBox().size.height * raise);
            prize->timers().once(kLongPress, kLongPressSeconds, [tip, itemOf, at] {
                if (const int itemId = itemOf(); itemId != 0)
                    tip->openUI(itemId, at, true); // without the second text
            });
            break;
        }
        case engine::TouchPhase::Moved: break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            prize->timers().cancel(kLongPress);
            tip->closeUI();
            break;
        }
    });
}

} // namespace summon
