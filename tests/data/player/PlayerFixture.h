// A logged-in player under a stopped clock, with the few table rows that every rule of the model reads.
#pragma once

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "tests/support/TestTables.h"

#include <gmock/gmock.h>

// Tests change the rows and the player after construction. Because the clock stands still, time
// moves only through pass, which lets a test stop one second short of a limit.
class PlayerFixture : public testing::Test {
protected:
    using ItemKind = TABLES::ItemKind;
    using SentMail = std::pair<int, int>; // item and count

    static constexpr int64_t kStart = 1'718'193'600; // Wednesday 12 June 2024, noon
    static constexpr int64_t kPlayerId = 9001;

    // Every level takes 100 exp, holds 60 energy, and brings 10 energy and one more hero level.
    PlayerFixture()
    {
        // The clock counts milliseconds, the game seconds. No offset and zone 0 keep server time
        // equal to it.
        engine::clock::set(kStart * 1000);
        SetServerTimeDt(0);
        SetServerTimeZone(0);
        for (int level = 1; level <= kMaxPlayerLevel; ++level) {
            auto& row = tables.add<TABLES::Exp>(level);
            row.playerExp = 100;
            row.heroExp = 100;
            row.maxPower = 60;
            row.powerGift = 10;
            row.heroLevelCapGain = 1;
        }
        tables.add<TABLES::VIP>(1);
        player.SetGID(kPlayerId);

        // Shared by all tests in the process, because the handlers are static and their lambda
        // captures nothing. It has to be emptied before each test.
        sentMail.clear();
        Player::AddMailHandle =
            Player::AddMailTimeHandle = [](const PlayerMail& mail) { sentMail.emplace_back(mail.itemId, mail.count); };
    }

    ~PlayerFixture() override
    {
        // The handlers outlive the fixture, so they are cleared along with two that a test may
        // have set, and the clock runs again for whatever follows.
        Player::AddMailHandle = Player::AddMailTimeHandle = nullptr;
        Player::AddPlayerUpdateHandle = nullptr;
        Player::AddPointLogHandler = nullptr;
        engine::clock::followSystem();
    }

    static void pass(int64_t seconds) { engine::clock::advance(seconds * 1000); }
    static GlobalTime timeAt(int64_t sinceStart) { return ConvertTimeTToGlobalTime(kStart + sinceStart); }

    // Sets the count, not adds to it. The returned row can be edited further, for prices or
    // recipes.
    TABLES::TItemType& stock(int itemId, int count, ItemKind kind = ItemKind::Sundry, int value = 0)
    {
        auto& item = tables.item(itemId, kind, value);
        player.SetItemCount(itemId, count);
        return item;
    }

    // Its soul stone is item 700 + id; it starts at two stars, which take 10 + 20 stones.
    TABLES::THeroType& defineHero(int heroId, int maxHp = 1000)
    {
        // A second call for the same id hands back the row for more edits, but sets maxHp to 1000
        // again unless another value is passed.
        auto& stars = tables.add<TABLES::HeroStar>(heroId);
        stars.bySoulStones = 1;
        stars.initialStar = 2;
        stars.costs[0].items[0].count = 10;
        stars.costs[1].items[0].count = 20;
        stars.costs[2].items[0].count = 50;
        tables.item(700 + heroId, ItemKind::SoulStone);
        auto& hero = tables.add<TABLES::Hero>(heroId);
        hero.soulStoneItem = 700 + heroId;
        hero.base.maxHp = maxHp;
        return hero;
    }

    Hero& recruit(int heroId, int maxHp = 1000)
    {
        // The rows must exist before the model builds the hero from them. The hero returned
        // belongs to the model.
        defineHero(heroId, maxHp);
        model.AddHero(model.CreateHeroByHeroID(heroId));
        return *model.GetHero(heroId);
    }

    static HeroBaseDataType compactHero(uint16_t heroId)
    {
        return {.heroId = heroId, .level = 1, .star = 1, .step = 1};
    }

    TABLES::TMissionType& dailyMission(int id, int target)
    {
        // Flag and counter share the mission's id, so mission 14 is read back through
        // GetGameFlag(14) or GetGameCounter(14).
        auto& mission = tables.add<TABLES::Mission>(id);
        mission.flag = id;
        mission.counter = id;
        mission.target = target;
        return mission;
    }

    void befriend(int64_t playerId) { player.addFriend(FriendInfoType{.playerId = playerId}); }

    static inline std::vector<SentMail> sentMail;
    // Declared first so that the rows exist before the vip reference and the model, and outlive
    // both.
    TestTables tables;
    TABLES::TVIPType& vip = tables.add<TABLES::VIP>(0);
    PlayerInfoMgr model;
    Player& player = model.player();
};
