/*
 * Builds small tables in memory, opens a talk box from them and reads the result back from the
 * nodes on the scene. The fixture keeps one talk record and a few words; each test changes fields
 * through it, creates the view and looks its parts up by their layout names. Lines sent to the
 * engine's log are gathered as well, because a box that lacks a record must both refuse to appear
 * and say which record it was.
 */
#include "battleview/hud/UIBattleTalk.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "tests/battleview/FieldTest.h"
#include "ui/text/Fonts.h"

using namespace engine;
using testing::ElementsAre;

// Holds one complete talk, spoken by a hero with a plain line, so that a test needs to set just
// the fields it is about.
class BattleTalks : public FieldTest {
protected:
    static constexpr int kTalk = 1;
    static constexpr int kLine = 300;
    static constexpr int kHero = 22; // one of the sample heroes with a card

    BattleTalks()
    {
        // The tables are filled before the sink is set, so the list starts without lines from the
        // setup.
        prepare();
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    // The sink captures this fixture, so it has to be taken out before the fixture goes.
    ~BattleTalks() override { engine::setLogSink({}); }

    // Empties each table before filling it, so a test can call it again midway and get the
    // starting records back, whatever it changed or removed.
    void prepare()
    {
        tables.set<TABLES::StoryWord>({});
        tables.set<TABLES::UIWord>({});
        word(15052, "The Chronicler");
        word(15053, "Lord Kael");
        word(15054, "Lady Kael");
        word(kLine, "Hold the gate.");
        tables.set<TABLES::Hero>({});
        tables.add<TABLES::Hero>(kHero).nameWord = 900;
        tables.word(900, "Corvin");
        tables.set<TABLES::BattleTalk>({});
        talk() = {.id = kTalk, .speaker = kHero, .showsPortrait = 1, .pose = {1000, 200, 500}, .text = kLine};
    }

    // Gives the same record on each call, because adding an id that is already there returns the
    // existing row. Fields set in separate calls therefore add up until prepare() runs again.
    TABLES::TBattleTalkType& talk() { return tables.add<TABLES::BattleTalk>(kTalk); }
    void word(int id, std::string_view text) { tables.add<TABLES::StoryWord>(id).text = text; }

    // Returns null, with nothing added to the scene, when the box refuses to be made. Boxes from
    // earlier calls stay on the scene until the test removes them.
    UIBattleTalk* show(
        std::uint8_t sex = 1, std::function<void()> close = [] {})
    {
        UIBattleTalk* view = UIBattleTalk::createWithParam(kTalk, "Mira", sex, std::move(close));
        if (view)
            scene->addChild(view);
        return view;
    }

    // Collects the parts of a coded text in child order, which is the order in which they are
    // read. The tests index into this list, so an extra or missing piece shifts the ones after it.
    static std::vector<Text*> piecesOf(const UIBattleTalk* view)
    {
        std::vector<Text*> pieces;
        for (Node* piece : view->root()->getChildByName("richLine")->getChildren())
            pieces.push_back(dynamic_cast<Text*>(piece));
        return pieces;
    }

    std::vector<std::string> logged;
};

TEST_F(BattleTalks, NameTheSpeakerAndShowItsCardTurnedToTheText)
{
    struct Case {
        int speaker;
        std::uint8_t sex;
        int nameText;
        const char *name, *card;
    };
    // Speaker -1 is the lord for sex 1 and the lady for sex 0, and -2 is the other of the two. A
    // name text replaces the name of the Chronicler and of a hero, but not that of -1 or -2, as
    // the row with -2 and kLine shows.
    const Case cases[] = {
        {-1, 1, 0, "Lord Kael", "card/a.pkm"},       {-1, 0, 0, "Lady Kael", "card/b.pkm"},
        {-2, 1, 0, "Lady Kael", "card/b.pkm"},       {-2, 0, kLine, "Lord Kael", "card/a.pkm"},
        {-3, 1, 0, "The Chronicler", "card/c.pkm"},  {-3, 1, kLine, "Hold the gate.", "card/c.pkm"},
        {kHero, 1, 0, "Corvin", "card/card022.pkm"}, {kHero, 0, kLine, "Hold the gate.", "card/card022.pkm"},
    };
    // The prepared pose {1000, 200, 500} is the neutral one: 500 of 1000 halves the card, 230 -
    // 200 moves it by 30 and 480 - 500 by -20.
    talk().pose = {500, 230, 480};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker);
        talk().speaker = c.speaker;
        talk().nameText = static_cast<std::uint16_t>(c.nameText);
        const UIBattleTalk* view = show(c.sex);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->text("Word_1")->getText(), c.name);

        const auto* card = view->find<ImageView>("UI_019_001_1");
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(card->shownPicture(), c.card);
        // Half the width of a 512-point card, turned round, and moved by (30, -20) from the layout's (400, 600).
        EXPECT_NEAR(card->getScaleX() * card->getContentSize().width, -256, 0.5f);
        EXPECT_NEAR(card->getScaleY() * card->getContentSize().width, 256, 0.5f);
        EXPECT_THAT(card->getPosition(), IsAt(430, 580));
        scene->removeAllChildren();
    }

    // Nobody speaks: no card, and the name plate keeps what the layout gives it.
    talk().speaker = 0;
    // The name text is still kLine from the last case, so this also shows that it is not used when
    // nobody speaks.
    const UIBattleTalk* view = show();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->find<ImageView>("UI_019_001_1")->isVisible());
    EXPECT_EQ(view->text("Word_1")->getText(), "");
}

