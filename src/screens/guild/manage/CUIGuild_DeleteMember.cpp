/*
 * Gathers the guild's members page by page, lists them, and asks the server to remove one once the
 * player has confirmed. checkFunc empties the collection and sends the request, loadMemberData
 * adds each page, and the last page hands the whole collection to the view. A tap on a row's
 * button opens a yes-or-no box, and a yes travels through the view's handler to the kick request.
 * The row stays until deleteMember is called for that id.
 */
#include "screens/guild/manage/CUIGuild_DeleteMember.h"

#include "ui/screen/View.h"

#include "data/player/Player.h"
#include "engine/widgets/ScrollView.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/common/UICommon.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/RowList.h"
#include "ui/widgets/UIHeadCom.h"

#include <algorithm>

namespace {

// These numbers are the keys by which ToWordString finds the texts, so they must agree with the
// text data.
enum class Word { Yes = 1, No = 2, Level = 387, Contribution = 54204, Title = 54281, Remove = 54282, Ask = 54283 };

constexpr float kPitch = 160;
constexpr float kHeadScale = 0.8f;

/// One member: head, name, level, contribution and the button that removes them.
class DeleteMemberRow final : public View {
public:
    DeleteMemberRow()
        : View("GUI/UI_Guild/Guild_DeleteMember_com.ExportJson"),
          head_(UIHeadComEX::create(root(), EUIHeadComScaleKind::Unbuilt, 3))
    {
        setAnchorPoint({0, 0});
        setName("MemberRow");
        head_->setScaleEX(kHeadScale);
        head_->setPosition(find("HeadGrid")->getPosition());
        setPicture("Frame_050_1", "Frame_050_1.pkm");
        setPicture("Frame_037_1", "Frame_037_1.pkm");
        // Looked up once and kept public, because the view binds the tap anew each time it fills
        // the row.
        remove = button("FrameBtn_054");
        setWord("Word_4", Word::Remove);
    }

    void showMember(const GuildPlayerData& member)
    {
        head_->setHeadAndStepLv(member.headIcon, uicommon::UICommon::FrameFlagIDtoPicID(member.headFrame), 0);
        setText("Word_1", member.name.view());
        setText("Word_2", ToWordString(Word::Level) + std::to_string(member.level));
        std::string label = ToWordString(Word::Contribution); // its word may end in its own colon
        // A label ending in ": " loses both characters, so a contribution of 120 ends the line in
        // ":120" and not in ": :120". The empty test must come first, since back() on an empty
        // string is undefined.
        while (!label.empty() && (label.back() == ' ' || label.back() == ':'))
            label.pop_back();
        setText("Word_3", label + ":" + std::to_string(member.contribution));
    }

    engine::Button* remove = nullptr;

private:
    UIHeadComEX* head_;
};

} // namespace

class UIGuild_DeleteMember final : public View {
public:
    struct Handlers {
        std::function<void()> close;
        std::function<void(i64)> remove;
    };

    explicit UIGuild_DeleteMember(Handlers handlers)
        : View("GUI/UI_Guild/Guild_DeleteMember.ExportJson"), handlers_(std::move(handlers))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        swallowTouches("Frame_100");
        onTap("UI_000_049", [this] { touchCloseBtn(); });
        onTap(button("Button_038"), [this] { touchCloseBtn(); });
        setWord("Word", Word::Title);
        loadPictures({"UI_000_049", "Frame_100", "Frame_037_1", "UI_036_001"});
        rows_ = RowList(
            find<engine::ScrollView>("ScrollView"), kPitch, [](int) { return engine::make<DeleteMemberRow>(); },
            [this](engine::Node* node, int index) { setMemberData(node, index); });
    }

    /// Forgets the members; the rows stay until they are refilled or removed.
    void cleanupVec() { members_.clear(); }

    void addMemberIcon(const std::vector<GuildPlayerData>& members)
    {
        // Members are added behind those already held, so loadMemberData calls cleanupVec first;
        // without that a second load would list everybody twice. Records without a positive id get
        // no row.
        for (const GuildPlayerData& member : members)
            if (member.playerId > 0)
                members_.push_back(member);
        rows_.fill(static_cast<int>(members_.size()));
    }

    /// The row of that member goes, and the rows below move up. An unknown member changes nothing.
    void delMemberIcon(i64 playerId)
    {
        const auto found = std::ranges::find_if(members_, [&](const auto& m) { return m.playerId == playerId; });
        if (found == members_.end())
            return;
        // The position in members_ is also the row's index, as the rows are filled in the order of
        // that vector.
        delMemberIconByIndex(static_cast<int>(found - members_.begin()));
    }

    /// Record and row are checked apart: a record whose row is not built yet still goes, and a row without a record
    /// is never taken for it.
    void delMemberIconByIndex(int index)
    {
        if (index < 0 || index >= static_cast<int>(members_.size()))
            return;
        // The record goes first, so that a row filled during or after the removal reads the
        // shortened list.
        members_.erase(members_.begin() + index);
        rows_.remove(index);
    }

    int memberCount() const { return static_cast<int>(members_.size()); }
    const RowList& rows() const { return rows_; }

