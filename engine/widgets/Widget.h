// The base of everything that screens are made of: a node that can be touched and cloned.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// Anchored at its middle, untouchable at first; its colour and opacity cascade. A plain one draws nothing.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;
    using SoundHook = std::function<void(const std::string& name)>;

    static constexpr std::string_view kClickSound = "sound_ui_click";

    Widget();
    static Widget* create() { return make<Widget>(); }

    /// A deep copy, with the handlers but without actions, program or children that are not widgets. An object of a
    /// game's own class comes back as the engine's class that it derives from.
    Widget* clone() const;

    /// A touchable widget hides a touch from all that lies behind it, with or without a handler.
    void setTouchEnabled(bool touchable);
    bool isTouchEnabled() const { return listener_ && listener_->enabled; }
    /// Replaces the handler. A release outside the widget, or after a drag that scrolled it, is Cancelled.
    void addTouchEventListener(TouchHandler handler) { touchHandler_ = std::move(handler); }
    /// Tells the handler as a real touch would, whatever the widget's state; Ended also plays the release sound.
    void sendTouchEvent(TouchPhase phase);
    /// Tells the handler alone, as a caller that hands it a touch of its own: no release sound plays.
    void relayTouchEvent(TouchPhase phase);

    /// A disabled widget and its descendants let touches through; a disabled button shows its third picture.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The pressed look, which a finger also gives for as long as it is on the widget.
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isHighlighted() const { return highlighted_ || pressed_; }

    /// Of the latest touch, in the world.
    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMoved_; }
    Vec2 getTouchEndPosition() const { return touchEnded_; }

    virtual bool hitTest(Vec2 worldPoint) const;
    /// Whether the point is on the widget, and no ancestor hides, disables or clips it there.
    bool canBeTouchedAt(Vec2 worldPoint) const;

    /// Only buttons, check boxes and menu items play their release sound unless told to.
    void setPlaysReleaseSound(bool plays) { playsReleaseSound_ = plays; }
    /// Also switches the sound on.
    void setReleaseSound(std::string_view name);
    static void setSoundHook(SoundHook hook);

    /// A widget with a picture has that picture's size until it is given one, and again after this is set.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoresGivenSize_; }
    void setContentSize(Size size) override;

    /// For tools that describe a screen. The kind is the one that layout files use.
    virtual std::string_view kind() const { return "widget"; }
    virtual std::string_view shownText() const { return {}; }
    virtual std::string_view shownPicture() const { return {}; }

protected:
    /// What a drag did to the touch that an ancestor follows.
    enum class Drag { None, Taken };

    virtual Widget* newOfSameKind() const { return create(); }
    /// The original is of the class that newOfSameKind made. The children have been copied by then.
    virtual void copyFrom(const Widget& original);

    /// The size of the picture or text; nothing for a widget that has no size of its own accord.
    virtual std::optional<Size> naturalSize() const { return std::nullopt; }
    /// To be called when the natural size has changed.
    void fitToContent();

    virtual bool clipsChildren() const { return false; }

    /// The widget's own reaction to a touch on it, ahead of the handler.
    virtual void onTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// Whether a move of a touch it holds reaches the handler.
    virtual bool reportsMove(const Touch& /*touch*/) const { return true; }
    /// Hears every touch on this widget or on a descendant, innermost first. The first to answer Taken has the drag,
    /// and the others are told that the touch is Cancelled.
    virtual Drag followTouch(TouchPhase /*phase*/, const Touch& /*touch*/, Widget& /*touched*/) { return Drag::None; }

private:
    bool beginTouch(const Touch& touch);
    void continueTouch(TouchPhase phase, const Touch& touch);
    void tellFollowers(TouchPhase phase, const Touch& touch);
    bool isHeld() const;

    Handle<Listener> listener_;
    TouchHandler touchHandler_;
    std::string releaseSound_{kClickSound};

    std::optional<int> finger_;
    std::vector<Weak<Widget>> followers_;
    Vec2 touchBegan_{0, 0};
    Vec2 touchMoved_{0, 0};
    Vec2 touchEnded_{0, 0};

    Size givenSize_;
    bool ignoresGivenSize_ = true;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
    bool dragged_ = false;
    bool playsReleaseSound_ = false;
};

/// `widget->clone()`, keeping the class.
template <std::derived_from<Widget> Kind>
Kind* cloneOf(const Kind* widget)
{
    return widget ? dynamic_cast<Kind*>(widget->clone()) : nullptr;
}

} // namespace engine
