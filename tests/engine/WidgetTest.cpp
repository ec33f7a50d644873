/*
 * Plays fingers and passing frames on a stage and checks how widgets answer, by their state, their
 * positions and the order of their callbacks. Handlers append short marks to one shared trace, and
 * taken() hands it over and empties it, so an expectation sees just what happened since the last
 * one. Where the look matters, a tree is drawn from small pictures of coloured 4 by 4 blocks and
 * single pixels are compared.
 */
#include "engine/render/Program.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widgets.h"
#include "tests/support/Stage.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPictures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kNothing{0, 0, 0, 0};

class Widgets : public Stage {
protected:
    // The hook belongs to the class and may hold this fixture, so it has to go before the fixture
    // does.
    ~Widgets() override { Widget::setSoundHook({}); }

    // Places the widget by its lower left corner, in its parent's coordinates, or straight on the
    // scene when no parent is given. The anchor is set to that corner so that rect is the area the
    // widget really covers.
    template <class Kind = Layout>
    Kind* add(Rect rect, Node* parent = nullptr)
    {
        Kind* widget = make<Kind>();
        widget->setAnchorPoint({0, 0});
        widget->setPosition(rect.origin);
        widget->setContentSize(rect.size);
        (parent ? parent : scene)->addChild(widget);
        return widget;
    }

    // Notes the widget's letter and b, m, e or c for each phase.
    template <class Kind>
    Kind* heard(Kind* widget, char letter)
    {
        widget->setTouchEnabled(true);
        // The phase's number picks the letter, so this relies on the order began, moved, ended,
        // cancelled. A press on widget A adds "Ab ".
        widget->addTouchEventListener([this, letter](Widget*, TouchPhase phase) {
            trace += {letter, "bmec"[static_cast<int>(phase)], ' '};
        });
        return widget;
    }

    // 100 by 100 over 100 by 500, at its top.
    ScrollView* addScrollView()
    {
        // Showing the top means that the inner area stands at 100 - 500 = -400, and 0 shows its
        // bottom. A row at height 400 therefore fills the view at the start.
        auto* view = add<ScrollView>({0, 0, 100, 100});
        view->setInnerContainerSize({100, 500});
        return view;
    }

    std::string picture(const std::string& name, int columns, const std::vector<Color>& blocks) const
    {
        return folder.write(name, pkmOfBlocks(columns, blocks));
    }
    std::string taken() { return std::exchange(trace, {}); }

    TempFolder folder;
    std::string trace;
};

TEST_F(Widgets, AReleaseOutsideCancelsAndOnlyARealReleaseClicks)
{
    // Sounds go into the same trace as touches, which also proves that the click is heard before
    // the handler learns of the release.
    Widget::setSoundHook([this](const std::string& name) { trace += name + ' '; });
    Button* button = heard(add<Button>({0, 0, 50, 50}), 'A');

    press({10, 10});
    EXPECT_EQ(button->state(), Button::State::Pressed);
    move({80, 10});
    EXPECT_EQ(button->state(), Button::State::Normal);
    lift({80, 10});
    EXPECT_EQ(taken(), "Ab Am Ac ");

    tap({10, 10});
    EXPECT_EQ(taken(), "Ab sound_ui_click Ae ");

    button->sendTouchEvent(TouchPhase::Ended);
    EXPECT_EQ(taken(), "sound_ui_click Ae ") << "a touch sent as a real one";
    button->relayTouchEvent(TouchPhase::Ended);
    EXPECT_EQ(taken(), "Ae ") << "a touch handed to the handler alone";
}

TEST_F(Widgets, WhatLiesInFrontSwallowsUnlessAnAncestorHidesClipsOrDisablesIt)
{
    heard(add({0, 0, 200, 200}), 'A');
    Layout* parent = add({0, 0, 50, 50});
    Layout* mask = add({0, 0, 4, 4}, parent);
    // Scaled from 4 to 100, the mask reaches the tapped point (80, 80), which lies outside its 50
    // by 50 parent. Fully transparent, it must still swallow the touch.
    mask->setScale(25);
    mask->setOpacity(0);
    mask->setTouchEnabled(true);
    const auto reachesBehind = [&] { return tap({80, 80}), !taken().empty(); };

    EXPECT_FALSE(reachesBehind());
    parent->setVisible(false);
    EXPECT_TRUE(reachesBehind());
    parent->setVisible(true);
    parent->setEnabled(false);
    EXPECT_TRUE(reachesBehind());
    parent->setEnabled(true);
    // The point is outside the parent's box, so clipping cuts away the part of the mask that
    // covered it.
    parent->setClippingEnabled(true);
    EXPECT_TRUE(reachesBehind());
}

