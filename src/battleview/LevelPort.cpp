/*
 * Keeps one bound port for all callers, with a do-nothing fallback.
 */
#include "battleview/LevelPort.h"

namespace {

LevelPort* bound = nullptr;

} // namespace

LevelPort& LevelPort::current()
{
    static LevelPort none;
    return bound ? *bound : none;
}

void LevelPort::bind(LevelPort* port)
{
    bound = port;
}
