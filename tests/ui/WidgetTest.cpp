/*
 * Tests the text functions, rich text, input fields, guide touches and the small widgets: heads,
 * item cells, hero cards, drop-down lists and the level-up effect. A test typically puts a widget
 * into the town, sets it from a table record or by hand, runs frames or sends touches through the
 * engine's input, and then reads back texts, picture names, positions or what a callback noted.
 * Texts and Cells are two names for one fixture, so both suites have the same set-up. Records,
 * caches and bound ports are shared with the code under test, so a test adds its records before it
 * builds what reads them.
 */
#include "data/hero/LineupBuffs.h"
#include "engine/input/Events.h"
#include "engine/layout/LayoutAnimation.h"
#include "engine/platform/TextInput.h"
#include "tests/ui/PackedUi.h"
#include "ui/common/UICommon.h"
#include "ui/nodes/CommonUtility.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/text/Fonts.h"
#include "ui/text/RichTextUI.h"
#include "ui/text/TextFitting.h"
#include "ui/text/TextManager.h"
#include "ui/widgets/DropDownLists.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIAlphaButton.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIHeroCard.h"
#include "ui/widgets/UIInputEdit.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIItemCom.h"
#include "ui/widgets/UIItemComEX.h"
#include "ui/widgets/UILvUpCom.h"
#include "ui/widgets/UITypesettingScrollView.h"

using namespace engine;
using Cells = PackedUi;
using Texts = PackedUi;

namespace {

// The size is the 20 that the tests pass to the text functions, so a TextRuler made from such a
// label measures as those functions do.
Text* label(std::string_view text)
{
    return Text::create(text, kTextFont, 20);
}

/// The pictures that a node and its shown descendants show, front last.
std::vector<std::string> picturesIn(Node* node)
{
    std::vector<std::string> found;
    // A hidden node hides all beneath it, so the walk stops here even if its children are flagged
    // visible.
    if (!node->isVisible())
        return found;
    if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->shownPicture().empty())
        found.emplace_back(widget->shownPicture());
    for (Node* child : node->childrenInDrawOrder())
        std::ranges::copy(picturesIn(child), std::back_inserter(found));
    return found;
}

// Looks at direct children only, in their list order, and gives null when none fits. The
// dynamic_cast also accepts classes derived from Kind, so ask for a kind that no earlier child
// shares.
template <class Kind>
Kind* firstChild(Node* parent)
{
    for (Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<Kind*>(child))
            return found;
    return nullptr;
}

} // namespace

TEST_F(Texts, PagingEndsAndLosesNothingInEnglishOrChinese)
{
    // Each pair holds a coded text and what must be read from it. A line break leaves no character
    // behind, hence "hill,and", and the size code without a number at the end leaves none either.
    const std::pair<std::string, std::string> cases[] = {
        {"The \\yold king\\w slept under the hill,\\nand nobody dared to \\s30wake\\s20 him.\\s",
         "The old king slept under the hill,and nobody dared to wake him."},
        {"很久很久以前山下住着一位年老的国王没有人敢叫醒他", "很久很久以前山下住着一位年老的国王没有人敢叫醒他"},
    };
    for (const auto& [coded, plain] : cases) {
        std::string read;
        int pages = 0;
        // What one page hands back is the input of the next. The limit of 20 ends the loop if the
        // rest never shrinks; the comparison below then fails instead of the test hanging.
        for (std::string rest = coded; !rest.empty() && pages < 20; ++pages) {
            Node* page = make<Node>();
            rest = TextManager::setTextByRule2(page, rest, {150, 40}, kWhite, 20, kTextFont);
            for (Node* piece : page->getChildren()) {
                read += static_cast<Text*>(piece)->getText();
                EXPECT_LE(piece->getBoundingBox().right(), 150);
            }
        }
        // The pieces are joined without adding anything, so even a space lost at the end of a line
        // or page would show up here.
        EXPECT_EQ(read, plain);
        // With a single page the handing on would not have been tested at all.
        EXPECT_GT(pages, 1);
    }
}

TEST_F(Texts, APageShowsWholeWordsInTheirCodedLooksAndHandsOnTheRest)
{
    // Wide enough for two words with the space after each, plus one point against rounding; a
    // third word has to go to the next line.
    const float twoWords = TextRuler(*label("")).widthOf("word word ") + 1;
    std::vector<Text*> pieces;
    // Lays out one page, leaves its texts in pieces for the checks that follow, and returns what
    // did not fit. Each call replaces the pieces of the call before.
    const auto page = [&](std::string_view coded, Size area) {
        Node* box = make<Node>();
        const std::string rest = TextManager::setTextByRule2(box, coded, area, kWhite, 20, kTextFont);
        pieces.clear();
        for (Node* piece : box->getChildren())
            pieces.push_back(static_cast<Text*>(piece));
        return rest;
    };

    EXPECT_EQ(page("word \\qword", {400, 30}), "");
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[1]->getText(), "qword") << "a backslash before no code is dropped alone";

    // The first line is full, and the second would begin lower than the page reaches.
    EXPECT_EQ(page("\\yword word word\\b word", {twoWords, 20}), "word\\b word");
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_EQ(pieces[0]->getText(), "word word ");
    EXPECT_EQ(pieces[0]->getColor(), (Color{255, 255, 0})) << "the rest is handed on without the colour";

    // A line break goes 30 points down whatever the size; a taller piece lines up the bottoms before it.
    EXPECT_EQ(page("\\s16small\\s32big\\nnext", {400, 100}), "");
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_EQ(pieces[1]->getFontSize(), 32);
    // The pieces hang from their top left corners, so position less height is the bottom edge.
    EXPECT_FLOAT_EQ(pieces[0]->getPositionY() - pieces[0]->getContentSize().height,
                    pieces[1]->getPositionY() - pieces[1]->getContentSize().height);
    EXPECT_EQ(pieces[1]->getPositionX(), pieces[0]->getContentSize().width);
    EXPECT_EQ(pieces[2]->getPosition(), (Vec2{0, -30}));
    // The size code holds across the line break: nothing after the break sets 32 again.
    EXPECT_EQ(pieces[2]->getFontSize(), 32);
}

TEST_F(Texts, ANumberedListHangsBehindConsecutiveNumbersOnly)
{
    Node* list = make<Node>();
    TextManager::setTextByRule1(list, "1. Win 3. times over, and then win some more. 2. Rest.", 200, kWhite, 20,
                                kTextFont);
    const auto& pieces = list->getChildren();
    // Two entries, each a number and its text. The "3." does not follow 1, so it stays inside the
    // first text; the "2." does follow and opens the second entry.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[1]->getPositionX(), pieces[0]->getContentSize().width);
    // The height is that of the two texts together, with no gap between them, and the last text
    // ends at height 0.
    EXPECT_EQ(list->getContentSize().height, pieces[1]->getContentSize().height + pieces[3]->getContentSize().height);
    EXPECT_NEAR(pieces[3]->getBoundingBox().bottom(), 0, 1e-3);
}

