// The lists of friends, inviters, heroes on loan and friend battles.
#include "session/frames/FriendFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

constexpr int kFriendsOfVeteran = 5;

std::vector<const Account*> friendsOf(const Account& account)
{
    std::vector<const Account*> friends;
    for (const FriendBaseDataType& entry : account.player().getFriendList()) {
        if (const Account* other = findAccount(entry.playerId))
            friends.push_back(other);
    }
    return friends;
}

void lendStrongestHeroes(Account& account)
{
    for (int slot = 0; const Hero* hero : account.model().strongestHeroes(2))
        account.player().setFriendHelpHero(slot++, hero->GetID(), GetLocalGameTime());
}

void giveCompany(Account& account)
{
    if (account.isComputer())
        lendStrongestHeroes(account);
    if (account.kind != AccountKind::Veteran)
        return;
    const std::vector<Account*> others = computerPlayers();
    for (int count = 1; count <= kFriendsOfVeteran; ++count)
        account.player().addFriend(others.at(count * others.size() / (kFriendsOfVeteran + 1))->card());
}

void listFriends(Account& account, const FriendDataRequest&)
{
    std::vector<FriendInfoType> cards;
    for (const Account* other : friendsOf(account))
        cards.push_back(other->card());
    account.sendPages({}, &FriendDataReply::players, cards);
}

void listInviters(Account& account, const InviterDataRequest&)
{
    std::vector<FriendInfoType> cards;
    for (const i64 inviterId : account.player().getFriendInviterBaseData()) {
        if (const Account* other = findAccount(inviterId))
            cards.push_back(other->card());
    }
    account.sendPages({}, &InviterDataReply::players, cards);
}

void listHelpHeroes(Account& account, const GetFriendHeroDataRequest&)
{
    std::vector<HelpHeroGroup> groups;
    for (const Account* other : friendsOf(account)) {
        HelpHeroGroup group{.ownerId = other->id(),
                            .ownerName = other->player().GetName(),
                            .vipLevel = other->player().GetVipLv(),
                            .uses = account.player().getHelpHeroUseCount(other->id())};
        std::size_t lent = 0;
        for (int slot = 0; slot < kHelpHeroSlotCount; ++slot) {
            if (const Hero* hero = other->hero(other->player().getFriendHelpHeroID(slot)))
                group.heroes[lent++] = hero->transferToHeroBaseDataType();
        }
        if (lent > 0)
            groups.push_back(group);
    }
    account.sendPages({}, &GetFriendHeroDataReply::groups, groups);
}

GetFriendBattleMyDataReply listFriendBattles(Account& account, const GetFriendBattleDataRequest&)
{
    std::vector<FriendBattleMsgType> battles;
    for (const Account* other : friendsOf(account)) {
        const FriendBattleBlock& battle = other->player().friendBattle();
        if (battle.battleKey != 0 && battle.endTime > GetLocalGameTimeT())
            battles.push_back({.ownerId = other->id(),
                               .ownerName = other->player().GetName(),
                               .vipLevel = other->player().GetVipLv(),
                               .stageLayoutId = battle.battleKey,
                               .endTime = battle.endTime,
                               .entriesUsed = account.player().getFriendBattlePlayCount(other->id())});
    }
    account.sendPages({}, &GetFriendBattleDataReply::battles, battles);
    return {.battle = account.player().friendBattle()};
}

const Area area = Area()
                      .onCreate(giveCompany)
                      .answer(listFriends)
                      .answer(listInviters)
                      .answer(listHelpHeroes)
                      .answer(listFriendBattles);

} // namespace
} // namespace standin
