// Received frames, handed to their handlers through the two reply tables, against a fresh player model and the
// packed tables of the sample content.
//
// An input is a run of frames, each written as: the handler's place in the tables (u16, counting the game's table
// and then the chat's, modulo their sizes), the frame's flag (u8), the body's length (u16) and the body. The head
// is made as the transport would give it, so every handler is reached whatever the bytes.
#include "data/tables/Tables.h"
#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "replies/ReplyTables.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/NetMessage.h"
#include "session/account/AuthManager.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/TempFolder.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/resources/I18NUtils.h"

#include <vector>

namespace {

TempFolder* folder = nullptr;

const MsgHandlerEntry& entryAt(std::size_t place)
{
    place %= GameMsgHandlerTable.size() + ChatMsgHandlerTable.size();
    return place < GameMsgHandlerTable.size() ? GameMsgHandlerTable[place]
                                              : ChatMsgHandlerTable[place - GameMsgHandlerTable.size()];
}

/// All that an input made goes with it, so that the next one starts afresh and the fuzzer sees no false leak.
void releaseAll()
{
    // The screens that the handlers opened, with their timers and queued tasks.
    UIGlobalManager::destroyInstance();
    engine::director().shutDown();
    engine::framePool::drain();
    GameLogic::Release();
    NetMessage::Release();
    GameObjs::DelPlayerInfoMgr();
    AuthManager::destroyInstance();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet();
    folder = new TempFolder;
    engine::files::setWritablePath(folder->path());
    engine::files::setResourceRoot(VORNHALE_CONTENT);
    engine::files::setSearchPaths(
        {"Effect/Particle", "Effect", "Font", "GUI", "Role", "Sound/Effect", "Table", "i18n"});
    I18NUtils::initialize(engine::Language::English);
    bindReplyTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AuthManager::getInstance().initAuthPlatform();
    std::vector<std::uint8_t> frame;
    for (std::size_t at = 0; at + 5 <= size;) {
        const MsgHandlerEntry& entry = entryAt(data[at] | data[at + 1] << 8);
        const std::uint8_t flag = data[at + 2];
        std::size_t length = data[at + 3] | data[at + 4] << 8;
        at += 5;
        length = std::min({length, size - at, kMaxFrameSize - kMinFrameSize - 1});

        const std::size_t total = kMinFrameSize + 1 + length;
        frame.assign({std::uint8_t(total), std::uint8_t(total >> 8), std::uint8_t(entry.command),
                      std::uint8_t(entry.command >> 8), flag});
        frame.insert(frame.end(), data + at, data + at + length);
        at += length;
        entry.handler(frame);
    }
    releaseAll();
    return 0;
}
