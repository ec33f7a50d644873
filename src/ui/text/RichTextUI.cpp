/*
 * Lays out a scrolling list of text, pictures and nodes in rows. Items are only stored when they
 * are inserted; changes set a dirty flag, and the rows are rebuilt from all items before the next
 * draw. Layout has two passes: items first flow into rows by the width left, then the rows are
 * placed from the top down once their total height is known. A touched link goes from its label
 * back to the rich text and on to the handler.
 */
#include "ui/text/RichTextUI.h"

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kRowSpacing = 2;
constexpr int kLinkPriority = -1; // before every screen

template <class Item>
Item* makeItem(int tag, Color color)
{
    Item* item = make<Item>();
    item->tag = tag;
    item->color = color;
    return item;
}

template <class Kind>
Kind* painted(Kind* node, Color color)
{
    node->setColor(color);
    node->setOpacity(color.a);
    return node;
}

// A row without nodes is still 2 points high. Both passes of placeRows use this, so the total and
// the steps agree.
float heightOf(const std::vector<Node*>& row)
{
    float tallest = 0;
    for (const Node* node : row)
        tallest = std::max(tallest, node->getContentSize().height);
    return tallest + kRowSpacing;
}

} // namespace

RichItemNewLine* RichItemNewLine::create(int tag)
{
    return makeItem<RichItemNewLine>(tag, kWhite);
}

RichItemText* RichItemText::create(int tag, Color color, std::string text, std::string font, float fontSize)
{
    auto* item = makeItem<RichItemText>(tag, color);
    item->text = std::move(text);
    item->font = std::move(font);
    item->fontSize = fontSize;
    return item;
}

RichItemImage* RichItemImage::create(int tag, Color color, std::string file)
{
    auto* item = makeItem<RichItemImage>(tag, color);
    item->file = std::move(file);
    return item;
}

// A node that is on show belongs to its parent and is left alone; one without a parent is taken
// apart here.
RichItemCustom::~RichItemCustom()
{
    if (node && !node->getParent()) {
        node->stopAllActions();
        node->removeAllChildren();
    }
}

RichItemCustom* RichItemCustom::create(int tag, Color color, Node* node)
{
    auto* item = makeItem<RichItemCustom>(tag, color);
    item->node = node;
    return item;
}

LinkLable* LinkLable::create(RichItemText& item, Delegate delegate)
{
    LinkLable* label = painted(make<LinkLable>(), item.color);
    label->item_ = &item;
    label->delegate_ = std::move(delegate);
    label->setFontName(item.font);
    label->setFontSize(item.fontSize);
    label->setOutline(item.outlineColor, static_cast<float>(item.outlineSize));
    return label;
}

// The listener's callbacks hold a bare pointer to this label, so it must not outlive the label.
LinkLable::~LinkLable()
{
    if (listener_)
        input().removeListener(listener_);
}

// Call this after the final text is set, because the underline takes its width from the label's
// size at that moment.
void LinkLable::enableLinkLine(Color color, int height)
{
    // Without a line height the label gets neither underline nor listener, so it is not a link.
    if (height <= 0)
        return;
    Layout* line = Layout::create({getContentSize().width, height});
    line->setBackgroundColor(color);
    line->setPosition({0, -1});
    // Otherwise the label's own colour would tint the line.
    setCascadeColor(false);
    addChild(line);

    if (listener_)
        return;
    listener_ = input().addListener(kLinkPriority);
    listener_->swallowsTouches = true;
    listener_->onTouchBegan = [this](const Touch& touch) { return getWorldBox().contains(touch.position); };
    listener_->onTouchEnded = [this](const Touch&) {
        // The handler runs from a copy, since it may cause this label, and delegate_ with it, to
        // be destroyed.
        if (const Delegate tell = delegate_)
            tell(this);
    };
}

void RichTextUI::insertElement(RichItem* item)
{
    items_.emplace_back(item);
    markDirty();
}

// Keeps at most maxRows_ anchors. For each one too many, the oldest goes together with the items
// up to and including the first with tag 0, which serves as the separator. With a limit of 2, a
// third anchor drops the first block of items.
void RichTextUI::setRowAnchor(ERowAnchorType anchor)
{
    for (anchors_.push_back(anchor); anchors_.size() > maxRows_; anchors_.pop_front())
        if (const auto untagged = std::ranges::find(items_, 0, &RichItem::tag); untagged != items_.end())
            items_.erase(items_.begin(), untagged + 1);
}

void RichTextUI::clearAll()
{
    anchors_.clear();
    items_.clear();
    markDirty();
}

void RichTextUI::showItemByTag(int tag)
{
    // Asking for the tag already on show costs no new layout.
    if (std::exchange(tagFilter_, tag) != tag)
        markDirty();
}

