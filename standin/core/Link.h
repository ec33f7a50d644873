// One client connection as the servers see it: bytes that have come, and bytes that are to go.
#pragma once

#include "standin/core/Archive.h"

#include <deque>

namespace standin {

/// The listener that a connection came through.
enum class Door { Login, Game, Chat };

struct Link {
    struct Parcel {
        i64 dueMs;
        Bytes bytes;
    };

    Door door;
    /// Whose it is; 0 until its log-in frame has come.
    i64 accountId = 0;
    bool isAdmitted = false;
    bool isClosed = false;
    Bytes received;
    /// Frames leave in order, so one that is late holds back those behind it.
    std::deque<Parcel> waiting;
    /// The rest of a frame that is being sent in two pieces.
    Bytes secondPiece;
    Bytes outgoing;
};

struct Ports {
    u16 web = 0;
    u16 login = 0;
    u16 game = 0;
    u16 chat = 0;
    u16 control = 0;
};

} // namespace standin
