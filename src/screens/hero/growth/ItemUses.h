// Experience items fed to heroes in batches, one "RequestUseItem" at a time.
#pragma once

namespace itemuses {

/// Sends the batch, or holds it while an earlier one awaits its reply: the command queue keeps only one request of a
/// name, and would drop the second batch with all its uses.
void send(int itemId, int heroId, int count);
/// Sends the batch when the model allows it, cut to the uses that fill the hero up when it asks for fewer. False when
/// it refuses the batch, which then goes nowhere.
bool sendChecked(int itemId, int heroId, int count);
/// The reply to a batch has come: the next held one goes.
void replied();

} // namespace itemuses
