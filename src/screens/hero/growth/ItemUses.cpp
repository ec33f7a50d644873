/*
 * Lets one use request be on its way at a time. A batch goes out at once when no reply is awaited
 * and none is held; otherwise it joins a queue, from which each call of replied sends the oldest.
 */
#include "screens/hero/growth/ItemUses.h"

#include "data/player/Player.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ItemRequests.h"

#include <deque>

namespace itemuses {
namespace {

struct Batch {
    int itemId;
    int heroId;
    int count;
};

std::deque<Batch>& held()
{
    static std::deque<Batch> batches;
    return batches;
}

void sendNow(const Batch& batch)
{
    SEND_COMMAND(RequestUseItem, batch.itemId, batch.heroId, batch.count);
}

} // namespace

void send(int itemId, int heroId, int count)
{
    const Batch batch{itemId, heroId, count};
    // The queue is tested too, so that a new batch cannot overtake held ones between a reply's
    // arrival and the call of replied.
    if (GameLogic::Instance().isAwaiting("RespUseItem") || !held().empty())
        held().push_back(batch);
    else
        sendNow(batch);
}

bool sendChecked(int itemId, int heroId, int count)
{
    const ItemUseResult result = GameObjs::player().UseItemCheck(itemId, heroId, &count);
    if (result != ItemUseResult::Ok && result != ItemUseResult::FewerSuffice)
        return false;
    send(itemId, heroId, count);
    return true;
}

void replied()
{
    if (held().empty() || GameLogic::Instance().isAwaiting("RespUseItem"))
        return;
    const Batch next = held().front();
    held().pop_front();
    sendNow(next);
}

} // namespace itemuses
