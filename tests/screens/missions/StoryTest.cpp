/*
 * Drives the story dialogue through its controller singleton on the sample's tables and layouts. A
 * test opens a story with openUI, lets frames or seconds pass, sends touches or taps, and reads
 * what the view shows. Where the sample has no fitting step, a test copies rows of a table,
 * changes them, sets the whole table again and strings the ids into a schedule of its own. The
 * function given to openUI is the story's end, and it has to run even when nothing could be shown.
 * The waits matter, because cards take time to enter and a touch during an entrance completes it
 * instead of advancing.
 */
#include "battleview/skeleton/CustomSpAnim.h"
#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "engine/particles/ParticleSystem.h"
#include "level/LevelTypes.h"
#include "screens/missions/guide/CUINewbieGuide.h"
#include "screens/missions/story/CUIStoryTalk.h"
#include "screens/missions/story/UIStoryTalk.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "tests/ui/PackedUi.h"
#include "ui/resources/AccountFile.h"

using uicontroler::CUIStoryTalk;
using uicontroler::StoryType;

namespace {

// Schedule 5 of the sample content is told in two steps, without a question or a message.
constexpr int kToldSchedule = 5, kUnknownBattle = 9999, kUnknownStory = 29999;
// The battle whose before-battle story is schedule 5.
constexpr int kToldBattle = 2;

class Story : public PackedUi {
protected:
    // The controller is a singleton, so an open view or a replaced speaker would otherwise pass
    // into the next test.
    ~Story() override { CUIStoryTalk::destroyInstance(); }

