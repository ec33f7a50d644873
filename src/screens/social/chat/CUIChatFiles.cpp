// The two files that the chat keeps on the device, and the blacklist.
#include "screens/social/chat/CUIChat.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "screens/social/chat/ChatWords.h"
#include "session/account/AuthManager.h"

#include <fmt/format.h>

#include <utility>

namespace uicontroler {
namespace {

// Reads and writes the recent channels and the blacklist as small JSON files, one pair for each
// chat user. Reading goes through readList, which yields a list or nothing, and then through
// integerOf and textOf, which replace a member of the wrong type by 0 or an empty text. A damaged
// file thus costs its entries but does not stop the chat. Each change to the blacklist made here
// is written at once. chatUserId_ must be set before any of it, since the paths are built from it.
constexpr const char* kChannelsFile = "_Latest5UseChannel.json";
constexpr const char* kBlacklistFile = "_BlacklistData.json";

std::string accountFile(std::int64_t chatUserId, const char* ending)
{
    // The three parts are joined with nothing between them: for user 12345 the name ends in
    // "12345_BlacklistData.json".
    return fmt::format("{}{}{}", AuthManager::getInstance().getAccountInfoDir(), chatUserId, ending);
}

/// The list that the file's root holds under `member`; nothing when the file is absent, damaged or of another shape.
std::optional<engine::ValueList> readList(const std::string& path, const char* member, const char* damaged)
{
    // No file is a normal state, as for a new user, and is not logged. Text that cannot be read,
    // or a root that is no object, is.
    if (!engine::files::exists(path))
        return {};
    const std::optional<std::string> text = engine::files::readText(path);
    const std::optional<engine::Value> root = text ? engine::parseJson(*text) : std::nullopt;
    if (!root || !std::holds_alternative<engine::Dictionary>(root->content())) {
        engine::log("{}", damaged);
        return {};
    }
    const engine::Value& list = (*root)[member];
    // A member that is not a list gives nothing, without a line in the log.
    if (!std::holds_alternative<engine::ValueList>(list.content()))
        return {};
    // The list is returned by value, because root ends with this function.
    return list.asList();
}

std::int64_t integerOf(const engine::Value& value)
{
    const auto& content = value.content();
    if (std::holds_alternative<std::int64_t>(content))
        return std::get<std::int64_t>(content);
    return 0; // a member of another type counts as missing
}

std::string textOf(const engine::Value& value)
{
    const auto* text = std::get_if<std::string>(&value.content());
    // Another type reads as an empty text, so one bad member does not cost the whole entry.
    return text ? *text : std::string();
}

} // namespace

std::string CUIChat::channelsPath() const
{
    return accountFile(chatUserId_, kChannelsFile);
}

std::string CUIChat::blacklistPath() const
{
    return accountFile(chatUserId_, kBlacklistFile);
}

void CUIChat::loadLatest5UseChannel()
{
    // Remembered even when the file does not exist, since a later save needs the path to write the
    // first file.
    channelsPath_ = channelsPath();
    const auto list = readList(channelsPath_, "Latest5UseChannel", "Get Latest5UseChannel.json Data Error!");
    if (!list)
        return;
    for (const engine::Value& element : *list) {
        // A number too large for a channel reads as a missing one, not as another channel cut from it.
        const std::int64_t channel = integerOf(element["ChannelID"]);
        recentChannels_.push_back(std::in_range<int>(channel) ? static_cast<int>(channel) : 0);
    }
}

void CUIChat::saveLatest5UseChannel() const
{
    if (channelsPath_.empty())
        return;
    // Written by hand as one line. Channels 1 and 7 give
    // {"Latest5UseChannel":[{"ChannelID":1},{"ChannelID":7}]}; the doubled braces in the format
    // stand for single ones.
    std::string text = R"({"Latest5UseChannel":[)";
    for (std::size_t i = 0; i < recentChannels_.size(); ++i)
        text += fmt::format(R"({}{{"ChannelID":{}}})", i ? "," : "", recentChannels_[i]);
    text += "]}";
    engine::files::write(channelsPath_, text);
}

void CUIChat::loadBlacklistSaveData()
{
    blacklistPath_ = blacklistPath();
    const auto list = readList(blacklistPath_, "BlacklistData", "Get BlacklistData.json Data Error!");
    if (!list)
        return;
    for (const engine::Value& element : *list) {
        BlacklistEntry entry;
        // The member names have to match those in saveBlacklistSaveData. One that differs would
        // read as 0 or as an empty text, without an error.
        entry.playerId = integerOf(element["QEVID"]);
        entry.headIcon = static_cast<int>(integerOf(element["HeadComID"]));
        entry.headFrame = static_cast<int>(integerOf(element["HeadFrame"]));
        entry.name = textOf(element["PlayerName"]);
        entry.level = static_cast<int>(integerOf(element["Level"]));
        entry.guildName = textOf(element["GuildName"]);
        blacklist_.push_back(entry);
    }
}

void CUIChat::saveBlacklistSaveData()
{
    // Built anew on each save, so unlike the channels the blacklist can be written before it was
    // loaded.
    blacklistPath_ = blacklistPath();
    std::string text = R"({"BlacklistData":[)";
    for (std::size_t i = 0; i < blacklist_.size(); ++i) {
        const BlacklistEntry& entry = blacklist_[i];
        text +=
            fmt::format(R"({}{{"QEVID":{},"HeadComID":{},"HeadFrame":{},"PlayerName":{},"Level":{},"GuildName":{}}})",
                        i ? "," : "", entry.playerId, entry.headIcon, entry.headFrame,
                        engine::printJson(entry.name.str()), entry.level, engine::printJson(entry.guildName.str()));
    }
    text += "]}";
    engine::files::write(blacklistPath_, text);
}

bool CUIChat::isInBlacklist(std::int64_t playerId) const
{
    return std::ranges::any_of(blacklist_, [&](const BlacklistEntry& entry) { return entry.playerId == playerId; });
}

void CUIChat::addBlacklistData(std::int64_t playerId, int headIcon, int headFrame, const std::string& name, int level,
                               int guildId, std::string_view guildName)
{
    // A player is listed once. A second call keeps the old entry with its old level and guild and
    // writes nothing.
    if (isInBlacklist(playerId))
        return;
    BlacklistEntry entry{.playerId = playerId, .headIcon = headIcon, .headFrame = headFrame, .level = level};
    entry.name = name;
    // The word itself is stored, in the language of that moment, and it is read back from the file
    // as it is.
    entry.guildName = guildId == 0 ? ToWordString(ChatWord::NoGuildName) : std::string(guildName);
    blacklist_.push_back(entry);
    saveBlacklistSaveData();
}

void CUIChat::onTouchUnlockBlacklistBtn(int index)
{
    // The index comes from a row of the view and is checked, since erasing outside the list is
    // undefined.
    if (index < 0 || index >= static_cast<int>(blacklist_.size()))
        return;
    blacklist_.erase(blacklist_.begin() + index);
    saveBlacklistSaveData();
    // Every entry behind the erased one moves up by one, so the visible rows must be built again
    // or their indexes would name the wrong player.
    if (page_ == Page::Blacklist)
        refreshBlacklist();
}

void CUIChat::refreshBlacklist()
{
    if (!view())
        return;
    view()->setBlacklistCount(static_cast<int>(blacklist_.size()));
    for (std::size_t i = 0; i < blacklist_.size(); ++i) {
        const BlacklistEntry& entry = blacklist_[i];
        // The index given to the row is its position in blacklist_, which is what
        // onTouchUnlockBlacklistBtn expects back.
        view()->addBlacklist(static_cast<int>(i), {entry.playerId, entry.headIcon, entry.headFrame, entry.name.str(),
                                                   entry.level, entry.guildName.str()});
    }
}

} // namespace uicontroler
