/*
 * Writes small tab-separated sources into a temporary folder, packs them and checks the outcome as
 * raw bytes, as looked-up rows or as error messages. Each test starts with the fixture's pack,
 * which also points the global search paths and language path at the new output, so lookups are
 * valid only after it. Tests that expect success assert an empty error list before they
 * dereference any row. The last test expects exactly one message for each faulty source.
 */
#include "content/packer/tables/Tables.h"

#include "content/packer/Packer.h"
#include "data/text/Words.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestTables.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Packs a few source files and reads the result as the game does.
class TablePacking : public testing::Test {
protected:
    // Search paths and the language path are global, so they are reset here. This body runs before
    // the members are destroyed, while the folder object still exists.
    ~TablePacking() override
    {
        engine::files::setSearchPaths({});
        TABLES::bindLanguagePath({});
    }

    std::vector<std::string> pack(const std::map<std::string, std::string>& files)
    {
        // Sources from an earlier call must go, or the cases of a test that packs repeatedly would
        // mix.
        engine::files::remove(folder.path() + "content");
        for (const auto& [name, text] : files)
            folder.write("content/" + name, text);

        const std::string output = folder.path() + "packed";
        pack::Packer packer(folder.path() + "content", output);
        pack::Tables tables(packer);
        tables.readSources();
        packer.attempt([&] { tables.pack(); });
        packer.finish();

        engine::files::setSearchPaths({output + "/Table", output + "/i18n"});
        speak("en_us");
        return packer.errors();
    }

    // Also called in mid-test to switch language: the tables are cleaned so that later lookups use
    // the new path. The lambda copies the language because the parameter may be gone when it runs.
    static void speak(const std::string& language)
    {
        TABLES::CleanAllTables();
        TABLES::bindLanguagePath([language](const std::string& name) { return language + "/" + name; });
    }

    TempFolder folder;
    TestTables releasesTheTables;
};

TEST_F(TablePacking, MergesTheAreasInTheOrderOfTheIds)
{
    ASSERT_THAT(
        pack({{"a/tables/HeadFlag.tsv", "# icons\nid\theadIcon\tunlockFlag\r\n9\t258\t-2\r\n\nid\tunlockFlag\n1\t7\n"},
              {"b/tables/HeadFlag.event.tsv", "id\tunlockFlag\theadIcon\n4\t\t3\n"}}),
        IsEmpty());

    // The third byte is the row count. Each row is a one-byte id, then unlockFlag and headIcon as
    // two little-endian bytes each, whatever the column order of the source: -2 gives FE FF and
    // 258 gives 2, 1. Blank or absent cells become 0.
    EXPECT_THAT(*engine::files::readBytes("HeadFlag.dat"),
                ElementsAre(0, 0, 3, 0, /**/ 1, 7, 0, 0, 0, /**/ 4, 0, 0, 3, 0, /**/ 9, 0xFE, 0xFF, 2, 1));
    // A table without any source is still written, with no rows.
    EXPECT_THAT(*engine::files::readBytes("AlmostTrue.dat"), ElementsAre(0, 0, 0, 0));
}

TEST_F(TablePacking, FillsListsAndGroupsAndMarksOmittedTextsAsEmpty)
{
    ASSERT_THAT(pack({{"a/tables/Item.tsv", "id\tkind\tbonus.maxHp\trecipe\trecipe[3].count\n"
                                            "1\n2\t11\t-70000\t1:3 - 2:1\t9\n"},
                      {"a/tables/BattleScene.tsv", "id\tlayers\n1\t1:deep_forest::1\n"}}),
                IsEmpty());

    const auto& item = *TABLES::Item::find(2);
    EXPECT_EQ(item.kind, TABLES::ItemKind::HeroCard);
    EXPECT_EQ(item.bonus.maxHp, -70000);
    // Each element is a two-byte id and a one-byte count. The "-" leaves element 1 zero, and the
    // separate recipe[3].count column adds the 9 to the last one.
    EXPECT_THAT(bytesOf(item.recipe), ElementsAre(1, 0, 3, 0, 0, 0, 2, 0, 1, 0, 0, 9));

    // Colons separate members, and the empty one between "::" is skipped, so the final 1 reaches
    // animated. An omitted text reads back as "0".
    const auto& layers = TABLES::BattleScene::find(1)->layers;
    EXPECT_EQ(layers[0].skeleton.view(), "deep_forest");
    EXPECT_EQ(layers[0].animated, 1);
    EXPECT_EQ(layers[4].skeleton.view(), "0");
}

TEST_F(TablePacking, GeneratesRowsFromRangesAndFormulas)
{
    ASSERT_THAT(pack({{"a/tables/Event.tsv", "id\tvalue\tamount\n"
                                             "1,3..4\t20 - 2 * (id + 1) - 1\tmax(id, min(9, 2))\n"
                                             "11..12 x 1..2\tid / 100\tpick(id % 100, 70, 80)\n"}}),
                IsEmpty());

    std::vector<std::string> rows;
    for (const auto& row : TABLES::Event::all())
        rows.push_back(fmt::format("{} {} {}", row.id, row.value, row.amount));
    // For id 3 the value is 20 - 2 * 4 - 1 = 11. "11..12 x 1..2" combines as first * 100 + second.
    // pick counts from 0 and wraps around: 1 selects 80, 2 selects 70.
    EXPECT_THAT(rows, ElementsAre("1 15 2", "3 11 3", "4 9 4", "1101 11 80", "1102 11 70", "1201 12 80", "1202 12 70"));
}

