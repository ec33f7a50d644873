/*
 * Builds the rows of the talk pages: messages, stickers, system lines and eggs. Each row method
 * makes its parts first, because the row's height comes from their measured sizes, and then places
 * them from the top down in a row whose origin is at its lower left. The finished row goes through
 * insertRow into the memo of its page, on the right for the player's own rows and on the left for
 * others. Taps on heads, names, linked texts and eggs go out through handlers_ with the id that
 * the row was given. Egg pictures are also held in eggPictures_, so that setEggStatus can change
 * them later.
 */
#include "screens/social/chat/UIChat.h"

#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "screens/social/chat/ChatLook.h"
#include "screens/social/chat/ChatWords.h"
#include "ui/common/UICommon.h"
#include "ui/text/RichTextUI.h"
#include "ui/text/TextFitting.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

using engine::Color;

using namespace chatlook;

namespace {

constexpr float kHeaderSize = 20, kIdSize = 16, kMessageSize = 22, kTimeSize = 18;
// A text 385 wide gets a bubble of 385 + 55 = 440, which leaves 140 of the row for the head, the
// gaps and perhaps the time.
constexpr float kRowWidth = 580, kWrapWidth = 385;
constexpr int kRowTag = 1;       // the memo treats tag 0 as a row break
constexpr float kHeadSize = 140; // a head's frame, before its scale
// Layout reckons with the scaled head, 140 * 0.8 = 112 wide.
constexpr float kHeadScale = 0.8f;
// Between a row's parts: under the bubble or sticker, and between the head and the header.
constexpr float kGap = 10;
// Under the header, and between a bubble and its time.
constexpr float kSmallGap = 6;
// A row is at least its head widget's own height (unscaled) less this, so the heads of short rows, drawn at
// kHeadScale, stand apart.
constexpr float kHeadOverhang = 25;

// Indexed by EUIChatColorType, side by side with kBubbles.
constexpr Color kRowColours[] = {{255, 255, 255}, {140, 234, 255}, {255, 223, 120}, {217, 133, 133}};
constexpr const char* kBubbles[] = {"UI_041_001.pkm", "UI_041_002.pkm", "UI_041_003.pkm", "UI_041_004.pkm"};
// Indexed by EUIEggStatusType. The numbers in the file names do not follow that order, so the
// entries must not be sorted by name.
constexpr const char* kEggPictures[] = {"UI_000_150.pkm", "UI_000_152.pkm", "UI_000_151.pkm"};

/// A speech bubble round a message's text, never smaller than its corners.
engine::ImageView* bubbleAround(const char* picture, engine::Size textSize)
{
    // A text of 100 by 22 gives 155 by 56: the width takes its padding of 55, while 22 + 32 = 54
    // is raised to the least height.
    engine::ImageView* bubble =
        makeNineSlice(picture, 30, {std::max(textSize.width + 55, 48.0f), std::max(textSize.height + 32, 56.0f)});
    // Only a spot of one unit stretches, so the rest of the picture keeps its shape however long
    // the message is.
    bubble->setCapInsets({{30, 35}, {1, 1}});
    return bubble;
}

engine::Text* makeText(std::string_view text, float size, Color colour)
{
    engine::Text* label = engine::Text::create(text, kFont, size);
    label->setColor(colour);
    return label;
}

/// The line under a name that can be tapped.
engine::Node* linkMark(float width, Color colour)
{
    engine::ImageView* mark = makeNineSlice(kPlainPicture, 0, {width, 2});
    // Callers place the mark by its lower left corner, at the left edge of the name.
    mark->setAnchorPoint({0, 0});
    mark->setColor(colour);
    return mark;
}

} // namespace

