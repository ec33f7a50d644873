// The game's static tables. Each is read from its file at first use and kept until it is released.
//
//     const auto* hero = TABLES::Hero::find(heroId); // null for an unknown id
//     for (const auto& item : TABLES::Item::all()) ...
//
// A record pointer is valid until its table is released.
#pragma once

#include "data/tables/ExternalTable.h"
#include "data/tables/Records.h"
#include "data/tables/TableList.h"

#include <functional>
#include <string_view>
#include <type_traits>

namespace TABLES {

/// The one instance of the table `Self`, and the short ways to its records.
template <class Self, class T>
struct StaticTable {
    using Record = T;
    using Key = std::conditional_t<sizeof(T::id) == 1, std::uint8_t, std::uint16_t>;
    using Table = ExternalTable<Record, Key>;

    /// Owned; null until the first use and after a release.
    static inline Table* pInstance = nullptr;

    static Table& get() { return pInstance ? *pInstance : Self::load(); }

    /// The id is cut to the width of the key.
    static const Record* find(std::int64_t id) { return get().GetRecordByID(static_cast<Key>(id)); }

    template <class Id>
    requires std::is_enum_v<Id>
    static const Record* find(Id id) { return find(static_cast<std::int64_t>(id)); }

    /// By position in the file; null outside it.
    static const Record* at(std::int64_t position)
    {
        return position < 0 || position >= count() ? nullptr : &all()[static_cast<std::size_t>(position)];
    }

    static std::span<const Record> all() { return get().records(); }
    static int count() { return get().GetRecordCount(); }
};

// For the table Hero: the class TABLES::Hero, the accessor THero() and ReleaseTHero().
#define VORNHALE_DECLARE_TABLE(Name, file, folder)                                                                     \
    struct Name : StaticTable<Name, T##Name##Type> {                                                                   \
        static Table& load();                                                                                          \
    };                                                                                                                 \
    const Name::Table* T##Name();                                                                                      \
    void ReleaseT##Name();
VORNHALE_TABLES(VORNHALE_DECLARE_TABLE)
#undef VORNHALE_DECLARE_TABLE

/// Releases every table, so that each is read anew at its next use.
void CleanAllTables();

/// Gives the path of a file in the current language's folder. While it is unbound, the bare file name is used.
using LanguagePath = std::function<std::string(const std::string& fileName)>;
void bindLanguagePath(LanguagePath path);

/// A text field that holds nothing reads "0". An empty text is not empty by this test.
constexpr bool EmptyStrField(std::string_view text)
{
    return text == "0";
}

} // namespace TABLES
