/*
 * Shows a popup for finding players by id and inviting suggested ones. The screen sends nothing
 * itself: taps on search, suggest, invite and close end in the callbacks of handlers_, and results
 * come back through addSuggester, addSuggesterOnTop and delSuggester. Those methods keep shown_
 * and rows_ in step, so that a row's index is also the index of its player. The id field uses
 * ordinary text as its placeholder, so the edit callbacks and the search have to put it in and
 * take it out.
 */
#include "screens/social/friend/UIFriendSearch.h"

#include "screens/social/friend/FriendRows.h"
#include "screens/social/friend/FriendTexts.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace {

enum class Word { EnterId = 286, Suggest = 287, Invite = 288, Placeholder = 289, BadId = 290 };

constexpr int kInviteStep = 67;
constexpr int kCloseStep = 69;
constexpr float kPitch = 160;
constexpr int kMostDigits = 22;

// The invite button is a public member because the list's fill callback binds its tap and the
// guide points at it. Its label is a separate text placed at the button's own position, so moving
// one means moving the other.
class SuggestionRow final : public PlayerRow {
public:
    SuggestionRow()
        : PlayerRow({.name = {169, 112}, .level = {169, 68}, .login = {169, 37}},
                    {.head = 3, .name = 4, .level = 5, .login = 6}),
          invite(addButton("Invite", "FrameBtn_054.pkm", {494, 73}, 2, kRowButtonSize))
    {
        const RowTextLook label{kRowLabelFont, 20, engine::kWhite, {0.5f, 0.5f}};
        addText("InviteLabel", label, {494, 73}, 7)->setText(wordOr(Word::Invite, "Invite"));
    }

    engine::Button* invite;
};

std::string placeholder()
{
    return wordOr(Word::Placeholder, "Enter friend's ID");
}

} // namespace

UIFriendSearch::UIFriendSearch(Handlers handlers)
    : View("GUI/UI_Friend/FriendSearch.ExportJson"), handlers_(std::move(handlers)),
      field_(engine::EditBox::create({256, 23}))
{
    blockTouches();
    setText("Word_2", fmt::format("QEV ID : {}", handlers_.ownId));
    onTap(image("UI_000_049"), [this] { handlers_.close(); });
    swallowTouches(image("Frame_100"));
    setPicture("Button_038", "Button_038.pkm");
    onTap("Button_038", [this] { handlers_.close(); });
    setPicture("FrameBtn_054", "FrameBtn_054.pkm");
    onTap("FrameBtn_054", [this] { touchSearchBtn(); });
    setPicture("FrameBtn_053", "FrameBtn_053.pkm");
    onTap("FrameBtn_053", [this] {
        // The old suggestions go before the request, so the answer fills an empty list instead of
        // being appended to what was shown.
        cleanupVec();
        handlers_.suggest();
    });
    find<engine::ScrollView>("ScrollView")->setClippingEnabled(true);
    setShown("Word_3", false);
    setText("Word_1", wordOr(Word::EnterId, "Enter friend's ID"));
    setText("Word_4", wordOr(Word::Suggest, "Suggest"));
    loadPictures({"Frame_037_1"});
    for (const char* frame : {"Frame_010_1", "Frame_010_2", "Frame_010_3"})
        setPicture(frame, "Frame_010.pkm");
    for (const char* frame : {"Frame_011_1", "Frame_011_2"})
        setPicture(frame, "Frame_011.pkm");

    field_->setName("IdField");
    field_->setAnchorPoint({0, 0.5f});
    field_->setFont(kRowNameFont, 20);
    field_->setFontColor(engine::kBlack);
    field_->setMaxLength(kMostDigits);
    field_->setInputMode(engine::EditBox::InputMode::SingleLine);
    field_->setInputFlag(engine::EditBox::InputFlag::CapitalSentences);
    field_->setReturnType(engine::EditBox::ReturnType::Done);
    field_->setDelegate(this);
    // This is real text in the field: searching without typing reads it back, and it fails the
    // digits check like any mistyped id.
    field_->setText(placeholder());
    addAt(root(), field_, {60, 847}, 5);

    rows_ = RowList(
        find<engine::ScrollView>("ScrollView"), kPitch, [](int) { return engine::make<SuggestionRow>(); },
        [this](engine::Node* node, int index) {
            // A row of another type, or an index that shown_ no longer reaches, is left unfilled
            // instead of reading past the end of the list.
            auto* row = dynamic_cast<SuggestionRow*>(node);
            if (!row || index >= static_cast<int>(shown_.size()))
                return;
            const FriendInfoType& player = shown_[static_cast<std::size_t>(index)];
            // The tap captures the player's id and not the index, because removing an earlier row
            // shifts the indices of those after it.
            const i64 id = player.playerId;
            onTap(row->invite, [this, id] { touchInvitetBtn(id); });
            row->showPlayer(player);
        },
        [this] { setOnActive(true); });
}

