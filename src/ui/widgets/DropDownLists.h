// Two ways to choose one text from a short list. Each shows the choice in a label, and a touch there opens the rows.
#pragma once

#include "engine/widgets/Widgets.h"

/// What the two have in common. An index without a row is ignored.
class DropDownBase : public engine::Widget {
public:
    using Chosen = std::function<void(int index)>;

    void setSelectedIndex(int index);
    int getSelectedIndex() const { return selected_; }

protected:
    struct DropDownItem {
        engine::Text* label;
        engine::ImageView* mark; // shows whether the row is the selected one
    };

    DropDownBase(engine::Text* label, engine::Size rowSize);

    virtual void markRow(const DropDownItem& row, bool selected) = 0;
    void addRow(DropDownItem row, engine::Widget* button);

    engine::Text* label_;
    engine::Layout* panel_ = engine::Layout::create();
    std::vector<DropDownItem> rows_;
    Chosen chosen_;

private:
    int selected_ = 0;
};

namespace CustomDropDownListBox {

/// Its rows hang straight below the label.
class DropDownList final : public DropDownBase {
public:
    DropDownList(engine::Text* label, engine::Size rowSize);
    static DropDownList* createWithParam(engine::Text* label, engine::Size rowSize)
    {
        return engine::make<DropDownList>(label, rowSize);
    }

    void addItem(engine::Text* label);
    /// What the label shows.
    const std::string& getSelectedString() const { return label_->getText(); }
    void setMainMenuVisible(bool visible) { panel_->setVisible(visible); }
    bool isMainMenuVisible() const { return panel_->isVisible(); }
    void setTouchEvent(Chosen chosen) { chosen_ = std::move(chosen); }
    void switchListener(bool on) { setListenersPaused(!on); }

private:
    void markRow(const DropDownItem& row, bool selected) override;
};

} // namespace CustomDropDownListBox

/// Its rows are buttons in a framed panel, which scrolls from the sixth on.
class UIDownList final : public DropDownBase {
public:
    UIDownList(engine::Text* label, engine::Size rowSize);
    static UIDownList* createUI(engine::Text* label, engine::Size rowSize)
    {
        return engine::make<UIDownList>(label, rowSize);
    }

    void addItem(engine::Text* label);
    /// The selected row's text, whatever the label shows; empty without rows.
    std::string getSelectedString() const { return rows_.empty() ? "" : rows_[getSelectedIndex()].label->getText(); }
    void setDownListVisible(bool visible) { panel_->setVisible(visible); }
    void setShowTextColor(engine::Color color) { label_->setColor(color); }
    void setShowTextVisible(bool visible) { label_->setVisible(visible); }
    void setTouchItemEvent(Chosen chosen) { chosen_ = std::move(chosen); }
    void setTouchDownListEvent(std::function<void(bool open)> toggled) { toggled_ = std::move(toggled); }

private:
    void markRow(const DropDownItem& row, bool selected) override { row.mark->setVisible(selected); }
    void toggle();
    void layRows();

    engine::ImageView* background_;
    engine::ImageView* arrow_;
    engine::ScrollView* scroll_;
    std::function<void(bool open)> toggled_;
};
