/*
 * Checks the engine's base layer: counted objects, file lookup, stored dictionaries, JSON, user
 * defaults, UTF-8 cutting and random numbers. The file functions and the user defaults keep their
 * state for the whole process, so tests that depend on a resource root or a writable path first
 * point it at a temporary folder of their own. Those that set search paths clear them at the end,
 * lest later tests search there.
 */
#include "engine/base/Counted.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefaults.h"
#include "engine/base/Utf8.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

TEST(Counted, LivesToTheEndOfTheFrameUnlessHeld)
{
    struct Thing : Counted {
        // Takes and drops a handle during destruction, which must not destroy the object a second
        // time.
        ~Thing() override { const Handle<Thing> briefly = this; }
    };
    const Weak<Thing> loose = make<Thing>();
    Handle<Thing> held = make<Thing>();
    const Weak<Thing> watched = held.get();
    EXPECT_TRUE(loose);

    framePool::drain();
    EXPECT_FALSE(loose);
    // The pool has let go, so the one reference left is that of `held`.
    EXPECT_EQ(watched->referenceCount(), 1);
    held.reset();
    EXPECT_FALSE(watched);
}

TEST(Files, TheFirstSearchPathThatHoldsAFileWins)
{
    const TempFolder shipped, downloaded;
    shipped.write("Table/Hero.dat", "old");
    downloaded.write("Hero.dat", "new");
    files::setResourceRoot(shipped.path());

    files::setSearchPaths({"Font", "Table"});
    // "Font" holds no such file, so the search goes on to "Table".
    EXPECT_EQ(files::readText("Hero.dat"), "old");
    files::setSearchPaths({downloaded.path(), "Table"});
    EXPECT_EQ(files::readText("Hero.dat"), "new");
    // The downloaded folder has no "Table" inside it, so this name leads to the shipped file.
    EXPECT_EQ(files::readText("Table/Hero.dat"), "old");
    // A folder is not read as a file.
    EXPECT_EQ(files::readText("Table"), std::nullopt);
    files::setSearchPaths({});
}

TEST(Files, ANameFoundNowhereIsLookedForAgainOnlyOnceAFileIsSavedOrThePathsChange)
{
    const TempFolder shipped;
    files::setResourceRoot(shipped.path());
    files::setSearchPaths({"Font"});
    EXPECT_EQ(files::fullPath("Hero.dat"), "");

    std::filesystem::create_directories(shipped.path() + "Font");
    std::ofstream(shipped.path() + "Font/Hero.dat") << "put there behind the game's back";
    // The earlier miss is remembered, so the new file stays unseen until the paths are set again,
    // even to the same value.
    EXPECT_EQ(files::fullPath("Hero.dat"), "");
    files::setSearchPaths({"Font"});
    EXPECT_EQ(files::readText("Hero.dat"), "put there behind the game's back");

    EXPECT_EQ(files::fullPath("Table/Hero.dat"), "");
    shipped.write("Table/Hero.dat", "unpacked"); // as a package is
    EXPECT_EQ(files::readText("Table/Hero.dat"), "unpacked");
    files::setSearchPaths({});
}

TEST(Files, TheLogOfUsesNamesEachFileReadOnceAndOnlyWhileItIsOn)
{
    const TempFolder shipped, home;
    shipped.write("Table/Hero.dat", "hero");
    shipped.write("Table/Item.dat", "item");
    files::setResourceRoot(shipped.path());
    const std::string log = home.path() + "/uses.txt";

    files::logUsesTo(log);
    files::readText("Table/Hero.dat");
    files::readBytes("Table/Hero.dat");
    files::readText("Table/None.dat");
    files::noteUse("Frame_102.pkm");
    files::logUsesTo("");
    files::readText("Table/Item.dat");
    // Two reads of the hero give one line, the missing file gives none, the noted name stands as
    // it was given, and the item was read after the log was closed.
    EXPECT_EQ(files::readText(log), files::fullPath("Table/Hero.dat") + "\nFrame_102.pkm\n");

    files::logUsesTo(log); // a log that is opened again is appended to
    files::readText("Table/Hero.dat");
    files::logUsesTo("");
    EXPECT_EQ(files::readText(log),
              files::fullPath("Table/Hero.dat") + "\nFrame_102.pkm\n" + files::fullPath("Table/Hero.dat") + "\n");
}

TEST(Dictionary, SurvivesAFileAndReadsAsEmptyWhenDamaged)
{
    const TempFolder home;
    const std::string path = home.path() + "AccountInfo/7.txt";
    // The key in angle brackets and the value with an ampersand must come back unchanged, and so
    // must the types of the numbers.
    ASSERT_TRUE(writeDictionary(path, {{"auto", true}, {"team", Dictionary{{"<ids>", ValueList{5, 2.5, "x&y"}}}}}));
    EXPECT_EQ(printJson(readDictionary(path)), R"({"auto":true,"team":{"<ids>":[5,2.5,"x&y"]}})");

    EXPECT_TRUE(readDictionary(home.write("cut.txt", files::readText(path)->substr(0, 90))).empty());
    EXPECT_TRUE(readDictionary("absent.txt").empty());
}

TEST(Json, WrongTypesGiveTheFallbackAndEndlessNestingDoesNotCrash)
{
    const Value document = *parseJson(R"({"port": "80", "huge": 1e300, "list": []})");
    // A number written as a string is still converted; 1e300 fits no int and gives the fallback 7,
    // and a list asked for a name gives the fallback too.
    EXPECT_EQ(document["port"].asInt(), 80);
    EXPECT_EQ(document["huge"].asInt(7), 7);
    EXPECT_EQ(document["list"]["inner"].asString("none"), "none");
    EXPECT_FALSE(parseJson("{\"cut\":"));
    // At this depth, a parser or destructor that called itself for each level could run out of
    // stack.
    EXPECT_TRUE(parseJson(std::string(200000, '[') + std::string(200000, ']')));
}

TEST(UserDefaults, KeepsOnlyWhatWasFlushed)
{
    const TempFolder home;
    files::setWritablePath(home.path());
    userDefaults::set("version", "12");
    userDefaults::flush();
    userDefaults::set("version", "13");
    // Reading the file again drops the 13, which was set after the flush.
    userDefaults::reload();
    EXPECT_EQ(userDefaults::get("version").asString(), "12");
}

TEST(Utf8, CutsAtCharacterBoundariesAndStopsAtTheEnd)
{
    // The letter takes one byte and the others three each, 7 in all. A limit of 6 falls inside the
    // last character, so the cut goes back to 4 bytes.
    EXPECT_EQ(utf8::cutToBytes("a勇者", 6), "a勇");
    EXPECT_EQ(utf8::cutToCharacters("a勇者", 2), "a勇");
    // The last two bytes begin a character of three. They count as one each, which with the letter
    // makes 3, and the count must not read on past the end.
    EXPECT_EQ(utf8::countCharacters("a\xE5\x8B"), 3u);
}

TEST(Random, FollowsTheCLibrary)
{
    // Both generators start from the same seed and are drawn in step, so each pair must agree.
    srand48(2026);
    Random generator(2026);
    for (int draw = 0; draw < 3; ++draw)
        EXPECT_EQ(generator.next(), lrand48());
}
