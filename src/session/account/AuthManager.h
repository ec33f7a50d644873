// Prepares what a log-in needs: the client's version, the account's files and the server configuration.
#pragma once

#include "data/time/GlobalTime.h"
#include "session/account/ServerConfig.h"
#include "session/frames/LoginFrames.h"

#include <cstdint>
#include <string>

class AuthManager {
public:
    /// The configuration's times are those of a wall clock that lies this far behind UTC.
    static constexpr int kConfigTimeZone = 18000;

    static AuthManager& getInstance();
    static void destroyInstance();

    /// Call once at start-up.
    void initAuthPlatform();
    void InitAccountInfoDir();
    const MSG_VERSION_DATA& getCurVersion() const { return version_; }
    /// The language, by the servers' numbers.
    std::uint8_t getI18N() const { return i18n_; }
    /// Ends in "/".
    const std::string& getAccountInfoDir() const { return accountDir_; }

    /// Reads "1.2.3"; parts that are missing become 0.
    static void parseVersion(const std::string& text, MSG_VERSION_DATA& version);
    /// Reads "2024-05-01 10:00:00".
    static GlobalTime parseTime(const std::string& text);

    // The server configuration.
    const ServerConfig& getServerConfig() const { return config_; }
    /// Runs `scheduleVerifyVersion` in a second, so that the status line is drawn before the fetch blocks.
    static void verifyVersionSoon();
    void scheduleVerifyVersion();
    /// Fetches the configuration, then raises its alert or starts to connect. False when no source has one.
    bool verifyVersion();
    /// The cached copy; "" when there is none.
    std::string readFile() const;
    void writeFile(const std::string& text) const;

    // The account.
    /// The platform's account id, which "account.json" is made to hold too.
    std::uint64_t getMyGUID();
    void setMyGUID(std::uint64_t id);
    void readyToStartGame(std::uint64_t id);

    // The chosen language, by the engine's numbers.
    int getLanguageType() const { return languageType_; }
    int getLanguageTypeFromFile();
    void readLanguageTypeFile();
    void setLanguageType(int type);

private:
    enum class Source { Primary, Mirror, Cache };

    bool retrieveServerConfig(Source source);
    bool isUnderMaintenance() const;
    bool isOlderThan(const std::string& version) const;
    void chooseLoginServer();

    MSG_VERSION_DATA version_;
    std::uint8_t i18n_ = 0;
    std::string accountDir_;
    ServerConfig config_;
    int languageType_ = 0;
};
