// A scroll view whose entries flow into rows or columns, starting from the top-right corner.
#pragma once

#include "engine/widgets/ScrollView.h"

class UITypesettingLayout final : public engine::Layout {
public:
    /// Rows go with vertical scrolling, and have its number.
    enum class Flow { Rows = 1, Columns = 2 };

    static UITypesettingLayout* create() { return engine::make<UITypesettingLayout>(); }

    void setFlow(Flow flow) { flow_ = flow; }
    /// Places the children in their order. Unless told to keep its size, it grows or shrinks to hold them all.
    void typesetChildren();

private:
    Flow flow_ = Flow::Columns;
};

class UITypesettingScrollView final : public engine::ScrollView {
public:
    UITypesettingScrollView() { setInnerContainer(layout_); }
    static UITypesettingScrollView* create() { return engine::make<UITypesettingScrollView>(); }

    void setDirection(Direction direction) override;
    void typesetChildren();

private:
    UITypesettingLayout* layout_ = UITypesettingLayout::create();
};