TEST_F(Widgets, ASecondFingerDoesNotPressAWidgetTwice)
{
    heard(add({0, 0, 50, 50}), 'A');
    press({10, 10}, 0);
    // This finger is ignored from press to lift; its lift must not end the touch that the first
    // one holds.
    press({20, 20}, 1);
    lift({20, 20}, 1);
    lift({10, 10}, 0);
    EXPECT_EQ(taken(), "Ab Ae ");
}

TEST_F(Widgets, ATabStaysHighlightedWhenItsOwnHandlerChoosesIt)
{
    auto* tab = add<Button>({0, 0, 50, 50});
    // The handler runs in the middle of the button's own touch handling, so nothing that the
    // button does afterwards may undo the highlight.
    tab->addTouchEventListener([](Widget* sender, TouchPhase) {
        sender->setHighlighted(true);
        sender->setEnabled(false);
    });
    tap({10, 10});
    EXPECT_EQ(tab->state(), Button::State::Pressed);
}

TEST_F(Widgets, AHandlerMayDestroyTheListThatItsWidgetIsIn)
{
    const Weak<ScrollView> view = addScrollView();
    // The handler answers the first phase already, so the view and the touched button vanish while
    // the drag is still being delivered.
    add<Button>({0, 400, 100, 100}, view)->addTouchEventListener([&](Widget*, TouchPhase) {
        scene->removeAllChildren();
    });
    wait(kFrame);
    drag({10, 10}, {10, 60});
    wait(kFrame);
    // The weak handle turns empty only when the view is really destroyed; a view kept alive by
    // somebody would fail here.
    EXPECT_FALSE(view);
}

TEST_F(Widgets, AnImageFollowsItsPictureUntilItIsGivenASize)
{
    ImageView* image = ImageView::create(picture("wide.pkm", 2, {kRed, kGreen}), PictureSource::File);
    EXPECT_EQ(image->getContentSize(), Size(8, 4));
    EXPECT_FALSE(image->loadTexture("absent.pkm", PictureSource::Sheet));
    EXPECT_EQ(image->getContentSize(), Size(8, 4));

    image->setContentSize({30, 30});
    image->loadTexture(picture("small.pkm", 1, {kRed}), PictureSource::File);
    EXPECT_EQ(image->getContentSize(), Size(30, 30));
    image->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(image->getContentSize(), Size(4, 4));
}

TEST_F(Widgets, DrawSlicesShareMirrorClipAndCascadingOpacity)
{
    const std::string stripes = picture("stripes.pkm", 3, {kRed, kGreen, kBlue});
    Layout* panel = Layout::create({40, 12});
    auto* sliced = add<ImageView>({0, 8, 40, 4}, panel);
    sliced->loadTexture(stripes, PictureSource::File);
    // The middle starts at 4 and is 4 wide, so both ends keep their 4 pixels and the green
    // stretches over the other 32. The mirror then puts blue on the left.
    sliced->setCapInsets({4, 0, 4, 4});
    sliced->setFlippedX(true);
    auto* bar = add<LoadingBar>({0, 4, 36, 4}, panel);
    bar->loadTexture(stripes, PictureSource::File);
    // The bar crops its picture and does not squeeze it. Over 36 pixels green spans 12 to 24, but
    // 60 percent ends at 21.6, so 18 is green and 23 is empty.
    bar->setPercent(60);
    Layout* window = add({0, 0, 10, 4}, panel);
    window->setClippingEnabled(true);
    window->setOpacity(128);
    add({0, 0, 40, 4}, window)->setBackgroundColor(kWhite);

    // Drawing the clone proves that mirror, insets, percentage, clipping and opacity are all
    // copied.
    const Image image = pictureOf(*panel->clone(), {40, 12});
    EXPECT_THAT(image.at(1, 1), Shows(kBlue));
    EXPECT_THAT(image.at(12, 1), Shows(kGreen));
    EXPECT_THAT(image.at(38, 1), Shows(kRed));
    EXPECT_THAT(image.at(18, 5), Shows(kGreen));
    EXPECT_THAT(image.at(23, 5), Shows(kNothing));
    EXPECT_THAT(image.at(5, 10), Shows(Color{128, 128, 128, 128}));
    EXPECT_THAT(image.at(15, 10), Shows(kNothing));
}

