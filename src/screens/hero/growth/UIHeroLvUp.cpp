/*
 * Lists heroes two to a line and lets a press on a hero's row use an item on that hero, once for a
 * tap and ever faster while held. UIHeroLvUp builds or reuses the rows, finds them again by name
 * and fills them from its handlers. A row passes each use to the use handler and counts the
 * accepted ones, while level and bar reach it from outside through UpdateLvEXP. The press is
 * driven by one named timer and by holdStage_, which sets the pace and also tells a tap from a
 * hold.
 */
#include "screens/hero/growth/UIHeroLvUp.h"

#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "screens/hero/HeroRules.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UILvUpCom.h"

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr WordId kTitleWord = 121;
constexpr const char* kFont = "Cambria.ttf";
constexpr std::string_view kRepeat = "ItemUesd";
constexpr std::string_view kCloseSign = "closeLevelUp";

/// How a press speeds up: from this stage on, a use comes every so many seconds.
constexpr struct {
    // Only the stages listed here restart the timer; at a stage between two entries the pace
    // already running goes on.
    int stage;
    float seconds;
    int repeats;
} kPaces[] = {{1, 0.6f, 20}, {3, 0.2f, 20}, {8, 0.15f, 9999}, {12, 0.1f, 9999}, {16, 0.01f, 9999}};
// The stage stops rising here. The last change of pace comes at 16, so the limit does not affect
// the speed.
constexpr int kLastStage = 20;
/// The count of uses shows at most this many digits, and 9999 for more.
constexpr int kCountDigits = 4;
constexpr int kMostCountShown = 9999;
constexpr float kFirstUseAfter = 1.2f;
constexpr int kLightZ = 60;

constexpr engine::Color kBarBack{28, 30, 48};
constexpr engine::Color kBarFill{96, 200, 255};

constexpr float kRowHeight = 225;
constexpr float kRowWidth = 280;
constexpr int kShortList = 7;
constexpr float kShortListHeight = 685;

void stretch(engine::Node* node, float x, float y)
{
    node->setScaleX(x);
    node->setScaleY(y);
}

engine::Text* addText(engine::Node* parent, Vec2 at, int z, float size, Vec2 anchor)
{
    engine::Text* text = engine::Text::create("", kFont, size);
    text->setAnchorPoint(anchor);
    return addAt(parent, text, at, z);
}

} // namespace

