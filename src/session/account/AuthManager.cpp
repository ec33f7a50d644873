/*
 * Decides whether this client may go on to a login server. It gets the server configuration from
 * the primary address, the mirror or the cached copy, checks maintenance and versions, picks a
 * login server, and then either raises an alert or moves the session to `Connecting`. It also
 * keeps the account id and the language in JSON files. `initAuthPlatform` has to run first,
 * because it sets the client version and the folder that the later steps use.
 */
#include "session/account/AuthManager.h"

#include "data/text/Words.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "session/GameLogic.h"
#include "session/ServerAddresses.h"
#include "session/SessionPresenter.h"
#include "session/platform/PlatformImpl.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

constexpr const char* kConfigPath = "/appconf/4083715926/server_config";
constexpr const char* kConfigCacheFile = "ServerConfig.txt";
constexpr const char* kAccountFile = "account.json";
constexpr const char* kLanguageFile = "LanguageType.json";
constexpr float kVerifyDelaySeconds = 1;

std::unique_ptr<AuthManager> instance;

// Every engine language without a case of its own shares number 1.
std::uint8_t serverLanguageOf(int engineLanguage)
{
    constexpr int kSimplifiedChinese = 1, kJapanese = 9, kTraditionalChinese = 15;
    switch (engineLanguage) {
    case kTraditionalChinese: return 2;
    case kSimplifiedChinese: return 3;
    case kJapanese: return 4;
    default: return 1;
    }
}

/// Reads the numbers between the separators into `numbers`, leaving those that the text does not reach.
template <std::size_t Count>
std::array<int, Count> splitNumbers(std::string_view text, std::string_view separators, std::array<int, Count> numbers)
{
    // With defaults of 0, "1.2" split at "." gives 1, 2 and 0. Parts beyond `Count` are ignored.
    for (int& number : numbers) {
        if (text.empty())
            break;
        const std::string_view part = text.substr(0, text.find_first_of(separators));
        number = ::stoi(part);
        // Skips the part and its separator. The last part has no separator after it, so `min`
        // keeps the removal within the text.
        text.remove_prefix(std::min(text.size(), part.size() + 1));
    }
    return numbers;
}

std::string fetchConfig(std::string server)
{
    // `kConfigPath` starts with a slash, so one at the end of the address would be doubled. If no
    // address remains, nothing is requested.
    if (server.ends_with('/'))
        server.pop_back();
    return server.empty() ? std::string() : PlatformImpl::getInstance().getDataByCurl(server + kConfigPath);
}

/// A missing or damaged file reads as an empty object.
engine::Dictionary readObject(const std::string& path)
{
    return engine::readJson(path).value_or(engine::Value()).asDictionary();
}

// True when the value currently holds one of the listed types.
template <class... Kinds>
bool holds(const engine::Value& value)
{
    return (std::holds_alternative<Kinds>(value.content()) || ...);
}

} // namespace

AuthManager& AuthManager::getInstance()
{
    if (!instance)
        instance = std::make_unique<AuthManager>();
    return *instance;
}

void AuthManager::destroyInstance()
{
    instance.reset();
}

void AuthManager::initAuthPlatform()
{
    version_.kind = 1;
    parseVersion(PlatformImpl::getInstance().getVersionName(), version_);
    i18n_ = serverLanguageOf(SessionPresenter::current().deviceLanguage());
    InitAccountInfoDir();
}

void AuthManager::InitAccountInfoDir()
{
    const std::string folder = engine::files::writablePath() + "AccountInfo";
    engine::files::makeFolder(folder);
    // Keeps the account files, including the cached configuration, out of the device's backup.
    PlatformImpl::getInstance().setURLExcludeBackup(folder);
    accountDir_ = folder + "/";
}

void AuthManager::parseVersion(const std::string& text, MSG_VERSION_DATA& version)
{
    const auto [majorNumber, minorNumber, patchNumber] = splitNumbers(text, ".", std::array{0, 0, 0});
    version.majorNumber = majorNumber;
    version.minorNumber = minorNumber;
    version.patchNumber = patchNumber;
}

