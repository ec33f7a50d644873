// The files that the game writes and reads back on the device, each read by its own reader. The first byte chooses
// the file; the rest is what a damaged or hand-edited copy holds.
#include "battleview/hud/PlaySettings.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "screens/social/chat/CUIChat.h"
#include "session/GameObjs.h"
#include "session/account/AuthManager.h"
#include "shell/flow/AgreementScene.h"
#include "shell/settings/CUIGameSet.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/TempFolder.h"
#include "ui/resources/AccountFile.h"

namespace {

// Made once before the first input and used by every later one, so it stays for the life of the
// process.
TempFolder* folder = nullptr;

std::string inAccount(std::string_view name)
{
    return AuthManager::getInstance().getAccountInfoDir() + std::string(name);
}

void readLineups()
{
    // As the formation reads a saved lineup back for each kind of battle.
    const AccountFile lineups("_OrganizeTeamData.dat");
    // The saved file keys its lineups by number written as text, here "0" to "3".
    for (int gameType = 0; gameType < 4; ++gameType)
        for (const engine::Value& heroId : lineups[std::to_string(gameType)]["HeroID"].asList())
            heroId.asInt();
}

// One reader serves both chat files: it loads the channels and the blacklist whichever of the two
// the input wrote, then asks about an id so that the loaded list gets used.
void readChat()
{
    const auto chat = std::make_unique<uicontroler::CUIChat>();
    chat->loadLatest5UseChannel();
    chat->loadBlacklistSaveData();
    chat->isInBlacklist(1);
}

struct SavedFile {
    // A function rather than a finished string, since the table may be built before the writable
    // folder and the account platform are set up.
    std::string (*path)();
    void (*read)();
};

const SavedFile kFiles[] = {
    {[] { return engine::files::writablePath() + "Defaults.plist"; },
     [] {
         engine::userDefaults::reload();
         engine::userDefaults::get("key").asString();
     }},
    {[] { return AccountFile::pathOf("_GamePlaySet.txt"); }, [] { PlaySettings::load(); }},
    {[] { return AccountFile::pathOf("_OrganizeTeamData.dat"); }, readLineups},
    {[] { return inAccount("0_BlacklistData.json"); }, readChat},
    {[] { return inAccount("0_Latest5UseChannel.json"); }, readChat},
    {[] { return inAccount("GameSetting.json"); }, [] { uicontroler::CUIGameSet::getInstance()->readFile(); }},
    {[] { return inAccount("account.json"); }, [] { AuthManager::getInstance().getMyGUID(); }},
    {[] { return inAccount("LanguageType.json"); }, [] { AuthManager::getInstance().getLanguageTypeFromFile(); }},
    {[] { return inAccount("JP_AgreementConfig.txt"); }, [] { AgreementScene::checkAgreement(); }},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet();
    folder = new TempFolder;
    // Must come before the account platform starts and before any path is asked for, so that all
    // files land in the temporary folder.
    engine::files::setWritablePath(folder->path());
    AuthManager::getInstance().initAuthPlatform();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // With nine entries a first byte of 10 picks index 1, _GamePlaySet.txt. Adding or moving an
    // entry changes what stored inputs reach.
    const SavedFile& file = kFiles[data[0] % std::size(kFiles)];
    const std::string path = file.path();
    engine::files::write(path, fuzz::textOf(data + 1, size - 1));
    file.read();
    // A file left behind would still be there for a later input that writes another one, and the
    // result would depend on their order.
    engine::files::remove(path);
    engine::framePool::drain();
    return 0;
}
