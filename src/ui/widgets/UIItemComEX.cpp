/*
 * Implements a cell whose pictures are placed through UISpecialCom and are built only when
 * setScaleEX gives it a scale. After that setByItemID fills them in from ItemLook, while touches
 * on a separate invisible area drive the shrinking and the callbacks. The button is made on first
 * use. UIEquipCom adds status, plus and star marks above the same cell.
 */
#include "ui/widgets/UIItemComEX.h"

#include "ui/resources/MyPicManager.h"
#include "ui/screen/Controls.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIAlphaButton.h"

using namespace engine;

namespace {

constexpr float kPictureSide = 100;

} // namespace

UIItemComEX* UIItemComEX::create(Node* parent, EUIItemScaleKind kind, int zOffset, Tapped item, Touched button)
{
    // Indexed by EUIItemScaleKind. Unbuilt is 4, past the end of the four scales, so such a cell
    // skips setScaleEX and stays without pictures.
    constexpr float kScales[] = {1, 0.47f, 0.35f, 0.9f};
    auto* cell = make<UIItemComEX>();
    // Has to come before setScaleEX, since pictures added earlier would have no base node to go
    // to.
    cell->initEx(parent, zOffset);
    if (const auto index = static_cast<std::size_t>(kind); index < std::size(kScales))
        cell->setScaleEX(kScales[index]);
    cell->setTouchItemEvent(std::move(item));
    cell->setTouchBtnEvent(std::move(button));
    return cell;
}

// Call it once for a cell: it adds a new set of pictures and does not resize those already there.
void UIItemComEX::setScaleEX(float scale)
{
    // Offsets are written for a cell of 140 by 140 and scaled here, as the pictures are not
    // children that would inherit a scale. At 0.35 the centre (70, 70) becomes (24.5, 24.5).
    const auto at = [scale](float x, float y) { return Vec2(x, y) * scale; };
    scale_ = scale;
    setContentSize({140 * scale, 140 * scale});

    area_ = addMyChildren(Widget::create(), at(70, 70), 1);
    area_->setContentSize({100, 100});
    area_->setScale(scale);
    onTouchPhase(area_, [this](TouchPhase phase) { onTouchItem(phase); });
    // A tap callback given before the cell was built takes effect here, as there was no area to
    // enable then.
    area_->setTouchEnabled(itemTapped_ != nullptr);

    ImageView* backing = addMyChildren(anchored(makeImage(kPlainPicture, 3.2f * scale), {0, 1}), at(15, 123), 2);
    backing->setScaleX(3.4f * scale);
    backing->setColor(kBlack);
    // Stretched into its window whatever its own size, so that it keeps the cell's scale.
    picture_ = addMyChildren(anchored(makeImage({}, scale), {0, 0}), at(20, 21), 3);
    picture_->setCapInsets({{0, 100}, {1, 60}});
    picture_->setContentSize({kPictureSide, kPictureSide});
    picture_->ignoreContentAdaptWithSize(false);
    frame_ = addMyChildren(anchored(makeImage({}, scale), {0, 0}), {0, 0}, 4);
    mark_ = addMyChildren(makeImage("UI_015_001.pkm", scale), at(33, 105), 5);
    word_ = addMyChildren(makeOutlinedText(24, kItemCountColor), at(70, 38), 7);
    setChildVisible(word_, false);
    word_->setText(count_.text());
}

void UIItemComEX::setByItemID(int itemId)
{
    itemId_ = itemId;
    const ItemLook look = ItemLook::of(itemId, EItemComDetailType::ItemIcon);
    setGridKind(look.grid, look.quality);
    setDetailPic(look.detail, look.picture);
    setPazzleKind(look.mark);
}

void UIItemComEX::setDetailPic(EItemComDetailType detail, int picture)
{
    // Remembered for showPressed, which treats skill icons differently.
    detail_ = detail;
    ItemLook::loadDetail(picture_, detail, picture);
}

void UIItemComEX::setNumAndAmount(int owned, int amount)
{
    count_ = {owned, amount};
    setText(word_, count_.text());
    setChildVisible(word_, true);
}

