// The replies about the guild hall.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "screens/guild/hall/CUIGuild_Main.h"
#include "screens/guild/hall/CUIGuild_Member.h"
#include "screens/guild/hall/CUIGuild_SelectMember.h"
#include "screens/guild/hall/CUIGuild_Suggest.h"
#include "screens/guild/manage/CUIGuildLevelUp.h"
#include "screens/guild/manage/CUIGuildSet_MainUI.h"
#include "screens/guild/manage/CUIGuild_DeleteMember.h"
#include "screens/guild/manage/CUIGuild_LeaderWord.h"
#include "screens/guild/manage/CUIGuild_SetCondition.h"
#include "screens/social/chat/CUIChat.h"
#include "session/GameObjs.h"
#include "ui/core/UIControler.h"
#include "ui/screen/Toast.h"

#include <vector>

using namespace uicontroler;

namespace {

// Applies the guild hall's answers to the player's guild records and to the guild screens.
// Successful data replies replace the stored guild, while leaving the guild or a failed base-data
// reply empties the records and closes screens. Lists come in fixed arrays, where an id of 0 marks
// an unused entry, and some pages are redrawn only after the final part. Handlers that merely
// update a screen mostly ask for an existing one, so a reply does not build a window nobody
// opened.
enum Result { Ok = 0, NameTaken = 4, NotAllowed = 14, NoCrystals = 18, NoRank = 19, TooSoon = 24, NoItems = 25 };

enum class Word {
    OpensAtLevel = 64,
    NoCrystals = 26,
    WaitHoursMinutes = 54290,
    NothingFound = 54280,
    AcceptRefusedRank = 54284,
    AcceptRefused = 54271,
    KickRefused = 54288,
    LeaveRefused = 54286,
    BreakupRefused = 54287,
    NoDonationItems = 54294,
};

constexpr int kPriceValue = 89;
constexpr int kDonationItem = 1189;

// Splits the seconds into whole hours and minutes and drops the rest: 7384 seconds show as 2 hours
// and 3 minutes, and anything under a minute as 0 and 0.
void showWait(i64 seconds)
{
    showToast(
        composeUIWord(Word::WaitHoursMinutes, static_cast<int>(seconds / 3600), static_cast<int>(seconds % 3600 / 60)));
}

// Copies the full array, unused entries included, so the receiver gets N entries whatever the
// server found.
template <std::size_t N>
std::vector<GuildView> listOf(const std::array<GuildView, N>& guilds)
{
    return {guilds.begin(), guilds.end()};
}

/// Out of the guild: its records go, and the guild's screens with them.
void leftGuild()
{
    Player& player = GameObjs::player();
    player.clearGuildFullData();
    player.clearGuildPlayerData();
    UIControler::getInstance()->mainMenuCloseUI();
    UIControler::getInstance()->mainMenuCloseUI();
    // Without this, the old guild's messages would remain in the chat after the player joins
    // another one.
    CUIChat::getInstance()->clearGuildHistory(); // the next guild's talk is asked for afresh
}

} // namespace

void RespGuildServerState(const GuildServerStatePush& push)
{
    GameObjs::setIsGuildOpen(push.isOpen != 0);
}

void RespBaseGuildData(const BaseGuildDataReply& reply)
{
    Player& player = GameObjs::player();
    if (reply.result != Ok) {
        // A failed answer means no valid guild data, so both records are emptied and a hall lying
        // on top is closed. A hall that was never built is not created for this.
        player.setGuildFullData({});
        player.setGuildPlayerData({});
        if (CUIGuild_Main* hall = CUIGuild_Main::existing(); hall && hall->isOnTop())
            hall->closeUI();
        return;
    }
    GuildFullData guild = reply.guild;
    // The leader's name is taken from the first officer, so the order of that list matters. The
    // copy is needed because the reply itself is const.
    guild.leaderName = reply.officers[0].name.view();
    player.setGuildFullData(guild);
    player.setGuildPlayerData(reply.membership);
    CUIGuild_Main::getInstance()->updateUI();
    CUIGuildSet_MainUI::getInstance()->setCadreData(reply.officers.data(), static_cast<int>(reply.officers.size()));
}

void RespGuildMemberList(const GuildMemberListReply& reply)
{
    if (reply.result != Ok)
        return;
    // The member page and the removal page are checked separately, so either, both or neither may
    // take the list.
    if (CUIGuild_Member* members = CUIGuild_Member::existing(); members && members->isVisible()) {
        for (const GuildPlayerData& member : reply.members)
            if (member.playerId != 0)
                members->addMember(member);
        // The page gathers members from each part and redraws once, after the last.
        if (reply.head.isFinal())
            members->flashMemberList();
    }
    // This page gets the whole array, unused entries included, along with the final flag.
    if (CUIGuild_DeleteMember* removal = CUIGuild_DeleteMember::existing(); removal && removal->isVisible())
        removal->loadMemberData(reply.head.isFinal(), reply.members);
}

