// The view of the maintenance and version notices: their texts, picture, buttons and the maintenance count-down.
#pragma once

#include "screens/social/notice/CUINotice.h"
#include "ui/screen/View.h"

/// The count-down's text, from the seconds left: hours are not capped.
std::string maintenanceCountDown(long long remaining);

class UINotice final : public View {
public:
    struct Handlers {
        std::function<void()> left;
        std::function<void()> centre;
        std::function<void()> right;
        std::function<void()> close;
    };

    explicit UINotice(Handlers handlers);

    void setData(NoticeType kind);
    /// The count-down's tick.
    void setCountTime(float);
    /// Where the web page goes, in design points.
    engine::Rect webArea() const;

private:
    void fitBetweenTheEdges();
    /// Shrinks the title, only as much as it must, to stand between the two heights.
    void fitTitleAbove(float floor, float ceiling);
};
