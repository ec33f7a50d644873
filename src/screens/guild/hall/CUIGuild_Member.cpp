/*
 * Lists the members of the own guild and opens a player's details at a tap. Opening empties the
 * controller's list and requests a new one; addMember then collects the entries, and
 * flashMemberList sorts them and gives them to the view in one go. The view makes a row for each
 * member. A tap sends the row's player id back to the controller, which looks the member up in its
 * list.
 */
#include "screens/guild/hall/CUIGuild_Member.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/guild/hall/GuildWidgets.h"
#include "screens/social/player/CUIPlayerInfomation.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/common/UICommon.h"
#include "ui/widgets/UITypesettingScrollView.h"

#include <algorithm>

class UIGuild_Member final : public View {
public:
    explicit UIGuild_Member(std::function<void(i64 playerId)> touched)
        : View("GUI/UI_Guild/GuildMember.ExportJson"), touched_(std::move(touched))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        loadPictures({"Frame_070", "UI_000_049_1", "UI_000_049_2"});
        // The banner and the list are made here because the setters use them without a test for
        // null.
        banner_ = engine::make<UIGuild_BannerCom>();
        find("com")->addChild(banner_);
        list_ = replaceWithTypesetting(*this, "ScrollView");
    }

    void setGuildName(std::string_view name) { banner_->setName(name); }
    void setGuildLevel(int level) { banner_->setLevel(level); }
    void setGuildScore(int score) { banner_->setHouseScore(score); }
    // The background comes first here, before the frame, while the emblem setters of the hall and
    // the guild card start with the frame. Swapped arguments would compile without a warning,
    // since all are plain numbers.
    void setGuildFlag(int background, int frame, int symbol) { banner_->setFlag(background, frame, symbol); }
    void setGuildMemberCount(int count, int limit)
    {
        setText("Word", std::to_string(count) + "/" + std::to_string(limit));
    }

    void setMemberList(const std::vector<GuildPlayerData>& members)
    {
        list_->removeAllChildren();
        // The row pointers must go together with the children, or the later searches would read
        // removed rows.
        rows_.clear();
        for (const GuildPlayerData& member : members)
            addRow(member);
        list_->typesetChildren();
    }

    /// For a change of one row; the page rebuilds the whole list instead.
    void addMember(const GuildPlayerData& member)
    {
        // A player who already has a row is not added again; setMemberList makes no such test.
        if (std::ranges::any_of(rows_, [&](auto* row) { return row->playerId() == member.playerId; }))
            return;
        addRow(member);
        list_->typesetChildren();
    }
    void removeMember(i64 playerId)
    {
        const auto row = std::ranges::find_if(rows_, [&](auto* row) { return row->playerId() == playerId; });
        if (row == rows_.end())
            return;
        // The child is removed before the pointer is erased, because erasing makes the iterator
        // invalid.
        list_->removeChild(*row);
        rows_.erase(row);
        list_->typesetChildren();
    }

private:
    void addRow(const GuildPlayerData& member)
    {
        auto* row = engine::make<UIGuild_MemberCom>();
        list_->addChild(row);
        // The record holds a frame flag id, which has to be turned into a picture id for the row.
        row->setHead(member.headIcon, 0, uicommon::UICommon::FrameFlagIDtoPicID(member.headFrame));
        row->setLevel(member.level);
        row->setMemberType(member.memberClass);
        row->setName(member.name.view());
        row->setPlayerId(member.playerId);
        row->setContribution(member.contribution);
        // The id is read from the row at the tap, not stored in the callback.
        onTap(row, [this, row] { onTouchMamberEvent(row->playerId()); });
        rows_.push_back(row);
    }
    void onTouchMamberEvent(i64 playerId)
    {
        if (touched_)
            touched_(playerId);
    }

    std::function<void(i64)> touched_;
    UIGuild_BannerCom* banner_ = nullptr;
    UITypesettingScrollView* list_ = nullptr;
    // Plain pointers to children of list_, in the order of adding. Each change to the list's
    // children must be made here too.
    std::vector<UIGuild_MemberCom*> rows_;
};

namespace uicontroler {

namespace {

const TABLES::GuildStats::Record* statsOfOwnGuild()
{
    // Only the low eight bits of the level are used for the search: 5 stays 5, and 261 would also
    // find 5. The result is null for a level without a record, which the callers test.
    return TABLES::GuildStats::find(GameObjs::player().guildFullData().level & 0xff);
}

} // namespace

bool CUIGuild_Member::openUI()
{
    // Emptied before the request, because addMember only appends: otherwise the new entries would
    // follow the old ones and members would appear twice.
    members_.clear();
    SEND_COMMAND(RequestGuildMemberList);
    return Screen::openUI();
}

engine::Node* CUIGuild_Member::makeView()
{
    return engine::make<UIGuild_Member>([this](i64 playerId) { onTouchMemberEvent(playerId); });
}

bool CUIGuild_Member::isVisible() const
{
    return view() && view()->isVisible();
}

void CUIGuild_Member::closeUI()
{
    // Makes a close harmless when the page has not been built.
    if (view())
        Screen::closeUI();
}

// Only collects; the page does not change until flashMemberList runs.
void CUIGuild_Member::addMember(const GuildPlayerData& member)
{
    members_.push_back(member);
}

void CUIGuild_Member::flashMemberList()
{
    // Puts the leader first and treats all other members as equal. The sort is not stable, so
    // their order among themselves may change from call to call.
    std::ranges::sort(members_, [](const GuildPlayerData& a, const GuildPlayerData& b) {
        return a.memberClass == eGUILD_CLASS_TYPE::Leader && b.memberClass != eGUILD_CLASS_TYPE::Leader;
    });
    if (!view())
        return;
    view()->setMemberList(members_);
    // The count is the number of entries collected, the limit comes from the level's record.
    // Without such a record the old text stays.
    if (const auto* stats = statsOfOwnGuild())
        view()->setGuildMemberCount(static_cast<int>(members_.size()), stats->maxMembers);
}

void CUIGuild_Member::onTouchMemberEvent(i64 playerId)
{
    const auto member = std::ranges::find_if(members_, [&](const auto& m) { return m.playerId == playerId; });
    // A row can still show a player who has left members_, for instance after openUI emptied it;
    // such a tap is ignored.
    if (member == members_.end())
        return;
    const GuildFullData& guild = GameObjs::player().guildFullData();
    // The guild's name and id come from the own record, as the members' entries are those of the
    // own guild.
    CUIPlayerInfomation::getInstance()->openUI(playerId, member->level, member->name.str(), guild.name.str(),
                                               static_cast<int>(guild.guildId), member->headIcon, member->headFrame);
}

void CUIGuild_Member::updateUI()
{
    // The banner is left as it is when the guild's level has no record, for example before valid
    // guild data is there.
    if (!view() || !statsOfOwnGuild())
        return;
    const GuildFullData& guild = GameObjs::player().guildFullData();
    view()->setGuildName(guild.name.view());
    view()->setGuildLevel(guild.level);
    view()->setGuildFlag(guild.emblem.background, guild.emblem.frame, guild.emblem.symbol);
}

} // namespace uicontroler
