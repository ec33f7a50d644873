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
constexpr float kMessageWidth = 490;
constexpr float kSliceBorder = 20;

constexpr const char* kNameFont = "Cambria.ttf";
constexpr const char* kMessageFont = "DroidSans";
constexpr const char* kLabelFont = "BernardMTCondensed.ttf";

// Places count from the row's bottom-left corner.
constexpr engine::Vec2 kIconPlace{25, 15};
constexpr engine::Vec2 kButtonPlace{463, 51};
constexpr engine::Size kButtonSize{150, 80};
constexpr engine::Vec2 kBackgroundPlace{-6, -6};
// The plate's picture leaves a clear margin of 11 round it, so the message's foot stands on the plate's top edge.
constexpr engine::Size kBackgroundSize{577, 172};
constexpr float kBackgroundBorder = 60;
constexpr engine::Vec2 kMessageFramePlace{155, 112};
constexpr engine::Size kMessageFrameSize{380, 55};
constexpr int kIconZ = 100;
constexpr int kBackgroundZ = 1;
constexpr int kFrameZ = 5;

struct TextLook {
    const char* name;
    const char* font;
    float size;
    engine::Color colour;
    engine::Vec2 anchor;
    engine::Vec2 place;
    int z;
};

constexpr TextLook kItemName{"ItemName", kNameFont, 24, engine::kBlack, kMiddleLeft, {174, 111}, 10};
// Its bottom stays put, so a long message grows upwards.
constexpr TextLook kMessage{"Message", kMessageFont, 20, {255, 213, 144}, kBottomLeft, {36, 156}, 5};
constexpr TextLook kCount{"Count", "", 20, engine::kWhite, kMiddleLeft, {174, 67}, 20};
constexpr TextLook kRemaining{"Remaining", kNameFont, 20, engine::kWhite, kMiddleLeft, {174, 37}, 20};
constexpr TextLook kButtonLabel{"ButtonLabel", kLabelFont, 20, engine::kWhite, kMiddle, kButtonPlace, 20};

engine::Text* addText(engine::Node* row, const TextLook& look)
{
    engine::Text* text = engine::Text::create({}, look.font, look.size);
    text->setColor(look.colour);
    text->setName(look.name);
    return addAt(row, anchored(text, look.anchor), look.place, look.z);
}

template <std::derived_from<engine::Node> Part>
Part* addNamed(engine::Node* row, Part* part, const char* name, engine::Vec2 anchor, engine::Vec2 place, int z)
{
    part->setName(name);
    return addAt(row, anchored(part, anchor), place, z);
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
    : icon_(UIItemComEX::create(this, EUIItemScaleKind::ZeroNine, kIconZ)),
      button_(
          addNamed(this, engine::Button::create("FrameBtn_054.pkm"), "FrameBtn_054", kMiddle, kButtonPlace, kFrameZ)),
      background_(addNamed(this, makeNineSlice("Frame_050_1.pkm", kBackgroundBorder, kBackgroundSize), "Frame_050",
                           kBottomLeft, kBackgroundPlace, kBackgroundZ)),
      messageFrame_(addNamed(this, makeNineSlice("Frame_037_1.pkm", kSliceBorder, kMessageFrameSize), "Frame_037_1",
                             kMiddleLeft, kMessageFramePlace, kFrameZ)),
      itemName_(addText(this, kItemName)), message_(addText(this, kMessage)), count_(addText(this, kCount)),
      remaining_(addText(this, kRemaining)), buttonLabel_(addText(this, kButtonLabel))
{
    setAnchorPoint(kBottomLeft);
    setContentSize({kWidth, kHeight});
    height_ = kHeight;
    // The icon moves with the row, but its place is given from the row's corner.
    icon_->setAnchorPoint(kBottomLeft);
    icon_->setPositionEX(kIconPlace);
    button_->ignoreContentAdaptWithSize(false);
    button_->setContentSize(kButtonSize);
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
