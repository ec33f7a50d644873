/*
 * Flattens the current player's state into a map of named integers and looks single numbers up in
 * it. readModel gathers the player's own numbers, then heroes, items, flags and counters, and
 * drops the zeros at the end. valueOf turns a missing name back into 0, so the two must agree on
 * what absence means.
 */
#include "tests/driver/Model.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "tests/driver/Step.h"

namespace drive {
namespace {

// One flag for each bit of the block, numbered from 1, so a block of 4 bytes would give flags 1 to
// 32.
constexpr int kFlagCount = 8 * sizeof(GameFlagBlock);
constexpr int kCounterCount = 256;

// Zeros stay in here, because valueOf also calls this with an empty record to learn which plain
// names exist.
Model numbersOf(const PlayerProtocolTypes& record)
{
    return {{"level", record.level},
            {"exp", record.exp},
            {"sex", record.sex},
            {"money", record.gameMoney},
            {"crystals", record.crystals},
            {"hearts", record.friendMoney},
            {"energy", record.power},
            {"vip", record.vipLevel},
            {"vipExp", record.vipExp},
            {"arenaMoney", record.pvpMoney},
            {"crusadeMoney", record.crusadeMoney},
            {"arenaTokens", record.pvpTokens},
            {"blueCrystals", record.blueCrystals},
            {"redCrystals", record.redCrystals},
            {"title", record.titleRank},
            {"headIcon", record.headIcon},
            {"headFrame", record.headFrame},
            {"guild", record.guildId}};
}

/// One number that changes with any byte of a record.
template <class Record>
std::int64_t digestOf(const Record& record)
{
    // Unsigned, so a long record wraps round instead of overflowing. The bytes 1, 2 give 1 * 31 +
    // 2 = 33. Different records can share a digest: 0, 31 and 1, 0 both give 31.
    std::uint32_t digest = 0;
    for (const u8 byte : bytesOf(record))
        digest = digest * 31 + byte;
    return digest;
}

void addHero(Model& model, const HeroProtocolTypes& hero)
{
    const Model numbers{{"level", hero.level},
                        {"exp", hero.exp},
                        {"star", hero.star},
                        {"step", hero.step},
                        {"wakeup", hero.wakeup},
                        {"skills", digestOf(hero.skills)},
                        {"equipment", digestOf(hero.equipStates)},
                        {"runes", digestOf(hero.runeStones)},
                        {"resists", digestOf(hero.minorResists)}};
    for (const auto& [name, value] : numbers)
        model[fmt::format("hero.{}.{}", hero.heroId, name)] = value;
}

} // namespace

Model readModel()
{
    // With no current manager the model is empty, and valueOf then reads known names as 0.
    PlayerInfoMgr* manager = PlayerInfoMgr::current();
    if (!manager)
        return {};
    const Player& player = manager->player();
    const PlayerProtocolTypes record = player.toProtocolRecord();

    Model model = numbersOf(record);
    model["name"] = digestOf(record.name);
    model["progress"] = digestOf(record.progress);
    model["heroes"] = manager->GetAllHeroSize();
    for (const auto& hero : manager->heroes())
        addHero(model, hero->toProtocolRecord());
    for (const auto& item : TABLES::Item::all())
        model[fmt::format("item.{}", item.id)] = player.GetItemCount(item.id);
    for (int flag = 1; flag <= kFlagCount; ++flag)
        model[fmt::format("flag.{}", flag)] = player.GetGameFlag(flag);
    for (int counter = 1; counter <= kCounterCount; ++counter)
        model[fmt::format("counter.{}", counter)] = player.GetGameCounter(counter);
    // This has to come after the last number is added. A number that falls to 0 therefore vanishes
    // from the next model.
    std::erase_if(model, [](const auto& entry) { return entry.second == 0; });
    return model;
}

std::int64_t valueOf(const Model& model, const std::string& name)
{
    // A plain name that is neither in the model nor among the record's numbers fails, so a
    // misspelt "mony" is caught while "money" at 0 passes. "heroes" is excepted by hand because
    // numbersOf does not hold it. Dotted names are not checked: an unknown "item.5" reads as 0.
    if (name.find('.') == std::string::npos && name != "heroes" && !model.contains(name) &&
        !numbersOf({}).contains(name))
        fail("the model has no number called {}", name);
    const auto found = model.find(name);
    return found != model.end() ? found->second : 0;
}

} // namespace drive
