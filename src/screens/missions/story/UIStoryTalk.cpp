// UIStoryTalk: its parts, and how touches move the story on.

#include "screens/missions/story/UIStoryTalk.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Viewport.h"
#include "level/LevelManager.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/widgets/Pieces.h"

using engine::Action;
using engine::Vec2;
using uicommon::EFixUIPosition;

namespace {

namespace act = engine::act;

enum class Word { Information = 46, Skip = 59 };

constexpr int kFirstSoulParticle = 9;

/// The server counts who skips these.
constexpr struct {
    int schedule;
    // The course is logged only while the player does not have this flag.
    int flag;
    u16 course;
} kSkipCourses[] = {{2, 811, 21}, {3, 812, 22}, {5, 818, 31}, {10, 820, 40}, {11, 821, 41}};

std::vector<Action*> actionsOf(const auto& cues)
{
    std::vector<Action*> actions;
    for (const auto& cue : cues)
        actions.push_back(cue());
    return actions;
}

} // namespace

// Only the first step's record is checked here; a later one that is missing is logged by play(),
// and the story moves on past it at the next touch. Any sex other than 0 counts as male.
UIStoryTalk* UIStoryTalk::createWithParam(int scheduleId, std::uint8_t playerSex, std::function<void()> close,
                                          std::function<int(int slot)> replacementHero)
{
    if (scheduleId <= 0)
        return nullptr;
    const auto* schedule = TABLES::StorySchedule::find(scheduleId);
    if (!schedule) {
        engine::logf("Data Error: storySchedule ID(%d) is wrong!", scheduleId);
        return nullptr;
    }
    // The steps end at the first 0, or with the array when it has none: 101, 102, 0, 0 gives two
    // steps.
    std::vector<int> steps(schedule->steps.begin(), std::ranges::find(schedule->steps, 0, &Le16::get));
    if (steps.empty()) {
        engine::log("Data Error: storySchedule's dialog count = 0");
        return nullptr;
    }
    if (!TABLES::Story::find(steps.front())) {
        engine::logf("Data Error: story id(%d) is wrong!", steps.front());
        return nullptr;
    }
    UIStoryTalk* view = engine::keepForFrame(new UIStoryTalk(scheduleId, std::move(steps), playerSex != 0));
    // Set after construction, so the constructor must not call either of these.
    view->close_ = std::move(close);
    view->replacementHero_ = std::move(replacementHero);
    return view;
}

UIStoryTalk::UIStoryTalk(int scheduleId, std::vector<int> steps, bool male)
    : View("GUI/UI_StoryTalk/StoryTalk.ExportJson"), scheduleId_(scheduleId), steps_(std::move(steps)), cast_(male),
      pagedLine_(addAt(this, hidden(engine::make<Node>()), {0, 0}, 200)), left_(makeSide("UI_019_001_1", "Effect_1")),
      right_(makeSide("UI_019_001_2", "Effect_2")),
      box_(addAt(this, hidden(engine::make<UIMessageBox>([this](bool) { touchMessageBoxBtn(); })), {0, 0}, 50))
{
    root()->setVisible(false);
    onTap(image("UI_000_049"), [this] { touchUI(); });
    onTap(button("FrameBtn_055"), [this] { touchSkipBtn(); });
    setText("Word_5", wordOr(Word::Skip, "Skip"));
    box_->setTitle(wordOr(Word::Information, "Information"));
    setShown({name_, line_}, false);

    // This and the next stay above the cards, which highlight() puts at 2 and 3.
    image("UI_000_049_2")->setLocalZOrder(4);
    image("Frame_070")->setLocalZOrder(5);
    image("UI_018_003")
        ->runAction(act::forever(act::sequence({act::moveBy(0.5f, {0, 14}), act::moveBy(0.5f, {0, -14})})));
    for (const char* part : {"Word_3", "Word_4", "UI_000_049_2", "Frame_070", "UI_018_003"})
        fit(part, EFixUIPosition::Bottom);
    for (const char* part : {"FrameBtn_055", "Word_5"})
        fit(part, EFixUIPosition::Top);

    initOptions();
    initSoul();
}

// The rest place is set even before a card is loaded, because clearStage() puts the card there
// ahead of the first step.
UIStoryTalk::Side UIStoryTalk::makeSide(const char* card, const char* effectPlace)
{
    auto* light = CustomSpAnim::createWithFile("GUI/UI_StoryTalk/light.json", "GUI/UI_StoryTalk/light.atlas", 1,
                                               CustomSpAnim::EReplacement::Empty);
    return {hidden(find<engine::ImageView>(card)),
            addAt(find(effectPlace), light, {320, 568 + engine::viewport().cutOff()}),
            kCardBase + engine::Vec2(0, engine::viewport().cutOff())};
}

void UIStoryTalk::initOptions()
{
    for (const int option : {0, 1}) {
        auto* choice = find<engine::Button>(fmt::format("UI_018_012_{}", option + 1));
        choice->loadTextures("UI_018_012.pkm", "UI_018_013.pkm", "UI_018_012.pkm", engine::PictureSource::Sheet);
        onTap(choice, [this, option] { reply(option); });
        // The width is fixed here; stageOptions() later sizes the buttons by the heights of these
        // labels.
        text(fmt::format("Word_{}", option + 1))->setTextAreaSize({460, 0});
    }
    showOptions(false);
}