void UIItemComEX::setBtnAndWordVisible(bool button, bool word)
{
    // Made when it is first shown, so that cells which never need a button do not carry one.
    if (button && !button_) {
        constexpr const char* kPicture = "Button_054.pkm";
        manager::MyPicManager::checkAddImagePicture(kPicture);
        button_ = addMyChildren(UIAlphaButton::create(), Vec2(103, 110) * scale_, 6);
        button_->setScale(scale_);
        button_->loadNormalTexture(kPicture, PictureSource::Sheet);
        button_->loadTouchTexture(kPicture, PictureSource::Sheet);
        onTouchPhase(button_, [this](TouchPhase phase) {
            // The callback is copied first, so that it may replace buttonTouched_ while it runs.
            if (const Touched touched = buttonTouched_)
                touched(phase, getTag());
        });
    }
    // With no button made yet the pointer is null, matches no record, and the call does nothing.
    setChildVisible(button_, button);
    setChildVisible(word_, word);
}

void UIItemComEX::setItemColor(Color color)
{
    // The backing, the count and the button keep their own colours.
    for (Node* picture : {picture_, frame_, mark_})
        picture->setColor(color);
}

void UIItemComEX::setTouchItemEvent(Tapped tapped)
{
    itemTapped_ = std::move(tapped);
    if (area_)
        area_->setTouchEnabled(itemTapped_ != nullptr);
}

void UIItemComEX::setTouchItemTypeEvent(Touched touched)
{
    itemTouched_ = std::move(touched);
    if (area_)
        area_->setTouchEnabled(itemTouched_ != nullptr);
}

void UIItemComEX::showPressed(bool pressed)
{
    const float scale = pressed ? 0.95f * scale_ : scale_;
    // A skill icon keeps its size while the frame and the mark around it shrink to 95 percent; at
    // scale 0.9 they go to 0.855.
    if (detail_ != EItemComDetailType::SkillIcon)
        picture_->setScale(scale);
    frame_->setScale(scale);
    mark_->setScale(scale);
}

void UIItemComEX::onTouchItem(TouchPhase phase)
{
    // Keeps the cell alive to the end of the method, since a callback may remove it.
    const Handle<Node> self = this;
    // Any phase other than Began brings back the full size.
    if (shrinks_)
        showPressed(phase == TouchPhase::Began);
    if (const Touched touched = itemTouched_)
        touched(phase, getTag());
    // On release the phase callback has already run, so the tap comes second.
    if (const Tapped tapped = itemTapped_; tapped && phase == TouchPhase::Ended)
        tapped(getTag());
}

UIEquipCom* UIEquipCom::create(Node* parent, float scale, int zOffset)
{
    auto* slot = make<UIEquipCom>();
    slot->initEx(parent, zOffset);
    // The marks are added before the cell's own pictures, yet their z-orders 14 to 17 lie above
    // the 1 to 7 of those, so they are drawn over them.
    slot->status_ = slot->addMyChildren(anchored(makeImage("UI_016_002.pkm", scale), {0, 0}), {0, 0}, 14);
    slot->plus_ = slot->addMyChildren(makeImage("UI_016_007.pkm", scale), Vec2(70, 70) * scale, 15);
    slot->setChildVisible(slot->status_, false);
    slot->setChildVisible(slot->plus_, false);
    for (std::size_t i = 0; i < slot->stars_.size(); ++i)
        slot->stars_[i] =
            slot->addMyChildren(makeImage(kEnchantStar, 1.1f * scale), Vec2(109, 35 + 17 * i) * scale, 17);
    return slot;
}

void UIEquipCom::setEquipStatus(EHeroEquipStatus status, bool shown)
{
    constexpr const char* kPictures[] = {"UI_016_003.pkm", "UI_016_006.pkm", "UI_016_002.pkm", "UI_016_005.pkm"};
    // Worn has no picture: its value 4 would index past the four names, so it hides the mark
    // instead.
    shown = shown && status != EHeroEquipStatus::Worn;
    if (shown)
        setPicture(status_, kPictures[static_cast<int>(status)]);
    setChildVisible(status_, shown);
}

void UIEquipCom::setEquipPlus(EEquipPlusType type, bool shown)
{
    if (shown)
        setPicture(plus_, type == EEquipPlusType::Green ? "UI_016_008.pkm" : "UI_016_007.pkm");
    setChildVisible(plus_, shown);
}

void UIEquipCom::setEnchantStar(int count)
{
    for (int i = 0; i < std::ssize(stars_); ++i)
        setChildVisible(stars_[i], i < count);
}

// Defined here because turning the button into a Widget needs the full UIAlphaButton, which the
// header only declares. Null until the button has first been shown.
engine::Widget* UIItemComEX::buttonArea() const
{
    return button_;
}
