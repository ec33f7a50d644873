/*
 * Keeps the bound host without owning it; unbound, a plain PlatformHost answers with defaults.
 */
#include "session/platform/PlatformHost.h"

namespace {

PlatformHost* boundHost = nullptr;

} // namespace

PlatformHost& PlatformHost::current()
{
    static PlatformHost nobody;
    return boundHost ? *boundHost : nobody;
}

void PlatformHost::bind(PlatformHost* host)
{
    boundHost = host;
}
