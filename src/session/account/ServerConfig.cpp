/*
 * Copies the texts of a parsed document into a `ServerConfig` through a table that pairs each key
 * with a member, so a new setting needs a row there as well as a field. Settings are taken over
 * one at a time, whereas the login servers are gathered first and replaced as a whole.
 */
#include "session/account/ServerConfig.h"

#include "engine/base/Value.h"

namespace {

constexpr std::size_t kLoginServerCount = 2;

struct UpdateKey {
    const char* name;
    std::string ServerConfig::*field;
};

constexpr UpdateKey kUpdateKeys[] = {
    {"isMaintain", &ServerConfig::isMaintain},
    {"StartTime", &ServerConfig::startTime},
    {"EndTime", &ServerConfig::endTime},
    {"MaintainContentUrl", &ServerConfig::maintainContentUrl},
    {"Version", &ServerConfig::version},
    {"VersionPrompt", &ServerConfig::versionPrompt},
    {"VersionCompel", &ServerConfig::versionCompel},
    {"Url", &ServerConfig::url},
    {"Size", &ServerConfig::size},
    {"ContentUrl", &ServerConfig::contentUrl},
    {"CompelContentUrl", &ServerConfig::compelContentUrl},
    {"LoadLog", &ServerConfig::loadLog},
    {"CashShowFlag", &ServerConfig::cashShowFlag},
    {"RateShowFlag", &ServerConfig::rateShowFlag},
    {"OfferShowFlag", &ServerConfig::offerShowFlag},
    {"ShowNotice", &ServerConfig::showNotice},
    {"NoticeContentUrl", &ServerConfig::noticeContentUrl},
};

// Null for anything but a string, so an unquoted 1 for "isMaintain" leaves the old text standing.
// The pointer aims into the document and must not outlive it.
const std::string* textOf(const engine::Value& value)
{
    return std::get_if<std::string>(&value.content());
}

} // namespace

void ServerConfig::merge(const engine::Value& document)
{
    for (const UpdateKey& key : kUpdateKeys) {
        if (const std::string* text = textOf(document["Update"][key.name]))
            this->*key.field = *text;
    }

    std::vector<LoginServer> named;
    for (const engine::Value& entry : document["LoginServer"].asList()) {
        const std::string* host = textOf(entry["IP"]);
        const std::string* port = textOf(entry["Port"]);
        if (host && port && named.size() < kLoginServerCount)
            named.push_back({*host, *port});
    }
    // Two old servers and one complete new entry leave one server, since the lists are not mixed.
    if (!named.empty())
        loginServers = std::move(named);
}