// The head is scaled, not resized, so the row methods work with kHeadSize * kHeadScale for its
// width and do not ask the widget.
engine::Node* UIChat::headOf(const Sender& sender)
{
    UIHeadCom* head = UIHeadCom::create();
    head->setScale(kHeadScale);
    head->setHead(sender.headIcon);
    // The frame is looked up first, so an id without a table row shows step 0 and is never
    // converted.
    const auto* frame = TABLES::Frameflag::find(sender.headFrame);
    head->setStepLv(frame ? uicommon::UICommon::FrameFlagIDtoPicID(sender.headFrame) : 0);
    head->setStarCount(0);
    head->setProperty(-2);
    // Unlike the name in the header, the head does not look at isMe: a link above 0 makes it
    // tappable in the player's own rows too.
    if (sender.nameLink > 0) {
        head->setTag(sender.nameLink);
        // The link is copied into the closure, because the sender is only a reference and may be
        // gone by the time of the tap.
        onTap(head, [this, link = sender.nameLink] {
            if (handlers_.link)
                handlers_.link(link);
        });
    }
    return head;
}

engine::Text* UIChat::messageText(std::string_view text, float width)
{
    engine::Text* message = makeText("", kMessageSize, engine::kBlack);
    // Only a text of more than one line is fixed to the full width. A short one keeps its own
    // width, and its bubble shrinks with it.
    if (autoChangeLine(message, text, width) > 1)
        message->setTextAreaSize({width, 0});
    return message;
}

// The line is made of three labels set side by side, so that the name alone can be tapped and
// underlined. For a player Ann on a public page they hold "[", "Ann" and "] " with the word for
// says.
engine::Node* UIChat::rowHeader(engine::Node* row, const Sender& sender, int page, Color colour, float& height)
{
    const bool whisper = page == kWhisperPage;
    std::string first, middle, last;
    if (sender.isMe) {
        // The player's own line has no tappable name, so all of it goes into the middle part and
        // the outer two stay empty.
        middle = whisper ? composeUIWord(ChatWord::YouWhisperTo, "[" + sender.name + "]") : ToWordString(ChatWord::Me);
    } else {
        first = "[";
        middle = sender.name;
        last = "] " + ToWordString(whisper ? ChatWord::WhispersToYou : ChatWord::Says);
    }
    engine::Node* header = engine::make<engine::Node>();
    float x = 0;
    engine::Text* nameText = nullptr;
    // The parts are told apart by address, not by content, since two of them may be equal. The
    // middle one is always met, so nameText is set after the loop.
    for (const std::string* part : {&first, &middle, &last}) {
        engine::Text* text = makeText(*part, kHeaderSize, colour);
        pose(text, {0, 0}, {x, 0});
        header->addChild(text);
        x += text->getContentSize().width;
        height = std::max(height, text->getContentSize().height);
        if (part == &middle)
            nameText = text;
    }
    // Only another player's name with a link gets the underline and the tap.
    if (!sender.isMe && sender.nameLink >= 1) {
        engine::Node* mark = linkMark(nameText->getContentSize().width, colour);
        // The mark is 2 high and starts at -1, so it straddles the lower edge of the name.
        mark->setPosition({nameText->getPositionX(), -1});
        header->addChild(mark);
        nameText->setTag(sender.nameLink);
        onTap(nameText, [this, link = sender.nameLink] {
            if (handlers_.link)
                handlers_.link(link);
        });
    }
    // The size is set by hand, for the row methods read the width to line the header up on the
    // right and need the size for its top anchor.
    header->setContentSize({x, height});
    // Added after the size is fixed, so the hidden id does not widen the header.
    engine::Text* id = hidden(makeText(sender.idText, kIdSize, colour));
    header->addChild(id);
    row->addChild(header);
    return header;
}

int UIChat::insertRow(int page, bool isMe, engine::Node* row)
{
    RichTextUI* memo = memos_[page];
    // Own and others' rows share one memo, so the side is set again for each row, before its line
    // is begun.
    memo->setRowAnchor(isMe ? ERowAnchorType::Right : ERowAnchorType::Left);
    memo->insertNewLine();
    memo->insertElement(RichItemCustom::create(kRowTag, Color{255, 255, 255}, row));
    return 1;
}

