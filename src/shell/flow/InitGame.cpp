/*
 * Shows the logo, scaled to the visible height with its proportions kept, and then asks for the
 * update stage.
 */
#include "shell/flow/InitGame.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Viewport.h"
#include "session/GameLogic.h"

InitGame::InitGame()
{
    if (auto* logo = engine::Sprite::create("GUI/testLogo.pkm")) {
        const engine::Rect visible = engine::viewport().visibleRect();
        logo->setScale(visible.size.height / logo->getContentSize().height);
        logo->setPosition(visible.centre());
        logo->setName("testLogo");
        addChild(logo, 0);
    }
    // Set outside the test above, so the launch goes on even without the picture.
    timers().once("updateCustom", 1, [this] { updateCustom(); });
}

void InitGame::updateCustom()
{
    GameLogic::Instance().SetGameStage(GameConst::GameStage::Update, 0, false);
}
