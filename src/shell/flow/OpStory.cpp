/*
 * Plays the opening story as one sequence on the scene: a black cover lifts, the words start over
 * the pictures, and after the story the cover returns and the scene is left. The skip button
 * leaves early by the same method, gotoChooseCharacter. Two flags keep a repeated tap, or the
 * sequence still running after a skip, from leaving twice.
 */
#include "shell/flow/OpStory.h"

#include "data/rules/CommonValue.h"
#include "data/text/Words.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Viewport.h"
#include "screens/missions/character/Opening.h"
#include "session/GameLogic.h"
#include "shell/flow/SceneParts.h"
#include "ui/resources/AudioManager.h"
#include "ui/resources/I18NUtils.h"
#include "ui/screen/Controls.h"

using namespace engine;

namespace {

constexpr int kWordSkip = 59;
constexpr int kStoryTrack = 1;

constexpr float kRevealSeconds = 1.2f;
constexpr float kStorySeconds = 50.5f;
constexpr float kCoverSeconds = 3;

} // namespace

OpStory::OpStory()
{
    SkeletonNode* pictures = loadSkeleton("GUI/Op_Story/bg/op_bg");
    playFirstAnimation(pictures, kStoryTrack, false);
    addChild(pictures, 0);

    // Loaded now but hidden until showWord, so the words start after the cover has lifted, while
    // the pictures are already moving beneath it.
    words_ = loadSkeleton(I18NUtils::appendI18nPath("opStory/op_text"));
    if (words_)
        words_->setVisible(false);
    addChild(words_, 0);

    Node* cover = addCover();
    // The call steps start a fade on the cover and finish at once, so the delays after them supply
    // the time. The last delay is 6 seconds for a fade of 3, which leaves 3 seconds of black.
    // Untouched, the scene runs 1.2 + 50.5 + 6 = 57.7 seconds.
    runAction(act::sequence({
        act::call([cover] { cover->runAction(act::fadeOut(kRevealSeconds)); }),
        act::delay(kRevealSeconds),
        act::call([this] { OnEnterOpStory(); }),
        act::call([this] { showWord(); }),
        act::delay(kStorySeconds),
        act::call([cover] { cover->runAction(act::fadeIn(kCoverSeconds)); }),
        act::delay(2 * kCoverSeconds),
        act::call([this] { gotoChooseCharacter(); }),
    }));

    addSkipButton();
    addListener()->onTouchBegan = [](const Touch&) { return true; };
}

Node* OpStory::addCover()
{
    auto* cover = ImageView::create();
    setPicture(cover, "UI_000_049.pkm");
    cover->setScaleX(20);
    cover->setScaleY(35.5f);
    // Anchored at the corner, so the scaling stretches it up and to the right from the origin.
    cover->setAnchorPoint({0, 0});
    cover->setColor(kBlack);
    addChild(cover, 1);
    return cover;
}

void OpStory::addSkipButton()
{
    auto* button = Button::create();
    setPicture(button, "FrameBtn_054.pkm");
    button->setCapInsets({{50, 40}, {1, 1}});
    button->setContentSize({120, 80});
    // Lowered by what the view cuts off: a cut of 50 puts the button at 1040.
    button->setPosition({575, 1090 - engine::viewport().cutOff()});
    onTap(button, [this] { touchSkipBtn(); });
    addChild(button, 0);

    auto* label = Text::create(ToWordString(kWordSkip), "BernardMTCondensed.ttf", 20);
    label->setPosition({60, 40});
    button->addChild(label);
}

void OpStory::onEnter()
{
    GameLogic::Instance().SetGameState(E_GameState::OpeningStory);
}

void OpStory::OnEnterOpStory()
{
    opening::logOnce(opening::kStoryBegun);
}

void OpStory::showWord()
{
    if (words_)
        words_->setVisible(true);
    playFirstAnimation(words_, kStoryTrack, false);
}

void OpStory::touchSkipBtn()
{
    // exchange gives the old value, so the first tap passes and later ones return before logging.
    if (std::exchange(skipRequested_, true))
        return;
    opening::logOnce(opening::kStorySkipped);
    gotoChooseCharacter();
}

void OpStory::gotoChooseCharacter()
{
    if (std::exchange(left_, true))
        return;
    // With a value of 0 there is no choice to show: a female character is requested directly and
    // the music is left alone.
    if (GetCommonValueValueByTableID(opening::kChoiceValue) == 0)
        return opening::requestCharacter(opening::Sex::Female);
    AudioManager::getInstance()->stopAndResetVolumn(true);
    AudioManager::getInstance()->playBGMbg013();
    opening::goOnTo(GameConst::GameStage::CharacterChoice);
}
