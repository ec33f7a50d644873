/*
 * Tests how the client gets its server configuration and keeps its account values, over real
 * sockets on 127.0.0.1. WebServer plays the primary source and its mirror, and the cache file
 * stands behind both. Tests that go through check() run the FetchServerConfig state anew, then
 * compare what the player is shown with the configuration and cache that result. The Account tests
 * set up the device or a file and read the derived value straight back.
 */
#include "engine/base/Json.h"
#include "tests/session/SessionFixture.h"

#include <chrono>
#include <thread>

namespace {

using testing::ElementsAre;

/// Serves one document at the configuration's path. The fetch blocks, so this runs on a thread of its own.
class WebServer {
public:
    explicit WebServer(std::string body, int status = 200) : body_(std::move(body)), status_(status) {}

    std::string address() const { return fmt::format("http://127.0.0.1:{}", listener_.port()); }

private:
    // Polls before it accepts, so that a stop request is noticed between callers; a blocking
    // accept would leave the destructor of thread_ waiting in its join.
    void serve(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            if (!listener_.hasCaller(5))
                continue;
            Peer caller = listener_.accept();
            std::string request;
            repeatUntil([&] {
                const ByteList& bytes = caller.received();
                return request.assign(bytes.begin(), bytes.end()).ends_with("\r\n\r\n");
            });
            // The space after the path makes the match exact. Any other request gets 404 with the
            // same body, so the client has to go by the status.
            const int status = request.starts_with("GET /appconf/4083715926/server_config ") ? status_ : 404;
            const std::string reply =
                fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body_.size(), body_);
            caller.send(ByteList(reply.begin(), reply.end()));
        }
    }

    std::string body_;
    int status_;
    Listener listener_;
    // Declared last, because the thread uses the members above as soon as it starts and must be
    // joined before they are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { serve(stop); }};
};

class Configuration : public SessionFixture {
protected:
    std::string document(const std::string& update) const
    {
        return fmt::format(R"({{"Update": {{{0}}}, "LoginServer": [{{"IP": "127.0.0.1", "Port": "{1}"}},
                                                                   {{"IP": "127.0.0.1", "Port": "{1}"}}]}})",
                           update, loginServer.port());
    }
    std::string named(const std::string& name) const { return document(R"("Size": ")" + name + '"'); }

    /// Returns what the player is shown.
    std::vector<std::string> check()
    {
        // Starts from a released GameLogic, so that a repeated check does not begin in the state
        // the last one reached.
        GameLogic::Release();
        logic().SetGameState(E_GameState::FetchServerConfig);
        presenter.scheduled();
        return presenter.takeEvents();
    }
};

TEST_F(Configuration, ComesFromTheFirstSourceThatNamesALoginServer)
{
    // A 503 is passed over although its body is good, and so are valid JSON that names no login
    // server and entries of the wrong types. With both servers useless, the cache file decides.
    const struct {
        std::string primary;
        int primaryStatus;
        std::string mirror;
        const char* expected;
    } cases[] = {
        {named("primary"), 200, named("mirror"), "primary"},
        {named("primary"), 503, named("mirror"), "mirror"},
        {"[1, 2]", 200, named("mirror"), "mirror"},
        {"{}", 200, "<html>", "cache"},
        {R"({"Update": 5, "LoginServer": [{"IP": 1, "Port": []}]})", 200, R"({"LoginServer": {}})", "cache"},
    };
    for (const auto& [primaryBody, status, mirrorBody, expected] : cases) {
        // Each case gets a new AuthManager, as values already read would outlast a source that
        // fails to replace them.
        AuthManager::destroyInstance();
        auth().initAuthPlatform();
        auth().writeFile(named("cache"));
        const WebServer primary(primaryBody, status), mirror(mirrorBody);
        host.addresses = {primary.address(), mirror.address()};

        EXPECT_THAT(check(), ElementsAre("toast Connecting..."));
        EXPECT_EQ(auth().getServerConfig().size, expected);
        EXPECT_EQ(auth().readFile(), named(expected));
    }
}

