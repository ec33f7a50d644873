/*
 * Shows a popup of players who asked to be friends and passes each decision on through handlers_.
 * shown_ holds the requests and rows_ draws them by index, so both change together. Accepting or
 * refusing removes nothing here: a row goes when delInviter or cleanupVec is called from outside.
 */
#include "screens/social/friend/UIFriendAdd.h"

#include "screens/social/friend/FriendRows.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/widgets/Pieces.h"

namespace {

enum class Word {
    AddAllAsk = 249,
    RefuseAllAsk = 250,
    Title = 270,
    AddAll = 282,
    RefuseAll = 283,
    Add = 284,
    Refuse = 285
};

constexpr float kPitch = 160;

class InviterRow final : public PlayerRow {
public:
    InviterRow()
        : PlayerRow({.frame = {270, 112},
                     .head = {16, 21},
                     .headScale = 0.8f,
                     .name = {142, 112},
                     .level = {142, 68},
                     .login = {142, 37}},
                    {.head = 4, .name = 5, .level = 6, .login = 7}),
          accept(addButton("Accept", "FrameBtn_053.pkm", {477, 107}, 2, 0.75f)),
          refuse(addButton("Refuse", "FrameBtn_053.pkm", {477, 45}, 2, 0.75f))
    {
        addPicture("AcceptPicture", "UI_023_001.pkm", {442, 107}, 3);
        addPicture("RefusePicture", "UI_023_002.pkm", {442, 48}, 3);
        const RowTextLook label{kRowLabelFont, 20, engine::kWhite, {0.5f, 0.5f}};
        addText("AcceptLabel", label, {489, 107}, 8)->setText(wordOr(Word::Add, "Add"));
        addText("RefuseLabel", label, {489, 46}, 8)->setText(wordOr(Word::Refuse, "Refuse"));
    }

    engine::Button* accept;
    engine::Button* refuse;
};

} // namespace

UIFriendAdd::UIFriendAdd(Handlers handlers) : View("GUI/UI_Friend/FriendAdd.ExportJson"), handlers_(std::move(handlers))
{
    blockTouches();
    // The window keeps its own touches, so that a tap inside it does not fall through to
    // UI_000_049, where a tap closes the popup.
    swallowTouches(image("Frame_100"));
    onTap(image("UI_000_049"), [this] { handlers_.close(); });
    setPicture("Button_038", "Button_038.pkm");
    onTap("Button_038", [this] { handlers_.close(); });
    setPicture("FrameBtn_052_2", "FrameBtn_052.pkm");
    setPicture("FrameBtn_052_1", "FrameBtn_052.pkm");
    onTap("FrameBtn_052_2", [this] { touchAddAllBtn(); });
    onTap("FrameBtn_052_1", [this] { touchRefuseAllBtn(); });
    setText("Word_1", wordOr(Word::Title, "Add Friend"));
    setText("Word_3", wordOr(Word::AddAll, "Add All"));
    setText("Word_2", wordOr(Word::RefuseAll, "Refuse All"));
    auto* list = find<engine::ScrollView>("ScrollView");
    list->setClippingEnabled(true);
    rows_ = RowList(
        list, kPitch, [](int) { return engine::make<InviterRow>(); },
        [this](engine::Node* node, int index) {
            auto* row = dynamic_cast<InviterRow*>(node);
            if (!row || index >= static_cast<int>(shown_.size()))
                return;
            const FriendInfoType& inviter = shown_[static_cast<std::size_t>(index)];
            // Copied out because inviter refers into shown_, whose elements move when a request is
            // added or removed; the taps need a value that stays true.
            const i64 id = inviter.playerId;
            onTap(row->accept, [this, id] { handlers_.accept(id); });
            onTap(row->refuse, [this, id] { handlers_.refuse(id); });
            row->showPlayer(inviter);
        });
}

// Nothing remains after this, so the mark is cleared without a test.
void UIFriendAdd::cleanupVec()
{
    shown_.clear();
    rows_.restart();
    handlers_.hint(false);
}

// Appends to what is listed, and records without a positive id are passed over. The mark is not
// raised here; this class only ever clears it.
void UIFriendAdd::addInviter(const std::vector<FriendInfoType>& records)
{
    for (const FriendInfoType& record : records)
        if (record.playerId > 0)
            shown_.push_back(record);
    // The builder goes on from the rows it has filled: a pushed invitation gets its row in the next frame.
    rows_.fillOn(static_cast<int>(shown_.size()));
}

// Walks from the end and removes one entry per call. With ids 7, 9, 7 a call for 7 drops index 2
// and leaves the first.
void UIFriendAdd::delInviter(i64 playerId)
{
    for (int index = static_cast<int>(shown_.size()) - 1; index >= 0; --index)
        if (shown_[static_cast<std::size_t>(index)].playerId == playerId) {
            delInviterByIndex(index);
            return;
        }
}

// An index out of range is ignored. The invitation mark goes out only with the last request.
void UIFriendAdd::delInviterByIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(shown_.size()))
        return;
    shown_.erase(shown_.begin() + index);
    rows_.remove(index);
    if (shown_.empty())
        handlers_.hint(false);
}

void UIFriendAdd::touchAddAllBtn()
{
    // With no first row there is nobody to decide on, so the question is not asked.
    if (rows_.row(0))
        cuimessage::CUIMessageBox::getInstance()->show(ToWordString(Word::AddAllAsk),
                                                       [this](bool yes) { addAll(yes); });
}

void UIFriendAdd::touchRefuseAllBtn()
{
    if (rows_.row(0))
        cuimessage::CUIMessageBox::getInstance()->show(ToWordString(Word::RefuseAllAsk),
                                                       [this](bool yes) { refuseAll(yes); });
}

void UIFriendAdd::addAll(bool yes)
{
    if (!yes)
        return;
    // Loops over a copy, because a handler may lead to delInviter, and erasing from shown_ would
    // break a walk over it.
    for (const FriendInfoType& inviter : std::vector(shown_))
        handlers_.accept(inviter.playerId);
}

void UIFriendAdd::refuseAll(bool yes)
{
    if (!yes)
        return;
    // A copy for the same reason as in addAll.
    for (const FriendInfoType& inviter : std::vector(shown_))
        handlers_.refuse(inviter.playerId);
}
