/*
 * Runs the battle position preview inside the real application and checks the nodes that its
 * handlers leave behind. The fixture launches the application on the preview scene with a writable
 * folder of its own, and takes it all down again after the test. Tests find widgets by name, set
 * their texts, call the handlers directly with an ended touch, and then move time on by advancing
 * the director. What a handler does can depend on the page in front: placing both sides works from
 * the battle position page, so tests of the role rows place units first and turn to the role page
 * afterwards.
 */
#include "tools/preview/BattlePosPreview.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/LineupSwitch.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Slider.h"
#include "shell/GameApplication.h"
#include "tests/support/TempFolder.h"
#include "tools/preview/PreviewWidgets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Searches depth first in child order and never matches the root itself. A child with the right
// name but another type gives null for its level at once, without a look at its later siblings,
// while the levels above go on searching. The root must not be null.
template <class T = Node>
T* find(Node* root, std::string_view name)
{
    for (Node* child : root->getChildren()) {
        if (child->getName() == name)
            return dynamic_cast<T*>(child);
        if (T* found = find<T>(child, name))
            return found;
    }
    return nullptr;
}

class Preview : public testing::Test {
protected:
    Preview()
    {
        // The paths and the frame size are set before launching, because the launch already builds
        // the scene. The stored keys are reloaded after the writable path has moved to the new
        // folder, so keys set by one test do not reach the next.
        files::setResourceRoot(VORNHALE_CONTENT);
        files::setWritablePath(home.path());
        userDefaults::reload();
        viewport().setFrameSize({640, 1136});
        application->didFinishLaunching();
        director().advance(0.1f);
        // The cast gives null if the running scene is not the preview, and the helpers below use
        // the pointer without a check.
        preview = dynamic_cast<BattlePosPreview*>(SceneLayer::of(director().runningScene()));
    }
    ~Preview() override
    {
        // The scene goes first, then the application, then what the frame pool still holds. Shared
        // resources are released last, after their users.
        director().shutDown();
        application.reset();
        framePool::drain();
        releaseResources();
    }

    void frames(float seconds)
    {
        // Moves in steps of a tenth and rounds up to whole steps: 0.25 seconds run three of them,
        // 0.3 in all. Zero or less runs none.
        for (; seconds > 0; seconds -= 0.1f)
            director().advance(0.1f);
    }
    TextField* field(std::string_view name) { return find<TextField>(preview, name); }
    std::vector<Role*> roles(ECamp camp)
    {
        // Looks at the direct children of the preview alone, and returns the units in child order,
        // which need not be the order of their places.
        std::vector<Role*> found;
        for (Node* child : preview->getChildren())
            if (auto* role = dynamic_cast<Role*>(child); role && role->getCamp() == camp)
                found.push_back(role);
        return found;
    }
    // Places count from 0 within a side, so the six units of a placed side answer to 0 to 5. An
    // empty place gives null.
    Role* at(ECamp camp, int place)
    {
        for (Role* role : roles(camp))
            if (role->getOrganizePos() == ELineupPos{place})
                return role;
        return nullptr;
    }
    // Puts record 1 on the player's side and record 6 on the enemy's. The battle position page has
    // to be in front, as it is after launching; once a test has turned to the role page, this
    // would place nothing.
    void placeBothSides()
    {
        field("TeamBattlePos")->setText("1");
        field("EnemyBattlePos")->setText("6");
        preview->reloadBattlePosBtn_OnClick(nullptr, TouchPhase::Ended);
    }
    int spawned(std::string_view kind)
    {
        int count = 0;
        // The form of a type's name differs between compilers, so the kind is looked for as a part
        // of it. This also counts types whose longer names contain the same words.
        for (Node* child : preview->getChildren())
            count += std::string_view(typeid(*child).name()).find(kind) != std::string_view::npos;
        return count;
    }

    TempFolder home;
    std::unique_ptr<Application> application = createApplication(StartScene::BattlePreview);
    BattlePosPreview* preview = nullptr;
};

