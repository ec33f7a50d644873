#include "engine/base/Log.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/widgets/BitmapText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPictures.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// Every character is 10 wide and every line 20 high. Lines come back joined by "|", wide characters as "#".
std::string linesOf(std::string_view text, float width)
{
    TextLayout layout;
    layout.arrange(text, {{width, 0}}, 20, [](char32_t) { return 10.0f; });
    // One string for each counted line, so a line without characters still shows between the bars,
    // and at() throws if a character lies outside the count.
    std::vector<std::string> lines(layout.lineCount);
    // Heights grow upwards: in a text of two lines, 40 high, the first line's top is at 40 and
    // gives (40 - 40) / 20 = 0, while the second's is at 20 and gives 1.
    for (const auto& [code, topLeft] : layout.characters)
        lines.at(static_cast<std::size_t>((layout.size.height - topLeft.y) / 20)) +=
            code < 128 ? static_cast<char>(code) : '#';
    return fmt::format("{}", fmt::join(lines, "|"));
}

Image pictureOfLabel(Node* label)
{
    label->setPosition({40, 30});
    return pictureOf(*label, {80, 60});
}

long countOf(const Image& image, Color color)
{
    return std::ranges::count_if(image.pixels, testing::Matches(Shows(color)));
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects)
{
    // Width 0 means no wrapping. Spaces at a line's end may hang over: "one two " is 80 wide yet
    // fits 70, because only "one two" counts. A word too long for a line is split, with at least
    // one character on each. The full stop may not begin a line, so the character before it moves
    // down too, and the two bytes of a cut UTF-8 sequence become one character each.
    const struct {
        std::string_view text;
        float width;
        std::string_view lines;
    } cases[] = {
        {"one two three", 0, "one two three"},
        {"one two three", 70, "one two |three"},
        {"one two three", 69, "one |two |three"},
        {"a   b", 20, "a   |b"},
        {"abcdefg hi", 30, "abc|def|g |hi"},
        {"ab", 5, "a|b"},
        {"a\n\nb\n", 0, "a||b|"},
        {"abc\r\nd", 30, "abc|d"},
        {"勇者の冒険", 30, "###|##"},
        {"勇者の。冒", 30, "##|###"},
        {"a\xE5\x8B", 0, "a##"},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(linesOf(text, width), lines) << text;
}

TEST(TextLayout, AlignsEachLineWithinTheBox)
{
    TextLayout layout;
    const auto place = [&layout](TextBox box) {
        // Width 50 breaks this into "abc " and "de"; index 4 is the d, because the space keeps its
        // place among the characters.
        layout.arrange("abc de", box, 20, [](char32_t) { return 10.0f; });
        return std::pair{layout.characters[0].topLeft, layout.characters[4].topLeft};
    };
    EXPECT_EQ(place({{50, 100}, TextAlign::Left, VerticalAlign::Top}), std::pair(Vec2(0, 100), Vec2(0, 80)));
    // The space at the break does not count: (50 - 30) / 2 = 10 and (50 - 20) / 2 = 15. Two lines
    // fill 40 of the 100, which leaves 30 above them and puts their tops at 70 and 50.
    EXPECT_EQ(place({{50, 100}, TextAlign::Centre, VerticalAlign::Centre}), std::pair(Vec2(10, 70), Vec2(15, 50)));
    EXPECT_EQ(place({{50, 100}, TextAlign::Right, VerticalAlign::Bottom}), std::pair(Vec2(20, 40), Vec2(30, 20)));
}

TEST(Label, KnowsItsSizeAfterEverySetter)
{
    Label* label = Label::create("", "Cambria.ttf", 20);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));

    label->setText("Hero Hero");
    const Size small = label->getContentSize();
    EXPECT_NEAR(small.width, 88, 5);
    EXPECT_EQ(small.height, 23);

    label->setText("Hero Hero ");
    EXPECT_GT(label->getContentSize().width, small.width) << "pieces of a line are laid end to end by their widths";

    label->setFontSize(40);
    EXPECT_EQ(label->getContentSize().height, 46);
    label->setArea({100, 0});
    EXPECT_EQ(label->getContentSize(), Size(100, 92));
    EXPECT_EQ(label->clone()->getContentSize(), Size(100, 92));
}

TEST(Label, DrawsItsLettersOverTheirOutlineInOneCall)
{
    Label* label = Label::create("HI", "Cambria.ttf", 40);
    label->setColor({255, 255, 0});
    const Image bare = pictureOfLabel(label);
    EXPECT_GT(countOf(bare, {255, 255, 0}), 100);
    EXPECT_EQ(countOf(bare, kBlack), 0);

    label->setOutline(kBlack, 2);
    const Image outlined = pictureOfLabel(label);
    // The outline must lie behind the letters, or it would cover some of their own pixels.
    EXPECT_GE(countOf(outlined, {255, 255, 0}), countOf(bare, {255, 255, 0}));
    EXPECT_GT(countOf(outlined, kBlack), 200);

    RenderTexture::create({80, 60})->render(*label);
    EXPECT_EQ(Renderer::instance().statistics().drawCalls, 1);
}

