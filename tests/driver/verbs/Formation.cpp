// The verbs that open the formation screen for any battle, and read its seats.

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "session/GameObjs.h"
#include "tests/driver/Verb.h"

namespace drive {
namespace {

// Opens the formation screen for a battle given by four numbers, and checks which heroes hold the
// seats. Opening stores the selected battle first and then the screen, while the check reads the
// player's enrolled heroes and not the screen's nodes.
void openFormation(Client& client, Step& step)
{
    GameObjs::setSelectBattleData({LevelType{step.integer()}, step.integer(), step.integer(), step.integer()});
    if (!uicontroler::CUIFormation::getInstance()->openUI())
        fail("the formation does not open");
    client.waitFor(Client::busyWith);
    client.advance(1.5f);
}

// The seats are written out as ids with a dash for an empty one, so heroes 1 and 12 around an
// empty seat give "1 - 12". The texts must match exactly, down to single spaces and the trailing
// dashes.
void expectSeats(Client& client, Step& step)
{
    const std::string wanted = step.text();
    client.waitFor([&wanted] {
        std::string seats;
        for (const Hero* hero : GameObjs::player().enrollHeroes())
            seats += (seats.empty() ? "" : " ") + (hero ? std::to_string(hero->GetID()) : "-");
        return seats == wanted ? "" : "the seats hold " + seats;
    });
}

const Verbs verbs{
    {"formation", "TYPE CHAPTER STEP BATTLE", "opens the screen as a stage would", openFormation},
    {"expect seats", "\"1 - 12 - - - -\"", "the hero in each of the seven", expectSeats},
};

} // namespace
} // namespace drive
