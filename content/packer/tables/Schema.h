// The tables and their columns as the game's record structs define them.
#pragma once

#include "content/packer/Source.h"
#include "data/tables/RecordField.h"

namespace pack {

struct Schema {
    std::string_view name;
    std::string_view file;
    bool perLanguage;
    TABLES::RecordField record; // the whole record, as a group

    // The part of the record that a column such as "waves[1].scene" names, with its offset from the record's start.
    TABLES::RecordField column(const Place& place, std::string_view path) const;
};

std::span<const Schema> allSchemas();

// An array's element and a group's member, placed where the array or the group lies.
TABLES::RecordField elementOf(TABLES::RecordField array, size_t index);
TABLES::RecordField memberOf(const TABLES::RecordField& group, TABLES::RecordField member);

} // namespace pack
