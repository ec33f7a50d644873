/*
 * Builds the chat window from its layout and shows whatever state its owner pushes in through the
 * setters. Most taps and typed texts go the other way, out through the optional functions in
 * handlers_, so choosing a tab changes nothing here until the owner calls setChannleType. Repeated
 * entries are cloned from one model widget and carry their channel number or index in the widget's
 * tag, which is read at the moment of the tap. The layout root, the card and the keyboard are
 * separate children of the view, so the root alone can be taken off and put back around a scene
 * change.
 */
#include "screens/social/chat/UIChat.h"

#include "data/rules/CommonValue.h"
#include "data/text/Words.h"
#include "engine/scene/Viewport.h"
#include "screens/social/chat/ChatLook.h"
#include "screens/social/chat/ChatWords.h"
#include "ui/common/UICommon.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/resources/I18NUtils.h"
#include "ui/text/RichTextUI.h"
#include "ui/text/TextFitting.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UINormalInput.h"

#include <fmt/format.h>

using engine::Color;
using engine::Vec2;

using namespace chatlook;

namespace {

constexpr int kLayoutZ = 1, kCardZ = 2; // the card stands over the window
constexpr float kWhisperNameWidth = 65;
constexpr float kCardTextSize = 20;
constexpr int kChatInputLength = 66;
constexpr int kChannelInputLength = 3;
constexpr int kRecentChannelButtons = 5;
// The ids run from 11 to 30, in four rows of five. initStickerList sizes its container for exactly
// four rows, so a change to these counts has to be matched there.
constexpr int kStickers = 20, kFirstSticker = 11, kStickersInRow = 5;
constexpr int kGuildChatAllowed = 533; // the common value that opens the guild chat and the guild button
constexpr Vec2 kMemoPosition{25, 190};
constexpr engine::Size kMemoSize{590, 795};

constexpr Color kCardLabelOn{255, 255, 255};
constexpr Color kCardLabelOff{150, 150, 150};

} // namespace

/// A screen shorter than the design loses the panel's top edge, while the talk keeps its place and size: the tab row,
/// its marks and the corner gems come down only as far as brings them onto the screen, into the room between the talk
/// and the screen's top; the back button, taller than that room, shrinks into it and stands over the line under the
/// tabs, which comes down to their foot; the panel ends at the screen's top.
void UIChat::standBelowTheTop()
{
    if (engine::viewport().cutOff() <= 0)
        return;
    const float ceiling = engine::viewport().visibleRect().top();
    const auto lowerBy = [](engine::Node* node, float by) { node->setPositionY(node->getPositionY() - by); };
    // Lowers a node only by what sticks out above the given height; a node already below it stays
    // where it is.
    const auto bringUnder = [&](engine::Node* node, float top) {
        lowerBy(node, std::max(0.0f, node->getBoundingBox().top() - top));
    };

    // Measured once, before the loop moves the first tab, so that all tabs and their words come
    // down by the same amount and stay lined up. The marks are fitted one by one instead.
    const float tabsOver = std::max(0.0f, find("PageBtn_009_1")->getBoundingBox().top() - ceiling);
    for (int i = 1; i <= 5; ++i) {
        lowerBy(find(fmt::format("PageBtn_009_{}", i)), tabsOver);
        lowerBy(find(fmt::format("Word_{}", i)), tabsOver);
        bringUnder(find(fmt::format("UI_000_165_{}", i)), ceiling);
    }
    for (const char* gem : {"UI_000_080_1", "UI_000_080_2"})
        bringUnder(find(gem), ceiling);
    // This has to follow the loop above, because it reads the foot of the first tab at its new
    // height.
    bringUnder(find("Frame_071"), find("PageBtn_009_1")->getBoundingBox().bottom() + 1);

    engine::Node* back = find("PageBtn_003");
    // The room runs from the talk's top, 190 + 795 = 985, up to the ceiling. With a ceiling of
    // 1065 it is 80, so a button 100 high is scaled to 0.8, while one that fits keeps its full
    // size.
    const float room = ceiling - (kMemoPosition.y + kMemoSize.height);
    back->setScale(std::min(1.0f, room / back->getContentSize().height));
    back->setLocalZOrder(1);
    // Placed after the scaling, since the bounding box that bringUnder measures shrinks with the
    // button.
    bringUnder(back, ceiling);

    engine::Node* panel = find("ChatPanel");
    panel->setContentSize(
        {panel->getContentSize().width, std::min(panel->getContentSize().height, ceiling - panel->getPositionY())});
}