TEST_F(TablePacking, SplitsLongWordsBetweenCharactersAndFallsBackToEnglish)
{
    std::string saga;
    for (int i = 0; i < 250; ++i)
        saga += "勇";
    ASSERT_THAT(pack({{"a/tables/UIWord.tsv", "1\tYes\n2\tRank # 1\\n\\\\\\s\n3\t" + saga + "\n65535\tLast\n"},
                      {"a/tables/UIWord.ja_jp.tsv", "1\tはい\n"}}),
                IsEmpty());

    EXPECT_EQ(ToWordString(1), "Yes");
    EXPECT_EQ(ToWordString(3), saga);
    // Each character takes 3 bytes, so the row itself holds 99 whole characters of the 750-byte
    // text; ToWordString joins the rest.
    EXPECT_EQ(TABLES::UIWord::find(3)->text.view(), saga.substr(0, 297));
    EXPECT_EQ(ToWordString(65535), "Last");

    speak("ja_jp");
    EXPECT_EQ(ToWordString(1), "はい");
    EXPECT_EQ(ToWordString(2), "Rank # 1\n\\ ");
}

TEST_F(TablePacking, NamesTheFileAndLineOfEachMistake)
{
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"Villain.tsv", "id\n", "Villain.tsv: there is no table Villain"},
        {"Hero.tsv", "1\t2\n", "Hero.tsv:1: a line of column names must come first"},
        {"Hero.tsv", "\nid\tcolour\n", "Hero.tsv:2: Hero has no column \"colour\""},
        {"Hero.tsv", "id\tclan\tclan\n", "Hero.tsv:1: the column \"clan\" is named twice"},
        {"Hero.tsv", "id\tskills[13]\n", "Hero.tsv:1: in the column \"skills[13]\", skills has 13 elements"},
        {"Hero.tsv", "id\tclan\n1\t2\t3\n", "Hero.tsv:2: 3 cells stand under 2 columns"},
        {"Hero.tsv", "id\tclan\n1\t256\n", "Hero.tsv:2: clan takes 0 to 255, not 256"},
        {"Hero.tsv", "id\tclan\n1\t1.5\n", "Hero.tsv:2: \"1.5\" is neither a whole number nor a formula"},
        {"Hero.tsv", "id\tclan\n1\t4/(id-1)\n", "Hero.tsv:2: \"4/(id-1)\" overflows or divides"},
        {"Hero.tsv", "id\tcardLight\n1\t1:2:3:4\n", "Hero.tsv:2: cardLight has 3 members"},
        {"Hero.tsv", "id\tskin\n1\t" + std::string(25, 'x'), "Hero.tsv:2: skin takes at most 24 bytes"},
        {"Hero.tsv", "id\n1..3\n2\n", "Hero.tsv:3: Hero 2 is already defined at"},
        {"Hero.tsv", "id\tnameWord\tskills\n1\t5\t0 8\n",
         "Hero.tsv:2: there is no UIWord 5 (nameWord), SkillData 8 (skills)"},
        {"HeroStar.tsv", "id\n7\n", "HeroStar.tsv:2: there is no Hero 7"},
        {"Exp.tsv", "id\n256\n", "Exp.tsv:2: id takes 0 to 255"},
        {"Exp.tsv", "id\n0..255\n", "Exp.tsv:2: Exp holds at most 255 rows"},
        {"Exp.tsv", "id\tskillCosts\n1\t1 2 3 4 5\n", "Exp.tsv:2: skillCosts takes at most 4 elements"},
        {"UIWord.tsv", "1 Yes\n", "UIWord.tsv:1: a word is its id, a tab and its text"},
        {"UIWord.tsv", "1\tYes\n1\tNo\n", "UIWord.tsv:2: word 1 is already defined"},
        {"UIWord.tsv", "1\t" + std::string(9270, 'x'), "UIWord.tsv:1: the text is longer than 9269 bytes"},
        {"StoryWord.tsv", "1\t" + std::string(450, 'x'), "StoryWord.tsv:1: the text is longer than 449 bytes"},
        {"UIWord.ja_jp.tsv", "1\tはい\n", "UIWord.ja_jp.tsv:1: word 1 is translated, but has no English text"},
        {"UIWord.elvish.tsv", "", "UIWord.elvish.tsv: there is no language folder elvish"},
    };
    // ElementsAre with one matcher also fails on a second, follow-up error. Several limits are
    // probed one step beyond, such as 25 bytes for 24, or 0..255, which makes 256 rows for 255.
    for (const auto& [file, text, error] : cases)
        EXPECT_THAT(pack({{"a/tables/" + file, text}}), ElementsAre(HasSubstr(error)));
}

} // namespace