TEST_F(Texts, LinesBreakAtSpacesOrBetweenWideCharacters)
{
    Text* text = label("");
    // Room for four wide characters and one point to spare. Six of them therefore break after the
    // fourth, where a space is put in, while "brave heroes" breaks at the space it already has.
    const float width = TextRuler(*text).widthOf("勇者勇者") + 1;
    EXPECT_EQ(autoChangeLine(text, "勇者勇者勇者", width), 2);
    EXPECT_EQ(text->getText(), "勇者勇者 勇者");
    EXPECT_EQ(autoChangeLine(text, "brave heroes", width), 2);
    EXPECT_EQ(text->getText(), "brave heroes");
    // The cut keeps the character that crosses the width: four fit, the fifth stays, and the dots
    // come after it, so the result is wider than the width given.
    autoCutOffWord(text, "勇者勇者勇者", width);
    EXPECT_EQ(text->getText(), "勇者勇者勇...");

    // Narrower than any letter: a narrow letter at the start of a line still breaks before itself, so the text opens
    // with an empty line; only a wide very first letter is let be.
    EXPECT_EQ(autoChangeLine(text, "ab", 1), 3);
    EXPECT_EQ(text->getText(), " a b");
    // The same three lines as separate strings. The empty first one is what puts the space in
    // front of " a b" above.
    EXPECT_EQ(autoDivideString(text, "ab", 1), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(autoChangeLine(text, "勇者", 1), 2);
    EXPECT_EQ(text->getText(), "勇 者");
}

TEST_F(Texts, RichTextKeepsItsNewestRowsAndSurvivesAWidthThatFitsNothing)
{
    RichTextUI* chat = addAt(town, RichTextUI::create(), {0, 0});
    chat->setContentSize({300, 40});
    chat->setMaxRows(3);
    // Four rows go into a text that keeps three, so the first must be gone. Only the last is set
    // to the right, and its edge has to meet the widget's width of 300.
    for (int line = 1; line <= 4; ++line) {
        chat->insertNewLine();
        chat->setRowAnchor(line == 4 ? ERowAnchorType::Right : ERowAnchorType::Left);
        chat->insertElement(RichItemCustom::create(0, kWhite, label(fmt::format("line {}", line))));
    }
    frames(2);
    EXPECT_FALSE(shown("line 1"));
    EXPECT_FLOAT_EQ(shown("line 4")->getWorldBox().right(), 300);
    EXPECT_NEAR(shown("line 4")->getWorldBox().bottom(), 2, 0.01);

    // No character fits into a width of 2. The layout must still come to an end, and finding the
    // second character as a text of its own shows that the string was split and placed.
    chat->setContentSize({2, 40});
    chat->insertElement(RichItemText::create(0, kWhite, "勇者", kTextFont, 20));
    frames(2);
    EXPECT_TRUE(shown("者"));
}

// Rows stand from the widget's top down; a filter of 5 shows tags 0 and 5; a node wider than the room left starts a
// row even after an empty one; a text too wide is cut at its share of the characters, its width measured whole.
TEST_F(Texts, RichTextFiltersItsRowsFromTheTopAndCutsAWideTextAtItsShare)
{
    RichTextUI* chat = addAt(town, RichTextUI::create(), {0, 0});
    chat->setContentSize({300, 400});
    for (const int tag : {0, 3, 5}) {
        chat->insertNewLine();
        chat->insertElement(RichItemCustom::create(tag, kWhite, label(fmt::format("tagged {}", tag))));
    }
    chat->showItemByTag(5);
    frames(2);
    EXPECT_TRUE(shown("tagged 0"));
    EXPECT_FALSE(shown("tagged 3"));
    // Each row takes its height plus 2. The first row thus uses its text's height plus 2 and the
    // empty row another 2, which makes the 4 in the next check.
    EXPECT_NEAR(shown("tagged 0")->getWorldBox().top(), 400, 0.01);
    // The row break before "tagged 3" is tagged 0, as the chat's are, and leaves an empty row of 2.
    EXPECT_NEAR(shown("tagged 5")->getWorldBox().top(), 400 - shown("tagged 0")->getContentSize().height - 4, 0.01);

    chat->clearAll();
    // Ten points wider than the widget, so it can share a row with nothing, not even with the
    // empty row before it.
    Layout* wide = Layout::create({310, 30});
    chat->insertNewLine();
    chat->insertElement(RichItemCustom::create(0, kWhite, wide));
    // Narrow letters first and wide ones last, so that a cut by average width falls well before
    // the place where the row is really full.
    const std::string text = "iiiiiiiiiiiiiiiiiiiiWWWWWWWWWWWWWWWWWWWW";
    chat->insertElement(RichItemText::create(0, kWhite, text, kTextFont, 20));
    frames(2);
    EXPECT_NEAR(wide->getWorldBox().top(), 400 - 2, 0.01); // below the empty row that it could not join

    // If the whole measured 400, for example, the first piece would get 40 * (1 - 100 / 400) = 30
    // characters. The result is cut down to a whole number.
    const float whole = TextRuler(*label("")).widthOf(text);
    // Nothing of it joins the wide node's row; on a row of its own 40 characters times 300 / whole stay.
    const auto share = static_cast<std::size_t>(40 * (1 - (whole - 300) / whole));
    // A text that fitted into one row would never be cut, and the checks below would prove
    // nothing.
    ASSERT_GT(whole, 300);
    std::vector<std::string> pieces;
    for (Node* node : chat->getInnerContainer()->getChildren())
        if (const auto* piece = dynamic_cast<const Text*>(node))
            pieces.emplace_back(piece->getText());
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], text.substr(0, share)); // the narrow letters leave room that the estimate does not use
    // However the rows were cut, the pieces in child order must give back the whole text.
    EXPECT_EQ(fmt::format("{}", fmt::join(pieces, "")), text);
}

// Rows are laid out by the first frame that draws the text after a change: not while it is hidden, and not by a
// frame's update alone; the width that counts is the one it has then.
TEST_F(Texts, RichTextLaysItsRowsOutWhenAFrameDrawsIt)
{
    RichTextUI* chat = addAt(town, RichTextUI::create(), {0, 0});
    chat->setContentSize({300, 400});
    chat->setVisible(false);
    chat->insertNewLine();
    chat->insertElement(RichItemCustom::create(0, kWhite, label("said while hidden")));
    frames(3);
    EXPECT_TRUE(chat->getInnerContainer()->getChildren().empty());

    // Both sizes change while the text is still hidden. The row's top at 300 instead of 400 shows
    // below that the later height was used.
    chat->setContentSize({200, 300});
    chat->setVisible(true);
    // The two halves of a frame are called one by one here, because frames would run both and hide
    // which of them lays out the rows.
    engine::director().advance(kFrame);
    EXPECT_TRUE(chat->getInnerContainer()->getChildren().empty());
    engine::director().prepareToDraw();
    ASSERT_TRUE(shown("said while hidden"));
    EXPECT_NEAR(shown("said while hidden")->getWorldBox().top(), 300, 0.01);
}

// A picture is shown as its file has it, whatever the element's colour; a text takes the colour.
TEST_F(Texts, RichTextTintsItsTextsButNotItsPictures)
{
    RichTextUI* chat = addAt(town, RichTextUI::create(), {0, 0});
    chat->setContentSize({300, 400});
    // Differs from white in colour and from full opacity in alpha, so a picture that took over
    // either one would be noticed.
    constexpr Color kFaded{255, 0, 0, 100};
    chat->insertNewLine();
    chat->insertElement(RichItemImage::create(0, kFaded, "green_edit.pkm"));
    chat->insertElement(RichItemText::create(0, kFaded, "red", kTextFont, 20));
    frames(1);
    const auto* picture = firstChild<ImageView>(chat->getInnerContainer());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getColor(), kWhite);
    EXPECT_EQ(picture->getOpacity(), 255);
    ASSERT_TRUE(shown("red"));
    EXPECT_EQ(shown("red")->getColor(), kFaded);
}