UIChat::UIChat(Handlers handlers) : View("GUI/UI_TalkPage/TalkPageBackUp.ExportJson"), handlers_(std::move(handlers))
{
    // The root stays hidden and deaf to touches until its parts are built and wired; both are
    // switched back on further down.
    root()->setVisible(false);
    root()->setTouchEnabled(false);
    root()->setLocalZOrder(kLayoutZ);
    loadPictures({"UI_000_080_1", "UI_000_080_2", "UI_000_049", "Frame_071", "UI_000_070", "TalkFrame_1/Frame_037_2",
                  "TalkFrame_2/Frame_037_2", "List_1/Frame_105", "List_1/UI_000_098", "List_1/Frame_037_1",
                  "List_2/Frame_105", "List_2/UI_000_098", "List_3/Frame_105"});
    for (int i = 1; i <= 5; ++i) {
        button(fmt::format("PageBtn_009_{}", i));
        image(fmt::format("UI_000_165_{}", i));
    }
    // The mask is enlarged a little, dimmed to 150 of 255, and swallows touches so that taps
    // beside the window do not reach what lies behind it.
    engine::ImageView* mask = image("UI_000_049_1");
    mask->setScale(1.1f);
    mask->setOpacity(150);
    swallowTouches(mask);

    standBelowTheTop();
    initTopBar();
    initSearchWindow();
    initBars();
    initWhisperWindow();
    initStickerList(stickerWindow_.find<engine::ScrollView>("ScrollView"),
                    stickerWindow_.image("ScrollView/UI_041_011"));
    image("UI_041_008");
    onTap(button("UI_005_003"), [this] { openChatKeyboard(); });
    initTalkMemo();
    initBlacklist();
    setCaptions({{"Word_1", ChatWord::PageNormal},
                 {"Word_2", ChatWord::PageGuild},
                 {"Word_3", ChatWord::PageWhisper},
                 {"Word_4", ChatWord::PageBlacklist}});
    // One keyboard serves both the chat text and the channel search. It is a child of the view and
    // not of the root, so it stays when saveUIChat takes the layout off.
    keyboard_ = UINormalInput::create({});
    keyboard_->setTag(UINormalInput::kTag);
    keyboard_->setVisible(false);
    addChild(keyboard_);

    root()->setVisible(true);
    root()->setTouchEnabled(true);
    initCard();
    setSearchChannelWindowVisible(false);
    setWhisperTargetListWindowVisible(false);
    setStickerWindowVisible(false);
}

UIChat::~UIChat()
{
    // The manager may already be gone when the view is destroyed, so it is looked up and tested
    // before this view is taken off its register.
    if (UIGlobalManager* manager = UIGlobalManager::existing())
        manager->unRegister(eUIName::Chat, this, eUIGlobalNodeType::Global);
}

// ---- Building

void UIChat::initTopBar()
{
    engine::Button* back = find<engine::Button>("PageBtn_003");
    const std::string sheet = I18NUtils::appendI18nPath("GUI/UI_MainButton/MainButtonResource.plist");
    manager::MyPicManager::addPicture(sheet);
    back->loadTextures("PageBtn_003_1.pkm", "PageBtn_003_2.pkm", "PageBtn_003_1.pkm", engine::PictureSource::Sheet);
    // Back does not go through handlers_: it hides the view itself, which is also the state
    // saveUIChat requires before it will detach the layout, and then asks for the red points to be
    // refreshed.
    onTap(back, [this] {
        setVisible(false);
        if (UIGlobalManager* manager = UIGlobalManager::existing())
            manager->dispatchRedPointEvent(ERedPointEvent::Action);
    });
    // Widget names count from 1 and pages from 0, so page 2 belongs to PageBtn_009_3. Each handler
    // is tested at the tap because calling an empty std::function throws.
    for (int page = 0; page < kPages; ++page)
        onTap(fmt::format("PageBtn_009_{}", page + 1), [this, page] {
            if (handlers_.page)
                handlers_.page(page);
        });
    // The fifth button looks like a tab but selects no page. Its label, Word_5, is where
    // setNowChannel writes the channel number.
    onTap("PageBtn_009_5", [this] {
        if (handlers_.channelButton)
            handlers_.channelButton();
    });
    for (int badge = 1; badge <= 5; ++badge) {
        Panel mark = panel(fmt::format("UI_000_165_{}", badge));
        mark.find<engine::Node>("Word")->setPosition({22.5f, 24});
        setShown(mark.root(), badge == 3);
    }
}

