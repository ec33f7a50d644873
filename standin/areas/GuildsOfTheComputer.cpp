// The four guilds of the computer's players, ten to a guild, founded at the first start; their leaders let in whoever
// asks and still fits.
#include "standin/areas/GuildHall.h"
#include "standin/core/Area.h"
#include "standin/people/People.h"

#include <iterator>

namespace standin {

using namespace guildhall;

namespace {

// Fills the shared guild stores with the computer's guilds at the start, and then once a second
// empties the applicant lists of guilds whose first member is a computer's player. It works on the
// same guilds and memberships as the request handlers and lets players in through the same admit,
// so a player who is taken is told in the usual way.
constexpr int kMembersOfComputerGuild = 10;

void foundComputerGuilds()
{
    // Any saved guild, a player's too, stops the founding, so a restart doesn't overwrite members
    // and experience.
    if (!guilds->empty())
        return;
    static constexpr const char* kNames[] = {"Iron Wolves", "Silver Dawn", "Ember Court", "Moonwardens"};
    const std::vector<Account*> players = computerPlayers();
    for (int index = 0; index < std::ssize(kNames); ++index) {
        const u32 guildId = static_cast<u32>(kFirstGuildId + index);
        Guild& guild = (*guilds)[guildId];
        guild.record.guildId = guildId;
        guild.record.name = kNames[index];
        // The levels fall from 5 to 2 and the experience from 16000 over 9000 and 4000 to 1000.
        guild.record.level = static_cast<u16>(5 - index);
        guild.record.exp = static_cast<u32>((4 - index) * (4 - index) * 1000);
        guild.record.emblem = {.symbol = static_cast<u8>(index * 2 + 1),
                               .frame = static_cast<u8>(index + 1),
                               .background = static_cast<u8>(4 - index)};
        // The second and fourth guild get joinType First, so join admits there at once; the others
        // wait for answerApplicants. The fourth asks for condition 4, which is level 60 in meets.
        guild.record.conditions = {.fromHour = static_cast<u8>(18 + index),
                                   .toHour = 23,
                                   .level = static_cast<EGuildLevel>(index == 3 ? 4 : 1),
                                   .activity = static_cast<EGuildActive>(1 + index % 3),
                                   .joinType = index % 2 == 0 ? eGUILD_JOIN_TYPE::Last : eGUILD_JOIN_TYPE::First};
        guild.record.leaderWords = "Welcome! We raid every evening.";
        for (int seat = 0; seat < kMembersOfComputerGuild; ++seat) {
            // Each guild takes the next ten players: guild index 2, seat 3 is player 23. If
            // players run out, the later guilds stay smaller or empty.
            const std::size_t at = static_cast<std::size_t>(index * kMembersOfComputerGuild + seat);
            if (at >= players.size())
                break;
            const i64 id = players[at]->id();
            guild.members.push_back(id);
            setGuildId(*players[at], guildId);
            // Seat 0 leads and must be put in first, as the front member is taken for the leader.
            // Contributions fall from 2500 to 250 by seat.
            memberships[id] = {.guildId = guildId,
                               .contribution = (kMembersOfComputerGuild - seat) * 250,
                               .memberClass = seat == 0   ? eGUILD_CLASS_TYPE::Leader
                                              : seat == 1 ? eGUILD_CLASS_TYPE::Deputy
                                                          : eGUILD_CLASS_TYPE::Member};
        }
    }
}

/// The computer's leaders let in whoever asked and still fits.
void answerApplicants()
{
    for (auto& [id, guild] : *guilds) {
        const Account* leader = guild.members.empty() ? nullptr : findAccount(guild.members.front());
        if (!leader || !leader->isComputer())
            continue;
        // A copy, because the loop and admit both erase from the guild's list.
        for (const i64 applicantId : std::vector<i64>(guild.applicants)) {
            Account* applicant = findAccount(applicantId);
            // Removed whether or not there is room, so nobody is tried again each second. Room is
            // measured anew for each applicant, since the one before may have taken the last
            // place.
            std::erase(guild.applicants, applicantId);
            if (applicant && !membershipOf(*applicant) &&
                static_cast<int>(guild.members.size()) < memberLimit(guild.record))
                admit(guild, *applicant);
        }
    }
}

// ---- Answers.

const Area area = Area().onStart(foundComputerGuilds).onSecond(answerApplicants);

} // namespace
} // namespace standin
