// A session with a recording presenter, a scripted host and three loopback servers that the test plays.
#pragma once

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "replies/ReplyTables.h"
#include "screens/social/chat/CUIChat.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/ServerAddresses.h"
#include "session/SessionPresenter.h"
#include "session/account/AuthManager.h"
#include "session/platform/PlatformImpl.h"
#include "tests/session/Loopback.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Turns the presenter's calls into short texts in the order they came, so that a test can compare
// a whole sequence. Some calls leave a value or a counter instead of a text.
class RecordingPresenter : public SessionPresenter {
public:
    std::vector<std::string> events;
    std::function<void()> scheduled;
    // The callback of the latest message box or notice. A new one replaces it.
    Answer answer;
    bool overlay = false;
    int language = 0;
    ScreenFit fit;
    int registryRequests = 0;
    std::vector<int> redPoints;

    // Returns the events so far and empties the list, so the next check sees only what is new.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    // Calls a copy, because the callback may open another box and so replace the stored answer
    // while it is running.
    void press(bool value) { Answer{answer}(value); }

    void resetTimeScale() override { note("time scale"); }
    void cleanTasklets() override { note("tasks"); }
    void destroyUIBeforeChangeScene() override { note("destroy kept views"); }
    void cleanCurrentNodeUIPointer() override { note("drop views"); }
    void preloadNextNodeUIPointer(GameConst::GameStage stage) override { note("take views {}", int(stage)); }
    void CreateUISceneNode() override { note("new root"); }
    void setStackStatus(StackStatus status, int parameter) override { note("status {} {}", int(status), parameter); }
    void playMusic(const std::string& track) override { note("music {}", track); }
    void setVolumes(float volume) override { note("volumes {}", volume); }
    void changeScene(GameConst::GameStage stage, int, bool first, bool) override
    {
        // The first scene is marked, as in "scene 1 first". The stage's parameter and the last
        // argument are not recorded.
        note("scene {}{}", int(stage), first ? " first" : "");
    }
    void ShowLoading(Wait) override { overlay = true; }
    void CancelLoading(Wait) override { overlay = false; }
    void showToast(const std::string& text) override { note("toast {}", text); }
    void showMessageBox(const std::string&, const std::string& text, const std::string&, Answer onAnswer) override
    {
        note("box {}", text);
        answer = std::move(onAnswer);
    }
    void openNotice(Notice kind, Answer onAnswer) override
    {
        note("notice {}", int(kind));
        answer = std::move(onAnswer);
    }
    void openNoticeInfo() override { note("announcements"); }
    void gotoMenu() override { note("menu"); }
    void setChatUserId(std::int64_t id) override { note("chat user {}", id); }
    void dispatchRedPointEvent(int kind) override { redPoints.push_back(kind); }
    // There is no registry in these tests. The counter shows how often the model asked for one.
    UIGlobalManager* uiRegistry() override
    {
        ++registryRequests;
        return nullptr;
    }
    // Ignores the delay and keeps only the latest task, which runs when the test calls it.
    void scheduleOnce(float, std::function<void()> task) override { scheduled = std::move(task); }
    void endApplication() override { note("end"); }
    ScreenFit screenFit() override { return fit; }
    int deviceLanguage() override { return language; }
    int getIniDLLanguage() override { return language; }

private:
    template <class... Arguments>
    void note(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        events.push_back(fmt::format(format, std::forward<Arguments>(arguments)...));
    }
};

// A platform whose answers are plain fields that a test sets beforehand, and whose calls are
// counted or stored for checking.
struct ScriptedHost : PlatformHost {
    PlatformSettings addresses;
    std::string version = "1.2.3";
    std::string id = "258";
    std::string key = "key";
    bool succeeds = true;
    int logins = 0;
    int restarts = 0;
    int sessionResets = 0;
    std::vector<std::string> opened;
    Area webViewArea;

    PlatformSettings settings() override { return addresses; }
    std::string versionName() override { return version; }
    std::string accountId() override { return id; }
    std::string accessKey() override { return key; }
    void login() override { ++logins; }
    // Tasks are finished at once, so only `succeeds` decides how a login or an account switch
    // turns out.
    bool isFinished(Task) override { return true; }
    bool hasSucceeded(Task) override { return succeeds; }
    void openURL(const std::string& address) override { opened.push_back(address); }
    void openWebView(const std::string& address, Area area) override
    {
        opened.push_back(address);
        webViewArea = area;
    }
    void restart() override { ++restarts; }
    void resetSession() override { ++sessionResets; }
};

// Sets up the session's singletons for one test and takes them down again, and offers the steps of
// a log-in as building blocks. The singletons are process-wide, so whatever a test changes in them
// has to be undone here or by the test.
class SessionFixture : public testing::Test {
protected:
    using Commands = std::vector<int>;

    SessionFixture()
    {
        // The members are already built at this point, so the folder exists and the listeners have
        // their ports. The writable path and both bindings are set before the account manager is
        // initialised.
        engine::files::setWritablePath(folder.path());
        SessionPresenter::bind(&presenter);
        PlatformHost::bind(&host);
        bindReplyTables();
        auth().initAuthPlatform();
        g_strLoginSrvIP = "127.0.0.1";
        g_nLoginSrvPort = loginServer.port();
    }

