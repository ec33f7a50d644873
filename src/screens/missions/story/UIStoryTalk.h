// Tells one story, a step for each touch: two speakers' cards, a name, a text, effects and replies to choose from.
#pragma once

#include "ui/screen/View.h"
#include "ui/text/StoryCast.h"

class CustomSpAnim;
class MyParticleSystem;
class UIMessageBox;

namespace TABLES {
struct CardPose;
struct StoryCard;
struct TStoryType;
} // namespace TABLES

class UIStoryTalk final : public View {
public:
    /// Null, and logged, for a schedule that is missing or has no first step.
    static UIStoryTalk* createWithParam(int scheduleId, std::uint8_t playerSex, std::function<void()> close,
                                        std::function<int(int slot)> replacementHero);

    /// Nothing shows before this.
    void begin();

private:
    using Story = TABLES::TStoryType;
    using Cue = std::function<engine::Action*()>;

    /// Where both cards stand before the offsets of their speakers, on a screen of the designed height.
    static constexpr engine::Vec2 kCardBase{320, 570};
    struct Side {
        engine::ImageView* card;
        CustomSpAnim* light;
        engine::Vec2 rest{0, 0}; // where a shake starts and ends
    };
    /// What the step in hand has to animate. Each list is made into actions anew whenever it runs.
    struct Script {
        std::vector<Cue> leadIn;   // one after another
        std::vector<Cue> parallel; // then these together
        std::vector<Cue> closing;  // and then these
    };

    UIStoryTalk(int scheduleId, std::vector<int> steps, bool male);
    Side makeSide(const char* card, const char* effectPlace);
    void initOptions();
    void initSoul();

    // ---- The course of the story (UIStoryTalk.cpp).

    void play();
    void reply(int option);
    void touchUI();
    void touchSkipBtn();
    void touchMessageBoxBtn();
    void run(std::vector<engine::Action*> first, bool withBody);
    bool areOptionsShown() const;
    void showOptions(bool shown);

    // ---- Staging a step (UIStoryTalkSteps.cpp). Those that answer false have logged a missing record.

    void clearStage();
    bool stage(const Story& story);
    void stageCard(Side& side, const TABLES::StoryCard& card);
    /// An answer's card stands without the shift of a tall screen.
    enum class CardFor { Step, Answer };
    void loadCard(Side& side, int speaker, const TABLES::CardPose& pose, CardFor use);
    void stageSoul(int kind);
    void stageLight(const Side& side, int number);
    void highlight(int lit);
    bool stageName(int speaker, int nameText);
    bool stageText(const Story& story);
    bool stageMessage(int text);
    bool stageOptions(const Story& story);
    void cue(std::function<void()> effect);
    int resolve(int speaker) const;
    std::optional<std::string> lineOf(int text) const;

    int scheduleId_;
    std::vector<int> steps_;
    std::size_t index_ = 0; // of the step that comes next, or that waits for a reply or its message box
    bool skipping_ = false;
    bool finished_ = false;
    std::string overflow_; // of a paged text; it takes the place of the next step's text
    Script script_;

    StoryCast cast_;
    std::function<void()> close_;
    std::function<int(int slot)> replacementHero_;

    engine::Text* name_ = text("Word_3");
    engine::Text* line_ = text("Word_4");
    engine::Node* pagedLine_;
    Side left_;
    Side right_;
    UIMessageBox* box_;
    Panel soul_;
    std::array<MyParticleSystem*, 4> soulParticles_{};
};