void UIChat::initSearchWindow()
{
    engine::Widget* window = searchWindow_.root();
    window->setPosition(window->getPosition() + Vec2(300, 225));
    // The height is kept as laid out, for one button. setCommonUseChannelList starts from it each
    // time, so repeated calls do not add up.
    searchFrameHeight_ = searchWindow_.find("Frame_105")->getContentSize().height;
    searchWindow_.onTap("Frame_037_1", [this] { openChannelKeyboard(); });
    searchWindow_.onTap(searchWindow_.button("Button_039"), [this] { openChannelKeyboard(); });
    searchWindow_.setShown("Word_1", false);
    engine::Button* model = searchWindow_.button("FrameBtn_054");
    engine::Text* label = searchWindow_.text("Word_2");
    const float step = model->getContentSize().height - 10;
    // The laid-out button and label serve as the first entry and as the model for the rest. Their
    // own offset is zero, so the later entries can still be placed from them.
    for (int n = 0; n < kRecentChannelButtons; ++n) {
        engine::Button* button = n == 0 ? model : engine::cloneOf(model);
        engine::Text* text = n == 0 ? label : engine::cloneOf(label);
        if (n > 0) {
            window->addChild(button);
            window->addChild(text);
        }
        button->setLocalZOrder(20);
        text->setLocalZOrder(21);
        button->setPosition(model->getPosition() - Vec2(0, step * static_cast<float>(n)));
        text->setPosition(label->getPosition() - Vec2(0, step * static_cast<float>(n)));
        // The tag holds a channel number that setCommonUseChannelList rewrites, so it is read at
        // the tap and not captured here.
        onTap(button, [this, button] {
            if (handlers_.channel)
                handlers_.channel(button->getTag());
        });
        channelButtons_.emplace_back(button, text);
    }
}

void UIChat::initBars()
{
    Panel whisper = panel("TalkFrame_2");
    whisper.onTap(whisper.button("FrameBtn_066"), [this] {
        if (handlers_.whisperTargetButton)
            handlers_.whisperTargetButton();
    });
    // Both bars use the same names for their parts, so each is searched through its own panel.
    // They share one keyboard and one sticker handler.
    for (const char* bar : {"TalkFrame_1", "TalkFrame_2"}) {
        Panel talk = panel(bar);
        talk.onTap("Frame_037_2", [this] { openChatKeyboard(); });
        talk.setShown("Word_1", false);
        talk.onTap(talk.button("UI_041_010"), [this] {
            if (handlers_.stickerButton)
                handlers_.stickerButton();
        });
    }
}

void UIChat::initWhisperWindow()
{
    // Kept as the frame's height for a list of one name or none; longer lists get a computed
    // height in setWhisperTargetList.
    whisperFrameHeight_ = whisperWindow_.find("Frame_105")->getContentSize().height;
    auto* list = whisperWindow_.find<engine::ScrollView>("ScrollView");
    list->setContentSize({list->getContentSize().width, 430});
    list->setClippingEnabled(true);
    engine::Button* model = whisperWindow_.button("ScrollView/FrameBtn_054");
    onTap(model, [this, model] {
        if (handlers_.whisperCandidate)
            handlers_.whisperCandidate(model->getTag());
    });
    // The model button is itself the first candidate, so its tag is index 0. The other buttons are
    // added when a list needs them.
    model->setTag(0);
    engine::Text* modelText = whisperWindow_.text("ScrollView/Word");
    modelText->setVisible(false); // it gives the names their size, colour and place
    whisperButtons_.emplace_back(model, whisperName(list, modelText));
}