    ~SessionFixture() override
    {
        // Released while presenter and host are still bound, so that a teardown that reports to
        // them finds them alive. The bindings are cleared afterwards, before the members they
        // point to are destroyed.
        GameLogic::Release();
        NetMessage::Release();
        AuthManager::destroyInstance();
        GameObjs::DelPlayerInfoMgr();
        // The chat keeps the channel and the user id of the last log-in; the next test logs in afresh.
        uicontroler::CUIChat::destroyInstance();
        SessionPresenter::bind(nullptr);
        PlatformHost::bind(nullptr);
        // Tests may hold the clock or receive a server time. Both are put back for the next test.
        engine::clock::followSystem();
        SetServerTimeDt(0);
        SetServerTimeZone(0);
    }

    static GameLogic& logic() { return GameLogic::Instance(); }
    static NetMessage& net() { return NetMessage::Instance(); }
    static AuthManager& auth() { return AuthManager::getInstance(); }
    static Player& player() { return GameObjs::player(); }

    static void pumpUntil(const std::function<bool()>& done)
    {
        // Tests the condition before each processing pass, so nothing more is processed once it
        // holds. It throws through repeatUntil if that takes over 20 seconds.
        repeatUntil([&] { return done() || (net().NetMessageProcess(), false); });
    }
    static void pumpUntil(E_GameState state)
    {
        pumpUntil([&] { return logic().GetState() == state; });
    }

    // Plays the seconds one at a time, because the checks act step by step and one big jump would
    // skip some of them. No real time passes, and messages are not processed directly here.
    static void passSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            logic().advanceStateClock(1000);
            logic().CheckInitLoginReconnect();
            logic().CheckGameState();
        }
    }

    // Keeps the client running while it waits, since the frame may not have been sent yet. Frames
    // that were received earlier come first.
    static ByteList nextFrame(Peer& peer)
    {
        std::optional<ByteList> frame;
        pumpUntil([&] { return (frame = peer.takeFrame()).has_value(); });
        return *frame;
    }

    static int nextCommand(Peer& peer) { return readRecord<MsgHead>(nextFrame(peer)).command; }

    /// All that the client has to say on the game connection: the echo of a heartbeat marks the end of it.
    Commands sentCommands()
    {
        // Frames on one connection are handled in order, so everything sent on `game` before this
        // heartbeat is done when its echo, 1011, arrives. It says nothing about frames sent on
        // `chat`.
        game.send(HeartBeatFrame{});
        Commands commands;
        for (int command; (command = nextCommand(game)) != 1011;)
            commands.push_back(command);
        return commands;
    }

    // Unlike a bare accept, this lets the client process messages until its call arrives.
    Peer awaitCaller(Listener& server)
    {
        pumpUntil([&] { return server.hasCaller(); });
        return server.accept();
    }

    ByteList handOver(int connection) const
    {
        // Low byte first: port 50000 is 0xc350 and becomes "50c3".
        const auto port = [](int value) { return fmt::format("{:02x}{:02x}", value & 255, value >> 8); };
        // The fields adjoin: two addresses of 32 bytes at 21 and 53, then the ticket of 25 bytes
        // from 85, which ends right before the connection byte at 110.
        return rawFrame(505, 111,
                        {{5, port(gameServer.port())},
                         {9, port(chatServer.port())},
                         {13, "4d"},
                         {21, hexOf("127.0.0.1")},
                         {53, hexOf("localhost")},
                         {85, hexOf("a ticket of 25 bytes.....")},
                         {110, connection ? "01" : "00"}});
    }

    /// Plays the login server for the game connection, and returns the 504 that reaches the game server.
    ByteList passLoginServer()
    {
        // The login server's end is a local, so it closes on return, after the client has already
        // called the game server.
        Peer login = awaitCaller(loginServer);
        lastValidation = nextFrame(login);
        login.send(handOver(0));
        game = awaitCaller(gameServer);
        return nextFrame(game);
    }

    // Expects a game connection that has sent its 504 and not been answered. ASSERT_EQ leaves only
    // this function when it fails, so the calling test goes on.
    void acceptPlayer()
    {
        game.send(rawFrame(506, 11, {{6, "01"}}));
        ASSERT_EQ(nextCommand(game), 1005);
        // All zero after the header, which ends the player's data and completes the log-in.
        game.send(rawFrame(525, 6));
        pumpUntil([] { return logic().isLoggedIn(); });
    }

    /// Leaves the chat connection waiting at the login server.
    void beginLogIn()
    {
        logic().SetGameState(E_GameState::Connecting);
        // The game connection calls the login server first, so it must be served before the chat's
        // call is accepted from the same listener.
        passLoginServer();
        chat = awaitCaller(loginServer);
        nextFrame(chat);
    }

    void logIn()
    {
        beginLogIn();
        acceptPlayer();
        // Drops the events of the log-in, so that tests compare only what follows.
        presenter.takeEvents();
    }

    TempFolder folder;
    TestTables tables;
    RecordingPresenter presenter;
    ScriptedHost host;
    // Each listener gets its own free port when it is built, so tests do not depend on fixed
    // ports.
    Listener loginServer, gameServer, chatServer;
    Peer game, chat;
    // The latest 503 that passLoginServer received; a reconnect overwrites it.
    ByteList lastValidation;
};