UIHeroLvUpCom::UIHeroLvUpCom(int heroId, int step, int stars, int level, Use use)
    : View("GUI/UI_BagList/HeroLvUp_Light.ExportJson"), use_(std::move(use)),
      panel_(addAt(root(), engine::ImageView::create("Frame_050_1.pkm"), {-3, -4}, 1)),
      head_(addAt(root(), UIHeadCom::create(), {17.5f, 18.5f}, 4)),
      bar_(addAt(root(), engine::make<engine::LoadingBar>(), {189, 47}, 6)),
      sign_(addAt(root(), UILvUpCom::create(), {4, 22}, 60))
{
    // UIHeroLvUp looks a row up by this very name in addRow and UpdateLvEXP, so the format must be
    // the same in those places.
    setName(fmt::format("HeroLvUpCom{}", heroId));
    setAnchorPoint({0, 0});
    setContentSize(root()->getContentSize());
    // The light layout's frame and flashes lie over the whole row.
    loadPictures({"Frame_025"});
    find("Frame_025")->setLocalZOrder(kLightZ);
    for (const char* glow : {"Frame_027", "Frame_028"}) {
        loadPictures({glow});
        find(glow)->setOpacity(0);
        find(glow)->setLocalZOrder(kLightZ);
    }
    if (auto* click = animation("Click_1"))
        click->setUnitTime(0.1f);

    panel_->setName("UsePanel");
    panel_->setScale9Enabled(true);
    panel_->setCapInsets({{60, 60}, {1, 1}});
    panel_->setContentSize({286, 208});
    panel_->setAnchorPoint({0, 0});
    onTouchPhase(panel_, [this](engine::TouchPhase phase) { ItemUesdTouchEvent(phase); });

    head_->setScale(0.75f);
    head_->setTouchEnabled(false);
    auto* back = addAt(root(), engine::ImageView::create("Bar_018_00.pkm"), {189, 47}, 5);
    stretch(back, 0.55f, 2.0f);
    back->setColor(kBarBack); // the bar's pictures are white, to be tinted
    bar_->loadTexture("Bar_018_01.pkm", engine::PictureSource::Sheet);
    stretch(bar_, 0.55f, 2.0f);
    bar_->setColor(kBarFill);
    // The places run from right to left: the first holds the units, and the fifth leaves room for
    // the sign before a number of four digits.
    constexpr float kPlaces[] = {198, 183, 169, 154, 138};
    for (int i = 0; i < std::ssize(places_); ++i) {
        places_[i] = addAt(root(), engine::ImageView::create(), {kPlaces[i], 68}, 5);
        places_[i]->setScale(0.9f);
        places_[i]->setVisible(false);
    }
    sign_->stop();
    sign_->setVisible(false);

    // For a hero missing from the table the name, step and level texts stay null, which is why the
    // setters test them before use.
    if (const auto* hero = TABLES::Hero::find(heroId)) {
        name_ = addText(root(), {60, 153}, 9, 20, {0, 0.5f});
        name_->setColor({0, 0, 0});
        name_->setText(ToWordString(hero->nameWord));
        stepMark_ = addText(root(), {250, 153}, 9, 20, {1, 0.5f});
        stepMark_->setColor({108, 0, 148});
        level_ = addText(root(), {130, 105}, 5, 22, {0, 0.5f});
        property_ = addAt(root(), engine::ImageView::create(clanPicture(hero->clan)), {44, 152}, 4);
        property_->setScale(0.7f);
        auto* frame = addAt(root(), engine::ImageView::create("Frame_037_1.pkm"), {20, 154}, 3);
        stretch(frame, 0.85f, 0.9f);
        frame->setAnchorPoint({0, 0.5f});
    }
    SetHeroInfo(heroId, step, stars, level);
}

void UIHeroLvUpCom::SetHeroInfo(int heroId, int step, int stars, int level)
{
    heroId_ = heroId;
    head_->setHeadAndStepLvByHeroID(heroId, step, stars);
    if (stepMark_)
        showStepGrade(stepMark_, step, Ground::Light);
    if (step == 11 && stepMark_) // the highest step has a colour of its own and no number
        stepMark_->setColor({255, 0, 4});
    // With 0 as the level shown, SetLevel takes the new one without a flourish, so filling or
    // reusing a row never looks like a level gained.
    shownLevel_ = 0;
    SetLevel(level);
}

void UIHeroLvUpCom::SetLevel(int level)
{
    // Compared before the new level is stored. From 12 to 13 the effect plays; the first level
    // after SetHeroInfo, or a lower one, is just written.
    if (shownLevel_ > 0 && level > shownLevel_)
        ShowLevelUp();
    shownLevel_ = level;
    if (level_)
        level_->setText(fmt::format("LV: {}", level));
}

void UIHeroLvUpCom::SetExpBar(float percent)
{
    bar_->setPercent(percent);
}

void UIHeroLvUpCom::ShowLevelUp()
{
    sign_->play(UILvUpCom::ELvUpActionType::Appear);
    sign_->setVisible(true);
    playAnimation("LVUP");
    // The sign goes in two steps: closeLevelUp runs after 0.6 seconds and fades the glows, then
    // its own timer hides the sign 1.9 seconds later, about 2.5 seconds in all.
    timers().once(kCloseSign, 0.6f, [this] { closeLevelUp(); });
    AudioManager::getInstance()->playEffsound_hero_lvlup();
}

void UIHeroLvUpCom::showExpFull()
{
    sign_->play(UILvUpCom::ELvUpActionType::ExpMax);
    sign_->setVisible(true);
    timers().once(kCloseSign, 0.6f, [this] { closeLevelUp(); });
}

void UIHeroLvUpCom::closeLevelUp()
{
    timers().once("stopSign", 1.9f, [this] {
        sign_->stop();
        sign_->setVisible(false);
    });
    for (const char* glow : {"Frame_027", "Frame_028"})
        find(glow)->runAction(act::fadeOut(0.1f));
}

