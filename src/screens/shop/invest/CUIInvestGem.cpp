/*
 * Connects the investment page to the player's data and to the claim request. The view receives
 * two callbacks, one for a tap on a step and one that reads a claimed flag, so it needs no
 * knowledge of requests. A tap is checked against the player first and either sent or answered
 * with a toast.
 */
#include "screens/shop/invest/CUIInvestGem.h"

#include "data/player/Player.h"
#include "screens/shop/invest/UIInvestGem.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ShopRequests.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/Toast.h"

namespace {

enum class Word { Ok = 116, ClaimedTitle = 41134, Claimed = 41095, BuyThePlanFirst = 41135 };

} // namespace

namespace uicontroler {

CUIInvestGem::CUIInvestGem()
{
    settings().enter = UIAnimation::Drop;
    setShowInfoBar(true);
}

engine::Node* CUIInvestGem::makeView()
{
    return engine::make<UIInvestGem>([this](int step) { getInvestitem(step); }, GetInvestGemIsGetGetBonus);
}

void CUIInvestGem::reloadUIData()
{
    view()->updateInvestGemInfo();
}

// Static, so it can be handed to the view as a plain function without binding this screen.
bool CUIInvestGem::GetInvestGemIsGetGetBonus(int flag)
{
    return GameObjs::player().GetGameFlag(flag);
}

void CUIInvestGem::getInvestitem(int step)
{
    // Only Ok sends a request, and nothing is marked as claimed here.
    switch (GameObjs::player().investGemCheck(step)) {
    case InvestGemResult::Ok: SEND_COMMAND(RequestGetInvestGem, static_cast<u16>(step)); break;
    case InvestGemResult::NoStep: showToast("DATA ERROR !"); break;
    case InvestGemResult::LevelTooLow: showToast("NOT ENOUGH LV !"); break;
    case InvestGemResult::Taken: showToast("RECEIVED !"); break;
    // The page offers a due step's button before the plan is bought; the refusal must not be silent.
    case InvestGemResult::NotBought: showToast(Word::BuyThePlanFirst); break;
    default: break;
    }
}

void CUIInvestGem::showGetInvestGem(int)
{
    auto* box = cuimessage::CUIMessageBox::getInstance();
    // The box is shown first and then reduced to a single button, so its second caption is left
    // empty.
    box->show(ToWordString(Word::ClaimedTitle), ToWordString(Word::Claimed));
    box->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, ToWordString(Word::Ok), "");
}

} // namespace uicontroler
