/*
 * Replays a chapter's stage stories and the opening story for the book. A tap on replay collects
 * the story schedules of the stages the player has reached into a queue, and replayStory takes
 * them one by one, passing itself as the callback of each story. Meanwhile the book is hidden and
 * a battle background stands behind the story. When the queue is empty the background goes and the
 * book returns. The opening is a timed sequence over the layers that the constructor prepared; it
 * ends through the same method as the skip button.
 */
#include "screens/missions/replay/UIAlmostTrue.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "screens/missions/story/CUIStoryTalk.h"
#include "session/GameObjs.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/resources/AudioManager.h"

#include <algorithm>

namespace {

// An upper bound for a chapter already passed; the stage set's own count cuts it down.
constexpr int kPassedChapterStages = 20;
constexpr float kReplayButtonsPause = 0.5f;

// The opening lasts 1.2 + 1.2 + 49.3 + 3 + 3 = 57.7 seconds in all, and the cover begins to close
// after 51.7. The words' time is written here by hand, so it must be changed along with their
// animation.
constexpr float kCoverFadeSeconds = 1.2f;
constexpr float kWordsSeconds = 49.3f;
constexpr float kCoverCloseSeconds = 3;
constexpr float kWordsDelay = 1.2f;
constexpr float kClosedSeconds = 3;

} // namespace

void UIAlmostTrue::touchReplayBtn(int row)
{
    const LevelProgress progress = GameObjs::player().levelInfo().getLevelProgress(LevelType::Normal);
    // With progress at chapter 3, step 5, row 2 gives 20 stages, row 3 gives 5 and row 4 gives 0.
    const int stages = row < progress.chapterId ? kPassedChapterStages : row == progress.chapterId ? progress.step : 0;
    schedules_.clear();
    const auto* chapter = TABLES::StageLayout::find(row);
    const auto* stageSet = chapter ? TABLES::StageDifficultyLayout::find(chapter->columns[0].stageSet) : nullptr;
    if (!stageSet)
        return;
    const int count = std::min<int>(stages, stageSet->stepCount);
    // The count comes from a field of the row, so the array's own size is tested too.
    for (int i = 0; i < count && i < static_cast<int>(stageSet->steps.size()); ++i) {
        const int battleId = stageSet->steps[static_cast<std::size_t>(i)].battle;
        const auto* battle = battleId != 0 ? TABLES::BattleData::find(battleId) : nullptr;
        if (!battle)
            continue;
        // The order within a stage is the order of play; 0 means that the stage has no story at
        // that point.
        for (const int schedule :
             {int{battle->storyBefore}, int{battle->storyBeforeLastWave}, int{battle->storyAfterWin}})
            if (schedule != 0)
                schedules_.push_back(schedule);
    }
    // Nothing to play leaves the book as it is, neither hidden nor with its buttons paused.
    if (schedules_.empty())
        return;
    sceneShown_ = 0;
    replayStory();
}

void UIAlmostTrue::replayStory()
{
    // The end of the chain: the last story's callback comes here with nothing left.
    if (schedules_.empty()) {
        root()->setVisible(true);
        if (background_) {
            // The background hangs on the parent, not on this view, so hiding or showing the book
            // does not touch it.
            background_->removeFromParent();
            background_ = nullptr;
            sceneShown_ = 0;
        }
        // The buttons rest for half a second after the book returns, so that a tap meant for the
        // story does not start a replay at once.
        for (engine::Button* button : replayButtons_)
            button->setTouchEnabled(false);
        // All of them, the locked ones too: those find no stages to replay.
        timers().once("replayButtons", kReplayButtonsPause, [this] {
            for (engine::Button* button : replayButtons_)
                button->setTouchEnabled(true);
        });
        return;
    }
    root()->setVisible(false);
    const int schedule = schedules_.front();
    setStoryBG(schedule);
    // Taken off before the story opens, because its callback looks at the front of the queue
    // again.
    schedules_.pop_front();
    uicontroler::CUIStoryTalk* story = uicontroler::CUIStoryTalk::getInstance();
    story->openUI([this] { replayStory(); }, uicontroler::StoryType::Given, schedule);
    story->openScene();
}