    static CUIStoryTalk& story() { return *CUIStoryTalk::getInstance(); }
    static bool shows() { return story().view() != nullptr; }
    /// Touches the dialogue until it closes, at most `touches` times; the touches that it took.
    static int touchThrough(int touches)
    {
        // A touch lasts one frame, and then 1.2 s pass before the view is looked at, which leaves
        // time for the next step to settle.
        for (int touch = 1; touch <= touches; ++touch) {
            engine::input().touch(engine::TouchPhase::Began, 0, {320, 900});
            frames(1);
            engine::input().touch(engine::TouchPhase::Ended, 0, {320, 900});
            wait(1.2f);
            if (!shows())
                return touch;
        }
        // One more than was allowed means that the story is still open, so
        // `EXPECT_LE(touchThrough(20), 20)` fails for a story that hangs instead of looping for
        // ever.
        return touches + 1;
    }
    // Unlike touchThrough this lets only two frames pass, so a test can look at the dialogue right
    // after the touch, before a running entrance gets further.
    static void touchOnce()
    {
        engine::input().touch(engine::TouchPhase::Began, 0, {320, 900});
        frames(1);
        engine::input().touch(engine::TouchPhase::Ended, 0, {320, 900});
        frames(1);
    }
    static std::uint8_t opacityOf(std::string_view card) { return named(story().view(), card)->getOpacity(); }
    /// A copy of a step of the sample content under a new id, changed by `change`.
    void copyStep(int from, int id, const std::function<void(TABLES::TStoryType&)>& change)
    {
        // Setting a table replaces it whole, so the existing steps are taken along. The source
        // step is read from the table and not from the growing vector, and `from` must exist, as
        // the pointer that find gives is not checked.
        std::vector<TABLES::TStoryType> steps(TABLES::Story::all().begin(), TABLES::Story::all().end());
        steps.push_back(*TABLES::Story::find(from));
        steps.back().id = static_cast<u16>(id);
        change(steps.back());
        tables.set<TABLES::Story>(std::move(steps));
    }
    /// A schedule of these story ids.
    void schedule(int id, std::initializer_list<int> steps)
    {
        auto& record = tables.add<TABLES::StorySchedule>(id);
        // Emptied first, so that no step of an earlier record under this id stays behind the new
        // ones. The list must fit the array, since the copy checks no bound.
        record.steps = {};
        std::ranges::copy(steps, record.steps.begin());
    }
};

TEST_F(Story, WithoutABattleRecordNothingIsToldButTheCallerGoesOnAndAGivenStoryIsStillTold)
{
    // Battle 9999 has no record, so the three kinds below, which take their story from the
    // selected battle, have nothing to look up.
    GameObjs::setSelectBattleData({LevelType::Normal, 1, 1, kUnknownBattle});
    int ended = 0;
    for (const StoryType kind : {StoryType::Opening, StoryType::BeforeLastWave, StoryType::AfterVictory}) {
        story().openUI([&ended] { ++ended; }, kind);
        EXPECT_FALSE(shows());
    }
    EXPECT_EQ(ended, 3) << "a battle whose record is missing must not hang";
    story().openScene(); // no view: nothing happens

    // The selected battle is still the unknown one; a given story takes its schedule from the
    // third argument instead. Its end brings the count from 3 to 4.
    story().openUI([&ended] { ++ended; }, StoryType::Given, kToldSchedule);
    ASSERT_TRUE(shows()) << "a given story needs no battle";
    story().openScene();
    EXPECT_LE(touchThrough(20), 20);
    EXPECT_EQ(ended, 4);
}

TEST_F(Story, EveryKindOfStoryMakesTheFlagsFileButOnlyABattlesOwnStoryMarksItSeen)
{
    // Builds a new AccountFile for each check, so that no check rests on an object made before the
    // story wrote its flags.
    const auto flags = [] { return AccountFile("_StoryFlags.txt"); };
    const auto seen = [&flags] { return flags()[std::to_string(kToldSchedule)].asString(); };
    ASSERT_TRUE(flags().empty());

    // Counts all four openings: the given story, the battle's own, the battle's own again, which
    // ends without a view, and the given one once more.
    int ended = 0;
    story().openUI([&ended] { ++ended; }, StoryType::Given, kToldSchedule);
    ASSERT_TRUE(shows());
    ASSERT_EQ(flags().entries().size(), 1000u) << "a given story reads the flags too, and makes them when missing";
    EXPECT_EQ(flags()["1"].asString(), "0");
    EXPECT_EQ(flags()["1000"].asString(), "0");
    EXPECT_LE(touchThrough(20), 20);
    EXPECT_EQ(seen(), "0") << "a given story leaves the flags as they were";

    // Battle 2 tells the same schedule 5 as the given story above, so both are judged by the one
    // flag "5".
    GameObjs::setSelectBattleData({LevelType::Normal, 1, 2, kToldBattle});
    story().openUI([&ended] { ++ended; }, StoryType::Opening);
    ASSERT_TRUE(shows());
    EXPECT_EQ(seen(), "1") << "seen as soon as it begins";
    EXPECT_LE(touchThrough(20), 20);

    // The flag "5" is at "1" by now: no view opens, yet the caller's function still runs.
    story().openUI([&ended] { ++ended; }, StoryType::Opening);
    EXPECT_FALSE(shows()) << "a battle's story is told once";
    story().openUI([&ended] { ++ended; }, StoryType::Given, kToldSchedule);
    EXPECT_TRUE(shows()) << "a given story is told every time";
    EXPECT_LE(touchThrough(20), 20);
    EXPECT_EQ(ended, 4);
}

TEST_F(Story, AStoryToldOutsideItsBattleStandsOnTheGroundOfTheWaveItBelongsTo)
{
    // Battle 1 tells schedule 2 before the fight and schedule 4 after a win. Ground 6 has one layer, ground 1 two.
    constexpr int kOneLayer = 6, kTwoLayers = 1;
    // Gives battle 1 exactly these scenes, one for each wave from the first on. The waves are
    // zeroed beforehand, so a shorter list leaves empty ones behind it.
    const auto withWaves = [this](std::initializer_list<int> scenes) {
        std::vector<TABLES::TBattleDataType> battles(TABLES::BattleData::all().begin(),
                                                     TABLES::BattleData::all().end());
        auto& battle = *std::ranges::find(battles, 1, [](const auto& record) { return +record.id; });
        battle.waves = {};
        int wave = 0;
        for (const int scene : scenes)
            battle.waves[static_cast<std::size_t>(wave++)] = {.npcLayout = 101, .scene = static_cast<u8>(scene)};
        tables.set<TABLES::BattleData>(std::move(battles));
    };
    // Opens the schedule outside any battle and counts the skeletons under the view's child at
    // z-order -1, which is the ground. The result starts at -1, so a view without a ground differs
    // from a ground with 0 skeletons.
    const auto groundLayers = [](int schedule) {
        story().openUI([] {}, StoryType::Given, schedule);
        story().openScene();
        // A lambda cannot name itself, so it is handed in as `self` to go down the tree. The count
        // includes the node it starts from.
        const auto skeletons = [](const auto& self, const engine::Node& node) -> int {
            int count = dynamic_cast<const CustomSpAnim*>(&node) != nullptr;
            for (const engine::Node* child : node.getChildren())
                count += self(self, *child);
            return count;
        };
        int layers = -1;
        for (const engine::Node* child : story().view()->getChildren())
            if (child->getLocalZOrder() == -1)
                layers = skeletons(skeletons, *child);
        // Closed again, so that the next call builds its view from the waves as they are set then.
        story().closeUI();
        return layers; // -1: no ground
    };

    // The first and the last wave differ in their layers, so 2 can only be the first wave's ground
    // and 1 only the last's.
    withWaves({kTwoLayers, kTwoLayers, kOneLayer});
    EXPECT_EQ(groundLayers(2), 2) << "before the fight: the first wave's ground";
    EXPECT_EQ(groundLayers(4), 1) << "after the win: the last wave's ground";
    // Now the single layer stands first, so the 1 for schedule 2 shows that the new waves are read
    // and that five of them do not disturb the story before the fight.
    withWaves({kOneLayer, kTwoLayers, kTwoLayers, kTwoLayers, kTwoLayers});
    EXPECT_EQ(groundLayers(4), -1) << "five waves leave no wave after the last";
    EXPECT_EQ(groundLayers(2), 1);
}

TEST_F(Story, AnOpenSpeakerIsTheFirstHeroSetForItsSlotOrElseACommonValue)
{
    story().setReplaceHeroID(0, 7);
    // Slot 0 already holds 7, and the 9 is ignored: a slot keeps its first hero until
    // clearReplaceHeroID.
    story().setReplaceHeroID(0, 9);
    story().setReplaceHeroID(3, 12);
    EXPECT_EQ(story().getReplaceHeroID(0), 7);
    EXPECT_EQ(story().getReplaceHeroID(3), 12);
    story().clearReplaceHeroID();

    // Slot 0 falls back on common value 1, slots 1 to 6 on 556 to 561.
    std::vector<TABLES::TCommonValueType> values(TABLES::CommonValue::all().begin(), TABLES::CommonValue::all().end());
    // Slot 3 reads id 556 + (3 - 1) = 558, which is added here with the value 33. Slot 6 reads
    // 561, which has no record and so gives 0.
    values.emplace_back().id = 558;
    values.back().value = 33;
    tables.set<TABLES::CommonValue>(std::move(values));
    EXPECT_EQ(story().getReplaceHeroID(0), GetCommonValueValueByTableID(1));
    EXPECT_EQ(story().getReplaceHeroID(3), 33);
    EXPECT_EQ(story().getReplaceHeroID(6), 0) << "no record";
}

TEST_F(Story, TheRepliesStandClearOfTheSpeakersCards)
{
    // Schedule 2 asks a question at its third step.
    story().openUI([] {}, StoryType::Given, 2);
    // Stops as soon as the lower reply is on the screen, so the question is not touched any
    // further; six touches are the limit if it never comes.
    for (int touch = 0; touch < 6 && !shown("UI_018_012_2"); ++touch) {
        engine::input().touch(engine::TouchPhase::Began, 0, {320, 900});
        frames(1);
        engine::input().touch(engine::TouchPhase::Ended, 0, {320, 900});
        wait(1.2f);
    }
    const engine::Widget* lower = shown("UI_018_012_2");
    ASSERT_TRUE(lower);
    for (const char* card : {"UI_019_001_1", "UI_019_001_2"}) {
        const engine::Widget* picture = shown(card);
        ASSERT_TRUE(picture) << card;
        const engine::Rect box = picture->getWorldBox();
        // y grows upwards: the card's top edge may at most meet the bottom edge of the lower
        // reply.
        EXPECT_LE(box.origin.y + box.size.height, lower->getWorldBox().origin.y) << card << " reaches into the replies";
    }
}

TEST_F(Story, APagedTextThatDoesNotFitGoesOnInTheNextStepInPlaceOfItsOwnText)
{
    // Step 204 lays its text out page by page; step 202 has a plain text of its own.
    std::string longer;
    // Each round adds 24 characters, so the loop ends at 408. The marker after them comes into
    // view only with the last page.
    while (longer.size() < 400)
        longer += "the road runs on and on ";
    longer += "ZEBRAEND";
    std::vector<TABLES::TStoryWordType> words(TABLES::StoryWord::all().begin(), TABLES::StoryWord::all().end());
    for (const auto& [id, text] : {std::pair{29001, std::string_view(longer)}, {29002, "OWNTEXT"}}) {
        words.emplace_back().id = id;
        words.back().text = text;
    }
    tables.set<TABLES::StoryWord>(std::move(words));
    std::vector<TABLES::TStoryType> steps(TABLES::Story::all().begin(), TABLES::Story::all().end());
    TABLES::TStoryType paged = *TABLES::Story::find(204);
    paged.id = 960;
    paged.text = 29001;
    TABLES::TStoryType next = *TABLES::Story::find(202);
    next.id = 961;
    next.text = 29002;
    steps.push_back(paged);
    steps.push_back(next);
    tables.set<TABLES::Story>(std::move(steps));
    // The long text of step 960 runs over into step 961, whose own text must then give way to the
    // rest.
    schedule(962, {960, 961});

    story().openUI([] {}, StoryType::Given, 962);
    ASSERT_TRUE(shows());
    wait(1.2f);
    EXPECT_FALSE(shown("ZEBRAEND")) << "the end of the text does not fit on the first page";
    engine::input().touch(engine::TouchPhase::Began, 0, {320, 900});
    frames(1);
    engine::input().touch(engine::TouchPhase::Ended, 0, {320, 900});
    wait(1.2f);
    // One touch has led on to step 961, and its box holds the end of the earlier text.
    EXPECT_TRUE(shown("ZEBRAEND"));
    EXPECT_FALSE(shown("OWNTEXT"));
}

TEST_F(Story, AStepWithoutARecordIsPassedOver)
{
    // The id in the middle has no record. If the story stuck there, touchThrough would give 13 and
    // the test would fail instead of hanging.
    schedule(900, {201, kUnknownStory, 202});
    bool ended = false;
    story().openUI([&ended] { ended = true; }, StoryType::Given, 900);
    ASSERT_TRUE(shows());
    EXPECT_LE(touchThrough(12), 12) << "the missing step must not be played again for ever";
    EXPECT_TRUE(ended);
}

TEST_F(Story, ACardThatIsNotLoadedAgainKeepsItsPictureAndIsShown)
{
    // Steps 501 and 502 show the leader on the left; between them it leaves, and it comes back without a new load.
    ASSERT_TRUE(TABLES::Story::find(501));
    std::vector<TABLES::TStoryType> steps(TABLES::Story::all().begin(), TABLES::Story::all().end());
    TABLES::TStoryType leaves = *TABLES::Story::find(501);
    leaves.id = 950;
    // Without a speaker the left place is empty, so the card is hidden during this step.
    leaves.left.speaker = 0;
    TABLES::TStoryType returns = *TABLES::Story::find(501);
    returns.id = 951;
    // With no load and no entrance, nothing in this step sets the picture or brings the card in;
    // it has to reappear with what it had.
    returns.left.load = 0;
    returns.left.entrance = 0;
    steps.push_back(leaves);
    steps.push_back(returns);
    tables.set<TABLES::Story>(std::move(steps));
    schedule(903, {501, 950, 951});
    story().openUI([] {}, StoryType::Given, 903);
    ASSERT_TRUE(shows());
    const engine::Node* card = story().view()->find("UI_019_001_1");
    // Long enough for the card's entrance to end, so that `place` is where it rests and not a
    // point on its way.
    wait(1.5f);
    ASSERT_TRUE(card->isVisible());
    const auto place = card->getPosition();

    const auto touch = [] {
        engine::input().touch(engine::TouchPhase::Began, 0, {320, 900});
        frames(1);
        engine::input().touch(engine::TouchPhase::Ended, 0, {320, 900});
        wait(1.5f);
    };
    touch();
    EXPECT_FALSE(card->isVisible());
    touch();
    // The same node is looked at through all three steps, so the card must be hidden and shown
    // again, not built anew.
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->getPosition(), place);
}

