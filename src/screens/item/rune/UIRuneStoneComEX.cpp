/*
 * Builds a rune stone cell from its layout and repaints it whenever it is given another stone.
 * setRuneStoneID looks up the stone's record and from it sets the picture, numeral and quality
 * frame, while the count is set separately. It also writes the stone id to the frame's tag, which
 * touch listeners read, so a reused cell reports its present stone without a new listener.
 */
#include "screens/item/rune/UIRuneStoneComEX.h"

#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"

namespace {

constexpr const char* kEmptyPicture = "UI_049_0000.pkm";
constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V"};
constexpr int kOutline = 2;

} // namespace

UIRuneStoneComEX* UIRuneStoneComEX::create(engine::Node* parent, int zOffset)
{
    if (!parent)
        return nullptr;
    auto* cell = engine::make<UIRuneStoneComEX>();
    cell->initEx(parent, zOffset);
    cell->layout_ = Panel::load("GUI/UI_TreasureCrypt/EmbedGrid.ExportJson");
    engine::Widget* root = cell->layout_.root();
    cell->addMyChildren(root, {0, 0}, 0);
    cell->setContentSize(root->getContentSize());
    cell->layout_.image("UI_049_0000");
    cell->frame_ = cell->layout_.find<engine::ImageView>("Grid");
    cell->picture_ = cell->layout_.find<engine::ImageView>("Head");
    cell->layout_.text("Word_2")->setOutline(engine::kBlack, kOutline);
    cell->layout_.setShown("UI_049_003", false);
    cell->frame_->setTouchEnabled(true);
    cell->frame_->setCascadeOpacity(false);
    // tapped_ is looked up at the tap, so it may be set after create; until then a tap does
    // nothing.
    onTap(cell->frame_, [cell] {
        if (cell->tapped_)
            cell->tapped_(cell->frame_->getTag());
    });
    return cell;
}

void UIRuneStoneComEX::setRuneStoneID(int stoneId)
{
    // A preview or a fade may have left the picture dim. A caller that wants it dim therefore sets
    // the opacity after the stone, not before.
    picture_->setOpacity(255);
    if (stoneId == 0) {
        record_ = nullptr;
        setPicture(picture_, kEmptyPicture);
        setPart(0);
        setQuality(1);
        frame_->setTag(0);
        layout_.root()->setName("RuneStone0");
        return;
    }
    record_ = TABLES::TreasureSynthesis::find(stoneId);
    if (!record_)
        return;
    // The number is padded to four digits: picture 37 gives "UI_049_0037.pkm".
    setPicture(picture_, fmt::format("UI_049_{:04}.pkm", int{record_->picture}));
    setPart(record_->part);
    setQuality(record_->quality);
    // A reused cell must not keep the mark of its former stone, so a caller selects after setting
    // the stone.
    setSelectedFrameVisible(false);
    frame_->setTag(stoneId);
    layout_.root()->setName(fmt::format("RuneStone{}", stoneId));
}

void UIRuneStoneComEX::setRuneStone(int stoneId, int count)
{
    setRuneStoneID(stoneId);
    setCount(count);
}

void UIRuneStoneComEX::setCount(int count)
{
    count_ = count;
    layout_.setNumber("Word_2", count);
}

void UIRuneStoneComEX::setCountVisible(bool visible)
{
    layout_.setShown("Word_2", visible);
}

void UIRuneStoneComEX::setPart(int part)
{
    // The upper bound comes from the array, which keeps the index below inside it; part 4 reads
    // kNumerals[3], "IV".
    const bool named = part >= 1 && part <= static_cast<int>(std::size(kNumerals));
    if (named)
        layout_.setText("Word_3", kNumerals[part - 1]);
    layout_.setShown("Word_3", named);
}

void UIRuneStoneComEX::setQuality(int quality)
{
    // Values outside 2 to 5 share the first frame, so a quality of 7 shows "UI_049_001_1.pkm".
    const int frame = quality >= 2 && quality <= 5 ? quality : 1;
    setPicture(frame_, fmt::format("UI_049_001_{}.pkm", frame));
}

void UIRuneStoneComEX::setSelectedFrameVisible(bool visible)
{
    layout_.setShown("UI_049_003", visible);
}

void UIRuneStoneComEX::setRuneStoneImageAlpha(int alpha)
{
    // Clamped before the cast, which would otherwise wrap: 300 would become 44.
    picture_->setOpacity(static_cast<std::uint8_t>(std::clamp(alpha, 0, 255)));
}

void UIRuneStoneComEX::fadeInRuneStoneImage(float seconds)
{
    picture_->runAction(engine::act::fadeIn(seconds));
}

void UIRuneStoneComEX::fadeOutRuneStoneImage(float seconds)
{
    picture_->runAction(engine::act::fadeOut(seconds));
}

void UIRuneStoneComEX::setTouchEvent(Touched touched)
{
    onTouchPhase(frame_, [this, touched = std::move(touched)](engine::TouchPhase phase) { touched(frame_, phase); });
}

void UIRuneStoneComEX::setScale(float scale)
{
    // The scale goes on the layout's root, and size() reads it from there too.
    layout_.root()->setScale(scale);
}

engine::Size UIRuneStoneComEX::size() const
{
    // The content size does not include the scale, so it is multiplied in: a root 120 wide at
    // scale 0.8 counts as 96.
    const engine::Size own = layout_.root()->getContentSize();
    const float scale = layout_.root()->getScale();
    return {own.width * scale, own.height * scale};
}