// A link takes a touch that begins on it before the screen beneath does, and tells its text when the touch ends,
// wherever that is.
TEST_F(Texts, ARichTextLinkTakesATouchThatBeginsOnItAndAnswersWhereverItEnds)
{
    int pressedBeneath = 0;
    // Fills the whole screen and counts the presses that reach it, which shows whether the link
    // let a touch through.
    Layout* beneath = addAt(town, Layout::create({640, 1136}), {0, 0}, 5);
    beneath->setTouchEnabled(true);
    beneath->addTouchEventListener([&](Widget*, TouchPhase phase) { pressedBeneath += phase == TouchPhase::Began; });

    RichTextUI* chat = addAt(town, RichTextUI::create(), {0, 0});
    chat->setContentSize({300, 400});
    RichItemText* link = RichItemText::create(0, kWhite, "Aldric", kTextFont, 20);
    link->link = "player 7";
    link->linkLineHeight = 2;
    chat->insertNewLine();
    chat->insertElement(link);
    std::vector<RichItem*> told;
    chat->addEventListenerRichText([&](RichItem* item, RichTextEventType event) {
        EXPECT_EQ(event, RichTextEventType::LinkTouched);
        told.push_back(item);
    });
    frames(1);
    ASSERT_TRUE(shown("Aldric"));

    input().touch(TouchPhase::Began, 0, shown("Aldric")->getWorldBox().centre());
    // Ends far outside the chat's 300 by 400 area; the link must answer all the same.
    input().touch(TouchPhase::Ended, 0, {500, 900});
    frames(1);
    // The listener gets the very element that was inserted, not a copy, so the pointers can be
    // compared.
    EXPECT_EQ(told, std::vector<RichItem*>{link});
    EXPECT_EQ(chat->lastLink(), "player 7");
    EXPECT_EQ(pressedBeneath, 0);

    // This touch begins off the link, so the layer beneath gets it and the link tells nothing
    // more.
    hold({500, 900}, 0);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(pressedBeneath, 1);
}

TEST_F(Texts, NamesMatchWithoutCaseAndATapIsATouchThatMovesLessThanTheDistance)
{
    EXPECT_TRUE(CommonUtility::iStrCmp("Role_ErrorRole", "role_errorrole"));
    EXPECT_FALSE(CommonUtility::iStrCmp("role", "roles"));
    EXPECT_FALSE(CommonUtility::iStrCmp("\xc3\x89", "\xc3\xa9")); // only ASCII letters fold
    EXPECT_TRUE(CommonUtility::iPrefixStrCmp("ATTACK_2", "attack"));
    EXPECT_FALSE(CommonUtility::iPrefixStrCmp("att", "attack"));
    // The first distance is the root of 9 + 15.21, about 4.92, and counts as a tap. The second is
    // exactly 5 and does not, so the limit itself is excluded.
    EXPECT_TRUE(CommonUtility::checkTwoPosCanClick({0, 0}, {3, 3.9f}, 5));
    EXPECT_FALSE(CommonUtility::checkTwoPosCanClick({0, 0}, {3, 4}, 5));
}

// Effect 3 is the file numbered "03"; starting again keeps what is alive and emits as much as a new system would.
TEST_F(Texts, AParticleSystemStartsAgainWithoutLosingItsLiveParticles)
{
    // Makes a system that emits for only 0.1 s. A wait of 0.2 s therefore sees all that it emits,
    // and none of it has died yet.
    const auto emitting = [&] {
        MyParticleSystem* system = addAt(town, MyParticleSystem::create(3), {320, 568});
        if (system)
            system->setDuration(0.1f);
        return system;
    };
    MyParticleSystem* sparks = emitting();
    ASSERT_TRUE(sparks);
    wait(0.2f); // its particles live 0.8 s at least
    const std::size_t alive = sparks->particleCount();
    ASSERT_GT(alive, 0u);

    sparks->startSystem();
    // Starts in the same frame as the restarted system, so both emit over the same steps and their
    // counts can be compared.
    const MyParticleSystem* fresh = emitting();
    wait(0.2f);
    ASSERT_GT(fresh->particleCount(), 0u);
    // No more than 0.4 s have passed since the first start and no particle lives less than 0.8 s,
    // so the old ones still count in full beside the new.
    EXPECT_EQ(sparks->particleCount(), alive + fresh->particleCount());
}

TEST_F(Texts, InputFieldsLimitAndReportWhatIsTyped)
{
    std::string entered;
    uicommon::UICommon::openInput([&](const std::string& text) { entered = text; }, 4, "Name", EditBox::InputMode::Any);
    textInput().type("Aldric");
    textInput().focused()->submit();
    EXPECT_EQ(entered, "Aldr");
    // The text from the first input is still in entered, so the empty result below proves that the
    // callback ran and was given an empty string.
    uicommon::UICommon::openInput([&](const std::string& text) { entered = text; }, 4, "Name", EditBox::InputMode::Any);
    textInput().focused()->submit(); // confirmed with nothing typed
    EXPECT_EQ(entered, "");

    // The field is 45 points wide and takes three characters. Three wide ones at size 20 need
    // about 60, so it keeps them all but cannot show them whole; after one is deleted the other
    // two fit.
    UIInputEdit* edit = addAt(town, UIInputEdit::create("", kTextFont, 20, {0, 0, 45, 30}, 3), {100, 100});
    hold({110, 110}, 0);
    // The limit counts characters and not bytes: each of the first three takes three bytes in
    // UTF-8, and only the fourth key is refused.
    for (const char* key : {"勇", "者", "啊", "!"})
        textInput().type(key);
    EXPECT_EQ(edit->getInputText(), "勇者啊");
    EXPECT_FALSE(shown("勇"));
    textInput().focused()->deleteBackward();
    EXPECT_TRUE(shown("勇者"));
}

