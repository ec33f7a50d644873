/*
 * Keeps the guild's exploration teams and carries out what the player does with them. A data cycle
 * starts in requestData, which resets slots_ and finished_ and sends the request; setData merges
 * each reply frame into them, and the last frame copies them to the shown lists and redraws both
 * pages. The checks for creating, joining and choosing a hero read the shown lists, so they agree
 * with what the player sees even while a new answer is arriving. Creating a team goes on to the
 * map, joining goes through the hero picker, and collecting a reward leads to a story whose end
 * starts another cycle.
 */
#include "screens/guild/explore/CUIGuild_Explore.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "screens/guild/explore/CUIGuild_ExploreMap.h"
#include "screens/guild/explore/UIGuild_Explore.h"
#include "screens/item/magic/CUIEquipMagicSelectHero.h"
#include "screens/missions/story/CUIStoryTalk.h"
#include "session/Commands.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "session/requests/PlayerRequests.h"
#include "ui/common/Prompts.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/dialogs/CUITextInfomation.h"
#include "ui/screen/Toast.h"

#include <algorithm>

namespace uicontroler {
namespace {

enum class Word {
    Yes = 1,
    No = 2,
    Collected = 52557,
    ExtraSlotName = 60863,
    ExtraSlots = 60962,
    PayForSlot = 60980,
    AlreadyLeading = 60987,
    TooManyTeams = 60988,
    InfoTitle = 60989,
    InfoText = 60990,
};

constexpr const char* kNoGuild = "You don't have guild";

Player& player()
{
    return GameObjs::player();
}

// Extra slots are numbered from kFirstExtraSlot, so the number alone tells whether a slot costs
// crystals.
bool isExtra(int slot)
{
    return slot >= GuildExploreData::kFirstExtraSlot;
}

bool hasSeat(const GuildExploreData& team, i64 playerId)
{
    return std::ranges::any_of(team.seats, [&](const GuildExploreSeat& seat) { return seat.playerId == playerId; });
}

} // namespace

CUIGuild_Explore::CUIGuild_Explore()
{
    setShowInfoBar(true);
}

bool CUIGuild_Explore::openUI()
{
    if (player().guildFullData().guildId == 0) {
        showToast(std::string(kNoGuild));
        return false;
    }
    return Screen::openUI();
}

engine::Node* CUIGuild_Explore::makeView()
{
    auto* view = engine::make<UIGuild_Explore>(UIGuild_Explore::Handlers{
        .createTeam = [this](int slot) { createTeamEvent(slot); },
        .joinTeam = [this](const GuildExploreData& team) { joinTeamEvent(team); },
        .completed = [this] { exploreCompletedEvent(); },
        .getReward = [this](const GuildExploreData& team) { getRewardEvent(team); },
        .info = [this] { touchInfoBtn(); },
    });
    return view;
}

void CUIGuild_Explore::reloadUIData()
{
    SEND_COMMAND(RequestServerTime);
    requestData();
    if (view())
        view()->startUpdate();
}

void CUIGuild_Explore::requestData()
{
    // The frames of an answer still on its way merge into the slot list: emptying it now would lose them.
    if (GameLogic::Instance().isAwaiting("RespGuildGetExploreData"))
        return;
    // The lists are reset before the request goes out, so the answer's frames merge into a fresh
    // set of free slots.
    clearBuffer();
    SEND_COMMAND(RequestGuildGetExploreData);
}

// Fills slots_ with free slots for the guild's level, the normal ones first. With 4 normal and 2
// paid slots the numbers are 0 to 3, then kFirstExtraSlot and the one after it. If either table
// row is missing the list stays empty, and setData then finds no place for a running team.
void CUIGuild_Explore::clearBuffer()
{
    slots_.clear();
    finished_.clear();
    const auto* teamup = TABLES::ExploreTeamup::find(static_cast<int>(player().guildFullData().level.get()) & 0xff);
    const auto* extra = TABLES::CommonValue::find(kExtraSlotsValue);
    if (!teamup || !extra)
        return;
    const int normal = teamup->teamSlots;
    const int paid = GetCommonValueValueByTableID(kExtraSlotsValue);
    for (int i = 0; i < normal + paid; ++i) {
        GuildExploreData free{};
        free.slot = static_cast<u8>(i < normal ? i : i - normal + GuildExploreData::kFirstExtraSlot);
        slots_.push_back(free);
    }
}

void CUIGuild_Explore::setData(const GuildExploreData* records, int count, bool last)
{
    for (int i = 0; i < count; ++i) {
        const GuildExploreData& record = records[i];
        // A team id of 0 marks a record without a team; the free slot made by clearBuffer already
        // stands for it.
        if (record.teamId == 0)
            continue;
        // Finished teams go to a list of their own and leave their slot free, so one slot number
        // can appear both there and among the running teams.
        if (record.state == GuildExploreData::State::Finished) {
            finished_.push_back(record);
            continue;
        }
        // The record replaces the free slot of the same number. One whose number is not in the
        // list is dropped, so the guild's level and the paid count decide what can be shown.
        auto slot = std::ranges::find_if(slots_, [&](const GuildExploreData& s) { return s.slot == record.slot; });
        if (slot != slots_.end())
            *slot = record;
    }
    // Earlier frames only merge. Drawing on each of them would show a half-filled list.
    if (!last || !view())
        return;
    shownSlots_ = slots_;
    shownFinished_ = finished_;
    view()->clearVecByIndex(UIGuild_Explore::EGuildExplorePageIndex::Teams);
    view()->clearVecByIndex(UIGuild_Explore::EGuildExplorePageIndex::Finished);
    view()->addIcon(UIGuild_Explore::EGuildExplorePageIndex::Teams, shownSlots_);
    view()->addIcon(UIGuild_Explore::EGuildExplorePageIndex::Finished, shownFinished_);
    // The working lists start over once they are copied. finished_ only grows by appending, so
    // teams left in it would appear twice if more frames came without a reset.
    clearBuffer();
}

template <class Visit>
void CUIGuild_Explore::forEachShownTeam(Visit visit) const
{
    for (const GuildExploreData& team : shownSlots_)
        visit(team);
    for (const GuildExploreData& team : shownFinished_)
        visit(team);
}

bool CUIGuild_Explore::checkCanCreateTeam() const
{
    const i64 own = player().GetGID();
    bool leads = false;
    // Seat 0 is the leader's. Finished teams are visited too, so a team still on the finished page
    // counts as one the player leads.
    forEachShownTeam([&](const GuildExploreData& team) { leads = leads || team.seats[0].playerId == own; });
    return !leads;
}

bool CUIGuild_Explore::checkCanJoinTeam() const
{
    const i64 own = player().GetGID();
    int joined = 0;
    // Counts the teams where the player holds a seat, the leader's included, running or finished.
    // With 3 such teams joining is refused.
    forEachShownTeam([&](const GuildExploreData& team) {
        if (team.teamId != 0 && hasSeat(team, own))
            ++joined;
    });
    return joined < kMostJoinedTeams;
}

// True when the hero is already in use: in one of the player's own seats in a shown team, or among
// the four heroes set as help for friends. Other players' seats are passed over, since the same
// hero id there is not this player's hero.
bool CUIGuild_Explore::checkIsSelected(int heroId) const
{
    const i64 own = player().GetGID();
    bool taken = false;
    forEachShownTeam([&](const GuildExploreData& team) {
        for (const GuildExploreSeat& seat : team.seats)
            taken = taken || (seat.playerId == own && seat.heroId == heroId);
    });
    for (int i = 0; i < 4 && !taken; ++i)
        taken = player().getFriendHelpHeroID(i) == heroId;
    return taken;
}

int CUIGuild_Explore::extraSlotPrice() const
{
    // Only running extra teams raise the price: with none the row at position 0 applies, with two
    // the row at position 2. Finished teams are in the other list and do not count.
    const auto exploring = std::ranges::count_if(shownSlots_, [](const GuildExploreData& team) {
        return isExtra(team.slot) && team.state == GuildExploreData::State::Exploring;
    });
    const auto* row = TABLES::ExploreEX::at(exploring);
    return row ? static_cast<int>(row->crystalPrice.get()) : -1;
}

void CUIGuild_Explore::createTeamEvent(int slot)
{
    if (!checkCanCreateTeam()) {
        showToast(Word::AlreadyLeading);
        return;
    }
    // A normal slot goes straight to the map at price 0; only extra slots pass the price, the
    // balance and the question below.
    if (!isExtra(slot)) {
        CUIGuild_ExploreMap::getInstance()->openUI(slot, 0);
        return;
    }
    const int price = extraSlotPrice();
    if (price < 0)
        return;
    // A negative price has already returned, so the cast to unsigned keeps its value.
    if (player().GetRealMoney() < static_cast<u32>(price)) {
        showNotEnoughGemConfirmWindow();
        return;
    }
    auto* box = cuimessage::CUIMessageBox::getInstance();
    // The slot and the price are captured by value, because the box answers after this method has
    // returned. The slot's name is found by adding its full number, kFirstExtraSlot included, to
    // ExtraSlotName.
    box->show(
        ToWordString(Word::ExtraSlots),
        composeUIWord(Word::PayForSlot, price, ToWordString(WordId{static_cast<int>(Word::ExtraSlotName) + slot})),
        [this, slot, price](bool yes) { checkIsAddTeam(yes, slot, price); });
    box->setBtnTypeAndWord(UIMessageBox::EBtnType::TwoButtons, ToWordString(Word::Yes), ToWordString(Word::No));
}

// Nothing is sent to the server here: the agreed price travels with the slot to the map, where the
// team is made.
void CUIGuild_Explore::checkIsAddTeam(bool yes, int slot, int price)
{
    if (yes)
        CUIGuild_ExploreMap::getInstance()->openUI(slot, price);
}

void CUIGuild_Explore::joinTeamEvent(const GuildExploreData& team)
{
    if (!checkCanJoinTeam()) {
        showToast(Word::TooManyTeams);
        return;
    }
    // The point gives the step a hero needs. A player who already sits in this team is turned away
    // without a message.
    const auto* point = TABLES::ExplorePoint::find(team.pointId);
    if (!point || hasSeat(team, player().GetGID()))
        return;
    auto* picker = CUIEquipMagicSelectHero::getInstance();
    picker->filter = [this](int heroId) { return checkIsSelected(heroId); };
    picker->openUI(CUIEquipMagicSelectHero::ESelectUIType::Filtered, point->stepNeeded);
    // team is a reference, and the hero is picked later, when a reply may have rebuilt the lists,
    // so the callback keeps only the id.
    const int teamId = team.teamId;
    picker->SetHeroSelectedCallBack(UIEquipMagicSelectHero::ECallbackUIType::Exploration,
                                    [this, teamId](int heroId) { getSelectedHeroID(heroId, teamId); });
}

void CUIGuild_Explore::getSelectedHeroID(int heroId, int teamId)
{
    // The hero is looked up when the choice arrives, so the star and step levels sent are the
    // current ones. If the player no longer has it, nothing is sent.
    const Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(static_cast<u32>(heroId));
    if (!hero)
        return;
    SEND_COMMAND(RequestGuildExploreAct, eGUILD_EXPLORE_OP::Join, teamId, heroId, hero->GetStarLv(), hero->GetStepLv(),
                 0, 0, 0);
}

void CUIGuild_Explore::getRewardEvent(const GuildExploreData& team)
{
    // A copy, since showStory needs the team's seats and exploration after the lists may have been
    // replaced.
    current_ = team;
    SEND_COMMAND(RequestGuildExploreAct, eGUILD_EXPLORE_OP::Collect, static_cast<int>(team.teamId), 0, 0, 0, 0, 0, 0);
}

void CUIGuild_Explore::showStory()
{
    auto* story = CUIStoryTalk::getInstance();
    // Replacements from an earlier story are cleared first: empty seats are skipped below and
    // would otherwise keep the former hero.
    story->clearReplaceHeroID();
    for (int i = 0; i < static_cast<int>(current_.seats.size()); ++i)
        if (current_.seats[i].heroId != 0)
            story->setReplaceHeroID(i, current_.seats[i].heroId);
    const auto* list = TABLES::ExploreList::find(current_.exploreListId);
    if (!list)
        return;
    // storyEnd is handed over as the callback, so the toast and the new request wait until the
    // story is over.
    story->openUI([this] { storyEnd(); }, StoryType::Given, list->story);
    story->openScene();
}

void CUIGuild_Explore::storyEnd()
{
    showToast(Word::Collected);
    requestData();
}

void CUIGuild_Explore::exploreCompletedEvent()
{
    // A hidden screen asks for nothing when a team completes.
    if (!ishide())
        requestData();
}

void CUIGuild_Explore::touchInfoBtn()
{
    cuimessage::CUITextInfomation::getInstance()->open(ToWordString(Word::InfoText), ToWordString(Word::InfoTitle),
                                                       true);
}

void CUIGuild_Explore::closePage()
{
    if (view())
        view()->openPageByIndex(UIGuild_Explore::EGuildExplorePageIndex::None);
}

} // namespace uicontroler
