// The port through which the stack and its controllers ask the newbie guide.
#pragma once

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
