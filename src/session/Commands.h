// How a screen sends a request: one line that names the encoder and gives its arguments.
//
//     SEND_COMMAND(RequestHeroStarUp, heroId);
//     BATCH_COMMAND(RequestLogCourse, kCourseFirstMail);
#pragma once

#include "session/GameLogic.h"

#include <type_traits>

/// An encoder with copies of its arguments, so that it can run later and more than once.
template <class... Parameters>
GameLogic::Encoder bindEncoder(bool (*encoder)(Parameters...), std::decay_t<Parameters>... arguments)
{
    return [=] { encoder(arguments...); };
}

/// Queues the request and shows the wait overlay until its reply comes.
#define SEND_COMMAND(encoder, ...)                                                                                     \
    GameLogic::Instance().SendCommand(#encoder, bindEncoder(encoder __VA_OPT__(, ) __VA_ARGS__), true, false)

/// Sends the request in the background, once nothing else is pending.
#define BATCH_COMMAND(encoder, ...)                                                                                    \
    GameLogic::Instance().SendBatchCommand(#encoder, bindEncoder(encoder __VA_OPT__(, ) __VA_ARGS__))