TEST_F(Texts, AScreenHearsTheTouchesOfTheStepThatTheGuideShows)
{
    // A step that already holds its targets is still the one whose touches the guide posts.
    struct : uicontroler::GuidePort {
        int getNowNewbieGuideType() override { return 57; }
        // Zero means that no step waits for targets, so the number 57 in the event names can come
        // only from the step now shown.
        int getWaitForSetNewbieGuideType() override { return 0; }
        // A span owns nothing, so the targets are copied out for the check at the end.
        void setGuideObjects(std::span<Node* const> given) override { targets.assign(given.begin(), given.end()); }
        std::vector<Node*> targets;
    } teacher;
    uicontroler::GuidePort::bind(&teacher);

    Node* button = addAt(town, make<Node>(), {100, 100});
    std::vector<TouchPhase> heard;
    uicommon::UICommon::pointGuideAt(button, [&](TouchPhase phase) { heard.push_back(phase); });
    for (const char* phase : {"Begin", "Move", "End"})
        events().post(std::string("NewbieListener57") + phase);
    // The bare name drops the listeners of all four phases at once; the Cancel posted next must
    // reach nobody.
    uicommon::UICommon::unregisterNewBieEvent("NewbieListener57");
    events().post("NewbieListener57Cancel");
    // Must happen before teacher leaves scope. The fixture's destructor unbinds the port as well,
    // but only after this local object is gone.
    uicontroler::GuidePort::bind(nullptr);

    EXPECT_THAT(teacher.targets, testing::ElementsAre(button));
    EXPECT_THAT(heard, testing::ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

// A screen may listen for some of a step's touches only; the others pass it by.
TEST_F(Texts, AGuideStepsTouchWithoutAListenerIsHeardByNoOne)
{
    std::vector<std::string> heard;
    // Captures the phase pointer by value, since the parameter is gone when the listener runs;
    // heard is captured by reference and outlives the listeners, which are removed below.
    const auto note = [&](const char* phase) { return [&heard, phase] { heard.emplace_back(phase); }; };
    // The two empty arguments are for the move and the end, and posting those must simply do
    // nothing.
    uicommon::UICommon::registerNewBieEvent("NewbieListener9", note("Begin"), {}, {}, note("Cancel"));
    for (const char* phase : {"Begin", "End", "Move", "Cancel"})
        events().post(std::string("NewbieListener9") + phase);
    uicommon::UICommon::unregisterNewBieEvent("NewbieListener9");
    events().post("NewbieListener9Begin");
    EXPECT_THAT(heard, testing::ElementsAre("Begin", "Cancel"));
}

TEST_F(Cells, AnItemListsEveryAttributeThatItOrItsMagicHas)
{
    auto& sword = tables.add<TABLES::Item>(1999);
    sword.bonus.physicDef = 4;
    sword.bonus.physicPierce = 7;
    tables.add<TABLES::EquipMagic>(1999).growth.strength = 2;
    // Strength is listed because the magic has it, but the value is the item's own and so 0. The
    // order of the lines is fixed and does not follow the order in which the fields were set.
    EXPECT_EQ(uicommon::UICommon::getEquipInfo(1999), "Strength +0\nArmour piercing +7\nArmour +4\n");
}

// A buff's four property kinds each name a word, or none (kind 11); a skill's target number above 5 names a major
// resist; an aura grows with the two levels, a friendship does not; a battle buff lists every attribute it changes.
TEST_F(Cells, ABuffListsAWordForEachKindOfPropertyItRaises)
{
    using uicommon::UICommon;
    using Source = Buff_Ability::Source;
    auto& buff = tables.add<TABLES::BuffData>(9001);
    buff.baseValue = 30;
    buff.valuePerLevel = 2;
    buff.firstProperty = 1;
    buff.secondProperty = 11;
    buff.replaces = 24;
    buff.fourthProperty = 31;
    tables.add<TABLES::BuffData>(9002).firstProperty = 2;
    // Kept as a reference and changed once more near the end, after another skill was added, so
    // records must stay where they are when a table grows.
    auto& skill = tables.add<TABLES::SkillData>(9100);
    skill.targetRule = 7;
    skill.buffs[0].id = 9001;
    skill.buffs[1].id = 9999; // no such buff
    skill.linkedSkill = 9200;
    tables.add<TABLES::SkillData>(9200).buffs[0].id = 9002;
    tables.add<TABLES::Friendly>(90).skill = 9100;

    // The three words belong to the kinds 1, 24 and 31; kind 11 gives no line. The target is the
    // skill's rule 7 less 5, which is 2. Buff 9999 has no record and adds nothing.
    const auto lines = [](Source source, int value) {
        return std::vector<Buff_Ability>{
            {.source = source, .secondTarget = 2, .word = 308, .value = value},
            {.source = source, .secondTarget = 2, .word = 332, .value = value},
            {.source = source, .secondTarget = 2, .word = 331, .value = value},
        };
    };
    EXPECT_EQ(UICommon::friendBuffIDToToBuffAbility(90), lines(Source::Friendship, 30));
    EXPECT_TRUE(UICommon::friendBuffIDToToBuffAbility(91).empty());

    AuraInfo aura;
    aura.skill.Init(TABLES::SkillData::find(9100), nullptr, 3, SkillKindIndex::Super);
    aura.skill.RecalBasicProp(2);
    aura.skill.RecalPerformParam(0, 0, 0, 0);
    // The base of 30 plus 2 for each of the five levels: 3 given to Init and 2 given to
    // RecalBasicProp. The friendship above stays at the plain 30.
    EXPECT_EQ(UICommon::AuraInfoToBuffAbility(aura), lines(Source::AuraOrBattlefield, 30 + 2 * 5));
    aura.skill.useLinkedSkill(); // the variant's own buff, of kind 2
    ASSERT_EQ(UICommon::AuraInfoToBuffAbility(aura).size(), 1u);
    EXPECT_EQ(UICommon::AuraInfoToBuffAbility(aura)[0].word, 309);
    // Init runs again because the skill has already changed to its variant; it has to start from
    // record 9100 with the new link before it can change once more.
    skill.linkedSkill = 9300; // a variant without a record lists nothing
    aura.skill.Init(TABLES::SkillData::find(9100), nullptr, 3, SkillKindIndex::Super);
    aura.skill.RecalPerformParam(0, 0, 0, 0);
    aura.skill.useLinkedSkill();
    EXPECT_TRUE(UICommon::AuraInfoToBuffAbility(aura).empty());

    auto& battle = tables.add<TABLES::BattleBuff>(77);
    battle.firstCondition = 3;
    battle.secondCondition = 8;
    // Mode 1 marks the lines as per mille and passes the values on unchanged. The second target
    // comes from condition 8 less 5, and the first keeps its 3.
    battle.mode = 1;
    battle.bonus.physicDef = 1100;
    battle.bonus.attackInterval = 1200;
    EXPECT_EQ(UICommon::getBattleBuffAbility(77),
              (std::vector<Buff_Ability>{
                  {.secondTarget = 3, .firstTarget = 3, .word = 314, .perMille = true, .value = 1100},
                  {.secondTarget = 3, .firstTarget = 3, .word = 332, .perMille = true, .value = 1200},
              }));
}

TEST_F(Cells, ALayoutLoadedForGoodKeepsItsTexturesWhenItsSheetsAreUnloaded)
{
    using uicommon::UICommon;
    UICommon::getInstance()->advanceLoadNerverRelease("GUI/UI_Shared/ItemGrid.ExportJson");
    // Weak, so that the test itself does not keep the texture alive and the checks below see only
    // what others hold.
    const Weak<Texture> icons = SpriteFrame::fromSheet("iicon0000.pkm").texture.get();
    UICommon::removedPlistSpriteFrameCacheByName("GUI/ItemPicBox/ItemPicBox%d.plist");
    // The frame has left the cache while its texture lives on: the layout that was loaded for good
    // still uses it, so removeUnused has to pass it over.
    EXPECT_FALSE(SpriteFrameCache::instance().find("iicon0000.pkm"));
    frames(1);
    TextureCache::instance().removeUnused();
    EXPECT_TRUE(icons);
    // Destroying the instance gives up the layouts it kept. Only after that can a second
    // removeUnused free the texture.
    UICommon::destroyInstance();
    TextureCache::instance().removeUnused();
    EXPECT_FALSE(icons);
}

TEST_F(Cells, GroupedPicturesFollowTheirComponentFromAnotherParent)
{
    Node* layer = addAt(town, make<Node>(), {0, 0});
    auto* outer = make<UISpecialCom>();
    outer->initEx(layer, 2);
    auto* inner = make<UISpecialCom>();
    // The inner component hangs on another component, not on a node, yet its pictures go straight
    // into the outer one's layer. Moving or hiding either component therefore has to be passed on
    // to each picture.
    inner->initEx(outer, 0);
    Node* picture = inner->addMyChildren(make<Node>(), {5, 5}, 3);
    Node* mark = inner->addMyChildren(make<Node>(), {0, 0}, 4);
    // A picture's own flag is true when it is added, whatever the picture showed: only setChildVisible hides it.
    Node* built = make<Node>();
    built->setVisible(false);
    inner->addMyChildren(built, {0, 0}, 5);
    EXPECT_EQ(picture->getParent(), layer);
    EXPECT_EQ(picture->getLocalZOrder(), 33);

    inner->setPosition({10, 0});
    outer->setPosition({100, 200});
    // The offsets add up along the chain: 100 + 10 + 5 across and 200 + 0 + 5 up.
    EXPECT_EQ(picture->getPosition(), Vec2(115, 205));
    // This flag belongs to the picture alone. Hiding and showing the outer component must not
    // bring the mark back, though it does show the others.
    inner->setChildVisible(mark, false);
    outer->setVisibleEX(false);
    outer->setVisibleEX(true);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_TRUE(built->isVisible());
    EXPECT_FALSE(mark->isVisible());
    // Purging the outer component also removes the pictures of the one nested in it.
    outer->purge();
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(Cells, EntriesFlowFromTheTopRightCorner)
{
    auto* view = UITypesettingScrollView::create();
    view->setContentSize({250, 300});
    view->setDirection(ScrollView::Direction::Vertical);
    for (int i = 0; i < 3; ++i)
        view->addChild(Layout::create({100, 50}));
    view->typesetChildren();
    const auto& entries = view->getChildren();
    // The first entry stands at x 250 - 100 and y 300 - 50. The second goes to its left at 50; a
    // third would begin at -50, so it starts a new row 50 lower.
    EXPECT_EQ(entries[0]->getPosition(), Vec2(150, 250));
    EXPECT_EQ(entries[1]->getPosition(), Vec2(50, 250));
    EXPECT_EQ(entries[2]->getPosition(), Vec2(150, 200));

    // A child wider than the layout has a row of its own; the next starts another at the right edge.
    auto* rows = UITypesettingScrollView::create();
    rows->setContentSize({250, 300});
    rows->setDirection(ScrollView::Direction::Vertical);
    for (const Size size : {Size(100, 50), Size(300, 40), Size(100, 50)})
        rows->addChild(Layout::create(size));
    rows->typesetChildren();
    // The tops step down by each row's own height: 300 - 50 = 250, then 250 - 40 = 210, then 210 -
    // 50 = 160. The wide child keeps its right edge at 250 and so begins at 250 - 300 = -50.
    EXPECT_EQ(rows->getChildren()[0]->getPosition(), Vec2(150, 250));
    EXPECT_EQ(rows->getChildren()[1]->getPosition(), Vec2(-50, 210));
    EXPECT_EQ(rows->getChildren()[2]->getPosition(), Vec2(150, 160));

    // Columns that are both lower and narrower than the view start at its top, where they stand in the layout.
    auto* columns = UITypesettingScrollView::create();
    columns->setContentSize({250, 300});
    columns->setDirection(ScrollView::Direction::Horizontal);
    // Lower than the view, so the container's own top would give y = 100 - 50 = 50. The expected
    // 250 is counted from the view's top at 300, and columns begin at the left.
    columns->getInnerContainer()->setContentSize({100, 100});
    columns->addChild(Layout::create({100, 50}));
    columns->typesetChildren();
    EXPECT_EQ(columns->getChildren()[0]->getPosition(), Vec2(0, 250));
}

TEST_F(Cells, AnAlphaButtonTakesNoTouchOnItsTransparentCorner)
{
    manager::MyPicManager::checkAddImagePicture("Button_054.pkm");
    UIAlphaButton* button = addAt(town, UIAlphaButton::create(), {100, 100});
    button->loadNormalTexture("Button_054.pkm", PictureSource::Sheet);
    EXPECT_TRUE(button->getIsTouch({100, 100}));
    EXPECT_FALSE(button->getIsTouch({80, 80}));

    // A finger that moves is told of only over the picture's opaque part.
    std::vector<TouchPhase> told;
    button->addTouchEventListener([&](Widget*, TouchPhase phase) { told.push_back(phase); });
    const Vec2 middle = button->getWorldBox().centre();
    // One point inside the box, so a plain test of the rectangle would accept it; the picture's
    // transparency alone rejects it.
    const Vec2 corner = button->getWorldBox().origin + Vec2(1, 1);
    ASSERT_FALSE(button->getIsTouch(corner));
    input().touch(TouchPhase::Began, 0, middle);
    input().touch(TouchPhase::Moved, 0, middle + Vec2(2, 2));
    input().touch(TouchPhase::Moved, 0, corner);
    input().touch(TouchPhase::Ended, 0, corner);
    // The move onto the transparent corner is not told, and a finger lifted there counts as
    // cancelled, so no tap comes of it.
    EXPECT_EQ(told, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled}));
}

TEST_F(Cells, DropDownListsReportTheChosenRowAndClose)
{
    // Both lists write to the same vector, so the result shows the order of the choices and that
    // each was told once. Rows count from 0.
    std::vector<int> chosen;
    auto* plain =
        addAt(town, CustomDropDownListBox::DropDownList::createWithParam(label("Pick"), {220, 50}), {30, 900});
    auto* framed = addAt(town, UIDownList::createUI(label("Choose"), {220, 50}), {340, 900});
    plain->setTouchEvent([&](int row) { chosen.push_back(row); });
    framed->setTouchItemEvent([&](int row) { chosen.push_back(row); });
    for (int row = 0; row < 6; ++row) {
        plain->addItem(label(fmt::format("Level {}", row)));
        framed->addItem(label(fmt::format("Board {}", row)));
    }
    EXPECT_EQ(framed->getSelectedString(), "Board 0");
    tap("Pick");
    hold({400, 925}, 0);
    shot("drop-downs");
    tap("Level 2");
    tap("Board 3");
    EXPECT_EQ(chosen, (std::vector{2, 3}));
    EXPECT_EQ(plain->getSelectedString(), "Level 2");
    EXPECT_FALSE(shown("Board 4"));
}

TEST_F(Cells, HeadsAndItemsShowWhatTheirRecordsSay)
{
    UIHeadCom* head = addAt(town, UIHeadCom::create(), {20, 900});
    head->setHeadAndGridByHeroID(EUIStarType::Purple, 12, 4, 4, 1);
    head->setLevel(12);
    EXPECT_EQ(shown("Star3")->shownPicture(), "UI_000_013.pkm");
    EXPECT_EQ(shown("Star3")->getPositionX(), 77);
    EXPECT_FALSE(shown("Star5"));

    for (int i = 0; i < 3; ++i) {
        // The light kinds put their pictures into the node they are given, so the town itself
        // becomes the parent and addAt is not used.
        UIHeadComEX* light = UIHeadComEX::create(town, static_cast<EUIHeadComScaleKind>(i), 0);
        light->setHeadAndStepLvByHeroID(1, 2 + 3 * i, 1 + 2 * i);
        light->setLevel(30);
        light->setIsGray(i == 2);
        light->setPosition({170 + 150 * i, 900});
    }
    const int items[] = {706, TABLES::Hero::find(12)->soulStoneItem, 1098, 1999};
    // One column per item, and the counter doubles as the owned number, the star count and the
    // equip status, so each cell shows another state. The "2/5" looked for below comes from the
    // third.
    for (int i = 0; i < 4; ++i) {
        UIItemCom* cell = addAt(town, UIItemCom::create(), {30 + 150 * i, 750});
        cell->setByItemID(items[i]);
        cell->setNumAndAmount(i, 5);
        cell->setStarCount(i);
        UIItemComEX* light = UIItemComEX::create(town, EUIItemScaleKind::Normal, 0);
        light->setByItemID(items[i]);
        light->setBtnAndWordVisible(i == 1, true);
        light->setPosition({20 + 150 * i, 580});

        UIEquipCom* slot = UIEquipCom::create(town, 1, 0);
        slot->setScaleEX(1);
        slot->setByItemID(31);
        slot->setEquipStatus(static_cast<EHeroEquipStatus>(i), true);
        slot->setEquipPlus(EEquipPlusType::Green, i < 2);
        slot->setEnchantStar(i);
        slot->setPosition({20 + 150 * i, 420});
    }
    EXPECT_TRUE(shown("2/5"));
    UIItem* enchanted = addAt(town, UIItem::create(), {40, 260});
    enchanted->setItemByItemID(31);
    enchanted->setEmptyStarCount(5);
    enchanted->playStarCount(1, 3);
    addAt(town, UILvUpCom::create(), {240, 230});
    wait(1);
    shot("cells");

    int taps = 0;
    town->addChild(UIHeroCard::create(12, [&] { ++taps; }), 1000);
    shot("hero-card");
    hold({320, 100}, 0);
    EXPECT_EQ(taps, 1);
}

TEST_F(Cells, HeadsLoadAnElementOrAFrameOnlyWhenItChanges)
{
    UIHeadCom* head = addAt(town, UIHeadCom::create(), {20, 900});
    head->setProperty(3);
    Widget* element = shown("Sort", head);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->shownPicture(), "UI_002_100_3.pkm");
    // Hidden by hand as a trace: loading an element makes it visible, so a picture that stays
    // hidden was not loaded again.
    element->setVisible(false);
    head->setProperty(3);
    EXPECT_FALSE(element->isVisible()) << "the same element is not loaded again";
    head->setProperty(9);
    head->setProperty(4);
    EXPECT_TRUE(element->isVisible());
    EXPECT_EQ(element->shownPicture(), "UI_002_100_4.pkm");

    head->setStarCount(3);
    // A count of 6 is not taken, and the three stars set before stay as they were.
    head->setStarCount(6);
    EXPECT_TRUE(shown("Star3", head));
    EXPECT_FALSE(shown("Star4", head));
    head->setLevel(0);
    EXPECT_FALSE(shown("Word", head));
    head->setLevel(12);
    EXPECT_TRUE(shown("12", head));
    // A hero without a record gets the fallback head, frame 1, element 0 and no stars; the step
    // and stars given with it are not used.
    head->setHeadAndStepLvByHeroID(999999, 5, 3);
    EXPECT_EQ(shown("Head", head)->shownPicture(), "hicon0000.pkm");
    EXPECT_EQ(shown("Grid", head)->shownPicture(), "UI_007_001.pkm");
    EXPECT_EQ(shown("Sort", head)->shownPicture(), "UI_002_100_0.pkm");
    EXPECT_FALSE(shown("Star1", head));

    // The light head's pictures lie in the list's node, beside those of the other heads.
    Node* list = addAt(town, make<Node>(), {0, 0});
    // Finds a picture by the start of its file name, because the number after it changes. The
    // pointers are fetched once and kept, since the same nodes are reloaded later.
    const auto picture = [list](std::string_view prefix) -> ImageView* {
        for (Node* child : list->getChildren())
            if (auto* image = dynamic_cast<ImageView*>(child); image && image->shownPicture().starts_with(prefix))
                return image;
        return nullptr;
    };
    UIHeadComEX* light = UIHeadComEX::create(list, EUIHeadComScaleKind::Normal, 0);
    ImageView* frame = picture("UI_007_");
    ImageView* icon = picture("UI_002_100_");
    ASSERT_TRUE(frame && icon);
    EXPECT_EQ(frame->shownPicture(), "UI_007_002.pkm");
    EXPECT_FALSE(icon->isVisible());
    light->setProperty(-1);
    EXPECT_FALSE(icon->isVisible());
    // The head is drawn into a 100-point square whatever its picture's size, nine-sliced.
    ImageView* face = picture("hicon");
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->isScale9Enabled());
    EXPECT_EQ(face->getCapInsets(), Rect({0, 100}, {1, 60}));
    EXPECT_EQ(face->getContentSize(), Size(100, 100));
    light->setGrid(3);
    EXPECT_EQ(frame->shownPicture(), "UI_007_003.pkm");
    // Changes the picture without the head's knowledge. The head still counts 3 as loaded, so the
    // next call leaves frame 1 in place.
    manager::MyPicManager::loadToImageView(frame, manager::EPicType::HeadFrame, 1);
    light->setGrid(3);
    EXPECT_EQ(frame->shownPicture(), "UI_007_001.pkm") << "the same frame is not loaded again";

    // Unlike the hero head above, which falls back to default pictures, this call leaves all as it
    // was: the frame is still the 1 loaded by hand and not 6.
    light->setHeadAndStepLvByID(EHeadComType::Npc, 999999, 6, 1);
    EXPECT_EQ(frame->shownPicture(), "UI_007_001.pkm") << "an unknown monster changes nothing";
    light->setHeadAndStepLvByID(static_cast<EHeadComType>(2), 1, 5, 2);
    EXPECT_EQ(frame->shownPicture(), "UI_007_005.pkm");
    EXPECT_TRUE(picture("hicon0001"));
    EXPECT_FALSE(icon->isVisible()) << "a kind of neither table sets only the frame and the stars";
    // Stars that are not lit may stay in the list as hidden pictures, so only visible ones are
    // counted.
    const auto starsShown = std::ranges::count_if(list->getChildren(), [](Node* child) {
        auto* image = dynamic_cast<ImageView*>(child);
        return image && image->isVisible() && image->shownPicture() == "UI_000_003_6.pkm";
    });
    EXPECT_EQ(starsShown, 2);
}

