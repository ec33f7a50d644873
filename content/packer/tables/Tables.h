// The step that merges every area's ".tsv" files into the game's table files.
#pragma once

#include "content/packer/tables/Row.h"

#include <map>

namespace pack {

class Packer;

class Tables {
public:
    explicit Tables(Packer& packer) : packer_(packer) {}

    void readSources();

    // Checks the references between the tables and writes every table, also those without rows.
    void pack();

private:
    struct Word {
        Place place;
        std::string text;
    };
    using Rows = std::map<std::int64_t, Row>;
    using Words = std::map<std::int64_t, Word>;

    void readSource(const std::string& path);
    void readRows(const Schema& schema, const std::vector<Line>& lines);
    void readRow(const Schema& schema, std::span<const TABLES::RecordField> columns, const Line& line);
    static void readWord(Words& words, const Line& line);

    bool has(std::string_view table, std::int64_t id) const;
    void checkReferences(const Row& row) const;
    Words wordsIn(const Schema& schema, const std::string& language);
    Rows rowsOf(const Schema& schema, const Words& words);
    void write(const Schema& schema, const std::string& folder, const Rows& rows);

    Packer& packer_;
    std::map<std::string_view, Rows> rows_;                          // by table
    std::map<std::string_view, std::map<std::string, Words>> words_; // by table and language; "" serves them all
};

} // namespace pack