// Sizes follow from one another: text, bubble, place of the time, row height. Only then is
// anything placed, because each position is counted down from the height.
int UIChat::addMessage(int page, EUIChatColorType colourKind, const Sender& sender, std::string_view text, int textLink,
                       std::string_view timeText)
{
    // Leaves before anything is built, so a refused page costs no nodes and memos_ is never
    // indexed out of range.
    if (page < 0 || page >= kTalkPages)
        return 0;
    // Keeps an unknown colour number inside both tables; 7, for example, is drawn as 3.
    const int kind = std::clamp(static_cast<int>(colourKind), 0, 3);
    const Color colour = kRowColours[kind];
    engine::Node* row = engine::make<engine::Node>();
    float headerHeight = 0;
    engine::Node* header = rowHeader(row, sender, page, colour, headerHeight);
    engine::Node* head = headOf(sender);
    row->addChild(head);

    engine::Text* message = messageText(text, kWrapWidth);
    if (textLink > 0) {
        message->setTag(textLink);
        onTap(message, [this, textLink] {
            if (handlers_.link)
                handlers_.link(textLink);
        });
    }
    const engine::Size textSize = message->getContentSize();
    engine::ImageView* bubble = bubbleAround(kBubbles[kind], textSize);
    bubble->setFlippedX(sender.isMe);
    engine::Text* time = makeText(timeText, kTimeSize, colour);

    const engine::Size bubbleSize = bubble->getContentSize();
    const float headWidth = kHeadSize * kHeadScale;
    // The time stands beside the bubble's lower end, or under it when a wide bubble leaves no room.
    const float bubbleEdge =
        sender.isMe ? kRowWidth - headWidth - 4 - bubbleSize.width : headWidth - 6 + bubbleSize.width;
    const float timeWidth = time->getContentSize().width;
    // Another player's bubble of 155 ends at 112 - 6 + 155 = 261, so a time 60 wide ends at 327
    // and fits beside it. A bubble of 440 ends at 546, the time would end at 612, past 580, and so
    // goes below.
    const bool timeBeside =
        sender.isMe ? bubbleEdge - kSmallGap - timeWidth >= 0 : bubbleEdge + kSmallGap + timeWidth <= kRowWidth;
    const float timeBelow = timeBeside ? 0 : time->getContentSize().height;
    // With a header of 20, a bubble of 56 and the time beside it, the parts need 86 and the row is
    // raised to 140 - 25 = 115. The head is drawn 112 high, which leaves 3 between the heads of
    // neighbouring rows.
    const float height = std::max(bubbleSize.height + headerHeight + kGap + timeBelow, kHeadSize - kHeadOverhang);
    row->setContentSize({kRowWidth, height});
    // Of the 10 in kGap, 6 are spent here under the header. When the parts decide the height, the
    // other 4 remain at the foot of the row.
    const float bubbleTop = height - headerHeight - kSmallGap;
    const float bubbleBottom = bubbleTop - bubbleSize.height;
    // The two sides mirror each other except for small offsets. The header keeps a left anchor on
    // both, so on the right its own width is taken off to make it end at 580 - 112 - 10 = 458.
    if (sender.isMe) {
        pose(head, {1, 1}, {kRowWidth, height});
        pose(header, {0, 1}, {kRowWidth - headWidth - kGap - header->getContentSize().width, height});
        pose(bubble, {1, 1}, {kRowWidth - headWidth - 4, bubbleTop});
    } else {
        // The head starts 10 outside the row and ends at 102, just short of the bubble at 106.
        pose(head, {0, 1}, {-10, height});
        pose(header, {0, 1}, {headWidth, height});
        pose(bubble, {0, 1}, {headWidth - 6, bubbleTop});
    }
    // Beside the bubble, the time stands on the bubble's lower edge. Below it, the time hangs from
    // that edge and lines up with the side away from the head, so it stays under the bubble.
    if (timeBeside)
        pose(time, {sender.isMe ? 1.0f : 0.0f, 0}, {bubbleEdge + (sender.isMe ? -kSmallGap : kSmallGap), bubbleBottom});
    else
        pose(time, {sender.isMe ? 0.0f : 1.0f, 1}, {bubbleEdge, bubbleBottom});
    // The text is a sibling of the bubble, not its child, so its centre is counted from the
    // bubble's anchored upper corner: half a width inwards, which is leftwards in the player's own
    // rows, and half a height down.
    pose(message, {0.5f, 0.5f},
         {bubble->getPositionX() + (sender.isMe ? -bubbleSize.width / 2 : bubbleSize.width / 2),
          bubble->getPositionY() - bubbleSize.height / 2});
    row->addChild(bubble);
    // The higher order keeps the text in front of the bubble.
    row->addChild(message, 1);
    row->addChild(time);
    return insertRow(page, sender.isMe, row);
}