TEST_F(Story, AnAnswersSpeakerStandsOnTheRightInWholeThousandthsOfItsScale)
{
    schedule(904, {203}); // a question, answered by the speaker of the right card
    story().openUI([] {}, StoryType::Given, 904);
    ASSERT_TRUE(shows());
    wait(1.5f);
    tap("UI_018_012_1");
    wait(0.5f);
    const auto* card = story().view()->find("UI_019_001_2");
    const auto& answer = TABLES::Story::find(203)->options[0];
    ASSERT_EQ(answer.loadCard, 1);
    // The scale is cut to whole thousandths, not rounded. With a pose scale of 1000 and a picture
    // 300 wide, 512 × 1000 / 300 = 1706.67 becomes 1706, which is a scale of 1.706.
    const float thousandths = std::trunc(512.0f * answer.pose.scale / card->getContentSize().width);
    EXPECT_FLOAT_EQ(card->getScaleY(), thousandths / 1000);
    // The negative x scale mirrors the card on the right.
    EXPECT_FLOAT_EQ(card->getScaleX(), -thousandths / 1000);
    EXPECT_EQ(card->getPosition(), engine::Vec2(320 + answer.pose.offsetX(), 570 + answer.pose.offsetY()));
}

TEST_F(Story, AStoryThatCannotBeBuiltEndsAtOnce)
{
    schedule(901, {kUnknownStory});
    int ended = 0;
    // Three ways to have nothing to show: schedule 0, a schedule whose only step has no record,
    // and an id for which no schedule is added here. Each must still run its function, hence 3.
    for (const int scheduleId : {0, 901, 902})
        story().openUI([&ended] { ++ended; }, StoryType::Given, scheduleId);
    EXPECT_FALSE(shows());
    EXPECT_EQ(ended, 3);
}

