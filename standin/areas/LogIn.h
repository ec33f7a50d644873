// What a client is told of its own player.
#pragma once

#include "standin/core/Account.h"

namespace standin {

/// Sends the whole model again, as after a control. Heroes that the client holds already stay as it has them.
void pushModel(Account& account);

} // namespace standin