void RespSetGuildInfo(const SetGuildInfoReply& reply)
{
    if (reply.result != Ok)
        return;
    GameObjs::player().setGuildFullData(reply.guild);
    // The handler does not look at which form sent the change, so each form that exists is told of
    // the success.
    if (CUIGuild_SetCondition* conditions = CUIGuild_SetCondition::existing())
        conditions->setSuccess();
    if (CUIGuild_LeaderWord* word = CUIGuild_LeaderWord::existing())
        word->setSuccess();
}

void RespGuildContribute(const GuildContributeReply& reply)
{
    Player& player = GameObjs::player();
    if (reply.result == NoItems) {
        showToast(Word::NoDonationItems);
        return;
    }
    if (reply.result != Ok)
        return;
    // The old level must be read before the new guild data replaces it. Going from 3 to 4 opens
    // the level-up window with both numbers; an equal level opens nothing.
    if (reply.guild.level > player.guildFullData().level)
        CUIShowGuildLvUp::getInstance()->openUI(player.guildFullData().level, reply.guild.level);
    player.setGuildFullData(reply.guild);
    // The donated items leave the bag only now, in the number the server confirmed.
    player.DelItem(kDonationItem, reply.count);
    if (CUIGuildLevelUp* house = CUIGuildLevelUp::existing())
        house->updateUI();
}

void RespCreateGuild(const CreateGuildReply& reply)
{
    switch (reply.result) {
    case Ok:
        // The price is looked up in the common values and is paid only when the guild was really
        // founded.
        GameObjs::player().DelRealMoney(static_cast<uint32_t>(GetCommonValueValueByTableID(kPriceValue)));
        CUIGuild_Main::getInstance()->openUI();
        break;
    case NameTaken: showToast("Guild name have exist"); break;
    case NotAllowed:
        showToast(composeUIWord(Word::OpensAtLevel, GetCommonValueValueByTableID(FeatureValue::GuildFounding)));
        break;
    case NoCrystals: showToast(Word::NoCrystals); break;
    case TooSoon: showWait(reply.secondsToWait); break;
    default: break;
    }
}

void RespSearchGuild(const SearchGuildReply& reply)
{
    // An accepted search can still return nothing but unused entries, so it takes at least one
    // real guild id to count as found.
    const bool found = std::ranges::any_of(reply.guilds, [](const GuildView& guild) { return guild.guildId != 0; });
    if (reply.result != Ok || !found) {
        showToast(Word::NothingFound);
        return;
    }
    CUIGuild_Suggest* suggest = CUIGuild_Suggest::getInstance();
    suggest->openUI();
    suggest->setSuggestInfos(reply.head.isFinal(), listOf(reply.guilds));
}

void RespRecommandGuild(const RecommandGuildReply& reply)
{
    if (reply.result != Ok)
        return;
    // Unlike a search, a recommendation opens the page without checking that the list holds a
    // guild.
    CUIGuild_Suggest* suggest = CUIGuild_Suggest::getInstance();
    suggest->openUI();
    suggest->setSuggestInfos(reply.head.isFinal(), listOf(reply.guilds));
}

void RespJoinGuild(const JoinGuildReply& reply)
{
    // The page is told every result, success included; only the waiting time needs an extra
    // message.
    CUIGuild_Suggest::getInstance()->showJoinResult(reply.result);
    if (reply.result == TooSoon)
        showWait(reply.secondsToWait);
}

void RespGuildApplicantList(const GuildApplicantListReply& reply)
{
    if (reply.result != Ok)
        return;
    CUIGuild_SelectMember* page = CUIGuild_SelectMember::getInstance();
    // Unused entries are skipped, and the page is redrawn once, when the final part has been
    // added.
    for (const GuildJoinRequest& applicant : reply.applicants)
        if (applicant.applicationId != 0)
            page->addApplicant(applicant);
    if (reply.head.isFinal())
        page->flashApplicantCom();
}

void RespGuildApplicantAccept(const GuildApplicantAcceptReply& reply)
{
    // Only a missing rank has its own message; every other failure shares the general one.
    if (reply.result == Ok)
        CUIGuild_SelectMember::getInstance()->delApplicant(reply.playerId);
    else
        showToast(reply.result == NoRank ? Word::AcceptRefusedRank : Word::AcceptRefused);
}

void RespGuildKickMember(const GuildKickMemberReply& reply)
{
    // Success needs an update only if the removal page exists, and of the failures just the
    // missing rank is reported.
    if (reply.result == Ok) {
        if (CUIGuild_DeleteMember* removal = CUIGuild_DeleteMember::existing())
            removal->deleteMember(reply.playerId);
    } else if (reply.result == NoRank)
        showToast(Word::KickRefused);
}

void RespBreakupGuild(const BreakupGuildReply& reply)
{
    // The records and screens go only after the server confirms, so a refused breakup leaves the
    // guild untouched here.
    if (reply.result == Ok)
        leftGuild();
    else if (reply.result == NoRank)
        showToast(Word::BreakupRefused);
}

void RespLeaveGuild(const LeaveGuildReply& reply)
{
    // Leaving clears the same things as a breakup; only the refusal word differs.
    if (reply.result == Ok)
        leftGuild();
    else if (reply.result == NoRank)
        showToast(Word::LeaveRefused);
}