TEST_F(Cells, AHeroCardTakesATapAnywhereButNotADrag)
{
    int behind = 0;
    // Covers the screen just below the cards, which go in at 1000, and counts each tap that gets
    // past them.
    Widget* under = addAt(town, Widget::create(), {320, 568}, 999);
    under->setContentSize({640, 1136});
    onTap(under, [&] { ++behind; });

    // Each phase gets a frame of its own, so the card sees the press, the move and the release one
    // after another.
    const auto drag = [](Vec2 from, Vec2 to) {
        input().touch(TouchPhase::Began, 0, from);
        frames(1);
        input().touch(TouchPhase::Moved, 0, to);
        frames(1);
        input().touch(TouchPhase::Ended, 0, to);
        frames(1);
    };
    int taps = 0;
    UIHeroCard* card = UIHeroCard::create(12, [&] { ++taps; });
    town->addChild(card, 1000);
    // 49 points still make a tap and 50 already make a drag, so the limit is excluded. The drag is
    // swallowed too: nothing reaches the widget behind.
    drag({100, 500}, {149, 500});
    EXPECT_EQ(taps, 1);
    drag({100, 500}, {150, 500});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(behind, 0);

    // Without a callback its touch layer takes nothing, but the card still takes what falls on the card itself, as the
    // hero page's small card does, which the page gives its own callback.
    card->removeFromParent();
    UIHeroCard* small = UIHeroCard::create(12);
    small->setScale(0.5f);
    town->addChild(small, 1000);
    // This point lies on the halved card, which takes the touch though it has no callback. The
    // second point lies beside the card and reaches the widget behind.
    hold({100, 100}, 0);
    EXPECT_EQ(behind, 0);
    hold({500, 900}, 0);
    EXPECT_EQ(behind, 1);
}

