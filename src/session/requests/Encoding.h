// What the encoders share. Each fills one frame and queues it, answering whether it could; none waits for a reply.
#pragma once

#include "session/NetMessage.h"

namespace encoding {

template <Frame T>
bool send(const T& frame, Connection connection = Connection::Game)
{
    return NetMessage::Instance().SendNetMessage(frame, connection);
}

i64 ownId();

} // namespace encoding