TEST(PreviewIds, TakeDigitsOnlyAndWrapAtSixteenBits)
{
    // The check covers the inserted text as a whole, so "1a" is refused although it begins with a
    // digit. An empty insert passes.
    EXPECT_TRUE(BattlePosPreview::filterIDInsert("1", "2"));
    EXPECT_TRUE(BattlePosPreview::filterIDInsert("", ""));
    EXPECT_FALSE(BattlePosPreview::filterIDInsert("12", "a"));
    EXPECT_FALSE(BattlePosPreview::filterIDInsert("", "1a"));

    // The value keeps the low sixteen bits: 70000 - 65536 = 4464. Reading stops at the first
    // character that is not a digit, and text without leading digits gives 0.
    constexpr std::pair<std::string_view, int> kNumbers[] = {{"70000", 4464}, {"12abc", 12}, {"abc", 0}, {"", 0}};
    for (const auto& [text, value] : kNumbers)
        EXPECT_EQ(preview::leadingNumber(text), value) << text;
}

TEST_F(Preview, ListsBackgroundsUpToTheFirstGapAndParticlesByPattern)
{
    std::vector<std::string> names{"kept"};
    BattlePosPreview::getFolderFileList("Scene", "*.png", true, names);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "kept"); // appended, not emptied first
    // With "kept" at index 0, the index of each background equals its number. The names end in
    // .pkm although the pattern asks for .png.
    for (std::size_t n = 1; n < names.size(); ++n)
        EXPECT_EQ(names[n], fmt::format("bg{:03d}.pkm", n));
    // The size counts "kept" too, so it is the number after the last background: with three found
    // the size is 4, and bg004.pkm must not exist.
    EXPECT_FALSE(files::exists(fmt::format("bg{:03d}.pkm", names.size())));

    std::vector<std::string> particles, bare;
    // The flag decides whether the extension stays on the name. Both calls must list the files in
    // the same order, since the entries are compared pairwise.
    BattlePosPreview::getFolderFileList("Effect/Particle", "*.plist", true, particles);
    BattlePosPreview::getFolderFileList("Effect/Particle", "*.plist", false, bare);
    ASSERT_FALSE(particles.empty());
    ASSERT_EQ(particles.size(), bare.size());
    for (std::size_t n = 0; n < particles.size(); ++n)
        EXPECT_EQ(particles[n], bare[n] + ".plist");
}

TEST_F(Preview, PlacesBothSidesOnlyFromItsOwnPage)
{
    ASSERT_NE(preview, nullptr);
    field("TeamBattlePos")->setText("1");
    field("EnemyBattlePos")->setText("6");
    // Brings the role page to the front, from where the same reload with the same two numbers must
    // place nobody.
    preview->toggleRoleBtn_OnClick(nullptr, TouchPhase::Ended);
    preview->reloadBattlePosBtn_OnClick(nullptr, TouchPhase::Ended);
    EXPECT_TRUE(roles(ECamp::Player).empty());

    preview->toggleBattlePosBtn_OnClick(nullptr, TouchPhase::Ended);
    preview->reloadBattlePosBtn_OnClick(nullptr, TouchPhase::Ended);
    ASSERT_EQ(roles(ECamp::Player).size(), 6u);
    ASSERT_EQ(roles(ECamp::Enemy).size(), 6u);
    const auto* record = TABLES::BattlePos::find(1);
    // The record's places are indexed by the unit's organize position, so unit 1 stands at
    // places[1].
    EXPECT_EQ(at(ECamp::Player, 1)->getPosition(), Vec2(record->places[1].x, record->places[1].y));
    // The sixth slot takes hero 7 while no key says otherwise.
    EXPECT_EQ(at(ECamp::Player, 5)->getRoleID(), 7);
}

