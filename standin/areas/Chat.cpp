// The chat server's channels.
#include "session/frames/ChatFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

SavedEach<u32> channels("chat.channel");

void enterChannel(Account& account, const EnterChatChannelRequest& request)
{
    channels[account.id()] = request.channel;
}

const Area area = Area().answer(enterChannel, Connection::Chat);

} // namespace
} // namespace standin
