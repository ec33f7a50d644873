// Fills the game's tables from a test, without files. All tables are released when it is made and when it goes.
//
//     TestTables tables;
//     auto& hero = tables.add<TABLES::Hero>(12);
//     hero.clan = 2;
//     tables.commonValue(74, 360);
#pragma once

#include "data/tables/Tables.h"

#include <stdexcept>

class TestTables {
public:
    TestTables() { TABLES::CleanAllTables(); }
    ~TestTables() { TABLES::CleanAllTables(); }
    TestTables(const TestTables&) = delete;
    TestTables& operator=(const TestTables&) = delete;

    /// The record of that id, appended as zeros unless it is there. It stays in place and can be changed at any time.
    template <class Table>
    typename Table::Record& add(int id)
    {
        auto& table = instanceOf<Table>();
        if (!Table::find(id)) {
            auto records = table.TakeRecords();
            if (records.empty())
                records.reserve(kRoom);
            if (records.size() == records.capacity())
                throw std::length_error("too many records for TestTables::add; use set");
            records.emplace_back().id = static_cast<typename Table::Key>(id);
            table.SetRecords(std::move(records));
        }
        // A table that holds nothing but id 0 has no index.
        const auto* record = Table::find(id);
        return const_cast<typename Table::Record&>(record ? *record : Table::all().back());
    }

    /// Replaces a whole table at once.
    template <class Table>
    void set(std::vector<typename Table::Record> records)
    {
        records.reserve(records.size() + kRoom);
        instanceOf<Table>().SetRecords(std::move(records));
    }

    void word(int id, std::string_view text) { add<TABLES::UIWord>(id).text = text; }

    void commonValue(int id, int value, int condition = 0)
    {
        auto& record = add<TABLES::CommonValue>(id);
        record.condition = static_cast<std::uint8_t>(condition);
        record.value = value;
    }

    TABLES::TItemType& item(int id, TABLES::ItemKind kind, int value = 0)
    {
        auto& record = add<TABLES::Item>(id);
        record.kind = kind;
        record.value = static_cast<std::uint16_t>(value);
        return record;
    }

private:
    static constexpr std::size_t kRoom = 2048;

    template <class Table>
    static typename Table::Table& instanceOf()
    {
        if (!Table::pInstance)
            Table::pInstance = new typename Table::Table("");
        return *Table::pInstance;
    }
};