// Makes an empty label with the model's size, colour and anchor and adds it to the list. It sets
// no position; setWhisperTargetList does that when it fills the names.
engine::Text* UIChat::whisperName(engine::ScrollView* list, const engine::Text* model)
{
    engine::Text* text = engine::Text::create("", kFont, model->getFontSize());
    text->setColor(model->getColor());
    text->setAnchorPoint(model->getAnchorPoint());
    list->addChild(text, 1);
    return text;
}

void UIChat::initStickerList(engine::ScrollView* list, engine::ImageView* model)
{
    const engine::Size size = model->getContentSize();
    // Four rows, each with a gap of 5: pictures 80 high give 85 * 4 = 340.
    const float height = (size.height + 5) * 4;
    list->setInnerContainerSize({list->getContentSize().width, height});
    for (int i = 0; i < kStickers; ++i) {
        engine::ImageView* sticker = i == 0 ? model : engine::cloneOf(model);
        if (i > 0)
            list->addChild(sticker);
        // Picture, tag and handler all use the same id. The eighth sticker, i = 7, has id 18 and
        // the picture UI_041_018.pkm.
        setPicture(sticker, stickerPicture(i + kFirstSticker));
        sticker->setTag(i + kFirstSticker);
        onTap(sticker, [this, id = i + kFirstSticker] {
            if (handlers_.sticker)
                handlers_.sticker(id);
        });
        // Columns run right from the model and rows run down from the container's top. For i = 7
        // the column is 7 % 5 = 2 and the row 7 / 5 = 1; with pictures 80 high its y is 340 - 40 -
        // 85 = 215. The model's own x does not change at i = 0, so it stays valid as the base.
        sticker->setPosition({model->getPositionX() + (size.width + 15) * static_cast<float>(i % kStickersInRow),
                              height - size.height / 2 - (size.height + 5) * static_cast<float>(i / kStickersInRow)});
    }
    list->setClippingEnabled(true);
    list->setPositionY(-9);
}

void UIChat::initTalkMemo()
{
    // Every talk page has its own memo, all in the same place, so each keeps its rows while
    // another is shown. The normal page is the one visible at the start.
    for (int page = 0; page < kTalkPages; ++page) {
        RichTextUI* memo = RichTextUI::create();
        pose(memo, {0, 0}, kMemoPosition);
        memo->setContentSize(kMemoSize);
        memo->setMaxRows(kRowsKept);
        memo->setVisible(page == kNormalPage);
        root()->addChild(memo, 4);
        memos_[page] = memo;
    }
}

void UIChat::initBlacklist()
{
    blacklist_->setClippingEnabled(true);
    // This row is a hidden template: its pictures and caption are set once here, and addBlacklist
    // clones it. Handlers and heads are added to each clone, not to the template.
    Panel row = Panel::load("GUI/UI_TalkPage/Blacklist_com.ExportJson", blacklist_);
    manager::MyPicManager::loadFrameWithStatus(row.find<engine::ImageView>("Frame_050"), 50, 1);
    row.loadPictures({"Frame_037_1"});
    row.button("FrameBtn_054");
    row.setWord("Word_4", ChatWord::Unblock);
    row.root()->setVisible(false);
    blacklistModel_ = row.root();
}