TEST_F(Widgets, AShaderOnASubtreeReachesEveryPictureInItAndNoOther)
{
    const std::string red = picture("red.pkm", 1, {kRed});
    Layout* panel = Layout::create({12, 4});
    auto* list = add<ScrollView>({0, 0, 8, 4}, panel);
    add<Button>({0, 0, 4, 4}, list)->loadTexture(Button::State::Normal, red, PictureSource::File);
    add({4, 0, 4, 4}, list)->addChild(spriteOfBlocks(1, {kRed}));
    add<ImageView>({8, 0, 4, 4}, panel)->loadTexture(red, PictureSource::File);
    const auto shown = [panel] {
        const Image image = pictureOf(*panel, {12, 4});
        return std::vector{image.at(1, 1), image.at(5, 1), image.at(9, 1)};
    };

    // Swapping red and blue lets one pixel from each picture tell whether the shader reached it.
    const std::string swap = fragmentShader(VertexShader::Etc1, "lowp", "void main() { gl_FragColor = texel().bgra; }");
    list->setGLProgramTraversal(ProgramCache::instance().add("Swap", Program::create(VertexShader::Etc1, swap)));
    EXPECT_THAT(shown(), ElementsAre(Shows(kBlue), Shows(kBlue), Shows(kRed)));
    list->setGLProgramTraversal(nullptr);
    EXPECT_THAT(shown(), testing::Each(Shows(kRed)));
}

TEST_F(Widgets, ATextKnowsItsSizeAtOnceAndItsCloneIsItsOwn)
{
    Text* text = Text::create("one two three four");
    const Size line = text->getContentSize();
    Text* copy = cloneOf(text);
    // Too narrow for the whole line, yet wide enough to need just two.
    copy->setTextAreaSize({line.width * 0.7f, 0});
    EXPECT_EQ(copy->lineCount(), 2);
    EXPECT_NEAR(copy->getContentSize().height, 2 * line.height, 1);
    EXPECT_EQ(text->getContentSize(), line);
}

TEST_F(Widgets, ADragScrollsAndCancelsTheRowWhileASlipStillTaps)
{
    ScrollView* view = addScrollView();
    heard(add({0, 400, 100, 100}, view), 'R');

    drag({50, 20}, {50, 25});
    EXPECT_EQ(taken(), "Rb Rm Re ");
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));

    // The row hears a cancel in place of a release, and the view follows the finger's rise of 30
    // from -400 to -370. The 10 sideways are lost, since the inner area is no wider than the view.
    drag({50, 20}, {60, 50});
    EXPECT_EQ(taken(), "Rb Rm Rc ");
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -370));
}

TEST_F(Widgets, AFlickCoastsToTheEndBouncesAndRestsThere)
{
    ScrollView* view = addScrollView();
    view->setBounceEnabled(true);
    int arrivals = 0;
    float furthest = -400;
    view->addEventListener([&](ScrollView*, ScrollView::Event event) {
        arrivals += event == ScrollView::Event::ReachedBottom;
        furthest = std::max(furthest, view->getInnerContainerPosition().y);
    });
    press({50, 10});
    // The finger itself brings the area only from -400 to -250; the rest of the way to 0 must come
    // from its speed at the lift.
    for (const float y : {60, 110, 160}) {
        move({50, y});
        wait(kFrame);
    }
    lift({50, 160});
    wait(3);
    EXPECT_EQ(arrivals, 1);
    // Past 0 is past the end, so this shows that the bounce took place, while the arrival is still
    // counted once.
    EXPECT_GT(furthest, 5);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_FALSE(view->isMoving());
}

TEST_F(Widgets, AListSpringsBackWhenTheRowThatDragsItIsRemoved)
{
    ScrollView* view = addScrollView();
    view->setBounceEnabled(true);
    heard(add({0, 400, 100, 100}, view), 'R');
    press({50, 90});
    move({50, 10});
    // The row held the touch, but the view has to hear of the lift all the same, or it would stay
    // pulled past its top.
    view->removeAllChildren();
    wait(kFrame);
    ASSERT_LT(view->getInnerContainerPosition().y, -400);

    lift({50, 10});
    wait(3);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));
    EXPECT_FALSE(view->isMoving());
}

