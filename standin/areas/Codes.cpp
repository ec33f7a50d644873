// Gift codes, whose gifts come by mail, and the referral codes that players give each other.
#include "session/frames/MissionFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

// Both kinds of code are checked before anything is granted, and whichever step refuses supplies
// the result code that the client sees.
GiftCodeInputReply redeemGiftCode(Account& account, const GiftCodeInputRequest& request)
{
    eGiftCodeResult result = account.player().giftCodeCheck(request.code);
    if (result == eGiftCodeResult::Ok)
        result = account.player().giftCodeResult(request.code);
    return {.result = code(result)};
}

eETITYPE refer(Account& invited, Account* inviter)
{
    // An unknown code arrives here as a null inviter, so this test must precede all use of it.
    if (!inviter)
        return eETITYPE::NoSuchPlayer;
    if (inviter == &invited)
        return eETITYPE::OwnCode;
    // A player can be referred once; the stored inviter id marks it, and zero means not yet.
    if (invited.player().GetReferralPlayerID() != 0)
        return eETITYPE::AlreadyReferred;
    invited.player().AddReferralPlayerID(inviter->id(), true);
    inviter->player().AddReferralNum(true);
    return eETITYPE::Ok;
}

ReferralCodeInputReply enterReferralCode(Account& account, const ReferralCodeInputRequest& request)
{
    return {.result = code(refer(account, findAccount(request.code)))};
}

const Area area = Area().answer(redeemGiftCode).answer(enterReferralCode);

} // namespace
} // namespace standin