void UIChat::initCard()
{
    card_ = Panel::load("GUI/UI_TalkPage/AddFriend.ExportJson");
    addChild(card_.root(), kCardZ);
    card_.loadPictures({"UI_000_049", "Frame_100", "Frame_037_1"});
    manager::MyPicManager::loadFrameWithStatus(card_.find<engine::ImageView>("Frame_050"), 50, 1);
    // The returned function refers to the member inside handlers_ and does not copy it. It must
    // therefore be given fields of handlers_, which live as long as the view, and never a
    // temporary.
    const auto call = [](const std::function<void()>& handler) {
        return [&handler] {
            if (handler)
                handler();
        };
    };
    card_.onTap(card_.image("UI_000_049"), call(handlers_.cardClose));
    card_.onTap(card_.button("Button_038"), call(handlers_.cardClose));
    cardHead_ = addAt(card_.find("HeadGrid"), UIHeadCom::create(), {0, 0});
    cardHead_->setProperty(-1);
    for (const char* text : {"Word_2", "Word_3", "Word_4", "Word_8"}) {
        card_.text(text)->setFontName(kFont);
        card_.text(text)->setFontSize(kCardTextSize);
    }
    card_.setCaptions({{"Word_1", ChatWord::CardTitle},
                       {"Word_5", ChatWord::Guild},
                       {"Word_6", ChatWord::InviteFriend},
                       {"Word_7", ChatWord::Block},
                       {"Word_9", ChatWord::PageWhisper},
                       {"Word_10", ChatWord::Report}});
    card_.onTap(card_.button("FrameBtn_054_1"), call(handlers_.cardGuild));
    card_.onTap(card_.button("FrameBtn_054_2"), call(handlers_.cardInviteFriend));
    card_.onTap(card_.button("FrameBtn_054_3"), call(handlers_.cardBlacklist));
    card_.onTap(card_.button("FrameBtn_054_4"), call(handlers_.cardWhisper));
    card_.onTap(card_.button("FrameBtn_054_5"), call(handlers_.cardReport));
    // A common value of 0 takes the guild button and its caption off the card for the whole life
    // of this view.
    if (GetCommonValueValueByTableID(kGuildChatAllowed) == 0)
        card_.setShown({"FrameBtn_054_1", "Word_5"}, false);
    setPlayerInfoVisible(false);
}

void UIChat::openChatKeyboard()
{
    if (!handlers_.text)
        return;
    // The callback is set before every opening because the channel search uses the same keyboard;
    // otherwise the text would go to whichever use came last.
    keyboard_->setOnInputEvent([this](const std::string& text) { onChatInput(text); });
    keyboard_->open(kChatInputLength, "Chat Input Word", UINormalInput::InputMode::SingleLine);
}

void UIChat::onChatInput(const std::string& text)
{
    // Empty input is dropped, so the owner never receives an empty message from here.
    if (!text.empty() && handlers_.text)
        handlers_.text(text);
}

void UIChat::openChannelKeyboard()
{
    keyboard_->setOnInputEvent([this](const std::string& text) { onSearchInput(text); });
    keyboard_->open(kChannelInputLength, "Search Channel Input Word", UINormalInput::InputMode::Numeric);
}

void UIChat::onSearchInput(const std::string& text)
{
    // The empty text has to be ruled out first, since stoi throws on it.
    if (!text.empty() && handlers_.channel)
        handlers_.channel(stoi(text));
}

// ---- Pages

void UIChat::setChannleType(int page)
{
    // A page outside the range leaves the current page as it is.
    if (page < 0 || page >= kPages)
        return;
    for (int i = 0; i < kPages; ++i) {
        engine::Button* tab = find<engine::Button>(fmt::format("PageBtn_009_{}", i + 1));
        const bool chosen = i == page;
        ::setPicture(tab, chosen ? "PageBtn_009_2.pkm" : "PageBtn_009_1.pkm");
        // The chosen tab stops taking touches, so it cannot ask for the page that is already open.
        tab->setTouchEnabled(!chosen);
        text(fmt::format("Word_{}", i + 1))->setColor(chosen ? kChosenTabText : kDimTabText);
    }
    for (int i = 0; i < kTalkPages; ++i)
        memos_[i]->setVisible(i == page);
    setShown(blacklist_, page == kBlacklistPage);
    // The normal and guild pages share the first bar, the whisper page has the second with its
    // target's name, and the blacklist has no input at all.
    setShown("TalkFrame_1", page == kNormalPage || page == kGuildPage);
    setShown("TalkFrame_2", page == kWhisperPage);
    setShown({"UI_041_008", "UI_005_003"}, page != kBlacklistPage);
}

void UIChat::setChatTypeUnreadMessageCount(int page, int count)
{
    if (page < 0 || page >= kPages)
        return;
    Panel badge = panel(fmt::format("UI_000_165_{}", page + 1));
    // A count below 1 hides the mark and leaves its old number, which is not seen and is rewritten
    // before the mark matters again.
    setShown(badge.root(), count >= 1);
    if (count >= 1)
        badge.setNumber("Word", count);
}

void UIChat::setNowChannel(int channel)
{
    setNumber("Word_5", channel);
    // Learning the new channel also closes the search window, so the owner need not do it after a
    // choice.
    setSearchChannelWindowVisible(false);
}