TEST_F(Widgets, AJumpInsideTheScrollHandlerLetsTheDragGoOn)
{
    ScrollView* view = addScrollView();
    view->addEventListener([&](ScrollView*, ScrollView::Event) {
        if (view->getInnerContainerPosition().y > -350)
            view->jumpToTop();
    });
    press({50, 0});
    move({50, 60});
    // The first move reached -340, and the handler jumped back to -400. This step of 10 counts
    // from there and gives -390, not from where the press began.
    move({50, 70});
    EXPECT_EQ(view->getInnerContainerPosition().y, -390);
}

TEST_F(Widgets, TheInnerAreaKeepsItsTopAndIsNeverSmallerThanTheView)
{
    ScrollView* view = addScrollView();
    // A quarter of the 400 that can be scrolled puts the view 100 below the top. The taller area
    // keeps that distance: 100 - 900 + 100 = -700.
    view->jumpToPercentVertical(25);
    view->setInnerContainerSize({100, 900});
    EXPECT_EQ(view->getInnerContainerPosition().y, -700);

    // More than 100 percent stops at the bottom.
    view->scrollToPercentVertical(250, 0.2f);
    wait(0.3f);
    EXPECT_EQ(view->getInnerContainerPosition().y, 0);

    Layout* row = add({0, 800, 100, 50}, view);
    // The row must move into the new container. Its top at 850 then meets the view's top at 100,
    // which needs the area at -750.
    view->setInnerContainer(Layout::create());
    view->reveal(*row);
    EXPECT_EQ(row->getWorldBox().top(), 100);
    EXPECT_THAT(view->getChildren(), ElementsAre(row));

    view->setInnerContainerSize({10, 10});
    EXPECT_EQ(view->getInnerContainer()->getBoundingBox(), Rect(0, 0, 100, 100));
}

TEST_F(Widgets, ADragAcrossAListTurnsThePageThatItIsOn)
{
    auto* pages = add<PageView>({0, 0, 100, 100});
    ScrollView* list = addScrollView();
    pages->addPage(list);
    pages->addPage(Layout::create({100, 100}));
    pages->addTurnListener([&](PageView*) { trace += std::to_string(pages->getCurrentPage()); });
    // The finger also climbs by 2, which must not scroll the list beneath; the wait lets the page
    // come to rest.
    const auto swipe = [&](float width) { drag({90, 20}, {90 - width, 22}), wait(0.5f); };

    swipe(30);
    pages->setTurnFactor(4);
    swipe(30);
    swipe(80);
    // Moving 30 of 100 is too little at first and enough once the factor is 4. The last swipe
    // finds no further page, but the listener is called again with 1.
    EXPECT_EQ(taken(), "011");
    EXPECT_EQ(pages->getPage(1)->getWorldBox(), Rect(0, 0, 100, 100));
    EXPECT_EQ(list->getInnerContainerPosition().y, -400);
}

TEST_F(Widgets, AListKnowsTheTouchedEntryBeforeThatEntryDoes)
{
    auto* list = add<ListView>({0, 0, 100, 100});
    list->setItemsMargin(10);
    for (int i = 0; i < 4; ++i)
        add<Button>({0, 0, 100, 30}, add({0, 0, 100, 30}, list))->addTouchEventListener([&](Widget*, TouchPhase) {
            trace += std::to_string(list->getSelectedIndex());
        });
    list->addSelectionListener([&](ListView*, ListView::Selection selection) { trace += "be"[int(selection)]; });
    // Four entries of 30 and three gaps of 10.
    EXPECT_EQ(list->getInnerContainerSize().height, 150);

    tap({50, 45});
    drag({50, 5}, {50, 50});
    // The tap gives the list's mark before the button's in both phases. The drag is cancelled, so
    // the button writes three times and the list reports no end.
    EXPECT_EQ(taken(), "b1e1b222");
}

