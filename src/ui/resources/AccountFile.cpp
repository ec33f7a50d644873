/*
 * Names a dictionary file after the current player and edits its entries in memory.
 */
#include "ui/resources/AccountFile.h"

#include "data/player/Player.h"
#include "engine/base/Files.h"
#include "session/GameObjs.h"

#include <fmt/format.h>

std::string AccountFile::pathOf(std::string_view suffix)
{
    return fmt::format("{}AccountInfo/{}{}", engine::files::writablePath(), GameObjs::player().GetGID(), suffix);
}

AccountFile& AccountFile::set(std::string_view key, engine::Value value)
{
    // Replaces the value of a key already present, where emplace would keep the old one.
    entries_.insert_or_assign(std::string(key), std::move(value));
    return *this;
}
