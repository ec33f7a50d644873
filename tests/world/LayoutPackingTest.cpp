/*
 * Writes short layout descriptions together with a small kit of names, styles and parts, packs
 * them, and reads the result back as widgets to check places, pictures, sheets and animations.
 * errorsOf() does the packing and returns the messages; pack() asserts that there are none, points
 * the engine at the output and keeps the root for child() to search. A last test leaves the
 * fixture aside and loads each packed layout of the sample content, failing on whatever the engine
 * reports as missing. Search paths, hooks and caches belong to the whole process, so they are
 * reset after use.
 */
#include "content/packer/art/Pictures.h"
#include "content/packer/layouts/Layouts.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Widgets.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The "names" lines tell a widget's kind from the start of its name, so Page_Box is a panel. In
// the part, $name and $label take the names given where it is used, and $* takes the settings
// written there.
constexpr std::string_view kKit = R"(
names Page: panel
names Word: text
names Frame: image
names PageBtn: button
style wide: w 300
part labelled name label=Word:
  $name: panel 100x40 bottom 10 $*
  $label: on $name
)";

// Packs the lines as the layout UI_Test/Test and reads the result as the game does.
class LayoutPacking : public testing::Test {
protected:
    ~LayoutPacking() override
    {
        releaseResources();
        files::setSearchPaths({});
    }

    std::vector<std::string> errorsOf(const std::string& lines)
    {
        folder.write("content/kit/layouts/kit.yaml", kKit);
        folder.write("content/kit/kit.pictures", "Frame_001  64x64 well\nPageBtn_001_{1..2}  tab\n");
        folder.write("content/area/layouts/test.yaml", "UI_Test/Test:" + lines);
        pack::Packer packer(folder.path() + "content", folder.path() + "packed");
        pack::Pictures pictures(packer);
        pack::Layouts layouts(packer, pictures);
        // Both kinds of source are read before anything is packed, since layouts look their
        // pictures up by name. Layouts are packed before pictures because a widget line can carry
        // a picture recipe of its own, which then still has to be drawn.
        pictures.readSources();
        layouts.readSources();
        layouts.pack();
        pictures.pack();
        packer.finish();
        return packer.errors();
    }

    // Returns nothing because the ASSERT macros need a void function; the result is left in root.
    void pack(const std::string& lines)
    {
        ASSERT_THAT(errorsOf(lines), IsEmpty());
        files::setSearchPaths({folder.path() + "packed"});
        root = LayoutRoot::read("GUI/UI_Test/Test.ExportJson");
        ASSERT_TRUE(root);
    }

    // Finds a widget at any depth below parent, or below the root when none is given. A parent is
    // needed where a name occurs twice, as Word_2 does.
    template <class Kind = Widget>
    Kind& child(std::string_view name, const Node* parent = nullptr) const
    {
        auto* widget = dynamic_cast<Kind*>((parent ? parent : root.get())->getChildByName(name));
        // The cast gives null both for a missing name and for a widget of another kind, and either
        // one ends the test by an exception that tells the name.
        return widget ? *widget : throw std::runtime_error("no such " + std::string(name));
    }

    TempFolder folder;
    Handle<LayoutRoot> root;
};

