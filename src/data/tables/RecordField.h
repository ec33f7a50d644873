// The description of a record's field, worked out at compile time from the member's type.
#pragma once

#include "data/Packed.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace TABLES {

/// Specialised in RecordLayouts.h with the list `fields` for each record and each group of fields.
template <class Record>
struct Layout;

struct RecordField {
    enum class Kind { Unsigned, Signed, Text, Group };

    std::string_view name{};
    std::size_t offset = 0; // in the enclosing record or group
    std::size_t width = 0;  // of one element
    std::size_t count = 0;  // the elements of an array; 0 for a single value
    Kind kind = Kind::Unsigned;
    std::span<const RecordField> members{}; // of a group
    std::string_view refersTo{};            // the table whose ids it holds, if any
};

template <class T>
constexpr RecordField describeType(std::type_identity<T>)
{
    RecordField field{.width = sizeof(T)};
    if constexpr (std::is_same_v<T, LeI16> || std::is_same_v<T, LeI32>) {
        field.kind = RecordField::Kind::Signed;
    } else if constexpr (!std::is_enum_v<T> && !std::is_convertible_v<T, unsigned>) {
        field.kind = RecordField::Kind::Group;
        field.members = Layout<T>::fields;
    }
    return field;
}

template <std::size_t Width>
constexpr RecordField describeType(std::type_identity<FixedText<Width>>)
{
    return {.width = Width, .kind = RecordField::Kind::Text};
}

template <class Element, std::size_t Count>
constexpr RecordField describeType(std::type_identity<std::array<Element, Count>>)
{
    RecordField field = describeType(std::type_identity<Element>{});
    field.count = Count;
    return field;
}

template <class T, std::size_t OffsetInStruct, std::size_t OffsetInFile>
constexpr RecordField describeField(std::string_view name, std::string_view refersTo)
{
    static_assert(OffsetInStruct == OffsetInFile, "the member does not lie where the file holds it");
    RecordField field = describeType(std::type_identity<T>{});
    field.name = name;
    field.offset = OffsetInFile;
    field.refersTo = refersTo;
    return field;
}

} // namespace TABLES
