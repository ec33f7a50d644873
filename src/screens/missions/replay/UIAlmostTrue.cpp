/*
 * Builds the story book's view and its chapter list, and switches between the list and a chapter's
 * text. The constructor also prepares the hidden layers of the opening story, which stay in place
 * and are only shown and hidden later. The list is rebuilt from the player's progress on the
 * normal difficulty, which decides the buttons that are locked. Row 0 plays the opening; the other
 * rows lead to a chapter's text or to the replay of its stages. The close button leaves the text
 * for the list first, and closes the book from there.
 */
#include "screens/missions/replay/UIAlmostTrue.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "data/player/GuideIds.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/base/Log.h"
#include "engine/scene/Viewport.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/GuidePort.h"
#include "ui/resources/I18NUtils.h"
#include "ui/screen/ScreenFit.h"
#include "ui/widgets/Pieces.h"

#include <fmt/format.h>

using namespace almosttrue;

namespace {

enum class Word { Skip = 59, Chapter = 400, Truth = 421, Replay = 422, Opening = 423, OpeningNote = 424 };

constexpr int kOpeningRow = 0; // the opening story, above chapter 1
constexpr engine::Color kLocked{150, 150, 150};
constexpr int kGuideType = 302;

// The text of the word's row, or the fallback when the table has no such row.
std::string firstPart(WordId word, std::string_view fallback)
{
    const auto* record = TABLES::UIWord::find(word.value());
    return record ? std::string(record->text.view()) : std::string(fallback);
}

// The top of the chapters' list and the foot of the book, on the design screen.
constexpr float kListTop = 920;
constexpr float kBookFoot = 140;

} // namespace

// The list, the page and their scroll views are looked up by the member initialisers, in the order
// of their declaration, so they are ready in this body.
UIAlmostTrue::UIAlmostTrue(std::function<void()> close)
    : View("GUI/UI_StagePage/AMT.ExportJson"), close_(std::move(close))
{
    setAnchorPoint({0, 0});
    swallowTouches(image("Frame_008"));
    onTap(image("UI_000_049"), [this] { touchCloseBtn(); });
    onTap(button("Button_038"), [this] { touchCloseBtn(); });
    rows_->setTouchEnabled(true);
    rows_->setClippingEnabled(true);
    list_.setWord("Word", Word::Opening);
    onTap(page_.image("Frame_101"), [this] { touchUI(); });
    // The player cannot move the text by hand. The inner container gets its fixed height of 2500
    // here, before any line is placed in it.
    text_->setDirection(engine::ScrollView::Direction::None);
    text_->setTouchEnabled(false);
    text_->setClippingEnabled(true);
    text_->setInnerContainerSize({text_->getContentSize().width, kTextHeight});
    setPicture("UI_000_104_1", "UI_000_104.pkm");
    setPicture("UI_000_104_2", "UI_000_104.pkm");
    uicommon::fitBelowTheTalkButton(root(), kListTop, kBookFoot, "UI_000_049");

    const engine::Viewport& screen = engine::viewport();
    touchLayer_ = engine::make<engine::Layout>();
    touchLayer_->setContentSize(screen.visibleSize());
    touchLayer_->setPosition(screen.visibleOrigin());
    touchLayer_->setAnchorPoint({0, 0});
    // During the opening a tap anywhere shows the skip button, and another tap hides it again.
    onTap(touchLayer_, [this] { skip_->setVisible(!skip_->isVisible()); });
    addChild(hidden(touchLayer_), 30);
    openingPictures_ = CustomSpAnim::createWithFile("GUI/Op_Story/bg/op_bg.json", "GUI/Op_Story/bg/op_bg.atlas", 1,
                                                    CustomSpAnim::EReplacement::Empty);
    openingWords_ = CustomSpAnim::createWithFile(I18NUtils::appendI18nPath("opStory/op_text.json"),
                                                 I18NUtils::appendI18nPath("opStory/op_text.atlas"), 1,
                                                 CustomSpAnim::EReplacement::Empty);
    // Either skeleton may be null; playOpening and touchSkipBtn test for that as well.
    for (CustomSpAnim* skeleton : {openingPictures_, openingWords_})
        if (skeleton)
            addChild(hidden(skeleton), 31);
    cover_ = makeImage("UI_000_049.pkm");
    cover_->setScaleX(20);
    cover_->setScaleY(35.5f);
    cover_->setAnchorPoint({0, 0});
    cover_->setColor(engine::kBlack);
    // The cover at 32 lies above the skeletons and the skip button at 31, so it hides them for as
    // long as it is opaque.
    addChild(hidden(cover_), 32);
    skip_ = engine::Button::create();
    ::setPicture(skip_, "FrameBtn_054.pkm");
    skip_->setCapInsets({{50, 40}, {1, 1}});
    skip_->setContentSize({120, 80});
    skip_->setPosition({575, 1090 - screen.cutOff()});
    skip_->setName("SkipButton");
    onTap(skip_, [this] { touchSkipBtn(); });
    auto* label = engine::Text::create(ToWordString(Word::Skip), "BernardMTCondensed.ttf", 20);
    label->setPosition({60, 40});
    skip_->addChild(label);
    addChild(hidden(skip_), 31);
    // Comes last and makes the book start with its list.
    setType(kChapterList);
}

