// The events page: the running events of the list kind as rows, the others as banners that turn by themselves.
#pragma once

#include "engine/widgets/PageView.h"
#include "ui/screen/View.h"

#include <vector>

/// One row of the events page.
class UIEventCom final : public View {
public:
    UIEventCom();
    void setInfomationByID(int eventId);
};

class UIEvent final : public View {
public:
    /// When an event's action runs.
    enum class EExitType { Touched = 0, FirstButton = 1, SecondButton = 2, PosterClosed = 3 };

    struct Handlers {
        std::function<void()> close;
        std::function<void(const std::string& address, const std::string& title)> openWebPage;
        std::function<void(int eventId)> openDetail;
    };

    explicit UIEvent(Handlers handlers);

    /// Whether the game time lies strictly between the event's start and end; false without a record.
    static bool isEventOnTime(int eventId);
    /// Whether the player has finished with the event, so that the page leaves it out.
    static bool isEventComplete(int eventId);
    /// Runs the event's action for that occasion. The handlers may be empty, for a caller without a page.
    static void goNextUIEvent(int eventId, EExitType exit, const Handlers& handlers);

    void goNextUIEvent(int eventId, EExitType exit) { goNextUIEvent(eventId, exit, handlers_); }
    /// Opens the screen of an event record's screen index.
    static void goNextUI(int index);
    void updateUI() { InitScrollview(); }
    /// True while rows are still being made, one a frame.
    bool isBuilding() const { return building_; }

    const std::vector<int>& entries() const { return entries_; }
    const std::vector<int>& banners() const { return banners_; }

private:
    void analysisData();
    void InitScrollview();
    void addEntry(int index);
    void updateHint();
    void onAutoPlayTimer();

    Handlers handlers_;
    std::vector<int> entries_;
    std::vector<int> banners_;
    float listHeight_ = 0;
    bool building_ = false;
    engine::ScrollView* list_ = find<engine::ScrollView>("ScrollView_1");
    engine::PageView* pages_ = find<engine::PageView>("PageView");
    std::vector<engine::ImageView*> hints_;
};

/// True when both events exist and the first has the higher priority.
bool sortEvent(int first, int second);
