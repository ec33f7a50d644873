/*
 * Stores the rankings that replies deliver and serves them to the view through the functions given
 * to it in makeView. The arena side keeps a header and rows for each list type, the contest side
 * one entry for each contest kind. Creating a new view clears the arena rows and sends the open
 * request; the first updateRankPage after that asks for the first list's rows. Rows are appended
 * as they come, so the methods that request them empty the old ones before sending. Readers answer
 * with 0, an empty string or no value when nothing is stored.
 */
#include "screens/guild/rank/CUIRank.h"

#include "data/player/Player.h"
#include "screens/guild/rank/CUICommonInfo.h"
#include "screens/guild/rank/CUIRule.h"
#include "screens/guild/rank/UIRank.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/RankRequests.h"

namespace uicontroler {
namespace {

constexpr int kMostBestPlayers = 49;
// The rules texts of the contests that have them.
constexpr int kPointRaceRules = 55044, kSoloRaceRules = 55107, kRaidRules = 56580;
// A kind's place here is its slot in contests_, so the two must keep the same length; kind 5 uses
// slot 3.
constexpr EContestKind kKinds[] = {EContestKind::GuildBattlePoints, EContestKind::GuildPointRace,
                                   EContestKind::GuildRaid, EContestKind::SoloPointRace};

// Turns a list type into an array index, with -1 for a value outside the lists, so that callers
// can test it before indexing.
int listIndex(eRANK_LIST_TYPE list)
{
    const int index = static_cast<int>(list);
    return index >= 0 && index < kRankListCount ? index : -1;
}

int subIndex(eGuildContestSubType sub)
{
    return static_cast<int>(sub);
}

// Gives a copy of row n: with three rows, 3 gives rows[2], while 0 and 4 give nothing. A copy
// stays valid when a later request empties the rows.
template <class Row>
std::optional<Row> at(const std::vector<Row>& rows, int n)
{
    if (n < 1 || n > std::ssize(rows))
        return std::nullopt;
    return rows[n - 1];
}

} // namespace

CUIRank::CUIRank()
{
    settings().showInfoBar = true;
    settings().tickerPosition = ScreenSettings::kTickerUnderInfoBar;
}

bool CUIRank::createUI()
{
    // Clearing also sets firstRefresh_, so the next updateRankPage requests rows again. A view
    // that already exists is only shown, without the open request.
    clearAllData();
    if (view()) {
        view()->setVisible(true);
        return true;
    }
    if (!showView())
        return false;
    sendOpenRequest(eRANK_LIST_TYPE::First);
    return true;
}

engine::Node* CUIRank::makeView()
{
    // The functions hold this screen's pointer, so the view must not call them after the screen is
    // gone. They read the storage at each call, so the view gets the latest data without being
    // handed it. The initialisers must keep the order in which Handlers declares its fields.
    return engine::make<UIRank>(UIRank::Handlers{
        .rankingName = [this](eRANK_LIST_TYPE list, int n) { return getRankingName(list, n); },
        .rankingLevel = [this](eRANK_LIST_TYPE list, int n) { return getRankingLv(list, n); },
        .rankingBattlePt = [this](eRANK_LIST_TYPE list, int n) { return getRankingBattlePt(list, n); },
        .rankingHeadIcon = [this](eRANK_LIST_TYPE list, int n) { return getRankingHeadIcon(list, n); },
        .rankingHeadFrame = [this](eRANK_LIST_TYPE list, int n) { return getRankingHeadFrame(list, n); },
        .pvpData = [this](eRANK_LIST_TYPE list, int n) { return getPVPData(list, n); },
        .arenaDataSize = [this](eRANK_LIST_TYPE list) { return getArenaDataSize(list); },
        .yourRank = [this](eRANK_LIST_TYPE list) { return getArenaYourRank(list); },
        .bestRank = [this](eRANK_LIST_TYPE list) { return getArenaBestRank(list); },
        .power = [this](eRANK_LIST_TYPE list) { return getArenaPower(list); },
        .sendOpen = [this](eRANK_LIST_TYPE list) { sendOpenRequest(list); },
        .sendRankList = [this](eRANK_LIST_TYPE list, int arenaId) { sendRankListRequest(list, arenaId); },
        .guildId = [this] { return GetGuildID(); },
        .contestInfo = [this](EContestKind kind, eGuildContestSubType sub) { return getContestInfo(kind, sub); },
        .contestSize = [this](EContestKind kind, eGuildContestSubType sub) { return getContestComSize(kind, sub); },
        .guildRow = [this](EContestKind kind, int n) { return getGuildRow(kind, n); },
        .personRow = [this](EContestKind kind, int n) { return getPersonRow(kind, n); },
        .sendActivity = [this](EContestKind kind, eGuildContestSubType sub) { sendActivityRankRequest(kind, sub); },
        .isGetReward = [this](int kind, int sub) { return getIsGetReward(kind, sub); },
        .isEnableReward = [this](int kind, int sub) { return getIsEnableReward(kind, sub); },
        .rewardButton = [this] { onTouchGetRewardBtn(); },
        .infoButton = [this] { onTouchInfoBtn(); },
    });
}

void CUIRank::reloadUIData()
{
    if (!view())
        return;
    view()->stopAllSchedule();
    view()->updateCreateRankCom();
    view()->sendPageRequest();
    view()->closeAllDownList();
}

void CUIRank::closeUI()
{
    // Schedules are stopped while the view can still be reached, before the base class closes the
    // screen.
    if (view())
        view()->stopAllSchedule();
    Screen::closeUI();
}

// ---- The arena lists

const CUIRank::Header& CUIRank::header(eRANK_LIST_TYPE list) const
{
    // Static because the function returns a reference, which must stay valid for an unknown list
    // too; its zeros are what the getters then give.
    static const Header kNone;
    const int index = listIndex(list);
    return index < 0 ? kNone : headers_[index];
}

const std::vector<PVPProtocolType>* CUIRank::rowsOf(eRANK_LIST_TYPE list) const
{
    const int index = listIndex(list);
    return index < 0 ? nullptr : &arenaRows_[index];
}

void CUIRank::setArenaIDAndCount(int arenaId, int count)
{
    arenaId_ = arenaId;
    arenaCount_ = count;
}

void CUIRank::setArenaInfo(eRANK_LIST_TYPE list, int rank, int bestRank, int power)
{
    // Without a view the values are dropped, unlike the rows in setRankData, which are stored
    // either way.
    if (const int index = listIndex(list); index >= 0 && view())
        headers_[index] = {rank, bestRank, power};
}

int CUIRank::getPlayerNameVectorSize(eRANK_LIST_TYPE list) const
{
    // bestNames_ has a size of its own, two lists, so an index that listIndex accepts is checked
    // once more.
    const int index = listIndex(list);
    return index >= 0 && index < std::ssize(bestNames_) ? static_cast<int>(bestNames_[index].size()) : 0;
}

void CUIRank::setBestPlayerName(eRANK_LIST_TYPE list, std::string_view name)
{
    if (const int index = listIndex(list); index >= 0 && index < std::ssize(bestNames_))
        bestNames_[index].emplace_back(name);
}

void CUIRank::setRankData(eRANK_LIST_TYPE list, const PVPProtocolType& row)
{
    if (const int index = listIndex(list); index >= 0)
        arenaRows_[index].push_back(row);
}

void CUIRank::updateRankPage()
{
    if (view())
        view()->updatePageInfo();
    // Reads and clears the flag in one step, so later refreshes stop here until clearAllData sets
    // it again. setArenaIDAndCount must run before the first refresh, or the request goes out with
    // the arena id that clearAllData left, 0.
    if (!std::exchange(firstRefresh_, false))
        return;
    if (view())
        view()->setPVPAndATKArenaID(arenaId_);
    sendRankListRequest(eRANK_LIST_TYPE::First, arenaId_);
}

void CUIRank::updateRankList()
{
    if (view())
        view()->updateCom();
}

int CUIRank::getArenaDataSize(eRANK_LIST_TYPE list) const
{
    const auto* rows = rowsOf(list);
    return rows ? static_cast<int>(rows->size()) : 0;
}

std::optional<PVPProtocolType> CUIRank::getPVPData(eRANK_LIST_TYPE list, int n) const
{
    const auto* rows = rowsOf(list);
    return rows ? at(*rows, n) : std::nullopt;
}

std::string CUIRank::getRankingName(eRANK_LIST_TYPE list, int n) const
{
    const auto row = getPVPData(list, n);
    // row is a local copy, so the view into its name is made a string of its own before the
    // function returns.
    return row ? std::string(row->name.view()) : std::string();
}

template <class Field>
int CUIRank::rowField(eRANK_LIST_TYPE list, int n, Field field) const
{
    const auto row = getPVPData(list, n);
    return row ? static_cast<int>(field(*row)) : 0;
}

int CUIRank::getRankingRank(eRANK_LIST_TYPE list, int n) const
{
    return rowField(list, n, [](const PVPProtocolType& row) { return row.rank.get(); });
}

int CUIRank::getRankingLv(eRANK_LIST_TYPE list, int n) const
{
    return rowField(list, n, [](const PVPProtocolType& row) { return row.level.get(); });
}

int CUIRank::getRankingArenaID(eRANK_LIST_TYPE list, int n) const
{
    return rowField(list, n, [](const PVPProtocolType& row) { return row.arenaId.get(); });
}

int CUIRank::getRankingHeadIcon(eRANK_LIST_TYPE list, int n) const
{
    return rowField(list, n, [](const PVPProtocolType& row) { return row.headIcon.get(); });
}

int CUIRank::getRankingHeadFrame(eRANK_LIST_TYPE list, int n) const
{
    return rowField(list, n, [](const PVPProtocolType& row) { return row.headFrame; });
}

int CUIRank::getRankingTitleRank(eRANK_LIST_TYPE list, int n) const
{
    return rowField(list, n, [](const PVPProtocolType& row) { return row.titleRank; });
}

int CUIRank::getRankingTopRank(eRANK_LIST_TYPE list, int n) const
{
    return rowField(list, n, [](const PVPProtocolType& row) { return row.bestRank.get(); });
}

int CUIRank::getRankingBattlePt(eRANK_LIST_TYPE list, int n) const
{
    const auto row = getPVPData(list, n);
    if (!row)
        return 0;
    if (list != eRANK_LIST_TYPE::First)
        return row->battlePt;
    // The first list counts the team up to its first empty seat.
    int sum = 0;
    // Seats after a gap do not count: 500, 300, empty, 200 gives 800.
    for (const ArenaHeroEntry& hero : row->heroes) {
        if (hero.heroId == 0)
            break;
        sum += hero.battlePt;
    }
    return sum;
}

std::string CUIRank::getBestPlayrtName(eRANK_LIST_TYPE list, int n) const
{
    const int index = listIndex(list);
    // n is held to kMostBestPlayers as well as to the stored names, so a 50th name reads as an
    // empty string even though setBestPlayerName stores it.
    if (index < 0 || index >= std::ssize(bestNames_) || n < 1 || n > kMostBestPlayers ||
        n > std::ssize(bestNames_[index]))
        return {};
    return bestNames_[index][n - 1];
}

int CUIRank::GetGuildID() const
{
    return static_cast<int>(GameObjs::player().guildFullData().guildId);
}

// Empties the arena rows and names and arms the first refresh. headers_ and contests_ keep their
// values until the setters or sendActivityRankRequest change them.
void CUIRank::clearAllData()
{
    arenaId_ = arenaCount_ = 0;
    firstRefresh_ = true;
    for (auto& names : bestNames_)
        names.clear();
    for (auto& rows : arenaRows_)
        rows.clear();
}

// ---- The guild contests

std::optional<bool> CUIRank::listsGuilds(EContestKind kind, eGuildContestSubType sub)
{
    using enum eGuildContestSubType;
    // A case returns only for the sub-types it names, and any other breaks out to no value:
    // GuildRaid with GuildMembers has no list, while SoloPointRace with Players gives false, for
    // person rows.
    switch (kind) {
    case EContestKind::GuildBattlePoints:
    case EContestKind::GuildPointRace:
        if (sub == Guilds || sub == GuildMembers)
            return sub == Guilds;
        break;
    case EContestKind::GuildRaid:
        if (sub == Guilds || sub == Players)
            return sub == Guilds;
        break;
    case EContestKind::SoloPointRace:
        if (sub == Players)
            return false;
        break;
    }
    return std::nullopt;
}

CUIRank::Contest* CUIRank::contest(int kind)
{
    // The enum can hold any int, so an unknown number is simply not found: 5 gives contests_[3], 4
    // gives null. Callers must test the result.
    const auto* found = std::ranges::find(kKinds, EContestKind{kind});
    return found == std::end(kKinds) ? nullptr : &contests_[found - std::begin(kKinds)];
}

void CUIRank::setContestInfo(EContestKind kind, eGuildContestSubType sub, const GuildContestData& data)
{
    if (Contest* entry = contest(static_cast<int>(kind)); entry && subIndex(sub) < kSubTypes)
        entry->summary[subIndex(sub)] = data;
}

void CUIRank::setRewardID(int kind, int rewardId)
{
    // GuildBattlePoints is left out, so its reward id stays 0, the value onTouchGetRewardBtn
    // passes for that contest.
    if (Contest* entry = contest(kind); entry && kind != static_cast<int>(EContestKind::GuildBattlePoints))
        entry->rewardId = rewardId;
}

void CUIRank::setIsGetReward(int kind, int sub, bool taken)
{
    // sub comes as a plain int, so both ends of its range are checked; an unknown contest or
    // sub-type is ignored.
    if (Contest* entry = contest(kind); entry && sub >= 0 && sub < kSubTypes)
        entry->taken[sub] = taken;
}

void CUIRank::setIsEnableReward(int kind, int sub, bool claimable)
{
    if (Contest* entry = contest(kind); entry && sub >= 0 && sub < kSubTypes)
        entry->claimable[sub] = claimable;
}

void CUIRank::addGuildRow(EContestKind kind, const GuildContestGuildView& row)
{
    if (Contest* entry = contest(static_cast<int>(kind)))
        entry->guilds.push_back(row);
}

void CUIRank::addPersonRow(EContestKind kind, const GuildContestPlayerView& row)
{
    if (Contest* entry = contest(static_cast<int>(kind)))
        entry->persons.push_back(row);
}

GuildContestData CUIRank::getContestInfo(EContestKind kind, eGuildContestSubType sub) const
{
    const Contest* entry = contest(static_cast<int>(kind));
    return entry && subIndex(sub) < kSubTypes ? entry->summary[subIndex(sub)] : GuildContestData{};
}

int CUIRank::getContestComSize(EContestKind kind, eGuildContestSubType sub) const
{
    const Contest* entry = contest(static_cast<int>(kind));
    const std::optional<bool> guilds = listsGuilds(kind, sub);
    if (!entry || !guilds)
        return 0;
    // persons serves the GuildMembers and the Players lists alike, so the count is that of
    // whichever list was filled last.
    return static_cast<int>(*guilds ? entry->guilds.size() : entry->persons.size());
}

std::optional<GuildContestGuildView> CUIRank::getGuildRow(EContestKind kind, int n) const
{
    const Contest* entry = contest(static_cast<int>(kind));
    return entry ? at(entry->guilds, n) : std::nullopt;
}

std::optional<GuildContestPlayerView> CUIRank::getPersonRow(EContestKind kind, int n) const
{
    const Contest* entry = contest(static_cast<int>(kind));
    return entry ? at(entry->persons, n) : std::nullopt;
}

bool CUIRank::getIsGetReward(int kind, int sub) const
{
    const Contest* entry = contest(kind);
    return entry && sub >= 0 && sub < kSubTypes && entry->taken[sub];
}

bool CUIRank::getIsEnableReward(int kind, int sub) const
{
    const Contest* entry = contest(kind);
    return entry && sub >= 0 && sub < kSubTypes && entry->claimable[sub];
}

int CUIRank::getRewardID(int kind) const
{
    const Contest* entry = contest(kind);
    return entry ? entry->rewardId : 0;
}

// ---- Requests and buttons

void CUIRank::sendOpenRequest(eRANK_LIST_TYPE list)
{
    SEND_COMMAND(RequestOpenRank, list);
}

void CUIRank::sendRankListRequest(eRANK_LIST_TYPE list, int arenaId)
{
    // Emptied before sending, since setRankData appends; otherwise the new rows would follow the
    // old ones.
    clearRankData(list);
    SEND_COMMAND(RequestRankList, list, arenaId);
}

void CUIRank::clearRankData(eRANK_LIST_TYPE list)
{
    if (const int index = listIndex(list); index >= 0)
        arenaRows_[index].clear();
}

void CUIRank::sendActivityRankRequest(EContestKind kind, eGuildContestSubType sub)
{
    // The rows of every contest go, not just those of the one asked for. A contest's rows are not
    // kept apart by sub-type, so without this a second list would be appended to the first.
    // Summaries, reward ids and flags stay.
    for (Contest& entry : contests_) {
        entry.guilds.clear();
        entry.persons.clear();
    }
    SEND_COMMAND(RequestGuildRank, static_cast<int>(kind), sub);
}

void CUIRank::onTouchGetRewardBtn()
{
    if (!view())
        return;
    view()->stopAllSchedule();
    const std::optional<EContestKind> kind = view()->currentContest();
    // With no contest on show, or with guild battle points, the popup gets zeros for rank, reward
    // and kind. The cast drops openUI's bool, so that a void function can return the call.
    if (!kind || *kind == EContestKind::GuildBattlePoints)
        return (void)CUIRule::getInstance()->openUI(0, 0, 0, eGuildContestSubType::Guilds, true);
    const eGuildContestSubType sub = view()->chosenSubType();
    const int number = static_cast<int>(*kind);
    // A reward can be claimed when it is enabled and not yet taken; one both enabled and taken
    // gives false.
    const bool claimable = !getIsGetReward(number, subIndex(sub)) && getIsEnableReward(number, subIndex(sub));
    CUIRule::getInstance()->openUI(getContestInfo(*kind, sub).rank, getRewardID(number), number, sub, claimable);
}

void CUIRank::onTouchInfoBtn()
{
    if (!view())
        return;
    view()->stopAllSchedule();
    const std::optional<EContestKind> kind = view()->currentContest();
    // 0 stands for no rules text, with no contest on show or with guild battle points;
    // UICommonInfo::setData ignores it and leaves its text node as it was.
    const int word = !kind                                   ? 0
                     : *kind == EContestKind::GuildPointRace ? kPointRaceRules
                     : *kind == EContestKind::SoloPointRace  ? kSoloRaceRules
                     : *kind == EContestKind::GuildRaid      ? kRaidRules
                                                             : 0;
    CUICommonInfo::getInstance()->openUI(word);
}

} // namespace uicontroler
