/*
 * Keeps a column of friendly buffs, one row per friendlyId, and opens a page of the heroes behind
 * the row under the finger. entries_ runs from oldest to newest while the screen runs the other
 * way, so fading, layout and touch lookup all count from the end of the vector. Adding or removing
 * a buff slides the older rows by one row height, which getPropertyComponent measures when it
 * builds a row. A touch goes from the listener through isOnRows to updateBuffListState, which
 * enlarges the row and fills the page; lifting the finger restores both.
 */
#include "screens/campaign/formation/UIFriendlyBuffInfo.h"

#include "engine/actions/Actions.h"
#include "screens/campaign/formation/Friendship.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr std::size_t kCollapsedRows = 4;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kArrowScale = 0.7f;

} // namespace

UIFriendlyBuffInfo::UIFriendlyBuffInfo()
{
    setAnchorPoint({0, 0});
    container_->setTouchEnabled(false);
    addChild(container_, -1);
    // The order must match the index taken from isLarge() in updateBuffInfoPage: false picks the
    // page with 4 heads, true the one with 8.
    pages_ = {makeInfoPage("GUI/UI_Formation/BuffInfo.ExportJson", 4),
              makeInfoPage("GUI/UI_Formation/BuffInfo_2.ExportJson", 8)};

    arrow_ = addAt(this, hidden(makeImage("UI_000_155.pkm", kArrowScale)), {246, -24}, 1);
    ::onTap(arrow_, [this] { onTouchArrowEvent(); });

    listener_->onTouchBegan = [this](const Touch& touch) { return onTouchListBegan(touch.position); };
    listener_->onTouchMoved = [this](const Touch& touch) { onTouchListMoved(touch.position); };
    listener_->onTouchEnded = listener_->onTouchCancelled = [this](const Touch&) { onTouchListEnded(); };
    listener_->swallowsTouches = true;
    // Touches on the list are ignored until setListTouchEnabled turns this on.
    listener_->enabled = false;
}

UIFriendlyBuffInfo::InfoPage UIFriendlyBuffInfo::makeInfoPage(std::string_view file, int headCount)
{
    InfoPage page{Panel::load(file, this), {}};
    page.panel.root()->setVisible(false);
    page.panel.loadPictures({"Frame_105_0"});
    for (int number = 1; number <= headCount; ++number)
        page.panel.find(fmt::format("HeadGrid_{}_0", number))->addChild(page.heads.emplace_back(UIHeadCom::create()));
    return page;
}

Panel UIFriendlyBuffInfo::getPropertyComponent(const BuffMemberInfo& buff)
{
    const Panel row = Panel::load("GUI/UI_Formation/Sort_1.ExportJson");
    // Anchored at its top left corner, a row hangs below its position, which is what layOutRows
    // and isOnRows count on.
    row.root()->setAnchorPoint({0, 1});
    row.root()->setTouchEnabled(false);
    row.loadPictures({"UI_000_090_0"});
    row.setPicture("UI_043_001_0", "UI_043_012.pkm");
    if (const auto* record = TABLES::Friendly::find(buff.friendlyId))
        row.setWord("Word_0", record->nameWord);
    // Building a row also sets the size that all sliding, layout and hit tests use. Until the
    // height is known, isOnRows rejects each point.
    rowSize_ = row.root()->getContentSize();
    return row;
}

std::vector<UIFriendlyBuffInfo::propertyData>::iterator UIFriendlyBuffInfo::entryOf(const BuffMemberInfo& buff)
{
    return std::ranges::find(entries_, buff.friendlyId,
                             [](const propertyData& entry) { return entry.buff.friendlyId; });
}

// A buff already listed is ignored, so there is at most one entry per friendlyId.
void UIFriendlyBuffInfo::addBuff(const BuffMemberInfo& buff)
{
    if (entryOf(buff) != entries_.end())
        return;
    const Panel row = getPropertyComponent(buff);
    addAt(container_, row.root(), {0, 0});
    playEnterAnimation(row);
    // This runs before the new entry is stored, so the new row stays at the top while the others
    // make room. With rows 40 high, those at 0 and -40 go to -40 and -80.
    for (const propertyData& older : entries_)
        older.row.root()->runAction(act::moveBy(kSlideSeconds, {0, -rowSize_.height}));
    entries_.push_back({buff, row});
    fadeRows();
    arrow_->setVisible(entries_.size() > kCollapsedRows);
}

void UIFriendlyBuffInfo::delBuff(const BuffMemberInfo& buff)
{
    if (const auto lost = entryOf(buff); lost != entries_.end()) {
        // Entries before the lost one are older and lie below it, so only they move up to close
        // the gap.
        for (auto older = entries_.begin(); older != lost; ++older)
            older->row.root()->runAction(act::moveBy(kSlideSeconds, {0, rowSize_.height}));
        playExitAnimation(lost->row);
        // The entry goes at once, but its widget stays in the container for half a second so that
        // the exit can be seen.
        lost->row.root()->runAction(act::sequence({act::delay(kFadeSeconds), act::removeSelf()}));
        entries_.erase(lost);
    }
    fadeRows();
    arrow_->setVisible(entries_.size() > kCollapsedRows);
}