TEST_F(Widgets, SliderCheckBoxAndMenuItemAnswerTheFinger)
{
    ScrollView* view = addScrollView();
    auto* slider = add<Slider>({0, 400, 100, 20}, view);
    slider->setMaxPercent(200);
    slider->addEventListener([&](Slider*) { trace += std::to_string(slider->getPercent()) + ' '; });
    // A quarter of the width is 50 of 200, and a finger beyond the end is held at 200. The slider
    // keeps the drag, so the view around it must not scroll.
    drag({25, 10}, {500, 60});
    EXPECT_EQ(taken(), "50 200 ");
    EXPECT_EQ(view->getInnerContainerPosition().y, -400);

    add<CheckBox>({200, 0, 20, 20})->addEventListener([&](CheckBox*, bool on) { trace += on ? "on " : "off "; });
    tap({210, 10});
    // Leaving the box before the lift cancels, so this adds no mark.
    drag({210, 10}, {260, 10});
    tap({210, 10});
    EXPECT_EQ(taken(), "on off ");

    Layout* selected = Layout::create({20, 20});
    add<Menu>({300, 300, 0, 0})->addChild(MenuItem::create(Layout::create({20, 20}), selected, [&] {
        trace += "chosen";
    }));
    press({300, 300});
    EXPECT_TRUE(selected->isVisible());
    lift({300, 300});
    EXPECT_FALSE(selected->isVisible());
    EXPECT_EQ(taken(), "chosen");
}

TEST_F(Widgets, AFieldFiltersAndCountsCharactersNotBytes)
{
    auto* field = add<TextField>({0, 0, 100, 30});
    field->setMaxLength(3);
    field->setInsertFilter([](std::string_view, std::string_view inserted) { return inserted != "x"; });
    field->addEventListener([&](TextField*, TextField::Event event) { trace += "adi-"[int(event)]; });
    tap({10, 10});
    // The first key leaves room for two, so the third is cut to two characters and reported once.
    // The refused x and the "!" that finds the field full report nothing. Deleting takes a whole
    // character, and submitting detaches the field.
    for (const char* keys : {"勇", "x", "者たち", "!"})
        textInput().type(keys);
    field->deleteBackward();
    field->submit();
    EXPECT_EQ(field->getText(), "勇者");
    EXPECT_EQ(taken(), "aii-d");
}

// The fixture is its own box's delegate and rewrites the text from inside the callbacks, so
// setText has to bear being called while a key is handled.
class EditBoxes : public Widgets, public EditBoxDelegate {
protected:
    EditBoxes() { box->setDelegate(this); }

    void editBoxEditingDidBegin(EditBox*) override { box->setText(""); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { box->setText(text.empty() ? "Name?" : text); }
    void editBoxEditingDidEnd(EditBox*) override { trace += "end "; }
    void editBoxReturn(EditBox*) override { trace += "return " + box->getText(); }

    EditBox* box = add<EditBox>({0, 200, 100, 30});
};

TEST_F(EditBoxes, TypingReplacesThePromptOfAnEmptiedBoxAndATouchElsewhereEnds)
{
    tap({10, 210});
    textInput().type("a");
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "Name?");
    // The prompt is ordinary text to getText, yet the next key must replace it and not give
    // "Name?b".
    textInput().type("b");
    tap({300, 300});
    textInput().type("c");
    EXPECT_EQ(box->getText(), "b");
    EXPECT_EQ(box->getContentSize(), Size(100, 30));
    EXPECT_EQ(taken(), "end ");
}

TEST_F(EditBoxes, AHiddenBoxEchoesItsTextInAStripUntilTheReturnKey)
{
    box->setVisible(false);
    box->setInputMode(EditBox::InputMode::Numeric);
    box->open();
    for (const char* key : {"4", "a", "2"})
        textInput().type(key);
    // The box and the strip; the test stops here if the strip is absent, because the next line
    // indexes it.
    ASSERT_EQ(scene->getChildren().size(), 2u);
    EXPECT_EQ(dynamic_cast<Widget&>(*scene->getChildren()[1]->getChildren()[0]).shownText(), "42");

    box->submit();
    EXPECT_EQ(taken(), "end return 42");
    EXPECT_EQ(scene->getChildren().size(), 1u);

    // Removing the box in mid-edit must release the keyboard and take the strip away as well.
    box->open();
    box->removeFromParent();
    EXPECT_EQ(textInput().focused(), nullptr);
    EXPECT_TRUE(scene->getChildren().empty());
}

} // namespace
