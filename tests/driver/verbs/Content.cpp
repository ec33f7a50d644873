// The verbs that change the game's resource files, as a designer who packs a table again does.

#include "data/tables/RecordLayouts.h"
#include "data/tables/TableFile.h"
#include "data/tables/TableList.h"
#include "engine/base/Files.h"
#include "tests/driver/Verb.h"

#include <charconv>

namespace drive {
namespace {

// Changes one number in a packed table file on disk. The command line names a table, a record id,
// a column and a value; the table list gives the file and its field layout, the column path is
// resolved to a byte offset, and the file is scanned for the record and rewritten. Records are
// handled as raw little-endian bytes of fixed size after a header, so the compiled layouts must
// match the file.
struct TableShape {
    std::string_view name, file;
    std::span<const TABLES::RecordField> fields;
    std::size_t recordSize;
};

#define VORNHALE_TABLE_SHAPE(Name, fileName, folder)                                                                   \
    TableShape{#Name, fileName, TABLES::Layout<TABLES::T##Name##Type>::fields, sizeof(TABLES::T##Name##Type)},
// Each entry of the table list becomes one shape, so a table added there can be changed here at
// once; the folder argument is ignored.
constexpr TableShape kTables[] = {VORNHALE_TABLES(VORNHALE_TABLE_SHAPE)};
#undef VORNHALE_TABLE_SHAPE

std::int64_t wholeNumber(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" passes, while "12a", an empty text or a number beyond
    // 64 bits fails.
    if (error != std::errc() || end != text.data() + text.size())
        fail("{} is not a whole number", text);
    return value;
}

/// Where a column such as `switchWheel.x` or `places[2].y` lies in a record, and how wide it is.
std::pair<std::size_t, const TABLES::RecordField*> locate(std::span<const TABLES::RecordField> fields,
                                                          std::string_view column)
{
    // Offsets add up along the path: with places at 16, elements 8 wide and y at 4 within one,
    // places[2].y lies at 16 + 2 * 8 + 4 = 36.
    std::size_t offset = 0;
    const TABLES::RecordField* field = nullptr;
    while (!column.empty()) {
        const std::size_t end = column.find_first_of(".[");
        const std::string_view name = column.substr(0, end);
        const auto found = std::ranges::find(fields, name, &TABLES::RecordField::name);
        if (found == fields.end())
            fail("there is no column {}", name);
        field = &*found;
        offset += field->offset;
        column.remove_prefix(end == column.npos ? column.size() : end);
        if (column.starts_with('[')) {
            const std::size_t close = column.find(']');
            const std::int64_t index = wholeNumber(column.substr(1, close - 1));
            if (close == column.npos || index < 0 || index >= static_cast<std::int64_t>(field->count))
                fail("{} has no element {}", name, index);
            offset += static_cast<std::size_t>(index) * field->width;
            column.remove_prefix(close + 1);
        }
        if (column.starts_with('.')) {
            // After a dot, the next name is looked up among the members of this field only.
            fields = field->members;
            column.remove_prefix(1);
        }
    }
    // An empty column leaves no field, and a group or a text has no single number to write.
    if (!field || field->kind == TABLES::RecordField::Kind::Group || field->kind == TABLES::RecordField::Kind::Text)
        fail("a number column is needed");
    return {offset, field};
}

void changeTable(Client& client, Step& step)
{
    if (!client.setup().ownContent)
        fail("the game reads the shared content: \"own content\" first");
    const std::string name = step.word();
    const auto* table = std::ranges::find(kTables, name, &TableShape::name);
    if (table == std::end(kTables))
        fail("there is no table {}", name);
    const std::int64_t id = wholeNumber(step.word());
    const auto [offset, field] = locate(table->fields, step.word());
    const std::int64_t value = wholeNumber(step.word());

    const std::string path = client.setup().content + "/Table/" + std::string(table->file);
    auto bytes = engine::files::readBytes(path);
    if (!bytes || bytes->size() < sizeof(TableFileHead))
        fail("cannot read {}", path);
    // The first field of a record is taken as its id.
    const std::size_t idWidth = table->fields[0].width;
    // A tail shorter than a whole record is never read.
    for (std::size_t at = sizeof(TableFileHead); at + table->recordSize <= bytes->size(); at += table->recordSize) {
        std::uint64_t recordId = 0;
        for (std::size_t i = 0; i < idWidth; ++i)
            recordId |= std::uint64_t((*bytes)[at + i]) << (8 * i);
        if (recordId != static_cast<std::uint64_t>(id))
            continue;
        // The lowest byte goes first, so 300 in a field two bytes wide becomes 2C 01, and the
        // neighbouring fields keep their bytes.
        for (std::size_t i = 0; i < field->width; ++i)
            (*bytes)[at + offset + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
        // Written anew, so that the shared file that the copy links to stays as it was.
        if (!engine::files::remove(path) || !engine::files::write(path, *bytes))
            fail("cannot write {}", path);
        // Only the first record with the id is changed.
        return;
    }
    fail("{} has no record {}", name, id);
}

const Verbs kVerbs{
    {"table", "NAME ID COLUMN VALUE", "changes a number in a table file of the game's own content, as packing would",
     changeTable},
};

} // namespace
} // namespace drive
