// The controllers outside the stack that adapt to it: the HUD, the chat and the tips.
#pragma once

#include "ui/core/ViewOwner.h"

namespace uicontroler {

class StandaloneCUI : public ViewOwner {
public:
    ~StandaloneCUI() override;

    /// Joins the stand-alone list. An override calls this, and `showView` or `createUI` for the view.
    virtual bool openUI();
    virtual void closeUI() { hideUI(true); }
    virtual void hideUI(bool hide);
    /// Decides whether to show, after every change of the stack.
    virtual void handleDisplay() {}

protected:
    using ViewOwner::ViewOwner;
};

} // namespace uicontroler