TEST_F(Cells, AHeroCardsFrameFadesAloneAndWithinBounds)
{
    UIHeroCard* card = UIHeroCard::create(12);
    town->addChild(card, 1000);
    const auto* picture = card->find("ScrollView/Card")->getChildren().at(0).get();
    // Values outside 0 to 255 are held at the nearer end: 300 becomes 255 and -20 becomes 0. The
    // hero's picture must stay at 255 throughout, so the fade goes to the five frame pieces and
    // not to a common parent.
    for (const auto& [asked, got] : {std::pair{0, 0}, {120, 120}, {300, 255}, {-20, 0}}) {
        card->setBackGroundOpacity(asked);
        for (int piece = 1; piece <= 5; ++piece)
            EXPECT_EQ(int{card->find(fmt::format("UI_000_049_{}", piece))->getOpacity()}, got) << asked;
        EXPECT_EQ(int{picture->getOpacity()}, 255);
        EXPECT_TRUE(picture->isVisible());
    }
    EXPECT_EQ(card->root()->getLocalZOrder(), -1);
    EXPECT_FALSE(card->root()->isTouchEnabled());
}

TEST_F(Cells, ItemCellsFollowTheDisplayRule)
{
    struct Case {
        int kind;
        std::vector<std::string> shows; // frame, picture and mark, in the cell's order
    };
    // The picture number 42 and the quality 3 return in the file names as 0042 and 003. Kinds 3
    // and 11 take a head picture instead of an item picture, and only kinds 2 and 3 have a mark
    // and the frame that goes with it.
    const Case cases[] = {
        {2, {"iicon0042.pkm", "UI_014_003.pkm", "UI_015_002.pkm"}},
        {3, {"hicon0042.pkm", "UI_014_003.pkm", "UI_015_001.pkm"}},
        {11, {"hicon0042.pkm", "UI_008_003.pkm"}},
        {5, {"iicon0042.pkm", "UI_008_003.pkm"}},
    };
    const auto cellPictures = [](Node* cell) {
        std::vector<std::string> shown = picturesIn(cell);
        // The plain picture stands where a cell has nothing of its own to show, so it is left out
        // of the comparison.
        std::erase_if(shown, [](const std::string& name) { return name == kPlainPicture; });
        return shown;
    };
    for (const Case& c : cases) {
        auto& record = tables.add<TABLES::Item>(1990 + c.kind);
        record.kind = static_cast<TABLES::ItemKind>(c.kind);
        record.quality = 3;
        record.picture = 42;

        UIItemCom* cell = addAt(town, UIItemCom::create(), {30, 750});
        cell->setByItemID(1990 + c.kind);
        EXPECT_EQ(cellPictures(cell), c.shows) << "kind " << c.kind;
        const Size size = cell->getContentSize();
        // Changing the grid to the whole kind may alter neither the pictures nor the size of the
        // cell.
        cell->setGridKind(UIItemCom::EItemGridType::Whole, 0);
        EXPECT_EQ(cellPictures(cell), c.shows) << "kind " << c.kind;
        EXPECT_EQ(cell->getContentSize(), size);

        // A fresh parent for each case, as the light cell puts its pictures there and those of
        // earlier cases would be counted too.
        Node* parent = addAt(town, make<Node>(), {0, 0});
        UIItemComEX::create(parent, EUIItemScaleKind::Normal, 0)->setByItemID(1990 + c.kind);
        EXPECT_EQ(cellPictures(parent), c.shows) << "light, kind " << c.kind;
    }

    UIItemCom* unknown = addAt(town, UIItemCom::create(), {30, 750});
    // No item has this number, so the cell falls back to picture 0 and frame 1 and shows no mark.
    unknown->setByItemID(1);
    EXPECT_EQ(cellPictures(unknown), (std::vector<std::string>{"hicon0000.pkm", "UI_008_001.pkm"}));
}