// Exactly one page shows for the two known types. The type is remembered because the close button
// acts on it.
void UIAlmostTrue::setType(int pageType)
{
    pageType_ = pageType;
    setShown("Page_1", pageType == kChapterList);
    setShown("Page_2", pageType == kChapterText);
}

// Makes the list from nothing: the opening's row and one row for each chapter, so 3 chapters give
// 4 rows.
void UIAlmostTrue::setPage1Com(int chapters)
{
    rows_->removeAllChildren();
    // The pointers go together with the rows they belong to; replayStory walks through this list
    // later.
    replayButtons_.clear();
    rows_->jumpToTop();
    const LevelProgress progress = GameObjs::player().levelInfo().getLevelProgress(LevelType::Normal);
    for (int row = 0; row <= chapters; ++row) {
        const Panel line = Panel::load("GUI/UI_StagePage/AMT_Page1_com.ExportJson");
        engine::Widget* root = line.root();
        if (!root)
            return;
        const float height = root->getContentSize().height;
        const float inner = static_cast<float>(chapters + 1) * height;
        // The row's height is known only once the first one is loaded, so the container is sized
        // here.
        if (row == 0)
            rows_->setInnerContainerSize({rows_->getContentSize().width, inner});
        root->setName(fmt::format("Chapter_{}", row));
        // Positions count from the bottom, so the first row gets the highest one. With 4 rows of
        // 100 the container is 400 high, row 0 stands at 300 and row 3 at 0.
        root->setPosition({0, inner - static_cast<float>(row + 1) * height});
        engine::Button* truth = line.button("FrameBtn_054_1");
        engine::Button* replay = line.button("FrameBtn_054_2");
        for (engine::Button* button : {truth, replay})
            ::setPicture(button, "FrameBtn_054.pkm");
        onTap(truth, [this, row] { touchAlmostTrue(row); });
        onTap(replay, [this, row] { touchReplayBtn(row); });
        line.setText("Word_3", firstPart(Word::Replay, "Story Replay"));
        replayButtons_.push_back(replay);
        for (const char* mark : {"UI_000_045_1", "UI_000_045_2"}) {
            line.setPicture(mark, "UI_000_045.pkm");
            line.setShown(mark, false);
        }
        line.setPicture("Frame_050", "Frame_050_1.pkm");
        line.image("Frame_037_1");
        if (row == kOpeningRow) {
            line.setWord("Word_1", Word::OpeningNote);
            line.setWord("Word_2", Word::Replay);
            // The opening has no stages to replay, so its one button starts it from
            // touchAlmostTrue.
            line.setShown({replay, "Word_3"}, false);
        } else {
            // The chapters' names follow each other in the word table: row 3 reads word 400 + 3 =
            // 403.
            line.setText("Word_1",
                         firstPart(static_cast<int>(Word::Chapter) + row, fmt::format("Ch{}.Almost truth", row)));
            line.setText("Word_2", firstPart(Word::Truth, "Almost True"));
            const auto* chapter = TABLES::AMT::find(row);
            if (!chapter) {
                engine::log("Data Error: AMT id(%d) is wrong!", row);
                return;
            }
            // The text needs the chapter passed or enough of its steps done; the replay needs the
            // chapter only reached. With progress at chapter 3, step 5, and 10 steps needed, row 3
            // has its text locked and its replay open, and row 4 has both locked.
            if (row > progress.chapterId || (row == progress.chapterId && progress.step < chapter->stepNeeded)) {
                // The colour alone would not stop the tap, so touch is switched off as well.
                truth->setTouchEnabled(false);
                truth->setColor(kLocked);
                line.text("Word_2")->setColor(kLocked);
            }
            if (row > progress.chapterId) {
                replay->setTouchEnabled(false);
                replay->setColor(kLocked);
                line.text("Word_3")->setColor(kLocked);
            }
        }
        // A row joins the list only once it is complete; a chapter without data ends the list
        // before it.
        rows_->addChild(root);
    }
}

void UIAlmostTrue::touchAlmostTrue(int row)
{
    if (row == kOpeningRow)
        playOpening();
    else {
        // The page is shown first, then filled with the chapter's text.
        setType(kChapterText);
        setAMT(row);
    }
}

void UIAlmostTrue::touchCloseBtn()
{
    if (pageType_ == kChapterText)
        setType(kChapterList);
    else if (close_)
        close_();
}

void UIAlmostTrue::setOnActive()
{
    // Runs on each opening of the book, so it does nothing unless the guide waits for this very
    // lesson. Then the guide's targets are cleared and the lesson's flag is sent.
    if (uicontroler::guide().getWaitForSetNewbieGuideType() != kGuideType)
        return;
    uicontroler::guide().setGuideObjects({});
    BATCH_COMMAND(RequestSetSpecFlag, GuideFlag::ReplayLesson, true);
}
