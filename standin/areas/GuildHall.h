// The guild hall's own records, which its answers and the computer's guilds share. Other areas read `Guilds.h`.
#pragma once

#include "session/frames/GuildFrames.h"
#include "standin/core/Account.h"
#include "standin/core/Saved.h"

#include <map>
#include <vector>

namespace standin::guildhall {

inline constexpr int kFirstGuildId = 1001;

struct Guild {
    GuildFullData record{};
    std::vector<i64> members; // the leader first
    std::vector<i64> applicants;

    void transfer(Archive& archive) { archive(record, members, applicants); }
};

struct Membership {
    u32 guildId = 0;
    i32 contribution = 0;
    eGUILD_CLASS_TYPE memberClass = eGUILD_CLASS_TYPE::None;
};

extern Saved<std::map<i64, Guild>> guilds;
extern SavedEach<Membership> memberships;

/// The player's membership of a guild that still stands, or null.
Membership* membershipOf(const Account& account);

/// The player record names the guild too; a connected client gets the record again.
void setGuildId(Account& account, u32 guildId);

int memberLimit(const GuildFullData& record);

void admit(Guild& guild, Account& account, eGUILD_CLASS_TYPE rank = eGUILD_CLASS_TYPE::Member);

} // namespace standin::guildhall
