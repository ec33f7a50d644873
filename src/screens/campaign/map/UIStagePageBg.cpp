/*
 * Draws the frame around the chapter maps and brings it in line with the chapter and level type
 * that its owner names. It stores neither of them: updateChapter is told, and onEnter asks the
 * handlers. Arrow taps go straight to the owner, while a tab is restyled only after the owner has
 * agreed to the switch. updateChapter leaves the tabs alone, so a change of type also needs
 * setLevelTypePage. The maps themselves are children of the scroll view and are found there by
 * chapter.
 */
#include "screens/campaign/map/UIStagePageBg.h"

#include "data/rules/StageRules.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Viewport.h"
#include "screens/campaign/map/Chapters.h"
#include "screens/campaign/map/UIStagePage.h"
#include "screens/missions/replay/CUIAlmostTrue.h"
#include "session/Commands.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/screen/Controls.h"
#include "ui/widgets/Pieces.h"

#include <fmt/format.h>

using namespace engine;

namespace {

enum class Word { BeforeChapters = 400, Normal = 520, Elite = 521, Hell = 522 };
enum Flag { EliteTried = 682, HellTried = 683 };
enum GuideStep { NextChapter = 76, EliteTab = 99, HellTab = 100, Book = 301 };

constexpr LevelType kLevelTypes[] = {LevelType::Normal, LevelType::Elite, LevelType::Hell};
constexpr int kLastStepAtTop = 8;
constexpr engine::Size kChapterPage{605, 980}; // as a chapter's layout draws it, its scenery's root
// While a chapter slides, this band takes every touch: the map, both arrows and the frame's sides.
constexpr engine::Rect kSlideMask{0, 225, 640, 750};
constexpr int kSlideMaskZ = 100; // over all of them

// Home is read once, so an arrow moved after this call would be pulled back to its old place. The
// sign of reach sets the first direction: -5 sends the left arrow left, 5 the right one right.
void bob(Node* arrow, float reach)
{
    const Vec2 home = arrow->getPosition();
    const Vec2 out(reach, 0);
    arrow->runAction(
        act::forever(act::sequence({act::moveTo(0.5f, home + out), act::moveTo(0.5f, home - out), act::delay(1)})));
}

void offer(Widget* arrow, bool offered)
{
    arrow->setVisible(offered);
    arrow->setTouchEnabled(offered);
}

} // namespace

UIStagePageBg::UIStagePageBg(Handlers handlers)
    : View("GUI/UI_StagePage/StagePage_Bg.ExportJson"), handlers_(std::move(handlers))
{
    setCaptions({{"Word_1", Word::Normal}, {"Word_2", Word::Elite}, {"Word_3", Word::Hell}});
    loadPictures({"UI_000_049", "Frame_113", "Frame_071", "UI_000_045"});
    setShown("UI_000_045", false);
    // All lands start hidden, since cloudAtlasAction takes each visible one as a land that has to
    // leave.
    for (int chapter = 1; chapter <= kChapterCount; ++chapter)
        land(chapter)->setVisible(false);
    maps_->setInnerContainerSize(kChapterPage);
    maps_->setClippingEnabled(true);

    for (const LevelType type : kLevelTypes)
        onTap(tab(type), [this, type] { chooseLevelType(type); });
    onTap(book_, [] { uicontroler::CUIAlmostTrue::getInstance()->openUI(); });
    bob(onTap(previous_, handlers_.previousChapter), -5);
    bob(onTap(next_, handlers_.nextChapter), 5);

    mask_->setContentSize(kSlideMask.size);
    addAt(this, mask_, kSlideMask.origin, kSlideMaskZ);
    standBetweenTheBars();
}

/// On a screen shorter than the design the top and button bars stand over the page's edges: the tabs come down and
/// the chapter's name, dots and book come up with them, and the map between them gives way. The slide's mask, which
/// nobody sees, keeps its band.
void UIStagePageBg::standBetweenTheBars()
{
    using uicommon::EFixUIPosition;
    // Nothing is cut off on a screen of the design's height or more, and the layout stays as
    // drawn.
    const float cut = viewport().cutOff();
    if (cut <= 0)
        return;
    for (const LevelType type : kLevelTypes) {
        uicommon::fitToScreen(tab(type), EFixUIPosition::Top);
        fit(fmt::format("Word_{}", static_cast<int>(type)), EFixUIPosition::Top);
    }
    fit("UI_000_045", EFixUIPosition::Top);
    for (int chapter = 1; chapter <= kChapterCount; ++chapter)
        fit(fmt::format("UI_009_026_{}", chapter), EFixUIPosition::Bottom);
    for (const Part part : {Part("Frame_071"), Part("Word_4"), Part(book_)})
        fit(part, EFixUIPosition::Bottom);
    // Each end loses one cut, so a cut of 40 takes 80 off the height. The scroll view, unlike the
    // frame before it, must also be raised by 40 to stay in the middle.
    const auto shorten = [cut](Node* node) {
        node->setContentSize({node->getContentSize().width, node->getContentSize().height - 2 * cut});
    };
    shorten(find("Frame_113")); // anchored at its middle
    shorten(maps_);
    maps_->setPositionY(maps_->getPositionY() + cut);
}

// The number of the level type is part of the widget's name, here and in Word_1 to Word_3.
// Renumbering the enum would send these lookups to the wrong widgets.
Button* UIStagePageBg::tab(LevelType type) const
{
    return find<Button>(fmt::format("PageBtn_001_{}", static_cast<int>(type)));
}

Widget* UIStagePageBg::land(int chapter) const
{
    return find(fmt::format("Page_{}", chapter));
}