TEST_F(BattleTalks, FillInThePlayersNamesAndTheFormForTheirSex)
{
    // Both % signs become the player's name. For sex 1 the ^ becomes word 15054, the lady.
    word(kLine, "% and %, this is ^.");
    word(kLine + 1, "Second form.");
    talk().textColour = 1;
    talk().fontSize = 31;
    UIBattleTalk* view = show(1);
    ASSERT_NE(view, nullptr);
    const Text* line = view->text("Word_3");
    EXPECT_EQ(line->getText(), "Mira and Mira, this is Lady Kael.");
    EXPECT_EQ(line->getColor(), (Color{128, 197, 227}));
    EXPECT_EQ(line->getFontSize(), 31);

    // With this set, sex 1 still reads the text itself and sex 0 reads the one with the next id,
    // 301.
    talk().textBySex = 1;
    EXPECT_EQ(show(1)->text("Word_3")->getText(), "Mira and Mira, this is Lady Kael.");
    talk().textColour = 7; // the layout's own
    line = show(0)->text("Word_3");
    EXPECT_EQ(line->getText(), "Second form.");
    EXPECT_EQ(line->getColor(), (Color{255, 243, 212}));

    // A touch anywhere closes it.
    int closed = 0;
    // Three boxes are still on the scene here; they are removed so that the tap can only reach the
    // new one.
    scene->removeAllChildren();
    view = show(1, [&closed] { ++closed; });
    tap({320, 900});
    EXPECT_EQ(closed, 1);
}

