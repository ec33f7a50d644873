// A row of pages of the view's size that comes to rest on one of them.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// Its children are its pages, from left to right.
class PageView : public ScrollView {
public:
    /// Called when a turn, by the player or by scrollToPage, has come to rest.
    using TurnHandler = std::function<void(PageView* sender)>;

    PageView();
    static PageView* create() { return make<PageView>(); }

    void addPage(Widget* page) { addChild(page); }
    void removeAllPages() { removeAllChildren(); }
    int pageCount() const { return static_cast<int>(getChildren().size()); }
    /// Null outside the range.
    Node* getPage(int index) const;

    /// During a turn, the page that it goes to.
    int getCurrentPage() const { return current_; }
    /// These two do nothing for an index outside the range.
    void scrollToPage(int index);
    void jumpToPage(int index);

    /// A drag of more than the width divided by this turns the page; 2 at first.
    void setTurnFactor(float factor) { turnFactor_ = factor; }
    void addTurnListener(TurnHandler handler) { turnHandler_ = std::move(handler); }

    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override;
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes) override;
    void setContentSize(Size size) override;
    std::string_view kind() const override { return "pageView"; }

protected:
    Widget* newOfSameKind() const override { return create(); }
    void copyFrom(const Widget& original) override;
    void onRelease() override;
    void onGlideEnded() override;

private:
    void arrange();
    Vec2 positionOf(int index) const { return {-getContentSize().width * static_cast<float>(index), 0}; }

    TurnHandler turnHandler_;
    int current_ = 0;
    float turnFactor_ = 2;
};

} // namespace engine