void UIFriendSearch::setOnActive(bool complete)
{
    using uicontroler::guide;
    const int step = guide().getWaitForSetNewbieGuideType();
    if (step == kInviteStep) {
        // The guide needs the first row's button, so this step waits for the call that reports the
        // rows as built. The close step below has no such wait, since its button belongs to the
        // popup itself.
        if (!complete)
            return;
        auto* row = dynamic_cast<SuggestionRow*>(rows_.row(0));
        // With nobody to invite there is no button to point at, so the guide is closed instead of
        // holding the player on this step.
        if (!row || shown_.empty()) {
            guide().closeGuide();
            return;
        }
        uicommon::UICommon::pointGuideAtButton(step, {row->invite}, row->invite, uicommon::GuideClick::Clicks);
    } else if (step == kCloseStep) {
        auto* close = find<engine::Button>("Button_038");
        uicommon::UICommon::pointGuideAtButton(step, {close}, close, uicommon::GuideClick::Clicks);
    }
}

void UIFriendSearch::cleanupVec()
{
    // An empty list returns early, which also leaves the scroll position alone.
    if (shown_.empty())
        return;
    shown_.clear();
    rows_.clear();
    find<engine::ScrollView>("ScrollView")->jumpToTop();
}

// Appends the records, dropping those without a positive id, and grows the rows by what was really
// added. With 3 shown and 4 records of which one has id 0, shown_ ends at 6 and rows_ grows by 3.
// Duplicate ids are not filtered. The argument must not be shown_ itself, because push_back could
// invalidate the loop's iterators.
void UIFriendSearch::addSuggester(const std::vector<FriendInfoType>& records)
{
    const int before = static_cast<int>(shown_.size());
    for (const FriendInfoType& record : records)
        if (record.playerId > 0)
            shown_.push_back(record);
    rows_.grow(static_cast<int>(shown_.size()) - before);
}

void UIFriendSearch::addSuggesterOnTop(const FriendInfoType& record)
{
    if (record.playerId <= 0)
        return;
    // The new list is copied together before cleanupVec empties shown_. Putting a player in front
    // changes every index, so all the rows are built again.
    std::vector<FriendInfoType> list{record};
    list.insert(list.end(), shown_.begin(), shown_.end());
    cleanupVec();
    addSuggester(list);
}

void UIFriendSearch::delSuggester(i64 playerId)
{
    // Searches from the back and removes one match: for ids 5, 7, 5, deleting 5 takes index 2 and
    // leaves the first. An unknown id changes nothing.
    for (int index = static_cast<int>(shown_.size()) - 1; index >= 0; --index)
        if (shown_[static_cast<std::size_t>(index)].playerId == playerId) {
            shown_.erase(shown_.begin() + index);
            rows_.remove(index);
            return;
        }
}

void UIFriendSearch::touchSearchBtn()
{
    const std::string text = field_->getText();
    const bool digits = !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    // The field admits 22 digits, more than an i64 holds, so from_chars also serves as the range
    // check: 9223372036854775807 passes, and one more gives an error and the bad id message.
    i64 id = 0;
    // Too many digits for a player id reads as a mistyped id.
    const bool fits = digits && std::from_chars(text.data(), text.data() + text.size(), id).ec == std::errc{};
    if (fits) {
        cleanupVec();
        handlers_.search(id);
    } else {
        showFriendMessage(Word::BadId, "Please enter the player's QEV ID");
    }
    // Both outcomes reset the field, which is why the text was copied out at the start.
    field_->setText(placeholder());
}

void UIFriendSearch::touchInvitetBtn(i64 playerId)
{
    handlers_.invite(playerId);
}

void UIFriendSearch::editBoxEditingDidBegin(engine::EditBox* box)
{
    // Clears whatever is there, the placeholder or an id typed earlier, so editing starts from an
    // empty field.
    box->setText("");
}

void UIFriendSearch::editBoxTextChanged(engine::EditBox* box, const std::string& text)
{
    if (text.empty())
        box->setText(placeholder());
}
