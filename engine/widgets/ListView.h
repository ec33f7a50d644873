// A scroll view that lines its entries up, and knows which of them was touched.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// Its children are its entries: downward along the left edge, or rightward along the top.
class ListView : public ScrollView {
public:
    enum class Selection { Began = 0, Ended = 1 };
    /// Called before the entry's own handler. A touch that scrolled the list has no Ended.
    using SelectionHandler = std::function<void(ListView* sender, Selection selection)>;

    static ListView* create() { return make<ListView>(); }

    void addItem(Widget* item) { addChild(item); }
    void removeAllItems() { removeAllChildren(); }
    int itemCount() const { return static_cast<int>(getChildren().size()); }
    /// Null outside the range.
    Node* getItem(int index) const;
    void setItemsMargin(float margin);
    /// Lines the entries up again after their sizes have changed.
    void arrange();

    /// The entry that was last touched, itself or in a descendant; -1 before any.
    int getSelectedIndex() const { return selected_; }
    void addSelectionListener(SelectionHandler handler) { selectionHandler_ = std::move(handler); }

    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override;
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes) override;
    void setContentSize(Size size) override;
    void setDirection(Direction direction) override;
    std::string_view kind() const override { return "listView"; }

protected:
    Widget* newOfSameKind() const override { return create(); }
    void copyFrom(const Widget& original) override;
    Drag followTouch(TouchPhase phase, const Touch& touch, Widget& touched) override;

private:
    int indexHolding(const Node& descendant) const;

    SelectionHandler selectionHandler_;
    float margin_ = 0;
    int selected_ = -1;
};

} // namespace engine