void UIChat::setCommonUseChannelList(const std::vector<int>& channels)
{
    // Channels after the fifth are ignored, and buttons without a channel are hidden below.
    const int count = std::min<int>(static_cast<int>(channels.size()), kRecentChannelButtons);
    for (int n = 0; n < kRecentChannelButtons; ++n) {
        auto [button, label] = channelButtons_[n];
        const bool used = n < count;
        button->setVisible(used);
        label->setVisible(used);
        if (used) {
            button->setTag(channels[n]);
            ::setText(label, std::to_string(channels[n]));
        }
    }
    engine::Node* frame = searchWindow_.find("Frame_105");
    const float buttonHeight = channelButtons_[0].first->getContentSize().height;
    // The laid-out height already covers one button, so only the further ones add to it. Three
    // channels with buttons 60 high add 2 * 52 = 104; an empty list takes one step off.
    frame->setContentSize(
        {frame->getContentSize().width, searchFrameHeight_ + static_cast<float>(count - 1) * (buttonHeight - 8)});
}

void UIChat::setWhisperTargetName(std::string_view name)
{
    const Panel bar = panel("TalkFrame_2");
    autoCutOffWord(bar.text("Word_2"), name, kWhisperNameWidth);
}

// Reuses the buttons made for earlier lists, makes more when the list is longer, and hides the
// surplus, so the pool grows but never shrinks.
void UIChat::setWhisperTargetList(const std::vector<std::string>& names)
{
    auto* list = whisperWindow_.find<engine::ScrollView>("ScrollView");
    const engine::Button* model = whisperButtons_[0].first;
    const engine::Text* modelText = whisperWindow_.text("ScrollView/Word");
    const float step = model->getContentSize().height - 10;
    const int count = static_cast<int>(names.size());
    for (int n = 0; n < count; ++n) {
        if (n >= static_cast<int>(whisperButtons_.size())) {
            engine::Button* button = engine::cloneOf(model);
            list->addChild(button);
            engine::Text* text = whisperName(list, modelText);
            onTap(button, [this, button] {
                if (handlers_.whisperCandidate)
                    handlers_.whisperCandidate(button->getTag());
            });
            whisperButtons_.emplace_back(button, text);
        }
        auto [button, text] = whisperButtons_[n];
        // The tag is the index into the names given here, so the owner must look the candidate up
        // in the same list.
        button->setTag(n);
        // The list grows upwards from the model: with buttons 60 high the step is 50, and the
        // third name stands 100 above the first.
        button->setPosition({model->getPositionX(), model->getPositionY() + step * static_cast<float>(n)});
        text->setPosition({modelText->getPositionX(), modelText->getPositionY() + step * static_cast<float>(n)});
        autoCutOffWord(text, names[n], button->getContentSize().width - 20);
        button->setVisible(true);
        text->setVisible(true);
    }
    for (std::size_t n = count; n < whisperButtons_.size(); ++n) {
        whisperButtons_[n].first->setVisible(false);
        whisperButtons_[n].second->setVisible(false);
    }
    engine::Node* frame = whisperWindow_.find("Frame_105");
    // The frame stops growing at six names and the rest are reached by scrolling. With a step of
    // 50, three names give 195, and both six and eight give 345.
    const float height = count <= 1 ? whisperFrameHeight_ : step * static_cast<float>(std::min(count, 6)) + 45;
    frame->setContentSize({frame->getContentSize().width, height});
    list->setInnerContainerSize({list->getContentSize().width, step * static_cast<float>(count) + 20});
    // The first name is the lowest one, so the list opens at its bottom.
    list->jumpToBottom();
}

// ---- The blacklist

void UIChat::setBlacklistCount(int count)
{
    const float rowHeight = blacklistModel_->getContentSize().height;
    // Call this before addBlacklist, which places its rows from the height set here. The container
    // is never lower than the visible list, so a short list still starts at the top.
    blacklist_->setInnerContainerSize(
        {blacklist_->getContentSize().width, std::max(blacklist_->getContentSize().height, rowHeight * count)});
    blacklist_->jumpToTop();
    // Rows left from a longer list are hidden and kept; those below the count are shown by
    // addBlacklist.
    for (std::size_t i = count; i < blacklistRows_.size(); ++i)
        blacklistRows_[i].root()->setVisible(false);
}