TEST_F(Preview, TakesTheRolesPastTheFifthSlotFromTheStoredKeys)
{
    // Key names count from 1 and places from 0, so TeamPos6 belongs to place 5. The keys are
    // stored before the sides are placed, because the units are built from them at that moment.
    userDefaults::set("TeamPos1", 101); // the first five slots hold their heroes whatever the keys say
    userDefaults::set("TeamPos1Type", 1);
    userDefaults::set("TeamPos6", 101);
    userDefaults::set("TeamPos6Type", 3); // any kind but 0 is a monster
    placeBothSides();
    ASSERT_NE(at(ECamp::Player, 0), nullptr);
    EXPECT_EQ(at(ECamp::Player, 0)->getRoleID(), 1);
    EXPECT_EQ(at(ECamp::Player, 0)->getActorKind(), GameConst::EActor::Hero);
    ASSERT_NE(at(ECamp::Player, 5), nullptr);
    EXPECT_EQ(at(ECamp::Player, 5)->getRoleID(), 101);
    EXPECT_EQ(at(ECamp::Player, 5)->getActorKind(), GameConst::EActor::Npc);
}

TEST_F(Preview, KeepsTheEnemiesWhenTheirRecordIsMissing)
{
    placeBothSides();
    Role* enemy = at(ECamp::Enemy, 0);
    field("EnemyBattlePos")->setText("99");
    preview->reloadBattlePosBtn_OnClick(nullptr, TouchPhase::Ended);
    // The same pointer shows that the side was left standing, not cleared and built again from the
    // old record.
    EXPECT_EQ(at(ECamp::Enemy, 0), enemy);
}

TEST_F(Preview, TurnsTheWheelFromTheGivenPlace)
{
    placeBothSides();
    // The second argument names the organize position that takes slot 1, and the others follow
    // round the wheel. No frame runs before the checks, so the idle positions have to be set
    // within this call.
    preview->OnLineupSwitch(ECamp::Player, 4.0f);
    const auto* record = TABLES::BattlePos::find(1);
    // Organize positions 4, 1, 2 and 3 take slots 1 to 4.
    EXPECT_EQ(at(ECamp::Player, 4)->getIdlePos(), Vec2(record->places[1].x, record->places[1].y));
    EXPECT_EQ(at(ECamp::Player, 1)->getIdlePos(), Vec2(record->places[2].x, record->places[2].y));
    EXPECT_EQ(at(ECamp::Player, 2)->getIdlePos(), Vec2(record->places[3].x, record->places[3].y));
}

TEST_F(Preview, ReplacesAUnitByTypedIdEveryTimeAndLeavesItForAnUnknownOne)
{
    placeBothSides();
    preview->toggleRoleBtn_OnClick(nullptr, TouchPhase::Ended);
    find<Text>(preview, "RoleType1")->setText("HERO");
    // Widget names count rows from 1 and handlers from 0, so "RoleId1" goes with row 0. This click
    // chooses the row that the selector call below fills.
    preview->idField_OnClick(field("RoleId1"), TouchPhase::Ended, 0);

    preview->idFieldSelector_OnClick(nullptr, TouchPhase::Ended, 5);
    Role* first = at(ECamp::Player, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRoleID(), 5);
    preview->idFieldSelector_OnClick(nullptr, TouchPhase::Ended, 5);
    // The same id typed again still builds a new unit instead of keeping the one that stands
    // there.
    EXPECT_NE(at(ECamp::Player, 0), first);

    Role* second = at(ECamp::Player, 0);
    // An id without a record leaves the unit alone, but the field still shows what was typed and
    // the row's skill buttons are hidden.
    preview->idFieldSelector_OnClick(nullptr, TouchPhase::Ended, 9999);
    EXPECT_EQ(at(ECamp::Player, 0), second);
    EXPECT_EQ(field("RoleId1")->getText(), "9999");
    EXPECT_FALSE(find(preview, "Skill1_1")->isVisible());

    // A monster is made whether or not a battle is chosen for its bar.
    find<Text>(preview, "RoleType5")->setText("NPC");
    // Rows 1 to 4 are the player's and the enemy's begin at row 5, so index 4 fills enemy place 0.
    preview->idField_OnClick(field("RoleId5"), TouchPhase::Ended, 4);
    preview->idFieldSelector_OnClick(nullptr, TouchPhase::Ended, 101);
    ASSERT_NE(at(ECamp::Enemy, 0), nullptr);
    EXPECT_EQ(at(ECamp::Enemy, 0)->getRoleID(), 101);
    // The buttons follow the skills of the unit just made: this monster shows a fourth and no
    // fifth.
    EXPECT_TRUE(find(preview, "Skill5_4")->isVisible());
    EXPECT_FALSE(find(preview, "Skill5_5")->isVisible());
}

