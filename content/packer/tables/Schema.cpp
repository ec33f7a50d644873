/*
 * Lists the tables with their record layouts and finds the field that a column's path names.
 * column() starts at the whole record and narrows it step by step through memberOf() and
 * elementOf(), which shift offsets so that the result counts from the record's start. Row uses the
 * same two helpers to fill arrays and groups.
 */
#include "content/packer/tables/Schema.h"

#include "content/packer/tables/Formula.h"
#include "data/tables/RecordLayouts.h"
#include "data/tables/TableList.h"

#include <algorithm>

using TABLES::RecordField;

namespace pack {
namespace {

// SCHEMA pastes its `folder` argument into one of these two names, which becomes the schema's
// perLanguage.
constexpr bool kInSharedFolder = false;
constexpr bool kInLanguageFolder = true;

#define SCHEMA(Name, file, folder)                                                                                     \
    {#Name, file, kIn##folder##Folder, TABLES::describeType(std::type_identity<TABLES::T##Name##Type>{})},
constexpr Schema kSchemas[] = {VORNHALE_TABLES(SCHEMA)};

std::string namesOf(std::span<const RecordField> fields)
{
    std::string names;
    for (const RecordField& field : fields)
        names.append(names.empty() ? "" : ", ").append(field.name);
    return names;
}

} // namespace

RecordField Schema::column(const Place& place, std::string_view path) const
{
    RecordField field = record;
    for (const std::string& step : split(path, '.')) {
        if (field.count > 0)
            fail(place, "in the column \"{}\", {} needs an index", path, field.name);

        // For "waves[1]" the bracket is at 5, so the name is "waves" and the index text is one
        // character long. Without a bracket, substr() takes the whole step.
        const size_t bracket = step.find('[');
        const auto member = std::ranges::find(field.members, step.substr(0, bracket), &RecordField::name);
        if (member == field.members.end())
            fail(place, "{} has no column \"{}\" (there are: {})", name, path, namesOf(field.members));
        field = memberOf(field, *member);
        if (bracket == std::string::npos)
            continue;

        // The index may be a formula, in which `id` is 0. A missing "]" becomes -1 and is refused
        // below, as is an index on a field that is no array, whose count is 0.
        const auto index =
            step.ends_with(']') ? evaluate(place, step.substr(bracket + 1, step.size() - bracket - 2), 0) : -1;
        if (index < 0 || static_cast<size_t>(index) >= field.count)
            fail(place, "in the column \"{}\", {} has {} elements, counted from 0", path, field.name, field.count);
        field = elementOf(field, static_cast<size_t>(index));
    }
    if (field.name.empty())
        fail(place, "a column has no name");
    return field;
}

std::span<const Schema> allSchemas()
{
    return kSchemas;
}

RecordField elementOf(RecordField array, size_t index)
{
    // `width` is that of one element: in an array at offset 8 with width 4, element 2 lies at 16.
    // The count of 0 marks a single value; if it stayed, Row::set() would split the element as an
    // array again without end.
    array.offset += index * array.width;
    array.count = 0;
    return array;
}

RecordField memberOf(const RecordField& group, RecordField member)
{
    member.offset += group.offset;
    return member;
}

} // namespace pack
