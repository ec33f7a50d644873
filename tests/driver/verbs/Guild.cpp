// The verb that gives the game the player's guild as the guild hall's data would.

#include "data/player/Player.h"
#include "session/GameObjs.h"
#include "tests/driver/Verb.h"

namespace drive {
namespace {

/// The guild that the player record names becomes the player's guild, at level 1 unless told otherwise.
void takeGuild(Client& client, Step& step)
{
    client.waitFor([] { return GameObjs::player().GetOrgID() != 0 ? "" : "the player is in no guild"; });
    Player& player = GameObjs::player();
    GuildFullData guild = player.guildFullData();
    guild.guildId = player.GetOrgID();
    guild.level = static_cast<u16>(step.atEnd() ? 1 : step.integer());
    player.setGuildFullData(guild);
}

const Verbs verbs{
    {"guild record", "[LEVEL]", "the guild of the player record becomes the player's guild", takeGuild},
};

} // namespace
} // namespace drive