TEST_F(LayoutPacking, PlacesWidgetsByEdgesNeighboursAndRanges)
{
    pack(R"(
  root: 400x400
  Page_Box: 200x100 left 10 top 20
  in Page_Box:
    Page_Filled: fill 5
    Page_Corner: 50%x20 right 10 bottom
  Page_Below: 40x40 below Page_Box 10
  Page_Scaled: 40x40 scale 2 anchor 1,1 right top
  Page_Row_{1..3}: 20x20 row 50
  Page_Grid_{1..5}: 10x10 right bottom grid 3 20,30
  labelled Page_Part_{1..2} Word_{1..2}: top 0 left column 50 wide
  Page_Part_2: + h 30
  under Page_Row_{1..2}:
    Page_$n: 4x4 at 1,2
    in Page_$n:
      Word_$n: top "Row $n"
)");
    // Boxes count from the lower left corner. Page_Box is 20 below the top of 400 and 100 high, so
    // y is 280. The row has its centres at 150, 200 and 250 and begins at 140. Five in a grid of
    // three fill two lines, with the fifth in the second column of the lower one. Page_Part_2 has
    // its top at 350, and its changed height of 30 puts y at 320.
    const std::pair<const char*, Rect> expected[] = {
        {"Page_Box", {10, 280, 200, 100}},  {"Page_Filled", {15, 285, 190, 90}}, {"Page_Corner", {100, 280, 100, 20}},
        {"Page_Below", {10, 230, 40, 40}},  {"Page_Scaled", {320, 320, 80, 80}}, {"Page_Row_1", {140, 190, 20, 20}},
        {"Page_Row_3", {240, 190, 20, 20}}, {"Page_Grid_1", {350, 30, 10, 10}},  {"Page_Grid_5", {370, 0, 10, 10}},
        {"Page_Part_1", {0, 360, 300, 40}}, {"Page_Part_2", {0, 320, 300, 30}},
    };
    for (const auto& [name, rect] : expected)
        EXPECT_EQ(child(name).getWorldBox(), rect) << name;
    // The label sits on the middle of its own panel: 300 / 2 across, and 320 + 30 / 2 up.
    EXPECT_EQ(child("Word_2").getPosition(), Vec2(150, 335));
    EXPECT_EQ(child("Page_2", &child("Page_Row_2")).getWorldBox(), Rect(191, 192, 4, 4));
    // A block that is not a range keeps the count of the range around it.
    EXPECT_EQ(child<Text>("Word_2", &child("Page_Row_2")).getText(), "Row 2");
}

TEST_F(LayoutPacking, ATextGrowsAwayFromTheEdgeThatItIsPlacedBy)
{
    pack(R"(
  Word_1: right 40 "Price"
  Word_2: left 20 right 520 top 36 "a text that is far too long for one line"
)");
    // These lines give no root size, so the default of 640x1136 applies: 640 - 40 = 600, and 1136
    // - 36 = 1100 for the top below.
    EXPECT_FLOAT_EQ(child("Word_1").getWorldBox().right(), 600);
    EXPECT_FLOAT_EQ(child("Word_2").getWorldBox().top(), 1100);
    // Both edges together fix the width, 640 - 20 - 520 = 100, so the text has to wrap and can
    // only grow downwards.
    EXPECT_EQ(child("Word_2").getContentSize().width, 100);
    EXPECT_GT(child<Text>("Word_2").lineCount(), 2);
}

TEST_F(LayoutPacking, FindsPicturesByNameOrRecipeAndListsTheirSheets)
{
    pack(R"(
  Frame_001_7: 200x100
  PageBtn_001_1:
  Mark: image = 12x10 fill red
)");
    // No picture is called Frame_001_7, so the last number is dropped and Frame_001 is found. It
    // is 64x64 and shown at 200x100, which calls for nine-part scaling.
    EXPECT_EQ(child("Frame_001_7").shownPicture(), "Frame_001.pkm");
    EXPECT_TRUE(child<ImageView>("Frame_001_7").isScale9Enabled());
    // Without a size of its own the widget takes that of its recipe.
    EXPECT_EQ(child("Mark").getContentSize(), Size(12, 10));
    child("PageBtn_001_1").setHighlighted(true);
    EXPECT_EQ(child("PageBtn_001_1").shownPicture(), "PageBtn_001_2.pkm");
    // The layout has to name exactly the sheets it needs, in this order, so that they can be
    // loaded before it is shown.
    EXPECT_THAT(root->sheets(), ElementsAre("GUI/Frame0.plist", "GUI/UI_Shared/Shared0.plist"));
}