TEST_F(Preview, PlaysOneAnimationAtATimeAndClearsEveryBuffItGave)
{
    placeBothSides();
    preview->toggleRoleBtn_OnClick(nullptr, TouchPhase::Ended);
    find<Text>(preview, "RoleType1")->setText("HERO");
    preview->idField_OnClick(field("RoleId1"), TouchPhase::Ended, 0);
    preview->idFieldSelector_OnClick(nullptr, TouchPhase::Ended, 5);
    Role* unit = at(ECamp::Player, 0);
    ASSERT_NE(unit, nullptr);

    // Has to equal the tag that the preview gives its running animation, since the tests find the
    // action by it.
    constexpr int kPreviewTag = 16;
    find<Text>(preview, "RoleAnim1")->setText("win");
    preview->playAnimBtn_OnClick(nullptr, TouchPhase::Ended, 0);
    const engine::Action* playing = unit->getActionByTag(kPreviewTag);
    ASSERT_NE(playing, nullptr);
    preview->playAnimBtn_OnClick(nullptr, TouchPhase::Ended, 0); // ignored while the first one plays
    EXPECT_EQ(unit->getActionByTag(kPreviewTag), playing);
    // The extra 0.2 seconds are two more steps of the director, enough to carry the action past
    // its end before it is looked for.
    frames(unit->getSpineAnim(Role::ERoleSpine::Active)->getDuration("win") + 0.2f);
    EXPECT_EQ(unit->getActionByTag(kPreviewTag), nullptr);

    auto* remove = find<Button>(preview, "Buff1Remove");
    preview->playBuffBtn_OnClick(remove, TouchPhase::Ended, 0);
    EXPECT_FALSE(find(preview, "RolePageSelector")->isVisible()); // nothing shown, nothing to take away

    // The same buff given twice makes two entries, so the removal list must offer two rows and
    // clearing must take away both.
    for (int twice = 0; twice < 2; ++twice)
        unit->PerformAddBuff(101);
    ASSERT_EQ(unit->getBuffs().size(), 2u);
    preview->playBuffBtn_OnClick(remove, TouchPhase::Ended, 0);
    EXPECT_EQ(find<ListView>(preview, "RolePageSelector")->itemCount(), 2);
    // One handler serves the row's buff buttons and tells them apart by the button passed in:
    // "Buff1Remove" opens the list, "Buff1Clear" empties the buffs at once.
    preview->playBuffBtn_OnClick(find<Button>(preview, "Buff1Clear"), TouchPhase::Ended, 0);
    EXPECT_TRUE(unit->getBuffs().empty());
}

TEST_F(Preview, GoesBackToIdleAtOnceForAnAnimationTheUnitLacks)
{
    placeBothSides();
    Role* unit = at(ECamp::Player, 0);
    ASSERT_NE(unit, nullptr);
    preview->toggleRoleBtn_OnClick(nullptr, TouchPhase::Ended);
    // A looping animation would never end by itself, so finding idle afterwards proves that the
    // handler put the unit back.
    unit->playAnim(Role::BodyTrack, "win", true);

    // A name left over from the unit that stood at the place before.
    find<Text>(preview, "RoleAnim1")->setText("no_such_animation");
    preview->playAnimBtn_OnClick(nullptr, TouchPhase::Ended, 0);
    // A single step shorter than the usual tenth, because the return to idle must not wait for an
    // animation's length.
    director().advance(0.05f);
    EXPECT_EQ(unit->getActionByTag(16), nullptr);
    EXPECT_TRUE(unit->getSpineAnim()->isPlayingAnimation(Role::ANIM_IDLE, Role::BodyTrack));
}

