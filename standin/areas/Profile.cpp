// The player's character, name and head, and the grants of the developer panel.
#include "data/rules/CommonValue.h"
#include "session/frames/PlayerFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

// For the handlers that judge a request themselves and have no result from the model to pass on.
constexpr int kRefused = 1;
constexpr int kOffersBothLeadersValue = 532;

ChooseCharacterReply chooseCharacter(Account& account, const ChooseCharacterRequest& request)
{
    // The choice is 0 or 1, and it is made once: accepting it ends the new player's state, so a
    // second request is refused here.
    if (!account.model().isNewPlayer() || request.choice > 1)
        return {.result = kRefused};
    account.model().setNewPlayer(false);
    // If the common value is 0, the request's choice is ignored and 1 is set, yet the reply still
    // reports success.
    account.player().SetSex(GetCommonValueValueByTableID(kOffersBothLeadersValue) != 0 ? request.choice : 1);
    return {};
}

SetPlayerNameReply rename(Account& account, const SetPlayerNameRequest& request)
{
    // Like the head icon and head frame below, the name goes through a check and then a result
    // call, whose answer replaces the check's. The reply repeats the requested name even when it
    // was refused, so the client must go by the result.
    RenameResult result = account.player().SetNameCheck(request.name);
    if (result == RenameResult::Ok)
        result = account.player().SetNameResult(request.name);
    return {.result = code(result), .name = request.name};
}

SetHeadIconReply setHeadIcon(Account& account, const SetHeadIconRequest& request)
{
    // The check must come back Ok before SetHeadIconResult may run.
    HeadChoiceResult result = account.player().SetHeadIconCheck(request.icon);
    if (result == HeadChoiceResult::Ok)
        result = account.player().SetHeadIconResult(request.icon);
    return {.result = code(result), .icon = static_cast<i16>(request.icon)};
}

SetHeadFrameReply setHeadFrame(Account& account, const SetHeadFrameRequest& request)
{
    // Icon and frame share one result type but have their own checks, so a refusal of one says
    // nothing about the other.
    HeadChoiceResult result = account.player().SetHeadFrameCheck(request.frame);
    if (result == HeadChoiceResult::Ok)
        result = account.player().SetHeadFrameResult(request.frame);
    return {.result = code(result), .frame = request.frame};
}

AddItemReply addItem(Account& account, const AddItemRequest& request)
{
    account.player().AddItem(request.itemId, request.count);
    // The item table decides the result: an id that it does not list is answered as refused.
    return {
        .result = TABLES::Item::find(request.itemId) ? 0 : kRefused, .itemId = request.itemId, .count = request.count};
}

AddGemReply addCrystals(Account& account, const AddGemRequest& request)
{
    // Without this test a negative number would be handed to AddRealMoney as a grant. Zero passes.
    if (request.crystals < 0)
        return {.result = kRefused};
    account.player().AddRealMoney(request.crystals);
    return {.crystals = request.crystals};
}

TestSetVIPReply setVip(Account& account, const TestSetVIPRequest& request)
{
    // kMaxVipLevel itself is still allowed.
    if (request.vipLevel > kMaxVipLevel)
        return {.result = kRefused};
    account.player().SetVipLv(request.vipLevel);
    return {.vipLevel = request.vipLevel};
}

// The computer's players exist from the start, and the client shows nothing of a check.
void addBots(Account&, const TestAddBotRequest&) {}
// Both are registered with an empty body, so the requests have a handler; being void, they return
// no reply.
void checkData(Account&, const CheckFlagCounterDataRequest&) {}

const Area area = Area()
                      .answer(chooseCharacter)
                      .answer(rename)
                      .answer(setHeadIcon)
                      .answer(setHeadFrame)
                      .answer(addItem)
                      .answer(addCrystals)
                      .answer(setVip)
                      .answer(addBots)
                      .answer(checkData);

} // namespace
} // namespace standin
