// Guilds: four made of the computer's players, and those that players found. A guild that approves its members lets
// an applicant in a second later when its leader is the computer's, and a player's leader answers from the applicant
// page. Donations of item 1189 raise the guild's experience and level. A member's player record names the guild, so
// that the guild's boss, exploration and talk know it.
#include "standin/areas/Guilds.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "session/frames/GuildFrames.h"
#include "session/frames/PlayerFrames.h"
#include "standin/areas/GuildHall.h"
#include "standin/core/Area.h"
#include "standin/core/Command.h"
#include "standin/people/People.h"

#include <algorithm>
#include <cctype>

namespace standin {

using namespace guildhall;

namespace {

// Answers the guild requests of clients from two saved stores that have to agree: the guilds by
// id, with their record, members and applicants, and the memberships by player id, with rank and
// contribution. A handler first asks membershipOf where the player stands, then checks the
// request, changes the stores and answers with one of these result numbers. Joining and leaving
// run through admit and dropMember, which change both stores first and then the player record and
// the client's copy, because that copy is built from the stores. The Area at the end binds the
// handlers to their requests.
enum Result {
    Ok = 0,
    NoGuild = 1,
    Refused = 3,
    NameTaken = 4,
    // The same number as NameTaken. The reply that carries it tells them apart: CreateGuildReply
    // for the name, JoinGuildReply for the full guild.
    GuildFull = 4,
    AlreadyAsked = 5,
    InAGuild = 6,
    NotAsked = 7,
    NotAllowed = 14,
    NoCrystals = 18,
    NoRank = 19,
    NoItems = 25,
};

// Key of the common value that holds the price in crystals. mayFound compares it and found takes
// it, so both must read the same key.
constexpr int kPriceValue = 89;
constexpr int kFoundingValue = 551;
constexpr int kDonationItem = 1189;
constexpr int kExpPerItem = 100;
// baseData fills the reply's officers by index and stops at this count.
constexpr std::size_t kOfficers = 5;
// Most guilds that one search or recommendation returns. The map is walked by rising id, so the
// lowest ids win.
constexpr std::size_t kMostFound = 14;

} // namespace

Saved<std::map<i64, Guild>> guildhall::guilds("guild.guilds");
namespace {
Saved<i64> lastGuildId("guild.lastId"); // a broken-up guild's number is never given again: its boss and teams keep it
} // namespace
SavedEach<Membership> guildhall::memberships("guild.member");

namespace {

// Null for an unknown id. The pointer leads into a std::map, so adding or erasing other guilds
// leaves it valid; only erasing this guild ends it.
Guild* guildOf(u32 guildId)
{
    const auto found = guilds->find(guildId);
    return found == guilds->end() ? nullptr : &found->second;
}

} // namespace

// A membership counts only while its guild still exists. Callers therefore dereference
// guildOf(member->guildId) without a check whenever this returns a member.
Membership* guildhall::membershipOf(const Account& account)
{
    Membership* member = memberships.find(account.id());
    return member && member->guildId != 0 && guildOf(member->guildId) ? member : nullptr;
}

void guildhall::setGuildId(Account& account, u32 guildId)
{
    Player& player = account.player();
    // An unchanged id ends here, so the client isn't sent its whole player record for nothing.
    if (player.GetOrgID() == guildId)
        return;
    player.SetOrgID(guildId);
    if (!account.isComputer())
        account.send(RoleInfoPush{.isNewPlayer = account.model().isNewPlayer(), .player = player.toProtocolRecord()});
}

int guildhall::memberLimit(const GuildFullData& record)
{
    // Only the low byte of the level picks the row: 0x0103 would read row 3. Without a row the
    // limit is 0, which makes the guild count as full wherever members.size() is compared with it.
    const auto* stats = TABLES::GuildStats::find(record.level & 0xff);
    return stats ? stats->maxMembers : 0;
}

namespace {

GuildPlayerData memberRecord(const Account& account)
{
    GuildPlayerData record;
    const Player& player = account.player();
    record.name = player.GetName();
    record.playerId = account.id();
    record.level = player.GetLv();
    record.headIcon = player.GetHeadIcon();
    record.headFrame = player.GetHeadFrame();
    // Without a membership the guild fields keep their defaults, so this also works for an account
    // outside a guild.
    if (const Membership* member = memberships.find(account.id())) {
        record.guildId = member->guildId;
        record.contribution = member->contribution;
        record.memberClass = member->memberClass;
    }
    return record;
}

/// The record as it is sent: counted afresh, with its leader's name.
GuildFullData recordOf(Guild& guild)
{
    // The counts, limit and leader's name are set on this copy only. Code that needs the true size
    // must read guild.members, not the stored record. The front member is taken for the leader, so
    // the order of that list matters: founders are put in first and admit appends.
    GuildFullData record = guild.record;
    record.memberCount = static_cast<u8>(guild.members.size());
    record.applicantCount = static_cast<u8>(guild.applicants.size());
    record.memberLimit = static_cast<u8>(memberLimit(record));
    if (!guild.members.empty())
        if (const Account* leader = findAccount(guild.members.front()))
            record.leaderName = leader->player().GetName();
    return record;
}

GuildView viewOf(Guild& guild)
{
    const GuildFullData record = recordOf(guild);
    return {.guildId = record.guildId,
            .name = record.name,
            .level = record.level,
            .emblem = record.emblem,
            .conditions = record.conditions};
}

BaseGuildDataReply baseData(Account& account)
{
    const Membership* member = membershipOf(account);
    if (!member)
        return {.result = NoGuild};
    Guild& guild = *guildOf(member->guildId);
    BaseGuildDataReply reply{.membership = memberRecord(account), .guild = recordOf(guild)};
    std::size_t officer = 0;
    // Whoever ranks other than Member counts as an officer, the leader included, in the order of
    // the member list. Ids without an account are passed over.
    for (i64 id : guild.members)
        if (const Account* other = findAccount(id); other && officer < kOfficers) {
            const eGUILD_CLASS_TYPE rank = memberships[id].memberClass;
            if (rank != eGUILD_CLASS_TYPE::Member)
                reply.officers[officer++] = memberRecord(*other);
        }
    return reply;
}

/// Keeps the account's own copy as the client will have it, and tells a connected client.
void tell(Account& account)
{
    // The stores decide which way this goes, so they must be changed before the call: after admit
    // the data is found and copied, after dropMember the result is NoGuild and the copies are
    // cleared.
    BaseGuildDataReply data = baseData(account);
    if (data.result == Ok) {
        account.player().setGuildFullData(data.guild);
        account.player().setGuildPlayerData(data.membership);
    } else {
        account.player().clearGuildFullData();
        account.player().clearGuildPlayerData();
    }
    account.send(data);
}

} // namespace

// Checks neither room nor an earlier membership; that is left to the caller. Only this guild's
// application is removed, so one that waits elsewhere stays there until it is answered. The new
// membership replaces the whole entry, so no contribution is carried over from a former guild. It
// must be written before tell, which reads it.
void guildhall::admit(Guild& guild, Account& account, eGUILD_CLASS_TYPE rank)
{
    std::erase(guild.applicants, account.id());
    guild.members.push_back(account.id());
    memberships[account.id()] = {.guildId = guild.record.guildId, .memberClass = rank};
    setGuildId(account, guild.record.guildId);
    if (!account.isComputer())
        tell(account);
}

namespace {

/// `told`: the member's client learns it from the reply it asked for, so it gets no guild data; others do.
void dropMember(Guild& guild, i64 id, bool told = false)
{
    // Both stores let go of the id even if no account is found for it. The erase ends any
    // Membership pointer to this player that a caller still holds.
    std::erase(guild.members, id);
    memberships.erase(id);
    Account* other = findAccount(id);
    if (!other)
        return;
    setGuildId(*other, 0);
    if (other->isComputer())
        return;
    if (told) {
        other->player().clearGuildFullData();
        other->player().clearGuildPlayerData();
    } else {
        tell(*other);
    }
}

// Accepts null and is then false, so after a true answer the member can be dereferenced.
bool mayAnswer(const Membership* member)
{
    return member &&
           (member->memberClass == eGUILD_CLASS_TYPE::Leader || member->memberClass == eGUILD_CLASS_TYPE::Deputy);
}

bool meets(const Account& account, const Guild& guild)
{
    // Indexed by the condition's number: 2 asks for level 30, 3 for 45, 4 for 60. With condition 3
    // a player of level 44 is turned away and one of 45 passes. Numbers outside 1 to 4 ask for
    // nothing, and that test comes first, so they never reach the array.
    static constexpr int kLevels[] = {0, 0, 30, 45, 60};
    const int condition = static_cast<int>(guild.record.conditions.level);
    return condition < 1 || condition > 4 || account.player().GetLv() >= kLevels[condition];
}

std::string lower(std::string_view text)
{
    std::string result(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 give where char is signed.
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

BaseGuildDataReply ownGuild(Account& account, const BaseGuildDataRequest&)
{
    return baseData(account);
}

void memberList(Account& account, const GuildMemberListRequest&)
{
    std::vector<GuildPlayerData> rows;
    const Membership* member = membershipOf(account);
    if (member)
        for (i64 id : guildOf(member->guildId)->members)
            if (const Account* other = findAccount(id))
                rows.push_back(memberRecord(*other));
    account.sendPages(GuildMemberListReply{.result = member ? Ok : NoGuild}, &GuildMemberListReply::members, rows);
}

// Only judges and changes nothing. The first failing check names the result: a member with too few
// crystals hears InAGuild, not NoCrystals.
CreateGuildReply mayFound(Account& account, const std::string& name)
{
    Player& player = account.player();
    if (membershipOf(account))
        return {.result = InAGuild};
    if (!CheckCommonValueCondition(&player, kFoundingValue))
        return {.result = NotAllowed};
    const auto price = static_cast<uint32_t>(GetCommonValueValueByTableID(kPriceValue));
    if (player.GetRealMoney() < price)
        return {.result = NoCrystals};
    // Names are compared in lower case, so "iron wolves" is taken once "Iron Wolves" exists. An
    // empty name gets the same result.
    if (name.empty() || std::ranges::any_of(*guilds, [&](auto& entry) {
            return lower(entry.second.record.name.view()) == lower(name);
        }))
        return {.result = NameTaken};
    return {.result = Ok};
}

/// The reply goes before the player record, whose crystals the client has not yet taken for the guild.
void found(Account& account, const CreateGuildRequest& request)
{
    Player& player = account.player();
    const std::string name(request.guild.name.view());
    const CreateGuildReply verdict = mayFound(account, name);
    if (verdict.result != Ok) {
        account.send(verdict);
        return;
    }
    player.DelRealMoney(static_cast<uint32_t>(GetCommonValueValueByTableID(kPriceValue)));
    // The new id is one above both the last id given here and the highest in the map. The map
    // counts too because guilds can be entered without touching lastGuildId, as the computer's
    // are. With no guilds the start is kFirstGuildId - 1, so the first id can't fall below
    // kFirstGuildId.
    const i64 highest = guilds->empty() ? kFirstGuildId - 1 : guilds->rbegin()->first;
    const auto guildId = static_cast<u32>(std::max(*lastGuildId, highest) + 1);
    *lastGuildId = guildId;
    Guild& guild = (*guilds)[guildId];
    guild.record.guildId = guildId;
    guild.record.name = name;
    guild.record.level = 1;
    guild.record.emblem = request.guild.emblem;
    // With joinType other than First, join leaves applicants on the list until someone answers
    // them.
    guild.record.conditions = {.fromHour = 20,
                               .toHour = 23,
                               .level = EGuildLevel::First,
                               .activity = EGuildActive::First,
                               .joinType = eGUILD_JOIN_TYPE::Last};
    // The founder's applications are withdrawn from every guild, since a founder can't be let in
    // elsewhere any more.
    for (auto& [id, other] : *guilds)
        std::erase(other.applicants, account.id());
    guild.members.push_back(account.id());
    memberships[account.id()] = {.guildId = guildId, .memberClass = eGUILD_CLASS_TYPE::Leader};
    // Going through admit would push the player record and the guild data before the verdict. Here
    // only the account's own copy is set; baseData needs the membership written just above.
    BaseGuildDataReply data = baseData(account);
    player.setGuildFullData(data.guild);
    player.setGuildPlayerData(data.membership);
    account.send(verdict);
    setGuildId(account, guildId);
}

/// Those not full, matching the filter's name and what it asks; conditions left at 0 match all.
void search(Account& account, const SearchGuildRequest& request)
{
    const std::string name = lower(request.filter.name.view());
    const GuildConditions& wanted = request.filter.conditions;
    std::vector<GuildView> found;
    for (auto& [id, guild] : *guilds) {
        const GuildConditions& has = guild.record.conditions;
        if (static_cast<int>(guild.members.size()) >= memberLimit(guild.record))
            continue;
        // Finds the text anywhere in the name, whatever its case: "wolves" matches "Iron Wolves".
        if (!name.empty() && lower(guild.record.name.view()).find(name) == std::string::npos)
            continue;
        if ((wanted.level != EGuildLevel::Any && wanted.level != has.level) ||
            (wanted.activity != EGuildActive::Any && wanted.activity != has.activity) ||
            (wanted.joinType != eGUILD_JOIN_TYPE::Any && wanted.joinType != has.joinType))
            continue;
        if (found.size() < kMostFound)
            found.push_back(viewOf(guild));
    }
    account.sendPages(SearchGuildReply{}, &SearchGuildReply::guilds, found);
}

// Leaves out full guilds and those that the player has already asked. The level condition isn't
// looked at, so a recommended guild can still turn the player away.
void recommend(Account& account, const RecommandGuildRequest&)
{
    std::vector<GuildView> found;
    for (auto& [id, guild] : *guilds)
        if (static_cast<int>(guild.members.size()) < memberLimit(guild.record) && found.size() < kMostFound &&
            std::ranges::find(guild.applicants, account.id()) == guild.applicants.end())
            found.push_back(viewOf(guild));
    account.sendPages(RecommandGuildReply{}, &RecommandGuildReply::guilds, found);
}

// The order of the checks picks the result: a member hears InAGuild even for an unknown guild id.
// NotAsked is the answer to a player below the guild's level. With Ok the player is on the
// applicant list, where one player stands once at most.
int askToJoin(Account& account, u32 guildId)
{
    Guild* guild = guildOf(guildId);
    if (membershipOf(account))
        return InAGuild;
    if (!guild)
        return NoRank;
    if (static_cast<int>(guild->members.size()) >= memberLimit(guild->record))
        return GuildFull;
    if (std::ranges::find(guild->applicants, account.id()) != guild->applicants.end())
        return AlreadyAsked;
    if (!meets(account, *guild))
        return NotAsked;
    guild->applicants.push_back(account.id());
    return Ok;
}

/// A guild that lets anyone in takes the player at once, after the reply.
void join(Account& account, const JoinGuildRequest& request)
{
    const int result = askToJoin(account, request.application.guildId);
    account.send(JoinGuildReply{.result = result});
    Guild* guild = guildOf(request.application.guildId);
    // Ok implies that the guild exists, so testing the result first keeps a null guild from being
    // read. admit takes the fresh application off the list again.
    if (result == Ok && guild->record.conditions.joinType == eGUILD_JOIN_TYPE::First)
        admit(*guild, account);
}

void applicantList(Account& account, const GuildApplicantListRequest&)
{
    const Membership* member = membershipOf(account);
    std::vector<GuildJoinRequest> rows;
    if (mayAnswer(member))
        for (i64 id : guildOf(member->guildId)->applicants)
            if (const Account* other = findAccount(id)) {
                const Player& player = other->player();
                // The player's id serves as the application's id too, as a guild holds no more
                // than one application from a player.
                rows.push_back({.playerId = id,
                                .applicationId = id,
                                .name = player.GetName(),
                                .guildId = member->guildId,
                                .level = player.GetLv(),
                                .headIcon = player.GetHeadIcon(),
                                .headFrame = player.GetHeadFrame()});
            }
    account.sendPages(GuildApplicantListReply{.result = mayAnswer(member) ? Ok : NoRank},
                      &GuildApplicantListReply::applicants, rows);
}

GuildApplicantAcceptReply answerApplicant(Account& account, const GuildApplicantAcceptRequest& request)
{
    const Membership* member = membershipOf(account);
    if (!mayAnswer(member))
        return {.playerId = request.playerId, .result = NoRank};
    Guild& guild = *guildOf(member->guildId);
    const i64 applicantId = request.playerId;
    Account* applicant = findAccount(applicantId);
    if (!applicant || std::ranges::find(guild.applicants, applicantId) == guild.applicants.end())
        return {.playerId = request.playerId, .result = Refused};
    // The application is gone whatever the answer. If the applicant has joined another guild
    // meanwhile, or this one has filled up, the reply is Refused and they have to ask again. A
    // refusal by the leader, accept 0, ends in Ok.
    std::erase(guild.applicants, applicantId);
    if (request.accept != 0) {
        if (membershipOf(*applicant) || static_cast<int>(guild.members.size()) >= memberLimit(guild.record))
            return {.playerId = request.playerId, .result = Refused};
        admit(guild, *applicant);
    }
    return {.playerId = request.playerId, .result = Ok};
}

GuildContributeReply donate(Account& account, const GuildContributeRequest& request)
{
    Membership* member = membershipOf(account);
    if (!member)
        return {.result = NoGuild};
    const int count = request.count;
    // A count of zero or less is turned away before the cast to unsigned below, where a negative
    // one would become huge.
    if (count <= 0 || account.player().GetItemCount(kDonationItem) < count)
        return {.result = NoItems};
    account.player().DelItem(kDonationItem, static_cast<uint32_t>(count));
    Guild& guild = *guildOf(member->guildId);
    // Guild and member gain the same amount: 3 items add 300 experience and 300 contribution.
    guild.record.exp = guild.record.exp + static_cast<u32>(count * kExpPerItem);
    member->contribution += count * kExpPerItem;
    // startExp is compared with the guild's total, which is never reduced, so one gift can pass
    // several levels. If levels 2 and 3 started at 500 and 1200, going from 400 to 1300 would lift
    // level 1 to 3. The loop ends at the last level, which has no next row.
    while (const auto* next = TABLES::GuildStats::find((guild.record.level & 0xff) + 1)) {
        if (guild.record.exp < next->startExp)
            break;
        guild.record.level = static_cast<u16>(guild.record.level + 1);
    }
    const GuildFullData record = recordOf(guild);
    account.player().setGuildFullData(record);
    return {.guild = record, .count = static_cast<u16>(count)};
}

SetGuildInfoReply setInfo(Account& account, const SetGuildInfoRequest& request)
{
    const Membership* member = membershipOf(account);
    if (!mayAnswer(member))
        return {.result = NoRank};
    Guild& guild = *guildOf(member->guildId);
    // Only the words, the emblem and the conditions are taken over; a name, level or experience in
    // the request has no effect.
    guild.record.leaderWords = request.guild.leaderWords.view();
    guild.record.emblem = request.guild.emblem;
    guild.record.conditions = request.guild.conditions;
    const GuildFullData record = recordOf(guild);
    account.player().setGuildFullData(record);
    return {.guild = record};
}

GuildKickMemberReply kick(Account& account, const GuildKickMemberRequest& request)
{
    const Membership* member = membershipOf(account);
    const Membership* other = memberships.find(request.playerId);
    // mayAnswer comes first so that member isn't null in the later tests. A smaller class number
    // ranks higher and the target's must be larger, so a deputy can't remove another deputy.
    if (!mayAnswer(member) || !other || other->guildId != member->guildId || request.playerId == account.id() ||
        static_cast<int>(other->memberClass) <= static_cast<int>(member->memberClass))
        return {.playerId = request.playerId, .result = NoRank};
    dropMember(*guildOf(member->guildId), request.playerId);
    return {.playerId = request.playerId};
}

LeaveGuildReply leave(Account& account, const LeaveGuildRequest&)
{
    const Membership* member = membershipOf(account);
    if (!member)
        return {.result = NoGuild};
    // Copied because dropMember erases the entry that member points to, while the id is still
    // needed to erase the guild.
    const u32 guildId = member->guildId;
    Guild& guild = *guildOf(guildId);
    // A leader can leave only as the last member, and then the empty guild is erased below. With
    // others still in it, breakUp is the leader's way out.
    if (member->memberClass == eGUILD_CLASS_TYPE::Leader && guild.members.size() > 1)
        return {.result = NoRank};
    dropMember(guild, account.id(), true);
    if (guild.members.empty())
        guilds->erase(guildId);
    return {};
}

BreakupGuildReply breakUp(Account& account, const BreakupGuildRequest&)
{
    const Membership* member = membershipOf(account);
    if (!member || member->memberClass != eGUILD_CLASS_TYPE::Leader)
        return {.result = NoRank};
    const u32 guildId = member->guildId;
    // Walks a copy, since dropMember shortens the guild's own list. The leader learns of it from
    // the reply, the others through tell. The guild itself must go last, because each dropMember
    // call still uses it.
    for (i64 id : std::vector<i64>(guildOf(guildId)->members))
        dropMember(*guildOf(guildId), id, id == account.id());
    guilds->erase(guildId);
    return {};
}

void openGuilds(Account& account)
{
    account.send(GuildServerStatePush{.isOpen = 1});
}

// The code after each fail relies on it not returning, as guild is dereferenced below. The guild's
// conditions aren't asked here, and admit clears an application that was waiting.
void joinGuild(Command& command)
{
    Account& account = command.account();
    Guild* guild = guildOf(static_cast<u32>(command.number()));
    if (!guild)
        Command::fail("there is no such guild");
    if (membershipOf(account))
        Command::fail("the account is in a guild already");
    admit(*guild, account);
}

} // namespace

// Returns copies, so the result stays usable when guilds change afterwards, but it doesn't follow
// them.
std::vector<GuildOnRecord> everyGuild()
{
    std::vector<GuildOnRecord> all;
    for (auto& [id, guild] : *guilds)
        all.push_back({.record = recordOf(guild), .members = guild.members});
    return all;
}

// Makes the same test as membershipOf, but from a bare id, so no account has to be at hand.
i32 contributionOf(i64 playerId)
{
    const Membership* member = memberships.find(playerId);
    return member && member->guildId != 0 && guildOf(member->guildId) ? member->contribution : 0;
}

namespace {

// Both kinds of handler are bound here: those that return their reply, and void ones that send for
// themselves, as found and join do to have the reply go out ahead of what follows it.
const Area area = Area()
                      .answer(ownGuild)
                      .answer(memberList)
                      .answer(found)
                      .answer(search)
                      .answer(recommend)
                      .answer(join)
                      .answer(applicantList)
                      .answer(answerApplicant)
                      .answer(donate)
                      .answer(setInfo)
                      .answer(kick)
                      .answer(leave)
                      .answer(breakUp)
                      .onLogIn(openGuilds)
                      .control("guild join", "ID: the player becomes a member of that guild", joinGuild);

} // namespace
} // namespace standin