// The scroll position is worked out afresh on each entry, as progress may have changed while the
// frame was away.
void UIStagePageBg::onEnter()
{
    View::onEnter();
    if (handlers_.chapter && handlers_.levelType)
        scrollToStep(handlers_.chapter(), handlers_.levelType());
}

void UIStagePageBg::chooseLevelType(LevelType type)
{
    // This handler has to be set, as calling an empty std::function throws. A refusal leaves the
    // tabs as they were.
    if (handlers_.switchLevelType(type))
        setLevelTypePage(type);
    if (type == LevelType::Normal)
        return;
    // Even a refused try ends the guide's hint about this tab.
    if (const Flag tried = type == LevelType::Elite ? EliteTried : HellTried; !GameObjs::player().GetGameFlag(tried))
        SEND_COMMAND(RequestSetSpecFlag, tried, true);
}

void UIStagePageBg::setLevelTypePage(LevelType chosen)
{
    if (!CheckStoryBattleKind(chosen))
        return;
    for (const LevelType type : kLevelTypes) {
        styleTab(tab(type), text(fmt::format("Word_{}", static_cast<int>(type))), type == chosen);
    }
}

void UIStagePageBg::updateChapter(int chapter, LevelType type)
{
    setChapterTitle(chapter);
    setChapterPoint(chapter);
    cloudAtlasAction(chapter);
    setChangeChapBtn(chapter, type);
    scrollToStep(chapter, type);
}

void UIStagePageBg::setChapterTitle(int chapter)
{
    // Chapter titles follow each other in the word table: chapter 1 is word 401, chapter 7 word
    // 407.
    setWord("Word_4", static_cast<int>(Word::BeforeChapters) + chapter);
}

void UIStagePageBg::setChapterPoint(int chapter)
{
    manager::MyPicManager::addPicture("GUI/UI_StagePage/StagePage0.plist");
    for (int dot = 1; dot <= kChapterCount; ++dot)
        setPicture(fmt::format("UI_009_026_{}", dot), dot == chapter ? "UI_009_027.pkm" : "UI_009_026.pkm");
}

void UIStagePageBg::cloudAtlasAction(int chapter)
{
    constexpr int kFadeTag = 777;
    // An unfinished farewell would still hide its land later. Going from chapter 2 to 3 and
    // quickly back, it would hide land 2 just after it had returned.
    stopActionsByTag(kFadeTag);
    std::vector<Action*> farewells;
    for (int other = 1; other <= kChapterCount; ++other) {
        Widget* leaving = land(other);
        // A farewell cut short leaves its land visible, so more than one may have to go. They
        // leave in turn, each fading for 0.3 seconds and hidden after 0.8.
        if (other == chapter || !leaving->isVisible())
            continue;
        leaving->stopAllActions();
        constexpr float kFading = 0.3f;
        farewells.insert(farewells.end(),
                         {act::call([leaving] { leaving->runAction(act::fadeOut(kFading)); }),
                          act::delay(kFading + 0.5f), act::call([leaving] { leaving->setVisible(false); })});
    }
    if (!farewells.empty())
        runAction(act::sequence(farewells)->withTag(kFadeTag));

    Widget* arriving = land(chapter);
    // The land may itself have been fading out, and that fade must not run against the new one.
    arriving->stopAllActions();
    arriving->setOpacity(0);
    arriving->setVisible(true);
    arriving->runAction(act::fadeIn(0.5f));
}

// The way on opens once this chapter's final step is cleared. With progress in the middle of
// chapter 2, chapter 1 offers both directions' rules but only the next arrow, and chapter 2 only
// the previous one. The last chapter never offers a next.
void UIStagePageBg::setChangeChapBtn(int chapter, LevelType type)
{
    const LevelProgress progress = storyProgress(type);
    const bool finished = chapter < progress.chapterId ||
                          (chapter == progress.chapterId && CheckBattleIsFinalStep(type, chapter, progress.step));
    offer(previous_, chapter > 1);
    offer(next_, chapter < kChapterCount && finished);
}

// The check is for step 9, one past the last that fits at the top. Progress is that of the given
// level type, so the same chapter may open at the top in elite and at the bottom in Normal.
void UIStagePageBg::scrollToStep(int chapter, LevelType type)
{
    if (storyProgress(type).hasReached(chapter, kLastStepAtTop + 1))
        maps_->jumpToBottom();
    else
        maps_->jumpToTop();
}

void UIStagePageBg::addChildInScrollView(Node* node, Vec2 position, int z)
{
    addAt(maps_, node, position, z);
}

// The scroll view's children are the only record of the maps, so one taken out of it counts as not
// built. The cast passes over children of other kinds.
UIStagePage* UIStagePageBg::getChapterByID(int chapter) const
{
    for (Node* child : maps_->getChildren())
        if (auto* map = dynamic_cast<UIStagePage*>(child); map && map->chapter() == chapter)
            return map;
    return nullptr;
}

void UIStagePageBg::setOnActive()
{
    Widget* target = nullptr;
    // Guide steps that belong to other parts of the screen return here and leave the guide
    // untouched.
    switch (uicontroler::guide().getWaitForSetNewbieGuideType()) {
    case NextChapter: target = next_; break;
    case EliteTab: target = tab(LevelType::Elite); break;
    case HellTab: target = tab(LevelType::Hell); break;
    case Book: target = book_; break;
    default: return;
    }
    // The touch is passed on to the real button, so a guided tap takes the same path as an
    // ordinary one.
    uicommon::UICommon::pointGuideAt(
        target, [target](TouchPhase phase) { uicommon::UICommon::relayGuideTouch(target, phase); });
}
