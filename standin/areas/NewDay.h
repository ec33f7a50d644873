// The turn of the game day, at 05:00.
#pragma once

#include "standin/core/Account.h"

namespace standin {

/// Counted from 1970.
i64 currentGameDay();

/// Renews the account's daily allowances, and tells its client, if they belong to an earlier day.
void catchUpWithDay(Account& account);

} // namespace standin
