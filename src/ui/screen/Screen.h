// The base of every screen's controller: a singleton with one view, under one screen number (docs/screens.md).
#pragma once

#include "ui/core/ReturnBaseCUI.h"
#include "ui/core/Singleton.h"
#include "ui/core/StandaloneCUI.h"

namespace uicontroler {

/// `Kind` is a layer class or StandaloneCUI, or is left out for a controller that is neither stacked nor part of the
/// HUD. A declaration of `ViewType` is enough in the controller's header.
template <class Self, class ViewType, eUIName Number, class Kind = ViewOwner>
class Screen : public Kind, public Singleton<Self> {
public:
    static constexpr eUIName kScreen = Number;

    /// Null before it is built, once it is destroyed and while its scene is not the current one.
    /// Never null in a `reloadUIData` that the stack or `createUI` calls, nor in a handler that the view calls.
    ViewType* view() const { return dynamic_cast<ViewType*>(this->viewNode()); }

protected:
    Screen() : Kind(Number) {}

private:
    void dismiss() final { Singleton<Self>::destroyInstance(); }
};

} // namespace uicontroler
