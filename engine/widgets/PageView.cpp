#include "engine/widgets/PageView.h"

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.3f;

} // namespace

PageView::PageView()
{
    ScrollView::setDirection(Direction::Horizontal);
    setInertiaEnabled(false);
}

Node* PageView::getPage(int index) const
{
    return index >= 0 && index < pageCount() ? getChildren()[index].get() : nullptr;
}

void PageView::scrollToPage(int index)
{
    if (!getPage(index))
        return;
    current_ = index;
    glideTo(positionOf(index), kTurnSeconds, true);
}

void PageView::jumpToPage(int index)
{
    if (!getPage(index))
        return;
    current_ = index;
    jumpTo(positionOf(index));
}

// Pages share one z, which keeps the children in the order of adding.
void PageView::addChild(Node* child, int, int tag)
{
    ScrollView::addChild(child, 0, tag);
    arrange();
}

void PageView::removeChild(Node* child, Cleanup cleanup)
{
    ScrollView::removeChild(child, cleanup);
    arrange();
}

void PageView::removeAllChildren(Cleanup cleanup)
{
    ScrollView::removeAllChildren(cleanup);
    arrange();
}

void PageView::setContentSize(Size size)
{
    ScrollView::setContentSize(size);
    arrange();
}

void PageView::arrange()
{
    for (int index = 0; index < pageCount(); ++index) {
        Node* page = getPage(index);
        page->setPosition(page->getPosition() - page->getBoundingBox().origin - positionOf(index));
    }
    setInnerContainerSize({-positionOf(pageCount()).x, 0});
    current_ = std::max(0, std::min(current_, pageCount() - 1));
    jumpTo(positionOf(current_));
}

void PageView::onRelease()
{
    const float pulled = positionOf(current_).x - getInnerContainerPosition().x;
    const int turn = std::abs(pulled) * turnFactor_ <= getContentSize().width ? 0 : pulled > 0 ? 1 : -1;
    scrollToPage(getPage(current_ + turn) ? current_ + turn : current_);
}

void PageView::onGlideEnded()
{
    if (const TurnHandler handler = turnHandler_)
        handler(this);
}

void PageView::copyFrom(const Widget& original)
{
    ScrollView::copyFrom(original);
    const auto& view = static_cast<const PageView&>(original);
    turnHandler_ = view.turnHandler_;
    current_ = view.current_;
    turnFactor_ = view.turnFactor_;
    arrange();
}

} // namespace engine
