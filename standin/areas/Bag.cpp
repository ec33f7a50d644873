// Selling, using and making items.
#include "session/frames/ItemFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

SellItemReply sell(Account& account, const SellItemRequest& request)
{
    // The check decides whether the sale is carried out at all. Once it is, its own result
    // replaces that of the check, so a late refusal still reaches the client.
    SellResult result = account.player().SellItemCheck(request.itemId, request.count);
    if (result == SellResult::Ok)
        result = account.player().SellItemResult(request.itemId, request.count);
    return {.result = code(result), .itemId = request.itemId, .count = request.count};
}

MixItemsReply mix(Account& account, const MixItemsRequest& request)
{
    // Same two steps as in sell: check first, then make, with the later result in the reply.
    MixResult result = account.player().MixItemsCheck(request.itemId);
    if (result == MixResult::Ok)
        result = account.player().MixItemsResult(request.itemId);
    return {.result = code(result), .itemId = request.itemId};
}

UseItemReply use(Account& account, const UseItemRequest& request)
{
    // Both are working copies, since the check may lower the count and a lucky bag swaps the two.
    int target = request.target, count = request.count;
    const ItemUseResult checked = account.player().UseItemCheck(request.itemId, target, &count);
    // FewerSuffice goes ahead with the count that the check left behind. For a lucky bag asked for
    // with target 5 whose item has value 30, the exchange yields count 5 and target 30.
    if (checked == ItemUseResult::Ok || checked == ItemUseResult::FewerSuffice) {
        // A lucky bag is asked for with its count as the target. Here every bag holds the prize that its item names.
        if (const auto* item = TABLES::Item::find(request.itemId); item->kind == TABLES::ItemKind::LuckyBag)
            count = std::exchange(target, item->value);
        account.player().UseItemResult(request.itemId, target, count);
    }
    // The reply shows target and count as they were finally used, not as requested.
    return {.result = static_cast<u32>(checked),
            .itemId = request.itemId,
            .target = static_cast<u16>(target),
            .count = static_cast<u16>(count)};
}

const Area area = Area().answer(sell).answer(mix).answer(use);

} // namespace
} // namespace standin
