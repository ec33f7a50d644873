/*
 * Builds a cell from stacked child pictures in the constructor and fills them in later.
 * setByItemID gets an item's whole look from ItemLook and passes it to the same setters that a
 * caller may use one by one. The owned number and the amount share one text and are kept together
 * in count_, so changing either rewrites both.
 */
#include "ui/widgets/UIItemCom.h"

#include "ui/resources/MyPicManager.h"
#include "ui/screen/Controls.h"
#include "ui/widgets/Pieces.h"

namespace {

constexpr int kTopButtonPictures = 25;
constexpr float kIconWidth = 110; // a little wider than the window that shows it
constexpr float kSkillIconWidth = 100;
constexpr engine::Vec2 kIconCorner{-5, 105};

} // namespace

UIItemCom::UIItemCom()
{
    setAnchorPoint({0, 0});
    setTouchEnabled(true);

    engine::Layout* window = addAt(this, engine::Layout::create({100, 100}), {10, 10}, 3);
    window->setClippingEnabled(true);
    // Black and one z-order below the picture, so that it shows wherever the picture is
    // transparent.
    engine::ImageView* backing = addAt(window, anchored(makeImage(kPlainPicture), {0, 1}), kIconCorner, -1);
    backing->setColor(engine::kBlack);
    scaleToWidth(backing, kIconWidth);
    picture_ = addAt(window, anchored(makeImage(), {0, 1}), kIconCorner);

    frame_ = addAt(this, makeImage(), {60, 60}, 4);
    mark_ = addAt(this, makeImage(), {20, 100}, 5);
    button_ = addAt(this, hidden(engine::Button::create()), {70, 105}, 8);
    manager::MyPicManager::loadToButton(button_, kTopButtonPictures);
    // The stars stand in a column, from y 25 for the first to 25 + 17 * 4 = 93 for the fifth.
    for (std::size_t i = 0; i < stars_.size(); ++i)
        stars_[i] = addAt(this, hidden(makeImage(kEnchantStar, 1.1f)), {99, 25 + 17 * i}, 7);
    word_ = addAt(this, hidden(makeOutlinedText(24, kItemCountColor)), {60, 28}, 9);
    word_->setText(count_.text());
}

void UIItemCom::setByItemID(int itemId)
{
    itemId_ = itemId;
    const ItemLook look = ItemLook::of(itemId, EDetailType::HeroHead);
    setGridKind(look.grid, look.quality);
    setDetailPic(look.detail, look.picture);
    setPazzleKind(look.mark);
}

void UIItemCom::setGridKind(EItemGridType grid, int quality)
{
    // When no frame is loaded the cell keeps its former size.
    if (ItemLook::loadGrid(frame_, grid, quality))
        setContentSize(frame_->getContentSize());
}

void UIItemCom::setDetailPic(EDetailType detail, int picture)
{
    ItemLook::loadDetail(picture_, detail, picture);
    // The scale is worked out again after each load, since one that fits the last picture need not
    // fit this one.
    scaleToWidth(picture_, detail == EDetailType::SkillIcon ? kSkillIconWidth : kIconWidth);
}

void UIItemCom::setStarCount(int count)
{
    // A count of 3 shows stars 0 to 2; zero or less hides them all, and more than five shows just
    // the five.
    for (int i = 0; i < std::ssize(stars_); ++i)
        stars_[i]->setVisible(i < count);
}

void UIItemCom::setNumAndAmount(int owned, int amount)
{
    count_ = {owned, amount};
    word_->setText(count_.text());
    word_->setVisible(true);
}

void UIItemCom::setBtnAndWordVisible(bool button, bool word)
{
    button_->setVisible(button);
    word_->setVisible(word);
}

void UIItemCom::setTouchBtnEvent(std::function<void(int itemId)> tapped)
{
    // The id is read when the tap comes, so a cell that has since been given another item reports
    // the new one.
    onTap(button_, [this, tapped = std::move(tapped)] {
        if (tapped)
            tapped(itemId_);
    });
}
