/*
 * Writes small table files byte by byte into a temporary folder and reads them back through the
 * table classes. A file begins with two bytes that are not checked and a 16-bit little-endian
 * record count; the records follow, each starting with its id. A table is loaded on first use and
 * then kept, so a test that rewrites a file must release the table before it can see the new
 * bytes. The last two tests work on records alone, without files.
 */
#include "data/tables/Tables.h"

#include "data/tables/TableFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestTables.h"

#include <gtest/gtest.h>

namespace {

class TableFiles : public testing::Test {
protected:
    TableFiles() { engine::files::setSearchPaths({folder.path()}); }
    ~TableFiles() override
    {
        engine::files::setSearchPaths({});
        TABLES::bindLanguagePath({});
    }

    // Earlier look-ups are forgotten after each write, because a test may have asked for the file
    // before it existed. This does not drop a table that is already loaded.
    void write(const std::string& name, const std::vector<u8>& bytes)
    {
        engine::files::write(folder.path() + name, bytes);
        engine::files::forgetLookUps();
    }

    // Gives -1 when no record has the id; the 16-bit values in these files cannot be mistaken for
    // it.
    static int drawAt(int id)
    {
        const auto* record = TABLES::Random::find(id);
        return record ? record->value.get() : -1;
    }

    TempFolder folder;
    TestTables releasesTheTables;
};

TEST_F(TableFiles, AreFoundByIdAndWalkedInFileOrder)
{
    write("Random.dat",
          {0xAA, 0xBB, 4, 0, /**/ 5, 0, 50, 0, /**/ 3, 0, 30, 0, /**/ 9, 1, 0x34, 0x12, /**/ 5, 0, 55, 0});

    EXPECT_EQ(drawAt(3), 30);
    // The bytes 9, 1 are the id 9 + 256 = 265.
    EXPECT_EQ(drawAt(265), 0x1234);
    EXPECT_EQ(drawAt(5), 55) << "the later of two records wins";
    // Ids are cut to the key's 16 bits, so 65539 finds record 3.
    EXPECT_EQ(drawAt(65536 + 3), 30);
    for (const int id : {0, 4, 266, -1})
        EXPECT_EQ(drawAt(id), -1) << id;

    EXPECT_EQ(TABLES::TRandom()->GetRecordCount(), 4);
    // The walk by position still meets the first record of id 5, which the look-up by id no longer
    // reaches.
    EXPECT_EQ(TABLES::TRandom()->GetRecordByIndex(0)->value, 50);
    EXPECT_EQ(TABLES::TRandom()->GetRecordByIndex(4), nullptr);
    EXPECT_EQ(TABLES::Random::at(-1), nullptr);
}

TEST_F(TableFiles, GiveOnlyTheWholeRecordsThatTheyBothPromiseAndHold)
{
    EXPECT_EQ(TABLES::Random::count(), 0) << "no file";

    // In turn: an empty file, a header cut short, a count of zero, a count of 65535 over one and a
    // half records, and a count of one over two records.
    const std::pair<std::vector<u8>, int> cases[] = {
        {{}, 0},
        {{0, 0, 1}, 0},
        {{0, 0, 0, 0}, 0},
        {{0, 0, 0xFF, 0xFF, 1, 0, 7, 0, 2, 0, 8}, 1},
        {{0, 0, 1, 0, 1, 0, 7, 0, 2, 0, 8, 0}, 1},
    };
    for (const auto& [bytes, count] : cases) {
        write("Random.dat", bytes);
        // Without the release, every round after the first would test the table already loaded.
        TABLES::ReleaseTRandom();
        EXPECT_EQ(TABLES::Random::count(), count);
        EXPECT_EQ(TABLES::TRandom()->GetRecordByIndex(0) != nullptr, count > 0);
        EXPECT_EQ(drawAt(1), count ? 7 : -1);
        EXPECT_EQ(drawAt(2), -1);
    }
}

TEST_F(TableFiles, WithByteKeysHoldAtMost255Records)
{
    std::vector<u8> bytes = {0, 0, 0, 1};
    // Keys run down from 255 while positions run up, so key 1 sits at position 254 and key 0 in
    // the 256th record, the one that is dropped.
    for (int position = 0; position < 256; ++position)
        bytes.insert(bytes.end(), {static_cast<u8>(255 - position), static_cast<u8>(position)});
    write("ExploreTeamup.dat", bytes);

    EXPECT_EQ(TABLES::ExploreTeamup::count(), 255);
    EXPECT_EQ(TABLES::ExploreTeamup::find(255)->teamSlots, 0);
    EXPECT_EQ(TABLES::ExploreTeamup::find(256 + 1)->teamSlots, 254);
    EXPECT_EQ(TABLES::ExploreTeamup::find(0), nullptr);
}

TEST_F(TableFiles, AreReadAgainOnlyAfterARelease)
{
    write("Random.dat", {0, 0, 1, 0, 1, 0, 7, 0});
    EXPECT_EQ(drawAt(1), 7);
    write("Random.dat", {0, 0, 1, 0, 1, 0, 8, 0});
    EXPECT_EQ(drawAt(1), 7);

    TABLES::CleanAllTables();
    EXPECT_EQ(TABLES::Random::pInstance, nullptr);
    EXPECT_EQ(drawAt(1), 8);
}

TEST_F(TableFiles, OfWordsComeFromTheLanguageFolder)
{
    std::vector<u8> bytes = {0, 0, 1, 0, 6, 0};
    // A record is a two-byte id and 450 bytes of text. The text fills its field with no closing
    // zero, so the view must end at the field's length.
    bytes.resize(4 + 452, 'x');
    write("ja_jp/StoryWord.dat", bytes);
    write("AlmostTrue.dat", {0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 9, 0});
    TABLES::bindLanguagePath([](const std::string& name) { return "ja_jp/" + name; });

    EXPECT_EQ(TABLES::StoryWord::find(6)->text.view(), std::string(450, 'x'));
    EXPECT_EQ(TABLES::AMT::find(2)->stepNeeded, 9);
}

TEST_F(TableFiles, IndexNoIdAboveTheChosenBound)
{
    write("Few.dat", {0, 0, 2, 0, 9, 0, 0, 0, 3, 0, 0, 0});
    const auto findsNine = [](EMaxIDSource source, u16 given) {
        ExternalTable<TABLES::TRandomType, u16> table("Few.dat");
        table.LoadTable(source, given);
        return table.GetRecordByID(9) != nullptr;
    };
    // The last record's id is 3, which leaves 9 out of the index although it comes first in the
    // file; the given 9 is ignored for this source.
    EXPECT_FALSE(findsNine(EMaxIDSource::LastRecord, 9));
    EXPECT_TRUE(findsNine(EMaxIDSource::KeyLimit, 0));
    EXPECT_FALSE(findsNine(EMaxIDSource::Given, 8));
    EXPECT_TRUE(findsNine(EMaxIDSource::Given, 9));
}

TEST(Records, NumberTheirPropertiesAlikeWhateverTheOrderOfTheBytes)
{
    // Designated initializers follow the order of declaration, so the two types store the attack
    // interval and the SP recovery in opposite orders, yet both must answer to 24 and 26.
    TABLES::ItemAttributes item{
        .strength = 1, .addMagicDmg = -23, .skillLevels = 99, .attackInterval = 24, .restSpRecover = 26};
    TABLES::HeroBaseProperties hero{.strength = 1, .addMagicDmg = 23, .restSpRecover = 26, .attackInterval = 24};
    for (const int number : {1, 24, 26}) {
        EXPECT_EQ(item.property(number), number);
        EXPECT_EQ(hero.property(number), number);
    }
    EXPECT_EQ(item.property(23), -23);
    EXPECT_EQ(item.attribute(23), 99);
    EXPECT_EQ(item.property(0) | item.property(27) | hero.property(0) | hero.property(27), 0);
}

TEST(Records, SkillCostColumnZeroLiesOverTheFieldsBeforeIt)
{
    // Column 0 starts at the eighth byte and column 1 four bytes later, both little-endian.
    const u8 bytes[] = {1, 0, 0, 0, 0, 0, 0, 0x11, 0x22, 0x33, 0x44, 7, 0, 0, 0};
    const auto level = readRecord<TABLES::TExpType>(bytes);
    EXPECT_EQ(level.skillCost(0), 0x44332211u);
    EXPECT_EQ(level.skillCost(1), 7u);
    EXPECT_EQ(level.skillCost(5), 0u);
}

} // namespace
