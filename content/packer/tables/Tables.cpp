/*
 * Merges the ".tsv" sources into binary table files. readSources() must run before pack(): it
 * sorts lines into rows_ for shared tables and words_ for tables per language, and only when both
 * are full can pack() tell whether a reference leads anywhere. Shared rows are checked and written
 * as they are. Words first get their translations laid over the common text, then rowsOf() turns
 * them into records. Files, lines and rows go through packer_.attempt() one by one, so each is a
 * unit that fails by itself.
 */
#include "content/packer/tables/Tables.h"

#include "content/packer/Packer.h"
#include "content/packer/tables/Formula.h"
#include "data/tables/TableFile.h"

#include <algorithm>

using TABLES::RecordField;

namespace pack {
namespace {

constexpr std::int64_t kLargestWordId = 65535;
constexpr size_t kLongestChain = 31; // the game follows no more records of one word

// Tabs and blanks matter here, so only a whole line can be a comment.
std::vector<Line> linesOf(const std::string& path)
{
    const std::string text = Packer::read(path);
    std::vector<Line> lines;
    // Counts skipped lines too, so that a Place gives the line's real number in the file.
    int number = 0;
    for (std::string_view line : splitCells(text, '\n')) {
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!trim(line).empty() && !line.starts_with('#'))
            lines.push_back({{path, number}, std::string(line)});
    }
    return lines;
}

std::string unescape(const Place& place, std::string_view text)
{
    // Code and meaning share a position in the two strings: "a\sb" becomes "a b". A backslash at
    // the very end has no code and fails like an unknown one.
    constexpr std::string_view kCodes = "nts\\";
    constexpr std::string_view kMeanings = "\n\t \\";
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        const size_t code = ++i < text.size() ? kCodes.find(text[i]) : std::string_view::npos;
        if (code == std::string_view::npos)
            fail(place, "a backslash must be followed by n, t, s or another backslash");
        plain += kMeanings[code];
    }
    return plain;
}

// Pieces of at most `size` bytes that end between characters; an empty text is one empty piece.
std::vector<std::string_view> cutIntoPieces(std::string_view text, size_t size)
{
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    std::vector<std::string_view> pieces;
    while (text.size() > size) {
        // Steps back while the byte after the cut continues a UTF-8 character. With a size of 4
        // and a two-byte character at bytes 3 and 4, the cut moves from 4 to 3 and the character
        // opens the next piece. Stopping at 1 makes sure that even malformed text gets shorter in
        // each round.
        size_t cut = size;
        while (cut > 1 && continuesCharacter(text[cut]))
            --cut;
        pieces.push_back(text.substr(0, cut));
        text.remove_prefix(cut);
    }
    pieces.push_back(text);
    return pieces;
}

} // namespace

void Tables::readSources()
{
    for (const std::string& path : packer_.sources(".tsv"))
        packer_.attempt([&] { readSource(path); });
}

// "Hero.tsv" and "Hero.anything.tsv" hold rows of Hero; the middle part of a word file's name is its language.
void Tables::readSource(const std::string& path)
{
    // The path "area/Hero.extra.tsv" gives "Hero", "extra" and "tsv". Without a slash, rfind() + 1
    // wraps to 0 and the whole path is the name.
    const auto parts = splitCells(std::string_view(path).substr(path.rfind('/') + 1), '.');
    const auto schemas = allSchemas();
    const auto schema = std::ranges::find(schemas, parts.front(), &Schema::name);
    if (schema == schemas.end())
        fail({path}, "there is no table {}", parts.front());
    if (!schema->perLanguage)
        return readRows(*schema, linesOf(path));

    // Two parts mean no language, and the empty key then holds the text common to all languages.
    const std::string language(parts.size() > 2 ? parts[1] : "");
    if (!language.empty() && std::ranges::find(kLanguageFolders, language) == std::end(kLanguageFolders))
        fail({path}, "there is no language folder {}", language);
    for (const Line& line : linesOf(path))
        packer_.attempt([&] { readWord(words_[schema->name][language], line); });
}

// A line that starts with "id" sets the columns for the rows below it, and a later one in the same
// file replaces them. A bad line of names ends the whole file, as the rows after it would have no
// reliable columns, while a bad row fails alone.
void Tables::readRows(const Schema& schema, const std::vector<Line>& lines)
{
    std::vector<RecordField> columns;
    for (const Line& line : lines) {
        const auto cells = splitCells(trim(line.text), '\t');
        if (cells.front() == "id") {
            columns.clear();
            for (const std::string_view name : cells) {
                // A column named twice would let the second cell silently overwrite the first.
                if (std::ranges::count(cells, name) > 1)
                    fail(line.place, "the column \"{}\" is named twice", name);
                columns.push_back(schema.column(line.place, name));
            }
        } else if (columns.empty()) {
            fail(line.place, "a line of column names must come first, beginning with \"id\" and separated by tabs");
        } else {
            packer_.attempt([&] { readRow(schema, columns, line); });
        }
    }
}

void Tables::readRow(const Schema& schema, std::span<const RecordField> columns, const Line& line)
{
    auto cells = splitCells(line.text, '\t');
    // Trailing tabs are no cells. The loop needs a line with some text in it, which linesOf()
    // ensures by dropping blank ones.
    while (trim(cells.back()).empty())
        cells.pop_back();
    if (cells.size() > columns.size())
        fail(line.place, "{} cells stand under {} columns", cells.size(), columns.size());

    // The cells are evaluated anew for each id: under "1..3", the cell "id * 10" gives 10, 20 and
    // 30.
    for (const std::int64_t id : expandIds(line.place, cells.front())) {
        // The row is entered before it is filled, so that a wrong cell does not also break every reference to it.
        const auto [row, isNew] = rows_[schema.name].try_emplace(id, schema, line.place, id);
        // try_emplace() leaves an existing row untouched, so the first definition stands and the
        // message can point to it.
        if (!isNew)
            fail(line.place, "{} {} is already defined at {}", schema.name, id, row->second.place().text());
        // Cell 0 is the id, which the Row constructor has already written.
        for (size_t i = 1; i < cells.size(); ++i)
            row->second.set(columns[i], cells[i]);
    }
}