void UIStoryTalk::initSoul()
{
    soul_ = Panel::load("GUI/UI_StoryTalk/GetHeroSoul.ExportJson", find("GetHeroSoul"));
    // One number names both the particle system and the node that holds it, from 9 with PT_09 to
    // 12 with PT_12. The array's order is the one that SoulParticle indexes.
    for (int number = kFirstSoulParticle; MyParticleSystem * &particles : soulParticles_) {
        particles = MyParticleSystem::create(number);
        particles->stopEmitting();
        soul_.find(fmt::format("PT_{:02}", number++))->addChild(particles);
    }
}

// One button can answer for both buttons and their labels, because showOptions() switches the four
// together.
bool UIStoryTalk::areOptionsShown() const
{
    return find("UI_018_012_1")->isVisible();
}

void UIStoryTalk::showOptions(bool shown)
{
    setShown({"UI_018_012_1", "UI_018_012_2", "Word_1", "Word_2"}, shown);
}

void UIStoryTalk::begin()
{
    root()->setVisible(true);
    play();
}

// Stages the step at index_ and runs its script. A plain step moves index_ on at once; one with
// replies leaves that to reply(), and one with just a message box to touchMessageBoxBtn(), since
// both still need the step.
void UIStoryTalk::play()
{
    const Story* story = nullptr;
    // A skip passes over every step that is left, so that the story ends as it would have been told.
    for (;; ++index_) {
        if (index_ >= steps_.size()) {
            // Set before the close, so that a touch arriving later does nothing.
            finished_ = true;
            return std::function(close_)(); // a copy, since closing drops this view
        }
        clearStage();
        story = TABLES::Story::find(steps_[index_]);
        if (!story)
            engine::logf("Data Error: new story ID(%d) is wrong!", steps_[index_]);
        if (!skipping_)
            break;
    }
    if (!story || !stage(*story)) {
        ++index_; // the next touch plays the step after this one
        return;
    }

    // The first option's label decides whether the step has replies.
    const bool asks = story->options.front().labelText != 0;
    const bool boxed = story->messageText != 0;
    std::vector<Action*> queued = actionsOf(script_.leadIn);
    if (boxed) {
        // The box comes after the cards' entrance; the rest of the step waits for its button, but replies come at once.
        queued.push_back(act::call([this] { setShown({box_, line_}, true); }));
        // Runs the entrances and the box on their own and leaves `queued` empty, so that a step
        // with replies starts its body below without repeating them.
        run(std::exchange(queued, {}), false);
    }
    if (asks || !boxed)
        run(std::move(queued), true);
    if (!asks && !boxed)
        ++index_;
}

// Plays `first` one by one, then the parallel cues together, then the closing ones together. Empty
// groups are passed over, and with nothing to play no action is started.
void UIStoryTalk::run(std::vector<Action*> first, bool withBody)
{
    for (const std::vector<Cue>* group : {&script_.parallel, &script_.closing})
        if (withBody && !group->empty())
            first.push_back(act::spawn(actionsOf(*group)));
    if (!first.empty())
        runAction(act::sequence(first));
}

void UIStoryTalk::touchMessageBoxBtn()
{
    box_->setVisible(false);
    // With replies on show, play() has already run the body, and reply() will move index_ on.
    if (areOptionsShown())
        return;
    run({}, true);
    ++index_;
}

// A touch during a card's entrance cuts it short and shows the rest of the step; any other touch
// plays the next step.
void UIStoryTalk::touchUI()
{
    if (finished_ || skipping_ || areOptionsShown())
        return;
    // The fades of the cards run as actions of this view, so this stops them halfway and the
    // opacities below tell whether an entrance was under way.
    stopAllActions();
    const bool entering = left_.card->getOpacity() != 255 || right_.card->getOpacity() != 255;
    if (script_.leadIn.empty() || !entering)
        return play();
    // With no entrances left, the next touch goes on to the next step.
    script_.leadIn.clear();
    run({}, true);
}

void UIStoryTalk::reply(int option)
{
    showOptions(false);
    stopAllActions();
    // An empty script also makes the next touch play on instead of looking for an entrance to cut
    // short.
    script_ = {};
    // The answering speaker stands on the right, at the base place until its own card is loaded.
    right_.rest = kCardBase;
    right_.card->setPosition(kCardBase);

    // index_ still stands at the step that asked, and moves on only once the answer is shown.
    const TABLES::StoryOption& answer = TABLES::Story::find(steps_[index_])->options[option];
    const int speaker = resolve(answer.speaker);
    const std::optional<std::string> name = cast_.nameOf(speaker, answer.nameText);
    const std::optional<std::string> line = lineOf(answer.answerText);
    if (!name || !line)
        return; // the next touch asks again
    if (answer.loadCard == 1)
        loadCard(right_, speaker, answer.pose, CardFor::Answer);
    name_->setText(*name);
    name_->setVisible(speaker != kNobody);
    line_->setText(*line);
    line_->setVisible(true);
    pagedLine_->setVisible(false);
    ++index_;
}

void UIStoryTalk::touchSkipBtn()
{
    if (finished_ || skipping_ || areOptionsShown())
        return;
    // Makes play() run through to the end of the steps and close within this same call.
    skipping_ = true;
    stopAllActions();
    const int scheduleId = scheduleId_; // the close at the end of the story lets this view go
    play();

    // No member may be used from here on. The table is matched with the saved number: schedule 2
    // sends course 21 unless flag 811 is set.
    LevelManager::getInstance()->markStorySkipped();
    for (const auto& [schedule, flag, course] : kSkipCourses)
        if (schedule == scheduleId && !GameObjs::player().GetGameFlag(flag))
            BATCH_COMMAND(RequestLogCourse, u16{course});
}