// Takes away one needed record at a time and expects no box and exactly one line that names the
// missing id.
TEST_F(BattleTalks, AreNotShownWithoutEveryRecordThatTheyNeed)
{
    struct Case {
        std::function<void()> lose;
        const char* logged;
    };
    const Case cases[] = {
        {[this] { tables.set<TABLES::BattleTalk>({}); }, "Data Error: battleTalk ID(1) is wrong!"},
        {[this] { tables.set<TABLES::Hero>({}); }, "Data Error: hero ID(22) is wrong!"},
        {[this] { talk().nameText = 777; }, "Data Error: storyWordData ID(777) is wrong!"},
        {[this] { talk().text = 778; }, "Data Error: storyWordData ID(778) is wrong!"},
        {[this] {
             // The line itself is put back, so the one story word still missing is the 15054 that
             // ^ stands for.
             tables.set<TABLES::StoryWord>({});
             word(kLine, "It is ^.");
         },
         "Data Error: storyWordData ID(15054) is wrong!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Each case starts from whole tables; otherwise the loss of an earlier case would be
        // reported in its place.
        prepare();
        c.lose();
        logged.clear();
        EXPECT_EQ(show(), nullptr);
        EXPECT_THAT(logged, ElementsAre(c.logged));
    }
}

TEST_F(BattleTalks, LayOutCodedTextsInPiecesThatWrapAtTheLastSpaceThatFits)
{
    talk().richText = 1;
    talk().fontSize = 20;
    // The codes used are \n for a break, \r, \b and \y for colours and \s with two digits for the
    // size. \q has no meaning.
    word(kLine, "\\nHold \\rthe gate\\q, \\s40friend\\s20\\n\\bAnd a word too long for one line: \\y"
                "ninetynineninetynineninetynineninetynine");
    const UIBattleTalk* view = show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text("Word_3")->getText(), "");

    const std::vector<Text*> pieces = piecesOf(view);
    // The empty sixth piece is what is left on the second line of the long word: no part of it
    // fits there, so all of it moves down.
    ASSERT_EQ(pieces.size(), 7u);
    const auto texts = [&pieces] {
        std::vector<std::string> shown;
        for (const Text* piece : pieces)
            shown.push_back(piece->getText());
        return shown;
    }();
    // An opening break moves nothing, and an unknown code is dropped with its letter.
    EXPECT_THAT(texts, ElementsAre("Hold ", "the gate", ", ", "friend", "And a word too long for one line: ", "",
                                   testing::StartsWith("ninetynine")));
    EXPECT_EQ(pieces[0]->getPositionX(), 0);
    EXPECT_EQ(pieces[3]->getPositionY(), 0);
    EXPECT_EQ(pieces[0]->getColor(), kWhite);
    EXPECT_EQ(pieces[1]->getColor(), (Color{255, 0, 0}));
    EXPECT_EQ(pieces[3]->getFontSize(), 40);
    EXPECT_EQ(pieces[4]->getColor(), (Color{128, 197, 227}));
    EXPECT_EQ(pieces[4]->getFontSize(), 20);
    // The smaller pieces sit on the line of the larger one that follows them.
    const float bottom = pieces[3]->getPositionY() - pieces[3]->getContentSize().height;
    EXPECT_NEAR(pieces[0]->getPositionY() - pieces[0]->getContentSize().height, bottom, 0.01f);
    // The second line starts 30 below the first although the first holds a piece of size 40.
    EXPECT_EQ(pieces[4]->getPositionY(), -30);
    EXPECT_EQ(pieces[5]->getPositionX(), pieces[4]->getContentSize().width);
    EXPECT_THAT(pieces[6]->getPosition(), IsAt(0, -60));
    EXPECT_EQ(pieces[6]->getColor(), (Color{255, 255, 0}));
    for (const Text* piece : pieces)
        EXPECT_LE(piece->getPositionX() + piece->getContentSize().width, 560);
}

TEST_F(BattleTalks, LeaveTheSpaceThatOpensAPieceOnTheLineItEnds)
{
    talk().richText = 1;
    talk().fontSize = 20;
    // Measures with the font and size that the box uses here, so the widths can be compared with
    // those of its pieces.
    const auto width = [](std::string_view text) { return Text::create(text, kTextFont, 20)->getContentSize().width; };
    constexpr float kLineWidth = 560;
    // Words that leave room for a space but not for the last word.
    std::string words = "Stand";
    // Each added word must leave room for one more space. At the end a space still fits, but
    // another " fast" with its space does not, and "gatekeepers" is longer than that.
    while (width(words + " fast") + width(" ") <= kLineWidth)
        words += " fast";
    word(kLine, "\\r" + words + "\\w gatekeepers");
    const UIBattleTalk* view = show();
    ASSERT_NE(view, nullptr);

    const std::vector<Text*> pieces = piecesOf(view);
    ASSERT_EQ(pieces.size(), 3u);
    // The space stays behind as a piece of its own, so the word starts the next line at x 0
    // without a gap.
    EXPECT_EQ(pieces[1]->getText(), " ");
    EXPECT_EQ(pieces[2]->getText(), "gatekeepers");
    EXPECT_THAT(pieces[2]->getPosition(), IsAt(0, -30));
}

// A count of 2 gives three shakes of 0.14 s, 0.42 s in all. The waits add up to 0.02, 0.28 and
// 0.44 s: during the first shake, after the second and after the last.
TEST_F(BattleTalks, ShakeOnceMoreThanTheirCount)
{
    talk().shakeCount = 2;
    const UIBattleTalk* view = show();
    ASSERT_NE(view, nullptr);
    Node* layout = view->root();
    const float home = layout->getPositionX();
    wait(0.02f);
    EXPECT_GT(layout->getPositionX(), home);
    wait(0.26f);
    EXPECT_EQ(layout->runningActionCount(), 1); // two shakes of 0.14 s are over
    wait(0.16f);
    EXPECT_EQ(layout->runningActionCount(), 0);
    EXPECT_NEAR(layout->getPositionX(), home, 0.01f);
}
