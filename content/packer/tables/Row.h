// One record in the making: cells of text become the bytes of its fields.
#pragma once

#include "content/packer/tables/Schema.h"

#include <cstdint>

namespace pack {

class Row {
public:
    struct Reference {
        std::string_view field;
        std::string_view table;
        std::int64_t id;
    };

    // Every number starts as 0 and every text as "0", the tables' way of saying "nothing".
    Row(const Schema& schema, Place place, std::int64_t id);

    // An array's elements are separated by spaces and a group's members by colons; those left out stay as they are.
    void set(const TABLES::RecordField& field, std::string_view cell);

    void setNumber(const TABLES::RecordField& field, std::int64_t value);
    void setText(const TABLES::RecordField& field, std::string_view text);

    const Place& place() const { return place_; }
    const std::string& bytes() const { return bytes_; }
    const std::vector<Reference>& references() const { return references_; }

private:
    void clearTexts(const TABLES::RecordField& field);
    void setElements(const TABLES::RecordField& array, std::string_view cell);
    void setMembers(const TABLES::RecordField& group, std::string_view cell);

    Place place_;
    std::int64_t id_;
    std::string bytes_;
    std::vector<Reference> references_;
};

// Unlike `split`, keeps empty pieces and takes no notice of quotes.
std::vector<std::string_view> splitCells(std::string_view text, char separator);

} // namespace pack