TEST(Label, FindsCharactersThatItsFontLacks)
{
    Label* label = Label::create("勇", "Cambria.ttf", 30);
    EXPECT_EQ(label->getContentSize().width, 30);
    // The width cannot tell a real glyph from a placeholder, so the pixels of two characters are
    // compared.
    const Image first = pictureOfLabel(label);
    label->setText("者");
    EXPECT_NE(pictureOfLabel(label).pixels, first.pixels) << "both came out as the unknown character's box";
}

TEST(Label, LooksItsFontUpUnderTheNameThatTheHookGives)
{
    TempFolder folder;
    files::setResourceRoot(folder.path());
    folder.write("zh_cn/Wide.ttf", *files::readText("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"));
    folder.write("zh_cn/Damaged.ttf", "not a font");
    Font::setNameHook([](const std::string& name) { return "zh_cn/" + name; });

    EXPECT_EQ(Label::create("a", "Wide", 20)->getContentSize().height, 26);
    // An unreadable file still gives a usable label, with the height 23 that Cambria.ttf has at
    // this size.
    EXPECT_EQ(Label::create("a", "Damaged.ttf", 20)->getContentSize().height, 23);
    Font::setNameHook({});
}

TEST(BitmapLabel, PlacesItsGlyphsAndStandsInForOthers)
{
    TempFolder folder;
    files::setResourceRoot(folder.path());
    folder.write("Fonts/Digits.pkm", pkmOfBlocks(2, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0, 0}}));
    const std::string digits = "picture Digits.pkm\nlineHeight 8\n# code x y width height left top advance\n"
                               "glyph 48 0 0 4 4 0 0 5\nglyph 49 4 0 4 4 1 4 6\n";
    folder.write("Fonts/Digits.fnt", digits + "glyph 63 0 4 4 4 0 0 7\n");
    folder.write("Fonts/Bare.fnt", digits);
    folder.write("Fonts/Cut.fnt", "picture Digits.pkm\nlineHeight 8\nglyph 48 0 0");
    std::vector<std::string> reports;
    const MissingObserver previous = setMissingObserver(
        [&](std::string_view kind, std::string_view name) { reports.push_back(fmt::format("{} {}", kind, name)); });

    // A character that the font lacks shows as its "?" and is reported once for each font.
    BitmapLabel* label = BitmapLabel::create("0x1", "Fonts/Digits.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(18, 8));
    label->setAnchorPoint({0, 0});
    const Image image = pictureOf(*label, {18, 8});
    EXPECT_THAT(image.at(0, 0), Shows(Color{255, 0, 0}));
    EXPECT_THAT(image.at(5, 0), Shows(Color{0, 0, 255}));
    // The 1 starts at 12 and its left and top offsets move it to 13 and 4, so the pixel at 12
    // stays empty.
    EXPECT_THAT(image.at(13, 4), Shows(Color{0, 255, 0}));
    EXPECT_EQ(image.at(12, 4).a, 0);
    label->setText("1x0x");
    EXPECT_THAT(reports, testing::ElementsAre("glyph U+0078 in Fonts/Digits.fnt"));

    // Without a "?" it takes no room, but is still reported; a space that a font lacks is no fault.
    EXPECT_EQ(BitmapLabel::create("0x 1", "Fonts/Bare.fnt")->getContentSize(), Size(11, 8));
    EXPECT_THAT(reports, testing::ElementsAre("glyph U+0078 in Fonts/Digits.fnt", "glyph U+0078 in Fonts/Bare.fnt"));

    // A width wraps it after its spaces, as outline labels do.
    label->setText("00 11");
    // The zeros take 10 and the ones exactly 12, so there are two lines of 8.
    label->setTextBox({{12, 0}});
    EXPECT_EQ(label->getContentSize(), Size(12, 16));

    EXPECT_EQ(BitmapLabel::create("0", "Fonts/Cut.fnt"), nullptr);
    setMissingObserver(previous);
}

TEST(BitmapText, WritesATextThatItsFontCannotInTheOutlineFace)
{
    TempFolder folder;
    files::setResourceRoot(folder.path());
    folder.write("Fonts/Digits.pkm", pkmOfBlocks(2, {{255, 0, 0}, {0, 255, 0}}));
    folder.write("Fonts/Digits.fnt",
                 "picture Digits.pkm\nlineHeight 16\nglyph 48 0 0 4 4 0 0 5\nglyph 49 4 0 4 4 0 0 6\n");
    int reported = 0; // the stand-in writes what the font lacks, so nothing is missing
    const MissingObserver previous = setMissingObserver([&](auto, auto) { ++reported; });

    BitmapText* text = BitmapText::create("01", "Fonts/Digits.fnt");
    EXPECT_EQ(text->getContentSize(), Size(11, 16));
    text->setText("勇1");
    // One lacking character sends the whole text, its 1 included, to the outline face, at size 12
    // for this line height of 16.
    EXPECT_EQ(text->getContentSize(), Label::create("勇1", {}, 12)->getContentSize());
    text->setAnchorPoint({0, 0});
    const Image image = pictureOf(*text, text->getContentSize());
    EXPECT_GT(std::ranges::count_if(image.pixels, [](const Image::Pixel& pixel) { return pixel.a > 0; }), 20);
    text->setText("10");
    EXPECT_EQ(text->getContentSize(), Size(11, 16));
    EXPECT_EQ(reported, 0);
    // The observer refers to the local counter, so the earlier one must be back before the test
    // returns.
    setMissingObserver(previous);
}

} // namespace