// A sticker has no bubble, so the colour reaches only the header and the time. The picture itself
// takes no tap.
int UIChat::addStickerMessage(int page, EUIChatColorType colourKind, const Sender& sender, int stickerId,
                              std::string_view timeText)
{
    if (page < 0 || page >= kTalkPages)
        return 0;
    const Color colour = kRowColours[std::clamp(static_cast<int>(colourKind), 0, 3)];
    engine::Node* row = engine::make<engine::Node>();
    float headerHeight = 0;
    engine::Node* header = rowHeader(row, sender, page, colour, headerHeight);
    engine::Node* head = headOf(sender);
    row->addChild(head);
    engine::ImageView* sticker = makeImage(stickerPicture(stickerId));
    engine::Text* time = makeText(timeText, kTimeSize, colour);
    const engine::Size pictureSize = sticker->getContentSize();
    const float headWidth = kHeadSize * kHeadScale;
    const float height = std::max(headerHeight + pictureSize.height + kGap, kHeadSize - kHeadOverhang);
    row->setContentSize({kRowWidth, height});
    if (sender.isMe) {
        pose(head, {1, 1}, {kRowWidth, height});
        pose(header, {0, 1}, {kRowWidth - headWidth - kGap - header->getContentSize().width, height});
        pose(sticker, {1, 1}, {kRowWidth - headWidth - kGap, height - headerHeight - kSmallGap});
        // The sticker is anchored at its right edge, so its width is taken off to find the left
        // one. The time stands at the foot of the row, not of the picture.
        pose(time, {1, 0}, {sticker->getPositionX() - pictureSize.width - kSmallGap, 0});
    } else {
        pose(head, {0, 1}, {-10, height});
        pose(header, {0, 1}, {headWidth, height});
        pose(sticker, {0, 1}, {headWidth, height - headerHeight - kSmallGap});
        pose(time, {0, 0}, {headWidth + pictureSize.width + kSmallGap, 0});
    }
    row->addChild(sticker);
    row->addChild(time);
    return insertRow(page, sender.isMe, row);
}

int UIChat::addSystemMessage(int page, EUIChatColorType, std::string_view name, std::string_view text,
                             std::string_view timeText)
{
    if (page < 0 || page >= kTalkPages)
        return 0;
    const Color colour = kRowColours[static_cast<int>(EUIChatColorType::Yellow)];
    engine::Node* row = engine::make<engine::Node>();
    engine::Text* header = makeText("[" + std::string(name) + "]", kHeaderSize, colour);
    engine::Text* message = messageText(text, kWrapWidth);
    const engine::Size textSize = message->getContentSize();
    engine::ImageView* bubble = bubbleAround("UI_041_003.pkm", textSize);
    engine::Text* time = makeText(timeText, kTimeSize, colour);
    const float headerHeight = header->getContentSize().height;
    // With no head to make room for, there is no least height: a header of 20 and a bubble of 56
    // give a row of 86.
    const float height = bubble->getContentSize().height + headerHeight + kGap;
    row->setContentSize({kRowWidth, height});
    pose(header, {0, 1}, {kGap, height});
    pose(bubble, {0, 1}, {4, height - headerHeight - kSmallGap});
    pose(message, {0.5f, 0.5f},
         {4 + bubble->getContentSize().width / 2, bubble->getPositionY() - bubble->getContentSize().height / 2});
    // The bubble starts at 4, so its width + 10 is 6 past its right edge. After a bubble of 440
    // the time starts at 450 and has 130 of the row left.
    pose(time, {0, 0}, {bubble->getContentSize().width + 10, bubble->getPositionY() - bubble->getContentSize().height});
    row->addChild(header);
    row->addChild(bubble);
    row->addChild(message, 1);
    row->addChild(time);
    return insertRow(page, false, row);
}