TEST_F(Story, AStoryThatMayNotOpenDuringAGuideStepLetsTheCallerGoOn)
{
    registerGuide();
    auto* guide = uicontroler::CUINewbieGuide::getInstance();
    // While a guide step runs, openUI refuses the story but runs its end at once, or whoever waits
    // for the story would be stuck.
    guide->activeNewbieGuide(std::array{1});
    ASSERT_TRUE(guide->isNewbieGuiding());
    bool ended = false;
    story().openUI([&ended] { ended = true; }, StoryType::Given, kToldSchedule);
    EXPECT_FALSE(shows());
    EXPECT_TRUE(ended);
    // The fixture's destructor drops only the dialogue; a guide left active would turn away the
    // stories of later tests.
    uicontroler::CUINewbieGuide::destroyInstance();
}

TEST_F(Story, TheEndOfAStoryMayTellTheNext)
{
    std::vector<std::string> told;
    // The end of the first story opens the second from inside itself. Its captured string is read
    // after that call, so the function must not be overwritten by the new one while it runs.
    story().openUI(
        [&told, first = std::string("first")] {
            story().openUI([&told] { told.emplace_back("second"); }, StoryType::Given, kToldSchedule);
            told.push_back(first); // the running function is still whole
        },
        StoryType::Given, kToldSchedule);
    // The second story opens as the first one ends, so the view never counts as closed between
    // them and one call touches through both.
    EXPECT_LE(touchThrough(40), 40);
    // "first" is noted right after the inner openUI returns, "second" only when the second story
    // has been touched to its end.
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Story, EachEnteringCardFadesInAtItsOwnTurnAndATouchCompletesTheEntrances)
{
    // Step 202 shows both speakers at once; step 970 then brings both in again, the left card first.
    copyStep(201, 970, [](auto&) {});
    schedule(971, {202, 970});
    story().openUI([] {}, StoryType::Given, 971);
    ASSERT_TRUE(shows());
    wait(0.5f);
    ASSERT_EQ(opacityOf("UI_019_001_2"), 255);
    touchOnce();

    // Half a second in, the left card is part of the way through its fade; at 1.5 s it is done and
    // the right one is fading. Other waits could miss these moments.
    wait(0.5f);
    EXPECT_GT(opacityOf("UI_019_001_1"), 0);
    EXPECT_LT(opacityOf("UI_019_001_1"), 255);
    EXPECT_EQ(opacityOf("UI_019_001_2"), 255) << "the right card drops only when its own entrance begins";
    EXPECT_FALSE(shown("So you are")) << "the words wait for the entrances";
    wait(1.0f);
    EXPECT_EQ(opacityOf("UI_019_001_1"), 255);
    EXPECT_GT(opacityOf("UI_019_001_2"), 0);
    EXPECT_LT(opacityOf("UI_019_001_2"), 255);

    // This touch only brings the fading card to full opacity and lets the words appear. Step 970
    // is the last, so the touch after it closes the story.
    touchOnce();
    EXPECT_TRUE(shows()) << "a touch during an entrance does not advance";
    EXPECT_EQ(opacityOf("UI_019_001_2"), 255);
    EXPECT_TRUE(shown("UI_019_001_1") && shown("UI_019_001_2"));
    EXPECT_TRUE(shown("So you are"));
    touchOnce();
    EXPECT_FALSE(shows());
}

