// The events page, and the detail page of one event.
#pragma once

#include "screens/missions/event/UIEvent.h"
#include "ui/screen/Screen.h"

class UIEventInfo;

namespace uicontroler {

class CUIEvent final : public Screen<CUIEvent, UIEvent, eUIName::Event, HalfMiddleLayerCUI> {
public:
    CUIEvent() { settings().exit = UIAnimation::None; }

    /// While rows are still being made the view stays, hidden, and shows them when the page opens again.
    void closeUI() override;
    void reloadUIData() override;
    /// Runs the event's action; without the page, only the actions that need no page of their own.
    void goNextUIEvent(int eventId, UIEvent::EExitType exit);

    void openWebPage(const std::string& address, const std::string& title);
    void openEventInfo(int eventId);
    void GoToExit() { closeUI(); }

private:
    engine::Node* makeView() override;
    UIEvent::Handlers handlers();
};

class CUIEventInfo final : public Screen<CUIEventInfo, UIEventInfo, eUIName::EventInfo, HalfMiddleLayerCUI> {
public:
    CUIEventInfo() { settings().exit = UIAnimation::None; }

    bool openUI(int eventId);
    /// The page is made anew at each opening.
    void closeUI() override;
    /// Closes the page, then runs the event's action for the button.
    void GoToNextEvent(int eventId, UIEvent::EExitType exit);
    void GoToExit() { closeUI(); }

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler

void registerEventScreens();