void UIHeroLvUpCom::UpdateItemUseCount()
{
    for (auto* place : places_)
        place->setVisible(false);
    if (useCount_ == 0)
        return;
    int value = std::min(useCount_, kMostCountShown);
    int place = 0;
    // Takes the digits from the units upwards. For 37 the first place gets 7, picture 008, and the
    // second gets 3, picture 004; the loop then ends with place at 2, where the sign goes, to the
    // left of the number.
    for (; place < kCountDigits && (value > 0 || place == 0); ++place, value /= 10) {
        places_[place]->setVisible(true);
        setPicture(places_[place], fmt::format("UI_010_{:03}.pkm", value % 10 + 1));
        // The fade from the use before is dropped and the opacity restored, so during quick uses
        // the number stays readable and fades only after the last one.
        places_[place]->stopAllActions();
        places_[place]->setOpacity(255);
        places_[place]->runAction(act::fadeOut(1));
    }
    places_[place]->setVisible(true);
    setPicture(places_[place], "UI_010_011.pkm");
}

void UIHeroLvUpCom::ResetItemUseCount()
{
    useCount_ = 0;
    UpdateItemUseCount();
}

void UIHeroLvUpCom::stopRepeat()
{
    timers().cancel(kRepeat);
    // Cleared so that a click animation which comes to its end is not started again by loopClick.
    clickLooping_ = false;
    if (auto* click = animation("Click_1")) {
        click->stop();
        click->setUnitTime(0.1f);
    }
    // The next press begins again at the slow pace, and its release can count as a tap.
    holdStage_ = 1;
}

void UIHeroLvUpCom::useOnce(bool fromTap)
{
    if (use_(heroId_)) {
        ++useCount_;
        UpdateItemUseCount();
        if (fromTap)
            playAnimation("Click_1");
        return;
    }
    if (!fromTap)
        timers().cancel(kRepeat);
    // Reached only when the use was refused; with the bar not yet full the refusal shows nothing.
    if (bar_->getPercent() >= 100)
        showExpFull();
}

void UIHeroLvUpCom::ItemUesdTouchEvent(engine::TouchPhase phase)
{
    using enum engine::TouchPhase;
    switch (phase) {
    case Began:
        // The first timed use waits 1.2 seconds and is scheduled without repeats; ItemUesd itself
        // then starts the repeating timer. A timer already scheduled is left alone.
        if (!timers().isScheduled(kRepeat))
            timers().start(kRepeat, {.interval = kFirstUseAfter, .repeats = 0}, [this] { ItemUesd(); });
        break;
    case Moved: {
        const Vec2 way = panel_->getTouchMovePosition() - panel_->getTouchBeganPosition();
        const engine::Size size = panel_->getContentSize();
        // On a panel of 286 by 208 the hold ends once the finger is more than 71.5 to the side or
        // 104 up or down from where it began, as when the list is being dragged.
        if (std::abs(way.x) > size.width / 4 || std::abs(way.y) > size.height / 2)
            stopRepeat();
        break;
    }
    case Ended: {
        // Read before stopRepeat sets the stage back to 1. A release with the stage above 1 ends a
        // run of timed uses and adds none; at 1 it makes a single use.
        const bool tapped = holdStage_ == 1;
        timers().cancel(kRepeat);
        if (tapped)
            useOnce(true);
        stopRepeat();
        break;
    }
    case Cancelled: stopRepeat(); break;
    }
}

// Runs on each tick of the hold. An accepted use raises the stage by one and may quicken the
// timer; a refused one ends the hold, with the full sign if the bar is at 100.
void UIHeroLvUpCom::ItemUesd()
{
    if (!use_(heroId_)) {
        const bool full = bar_->getPercent() >= 100;
        stopRepeat();
        if (full)
            showExpFull();
        return;
    }
    ++useCount_;
    UpdateItemUseCount();
    const auto setPace = [this](int stage) {
        for (const auto& pace : kPaces)
            if (pace.stage == stage)
                timers().start(kRepeat, {.interval = pace.seconds, .repeats = pace.repeats}, [this] { ItemUesd(); });
    };
    // The first timed use sets 0.6 seconds and moves on to stage 2, which has no entry, so that
    // pace stands. The second use reaches stage 3 and 0.2 seconds, the seventh stage 8 and 0.15,
    // the eleventh stage 12 and 0.1, the fifteenth stage 16 and 0.01.
    if (holdStage_ == 1) {
        setPace(1);
        loopClick();
    }
    if (holdStage_ < kLastStage)
        setPace(++holdStage_);
}