private:
    void setMemberData(engine::Node* node, int index)
    {
        auto* row = dynamic_cast<DeleteMemberRow*>(node);
        // A node of another type or an index beyond the records is left unfilled, which keeps the
        // access below within bounds.
        if (!row || index < 0 || index >= static_cast<int>(members_.size()))
            return;
        const GuildPlayerData& member = members_[static_cast<std::size_t>(index)];
        row->showMember(member);
        // The id is copied for the handler, because the record's place in the vector changes when
        // a member above it is removed.
        const i64 id = member.playerId;
        ::onTap(row->remove, [this, id] { touchDeleteBtn(id); });
    }

    void touchDeleteBtn(i64 playerId)
    {
        auto* box = cuimessage::CUIMessageBox::getInstance();
        // The answer arrives later through the callback, so the id travels in the capture and not
        // in a field that another tap could overwrite.
        box->show(ToWordString(Word::Title), ToWordString(Word::Ask),
                  [this, playerId](bool yes) { deleleMember(yes, playerId); });
        box->setBtnTypeAndWord(UIMessageBox::EBtnType::TwoButtons, ToWordString(Word::Yes), ToWordString(Word::No));
    }

    void deleleMember(bool yes, i64 playerId)
    {
        // A no ends here: nothing is sent and the list stays as it is.
        if (yes && handlers_.remove)
            handlers_.remove(playerId);
    }

    void touchCloseBtn()
    {
        if (handlers_.close)
            handlers_.close();
    }

    Handlers handlers_;
    std::vector<GuildPlayerData> members_;
    RowList rows_;
};

namespace uicontroler {

engine::Node* CUIGuild_DeleteMember::makeView()
{
    return engine::make<UIGuild_DeleteMember>(UIGuild_DeleteMember::Handlers{
        .close = [this] { touchCloseBtnEvent(); },
        .remove = [this](i64 playerId) { touchDeleteBtnEvent(playerId); },
    });
}

void CUIGuild_DeleteMember::checkFunc()
{
    // Pages are appended as they come in, so the earlier collection has to go before a new list is
    // requested.
    collected_.clear();
    SEND_COMMAND(RequestGuildMemberList);
}

bool CUIGuild_DeleteMember::isVisible() const
{
    // False as well when no view has been built.
    return view() && view()->isVisible();
}

void CUIGuild_DeleteMember::loadMemberData(bool lastPage, const std::array<GuildPlayerData, 16>& members)
{
    // The player's own id is left out, so nobody can pick themselves for removal. If 20 members
    // including the player arrive as one page of 16 and a last one with 4 valid records, 19 are
    // collected.
    const i64 own = GameObjs::player().GetGID();
    for (const GuildPlayerData& member : members)
        if (member.playerId > 0 && member.playerId != own)
            collected_.push_back(member);
    // Earlier pages only add to the collection. Without a view the last page stops here too, and
    // the members remain in collected_.
    if (!lastPage || !view())
        return;
    view()->cleanupVec();
    // With nobody else left the rows of those who were there go too.
    view()->addMemberIcon(collected_);
}

void CUIGuild_DeleteMember::touchDeleteBtnEvent(i64 playerId)
{
    // Only the request goes out here; the list is left alone until the removal is reported to
    // deleteMember.
    SEND_COMMAND(RequestGuildKickMember, playerId);
}

void CUIGuild_DeleteMember::deleteMember(i64 playerId)
{
    // Only the view's list and row change. The collection keeps the member until the next
    // checkFunc empties it.
    if (view())
        view()->delMemberIcon(playerId);
}

} // namespace uicontroler
