// The server configuration as the client meets it when both servers are silent: the copy kept from the last start.
#include "engine/base/Files.h"
#include "session/GameLogic.h"
#include "session/ServerAddresses.h"
#include "session/account/AuthManager.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/TempFolder.h"

namespace {

TempFolder* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet();
    folder = new TempFolder;
    engine::files::setWritablePath(folder->path());
    // Once connecting, the session is not sent to connect again, so nothing that a document names is ever called.
    g_strLoginSrvIP = "127.0.0.1";
    g_nLoginSrvPort = 1;
    AuthManager::getInstance().initAuthPlatform();
    GameLogic::Instance().SetGameState(E_GameState::Connecting);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AuthManager::destroyInstance();
    AuthManager& auth = AuthManager::getInstance();
    auth.initAuthPlatform();
    engine::files::write(auth.getAccountInfoDir() + "ServerConfig.txt", fuzz::textOf(data, size));

    if (auth.verifyVersion() && auth.getServerConfig().loginServers.empty())
        __builtin_trap(); // a document without a login server must not count
    return 0;
}