void UIHeroLvUpCom::loopClick()
{
    clickLooping_ = true;
    if (auto* click = animation("Click_1"))
        click->play([this] {
            // The animation starts itself again at its end for as long as the flag is set;
            // stopRepeat breaks the chain.
            if (clickLooping_)
                loopClick();
        });
}

UIHeroLvUp::UIHeroLvUp(Handlers handlers)
    : View("GUI/UI_BagList/HeroLvUp.ExportJson"), handlers_(std::move(handlers)),
      list_(find<engine::ScrollView>("HeroLvUp/ScrollView"))
{
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    loadPictures({"UI_000_049", "Frame_070"});
    text("Word")->setFontName(kFont);
    setWord("Word", kTitleWord);
    list_->setTouchEnabled(true);
    list_->setBounceEnabled(false);
    list_->setClippingEnabled(true);
}

float UIHeroLvUp::contentHeightFor(int heroes)
{
    // Up to six heroes share the height of three lines, 3 * 225 + 10 = 685, so a short list still
    // starts at the top. Seven heroes need four lines: (7 + 1) / 2 * 225 + 10 = 910.
    return heroes < kShortList ? kShortListHeight : static_cast<float>((heroes + 1) / 2) * kRowHeight + 10;
}

engine::Vec2 UIHeroLvUp::rowPosition(int index, float height)
{
    // Heights count from the bottom and a row is placed by its lower left corner, hence the
    // further row height taken off. Index 3 in a height of 685 gives x 25 + 280 = 305 and y 685 -
    // 225 - 225 = 235.
    return {25 + kRowWidth * static_cast<float>(index % 2),
            height - kRowHeight * static_cast<float>(index / 2) - kRowHeight};
}

void UIHeroLvUp::setScrollViewHeight(int rows)
{
    height_ = contentHeightFor(rows);
    list_->setInnerContainerSize({list_->getContentSize().width, height_});
    list_->jumpToTop();
}

void UIHeroLvUp::UpdateListInfo(std::vector<int> heroIds)
{
    heroIds_ = std::move(heroIds);
    // The ids and the height must both be set before the rows are filled, as addRow reads heroIds_
    // and places the row by height_.
    setScrollViewHeight(static_cast<int>(heroIds_.size()));
    fillRows(list_, static_cast<int>(heroIds_.size()), [this](int index) { addRow(index); });
}

void UIHeroLvUp::addRow(int index)
{
    const int heroId = heroIds_[index];
    const std::string name = fmt::format("HeroLvUpCom{}", heroId);
    auto* row = dynamic_cast<UIHeroLvUpCom*>(list_->getInnerContainer()->getChildByName(name));
    const int level = handlers_.level(heroId);
    if (!row)
        row = addAt(
            list_->getInnerContainer(),
            engine::make<UIHeroLvUpCom>(heroId, handlers_.step(heroId), handlers_.stars(heroId), level, handlers_.use),
            {0, 0});
    // Both new and reused rows pass through here, so a row kept from an earlier list gets the
    // present values, a count of zero and the place of its new index.
    row->SetExpBar(handlers_.percent(heroId));
    row->SetHeroInfo(heroId, handlers_.step(heroId), handlers_.stars(heroId), level);
    row->ResetItemUseCount();
    row->setPosition(rowPosition(index, height_));
}

void UIHeroLvUp::UpdateLvEXP(int heroId)
{
    auto* row =
        dynamic_cast<UIHeroLvUpCom*>(list_->getInnerContainer()->getChildByName(fmt::format("HeroLvUpCom{}", heroId)));
    if (!row)
        return;
    row->SetExpBar(handlers_.percent(heroId));
    // SetLevel rather than SetHeroInfo, because it keeps the level shown before and so can play
    // the effect when the level has risen.
    row->SetLevel(handlers_.level(heroId));
}
