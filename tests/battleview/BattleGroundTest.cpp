// The backdrop of a battle wave and the buffs that lie on the ground, with the sample grounds' skeletons.
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/skeleton/SkeletonCaches.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "level/BattleScene.h"
#include "level/BattleSceneManager.h"
#include "shell/ResourceFolders.h"
#include "tests/support/Stage.h"
#include "tests/support/TestTables.h"

namespace {

using namespace testing;

// Sets up a stage on which real skeleton files are loaded from the sample content, while the scene
// and battle records are made by each test. Log lines land in logged, so a test can show both what
// was reported and that nothing was.
class BattleGround : public Stage {
protected:
    /// Ids that the sample content leaves free.
    static constexpr int kScene = 60000;
    static constexpr int kBattle = 60000;

    BattleGround()
    {
        engine::files::setResourceRoot(VORNHALE_CONTENT);
        engine::files::setSearchPaths({kResourceFolders.begin(), kResourceFolders.end()});
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    ~BattleGround() override
    {
        // The sink holds a pointer to this fixture and must go before logged is destroyed, or a
        // later line would be written into a dead vector. Destroying the two singletons empties
        // the atlas cache, so wasMade() speaks only of the current test.
        engine::setLogSink({});
        BattleSceneManager::destroyInstance();
        AtlasCache::destroyInstance();
    }

    // Repeated calls fill one and the same record, so add() has to return the existing entry for
    // an id that it already knows.
    void layer(int k, int placement, std::string_view stem, bool animated = false)
    {
        TABLES::SceneLayer& entry = tables.add<TABLES::BattleScene>(kScene).layers[static_cast<std::size_t>(k)];
        entry.placement = static_cast<std::uint8_t>(placement);
        entry.skeleton = stem;
        entry.animated = animated ? 1 : 0;
    }

    static bool wasMade(std::string_view stem)
    {
        const std::string name = "GUI/BattleScene/" + std::string(stem);
        // The key is both paths joined without a separator: for snow it is
        // GUI/BattleScene/snow.json followed directly by GUI/BattleScene/snow.atlas.
        return AtlasCache::getInstance()->getCache(name + ".json" + name + ".atlas") != nullptr;
    }

    /// The skeletons that a node shows, as (z-order, whether track 0 plays).
    static std::vector<std::pair<int, bool>> layersOf(const engine::Node& node)
    {
        std::vector<std::pair<int, bool>> layers;
        // Children of other kinds are passed over. The result keeps the order of the children and
        // does not sort by z-order.
        for (const auto& child : node.getChildren())
            if (const auto* skeleton = dynamic_cast<const CustomSpAnim*>(child.get()))
                layers.emplace_back(skeleton->getLocalZOrder(), skeleton->currentAnimation(0) != nullptr);
        return layers;
    }

    TestTables tables;
    std::vector<std::string> logged;
};

TEST_F(BattleGround, ShowsTheLayersBehindAndInFrontAndMakesTheOthersUnseen)
{
    // Placement 1 goes to the node behind the units, 2 to the one in front, 3 is made but not
    // shown, and 0 is skipped.
    layer(0, 1, "meadow");
    layer(1, 3, "snowfield", true);
    layer(2, 2, "motes", true);
    layer(3, 0, "embers", true);
    layer(4, 1, "snow", true);

    engine::Node* parent = engine::make<engine::Node>();
    scene->addChild(parent);
    ASSERT_TRUE(BattleSceneManager::getInstance()->loadSpineByID(parent, kScene));

    ASSERT_THAT(parent->getChildren(), SizeIs(2));
    const engine::Node& back = *parent->getChildren()[0];
    const engine::Node& front = *parent->getChildren()[1];
    EXPECT_EQ(back.getLocalZOrder(), 1);
    EXPECT_EQ(front.getLocalZOrder(), 1137);
    // The z-order is twice the index of the layer: layers 0 and 4 give 0 and 8, and layer 2 in
    // front gives 4. Only layers marked as animated play on track 0.
    EXPECT_THAT(layersOf(back), ElementsAre(Pair(0, false), Pair(8, true)));
    EXPECT_THAT(layersOf(front), ElementsAre(Pair(4, true)));

    EXPECT_TRUE(wasMade("snowfield")) << "a layer of placement 3 is made, though nothing shows it";
    EXPECT_FALSE(wasMade("embers")) << "placement 0 is no layer";
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(BattleGround, RefusesWhatItCannotFind)
{
    engine::Node* parent = engine::make<engine::Node>();
    scene->addChild(parent);
    BattleSceneManager& grounds = *BattleSceneManager::getInstance();
    // A missing parent and the id 0 are refused silently; only the two unknown ids of 60000 are
    // logged. Nothing may be added to the parent in any of the four cases.
    EXPECT_FALSE(grounds.loadSpineByID(nullptr, 1));
    EXPECT_FALSE(grounds.loadSpineByID(parent, 0));
    EXPECT_FALSE(grounds.loadSpineByID(parent, kScene));
    auto shaking = ESHAKINGLAYERMODE::Shaking;
    EXPECT_FALSE(grounds.setSceneWithParam(parent, BattleLevelType::PVE, kBattle, 1, shaking));
    EXPECT_THAT(logged, ElementsAre("Data Error: battleScene ID(60000) is wrong!",
                                    "Data Error: battleData ID(60000) is wrong!"));
    EXPECT_THAT(parent->getChildren(), IsEmpty());
}

// Each wave of the battle's record names its own scene.
TEST_F(BattleGround, TakesEachWavesSceneAndHeavesOnTheDeck)
{
    layer(0, 1, "meadow");
    // A wave keeps its scene id in a byte, which 60000 does not fit, so the layer is copied to a
    // scene with a small id.
    tables.add<TABLES::BattleScene>(10).layers[0] = tables.add<TABLES::BattleScene>(kScene).layers[0];
    TABLES::TBattleDataType& battle = tables.add<TABLES::BattleData>(kBattle);
    battle.waves[0].scene = static_cast<std::uint8_t>(10);
    // The cast gives 255, the byte that -1 turns into. The fourth wave is left untouched and has
    // scene 0.
    battle.waves[1].scene = static_cast<std::uint8_t>(-1);

    BattleSceneManager& grounds = *BattleSceneManager::getInstance();
    // Waves count from 1, so wave 1 reads waves[0] and wave 4 reads waves[3].
    for (const auto& [wave, loads, shakes] : {std::tuple{1, true, true}, {2, false, false}, {4, false, false}}) {
        engine::Node* parent = engine::make<engine::Node>();
        scene->addChild(parent);
        // Starts as the opposite of what is expected, so the check fails if the call leaves it
        // alone. It must be set even when no scene is loaded.
        auto shaking = shakes ? ESHAKINGLAYERMODE::Still : ESHAKINGLAYERMODE::Shaking;
        EXPECT_EQ(grounds.setSceneWithParam(parent, BattleLevelType::Raid, kBattle, wave, shaking), loads) << wave;
        EXPECT_EQ(shaking, shakes ? ESHAKINGLAYERMODE::Shaking : ESHAKINGLAYERMODE::Still) << wave;
        // Both nodes are made, though the scene has a layer only for the one behind.
        EXPECT_THAT(parent->getChildren(), SizeIs(loads ? 2 : 0)) << wave;
    }
    EXPECT_THAT(logged, IsEmpty()) << "a scene id of -1 or 0 is no scene, and says nothing";
}

TEST_F(BattleGround, FindsAndRemovesTheOldestBuffOfAnId)
{
    BattleScene* ground = BattleScene::create();
    scene->addChild(ground);
    // Three buffs share the id 7, two on the whole camp and one on a cell, so only the age and the
    // place tell them apart.
    SceneBuff* first = SceneBuff::createWithBuffID(7);
    SceneBuff* second = SceneBuff::createWithBuffID(7);
    SceneBuff* onCell = SceneBuff::createWithBuffID(7);
    ground->addCampBuff(first, ECamp::Player);
    ground->addCampBuff(second, ECamp::Player);
    ground->addCampGridBuff(onCell, ECamp::Player, ECampGrid::Back3);

    EXPECT_EQ(ground->getCampBuff(7, ECamp::Player), first);
    EXPECT_EQ(ground->getCampBuff(7, ECamp::Enemy), nullptr);
    EXPECT_EQ(ground->getCampGridBuff(7, ECamp::Player, ECampGrid::Back3), onCell);
    EXPECT_EQ(ground->getCampGridBuff(7, ECamp::Player, ECampGrid::Back2), nullptr);

    // Takes away a single buff, the one that was added first, and the next of that id moves up.
    ground->removeCampBuff(7, ECamp::Player);
    EXPECT_EQ(ground->getCampBuff(7, ECamp::Player), second);
    EXPECT_EQ(ground->getCampGridBuff(7, ECamp::Player, ECampGrid::Back3), onCell) << "a cell's list is its own";

    // Called without an id, camp or callback, it clears the camp's list and the cells' lists
    // together.
    ground->performRemoveAllBuff(0, ECamp::None, {});
    EXPECT_EQ(ground->getCampBuff(7, ECamp::Player), nullptr);
    EXPECT_EQ(ground->getCampGridBuff(7, ECamp::Player, ECampGrid::Back3), nullptr);
}

} // namespace