TEST_F(Cells, ItemCellsCountWhatIsOwnedOutOfWhatIsNeeded)
{
    UIItemCom* cell = addAt(town, UIItemCom::create(), {30, 750});
    Node* parent = addAt(town, make<Node>(), {0, 0});
    UIItemComEX* light = UIItemComEX::create(parent, EUIItemScaleKind::Normal, 0);
    UIItem* grid = addAt(town, UIItem::create(), {300, 750});
    // Owning nothing shows the needed amount alone. A negative count does the same in both item
    // cells, but the grid cell writes it out as "-1/5".
    for (const auto& [owned, amount, text] : {std::tuple{0, 5, "5"}, {3, 5, "3/5"}, {-1, 5, "5"}}) {
        cell->setNumAndAmount(owned, amount);
        light->setNumAndAmount(owned, amount);
        grid->setNumAndAmount(owned, amount);
        EXPECT_TRUE(shown(text, cell)) << text;
        EXPECT_TRUE(shown(text, parent)) << text;
        EXPECT_EQ(grid->text("Word")->getText(), owned < 0 ? "-1/5" : text); // hidden until the screen shows it
    }
}

TEST_F(Cells, ALightItemCellIsBuiltByItsScaleAndShrinksUnderAFinger)
{
    Node* parent = addAt(town, make<Node>(), {0, 0});
    // A scale kind without a size of its own: until setScaleEX is called there is nothing to show,
    // so the item set here leaves no picture and has to be set again afterwards.
    UIItemComEX* cell = UIItemComEX::create(parent, EUIItemScaleKind{4}, 0);
    cell->setByItemID(706);
    EXPECT_THAT(picturesIn(parent), testing::IsEmpty());

    int taps = 0;
    cell->setScaleEX(0.47f);
    cell->setTouchItemEvent([&](int) { ++taps; });
    cell->setTouchScale(true);
    cell->setByItemID(706);
    cell->setPositionEX({200, 600});
    EXPECT_THAT(picturesIn(parent), testing::Contains("UI_015_001.pkm")); // a soul stone

    // The picture (z 3) and the frame (z 4).
    const auto scales = [parent] {
        // Picks the two by their z order, because the cell's other pictures in the same parent
        // need not shrink with them.
        std::vector<float> found;
        for (Node* picture : parent->getChildren())
            if (picture->getLocalZOrder() == 3 || picture->getLocalZOrder() == 4)
                found.push_back(picture->getScale());
        return found;
    };
    using testing::ElementsAre;
    using testing::FloatEq;
    EXPECT_THAT(scales(), ElementsAre(FloatEq(0.47f), FloatEq(0.47f)));
    const Vec2 centre = cell->touchArea()->getWorldBox().centre();
    input().touch(TouchPhase::Began, 0, centre);
    frames(1);
    // The press multiplies the cell's own scale by 0.95, giving about 0.4465, and the release
    // restores 0.47 instead of 1.
    EXPECT_THAT(scales(), ElementsAre(FloatEq(0.95f * 0.47f), FloatEq(0.95f * 0.47f)));
    input().touch(TouchPhase::Ended, 0, centre);
    frames(1);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(scales(), ElementsAre(FloatEq(0.47f), FloatEq(0.47f)));

    // The callback given last decides, even an empty one.
    cell->setTouchItemTypeEvent({});
    // The empty callback also replaces the one set through the other setter, and without any the
    // area lets touches pass.
    EXPECT_FALSE(cell->touchArea()->isTouchEnabled());
}

TEST_F(Cells, DropDownRowsHangAndScrollByTheirCount)
{
    auto* plain =
        addAt(town, CustomDropDownListBox::DropDownList::createWithParam(label("Pick"), {220, 40}), {30, 900});
    std::vector<Text*> levels;
    for (int row = 0; row < 3; ++row)
        plain->addItem(levels.emplace_back(label(fmt::format("Level {}", row))));
    // The box is 40 high and each row overlaps the one above by 7, which makes a step of 33; the
    // third row is at -3 * 33 = -99.
    EXPECT_FLOAT_EQ(levels[2]->getParent()->getPositionY(), -99); // rows overlap by 7

    // Rows are 80 high. Five need 400 and are shown whole; six need 480 but only 440 are shown, so
    // the last 40 must be scrolled to. The panel is 32 higher than the part shown.
    for (const auto& [rows, panelHeight, shownHeight] : {std::tuple{5, 432.f, 400.f}, {6, 472.f, 440.f}}) {
        auto* framed = addAt(town, UIDownList::createUI(label("Choose"), {220, 50}), {340, 900});
        for (int row = 0; row < rows; ++row)
            framed->addItem(label(fmt::format("Board {}", row)));
        const auto* panel = firstChild<Layout>(framed);
        auto* scroll = firstChild<ScrollView>(const_cast<Layout*>(panel));
        ASSERT_TRUE(panel && scroll);
        EXPECT_EQ(panel->getContentSize(), Size(280, panelHeight)) << rows;
        EXPECT_EQ(scroll->getContentSize(), Size(280, shownHeight)) << rows;
        EXPECT_EQ(scroll->getInnerContainerSize(), Size(280, 80.f * rows)) << rows;
        EXPECT_GT(panel->getLocalZOrder(), firstChild<Text>(framed)->getLocalZOrder())
            << "the rows hang over the label";
        // The next round puts its list in the same place, so this one has to leave first.
        framed->removeFromParent();
    }
}