TEST_F(Story, RepliesComeWithAMessageBoxWhileTheCardEntersAndTheBoxLeavesThemStanding)
{
    // Question 203, with its left card entering and the message of the shard.
    copyStep(203, 972, [](auto& step) {
        step.left.entrance = 1;
        step.messageText = 22014;
    });
    schedule(973, {972});
    story().openUI([] {}, StoryType::Given, 973);
    ASSERT_TRUE(shows());
    // The entrance is still running at 0.5 s, when the replies must be up already, and is over at
    // 1.5 s, when the box has come.
    wait(0.5f);
    EXPECT_TRUE(shown("Not of goblins.")) << "the replies do not wait behind the entrance and the box";
    EXPECT_FALSE(shown("You have found a shard")) << "the box comes after the entrance";
    wait(1.0f);
    ASSERT_TRUE(shown("You have found a shard"));
    tap("OK");
    frames(2);
    EXPECT_FALSE(shown("You have found a shard"));
    // With the box gone, the reply must still lead to its answer.
    tap("Not of goblins.");
    frames(2);
    EXPECT_TRUE(shown("Keep some of that for the dragon")) << "the box's button leaves the question in hand";
}

TEST_F(Story, ASkipTellsTheStoryToItsCloseAndThenLogsTheCourse)
{
    // Skipping schedule 2 logs course 21 while flag 811 is unset; a missing step among those left holds nothing up.
    ASSERT_FALSE(GameObjs::player().GetGameFlag(811));
    schedule(2, {201, kUnknownStory, 202});
    const auto logged = [] { return GameLogic::Instance().isAwaiting("RespLogCourse"); };
    // Starts as true, so the check below also fails if the end never runs and stores nothing.
    bool loggedAtTheClose = true;
    int ended = 0;
    story().openUI(
        [&] {
            ++ended;
            loggedAtTheClose = logged();
        },
        StoryType::Given, 2);
    ASSERT_TRUE(shows());
    wait(0.5f);
    // The skip passes over the step without a record, closes the view and runs the end once, all
    // within this tap.
    tap("FrameBtn_055");
    EXPECT_FALSE(shows());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(loggedAtTheClose) << "the course is logged after the story has closed";
    EXPECT_TRUE(logged());
}

