// A battle layer with the sample content, a hero and a monster on it, and room in the tables for a test's own rows.
#pragma once

#include "battleview/LevelPort.h"
#include "battleview/effects/EffectKinds.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/skeleton/SkeletonCaches.h"
#include "battleview/units/Role.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "level/BuffMode.h"
#include "session/GameObjs.h"
#include "shell/ResourceFolders.h"
#include "tests/support/Stage.h"
#include "tests/support/TestTables.h"
#include "ui/resources/AudioManager.h"
#include "ui/resources/I18NUtils.h"
#include "ui/resources/LayoutCache.h"
#include "ui/resources/MyPicManager.h"
#include "ui/shaders/CustomShaders.h"

using engine::Vec2;

// Matches a point by its distance from (x, y), not axis by axis, and prints the actual point when
// the match fails.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is " << arg.x << ", " << arg.y;
    // With a limit of 0.5, (500.3, 400.3) still is at (500, 400), being 0.42 away, but (500.4,
    // 400.4) is not, being 0.57 away.
    return engine::length(arg - Vec2(x, y)) < 0.5f;
}

// The fixture is itself the LevelPort that battle code asks for formations, wheels and buffs; the
// inheritance is private, so a test cannot use it as one by accident.
class FieldTest : public Stage, private LevelPort {
protected:
    using EActor = GameConst::EActor;
    using State = Role::State;

    /// Ids that the sample content leaves free, in any table.
    static constexpr int kOwn = 60000;
    // The constructor puts this id into the hero's skills[1] but adds no SkillData row for it; a
    // test that needs the row adds it.
    static constexpr int kOwnSuper = kOwn + 9;
    static constexpr int kPlayerFormation = 201;
    static constexpr int kEnemyFormation = 202;

    // The order matters: resource paths come before the loads that use them, the observer before
    // the first load so that a name missing there is noted too, and the table rows before the
    // units made from them.
    FieldTest()
    {
        engine::files::setResourceRoot(VORNHALE_CONTENT);
        engine::files::setSearchPaths({kResourceFolders.begin(), kResourceFolders.end()});
        engine::viewport().setFrameSize({640, 1136});
        engine::viewport().setCriticalSize({640, 960});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        engine::setMissingObserver([this](auto, std::string_view name) { missing.emplace_back(name); });
        I18NUtils::initialize(engine::Language::English);
        manager::MyPicManager::initDictionaryByPath();
        CustomShaders::loadCustomShaders();
        LevelPort::bind(this);
        GameObjs::setSelectBattleData({.battleId = 1});

        using namespace TABLES;
        makeRoom<EffectData, SkillData, BuffData, TABLES::Hero, NPC, BattlePos>();
        addFormation(kPlayerFormation, 100, 150);
        addFormation(kEnemyFormation, 500, 490);
        // Each call goes through tables.add with the same id, so this relies on add handing back
        // the row that is already there; otherwise the skeleton and the skill would land in
        // different rows.
        heroRecord().skeleton = "aldric";
        heroRecord().skills[1] = kOwnSuper;
        npcRecord().skeleton = "orcWarlord";
        // Both units use the id kOwn, each with its row in its own table. They stand where cell 4
        // of their formations lies, at y = 100 * 4.
        hero = place(kOwn, EActor::Hero, ECamp::Player, {100, 400});
        monster = place(kOwn, EActor::Npc, ECamp::Enemy, {500, 400});
    }
    ~FieldTest() override
    {
        // A name reported missing at any time in the test fails it here, yet the clean-up below
        // still runs. A test that provokes such a report has to clear the list itself.
        EXPECT_THAT(missing, testing::IsEmpty());
        AudioManager::destoryInstance();
        engine::director().shutDown();
        LayoutCache::destroyInstance();
        AtlasCache::destroyInstance();
        // The port is unbound only after the director has shut down, so units that go with the
        // scene can still reach it.
        LevelPort::bind(nullptr);
        GameObjs::setSelectBattleData({});
        // The observer captures this, so it must not outlive the fixture.
        engine::setMissingObserver({});
        // The time scale belongs to the shared scheduler, and a changed one would carry over into
        // the next test.
        engine::scheduler().setTimeScale(1);
    }

