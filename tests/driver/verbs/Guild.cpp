// The verbs that give the game the player's guild as the guild hall's data would, and open the guild's screens
// directly.

#include "data/player/Player.h"
#include "screens/guild/boss/CUIGuildBoss.h"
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

void openBoss(Client& client, Step& step)
{
    if (!uicontroler::CUIGuildBoss::getInstance()->openUI(step.integer()))
        fail("the guild boss does not open");
    client.waitFor(Client::busyWith);
}

const Verbs verbs{
    {"guild record", "[LEVEL]", "the guild of the player record becomes the player's guild", takeGuild},
    {"open guild boss", "EVENT", "opens the guild boss for that event", openBoss},
};

} // namespace
} // namespace drive