TEST_F(Preview, RunsAtTheSliderSpeedUntilTheTablesAreReadAgain)
{
    Slider* speed = Slider::create();
    speed->setMaxPercent(200);
    // Zero percent stops time altogether, a value that cannot be mistaken for the normal speed of
    // 1 that the reload brings back.
    speed->setPercent(0);
    preview->silSpeed_OnEvent(speed);
    EXPECT_EQ(scheduler().timeScale(), 0);

    preview->reloadHNSBE_OnClick(nullptr, TouchPhase::Ended); // refused away from the role page
    EXPECT_EQ(scheduler().timeScale(), 0);
    preview->toggleRoleBtn_OnClick(nullptr, TouchPhase::Ended);
    preview->reloadHNSBE_OnClick(nullptr, TouchPhase::Ended);
    EXPECT_EQ(scheduler().timeScale(), 1);
}

TEST_F(Preview, PilesASlotsEffectsUpAndClearsThemTogether)
{
    auto* select = find<Button>(preview, "FxSelect3");
    // Slot 2 belongs to the button "FxSelect3". Nothing has been chosen on it yet, so the press
    // spawns nothing.
    preview->spawnFxBtn_OnClick(nullptr, TouchPhase::Ended, 2);
    EXPECT_EQ(spawned("SpineEffect"), 0);

    // The button's title is the choice itself: "200" gives a spine effect, and "PT_01" below gives
    // a particle system.
    select->setTitleText("200");
    for (int press = 0; press < 3; ++press)
        preview->spawnFxBtn_OnClick(nullptr, TouchPhase::Ended, 2);
    EXPECT_EQ(spawned("SpineEffect"), 3);
    preview->clearFx(2);
    EXPECT_EQ(spawned("SpineEffect"), 0);

    select->setTitleText("PT_01");
    preview->spawnFxBtn_OnClick(nullptr, TouchPhase::Ended, 2);
    EXPECT_EQ(spawned("ParticleSystem"), 1);
}

TEST_F(Preview, ExpandsFromTheTabInFrontAndOnlyBringsAnotherForward)
{
    // The tabs sit on the page that slides, so the height of their parent tells whether it is
    // expanded.
    Node* page = find(preview, "BattlePosTab")->getParent();
    const float collapsed = page->getPosition().y;
    // The first press brings the role tab forward and leaves the height alone. The second, on the
    // tab now in front, expands the page, and the third collapses it. Half a second after each
    // press lets the slide finish.
    preview->toggleRoleBtn_OnClick(nullptr, TouchPhase::Ended);
    frames(0.5f);
    EXPECT_EQ(page->getPosition().y, collapsed);

    preview->toggleRoleBtn_OnClick(nullptr, TouchPhase::Ended);
    frames(0.5f);
    EXPECT_EQ(page->getPosition().y, viewport().visibleOrigin().y);
    preview->toggleRoleBtn_OnClick(nullptr, TouchPhase::Ended);
    frames(0.5f);
    EXPECT_EQ(page->getPosition().y, collapsed);
}

TEST_F(Preview, FillsThePopUpListWithItsEntriesAndNoMore)
{
    preview->toggleRoleBtn_OnClick(nullptr, TouchPhase::Ended);
    preview->typeField_OnClick(nullptr, TouchPhase::Ended, 0);
    auto* list = find<ListView>(preview, "RolePageSelector");
    ASSERT_EQ(list->itemCount(), 2);
    // Two entries of 40 make the height of 80. The list has to shrink to its entries, and each
    // entry takes its full width.
    EXPECT_EQ(list->getContentSize(), Size(103, 80));
    for (int entry = 0; entry < list->itemCount(); ++entry)
        EXPECT_EQ(list->getItem(entry)->getContentSize(), Size(103, 40)) << entry;
}

TEST_F(Preview, ClosesAnOpenPopUpListOnARightClickAloneAndEmptiesIt)
{
    preview->toggleRoleBtn_OnClick(nullptr, TouchPhase::Ended);
    preview->typeField_OnClick(nullptr, TouchPhase::Ended, 0);
    auto* list = find<ListView>(preview, "RolePageSelector");
    ASSERT_TRUE(list->isVisible());
    // A left click must leave both the list and its entries, as it is also the button that picks
    // one.
    preview->battlePosPreview_OnMouseUp(MouseButton::Left);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->itemCount(), 2);

    preview->battlePosPreview_OnMouseUp(MouseButton::Right);
    EXPECT_FALSE(list->isVisible());
    // Hiding is not enough: entries left behind would still be there when the list is next opened.
    EXPECT_EQ(list->itemCount(), 0);
}