TEST_F(Configuration, WithoutAnySourceAnAlertOffersAnotherTry)
{
    tables.word(40018, "Check the network.");
    gameServer.refuse();
    host.addresses.configServerURL = fmt::format("http://127.0.0.1:{}", gameServer.port());
    EXPECT_THAT(check(), ElementsAre("box Get Server Config Data Error \nCheck the network."));

    // The address still refuses, so the retry can succeed only through the cache written here.
    auth().writeFile(named("cache"));
    presenter.press(true);
    presenter.scheduled();
    EXPECT_EQ(logic().GetState(), E_GameState::Connecting);
}

TEST_F(Configuration, APartialDocumentKeepsEarlierValuesAndTheCache)
{
    auth().writeFile(named("cache"));
    check();
    // ShowNotice is taken, hence the announcements, but a text without a login server does not
    // replace the cache, and the missing Size stays as it was.
    const WebServer primary(R"({"Update": {"ShowNotice": "1"}})");
    host.addresses.configServerURL = primary.address();

    EXPECT_THAT(check(), ElementsAre("announcements", "toast Connecting..."));
    EXPECT_EQ(auth().getServerConfig().size, "cache");
    EXPECT_EQ(auth().readFile(), named("cache"));
}

TEST_F(Configuration, VersionsDecideWhetherAnUpdateIsOfferedOrRequired)
{
    const char* cases[][3] = {
        {"1.2.3", "1.2", "toast Connecting..."},
        {"1.2.4", "1.3.0", "notice 2"},
        {"1.2.3.9", "1.10", "notice 3"},
    };
    for (const auto [prompt, compel, shown] : cases) {
        auth().writeFile(document(
            fmt::format(R"("VersionPrompt": "{}", "VersionCompel": "{}", "Url": "http://u/")", prompt, compel)));
        EXPECT_THAT(check(), ElementsAre(shown));
    }

    presenter.press(true); // A required update cannot be passed by.
    EXPECT_EQ(logic().GetState(), E_GameState::FetchServerConfig);
    presenter.press(false);
    EXPECT_THAT(host.opened, ElementsAre("http://u/"));
}

TEST_F(Configuration, MaintenanceRunsFromItsStartUntilJustBeforeItsEnd)
{
    // 10:00:00 in the document is 15:00:00 UTC, so its times are five hours behind UTC, whatever
    // zone is set for the server. The end lies 30 minutes and 5 seconds later, at offset 1805,
    // when the game is open again.
    constexpr std::int64_t kStart = 1714575600; // 2024-05-01 15:00:00 UTC
    auth().writeFile(
        document(R"("isMaintain": "1", "StartTime": "2024-05-01 10:00:00", "EndTime": "2024-5-1 10:30:05")"));
    SetServerTimeZone(77);
    // 1804 comes last: the single second added below then ends the maintenance.
    for (const auto& [offset, closed] : {std::pair{-1, false}, {1805, false}, {0, true}, {1804, true}}) {
        engine::clock::set((kStart + offset) * 1000);
        EXPECT_THAT(check(), ElementsAre(closed ? "notice 1" : "toast Connecting...")) << offset;
    }
    EXPECT_EQ(GetServerTimeZone(), 77);

    engine::clock::advance(1000);
    presenter.press(true);
    presenter.scheduled();
    EXPECT_EQ(logic().GetState(), E_GameState::Connecting);
}

TEST_F(Configuration, AServerThatTakesTheCallAndSaysNothingIsGivenUpAfterFiveSeconds)
{
    // The system completes the connection although nobody accepts it, so only the wait for a reply
    // can run out.
    const Listener silent;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PlatformImpl::getInstance().getDataByCurl(fmt::format("http://127.0.0.1:{}/", silent.port())), "");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(4'900));
    EXPECT_LT(waited, std::chrono::seconds(8));
}

using Account = SessionFixture;

TEST_F(Account, TheClientsVersionIsTheFirstThreeNumbersOfTheAppsVersion)
{
    // Three 16-bit numbers, low byte first, follow four bytes that stay the same. Missing numbers
    // are 0 and a fourth is dropped.
    const std::pair<const char*, ByteList> cases[] = {
        {"1.2", hex("01000000 0100 0200 0000")},
        {"1.2.3.4", hex("01000000 0100 0200 0300")},
        {"", hex("01000000 0000 0000 0000")},
    };
    for (const auto& [name, expected] : cases) {
        host.version = name;
        auth().initAuthPlatform();
        const auto bytes = bytesOf(auth().getCurVersion());
        EXPECT_EQ(ByteList(bytes.begin(), bytes.end()), expected) << name;
    }
}

TEST_F(Account, AConfigurationTimeCountsItsYearFrom2000InOneByte)
{
    // The year wraps in its byte: 1999 is -1, stored as 255, and 2299 is 299 - 256 = 43. An empty
    // text gives the first day of 2000.
    const std::pair<const char*, GlobalTime> cases[] = {
        {"", GlobalTime::of(0, 1, 1)},
        {"2024-05-01 10:30:05", GlobalTime::of(24, 5, 1, 10, 30, 5)},
        {"1999-12-31 23:59:59", GlobalTime::of(255, 12, 31, 23, 59, 59)},
        {"2299-1-2 3:4:5", GlobalTime::of(43, 1, 2, 3, 4, 5)},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(AuthManager::parseTime(text), expected) << text;
}

TEST_F(Account, TheFileFollowsThePlatformsId)
{
    const std::string path = folder.write("AccountInfo/account.json", R"({"guid": "7", "other": 1})");
    EXPECT_EQ(auth().getMyGUID(), 258u);
    EXPECT_EQ((*engine::readJson(path))["guid"].asString(), "258");
    EXPECT_EQ((*engine::readJson(path))["other"].asInt(), 1);
}

TEST_F(Account, TheLanguageIsTakenFromTheDeviceOnlyOnce)
{
    presenter.language = 15;
    EXPECT_EQ(auth().getLanguageTypeFromFile(), 15);
    auth().setLanguageType(9);
    EXPECT_EQ(auth().getLanguageTypeFromFile(), 9);

    // Without IniDLLanguage the device is asked, even if LanguageType is present. With it, a
    // LanguageType that is missing or is a string counts as 0.
    const std::pair<const char*, int> files[] = {
        {R"({"LanguageType": 9})", 15},
        {R"({"IniDLLanguage": 1})", 0},
        {R"({"IniDLLanguage": 1, "LanguageType": "9"})", 0},
        {"damaged", 15},
    };
    for (const auto& [text, expected] : files) {
        folder.write("AccountInfo/LanguageType.json", text);
        EXPECT_EQ(auth().getLanguageTypeFromFile(), expected) << text;
    }

    // A file from before the device was asked still keeps a language that the player chooses.
    folder.write("AccountInfo/LanguageType.json", R"({"LanguageType": 1})");
    auth().setLanguageType(9);
    EXPECT_EQ(auth().getLanguageTypeFromFile(), 9);
}

TEST_F(Account, AddressesGetItsIdAndKeyInTheirFirstPlaceholders)
{
    PlatformImpl& platform = PlatformImpl::getInstance();
    platform.openURL("");
    platform.openURL("http://a/?u={gid}&k={signed_key}&v={gid}");
    // The position is shifted and then scaled: (10 + 40) * 1.5 = 75 and (100 - 88) * 2 = 24. The
    // size is only scaled, 101 * 1.5 = 151.5 being cut to 151.
    presenter.fit = {-40, 88, 1.5f, 2};
    platform.openWebView("http://b/", {10, 100, 101, 50});
    EXPECT_THAT(host.opened, ElementsAre("http://a/?u=258&k=key&v={gid}", "http://b/"));
    EXPECT_EQ(host.webViewArea, (PlatformHost::Area{75, 24, 151, 100}));
}

} // namespace