void UIFriendlyBuffInfo::clearAllBuff()
{
    entries_.clear();
    container_->removeAllChildren();
}

void UIFriendlyBuffInfo::setIsShowAllBuff(bool showAll)
{
    showAll_ = showAll;
    fadeRows();
}

// With six entries fromTop runs 6, 5, 4, 3, 2, 1, so the two oldest fade out and the four newest
// fade in, unless all are to be shown.
void UIFriendlyBuffInfo::fadeRows()
{
    for (std::size_t fromTop = entries_.size(); const propertyData& entry : entries_) {
        const bool shown = showAll_ || fromTop-- <= kCollapsedRows;
        entry.row.root()->runAction(shown ? act::fadeIn(kFadeSeconds) : act::fadeOut(kFadeSeconds));
    }
}

// Stacks from the newest row down, using each row's current scale, so scales must be set first. A
// 40 high row at scale 1.2 puts the next one at -48.
void UIFriendlyBuffInfo::layOutRows()
{
    float y = 0;
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        Widget* row = entry->row.root();
        row->setPosition({0, y});
        y = std::trunc(y - rowSize_.height * row->getScaleY());
    }
}

void UIFriendlyBuffInfo::onTouchArrowEvent()
{
    // showAll_ still holds the old state here; a negative scale turns the arrow over as the list
    // opens.
    arrow_->setScaleY(showAll_ ? kArrowScale : -kArrowScale);
    setIsShowAllBuff(!showAll_);
}

bool UIFriendlyBuffInfo::isOnRows(Vec2 point, std::size_t rowCount) const
{
    const float height = rowSize_.height * rowCount;
    return height > 0 && Rect(0, -height, rowSize_.width, height).contains(point - getWorldPosition());
}

bool UIFriendlyBuffInfo::onTouchListBegan(Vec2 point)
{
    if (!isShown() || !isOnRows(point, showAll_ ? entries_.size() : kCollapsedRows))
        return false;
    updateBuffListState(point);
    return true;
}

void UIFriendlyBuffInfo::onTouchListMoved(Vec2 point)
{
    if (isOnRows(point, entries_.size()))
        updateBuffListState(point);
}

void UIFriendlyBuffInfo::onTouchListEnded()
{
    for (const propertyData& entry : entries_)
        entry.row.root()->setScale(1);
    layOutRows();
    closeBuffInfoPage();
}

void UIFriendlyBuffInfo::updateBuffListState(Vec2 point)
{
    const float depth = getWorldPosition().y - point.y;
    // Depth counts rows from the top, the vector from the oldest. With 5 entries, rows 40 high and
    // a depth of 90, the finger is on row 2 and touched is 5 - 1 - 2 = 2. A collapsed list accepts
    // four rows' height even with fewer entries, hence the negative case below.
    const auto touched = std::ssize(entries_) - 1 - static_cast<int>(depth / rowSize_.height);
    if (touched < 0)
        return;

    updateBuffInfoPage(entries_[touched].buff.friendlyId);
    for (const InfoPage& page : pages_)
        page.panel.root()->setPosition({200, -depth - page.panel.root()->getContentSize().height});
    for (int index = 0; const propertyData& entry : entries_) {
        const auto distance = std::abs(index++ - touched);
        entry.row.root()->setScale(distance == 0 ? 1.2f : distance == 1 ? 1 : 0.95f);
    }
    layOutRows();
}

void UIFriendlyBuffInfo::updateBuffInfoPage(int friendlyId)
{
    const auto friendship = Friendship::find(friendlyId);
    // Moves within one row arrive repeatedly; the same id leaves the open page as it is.
    if (friendlyId == shownFriendlyId_ || !friendship)
        return;
    // Must come before the new id is stored, since closing resets shownFriendlyId_. It also hides
    // the other page when the size changes.
    closeBuffInfoPage();
    const InfoPage& page = pages_[friendship->isLarge()];
    for (std::size_t index = 0; index < page.heads.size(); ++index) {
        const bool used = index < friendship->members.size();
        page.heads[index]->setVisible(used);
        if (used)
            page.heads[index]->setHeadAndStepLvByHeroID(friendship->members[index], friendship->stepNeeded, 0);
    }
    page.panel.setWord("Word_0", friendship->record->descriptionWord);
    page.panel.root()->setVisible(true);
    shownFriendlyId_ = friendlyId;
}

void UIFriendlyBuffInfo::closeBuffInfoPage()
{
    // Forgetting the id lets the next touch on the same row open the page again.
    shownFriendlyId_ = 0;
    for (const InfoPage& page : pages_)
        page.panel.root()->setVisible(false);
}
