// A tree of widgets whose parts are found, filled and wired by path: a view's layout, a list's row, a part of either.
#pragma once

#include "data/text/Words.h"
#include "engine/layout/LayoutRoot.h"
#include "ui/resources/MyPicManager.h"
#include "ui/screen/Controls.h"

#include <span>

/// A text that never changes.
struct Caption {
    const char* path;
    WordId word;
};

/// As cheap to copy as a pointer to its root, and valid for as long. A path that leads nowhere, or to a widget of the
/// wrong kind, is reported as missing and gives a stand-in that never shows, so nothing here returns null.
class Panel {
public:
    /// A widget, by its path or by a pointer that was kept.
    struct Part {
        Part(const char* text) : path(text) {}
        Part(const std::string& text) : path(text) {}
        Part(std::string_view text) : path(text) {}
        template <std::derived_from<engine::Node> Kind>
        Part(Kind* widget) : node(widget)
        {}

        std::string_view path;
        engine::Node* node = nullptr;
    };

    /// A new copy of a layout file, added to `parent` if one is given. A missing file gives an empty panel.
    static Panel load(std::string_view file, engine::Node* parent = nullptr);
    /// The same, read from the file itself past the layout cache, which then keeps no copy of it.
    static Panel read(std::string_view file, engine::Node* parent = nullptr);

    /// Without a root it can only be assigned to.
    Panel() = default;
    explicit Panel(engine::Widget* root) : root_(root) {}

    engine::Widget* root() const { return root_; }
    /// The panel whose paths start at this widget.
    Panel panel(Part part) const { return Panel(find(part)); }

    template <class Kind = engine::Widget>
    Kind* find(Part part) const
    {
        auto* found = findIfPresent<Kind>(part);
        return found ? found : standIn(part, engine::make<Kind>());
    }
    /// For a widget that a layout may leave out: null then, and not reported.
    template <class Kind = engine::Widget>
    Kind* findIfPresent(Part part) const
    {
        return dynamic_cast<Kind*>(part.node ? part.node : CommonUtility::GetChildByPath(root_, part.path));
    }

    // ---- Texts.

    engine::Text* text(Part part) const { return find<engine::Text>(part); }
    void setText(Part part, std::string_view text) const { ::setText(nodeOr<engine::Text>(part), text); }
    void setWord(Part part, WordId word) const { setText(part, ToWordString(word)); }
    void setNumber(Part part, std::int64_t number) const { setText(part, std::to_string(number)); }
    void setCaptions(std::span<const Caption> captions) const;
    void setCaptions(std::initializer_list<Caption> captions) const { setCaptions({captions.begin(), captions.end()}); }

    // ---- Pictures. The first three load the picture that is named like the widget.

    engine::ImageView* image(Part part) const { return withOwnPicture<engine::ImageView>(part); }
    engine::Button* button(Part part) const { return withOwnPicture<engine::Button>(part); }
    void loadPictures(std::initializer_list<Part> parts) const;
    void setPicture(Part part, std::string_view frame) const { ::setPicture(nodeOr<engine::ImageView>(part), frame); }
    void setPicture(Part part, manager::EPicType kind, int number) const;

    // ---- State.

    void setShown(Part part, bool shown) const { find<engine::Node>(part)->setVisible(shown); }
    void setShown(std::initializer_list<Part> parts, bool shown) const;
    void setGrey(Part part, bool grey) const { ::setGrey(find<engine::Node>(part), grey); }
    void setAvailable(Part part, bool available) const { ::setAvailable(find(part), available); }

    // ---- Touches, as in "ui/screen/Controls.h". Each returns the widget.

    engine::Widget* onTap(Part part, std::function<void()> tapped) const;
    engine::Widget* onTouchPhase(Part part, std::function<void(engine::TouchPhase phase)> handler) const;
    engine::Widget* onLongPress(Part part, PressHandlers handlers) const;
    /// Keeps touches from reaching what lies behind the widget.
    engine::Widget* swallowTouches(Part part) const { return onTap(part, {}); }

    // ---- The animations of the layout file that the root comes from. Null, and reported, when there is none.

    engine::LayoutAnimation* animation(std::string_view name) const;
    engine::LayoutAnimation* playAnimation(std::string_view name, std::function<void()> onEnd = {}) const;

protected:
    engine::LayoutRoot* layoutRoot() const;

private:
    template <class Kind>
    Kind* standIn(Part part, Kind* widget) const
    {
        keepStandIn(part.node ? part.node->getName() : part.path, widget);
        return widget;
    }
    /// Of any kind; the stand-in is a `Kind`.
    template <class Kind>
    engine::Node* nodeOr(Part part) const
    {
        auto* found = findIfPresent<engine::Node>(part);
        return found ? found : find<Kind>(part);
    }
    template <class Kind>
    Kind* withOwnPicture(Part part) const
    {
        manager::MyPicManager::loadByOwnName(findIfPresent<Kind>(part));
        return find<Kind>(part);
    }
    void keepStandIn(std::string_view path, engine::Node* widget) const;

    engine::Widget* root_ = nullptr;
};
