/*
 * Asks the server for the players who want to join the guild and shows each of them as a row with
 * two answers. The controller keeps the records in `applicants_`, while the view keeps only the
 * rows made from them. Records gather one by one through addApplicant, and the rows follow when
 * flashApplicantCom hands over the whole list. A tap goes from the row through the view's callback
 * to IsConfirmEvent, which sends the answer; delApplicant takes a player out of both places.
 */
#include "screens/guild/hall/CUIGuild_SelectMember.h"

#include "data/player/Player.h"
#include "screens/guild/hall/GuildWidgets.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/common/UICommon.h"
#include "ui/widgets/UITypesettingScrollView.h"

#include <algorithm>

class UIGuild_SelectMember final : public View {
public:
    explicit UIGuild_SelectMember(UIGuild_SelectMemberCom::Answer answer)
        : View("GUI/UI_Guild/GuildAddSelect.ExportJson"), answer_(std::move(answer))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        loadPictures({"Frame_070", "UI_000_049"});
        banner_ = engine::make<UIGuild_BannerCom>();
        find("com")->addChild(banner_);
        list_ = replaceWithTypesetting(*this, "ScrollView");
    }

    void setGuildName(std::string_view name) { banner_->setName(name); }
    void setGuildLevel(int level) { banner_->setLevel(level); }
    void setGuildScore(int score) { banner_->setHouseScore(score); }
    void setGuildFlag(int background, int frame, int symbol) { banner_->setFlag(background, frame, symbol); }

    void setMemberList(const std::vector<GuildJoinRequest>& applicants)
    {
        // `rows_` holds plain pointers to children of the list, so both are emptied together and
        // no pointer is left to a row that is gone.
        list_->removeAllChildren();
        rows_.clear();
        for (const GuildJoinRequest& applicant : applicants) {
            auto* row = engine::make<UIGuild_SelectMemberCom>();
            list_->addChild(row);
            row->setHead(applicant.headIcon, 0, uicommon::UICommon::FrameFlagIDtoPicID(applicant.headFrame));
            row->setLevel(applicant.level);
            row->setName(applicant.name.view());
            row->setPlayerId(applicant.playerId);
            row->setAnswer(answer_);
            rows_.push_back(row);
        }
        list_->typesetChildren();
    }

    void removeMember(i64 playerId)
    {
        // std::erase_if tests each row exactly once, so the test may also take the matching row
        // off the list. The id is read before that, while the row is still there.
        std::erase_if(rows_, [&](UIGuild_SelectMemberCom* row) {
            if (row->playerId() != playerId)
                return false;
            list_->removeChild(row);
            return true;
        });
        list_->typesetChildren();
    }

private:
    UIGuild_SelectMemberCom::Answer answer_;
    UIGuild_BannerCom* banner_ = nullptr;
    UITypesettingScrollView* list_ = nullptr;
    std::vector<UIGuild_SelectMemberCom*> rows_;
};

namespace uicontroler {

bool CUIGuild_SelectMember::openUI()
{
    // addApplicant only appends, so without this a second opening would list the same players
    // twice.
    applicants_.clear();
    SEND_COMMAND(RequestGuildApplicantList);
    return Screen::openUI();
}

engine::Node* CUIGuild_SelectMember::makeView()
{
    // The callback holds a plain pointer to this controller, which must therefore outlive the
    // view.
    return engine::make<UIGuild_SelectMember>([this](i64 playerId, bool accept) { IsConfirmEvent(playerId, accept); });
}

void CUIGuild_SelectMember::closeUI()
{
    if (view())
        Screen::closeUI();
}

void CUIGuild_SelectMember::addApplicant(const GuildJoinRequest& applicant)
{
    applicants_.push_back(applicant);
    updateApplicantCount();
}

void CUIGuild_SelectMember::flashApplicantCom()
{
    if (view())
        view()->setMemberList(applicants_);
}

void CUIGuild_SelectMember::delApplicant(i64 playerId)
{
    // Without a view there is no row to remove, but the record and the count still have to change.
    if (view())
        view()->removeMember(playerId);
    std::erase_if(applicants_, [&](const GuildJoinRequest& applicant) { return applicant.playerId == playerId; });
    updateApplicantCount();
}

void CUIGuild_SelectMember::updateApplicantCount()
{
    GameObjs::player().guildFullData().applicantCount = static_cast<u8>(applicants_.size());
}

void CUIGuild_SelectMember::IsConfirmEvent(i64 playerId, bool accept)
{
    // Only sends the answer: the row and the record stay where they are.
    SEND_COMMAND(RequestGuildApplicantAccept, playerId, accept);
}

void CUIGuild_SelectMember::updateUI()
{
    if (!view())
        return;
    const GuildFullData& guild = GameObjs::player().guildFullData();
    view()->setGuildName(guild.name.view());
    view()->setGuildLevel(guild.level);
    view()->setGuildFlag(guild.emblem.background, guild.emblem.frame, guild.emblem.symbol);
}

} // namespace uicontroler