// Parts that the text leaves out take the earliest value: "2024-5-6 10:30" is read as 10:30:00 on
// 6 May, with the year passed on as 24, counted from 2000.
GlobalTime AuthManager::parseTime(const std::string& text)
{
    constexpr int kBaseYear = 2000;
    const auto [year, month, day, hour, minute, second] =
        splitNumbers(text, "- :", std::array{kBaseYear, 1, 1, 0, 0, 0});
    return GlobalTime::of(std::max(year, 0) - kBaseYear, month, day, hour, minute, second);
}

void AuthManager::verifyVersionSoon()
{
    // The task looks the instance up when it fires instead of capturing `this`, so it doesn't
    // depend on this object still existing. Another call before then replaces the waiting one.
    SessionPresenter::current().scheduleOnce(kVerifyDelaySeconds, [] { getInstance().scheduleVerifyVersion(); });
}

void AuthManager::scheduleVerifyVersion()
{
    if (!verifyVersion())
        GameLogic::Instance().SetGameState(E_GameState::ServerConfigUnavailable);
}

// False means only that no source gave a usable configuration. With an alert showing it still
// returns true, and the session's state is left alone.
bool AuthManager::verifyVersion()
{
    // The order matters: the mirror is asked only after the primary fails, and the cache only
    // after both.
    if (!retrieveServerConfig(Source::Primary) && !retrieveServerConfig(Source::Mirror) &&
        !retrieveServerConfig(Source::Cache))
        return false;

    // A client below both versions is only offered the update.
    const E_AlertType alert = isUnderMaintenance()                 ? E_AlertType::Maintenance
                              : isOlderThan(config_.versionPrompt) ? E_AlertType::UpdateOffered
                              : isOlderThan(config_.versionCompel) ? E_AlertType::UpdateRequired
                                                                   : E_AlertType::None;
    if (alert != E_AlertType::None)
        GameLogic::Instance().ShowAlert(alert, true);
    if (config_.showNotice == "1")
        SessionPresenter::current().openNoticeInfo();
    // Done even when an alert is up, so the address is already set if the player goes on from
    // there.
    chooseLoginServer();

    if (alert == E_AlertType::None) {
        SessionPresenter::current().closeNotice();
        GameLogic::Instance().SetGameState(E_GameState::Connecting);
    }
    return true;
}

// A document that names login servers is cached and merged. One that names none is merged without
// being cached, and only if an earlier document already supplied servers; otherwise it counts as a
// failure and the caller tries the next source.
bool AuthManager::retrieveServerConfig(Source source)
{
    const PlatformSettings settings = PlatformHost::current().settings();
    const std::string text = source == Source::Primary  ? fetchConfig(settings.configServerURL)
                             : source == Source::Mirror ? fetchConfig(settings.mirrorConfigServerURL)
                                                        : readFile();
    const std::optional<engine::Value> document = engine::parseJson(text);
    if (!document || !holds<engine::Dictionary>(*document))
        return false;

    // The cache is all that the next start may have, so only a document that can stand alone replaces it.
    ServerConfig alone;
    // Merged into an empty configuration to see what this document brings by itself, apart from
    // what `config_` already holds.
    alone.merge(*document);
    if (!alone.loginServers.empty())
        writeFile(text);
    else if (config_.loginServers.empty())
        return false;
    config_.merge(*document);
    return true;
}

bool AuthManager::isUnderMaintenance() const
{
    if (config_.isMaintain != "1")
        return false;
    const std::int64_t zone = GetServerTimeZone();
    // The server time zone is shared state: it is switched just for reading the clock and put back
    // at once, so that other users of game time keep theirs.
    SetServerTimeZone(kConfigTimeZone);
    const std::int64_t now = GetLocalGameTimeT();
    SetServerTimeZone(zone);
    // The start belongs to the window and the end doesn't: at exactly `endTime` maintenance is
    // over.
    return ConvertGlobalTimeToTimeT(parseTime(config_.startTime)) <= now &&
           now < ConvertGlobalTimeToTimeT(parseTime(config_.endTime));
}

