// A small dictionary file that belongs to the player's account, such as "AccountInfo/1001_StoryFlags.txt".
#pragma once

#include "engine/base/Value.h"

/// Read when it is made; a missing or damaged file is empty. Changes last only once they are saved.
class AccountFile {
public:
    /// The full path of one of the current player's files, whatever its format.
    static std::string pathOf(std::string_view suffix);

    explicit AccountFile(std::string_view suffix) : path_(pathOf(suffix)), entries_(engine::readDictionary(path_)) {}

    /// A null value for an absent key.
    const engine::Value& operator[](std::string_view key) const { return engine::valueAt(entries_, key); }
    AccountFile& set(std::string_view key, engine::Value value);
    engine::Dictionary& entries() { return entries_; }
    bool empty() const { return entries_.empty(); }

    bool save() const { return engine::writeDictionary(path_, entries_); }

private:
    std::string path_;
    engine::Dictionary entries_;
};
