#include "screens/social/mail/UIMailCom.h"

#include "data/time/GameTime.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemComEX.h"

#include <fmt/format.h>

namespace {

enum class Word { Minutes = 36, Hours = 37, Days = 38, Summon = 302, Claim = 562 };

constexpr engine::Vec2 kBottomLeft{0, 0};
constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
constexpr engine::Vec2 kMiddleLeft{0, 0.5f};
constexpr engine::Color kMessageColour{255, 213, 144};
constexpr float kMessageWidth = 490;
constexpr float kMessageBase = 156;

constexpr const char* kNameFont = "Cambria.ttf";
constexpr const char* kMessageFont = "DroidSans";
constexpr const char* kLabelFont = "BernardMTCondensed.ttf";

engine::Text* addText(engine::Node* row, std::string_view font, float size, engine::Color colour, engine::Vec2 anchor,
                      engine::Vec2 position, int z)
{
    engine::Text* text = engine::Text::create({}, font, size);
    text->setColor(colour);
    return addAt(row, anchored(text, anchor), position, z);
}

std::string countText(int count)
{
    return fmt::format("X {}", count);
}

} // namespace

std::optional<std::string> remainingTimeText(long long remaining)
{
    const auto in = [remaining](long long unit, Word word) {
        return fmt::format("{} {}", remaining / unit, ToWordString(word));
    };
    if (remaining > kSecondsPerDay)
        return in(kSecondsPerDay, Word::Days);
    if (remaining > kSecondsPerHour)
        return in(kSecondsPerHour, Word::Hours);
    if (remaining > kSecondsPerMinute)
        return in(kSecondsPerMinute, Word::Minutes);
    return std::nullopt;
}

// ---- Both rows

long long MailRow::getDeleteTime() const
{
    return deleteTime_ - GetLocalGameTimeT();
}

void MailRow::setDeleteTime(long long remaining)
{
    if (const auto text = remainingTimeText(remaining))
        ::setText(remainingText(), *text);
}

bool MailRow::acceptTouch()
{
    if (!checkOverLastTime(lastTouch_, 1))
        return false;
    lastTouch_ = GetLocalGameTime();
    return true;
}

// ---- Goods rows

UIMailCom::UIMailCom(engine::Node* list)
    : icon_(UIItemComEX::create(this, EUIItemScaleKind::ZeroNine, 100)),
      button_(addAt(this, anchored(engine::Button::create("FrameBtn_054.pkm"), kMiddle), {463, 51}, 5)),
      background_(addAt(this, anchored(makeNineSlice("Frame_050_1.pkm", 20, {577, 172}), kBottomLeft), {-6, -6}, 1)),
      messageFrame_(addAt(this, anchored(makeNineSlice("Frame_037_1.pkm", 20, {380, 55}), kMiddleLeft), {155, 112}, 5)),
      itemName_(addText(this, kNameFont, 24, engine::kBlack, kMiddleLeft, {174, 111}, 10)),
      message_(addText(this, kMessageFont, 20, kMessageColour, kBottomLeft, {36, kMessageBase}, 5)),
      count_(addText(this, {}, 20, engine::kWhite, kMiddleLeft, {174, 67}, 20)),
      remaining_(addText(this, kNameFont, 20, engine::kWhite, kMiddleLeft, {174, 37}, 20)),
      buttonLabel_(addText(this, kLabelFont, 20, engine::kWhite, kMiddle, {463, 51}, 20))
{
    setAnchorPoint(kBottomLeft);
    setContentSize({kWidth, kHeight});
    height_ = kHeight;
    // The icon moves with the row, but its place is given from the row's corner.
    icon_->setAnchorPoint(kBottomLeft);
    icon_->setPositionEX({25, 15});
    const std::pair<engine::Node*, const char*> names[] = {
        {button_, "FrameBtn_054"}, {background_, "Frame_050"},    {messageFrame_, "Frame_037_1"},
        {itemName_, "ItemName"},   {message_, "Message"},         {count_, "Count"},
        {remaining_, "Remaining"}, {buttonLabel_, "ButtonLabel"},
    };
    for (const auto& [part, name] : names)
        part->setName(name);
    button_->ignoreContentAdaptWithSize(false);
    button_->setContentSize({150, 80});
    buttonLabel_->setHorizontalAlignment(engine::TextAlign::Centre);
    onTap(button_, [this] {
        if (touched_ && acceptTouch())
            touched_(mailIndex_, itemId_, type_);
    });
    for (engine::Node* part : std::initializer_list<engine::Node*>{icon_, button_, background_})
        part->setVisible(false);
    list->addChild(this);
}

void UIMailCom::setInfo(const std::string& message, const std::string& itemName, int itemId, int count,
                        long long deleteTime)
{
    icon_->setVisibleEX(true);
    button_->setVisible(true);
    background_->setVisible(true);
    deleteTime_ = deleteTime;
    itemId_ = itemId;
    setTitleMessage(message);
    itemName_->setText(itemName);
    icon_->setByItemID(itemId);
    count_->setText(countText(count));
    setDeleteTime(getDeleteTime());
}

void UIMailCom::setTitleMessage(const std::string& message)
{
    buttonLabel_->setText(ToWordString(Word::Claim));
    message_->setTextAreaSize({kMessageWidth, 0});
    message_->setText(message);
    height_ = kHeight + std::floor(message_->getContentSize().height);
    setContentSize({kWidth, height_});
}

void UIMailCom::setMailType(MailComType type)
{
    type_ = type;
    buttonLabel_->setText(ToWordString(type == MailComType::Item ? Word::Claim : Word::Summon));
}

void UIMailCom::setTouchComEvent(Touched touched, int mailIndex)
{
    touched_ = std::move(touched);
    mailIndex_ = mailIndex;
}

void UIMailCom::deleteCom()
{
    icon_->purge();
    removeFromParent();
}

// ---- Friendship rows

UIFriendMailCom::UIFriendMailCom(engine::Node* list) : View("GUI/UI_Mail/Page2_com.ExportJson")
{
    height_ = getContentSize().height;
    setPicture("Frame_050", "Frame_050_1.pkm");
    loadPictures({"Frame_037_1", "UI_000_052"});
    text("Word_1")->setFontName(kMessageFont);
    setPicture("FrameBtn_053", "FrameBtn_053.pkm");
    onTap("FrameBtn_053", [this] {
        if (touched_ && acceptTouch())
            touched_(mailIndex_);
    });
    list->addChild(this);
}

void UIFriendMailCom::setInfo(const std::string& firstText, const std::string& secondText, int count,
                              long long deleteTime)
{
    deleteTime_ = deleteTime;
    setText("Word_1", firstText);
    setText("Word_2", secondText);
    setText("Word_4", countText(count));
    setDeleteTime(getDeleteTime());
}

void UIFriendMailCom::setTouchComEvent(Touched touched, int mailIndex)
{
    touched_ = std::move(touched);
    mailIndex_ = mailIndex;
}