/// A label of the page by its words: a text that takes no input.
Text* labelOf(Node* root, std::string_view words)
{
    for (Node* child : root->getChildren()) {
        // A text field also casts to Text, so it is ruled out explicitly. Otherwise a field
        // holding the same words could be taken for the label.
        if (auto* text = dynamic_cast<Text*>(child);
            text && !dynamic_cast<TextField*>(child) && text->getText() == words)
            return text;
        if (Text* found = labelOf(child, words))
            return found;
    }
    return nullptr;
}

TEST_F(Preview, SetsItsLabelsAtTheirSizesClearOfWhatFollowsThemOnTheirLine)
{
    // Each neighbour as wide as it gets: five digits in a field, the longest values of the sliders and the cursor.
    for (std::string_view name : {"TempField", "TeamBattlePos", "EnemyBattlePos", "SilWidth", "SilSpeed"})
        ASSERT_NE(find(preview, name), nullptr) << name;
    for (std::string_view name : {"TempField", "TeamBattlePos", "EnemyBattlePos"})
        field(name)->setText("12345");
    find<Text>(preview, "SilWidth")->setText("silWidth: -6.000000");
    find<Text>(preview, "SilSpeed")->setText("silSpeed: 20.000000");
    find<Text>(preview, "CursorText")->setText("cursor: ( 640 , 1136 )");
    for (int row = 1; row <= BattlePosPreview::kRoleRows; ++row)
        find<Text>(preview, fmt::format("RoleType{}", row))->setText("HERO");

    struct Line {
        std::string_view label;
        float size;
        std::vector<std::string_view> after; // the widgets that follow it, left to right
    };
    const Line lines[] = {
        {"tempField", 20, {"TempField", "GridCheck"}},
        {"toggleGrid", 20, {"CursorText", "ReloadBattlePos"}},
        {"teamBattlePos", 20, {"TeamBattlePos", "SilWidth", "BandWidth"}},
        {"enemyBattlePos", 20, {"EnemyBattlePos", "SilSpeed", "Speed"}},
        {"Type", 18, {}},
        {"team1", 18, {"RoleType1"}},
        {"team4", 18, {"RoleType4"}},
        {"enemy1", 18, {"RoleType5"}},
        {"enemy5", 18, {"RoleType9"}},
    };
    for (const Line& line : lines) {
        Text* label = labelOf(preview, line.label);
        ASSERT_NE(label, nullptr) << line.label;
        EXPECT_EQ(label->getFontSize(), line.size) << line.label;
        // Each widget is compared with the one just before it, not with the label throughout: for
        // tempField, the label against its field, then the field against the check box. The names
        // therefore have to be listed from left to right. "Type" has no neighbours, and its size
        // alone is checked.
        Rect left = label->getBoundingBox();
        for (std::string_view name : line.after) {
            Node* next = find(preview, name);
            ASSERT_NE(next, nullptr) << name;
            EXPECT_FALSE(left.intersects(next->getBoundingBox())) << line.label << " runs into " << name;
            left = next->getBoundingBox();
        }
    }
    // The check box stands before its own label.
    EXPECT_FALSE(
        find(preview, "GridCheck")->getBoundingBox().intersects(labelOf(preview, "toggleGrid")->getBoundingBox()));
}