// The scene is found through the schedule's first step, that step's story and the story's battle.
// A break in this chain returns early and keeps the background that is already there; the story
// plays all the same.
void UIAlmostTrue::setStoryBG(int scheduleId)
{
    const auto* schedule = TABLES::StorySchedule::find(scheduleId);
    if (!schedule) {
        engine::log("Data Error: storySchedule ID(%d) is wrong!", scheduleId);
        return;
    }
    const int storyId = schedule->steps[0];
    if (storyId == 0)
        return;
    const auto* story = TABLES::Story::find(storyId);
    if (!story) {
        engine::log("Data Error: new story ID(%d) is wrong!", storyId);
        return;
    }
    const auto* battle = TABLES::BattleData::find(story->battle);
    if (!battle) {
        engine::log("Data Error: battleData id(%d) is wrong!", int{story->battle});
        return;
    }
    // The story before the battle uses the first wave's scene, the two later ones the third
    // wave's. A schedule that is none of the battle's three gets scene 1.
    const int scene = scheduleId == battle->storyBefore ? battle->waves[0].scene
                      : scheduleId == battle->storyBeforeLastWave || scheduleId == battle->storyAfterWin
                          ? battle->waves[2].scene
                          : 1;
    // Stories in a row that share a scene keep one background instead of loading it again.
    if (scene == sceneShown_)
        return;
    if (background_)
        background_->removeFromParent();
    background_ = engine::make<engine::Node>();
    ScreenRegistry::instance().hooks().loadBattleBackground(background_, scene);
    // One level below this view among the parent's children.
    if (engine::Node* parent = getParent())
        parent->addChild(background_, getLocalZOrder() - 1);
    sceneShown_ = scene;
}

void UIAlmostTrue::playOpening()
{
    touchLayer_->setVisible(true);
    if (openingPictures_) {
        openingPictures_->setVisible(true);
        openingPictures_->setAnimation(0, openingPictures_->getFirstAnimation(), false);
    }
    // The last run left the cover faded or closed, so it is made opaque again before it lifts.
    cover_->setOpacity(255);
    cover_->setVisible(true);
    AudioManager::getInstance()->playBGMbg012();
    // The words come once the cover has lifted, and the replay ends a while after it has fallen again.
    runAction(engine::act::sequence({
        engine::act::call([this] { cover_->runAction(engine::act::fadeOut(kCoverFadeSeconds)); }),
        engine::act::delay(kCoverFadeSeconds),
        engine::act::call([this] {
            if (openingWords_) {
                openingWords_->setVisible(true);
                openingWords_->setAnimation(0, openingWords_->getFirstAnimation(), false);
            }
        }),
        engine::act::delay(kWordsDelay),
        engine::act::delay(kWordsSeconds),
        engine::act::call([this] { cover_->runAction(engine::act::fadeIn(kCoverCloseSeconds)); }),
        engine::act::delay(kCoverCloseSeconds),
        engine::act::delay(kClosedSeconds),
        engine::act::call([this] { touchSkipBtn(); }),
    }));
}

// Ends the opening, whether it was skipped or ran to its end.
void UIAlmostTrue::touchSkipBtn()
{
    // Without this the rest of the sequence would still bring up the words and the cover over the
    // book. The cover runs its fades itself, so it is stopped separately.
    stopAllActions();
    cover_->stopAllActions();
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{touchLayer_, openingPictures_, openingWords_, cover_, skip_})
        if (node)
            node->setVisible(false);
    // The opening's music is stopped before the other track is started.
    AudioManager::getInstance()->stopAndResetVolumn(true);
    AudioManager::getInstance()->playBGMbg001();
}