void UIChat::addBlacklist(int index, const BlacklistRow& entry)
{
    if (index < 0)
        return;
    // Makes every missing row up to the index, so indices may arrive in any order: index 4 with
    // two rows present creates rows 2, 3 and 4.
    while (static_cast<int>(blacklistRows_.size()) <= index) {
        Panel row(engine::cloneOf(blacklistModel_));
        row.root()->setName("Blacklist_com");
        blacklist_->addChild(row.root());
        UIHeadCom* head = addAt(row.find("HeadGrid"), UIHeadCom::create(), {0, 0});
        // The name lets the lookup by HeadGrid/HeadCom below find the head again when the row is
        // refilled.
        head->setName("HeadCom");
        const int position = static_cast<int>(blacklistRows_.size());
        row.onTap("FrameBtn_054", [this, button = row.find("FrameBtn_054")] {
            if (handlers_.unlockBlacklist)
                handlers_.unlockBlacklist(button->getTag());
        });
        row.find("FrameBtn_054")->setTag(position);
        blacklistRows_.push_back(row);
    }
    Panel row = blacklistRows_[index];
    auto* head = row.find<UIHeadCom>("HeadGrid/HeadCom");
    head->setHeadAndStepLv(entry.headIcon, uicommon::UICommon::FrameFlagIDtoPicID(entry.headFrame), 0);
    head->setProperty(-1);
    row.setText("Word_1", entry.name);
    row.setText("Word_2", ToWordString(ChatWord::Level) + " " + std::to_string(entry.level));
    row.setText("Word_3", ToWordString(ChatWord::GuildPrefix) + ":" + entry.guildName);
    row.find("FrameBtn_054")->setTag(index);
    const float rowHeight = blacklistModel_->getContentSize().height;
    // Positions count from the bottom, so the first row stands one row height below the
    // container's top. With a container of 500 and rows of 100, index 0 lies at 400 and index 2 at
    // 200.
    row.root()->setPosition({0, blacklist_->getInnerContainerSize().height - (index + 1) * rowHeight});
    row.root()->setVisible(true);
}

// ---- The card

void UIChat::setPlayerInfo(const Card& card)
{
    // Fills the card without showing it; setPlayerInfoVisible does that.
    cardHead_->setHeadAndStepLv(card.headIcon, uicommon::UICommon::FrameFlagIDtoPicID(card.headFrame), 0);
    cardHead_->setProperty(-1);
    card_.setText("Word_2", card.name);
    card_.setText("Word_3", ToWordString(ChatWord::Level) + " " + std::to_string(card.level));
    card_.setText("Word_4", ToWordString(ChatWord::GuildPrefix) + ":" + card.guildText);
    card_.setText("Word_8", card.idText);
    // Button and label are separate widgets, so the label has to be dimmed along with its button.
    const auto setOn = [this](const char* button, const char* label, bool on) {
        card_.setAvailable(button, on);
        card_.text(label)->setColor(on ? kCardLabelOn : kCardLabelOff);
    };
    setOn("FrameBtn_054_1", "Word_5", card.guildButtonOn);
    // Inviting is off for someone who is already a friend, and blocking is off for someone already
    // blocked.
    setOn("FrameBtn_054_2", "Word_6", !card.isFriend);
    setOn("FrameBtn_054_3", "Word_7", !card.isBlocked);
}

void UIChat::setPlayerInfoVisible(bool visible)
{
    card_.root()->setVisible(visible);
    card_.root()->setTouchEnabled(visible);
}

// ---- Keeping the layout across a scene change

void UIChat::saveUIChat()
{
    // A visible window is left alone, and a second call does nothing while a layout is already
    // kept.
    if (isVisible() || keptLayout_)
        return;
    // The reference is taken before the removal, so the layout still has an owner once its parent
    // lets go of it. The card and the keyboard stay on the view.
    keptLayout_ = root();
    root()->removeFromParent(engine::Cleanup::No);
}

void UIChat::restoreUIChat()
{
    if (!keptLayout_)
        return;
    // The layout goes back at its old depth, under the card, and the kept reference is dropped
    // only once the view holds it again. Clearing it also lets saveUIChat work the next time.
    addChild(keptLayout_.get(), kLayoutZ);
    keptLayout_ = {};
}
