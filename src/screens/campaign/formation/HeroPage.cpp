/*
 * Shows a row of heroes as head cells, filled one per call so that the work can be spread out. A
 * refill goes restart or refill first, then fillNextCell until it returns false, then
 * addMirrorCells. A place is a cell's position in the row and an index is a hero's; place modulo
 * count_ turns one into the other before the owner is asked or told anything. Cells are kept and
 * reused, and filled_ says how many of them currently count.
 */
#include "screens/campaign/formation/HeroPage.h"

#include "ui/nodes/Wiggle.h"
#include "ui/text/Fonts.h"
#include "ui/text/TextFitting.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

using namespace engine;

namespace {

constexpr int kCellsInView = 5;
constexpr int kMirrorCells = 6;
constexpr float kCellPitch = 105;
constexpr int kMarkZ = 50;

} // namespace

void HeroCell::addTick(float scale, Vec2 offset)
{
    tick = head->addMyChildren(makeImage("UI_000_058.pkm", scale), offset, kMarkZ);
    head->setChildVisible(tick, false);
}

void HeroCell::addName(Vec2 offset)
{
    name = head->addMyChildren(Text::create("", kTextFont, 18), offset, kMarkZ);
    name->setColor({197, 237, 229});
}

void HeroCell::setName(std::string_view owner) const
{
    // Only the cells of the Help page have a name label.
    if (name)
        autoCutOffWord(name, owner, 60);
}

void HeroCell::setTicked(bool ticked) const
{
    head->setChildVisible(tick, ticked);
}

void HeroCell::shake() const
{
    constexpr int kShakeTag = 10;
    // A head that is already wiggling is left to finish, so quick repeats do not pile up.
    if (!head->getActionByTag(kShakeTag))
        head->runAction(Wiggle::create(0.3f, 10, 4, 3)->withTag(kShakeTag));
}

HeroPage::HeroPage(ScrollView* list, EHeroPageType type, Source source, Owner owner)
    : list_(list), type_(type), source_(std::move(source)), owner_(std::move(owner))
{
    list_->setTag(static_cast<int>(type));
    list_->setDirection(ScrollView::Direction::Horizontal);
    list_->setBounceEnabled(false);
    // This listener and those of the cells hold the page's address, which is why the page cannot
    // be copied.
    list_->addEventListener([this](ScrollView*, ScrollView::Event event) { onScroll(event); });
}

bool HeroPage::isCircular() const
{
    return count_ > kCellsInView;
}

void HeroPage::restart()
{
    for (const HeroCell& cell : cells_)
        cell.head->setVisibleEX(false);
    refill();
}

void HeroPage::refill()
{
    count_ = std::max(source_.count(), 0);
    // Former mirror cells go too. The cells that remain keep their old heads until fillNextCell
    // reaches them.
    for (int place = count_; place < std::ssize(cells_); ++place)
        cells_[place].head->setVisibleEX(false);
    // Makes hasCell false for every place, so a cell not yet refilled ignores touches.
    filled_ = 0;
    initScrollView();
}

void HeroPage::initScrollView()
{
    // With 8 heroes the row is 8 * 105 + 660 = 1500 wide, and the six mirror cells take 630 of the
    // extra 660.
    list_->setInnerContainerSize({isCircular() ? count_ * kCellPitch + 660 : 620, list_->getContentSize().height});
    list_->jumpToPercentHorizontal(0.01f);
    lastScrollX_ = list_->getInnerContainerPosition().x;
}

bool HeroPage::fillNextCell()
{
    if (filled_ >= count_)
        return false;
    setHeroData(source_.data(filled_));
    return true;
}

void HeroPage::addMirrorCells()
{
    // Needs every hero's own cell filled first, or filled_ - count_ would be negative. With 8
    // heroes, places 8 to 13 repeat heroes 0 to 5, and a second call adds nothing.
    while (isCircular() && filled_ < count_ + kMirrorCells)
        setHeroData(source_.data(filled_ - count_));
}

HeroCell HeroPage::makeCell(int place)
{
    const bool borrowed = type_ == EHeroPageType::Help;
    HeroCell cell{UIHeadComEX::create(list_, EUIHeadComScaleKind::ZeroSeven, 1)};
    cell.addTick(0.6f, {70, 28});
    if (borrowed)
        cell.addName({45, -10});
    cell.head->setTag(place);
    cell.head->setCascadeOpacity(true);
    cell.head->setPosition({place * kCellPitch, borrowed ? 20 : 0});
    cell.head->setTouchEnabled(true);
    // The cell is looked up at the time of the touch because cells_ may move its elements as it
    // grows. The hasCell test also guards the modulo, since nothing is filled while count_ is 0.
    cell.head->addTouchEventListener([this, place](UISpecialCom*, TouchPhase phase) {
        if (hasCell(place))
            owner_.touched(place % count_, *cells_[place].head, phase);
    });
    return cell;
}

void HeroPage::setHeroData(const UIFormationHeroData& data)
{
    const int place = filled_++;
    if (place == std::ssize(cells_))
        cells_.push_back(makeCell(place));

    UIHeadComEX& head = *cells_[place].head;
    head.setVisibleEX(true);
    head.setLevel(data.level);
    if (data.heroId >= 1) {
        head.setHeadAndStepLvByHeroID(data.heroId, data.step, data.star);
    } else {
        head.setHeadAndStepLv(0, 1, 0);
        head.setProperty(0);
    }
    head.setIsGray(!data.selectable);
    cells_[place].setName(data.name);
    dress(place);
}

void HeroPage::dress(int place)
{
    const Look look = owner_.lookOf(place % count_);
    cells_[place].setTicked(look.ticked);
    cells_[place].head->setMask(look.masked);
}

void HeroPage::refresh()
{
    for (int place = 0; place < filled_; ++place)
        dress(place);
}

void HeroPage::shake(int index)
{
    // With 8 heroes, index 1 shakes places 1 and 9, and index 7 just place 7.
    for (int place = index; place < filled_; place += count_)
        cells_[place].shake();
}

void HeroPage::onScroll(ScrollView::Event event)
{
    // Within a margin of either end the page shows the same heads as just inside the other.
    constexpr float kMargin = 40;
    constexpr float kInside = 5;
    if (!isCircular() || !owner_.reacts()) {
        // Recorded even when nothing wraps, so that the next scroll is not compared with an old
        // position.
        lastScrollX_ = list_->getInnerContainerPosition().x;
        return;
    }

    using enum ScrollView::Event;
    // The position runs from 0 at the left end to -range at the right. With a range of 840, rising
    // past -40 jumps to -835 and falling past -800 jumps to -5. Both landing points lie inside the
    // opposite margin, so without the direction tests the next event could jump straight back.
    const float range = list_->getInnerContainerSize().width - list_->getContentSize().width;
    const float x = list_->getInnerContainerPosition().x;
    if (event == ReachedLeft)
        list_->jumpToRight();
    else if (event == ReachedRight)
        list_->jumpToLeft();
    else if (x > -kMargin && x > lastScrollX_)
        list_->jumpToPercentHorizontal((range - kInside) / range * 100);
    else if (-x > range - kMargin && x < lastScrollX_)
        list_->jumpToPercentHorizontal(kInside / range * 100);
    // Read again because a jump may have changed it, and the jump must not pass for a movement.
    lastScrollX_ = list_->getInnerContainerPosition().x;
}
