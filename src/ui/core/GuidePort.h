// The port through which the stack and its controllers ask the newbie guide.
#pragma once

#include <span>

namespace engine {
class Node;
}

namespace uicontroler {

class ReturnBaseCUI;

/// Until one is bound, this base class stands in: a guide that has nothing to teach.
class GuidePort {
public:
    /// The port must outlive its binding; null unbinds it.
    static void bind(GuidePort* port) { bound_ = port; }

    virtual ~GuidePort() = default;

    virtual bool isNewbieGuiding() { return false; }
    /// Lets the guide start the steps of a screen that is opening or has come to the top.
    virtual void checkNewbieStatus(ReturnBaseCUI*) {}
    virtual void updateUIPosition() {}

    /// Starts the first of these steps whose conditions hold.
    virtual void activeNewbieGuide(std::span<const int> /*steps*/) {}
    /// The step that is running; 0 for none.
    virtual int getNowNewbieGuideType() { return 0; }
    /// The step that has started and waits to be told what to point at; 0 for none.
    virtual int getWaitForSetNewbieGuideType() { return 0; }
    virtual void setGuideObjects(std::span<engine::Node* const> /*targets*/) {}
    /// Ends the current step.
    virtual void closeGuide() {}
    /// Whether the overlay shows.
    virtual bool isVisible() { return false; }

private:
    friend GuidePort& guide();

    static inline GuidePort* bound_ = nullptr;
};

inline GuidePort& guide()
{
    static GuidePort silent;
    return GuidePort::bound_ ? *GuidePort::bound_ : silent;
}

} // namespace uicontroler
