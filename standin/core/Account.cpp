/*
 * Holds the accounts by id and turns each into bytes and back. Account::transfer runs in both
 * directions: writing takes values from the player's model, and reading hands the stored values to
 * the model's setters. The bytes carry no names, so the sequence of calls is the format, and
 * reading depends on its being the same as when the bytes were written. The remaining functions
 * find, list and create accounts, and collect a model's heroes and items as plain records for
 * saving.
 */
#include "standin/core/Account.h"

#include "standin/core/Saved.h"

namespace standin {
namespace {

constexpr int kTurntablePositions = 6;

SavedEach<Account> accounts("account");

/// Writes the value, or reads one of its type and hands it to `restore`.
template <class T>
void keep(Archive& archive, T value, auto restore)
{
    // The value is a copy, so reading overwrites the copy and the model changes only through
    // restore. The caller's getter therefore runs in both directions, even on a model still blank.
    archive(value);
    if (archive.isReading())
        restore(value);
}

/// The same for a list, whose entries are restored one by one.
template <class List>
void keepEach(Archive& archive, List list, auto restore)
{
    // Nothing is cleared first; an entry the model already holds stays unless restore replaces it.
    keep(archive, std::move(list), [&](const List& stored) { std::ranges::for_each(stored, restore); });
}

void transferProgress(Archive& archive, PlayerInfoMgr& model)
{
    Player& player = model.player();
    keep(archive, model.isNewPlayer(), [&](bool isNew) { model.setNewPlayer(isNew); });
    keep(archive, player.toProtocolRecord(), [&](auto& record) { player.SyncPlayerData(record); });
    keep(archive, player.GetAllGameFlag(), [&](auto& flags) { player.SyncGameFlagData(flags); });
    keep(archive, player.GetAllGameCounter(), [&](auto& counters) { player.SyncGameCounterData(counters, 0); });
    keep(archive, player.GetAllGameTimer(), [&](auto& timers) { player.SyncGameTimerData(timers); });
    keep(archive, player.loginDaysCount(), [&](int days) { player.setLoginDaysCount(days); });
    keepEach(archive, player.levelInfo().results(), [&](auto& result) { player.levelInfo().addLevelResult(result); });
    // The hero is rebuilt from its record and given the address of the model that owns it.
    keepEach(archive, heroRecordsOf(model), [&](auto& hero) { model.AddHero(Hero::CreateExistedHero(hero, &model)); });
    keepEach(archive, bagOf(player), [&](auto& stack) { player.SetItemCount(stack.itemId, stack.count); });
}

void transferTrade(Archive& archive, Player& player)
{
    keep(archive, player.payData(), [&](auto& block) { player.setPayData(block); });
    keep(archive, player.activityData(), [&](auto& block) { player.setActivityData(block); });
    keep(archive, player.GetShopCurrency(), [&](auto& currency) { player.SetShopCurrency(currency); });
    // One record is written for each shop, a blank one where there are no goods, so that the later
    // fields stay at their places.
    for (int shop = 0; shop < kShopKindCount; ++shop) {
        const ShopDataProtocolType* goods = player.GetShopTypeData(static_cast<eSHOP_TYPE_ENUM>(shop));
        keep(archive, goods ? *goods : ShopDataProtocolType{}, [&](auto& stored) {
            // Keeps a blank or misplaced record from being set as another shop's goods.
            if (stored.shopType == shop)
                player.SetShopTypeData(stored);
        });
    }
    for (int position = 0; position < kTurntablePositions; ++position)
        keep(archive, player.getTurntableData(position), [&](u8 value) { player.setTurntableData(position, value); });
}

void transferCompany(Archive& archive, Player& player)
{
    // Unused entries are written with the rest but skipped on reading.
    keepEach(archive, player.getFriendList(), [&](auto& entry) {
        if (entry.used())
            player.addFriend(entry);
    });
    keepEach(archive, player.getFriendInviterBaseData(), [&](i64 inviter) {
        if (inviter > 0)
            player.addInviterID(inviter);
    });
    keep(archive, player.friendBattle(), [&](auto& block) { player.setFriendBattle(block); });
    keep(archive, player.guildPlayerData(), [&](auto& member) { player.setGuildPlayerData(member); });
    keep(archive, player.guildFullData(), [&](auto& guild) { player.guildFullData() = guild; });
    keep(archive, DungeonDataProtocolType{player.getDungeonLv(), player.getDungeonPlayerPos()},
         [&](auto& dungeon) { player.setDungeonData(dungeon); });
    keep(archive, player.GetPVPRank(), [&](int rank) { player.SetPVPRank(rank); });
    keep(archive, player.GetPVPTopRank(), [&](int rank) { player.SetPVPTopRank(rank); });

    // Both mail lists come back through AddOneMail, which is not told which list a mail came from.
    // The stored key is not used.
    const auto addMail = [&](auto& entry) { player.AddOneMail(entry.second); };
    keepEach(archive, player.GetAllMail(), addMail);
    keepEach(archive, player.GetAllExtMail(), addMail);
}

void transferCrusade(Archive& archive, Player& player)
{
    // The setters want a position, which the entries do not carry, so these count entries in
    // stored order while reading.
    int helper = 0;
    int team = 0;
    keep(archive, player.farWarState(), [&](auto& block) { player.setFarWarState(block); });
    keepEach(archive, player.farWarHelpHeroes(), [&](auto& entry) { player.setFarWarHelpHeroData(helper++, entry); });
    keepEach(archive, player.farWarEnemyTeams(), [&](auto& entry) { player.setFarWarEnemyData(team++, entry); });
}

} // namespace

void Account::transfer(Archive& archive)
{
    // Plain members are read in place and need no setter. A member added here or in the four parts
    // below changes the shape of the saved bytes.
    archive(kind, hasLoggedIn, day);
    transferProgress(archive, model_);
    transferTrade(archive, player());
    transferCompany(archive, player());
    transferCrusade(archive, player());
}

FriendInfoType Account::card() const
{
    return {.playerId = id(),
            .name = player().GetName(),
            .level = player().GetLv(),
            .headIcon = player().GetHeadIcon(),
            .headFrame = player().GetHeadFrame(),
            .lastLogin = player().GetLastLoginTimeT(),
            .addBattleBufferEnd = player().payData().addBattleBufferEnd};
}

Account* findAccount(i64 id)
{
    return accounts.find(id);
}

std::vector<Account*> allAccounts()
{
    std::vector<Account*> all;
    for (auto& [id, account] : accounts)
        all.push_back(&account);
    return all;
}

std::vector<Account*> computerPlayers()
{
    std::vector<Account*> found = allAccounts();
    // Filtering a fresh list keeps the order of allAccounts and leaves the accounts themselves
    // alone.
    std::erase_if(found, [](const Account* account) { return !account->isComputer(); });
    return found;
}

Account& addBlankAccount(i64 id)
{
    // Erasing first makes the lookup below create a new account; otherwise the old one's contents
    // would remain. Pointers to the old account are invalid from here on.
    accounts.erase(id);
    // Account::id reads the id from the model, so it has to be set there as well as used as the
    // key.
    accounts[id].player().SetGID(id);
    return accounts[id];
}

std::vector<HeroProtocolTypes> heroRecordsOf(const PlayerInfoMgr& model)
{
    std::vector<HeroProtocolTypes> records;
    for (const auto& hero : model.heroes())
        records.push_back(hero->toProtocolRecord());
    return records;
}

std::vector<ItemProtocolTypes> bagOf(const Player& player)
{
    std::vector<ItemProtocolTypes> stacks;
    // Starts at 1 because item id 0 stands for an empty entry. The limit must stay below 65535, or
    // the u16 counter would wrap and never end.
    for (u16 itemId = 1; itemId <= kMaxBagItemId; ++itemId) {
        if (const u16 count = player.GetItemCount(itemId))
            stacks.push_back({itemId, count});
    }
    return stacks;
}

} // namespace standin
