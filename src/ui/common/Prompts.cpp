/*
 * Answers a shortage of money, gems or energy with either a message box that leads on to a remedy
 * or a toast that only informs. For energy, the player's own check picks the answer, and the offer
 * repeats that check because it can also be called directly.
 */
#include "ui/common/Prompts.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "session/GameObjs.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/Toast.h"

namespace {

using cuimessage::CUIMessageBox;

enum class Word {
    MoneyShort = 24,
    BuyEnergy = 122,
    GemsShort = 123,
    OfferExchange = 124,
    EnergyFull = 41100,
    GemsShortForEnergy = 54020
};

// These are ids of records, not amounts: the price and the energy gained are looked up under 71
// and 72 when the offer is composed.
constexpr int kEnergyPrice = 71;
constexpr int kEnergyGained = 72;
constexpr int kEnergyWeekGift = 62;

} // namespace

void showNotEnoughGameMoneyConfirmWindow()
{
    // The exchange is offered only if the player meets the condition for that feature; otherwise a
    // toast states the shortage.
    if (CheckCommonValueCondition(&GameObjs::player(), FeatureValue::Exchange))
        CUIMessageBox::getInstance()->show(ToWordString(Word::OfferExchange), CUIMessageBox::gotoBuyGameMoney);
    else
        showToast(Word::MoneyShort);
}

void showNotEnoughGemConfirmWindow()
{
    CUIMessageBox::getInstance()->show(ToWordString(Word::GemsShort), CUIMessageBox::gotoMarket);
}

void checkAndShowBuyEnergyConfirmWindow()
{
    switch (GameObjs::player().checkBuyEnergy()) {
    case BuyEnergyResult::CrystalShort:
        return CUIMessageBox::getInstance()->show(ToWordString(Word::GemsShortForEnergy), CUIMessageBox::gotoMarket);
    case BuyEnergyResult::PowerFull: return showToast(Word::EnergyFull);
    case BuyEnergyResult::Ok:
        // The gift window takes precedence: the offer follows only when the hook reports that it
        // showed none.
        if (!ScreenRegistry::instance().hooks().showWeekGift(kEnergyWeekGift))
            showBuyEnergyConfirmWindow();
    }
}

void showBuyEnergyConfirmWindow()
{
    if (GameObjs::player().checkBuyEnergy() != BuyEnergyResult::Ok)
        return;
    const std::string offer = composeUIWord(Word::BuyEnergy, GetCommonValueValueByTableID(kEnergyPrice),
                                            GetCommonValueValueByTableID(kEnergyGained));
    CUIMessageBox::getInstance()->show(offer, CUIMessageBox::buyEnergy);
}
