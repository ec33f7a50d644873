// A table file of the game. The first byte chooses the table, the rest is its file.
#include "data/tables/Tables.h"
#include "engine/base/Files.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/TempFolder.h"

#include <array>

namespace {

TempFolder* folder = nullptr;

template <class Table>
void readWhole()
{
    for (const auto& record : Table::all()) {
        // Of two records with one id the later is found, so a found one has that id, cut to the key's width. A table
        // that holds nothing but id 0 has no index.
        using Key = typename Table::Key;
        const Key id = static_cast<Key>(record.id);
        const auto* found = Table::find(id);
        if (id != 0 && (!found || static_cast<Key>(found->id) != id))
            __builtin_trap();
    }
    Table::find(-1);
    Table::at(Table::count());
}

using Reader = void (*)();
#define READER(Name, file, folder) {file, &readWhole<TABLES::Name>},
constexpr std::pair<const char*, Reader> kTables[] = {VORNHALE_TABLES(READER)};
#undef READER

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet();
    folder = new TempFolder;
    engine::files::setResourceRoot(folder->path());
    engine::files::setSearchPaths({""});
    TABLES::bindLanguagePath([](const std::string& name) { return folder->path() + name; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto& [file, read] = kTables[data[0] % std::size(kTables)];
    folder->write(file, fuzz::textOf(data + 1, size - 1));
    TABLES::CleanAllTables();
    read();
    engine::files::remove(folder->path() + file);
    return 0;
}