int UIChat::addEgg(int page, bool isMe, EUIEggStatusType state, int eggId, std::string_view name, int nameLink,
                   std::string_view text)
{
    if (page < 0 || page >= kTalkPages)
        return 0;
    const Color colour = kRowColours[static_cast<int>(EUIChatColorType::Blue)];
    engine::Node* row = engine::make<engine::Node>();
    engine::Node* header = engine::make<engine::Node>();
    engine::Text* nameText = makeText("[" + std::string(name) + "]", kHeaderSize, colour);
    pose(nameText, {0, 0}, {0, 0});
    header->addChild(nameText);
    header->setContentSize(nameText->getContentSize());
    // The player's own egg row has no link on the name, whatever nameLink says.
    if (!isMe && nameLink >= 1) {
        engine::Node* mark = linkMark(nameText->getContentSize().width, colour);
        mark->setPosition({0, -1});
        header->addChild(mark);
        nameText->setTag(nameLink);
        onTap(nameText, [this, nameLink] {
            if (handlers_.link)
                handlers_.link(nameLink);
        });
    }
    engine::Text* message = messageText(text, kWrapWidth);
    const engine::Size textSize = message->getContentSize();
    engine::ImageView* bubble = bubbleAround("UI_041_002.pkm", textSize);
    bubble->setFlippedX(isMe);
    engine::ImageView* egg = makeImage(kEggPictures[std::clamp(static_cast<int>(state), 0, 2)]);
    egg->setTag(eggId);
    // The tap is reported in every state, opened and gone included, so the handler has to tell
    // them apart.
    onTap(egg, [this, eggId] {
        if (handlers_.egg)
            handlers_.egg(eggId);
    });
    // The handle keeps the picture alive even after its row is gone, which is what lets
    // setEggStatus ask it for its parent.
    eggPictures_.emplace_back(egg);

    const float headerHeight = header->getContentSize().height;
    const engine::Size bubbleSize = bubble->getContentSize();
    // Either the bubble or the egg may be the taller one, and the row follows the larger.
    const float height = std::max(bubbleSize.height, egg->getContentSize().height) + headerHeight + kGap;
    row->setContentSize({kRowWidth, height});
    if (isMe) {
        pose(header, {0, 1}, {kRowWidth - kGap - header->getContentSize().width, height});
        pose(bubble, {1, 1}, {kRowWidth - 4, height - headerHeight - kSmallGap});
        // The bubble's left edge is at 576 less its width and the egg ends at 568 less that width,
        // a gap of 8. The other side has the same gap, from width + 4 to width + 12.
        pose(egg, {1, 0.5f}, {kRowWidth - bubbleSize.width - 12, bubble->getPositionY() - bubbleSize.height / 2});
    } else {
        pose(header, {0, 1}, {kGap, height});
        pose(bubble, {0, 1}, {4, height - headerHeight - kSmallGap});
        pose(egg, {0, 0.5f}, {bubbleSize.width + 12, bubble->getPositionY() - bubbleSize.height / 2});
    }
    pose(message, {0.5f, 0.5f},
         {bubble->getPositionX() + (isMe ? -bubbleSize.width / 2 : bubbleSize.width / 2),
          bubble->getPositionY() - bubbleSize.height / 2});
    row->addChild(header);
    row->addChild(bubble);
    row->addChild(message, 1);
    row->addChild(egg, 1);
    return insertRow(page, isMe, row);
}

void UIChat::setEggStatus(int eggId, EUIEggStatusType state)
{
    // A picture whose row was destroyed has no parent any more. Dropping it first lets it go and
    // keeps the list from growing with rows long gone.
    std::erase_if(eggPictures_, [](const engine::Handle<engine::ImageView>& egg) { return !egg->getParent(); });
    // The loop goes on after a match, since one egg may stand in several rows. The picture is set
    // through the global setPicture, as View has a member of the same name that would hide it.
    for (const auto& egg : eggPictures_)
        if (egg->getTag() == eggId)
            ::setPicture(egg.get(), kEggPictures[std::clamp(static_cast<int>(state), 0, 2)]);
}
