// The SQLite file behind everything that is `Saved`. Failures throw std::runtime_error.
#pragma once

#include "standin/core/Saved.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace standin {

class Store {
public:
    /// Keeps the file to itself, and fills the saved state from it.
    explicit Store(const std::string& path);

    /// Writes what has changed, in one transaction.
    void commit();
    /// Puts the saved state back as it was at the last commit. References into it do not survive.
    void rollBack();

private:
    using Key = std::pair<std::string, i64>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void check(int status) const;
    void execute(const char* sql);
    Statement prepare(const char* sql);
    void change(const char* sql, const Key& key, const Bytes* bytes = nullptr);

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::map<Key, Bytes> committed_;
};

} // namespace standin
