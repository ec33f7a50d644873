/*
 * Carries the choice of leader from the cards to the server and on to the next stage. A confirmed
 * card becomes a request, and nothing about the player changes until recieveProtocol reports
 * success. That then sets the name and sex locally, picks the stage by the battle's common value,
 * and takes the screen down last, because the sex may still be read from the view.
 */
#include "screens/missions/character/CUIChooseCharacter.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "screens/missions/character/UIChooseCharacter.h"
#include "screens/missions/guide/CUINewbieGuide.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/screen/Toast.h"

using GameConst::GameStage;
using opening::Sex;

namespace uicontroler {
namespace {

constexpr int kWordChooseFirst = 957;

} // namespace

engine::Node* CUIChooseCharacter::makeView()
{
    return engine::make<UIChooseCharacter>([this](const std::string& name, Sex sex) { touchConfirmBtn(name, sex); });
}

bool CUIChooseCharacter::createUI()
{
    settings().enter = UIAnimation::None;
    showView();
    opening::logOnce(opening::kChoiceShown);
    return true;
}

void CUIChooseCharacter::setRefresh()
{
    if (view())
        takeChange(PlayerDataKind::Player);
}

void CUIChooseCharacter::touchConfirmBtn(const std::string& /*name*/, Sex sex)
{
    if (sex == Sex::None)
        showToast(kWordChooseFirst);
    else
        opening::requestCharacter(sex);
}

void CUIChooseCharacter::recieveProtocol(bool success)
{
    if (!success)
        return;
    opening::logOnce(opening::kCharacterChosen);
    Player& player = GameObjs::player();
    player.SetNameIgnoreCdTimeResult(opening::firstName());

    if (GetCommonValueValueByTableID(opening::kBattleValue) != 0) {
        // Without a view there is no card to read, and the player's sex stays as it is.
        if (view())
            player.SetSex(static_cast<u8>(view()->getDisplaySex()));
        opening::goOnTo(GameStage::OpeningBattle);
    } else {
        // With the battle left out, the sex is Male whichever card was chosen.
        player.SetSex(static_cast<u8>(Sex::Male));
        goOnWithoutBattle();
    }
    destroyUI();
    closeUI();
}

void CUIChooseCharacter::goOnWithoutBattle()
{
    // On any step but 641 the stage changes at once.
    if (GameObjs::player().GetNewbieGuideStep() != opening::kBattleGuideStep)
        return opening::goOnTo(GameStage::TownFlyOver);
    // The answer to the flag changes the stage.
    CUINewbieGuide::getInstance()->closeUI(false);
    BATCH_COMMAND(RequestSetSpecFlag, opening::kBattleGuideStep, true);
}

} // namespace uicontroler
