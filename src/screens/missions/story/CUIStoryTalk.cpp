/*
 * Opens the story dialogue for a battle or for a given schedule, and hands control back through
 * one callback. openUI chooses the schedule, asks isDue, and either opens the view and calls start
 * or goes straight to end. When the view reports its close, onStoryClose restores the game speed
 * that start saved and then calls end. Flags in an account file record which schedules have been
 * told.
 */
#include "screens/missions/story/CUIStoryTalk.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"
#include "level/BattleSceneManager.h"
#include "level/LevelScreens.h"
#include "screens/missions/story/UIStoryTalk.h"
#include "session/GameObjs.h"
#include "ui/resources/AccountFile.h"
#include "ui/resources/AudioManager.h"

namespace uicontroler {
namespace {

constexpr int kFlaggedSchedules = 1000;
constexpr int kFirstReplacementValue = 1;
constexpr int kSecondReplacementValue = 556;
constexpr int kDefaultScene = 1;

/// "1" under the number of every schedule that has been seen, and "0" under the others.
AccountFile readFile()
{
    AccountFile flags("_StoryFlags.txt");
    if (flags.empty()) {
        for (int schedule = 1; schedule <= kFlaggedSchedules; ++schedule)
            flags.set(std::to_string(schedule), "0");
        flags.save();
    }
    return flags;
}

const TABLES::TBattleDataType* findBattle(int id)
{
    const auto* battle = TABLES::BattleData::find(id);
    if (!battle)
        engine::logf("Data Error: battleData id(%d) is wrong!", id);
    return battle;
}

// Before the battle it is the first wave's scene; around its end it is the last wave in use, the
// one before the first whose layout is 0. With layouts 12, 15, 0 that is the second wave. Other
// schedules get the default scene.
std::optional<int> sceneOf(const TABLES::TBattleDataType& battle, int scheduleId)
{
    if (scheduleId == battle.storyBefore)
        return battle.waves.front().scene;
    if (scheduleId != battle.storyBeforeLastWave && scheduleId != battle.storyAfterWin)
        return kDefaultScene;
    const auto unused = std::ranges::find_if(battle.waves, [](const auto& wave) { return wave.npcLayout == 0; });
    if (unused == battle.waves.begin() || unused == battle.waves.end())
        return std::nullopt;
    return std::prev(unused)->scene;
}

} // namespace

void CUIStoryTalk::openUI(std::function<void()> ended, StoryType type, int scheduleId)
{
    // Stored first, since chooseSchedule and isDue both read it.
    type_ = type;
    ended_ = std::move(ended);
    closeUI();

    scheduleId_ = chooseSchedule(scheduleId);
    if (!isDue())
        return end();
    if (type_ == StoryType::AfterVictory)
        AudioManager::getInstance()->playBGMbg001();
    if (Screen::openUI() && view())
        return start();
    // A view that could not be made still ends the story, so that the caller goes on.
    closeUI();
    end();
}

// Gives 0 when there is no battle to look in or the kind has no schedule; readFile writes no flag
// under 0.
int CUIStoryTalk::chooseSchedule(int given) const
{
    if (type_ == StoryType::Given)
        return given;
    const auto* battle = findBattle(GameObjs::getSelectBattleData().battleId);
    if (!battle)
        return 0;
    switch (type_) {
    case StoryType::Opening: return replayChapter_ != 0 ? replayChapter_ : battle->storyBefore.get();
    case StoryType::BeforeLastWave: return battle->storyBeforeLastWave;
    case StoryType::AfterVictory: return battle->storyAfterWin;
    default: return 0;
    }
}

bool CUIStoryTalk::isDue() const
{
    // The flags are read, and made when missing, whatever the kind; only a battle's own stories heed them.
    const bool unseen = readFile()[std::to_string(scheduleId_)].asString() == "0";
    return type_ == StoryType::Given || (type_ == StoryType::Opening && replayChapter_ != 0) || unseen;
}

engine::Node* CUIStoryTalk::makeView()
{
    return UIStoryTalk::createWithParam(
        scheduleId_, GameObjs::player().GetSex(), [this] { onStoryClose(); },
        [this](int slot) { return getReplaceHeroID(slot); });
}

void CUIStoryTalk::start()
{
    // Has to be read before the scale is set to 1, as onStoryClose puts it back.
    battleSpeed_ = engine::scheduler().timeScale();
    engine::scheduler().setTimeScale(1);
    if (auto* ticker = dynamic_cast<StandaloneCUI*>(ViewOwner::of(eUIName::TalkMessage)))
        ticker->closeUI();

    // A given story begins at once and leaves before the flag is written, so telling it does not
    // mark its schedule as seen.
    if (type_ == StoryType::Given)
        return view()->begin();
    view()->timers().once("begin", 1, [this] { view()->begin(); });
    // Seen from now on, even if the game is left in the middle of it.
    readFile().set(std::to_string(scheduleId_), "1").save();
}

void CUIStoryTalk::closeUI()
{
    destroyUI();
    Screen::closeUI();
}

void CUIStoryTalk::onStoryClose()
{
    closeUI();
    // Must come before end(): the callback may open another story, whose start() saves the current
    // speed. Restored later, it would change the speed under that story.
    engine::scheduler().setTimeScale(battleSpeed_);
    end();
}

// ended_ is emptied before the call. Emptied afterwards, it would wipe out the callback that a
// story opened from within has just stored.
void CUIStoryTalk::end()
{
    // It may open the next story.
    if (const std::function<void()> ended = std::exchange(ended_, {}))
        ended();
}

// Without an entry for the slot, the hero comes from the common values: slot 0 reads value 1, slot
// 1 reads 556 and slot 6 reads 561.
int CUIStoryTalk::getReplaceHeroID(int slot) const
{
    if (const auto found = replacements_.find(slot); found != replacements_.end())
        return found->second;
    return GetCommonValueValueByTableID(slot == 0 ? kFirstReplacementValue : kSecondReplacementValue + slot - 1);
}

// Takes the battle from the story's first step, not from the battle selected in the game. Without
// a battle or a scene the dialogue keeps no ground behind it.
void CUIStoryTalk::openScene()
{
    if (!view())
        return;
    // The view exists, and so do its schedule and its first step.
    const auto* story = TABLES::Story::find(TABLES::StorySchedule::find(scheduleId_)->steps.front());
    const auto* battle = findBattle(story->battle);
    if (const std::optional<int> scene = battle ? sceneOf(*battle, scheduleId_) : std::nullopt) {
        engine::Node* ground = engine::make<engine::Node>();
        BattleSceneManager::getInstance()->loadSpineByID(ground, *scene);
        view()->addChild(ground, -1);
    }
}

} // namespace uicontroler

void registerStory()
{
    // No schedule is passed, because chooseSchedule finds it in the selected battle.
    LevelScreens::instance().playStory = [](uicontroler::StoryType type, std::function<void()> ended) {
        uicontroler::CUIStoryTalk::getInstance()->openUI(std::move(ended), type);
    };
}