TEST_F(Cells, ADropDownClosesAndShowsTheChoiceBeforeItReports)
{
    auto* framed = addAt(town, UIDownList::createUI(label("Choose"), {220, 50}), {340, 900});
    std::vector<bool> opened;
    framed->setTouchDownListEvent([&](bool open) { opened.push_back(open); });
    tap("Choose");
    EXPECT_THAT(opened, testing::IsEmpty()); // nothing to open yet

    // Declared before the callback that captures it by reference, and filled in before the first
    // tap that can call it.
    Text* shownLabel = nullptr;
    std::vector<std::string> seen;
    for (int row = 0; row < 3; ++row)
        framed->addItem(label(fmt::format("Board {}", row)));
    shownLabel = firstChild<Text>(framed);
    // Notes the state at the very moment of the report. "Board 1" serves as the sign of an open
    // list because it is not chosen, so its text can stand only in a row.
    framed->setTouchItemEvent([&](int row) {
        seen.push_back(fmt::format("{} {} {}", row, shownLabel->getText(), shown("Board 1") ? "open" : "closed"));
    });
    tap("Choose");
    tap("Board 2");
    EXPECT_THAT(seen, testing::ElementsAre("2 Board 2 closed"));
    const Vec2 labelAt = shownLabel->getWorldBox().centre();
    hold(labelAt, 0);
    EXPECT_TRUE(shown("Board 1"));
    hold(labelAt, 0);
    EXPECT_FALSE(shown("Board 1"));
    // The first true is the tap before the choice and the second the touch on the label; the false
    // is the second touch. Closing by a choice is not told here, only through the item callback.
    EXPECT_THAT(opened, testing::ElementsAre(true, true, false));
}

TEST_F(Cells, ADropDownOpensOnlyWhereItCanBeSeenAndIgnoresAnIndexWithoutARow)
{
    // A page hidden under another screen keeps its lists; a touch where one lies must not open its rows unseen.
    Node* page = addAt(town, make<Node>(), {0, 0});
    auto* plain =
        addAt(page, CustomDropDownListBox::DropDownList::createWithParam(label("Pick"), {220, 50}), {30, 900});
    for (int row = 0; row < 3; ++row)
        plain->addItem(label(fmt::format("Level {}", row)));
    // Taken while the page is shown, and used for both touches, so that only the page's visibility
    // differs between them.
    const Vec2 labelAt = plain->getWorldBox().centre();
    page->setVisible(false);
    hold(labelAt, 0);
    EXPECT_FALSE(plain->isMainMenuVisible());
    page->setVisible(true);
    hold(labelAt, 0);
    EXPECT_TRUE(plain->isMainMenuVisible());

    plain->setSelectedIndex(2);
    // Just outside the valid 0 to 2 on either side. Such an index is ignored and the earlier
    // choice stays, text included.
    for (const int index : {-1, 3}) {
        plain->setSelectedIndex(index);
        EXPECT_EQ(plain->getSelectedIndex(), 2) << index;
        EXPECT_EQ(plain->getSelectedString(), "Level 2") << index;
    }
}

TEST_F(Cells, TheLevelUpEffectRestartsItsClipAndItsSparks)
{
    using Clip = UILvUpCom::ELvUpActionType;
    UILvUpCom* effect = addAt(town, UILvUpCom::create(), {240, 230});
    auto* sparks = firstChild<MyParticleSystem>(effect);
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->getPosition(), Vec2(80, 0));
    EXPECT_FALSE(effect->root()->isTouchEnabled()); // a hero's cell under it still takes the finger

    LayoutAnimation* loop = dynamic_cast<LayoutRoot*>(effect->root())->findAnimation("Loop");
    LayoutAnimation* appear = dynamic_cast<LayoutRoot*>(effect->root())->findAnimation("Appear");
    // The first round meets the loop that plays from creation on, and the second the one that play
    // started. Both must jump back to 0 even though the clip is already running.
    for (int round = 0; round < 2; ++round) {
        wait(0.5f);
        EXPECT_GT(loop->getCurrentTime(), 0);
        effect->play(Clip::Loop);
        EXPECT_EQ(loop->getCurrentTime(), 0) << round;
        EXPECT_TRUE(loop->isPlaying());
    }

    effect->stop();
    EXPECT_FALSE(sparks->isEmitting());
    effect->play(Clip::Appear);
    // The clips exclude each other: starting one leaves the others still, while the sparks begin
    // again with any of them.
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_TRUE(appear->isPlaying());
    EXPECT_TRUE(sparks->isEmitting());
    effect->setCurrentTime(Clip::Appear, 0.4f);
    EXPECT_FLOAT_EQ(appear->getCurrentTime(), 0.4f);

    effect->stop();
    // The sparks do not depend on the kind: they start again even when no clip does.
    effect->play(Clip{3});
    EXPECT_FALSE(appear->isPlaying()) << "a kind that is none of the three stops them and plays nothing";
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_TRUE(sparks->isEmitting());
    effect->setCurrentTime(Clip{-1}, 0.2f);
    // Stopping keeps a clip's time, and a time set for an unknown kind reaches no clip, so the 0.4
    // from before is still there.
    EXPECT_FLOAT_EQ(appear->getCurrentTime(), 0.4f);
}

TEST_F(Cells, AGridCellKeepsItsItemForAnUnknownOneButTakesTheFrameItIsGiven)
{
    UIItem* grid = addAt(town, UIItem::create(), {300, 750});
    grid->setItemByItemID(31);
    const std::vector<std::string> shows = picturesIn(grid);
    // The grid cell has no fallback picture: an unknown item changes neither its pictures nor its
    // number, unlike UIItemCom, which shows picture 0.
    grid->setItemByItemID(1);
    EXPECT_EQ(picturesIn(grid), shows);
    EXPECT_EQ(grid->getItemID(), 31);

    grid->setItemAndGrid(1, 4);
    EXPECT_EQ(grid->getItemID(), 31);
    EXPECT_EQ(grid->find<ImageView>("Frame")->shownPicture(), "UI_008_004.pkm");
    // The item's picture is drawn behind the frame, so it is the first in the list taken before.
    EXPECT_EQ(grid->find<ImageView>("Pic")->shownPicture(), shows.front());

    // Only setItemByItemID takes the item for the cell; a picture and a frame of another leave it.
    grid->setItemAndGrid(706, 2);
    EXPECT_NE(grid->find<ImageView>("Pic")->shownPicture(), shows.front());
    EXPECT_EQ(grid->getItemID(), 31);

    grid->setNumAndAmount(2, 5);
    EXPECT_EQ(grid->text("Word")->outlineColor(), kBlack);
    EXPECT_EQ(grid->text("Word")->outlineWidth(), 2);
}

// The hit image is read top row first: the upward triangle takes a finger beside its base but not at the same height
// from its top, where only the apex stands.
TEST_F(Cells, AnAlphaButtonReadsItsPictureTheRightWayUp)
{
    manager::MyPicManager::checkAddImagePicture("UI_000_098.pkm");
    UIAlphaButton* button = addAt(town, UIAlphaButton::create(), {100, 100});
    button->loadNormalTexture("UI_000_098.pkm", PictureSource::Sheet);
    const Vec2 corner = button->getWorldBox().origin;
    const float height = button->getContentSize().height;
    // Both points are 10 from the left edge, one 5 above the bottom and the other 5 below the top.
    // With the rows read upside down the two answers would change places.
    EXPECT_TRUE(button->getIsTouch(corner + Vec2(10, 5)));
    EXPECT_FALSE(button->getIsTouch(corner + Vec2(10, height - 5)));
}
