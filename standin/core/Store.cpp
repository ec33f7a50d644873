/*
 * Moves saved state between the live objects and a database table, with committed_ as a copy of
 * what the table holds. The constructor loads the table into that copy and has rollBack() hand the
 * records out, so the saved objects must be registered before a Store is made. commit() turns the
 * live state into bytes and writes only what differs from the copy.
 */
#include "standin/core/Store.h"

#include "engine/base/Log.h"

#include <sqlite3.h>

#include <stdexcept>

namespace standin {

std::vector<SavedRecords*>& SavedRecords::everyOne()
{
    // Local to the function, so that it exists when the first file-scope object registers,
    // whichever file is initialised first.
    static std::vector<SavedRecords*> all;
    return all;
}

Store::Store(const std::string& path) : path_(path), database_(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Owned before the check: a failed open can still give a handle, which check() needs for its
    // message and which has to be closed.
    database_.reset(opened);
    check(status);
    // A killed process loses nothing this way, and no commit waits for the disk.
    execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS records (name TEXT, id INTEGER, bytes BLOB, PRIMARY KEY (name, id))");

    const Statement rows = prepare("SELECT name, id, bytes FROM records");
    int step;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* name = static_cast<const char*>(sqlite3_column_blob(rows.get(), 0));
        const auto* bytes = static_cast<const u8*>(sqlite3_column_blob(rows.get(), 2));
        const Key key{{name, name + sqlite3_column_bytes(rows.get(), 0)}, sqlite3_column_int64(rows.get(), 1)};
        committed_[key].assign(bytes, bytes + sqlite3_column_bytes(rows.get(), 2));
    }
    check(step);
    rollBack();
}

void Store::commit()
{
    std::map<Key, Bytes> current;
    for (SavedRecords* records : SavedRecords::everyOne())
        records->writeAll([&](i64 id, Bytes bytes) { current[{records->name(), id}] = std::move(bytes); });

    execute("BEGIN");
    for (const auto& [key, bytes] : current) {
        if (const auto old = committed_.find(key); old == committed_.end() || old->second != bytes)
            change("REPLACE INTO records VALUES (?, ?, ?)", key, &bytes);
    }
    // A record that no live object wrote is deleted, and that includes one which rollBack() could
    // not read and nobody has made anew.
    for (const auto& [key, bytes] : committed_) {
        if (!current.contains(key))
            change("DELETE FROM records WHERE name = ? AND id = ?", key);
    }
    execute("COMMIT");
    // Only after COMMIT has succeeded, so that rollBack() does not return to a state which the
    // file lacks.
    committed_ = std::move(current);
}

void Store::rollBack()
{
    for (SavedRecords* records : SavedRecords::everyOne()) {
        records->clear();
        for (const auto& [key, bytes] : committed_) {
            if (key.first == records->name() && !records->read(key.second, bytes))
                engine::log("stand-in: {} {} was saved in another form and starts afresh", key.first, key.second);
        }
    }
}

void Store::check(int status) const
{
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(fmt::format("{}: {}", path_, sqlite3_errmsg(database_.get())));
}

void Store::execute(const char* sql)
{
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

Store::Statement Store::prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void Store::change(const char* sql, const Key& key, const Bytes* bytes)
{
    const Statement statement = prepare(sql);
    // SQLITE_STATIC makes no copy, so the key and the bytes must stay in place until the statement
    // is finalised at the end of this method.
    check(sqlite3_bind_text(statement.get(), 1, key.first.c_str(), -1, SQLITE_STATIC));
    check(sqlite3_bind_int64(statement.get(), 2, key.second));
    if (bytes)
        check(sqlite3_bind_blob64(statement.get(), 3, bytes->data(), bytes->size(), SQLITE_STATIC));
    check(sqlite3_step(statement.get()));
}

} // namespace standin
