// Decides whether a story is told. A battle's stories are told once to an account; a given one, every time.
#pragma once

#include "level/LevelTypes.h"
#include "ui/screen/Screen.h"

class UIStoryTalk;

namespace uicontroler {

class CUIStoryTalk final : public Screen<CUIStoryTalk, UIStoryTalk, eUIName::StoryTalk, FullTopLayerCUI> {
public:
    /// `ended` is always called, at once when nothing is told. Only `StoryType::Given` takes a schedule.
    void openUI(std::function<void()> ended, StoryType type, int scheduleId = 0);
    /// Puts the ground of the story's battle behind the dialogue, for a story told outside that battle.
    void openScene();
    void closeUI() override;

    /// While it is not 0, this schedule is told before every battle.
    void setChapterID(int scheduleId) { replayChapter_ = scheduleId; }

    // The heroes that stand in for the seven speakers whom a story leaves open.
    void setReplaceHeroID(int slot, int heroId) { replacements_.emplace(slot, heroId); }
    void clearReplaceHeroID() { replacements_.clear(); }
    int getReplaceHeroID(int slot) const;

private:
    engine::Node* makeView() override;
    int chooseSchedule(int given) const;
    bool isDue() const;
    void start();
    void onStoryClose();
    void end();

    StoryType type_ = StoryType::None;
    int scheduleId_ = 0;
    int replayChapter_ = 0;
    std::map<int, int> replacements_;
    std::function<void()> ended_;
    float battleSpeed_ = 1;
};

} // namespace uicontroler

void registerStory();
