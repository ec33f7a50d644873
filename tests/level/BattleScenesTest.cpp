/*
 * Empties the battle table and asks both kinds of battle for a scene with an id that has no
 * record. Each must give null, leave the level type at None and log one line.
 */
#include "level/scenes/BattleScenes.h"
#include "engine/base/Log.h"
#include "level/LevelManager.h"
#include "session/GameObjs.h"
#include "tests/support/TestTables.h"

#include <gmock/gmock.h>

TEST(BattleScenes, AStageOrRaidThatCannotBeginGivesNoScene)
{
    TestTables tables;
    tables.set<TABLES::BattleData>({});
    std::vector<std::string> logged;
    engine::setLogSink([&logged](std::string_view line) { logged.emplace_back(line); });

    for (const auto createScene : {&PVEBattleScene::createScene, &RaidBattleScene::createScene}) {
        GameObjs::setSelectBattleData({.battleId = 65000});
        LevelManager::getInstance()->ResetLevel();
        EXPECT_EQ(createScene(), nullptr);
        EXPECT_EQ(LevelManager::getInstance()->levelType(), BattleLevelType::None);
    }
    EXPECT_THAT(logged, testing::Each(testing::HasSubstr("BattleData ID(65000) is wrong")));
    EXPECT_THAT(logged, testing::SizeIs(2));

    // The sink holds a reference to the local list, so it must go before the list does.
    engine::setLogSink({});
    LevelManager::destroyInstance();
    GameObjs::setSelectBattleData({});
}
