/*
 * Sets the game state and opens the character choice when the scene is entered, not when it is
 * built.
 */
#include "shell/flow/ChooseCharacterScene.h"

#include "screens/missions/character/CUIChooseCharacter.h"
#include "session/GameLogic.h"

engine::Scene* ChooseCharacterScene::createScene()
{
    return sceneWith(engine::make<ChooseCharacterScene>(), SceneTag::CharacterChoice);
}

void ChooseCharacterScene::onEnter()
{
    GameLogic::Instance().SetGameState(E_GameState::CharacterChoice);
    uicontroler::CUIChooseCharacter::getInstance()->openUI();
}
