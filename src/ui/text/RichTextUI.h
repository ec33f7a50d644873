// A scrolling list of rows made of texts, pictures and prepared nodes, each row against the left or the right edge.
#pragma once

#include "engine/widgets/Widgets.h"

#include <deque>

/// Tag 0 is shown whatever the filter.
class RichItem : public engine::Counted {
public:
    int tag = 0;
    engine::Color color; // with the opacity
    std::string link;
};

class RichItemNewLine final : public RichItem {
public:
    static RichItemNewLine* create(int tag);
};

class RichItemText final : public RichItem {
public:
    static RichItemText* create(int tag, engine::Color color, std::string text, std::string font, float fontSize);

    std::string text;
    std::string font;
    float fontSize = 0;
    engine::Color outlineColor;
    engine::Color linkColor;
    int outlineSize = 0;
    int linkLineHeight = 0; // above 0 the text is underlined and can be tapped
};

class RichItemImage final : public RichItem {
public:
    static RichItemImage* create(int tag, engine::Color color, std::string file);

    std::string file;
};

class RichItemCustom final : public RichItem {
public:
    static RichItemCustom* create(int tag, engine::Color color, engine::Node* node);
    /// A node that no row holds any longer is emptied with its element.
    ~RichItemCustom() override;

    engine::Handle<engine::Node> node;
};

class LinkLable final : public engine::Text {
public:
    /// What a touched label tells: the rich text that made it.
    using Delegate = std::function<void(LinkLable* label)>;

    static LinkLable* create(RichItemText& item, Delegate delegate);

    /// Underlines the text as it is now, unless the height is 0. From then on a touch that begins on the label is its
    /// own, before any screen hears it, and tells the delegate when it ends.
    void enableLinkLine(engine::Color color, int height);
    RichItem* item() const { return item_; }

private:
    ~LinkLable() override;

    engine::Handle<RichItem> item_;
    Delegate delegate_;
    engine::Handle<engine::Listener> listener_;
};

enum class ERowAnchorType { Left = 0, Right = 1 };
enum class RichTextEventType { LinkTouched = 0 };

/// Elements before the first row break are not shown. After a change it lays itself out when it is next drawn, and
/// then jumps to the newest row.
class RichTextUI final : public engine::ScrollView {
public:
    using LinkHandler = std::function<void(RichItem* item, RichTextEventType event)>;

    RichTextUI() { markDirty(); }
    static RichTextUI* create() { return engine::make<RichTextUI>(); }

    void insertElement(RichItem* item);
    void insertNewLine() { insertElement(RichItemNewLine::create(0)); }
    /// For the next row. Beyond the row limit the oldest row goes.
    void setRowAnchor(ERowAnchorType anchor);
    void setMaxRows(std::size_t rows) { maxRows_ = rows; }
    void clearAll();
    /// 0 shows all.
    void showItemByTag(int tag);

    void addEventListenerRichText(LinkHandler handler) { linkHandler_ = std::move(handler); }
    /// The link text of the link label touched last.
    const std::string& lastLink() const { return lastLink_; }

private:
    using Row = std::vector<engine::Node*>;

    /// Rows are laid out when they are drawn after a change, and only then.
    void prepareToDraw() override;
    void layOut();
    void markDirty();
    void flow(RichItem* item);
    void flowNode(engine::Node* node);
    void flowText(RichItemText* item);
    void startRow();
    void placeRows();
    void labelClicked(LinkLable* label);

    std::deque<engine::Handle<RichItem>> items_;
    std::deque<ERowAnchorType> anchors_;
    std::deque<Row> rows_;
    std::size_t maxRows_ = 200;
    int tagFilter_ = 0;
    float freeWidth_ = 0;
    bool dirty_ = false;
    LinkHandler linkHandler_;
    std::string lastLink_;
};