TEST_F(Preview, GreysASkeletonOnceAndGivesBackWhatTheFirstPauseFound)
{
    const auto* hero = TABLES::Hero::find(1);
    ASSERT_NE(hero, nullptr);
    const auto skeleton = [&] {
        CustomSpAnim* made = CustomSpAnim::createWithName(hero->skeleton.str());
        preview->addChild(made, 0);
        return made;
    };
    CustomSpAnim* paused = skeleton();
    // Neither the speed nor the colour is a default, so giving back the old look can be told from
    // resetting to white at speed 1.
    paused->setTimeScale(0.5f);
    paused->setColor({200, 10, 10});
    preview->pauseWithColor(paused, {100, 100, 100});
    EXPECT_EQ(paused->getTimeScale(), 0);
    EXPECT_EQ(paused->getColor(), Color(100, 100, 100));
    preview->pauseWithColor(paused, {50, 50, 50}); // finds it grey and still, and keeps the first look
    preview->resumeWithColor(paused, {100, 100, 100});
    EXPECT_EQ(paused->getTimeScale(), 0.5f);
    // The speed is back at once, but the colour returns over time and is checked only after 0.6
    // seconds.
    frames(0.6f);
    EXPECT_EQ(paused->getColor(), Color(200, 10, 10));

    // Never paused: white, at the normal speed.
    CustomSpAnim* fresh = skeleton();
    // With no pause to go back to, resuming overrides even the speed and colour set here.
    fresh->setTimeScale(0.3f);
    fresh->setColor({10, 200, 10});
    preview->resumeWithColor(fresh, {100, 100, 100});
    EXPECT_EQ(fresh->getTimeScale(), 1);
    frames(0.6f);
    EXPECT_EQ(fresh->getColor(), Color(255, 255, 255));
}

TEST_F(Preview, PausesTheFieldButNotItselfNorTheHud)
{
    placeBothSides();
    // The walk over the field must skip the HUD and the preview itself, while units are both
    // paused as nodes and greyed on their skeletons.
    preview->PauseAll();
    Role* unit = at(ECamp::Player, 0);
    ASSERT_NE(unit, nullptr);
    const CustomSpAnim* body = unit->getSpineAnim(Role::ERoleSpine::Active);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getTimeScale(), 0);
    EXPECT_EQ(body->getColor(), Color(100, 100, 100));
    EXPECT_TRUE(unit->isPaused());
    EXPECT_FALSE(preview->isPaused());
    const auto hud =
        std::ranges::find_if(preview->getChildren(), [](Node* child) { return dynamic_cast<UIGamePlay*>(child); });
    // The iterator is compared with the end from a second call, so getChildren has to return a
    // reference to one container and not a copy.
    ASSERT_NE(hud, preview->getChildren().end());
    EXPECT_FALSE((*hud)->isPaused());

    preview->ResumeAll();
    frames(0.6f);
    EXPECT_EQ(body->getTimeScale(), 1);
    EXPECT_EQ(body->getColor(), Color(255, 255, 255));
    EXPECT_FALSE(unit->isPaused());
}

TEST_F(Preview, TurnsWheelsThatHandOutOneMorePlaceThanTheyHave)
{
    constexpr std::pair<ETurnTeamType, int> kBounds[] = {
        {ETurnTeamType::Four, 5}, {ETurnTeamType::Five, 6}, {ETurnTeamType::Six, 7}};
    // A wheel of four reports a bound of 5, so arrays indexed by its slots need one entry more
    // than its type says.
    for (const auto& [type, bound] : kBounds) {
        const Handle<LineupSwitch> wheel = LineupSwitch::createWithType(type);
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->slotBound(), bound);
    }
}

TEST_F(Preview, SaysWhetherTheFightWasWonOnItsResultCard)
{
    const auto words = [](Node* menu) {
        std::vector<std::string> found;
        // The lambda calls itself for the children, so it needs a named std::function to refer to.
        // Because the collected words are compared as a whole list, an extra text on the card
        // would fail the test too.
        const std::function<void(Node*)> gather = [&](Node* node) {
            if (auto* text = dynamic_cast<Text*>(node))
                found.push_back(text->getText());
            for (Node* child : node->getChildren())
                gather(child);
        };
        gather(menu);
        return found;
    };
    EXPECT_EQ(words(BattleRstMenu::create(false, nullptr)), std::vector<std::string>{"YOU LOSE!!"});
    EXPECT_EQ(words(BattleRstMenu::create(true, nullptr)), std::vector<std::string>{"YOU WIN!!"});
}

} // namespace