    TABLES::THeroType& heroRecord() { return tables.add<TABLES::Hero>(kOwn); }
    TABLES::TNPCType& npcRecord() { return tables.add<TABLES::NPC>(kOwn); }

    /// A skeleton effect of 0.9 seconds, as a child of its unit.
    TABLES::TEffectDataType& effectRecord(int id = kOwn)
    {
        auto& record = tables.add<TABLES::EffectData>(id);
        // Resets every field not named here, so a second call for the same id wipes what a test
        // has set. The id survives because the new value is built in full before it is assigned.
        record = {.id = record.id, .kind = 1, .resource = "fx_circle", .animation = "animation"};
        return record;
    }

    Role* place(int id, EActor kind, ECamp camp, Vec2 position)
    {
        Role* role = Role::createWithRoleID(id, kind);
        role->setCamp(camp);
        role->setIdlePos(position);
        role->setPosition(position);
        // Comes after setPosition, so that a depth taken from the position uses the new one.
        role->updateRoleZOrder();
        scene->addChild(role);
        return role;
    }

    /// In the order of their adding, until the parent is next drawn.
    template <class Kind = Effect>
    static std::vector<Kind*> childrenOf(const engine::Node* parent)
    {
        std::vector<Kind*> found;
        for (engine::Node* child : parent->getChildren())
            if (auto* match = dynamic_cast<Kind*>(child))
                found.push_back(match);
        return found;
    }

    /// The first node of that name at any depth below `under`, a later sibling's subtree before an earlier one's;
    /// null when there is none, or when it is of another kind.
    template <class Kind = engine::Widget>
    static Kind* namedIn(engine::Node* under, std::string_view name)
    {
        // `under` is tried first and must not be null. With children A and then B, B is popped
        // first, so a name found in both subtrees is returned from B's.
        std::vector<engine::Node*> open{under};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            if (node->getName() == name)
                return dynamic_cast<Kind*>(node);
            for (engine::Node* child : node->getChildren())
                open.push_back(child);
        }
        return nullptr;
    }

    // An empty string stands for a track on which nothing plays, so a test can compare the result
    // without a null check.
    static std::string playing(const Role* role, int track = Role::BodyTrack)
    {
        const engine::SkeletonAnimation* animation = role->getSpineAnim()->currentAnimation(track);
        return animation ? animation->name : "";
    }

    // Declared first and so destroyed last: the rows outlive the other members.
    TestTables tables;
    std::vector<std::string> missing;
    Role* hero = nullptr;
    Role* monster = nullptr;
    // Null until a test sets it, and wheelOf then answers null for both camps.
    engine::Handle<CustomSpAnim> wheel;

private:
    // Sets each named table to a copy of its present rows, one after the other. The constructor
    // does this before it adds any row.
    template <class... Table>
    void makeRoom()
    {
        (tables.set<Table>({Table::all().begin(), Table::all().end()}), ...);
    }

    /// Cell n lies at (x, 100 n); the anchors are (320, 500), the camp's middle and (10, 20).
    void addFormation(int id, int x, int middleX)
    {
        auto& record = tables.add<TABLES::BattlePos>(id);
        const auto word = [](int value) { return static_cast<std::uint16_t>(value); };
        // Cells count from 1 but the array from 0: cell 4 goes into places[3] with y = 400.
        for (std::uint8_t cell = 1; cell <= 6; ++cell)
            record.places[cell - 1] = {cell, word(x), word(100 * cell)};
        record.anchors = {{{320, 500}, {word(middleX), 500}, {10, 20}}};
    }

    // Any camp other than Enemy gets the player's formation.
    int getBattlePosID(ECamp camp) const override { return camp == ECamp::Enemy ? kEnemyFormation : kPlayerFormation; }
    CustomSpAnim* wheelOf(ECamp) const override { return wheel; }
    void beginUnitBuff(int id, Role& unit) override { BuffMode::executeBeginBuffMode(BuffMode::OnUnit, id, &unit); }
    void endUnitBuff(int id, Role& unit) override { BuffMode::executeEndBuffMode(BuffMode::OnUnit, id, &unit); }
};
