// Experience items fed to heroes in batches, one "RequestUseItem" at a time.
#pragma once

namespace itemuses {

/// Sends the batch, or holds it while an earlier one awaits its reply: the command queue keeps only one request of a
/// name, and would drop the second batch with all its uses.
void send(int itemId, int heroId, int count);
/// The reply to a batch has come: the next held one goes.
void replied();
/// Batches not yet sent, for as long as the session lasts.
int heldCount();
/// Forgets what is held, as a new log-in must.
void clear();

} // namespace itemuses