TEST_F(Story, AGlowingSoulLightsItsGlowAndLeavesTheBurstAsItWas)
{
    // Step 401 plays the soul's burst and swirl for 1 s; step 402 makes it glow.
    schedule(974, {401, 402});
    story().openUI([] {}, StoryType::Given, 974);
    ASSERT_TRUE(shows());
    // Looks at the first child of the named place, which must be a particle system, as the cast is
    // not checked.
    const auto emitting = [](const char* place) {
        return dynamic_cast<engine::ParticleSystem*>(named(story().view(), place)->getChildren().front().get())
            ->isEmitting();
    };
    // The burst lasts 1 s, so the glow has to start before that; later the burst would have
    // stopped by itself and the last check would say nothing.
    wait(0.5f);
    ASSERT_TRUE(emitting("PT_10"));
    ASSERT_FALSE(emitting("PT_11"));
    touchOnce();
    frames(1);
    EXPECT_TRUE(emitting("PT_11"));
    EXPECT_TRUE(emitting("PT_10")) << "the glow stops nothing";
}

TEST_F(Story, AnAnswerWhoseWordsAreMissingAsksTheQuestionAgain)
{
    // Only the first reply leads to words without a record; the second keeps its answer and serves
    // to leave the question later.
    copyStep(203, 975, [](auto& step) { step.options[0].answerText = kUnknownStory; });
    schedule(976, {975});
    story().openUI([] {}, StoryType::Given, 976);
    ASSERT_TRUE(shows());
    wait(0.5f);
    tap("Not of goblins.");
    frames(2);
    EXPECT_FALSE(shown("Not of goblins."));
    // The replies went away with the tap, and no answer came. This touch brings the question back
    // instead of moving on.
    touchOnce();
    wait(0.5f);
    ASSERT_TRUE(shows()) << "the question is still in hand";
    tap("A little.");
    frames(2);
    EXPECT_TRUE(shown("The fearless ones"));
}

TEST_F(Story, TheTwoLeadersNamesAndCardsFollowThePlayersSex)
{
    // StoryWord 15053 names the man, 15054 the woman; a player of sex 1 leads as the man.
    for (const auto& [male, own, other] : {std::tuple{true, "Draven", "Aurelia"}, {false, "Aurelia", "Draven"}}) {
        const StoryCast cast(male);
        // % takes the name of the player's own leader and ^ the other's, so for a man the text
        // becomes "Draven and Aurelia".
        EXPECT_EQ(cast.withNames("% and ^", cast.nameOf(kOwnLeader).value()), fmt::format("{} and {}", own, other));
        EXPECT_EQ(cast.cardOf(kOwnLeader), male ? "card/a.pkm" : "card/b.pkm");
        EXPECT_EQ(cast.cardOf(kOtherLeader), male ? "card/b.pkm" : "card/a.pkm");
    }
    EXPECT_EQ(StoryCast(true).cardOf(kNobody), "card/card000.pkm") << "an answer by nobody loads the card of number 0";
}

} // namespace
