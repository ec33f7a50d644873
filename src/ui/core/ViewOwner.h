// What every controller is: the holder of one screen number's view, which it forgets when the view or its scene goes.
#pragma once

#include "data/player/PlayerInfoMgr.h"
#include "engine/scene/Node.h"
#include "ui/core/RedPoint.h"
#include "ui/core/ScreenTable.h"

namespace uicontroler {

/// Controllers derive from it through `Screen` ("ui/screen/Screen.h").
class ViewOwner {
public:
    /// The controller of a screen number, or null while it has not been made.
    static ViewOwner* of(eUIName name);

    ViewOwner(const ViewOwner&) = delete;
    ViewOwner& operator=(const ViewOwner&) = delete;
    virtual ~ViewOwner();

    eUIName screen() const { return screen_; }

    /// Shows the view, built first when there is none, and fills it with `reloadUIData`.
    virtual bool createUI();
    /// Refills the view from the model.
    virtual void reloadUIData() {}
    /// Redraws what has changed; called for the events of the red-point mask.
    virtual void setRefresh() {}
    /// Removes the view in the next frame and forgets it now.
    virtual void destroyUI();

    virtual std::vector<engine::Node*> getUINodes();
    virtual bool ishide() { return !view_ || !view_->isVisible(); }
    virtual void setUIZOrder(int z);

    /// The view's scene stops being the current one, and becomes it again.
    virtual void cleanUIPointer(engine::Node* node);
    virtual void restoreUIPointer(engine::Node* node) { view_ = node; }

    RedPointMask redPointMask() const { return redPointMask_; }
    /// The last answer of a screen that works out whether it has something new to show.
    virtual bool needUpdate() { return needUpdate_; }
    void setNeedUpdate(bool need) { needUpdate_ = need; }

    /// Ends the singleton.
    virtual void dismiss() = 0;

protected:
    explicit ViewOwner(eUIName screen);

    /// Builds the view, handing it what it calls back; null when that fails.
    virtual engine::Node* makeView() = 0;
    /// Makes the view visible, or builds and registers it. False when there is none afterwards.
    bool showView();
    void hideView();
    engine::Node* viewNode() const { return view_; }

    void setRedPointMask(RedPointMask mask) { redPointMask_ = mask; }
    /// Whether that part of the model has changed since this was last asked about it.
    bool takeChange(PlayerDataKind kind);

    /// These run whether or not there is a view, and end with the controller.
    engine::Timers& timers() { return timers_; }

private:
    eUIName screen_;
    engine::Weak<engine::Node> view_;
    DataVersions seen_;
    bool needUpdate_ = false;
    RedPointMask redPointMask_ = 0;
    engine::Timers timers_;
};

} // namespace uicontroler
