/*
 * Loads each table on demand and holds it in its class's static pointer until release. `get()`
 * calls `load()` while that pointer is null, and `load()` builds the path, creates the table and
 * fills it. Language tables ask the bound function for their path at that moment, so bind it
 * before their first use and release loaded ones when the language changes.
 */
#include "data/tables/Tables.h"

#include "data/tables/TableFile.h"

namespace TABLES {
namespace {

LanguagePath languagePath;

std::string inSharedFolder(const std::string& fileName)
{
    return fileName;
}

std::string inLanguageFolder(const std::string& fileName)
{
    return languagePath ? languagePath(fileName) : fileName;
}

template <class Table>
Table& loadInto(Table*& instance, std::string path)
{
    // The pointer is set before the file is read, so an unreadable file leaves an empty table in
    // place; the next attempt comes only after a release.
    instance = new Table(std::move(path));
    instance->LoadTable(EMaxIDSource::LargestID, 0);
    return *instance;
}

} // namespace

// The `folder` entry is pasted into a function name: Shared picks inSharedFolder. Releasing clears
// the pointer, so the next `get()` loads again, and does nothing for a table that is not loaded.
#define DEFINE_TABLE(Name, file, folder)                                                                               \
    Name::Table& Name::load()                                                                                          \
    {                                                                                                                  \
        return loadInto(pInstance, in##folder##Folder(file));                                                          \
    }                                                                                                                  \
    const Name::Table* T##Name()                                                                                       \
    {                                                                                                                  \
        return &Name::get();                                                                                           \
    }                                                                                                                  \
    void ReleaseT##Name()                                                                                              \
    {                                                                                                                  \
        delete std::exchange(Name::pInstance, nullptr);                                                                \
    }
VORNHALE_TABLES(DEFINE_TABLE)

void CleanAllTables()
{
#define RELEASE_TABLE(Name, file, folder) ReleaseT##Name();
    VORNHALE_TABLES(RELEASE_TABLE)
}

void bindLanguagePath(LanguagePath path)
{
    languagePath = std::move(path);
}

} // namespace TABLES
