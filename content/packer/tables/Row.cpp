/*
 * Turns the cells of one table line into the bytes of one fixed-width record. After the
 * constructor has filled in the starting values, set() takes one column's cell and passes arrays
 * and groups on to their elements and members, which come back through set() until a single number
 * or text is left. setNumber() and setText() write that at the field's offset from the record's
 * start, and setNumber() also notes references to other tables for a later check.
 */
#include "content/packer/tables/Row.h"

#include "content/packer/tables/Formula.h"

#include <algorithm>

using TABLES::RecordField;
using Kind = RecordField::Kind;

namespace pack {

Row::Row(const Schema& schema, Place place, std::int64_t id)
    : place_(std::move(place)), id_(id), bytes_(schema.record.width, '\0')
{
    clearTexts(schema.record);
    setNumber(schema.record.members.front(), id);
}

void Row::set(const RecordField& field, std::string_view cell)
{
    cell = trim(cell);
    // Skipping keeps the starting value, also inside a group: "3::5" leaves the second member
    // alone.
    if (cell.empty() || cell == "-")
        return;

    if (field.count > 0)
        setElements(field, cell);
    else if (field.kind == Kind::Group)
        setMembers(field, cell);
    else if (field.kind == Kind::Text)
        setText(field, cell);
    else
        setNumber(field, evaluate(place_, cell, id_));
}

void Row::setNumber(const RecordField& field, std::int64_t value)
{
    // One byte has 256 values: -128 to 127 for a signed field, otherwise 0 to 255.
    const std::int64_t values = std::int64_t{1} << 8 * field.width;
    const std::int64_t lowest = field.kind == Kind::Signed ? -values / 2 : 0;
    if (value < lowest || value >= lowest + values)
        fail(place_, "{} takes {} to {}, not {}", field.name, lowest, lowest + values - 1, value);

    // Lowest byte first, whatever the byte order of the machine that packs.
    for (size_t i = 0; i < field.width; ++i)
        bytes_[field.offset + i] = static_cast<char>(value >> 8 * i);
    // 0 means "nothing", so it is no reference that could be missing.
    if (value != 0 && !field.refersTo.empty())
        references_.push_back({field.name, field.refersTo, value});
}

void Row::setText(const RecordField& field, std::string_view text)
{
    // A text exactly as long as its field is refused too, because a zero byte must still fit
    // behind it.
    if (text.size() >= field.width)
        fail(place_, "{} takes at most {} bytes, not {}", field.name, field.width - 1, text.size());
    bytes_.replace(field.offset, field.width, std::string(text).append(field.width - text.size(), '\0'));
}

void Row::clearTexts(const RecordField& field)
{
    if (field.count > 0) {
        for (size_t i = 0; i < field.count; ++i)
            clearTexts(elementOf(field, i));
    } else if (field.kind == Kind::Text) {
        setText(field, "0");
    } else {
        for (const RecordField& member : field.members)
            clearTexts(memberOf(field, member));
    }
}

void Row::setElements(const RecordField& array, std::string_view cell)
{
    const std::vector<std::string> elements = split(cell);
    if (elements.size() > array.count)
        fail(place_, "{} takes at most {} elements, not {}", array.name, array.count, elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        set(elementOf(array, i), elements[i]);
}

void Row::setMembers(const RecordField& group, std::string_view cell)
{
    const std::vector<std::string_view> values = splitCells(cell, ':');
    if (values.size() > group.members.size())
        fail(place_, "{} has {} members, but \"{}\" gives {}", group.name, group.members.size(), cell, values.size());
    for (size_t i = 0; i < values.size(); ++i)
        set(memberOf(group, group.members[i]), values[i]);
}

std::vector<std::string_view> splitCells(std::string_view text, char separator)
{
    std::vector<std::string_view> cells;
    // With <=, a text that ends in the separator yields a last empty piece: "a:" gives "a" and "".
    // The pieces point into `text`, which must outlive them.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        cells.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return cells;
}

} // namespace pack
