// A home folder that the game cannot write to, as on a phone whose storage is full or read-only.
#pragma once

#include <string>
#include <string_view>

namespace drive {

/// In the game's process, before it starts: "read-only" or "full" (a small file system with no room left). The
/// folder keeps what it holds, and only this process sees the change. Needs the right to mount, as root has.
void limitHome(const std::string& home, std::string_view limit);

} // namespace drive