void RichTextUI::markDirty()
{
    dirty_ = true;
    director().prepareWhenDrawn(this);
}

void RichTextUI::prepareToDraw()
{
    if (dirty_)
        layOut();
}

void RichTextUI::layOut()
{
    // The nodes of custom items are added again below, so they leave without cleanup.
    removeAllChildren(Cleanup::No);
    // A filter of 0 shows everything, and items with tag 0 pass every filter, so shared row breaks
    // remain.
    for (RichItem* item : items_)
        if (tagFilter_ == 0 || item->tag == 0 || item->tag == tagFilter_)
            flow(item);
    while (rows_.size() > maxRows_)
        rows_.pop_front();
    placeRows();
    rows_.clear();
    dirty_ = false;
    // The inner height is only right once the rows are placed.
    jumpToBottom();
}

void RichTextUI::flow(RichItem* item)
{
    if (auto* text = dynamic_cast<RichItemText*>(item))
        flowText(text);
    else if (const auto* image = dynamic_cast<RichItemImage*>(item))
        flowNode(ImageView::create(image->file, PictureSource::File));
    else if (const auto* custom = dynamic_cast<RichItemCustom*>(item))
        flowNode(custom->node);
    else
        startRow();
}

void RichTextUI::startRow()
{
    rows_.emplace_back();
    freeWidth_ = getContentSize().width;
}

void RichTextUI::flowNode(Node* node)
{
    // Nothing flows until a first row exists, so a row break has to come before any content.
    if (rows_.empty() || !node)
        return;
    if (node->getContentSize().width > freeWidth_)
        startRow();
    // A node wider than a whole row leaves this negative, which sends the next one to a new row.
    freeWidth_ -= node->getContentSize().width;
    rows_.back().push_back(node);
}

// A text wider than the room left is cut where its share of the characters fits, estimated from its whole width.
void RichTextUI::flowText(RichItemText* item)
{
    // The weak reference turns a touch into nothing if the rich text is already gone.
    const auto tell = [rich = Weak<RichTextUI>(this)](LinkLable* touched) {
        if (rich)
            rich->labelClicked(touched);
    };
    for (std::string_view rest = item->text; !rest.empty() && !rows_.empty();) {
        LinkLable* label = LinkLable::create(*item, tell);
        label->setText(rest);
        std::string_view fitting = rest;
        if (const float width = label->getContentSize().width; width > freeWidth_) {
            // Twenty characters 200 points wide with 150 free give 20 * (1 - 50 / 200) = 15. No
            // room left gives a share of 0 or less, so the text moves on to the next row.
            const float share = static_cast<float>(utf8::countCharacters(rest)) * (1 - (width - freeWidth_) / width);
            // An empty row takes one character even if that is too wide, or the text would never end.
            fitting = utf8::cutToCharacters(rest, std::max(share > 0 ? static_cast<std::size_t>(share) : 0,
                                                           std::size_t{rows_.back().empty() ? 1u : 0u}));
        }
        rest.remove_prefix(fitting.size());
        if (!fitting.empty()) {
            label->setText(fitting);
            label->enableLinkLine(item->linkColor, item->linkLineHeight);
            // The piece is measured again after the cut, as the share was only an estimate.
            freeWidth_ -= label->getContentSize().width;
            rows_.back().push_back(label);
        }
        if (!rest.empty())
            startRow();
    }
}

void RichTextUI::placeRows()
{
    const float width = getContentSize().width;
    float total = 0;
    for (const Row& row : rows_)
        total += heightOf(row);
    setInnerContainerSize({width, total});

    // Starts from the height the container reports, which need not equal the total asked for.
    float top = getInnerContainerSize().height;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Anchors are matched to rows by index; a row without one goes left.
        const bool right = i < anchors_.size() && anchors_[i] == ERowAnchorType::Right;
        float used = 0;
        for (Node* node : rows_[i]) {
            node->setAnchorPoint({right, 1});
            // In a row 400 wide, nodes of 100 and 60 start at 0 and 100 from the left. On the
            // right their right edges stand at 400 and 300, so the first item is the rightmost.
            node->setPosition({right ? width - used : used, top});
            addChild(node, 1);
            used += node->getContentSize().width;
        }
        top -= heightOf(rows_[i]);
    }
}

void RichTextUI::labelClicked(LinkLable* label)
{
    RichItem* item = label->item();
    // Stored before the call, so the handler can already read it.
    lastLink_ = item->link;
    // The copy lets the handler replace linkHandler_ while it runs.
    if (const LinkHandler handler = linkHandler_)
        handler(item, RichTextEventType::LinkTouched);
}
