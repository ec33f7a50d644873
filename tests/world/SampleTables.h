// The sample game's tables as the build packed them, for as long as a test lasts.
#pragma once

#include "data/tables/Tables.h"
#include "engine/base/Files.h"

#include <gmock/gmock.h>

// Construction and destruction both clean the tables, which the static calls show to be shared by
// the whole process, so a row that one test read isn't carried into the next.
class SampleTables : public testing::Test {
protected:
    static constexpr int kChapters = 7;
    // The values index StageLayout's columns, so their order matters: Hell is 2 and picks the
    // third column.
    enum Difficulty { Normal, Elite, Hell };

    SampleTables()
    {
        engine::files::setResourceRoot(VORNHALE_CONTENT);
        engine::files::setSearchPaths({"Table"});
        TABLES::CleanAllTables();
    }
    ~SampleTables() override
    {
        TABLES::CleanAllTables();
        engine::files::setSearchPaths({});
    }

    /// Throws for a row that is missing.
    template <class Table>
    static const typename Table::Record& row(int id)
    {
        if (const auto* record = Table::find(id))
            return *record;
        throw std::out_of_range(
            fmt::format("{} has no row {}", testing::internal::GetTypeName<typename Table::Record>(), id));
    }

    // Gives the id of a StageDifficultyLayout row, which stepsOf looks up in turn.
    static int stageSetOf(int chapter, Difficulty difficulty)
    {
        return row<TABLES::StageLayout>(chapter).columns[difficulty].stageSet;
    }
    static std::span<const TABLES::StageStep> stepsOf(int chapter, Difficulty difficulty)
    {
        const auto& set = row<TABLES::StageDifficultyLayout>(stageSetOf(chapter, difficulty));
        // Only the first stepCount entries are in use. The span points into the table's own row,
        // not into a copy.
        return std::span(set.steps).first(set.stepCount);
    }
    static std::vector<int> listedHeroes()
    {
        std::vector<int> ids;
        for (const auto& hero : TABLES::Hero::all())
            if (hero.listed == 1)
                ids.push_back(hero.id);
        return ids;
    }
};
