// The controls with which a journey arranges its account. A connected client is sent the changed model.
#include "standin/areas/LogIn.h"
#include "standin/core/Area.h"
#include "standin/people/People.h"

#include <utility>

namespace standin {
namespace {

using Setter = void (*)(Player&, u32);
// The key is the word typed after "set", matched exactly by setNumber. The help text of that
// control repeats these names by hand, so a new entry has to be added there too. Lambdas without
// captures convert to plain function pointers, which lets the table be constexpr.
constexpr std::pair<std::string_view, Setter> kNumbers[] = {
    {"level", [](Player& player, u32 value) { setPlayerLevel(player, value); }},
    {"vip", [](Player& player, u32 value) { setVipLevel(player, value); }},
    {"exp", [](Player& player, u32 value) { player.SetExp(value); }},
    {"vipExp", [](Player& player, u32 value) { player.SetVipExp(value); }},
    {"money", [](Player& player, u32 value) { player.SetGameMoney(value); }},
    {"crystals", [](Player& player, u32 value) { player.SetRealMoney(value); }},
    {"hearts", [](Player& player, u32 value) { player.SetFriendMoney(value); }},
    {"arenaMoney", [](Player& player, u32 value) { player.SetPVPMoney(value); }},
    {"crusadeMoney", [](Player& player, u32 value) { player.SetExpeditionMoney(value); }},
    {"blueCrystals", [](Player& player, u32 value) { player.setBlueCrystal(value); }},
    {"redCrystals", [](Player& player, u32 value) { player.setRedCrystal(value); }},
    {"arenaTokens",
     [](Player& player, u32 value) {
         // The timer is stamped together with the count, so the refill period starts at the moment
         // the number was set. Energy below is treated the same way.
         player.SetPvpToken(value);
         player.SetGameTimer(GameTimer::PvpTokenRefill, GetLocalGameTimeT());
     }},
    {"energy",
     [](Player& player, u32 value) {
         player.SetPower(value);
         player.setPowerRefreshTime(GetLocalGameTime());
     }},
};

/// Makes a control of a change to the player.
template <void (*Change)(Command&, Player&)>
void arrange(Command& command)
{
    Account& account = command.account();
    // Change is a template argument, so each instance is an ordinary function of one Command, as
    // the control list needs. The model is pushed only after the change has gone through.
    Change(command, account.player());
    pushModel(account);
}

void chooseKind(Command& command)
{
    // An id without an account passes this test, and so does an account that exists but has
    // neither logged in nor belongs to the computer. Its kind can therefore be chosen again.
    const Account* known = findAccount(command.accountId());
    if (known && (known->hasLoggedIn || known->isComputer()))
        Command::fail("the account has been played already");
    const std::string kind = command.word();
    if (kind != "new" && kind != "veteran")
        Command::fail("an account is new or veteran");
    createAccount(command.accountId(), kind == "new" ? AccountKind::New : AccountKind::Veteran);
}

void setNumber(Command& command, Player& player)
{
    const std::string name = command.word();
    // The projection compares only the name of each pair. The dereference further down relies on
    // Command::fail not returning when the name is unknown.
    const auto* number = std::ranges::find(kNumbers, name, &std::pair<std::string_view, Setter>::first);
    if (number == std::end(kNumbers))
        Command::fail("there is no number called {}", name);
    number->second(player, command.number());
}

void setName(Command& command, Player& player)
{
    player.SetNameIgnoreCdTimeResult(command.rest());
}

template <auto Set>
void setNumbered(Command& command, Player& player)
{
    // The id is read in a statement of its own because C++ leaves the evaluation order of function
    // arguments open. With both reads inside the call, id and value could change places.
    const i64 id = command.number();
    if (!(player.*Set)(id, command.number(), false))
        Command::fail("{} is out of range", id);
}

void setProgress(Command& command, Player& player)
{
    const auto type = static_cast<LevelType>(command.number());
    const i64 chapter = command.number();
    const i64 step = command.number();
    // This comes before anything is changed, and it also keeps the index code(type) - 1 below
    // within the list: type 1 uses slot 0, type 20 slot 19.
    if (type < LevelType::Normal || type > LevelType::TimeHoleMoreLast)
        Command::fail("only the level types 1 to 20 keep progress");

    // The level info is emptied and rebuilt, so progress can be set back as well as forward. Only
    // the progress list and the results of the other types are carried over.
    const LevelInfo before = std::exchange(player.levelInfo(), {});
    LevelProgressList progress = before.progress();
    progress[code(type) - 1] = {};
    player.levelInfo().setProgress(progress);
    for (const LevelResult& result : before.results()) {
        if (result.type() != type)
            player.levelInfo().addLevelResult(result);
    }
    // This runs last, on a type that has neither progress nor results left, so nothing from beyond
    // the requested stage lingers.
    clearStages(player, type, chapter, step);
}

void give(Command& command, Player& player)
{
    const i64 itemId = command.number();
    if (!TABLES::Item::find(itemId))
        Command::fail("there is no item {}", itemId);
    player.AddItem(itemId, command.numberOr(1));
}

void setHero(Command& command, Player& player)
{
    PlayerInfoMgr& model = *player.getOnwer();
    // The optional numbers go by position: ID 5 followed by 10 means level 10 with star and step
    // 1, and a star can't be given without a level.
    const i64 heroId = command.number();
    const i64 level = command.numberOr(1);
    const i64 star = command.numberOr(1);
    const i64 step = command.numberOr(1);
    // Both conditions are needed for a refusal: a hero not yet owned can be added while the client
    // is connected.
    if (model.GetHero(heroId) && command.account().isOnline())
        Command::fail("a hero that the client holds can only be changed before it logs in");
    // The old hero goes first, so the grown one replaces it.
    model.removeHero(heroId);
    if (!addGrownHero(model, heroId, level, star, step))
        Command::fail("there is no hero {}", heroId);
}

const Area area =
    Area()
        .control("account", "new|veteran: what the account starts as, before its first log-in", chooseKind)
        .control("set",
                 "level|exp|vip|vipExp|energy|money|crystals|hearts|arenaMoney|arenaTokens|crusadeMoney|blueCrystals|"
                 "redCrystals N: sets that number",
                 arrange<setNumber>)
        .control("set name", "TEXT: renames the player", arrange<setName>)
        .control("set flag", "ID 0|1: sets a game flag", arrange<setNumbered<&Player::SetGameFlag>>)
        .control("set counter", "ID N: sets a game counter", arrange<setNumbered<&Player::SetGameCounter>>)
        .control("set item", "ID N: sets how many lie in the bag", arrange<setNumbered<&Player::SetItemCount>>)
        .control("set progress", "TYPE CHAPTER STEP: the furthest stage cleared; type 1 is normal",
                 arrange<setProgress>)
        .control("set hero", "ID [LEVEL [STAR [STEP]]]: adds or replaces a hero", arrange<setHero>)
        .control("give", "ITEM [COUNT]: grants an item, a currency or a hero's card", arrange<give>);

} // namespace
} // namespace standin