void Tables::readWord(Words& words, const Line& line)
{
    // Only the first tab separates; later ones belong to the text.
    const size_t tab = line.text.find('\t');
    if (tab == std::string::npos)
        fail(line.place, "a word is its id, a tab and its text");

    const std::string text = unescape(line.place, line.text.substr(tab + 1));
    for (const std::int64_t id : expandIds(line.place, line.text.substr(0, tab))) {
        if (const auto [word, isNew] = words.emplace(id, Word{line.place, text}); !isNew)
            fail(line.place, "word {} is already defined at {}", id, word->second.place.text());
    }
}

void Tables::pack()
{
    for (const Schema& schema : allSchemas()) {
        if (schema.perLanguage) {
            for (const std::string language : kLanguageFolders)
                write(schema, "i18n/" + language, rowsOf(schema, wordsIn(schema, language)));
            continue;
        }
        // operator[] creates the entry of a table that no source mentions, so that it is still
        // written, with no rows.
        for (const auto& entry : rows_[schema.name])
            packer_.attempt([&] { checkReferences(entry.second); });
        write(schema, "Table", rows_[schema.name]);
    }
}

// Looks up without inserting, since pack() is walking through rows_ meanwhile. A word exists only
// if the common text has it; a translation alone does not count.
bool Tables::has(std::string_view table, std::int64_t id) const
{
    if (const auto rows = rows_.find(table); rows != rows_.end())
        return rows->second.contains(id);
    const auto languages = words_.find(table);
    return languages != words_.end() && languages->second.contains("") && languages->second.at("").contains(id);
}

void Tables::checkReferences(const Row& row) const
{
    // Gathers the missing targets first, so that one message names them all for the row.
    std::string missing;
    for (const auto& [field, table, id] : row.references()) {
        if (!has(table, id))
            missing += fmt::format("{}{} {} ({})", missing.empty() ? "" : ", ", table, id, field);
    }
    if (!missing.empty())
        fail(row.place(), "there is no {}", missing);
}

Tables::Words Tables::wordsIn(const Schema& schema, const std::string& language)
{
    // A copy, because the translations overwrite its entries. Words without a translation keep the
    // common text.
    Words words = words_[schema.name][""];
    for (const auto& entry : words_[schema.name][language]) {
        packer_.attempt([&] {
            if (!words.contains(entry.first))
                fail(entry.second.place, "word {} is translated, but has no English text", entry.first);
            words[entry.first] = entry.second;
        });
    }
    return words;
}

// A text that is too long for one record goes on in records with free ids from the top, where the table allows that.
Tables::Rows Tables::rowsOf(const Schema& schema, const Words& words)
{
    const RecordField textField = schema.column({}, "text");
    const auto members = schema.record.members;
    const auto nextField = std::ranges::find(members, "next", &RecordField::name);

    Rows rows;
    // Counted down before use, so the first spare id is kLargestWordId itself. The counter is
    // shared by all words of the table, which keeps two chains from taking the same id.
    std::int64_t spareId = kLargestWordId + 1;
    const auto add = [&](std::int64_t id, const Word& word) {
        // One byte less than the field, for the zero that setText() insists on. With a field of 64
        // bytes, 150 plain letters become pieces of 63, 63 and 24.
        const auto pieces = cutIntoPieces(word.text, textField.width - 1);
        const size_t mostPieces = nextField == members.end() ? 1 : kLongestChain;
        if (pieces.size() > mostPieces)
            fail(word.place, "the text is longer than {} bytes", mostPieces * (textField.width - 1));

        for (const std::string_view& piece : pieces) {
            // A word 5 in three pieces fills record 5, whose `next` is 65535, then 65535, whose
            // `next` is 65534, then 65534, whose `next` stays 0 and ends the chain, provided no
            // word has those high ids.
            Row& row = rows.try_emplace(id, schema, word.place, id).first->second;
            row.setText(textField, piece);
            // Compares addresses, not contents, as two pieces may read the same. Leaving here also
            // protects `nextField`: a table without that column has one piece and never reaches
            // the code that uses it.
            if (&piece == &pieces.back())
                break;
            while (words.contains(--spareId)) {
            }
            // The assignment also moves `id` on, so the next round fills the record just linked.
            row.setNumber(*nextField, id = spareId);
        }
    };
    for (const auto& entry : words)
        packer_.attempt([&] { add(entry.first, entry.second); });
    return rows;
}

// In the order of their ids, which is what the tables that are read by position need.
void Tables::write(const Schema& schema, const std::string& folder, const Rows& rows)
{
    // One less than the number of different ids: 255 for an id of one byte, 65535 for two, which
    // is also the most that the 16-bit recordCount holds.
    const size_t mostRows = (size_t{1} << 8 * schema.record.members.front().width) - 1;
    if (rows.size() > mostRows)
        fail(rows.rbegin()->second.place(), "{} holds at most {} rows", schema.name, mostRows);

    const TableFileHead head{.recordCount = static_cast<u16>(rows.size())};
    std::string bytes(bytesOf(head).begin(), bytesOf(head).end());
    for (const auto& [id, row] : rows)
        bytes += row.bytes();
    packer_.write({std::string(schema.file)}, fmt::format("{}/{}", folder, schema.file), std::move(bytes));
}

} // namespace pack