TEST_F(LayoutPacking, AnimatesFromTheRestingPose)
{
    pack(R"(
  Page_{1..2}: 10x10 at 100,200 scale 2
  animate Appear loop:
    Page_{1..2}: move 0=0,-40 1=0,0 scale 0=0 1=1 stagger 0.5
)");
    // The keys last one second and the second widget starts 0.5 later, so the whole takes 1.5. At
    // time 1 Page_1 has arrived, while Page_2 is halfway: 20 below its place and at half of its
    // resting scale of 2, which gives 10x10.
    LayoutAnimation* appear = root->animation("Appear");
    appear->setCurrentTime(1);
    EXPECT_TRUE(appear->isLooping());
    EXPECT_FLOAT_EQ(appear->getTotalTime(), 1.5f);
    EXPECT_EQ(child("Page_1").getWorldBox(), Rect(100, 200, 20, 20));
    EXPECT_EQ(child("Page_2").getWorldBox(), Rect(100, 180, 10, 10));
}

TEST_F(LayoutPacking, NamesEachMistakeWithItsLine)
{
    const std::pair<std::string, const char*> mistakes[] = {
        {"Word: lfet 10", "\"lfet\" is neither"},
        {"Thing: top 10", "does not tell its kind"},
        {"Frame_002: top 10", "has no picture"},
        {"Word: pic Nothing", "no picture Nothing"},
        {"Word: below Word_9", "no Word_9"},
        {"Word: below Word", "depends on itself"},
        {"Page_{1,1}: top", "already made"},
        {"Page_9/Word: top", "must come before"},
        {"Word: left 400 right 400", "no room"},
        {"Word: color #ffffff", "starts a comment"},
        {"labeled Page_1: top", "no part"},
        {"labelled: top", "needs its name"},
        {"labelled Page_1: tpo", "\"tpo\" is neither"},
        {"animate A: {Word: opacity 0=0}", "no Word to animate"},
        {"animate A: {Page: opacity 1=0 0=1}", "back in time"},
        {"Word: a: b", "illegal map value"},
        {"Page_{1..2}: on Word_$n", "$n counts the names of a range"},
    };
    for (const auto& [line, message] : mistakes)
        EXPECT_THAT(errorsOf("\n  Page:\n  " + line + "\n"),
                    ElementsAre(AllOf(HasSubstr("test.yaml:3:"), HasSubstr(message))))
            << line;
}

TEST(SampleLayouts, EveryOneLoadsWithAllItsPictures)
{
    files::setSearchPaths({VORNHALE_CONTENT});
    // Pictures whose names start with "i_" differ by language. The hook turns "i_title" into
    // "title.pkm" in the Japanese folder and returns true to claim it; other names keep the usual
    // look-up.
    LayoutRoot::setImageHook([](const std::string& name, const std::string& folder, std::string& file) {
        if (name.starts_with("i_"))
            file = "i18n/ja_jp/" + folder + name.substr(2) + ".pkm";
        return name.starts_with("i_");
    });
    // A layout may load although one of its pictures is absent, so the result of read() is not
    // enough: each report of something missing becomes a failure too.
    const MissingObserver previous =
        setMissingObserver([](auto kind, auto name) { ADD_FAILURE() << kind << ' ' << name; });
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORNHALE_CONTENT "/GUI")) {
        if (entry.path().extension() != ".ExportJson")
            continue;
        SpriteFrameCache::instance().clear(); // so that it cannot lean on another layout's sheets
        EXPECT_TRUE(LayoutRoot::read(entry.path().lexically_relative(VORNHALE_CONTENT).string())) << entry.path();
    }
    // The observer, the hook and the search path would otherwise stay in force for the tests that
    // follow.
    setMissingObserver(previous);
    LayoutRoot::setImageHook({});
    releaseResources();
    files::setSearchPaths({});
}

} // namespace
