// Buying energy with crystals.
#include "session/frames/ShopFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

// Asks the player whether energy may be bought, buys only on Ok, and returns the result of the
// last step that ran.
BuyEnergyReply buyEnergy(Account& account, const BuyEnergyRequest&)
{
    BuyEnergyResult result = account.player().checkBuyEnergy();
    if (result == BuyEnergyResult::Ok)
        result = account.player().handleBuyEnergy();
    return {.result = code(result)};
}

const Area area = Area().answer(buyEnergy);

} // namespace
} // namespace standin