bool AuthManager::isOlderThan(const std::string& version) const
{
    const auto parts = [](const MSG_VERSION_DATA& data) {
        return std::tuple(data.majorNumber.get(), data.minorNumber.get(), data.patchNumber.get());
    };
    MSG_VERSION_DATA other;
    parseVersion(version, other);
    // Compares numerically from left to right, so 1.9.5 is older than 1.10.0. Equal versions
    // aren't older, and 1.2 counts as 1.2.0.
    return parts(version_) < parts(other);
}

void AuthManager::chooseLoginServer()
{
    engine::random().seed(static_cast<std::uint32_t>(engine::clock::seconds()));
    // Needs a non-empty list, which is why `retrieveServerConfig` refuses a document that would
    // leave `config_` without servers.
    const auto& server = config_.loginServers[engine::random().below(std::ssize(config_.loginServers))];
    g_strLoginSrvIP = server.host;
    g_nLoginSrvPort = ::stoi(server.port);
}

std::string AuthManager::readFile() const
{
    return engine::files::readText(accountDir_ + kConfigCacheFile).value_or("");
}

void AuthManager::writeFile(const std::string& text) const
{
    engine::files::write(accountDir_ + kConfigCacheFile, text);
}

std::uint64_t AuthManager::getMyGUID()
{
    const std::uint64_t id = PlatformImpl::getInstance().accountId();
    // The platform's id is the one that counts; the file is rewritten only when it differs.
    if (readObject(accountDir_ + kAccountFile)["guid"].asString() != std::to_string(id))
        setMyGUID(id);
    return id;
}

void AuthManager::setMyGUID(std::uint64_t id)
{
    // Reads the whole object first so that other keys in the file survive the write.
    engine::Dictionary account = readObject(accountDir_ + kAccountFile);
    account["guid"] = std::to_string(id);
    engine::files::write(accountDir_ + kAccountFile, engine::printJson(account));
}

void AuthManager::readyToStartGame(std::uint64_t id)
{
    // The id is stored before either connection starts; game and chat then log in separately with
    // the same id.
    setMyGUID(id);
    GameLogic::Instance().ConnectLoginSrv(id, Connection::Game);
    GameLogic::Instance().ConnectLoginSrv(id, Connection::Chat);
}

int AuthManager::getLanguageTypeFromFile()
{
    readLanguageTypeFile();
    return languageType_;
}

void AuthManager::readLanguageTypeFile()
{
    SessionPresenter& presenter = SessionPresenter::current();
    engine::Dictionary file = readObject(accountDir_ + kLanguageFile);
    // `IniDLLanguage` marks that the first choice has been made. Without it the device's language
    // is taken, even over a stored `LanguageType`. With it but no `LanguageType`, the default
    // language is used. If both are there, the file isn't written.
    const bool tookDeviceLanguage = file.contains("IniDLLanguage");
    if (!tookDeviceLanguage || !file.contains("LanguageType")) {
        if (!tookDeviceLanguage)
            file["IniDLLanguage"] = 1;
        file["LanguageType"] = tookDeviceLanguage ? presenter.getDefaultLanguage() : presenter.getIniDLLanguage();
        engine::files::write(accountDir_ + kLanguageFile, engine::printJson(file));
    }
    const engine::Value& type = file["LanguageType"];
    // A value that isn't a number yields the default language, but the file keeps what it had.
    languageType_ = holds<std::int64_t, double>(type) ? type.asInt() : presenter.getDefaultLanguage();
}

void AuthManager::setLanguageType(int type)
{
    readLanguageTypeFile(); // Makes sure of a whole file, so that the next start keeps this choice.
    engine::Dictionary file = readObject(accountDir_ + kLanguageFile);
    file["LanguageType"] = type;
    engine::files::write(accountDir_ + kLanguageFile, engine::printJson(file));
    // Set last, since `readLanguageTypeFile` above has just loaded the previous choice into it.
    languageType_ = type;
}
