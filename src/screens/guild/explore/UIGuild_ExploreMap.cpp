/*
 * Shows the explore points on two scroll views, a large and a small one, and slides a hero frame
 * in and out under the small one. Points come in table order, so an index is both the table row
 * and the place in each map's list. touchPoint marks a tapped point, slides the frame up, calls
 * the owner's handler and fills the information panel; touchHeadCom then unlocks the start button,
 * which hands point_ and hero_ to the owner. touchMap takes the choice back. isMove_ turns taps on
 * points and map away while a slide begins.
 */
#include "screens/guild/explore/UIGuild_ExploreMap.h"

#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "screens/campaign/stage/UIStageInfo_com.h"
#include "screens/guild/explore/ExploreTip.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/resources/MyPicManager.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemComEX.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;
using MapIndex = UIGuild_ExploreMap::EGuildExploreMapIndex;

namespace {

enum class Word {
    // Base of a run of words: touchStepLimitPic adds the step to it, so step 3 reads word 361.
    StepName = 358,
    ChooseHero = 60976,
    Start = 60977,
    Lowest = 60971,
    Cost = 60972,
    Recommended = 60973,
    Rewards = 60974,
    StepNeeded = 60991,
};

constexpr int kStartSparkles = 13;
constexpr int kHeroPitch = 98;
// These three order what overlaps on the root: a hero card covers the information panel, and the
// step tip covers both.
constexpr int kInfoPanelZ = 5;
constexpr int kHeroCardZ = 6;
constexpr int kStepTipZ = 10;
constexpr float kFrameTop = 250;
constexpr float kBlinkSeconds = 0.4f;
constexpr float kScrollSeconds = 1.0f;
constexpr std::uint8_t kFrameStartOpacity = 50;
// The two resting places of the edge. It travels between them in the same time as the frame
// picture takes to grow or shrink, so that the two move as one.
const Vec2 kEdgeDown{-1, -1};
const Vec2 kEdgeUp{-1, kFrameTop};
const Vec2 kHiddenFrameMap{0, -315};
const Color kOpenName{150, 255, 250};
const Color kClosedName{212, 212, 212};
const Color kChosenName{255, 255, 0};
const Color kCaptionColour{255, 207, 135};

// Keeps negative indices, such as the -1 that stands for no chosen point, away from the table.
// Callers take null as "no such point" and do nothing.
auto pointAt(int index) -> decltype(TABLES::ExplorePoint::at(0))
{
    return index >= 0 ? TABLES::ExplorePoint::at(index) : nullptr;
}

Text* caption(Node* parent, Vec2 at, Vec2 anchor, TextAlign align, Color colour, Word word, int z)
{
    auto* text = Text::create(ToWordString(word), kTextFont, 20);
    text->setAnchorPoint(anchor);
    text->setHorizontalAlignment(align);
    text->setColor(colour);
    text->setPosition(at);
    parent->addChild(text, z);
    return text;
}

// Makes a nine-slice picture: the part inside the insets stretches, while the corners keep their
// size whatever size is asked for.
ImageView* slicedPicture(std::string_view frame, Rect insets, Size size)
{
    auto* image = ImageView::create();
    setPicture(image, frame);
    image->setScale9Enabled(true);
    image->setCapInsets(insets);
    image->setContentSize(size);
    return image;
}

} // namespace

// With the large map at y -100 and a point at 300, the lowered offset is -350 and the point would
// land at -50. The correction then gives 50 - 300 = -250, which puts the point at 50.
Vec2 UIGuild_ExploreMap::smallMapOffset(Vec2 largeInner, float pointY)
{
    Vec2 offset = largeInner - Vec2{0, kSmallMapDrop};
    // The cap at 0 serves points that lie lower than 50: for a point at 30 the difference is 20,
    // which would lift the container off the view's lower edge, so it stays at 0.
    if (pointY + offset.y <= 0)
        offset.y = std::min(50 - pointY, 0.f);
    return offset;
}

// Takes the drop back: -350 becomes -100. From -250 upward the sum would be 0 or more, so the
// large map rests at its lower end instead, and x goes back to 0 too.
Vec2 UIGuild_ExploreMap::largeMapOffset(Vec2 smallInner)
{
    return smallInner.y < -kSmallMapDrop ? smallInner + Vec2{0, kSmallMapDrop} : Vec2{0, 0};
}

// 302.5 is half of the small map's width of 605; a point exactly on it counts as lying right. The
// places are for a panel anchored at its top middle: 315 wide, it spans x 28.75 to 343.75 on the
// left, or 291.25 to 606.25 on the right. The point's height plays no part.
Vec2 UIGuild_ExploreMap::infoPanelPlace(Vec2 point)
{
    return point.x >= 302.5f ? Vec2{186.25f, 954} : Vec2{448.75f, 954};
}

// For a card 300 wide, a touch at x 500 and a screen from 0 to 640, the middle would be at 650 and
// is pulled back to 490. The left limit is applied last, so it wins if a card is wider than the
// screen. The height is not limited.
Vec2 UIGuild_ExploreMap::heroCardPlace(Vec2 touch, Size card, float screenLeft, float screenRight)
{
    Vec2 place = touch + Vec2{card.width / 2, card.height / 2};
    place.x = std::max(std::min(place.x, screenRight - card.width / 2), screenLeft + card.width / 2);
    return place;
}

UIGuild_ExploreMap::UIGuild_ExploreMap(Handlers handlers)
    : View("GUI/UI_Guild/Guild_ExploreMap.ExportJson"), handlers_(std::move(handlers))
{
    blockTouches();
    Map& large = maps_[0];
    large.view = find<ScrollView>("ScrollView");
    onTap("ScrollView/UI_059_051", [this] { touchMap(); });

    // The small map is a copy of the large one's widgets, shown above the hero frame.
    Map& small = maps_[1];
    // The copy is made before any point is added, which is why addPoint has to fill both maps
    // itself.
    small.view = cloneOf(large.view);
    small.view->setName("SmallMap");
    small.view->setContentSize({605, 470});
    small.view->setPosition({15, 494});
    small.view->setInnerContainerPosition(small.view->getInnerContainerPosition() - Vec2{0, kSmallMapDrop});
    small.view->setVisible(false);
    root()->addChild(small.view);
    // Both maps' pictures lead to touchMap, which ignores the tap while the small map is hidden.
    onTap(Panel(small.view).find("UI_059_051"), [this] { touchMap(); });

    framePicture_ = find("HeroFrame/UI_000_049");
    setPicture(framePicture_, "UI_000_049.pkm");
    swallowTouches(framePicture_);
    edge_ = find("HeroFrame/UI_000_070");
    setPicture(edge_, "UI_000_070.pkm");
    panel_ = find("HeroFrame/HeroFrame");
    // The slides fade the panel as a whole; the list, button and words inside it follow its
    // opacity only with this on.
    panel_->setCascadeOpacity(true);
    Panel inner(panel_);
    heroList_ = inner.find<ScrollView>("ScrollView");
    heroList_->setClippingEnabled(true);
    start_ = inner.find<Button>("FrameBtn_054");
    setPicture(start_, "FrameBtn_054.pkm");
    inner.onTap(start_, [this] { touchBtn(); });
    // create may give null, so each later use tests the pointer. The sparkles stay off until
    // touchHeadCom picks a hero.
    if ((startParticles_ = MyParticleSystem::create(kStartSparkles))) {
        startParticles_->setPosition({125, 37.5f});
        startParticles_->stopEmitting();
        start_->addChild(startParticles_);
    }
    inner.setCaptions({{"Word_1", Word::ChooseHero}, {"Word_2", Word::Start}});
    inner.setPicture("Frame_115", "Frame_115.pkm");

    loadPictures({"Frame_070"});
    initInfoPanel();
}

UIGuild_ExploreMap::~UIGuild_ExploreMap() = default;

void UIGuild_ExploreMap::onExit()
{
    // The member is cleared before the card is removed, so nothing that runs during the removal
    // can reach the card through it.
    if (heroCard_)
        std::exchange(heroCard_, nullptr)->removeFromParent();
    View::onExit();
}

// Builds the panel's widgets once, hidden; setInfoPanelData later changes only their contents and
// the panel's place.
void UIGuild_ExploreMap::initInfoPanel()
{
    Layout* info = Layout::create({315, 370});
    info->setName("InfoPanel");
    info->setAnchorPoint({0.5f, 1});
    info->setTouchEnabled(true);
    info->setVisible(false);
    info_ = info;

    ImageView* background = slicedPicture("Frame_105.pkm", Rect{{30, 30}, {1, 1}}, {395, 460});
    background->setAnchorPoint({0, 0});
    // Scaled, the 395 by 460 picture covers 316 by 368, which fits the layout's 315 by 370.
    background->setScale(0.8f);
    info->addChild(background, 0);
    ImageView* separator = slicedPicture("UI_000_070.pkm", Rect{{15, 0}, {1, 1}}, {433, 10});
    separator->setAnchorPoint({0, 0});
    separator->setPosition({6, 216});
    separator->setScale(0.7f);
    separator->setColor({255, 223, 180});
    info->addChild(separator, 1);
    caption(info, {26, 197}, {0, 0.5f}, TextAlign::Left, kCaptionColour, Word::Recommended, 2);
    caption(info, {26, 93}, {0, 0.5f}, TextAlign::Left, kCaptionColour, Word::Rewards, 3);
    caption(info, {87, 339}, {0.5f, 0.5f}, TextAlign::Centre, kWhite, Word::Lowest, 4);
    caption(info, {229, 339}, {0.5f, 0.5f}, TextAlign::Centre, kWhite, Word::Cost, 5);

    stepPicture_ = ImageView::create();
    stepPicture_->setName("StepPicture");
    stepPicture_->setAnchorPoint({0, 0});
    stepPicture_->setPosition({42, 232});
    stepPicture_->setScale(0.65f);
    stepPicture_->setTouchEnabled(true);
    info->addChild(stepPicture_, 6);

    costItem_ = UIItemComEX::create(info, EUIItemScaleKind::Unbuilt, 7);
    costItem_->setScaleEX(0.65f);
    costItem_->setByItemID(1);
    costItem_->setPosition({185, 232});
    costItem_->setShowInfomation(true);
    // Four columns, 70 apart: the heads stand at x 19, 89, 159 and 229, and the rewards in a row
    // 100 lower.
    for (int i = 0; i < 4; ++i) {
        UIHeadComEX* head = recommended_[static_cast<std::size_t>(i)] =
            UIHeadComEX::create(info, EUIHeadComScaleKind::Unbuilt, 8);
        head->setScaleEX(0.5f);
        head->setPosition({static_cast<float>(70 * i + 19), 115});
        UIItemComEX* reward = rewards_[static_cast<std::size_t>(i)] =
            UIItemComEX::create(info, EUIItemScaleKind::Unbuilt, 9);
        reward->setScaleEX(0.5f);
        reward->setByItemID(1);
        reward->setPosition({static_cast<float>(70 * i + 20), 15});
        reward->setShowInfomation(true);
    }
    root()->addChild(info, kInfoPanelZ);

    stepTip_ = makeExploreTip(root(), "StepTip", kStepTipZ);
}

void UIGuild_ExploreMap::addPoint(Vec2 position)
{
    for (Map& map : maps_)
        addPointTo(map, position);
}

// The number of points already in the map picks the table row, so calls must come in table order,
// each with the position meant for the next row. Past the last row nothing is added and the count
// stays as it is, so further calls do nothing either.
void UIGuild_ExploreMap::addPointTo(Map& map, Vec2 position)
{
    const int index = static_cast<int>(map.points.size());
    const auto* record = pointAt(index);
    if (!record)
        return;
    Panel node = Panel::load("GUI/UI_Guild/Guild_ExploreMap_com1.ExportJson");
    node.root()->setName("Point");
    node.root()->setAnchorPoint({0.5f, 0.5f});
    node.root()->setPosition(position);
    node.root()->setTouchEnabled(false);
    node.setShown({"UI_059_052_1", "UI_059_052_2"}, false);
    Text* name = node.text("Word");
    // Only an open point gets a touch handler, and the index it captures is what touchPoint later
    // stores in point_. A closed point is made untouchable.
    if (record->open != 0) {
        name->setColor(kOpenName);
        node.setPicture("UI_059_053", "UI_059_053_2.pkm");
        node.onTouchPhase("UI_059_053", [this, index](TouchPhase phase) { touchPoint(phase, index); });
        node.setShown("UI_059_055", true);
        node.playAnimation("Animation");
    } else {
        name->setColor(kClosedName);
        node.setPicture("UI_059_053", "UI_059_053_1.pkm");
        node.find("UI_059_053")->setTouchEnabled(false);
        node.setShown("UI_059_055", false);
    }
    name->setText(ToWordString(WordId{record->nameWord.get()}));
    name->setOutline(kBlack, 3);
    name->setPositionY(25);
    map.view->addChild(node.root(), 1);
    map.points.push_back(node);
}

// Marks the point in both maps, so that its look agrees whichever map is shown. An index out of
// range changes nothing. Other points keep their marks; touchPoint clears those first through
// stopAllPoint.
void UIGuild_ExploreMap::startPoint(int index)
{
    for (Map& map : maps_) {
        if (index < 0 || index >= static_cast<int>(map.points.size()))
            continue;
        Panel& node = map.points[static_cast<std::size_t>(index)];
        node.setShown({"UI_059_052_1", "UI_059_052_2"}, true);
        node.text("Word")->setColor(kChosenName);
        node.setPicture("UI_059_053", "UI_059_053_3.pkm");
        node.setShown("UI_059_055", false);
    }
}

// Goes back to the look that addPointTo gave, worked out from the table's open flag and not from a
// remembered state, so it can be called on a point that was never marked. A negative index already
// ends at the null record, so the loop tests only the upper bound.
void UIGuild_ExploreMap::stopPoint(int index)
{
    const auto* record = pointAt(index);
    if (!record)
        return;
    const bool open = record->open != 0;
    for (Map& map : maps_) {
        if (index >= static_cast<int>(map.points.size()))
            continue;
        Panel& node = map.points[static_cast<std::size_t>(index)];
        node.setShown({"UI_059_052_1", "UI_059_052_2"}, false);
        node.setPicture("UI_059_053", open ? "UI_059_053_2.pkm" : "UI_059_053_1.pkm");
        node.setShown("UI_059_055", open);
        node.text("Word")->setColor(open ? kOpenName : kClosedName);
    }
}

// Passing -1 spares no point, since the indices start at 0.
void UIGuild_ExploreMap::stopAllPoint(int except)
{
    for (int i = 0; i < pointCount(); ++i)
        if (i != except)
            stopPoint(i);
}

// The panel speaks for the whole frame. It counts as shown from the start of appearAnimation,
// though still transparent, and as hidden once its own fade ends in disappearAnimation, while the
// picture is still shrinking.
bool UIGuild_ExploreMap::heroFrameShown() const
{
    return panel_->isVisible();
}

// Jumps straight to the end state of a slide. The actions are stopped first, or a slide still
// under way would go on changing the scale, opacity and edge position set here.
void UIGuild_ExploreMap::setHeroFrameVisible(bool shown)
{
    framePicture_->stopAllActions();
    edge_->stopAllActions();
    panel_->stopAllActions();
    framePicture_->setScaleY(shown ? 1.f : 0.f);
    framePicture_->setOpacity(shown ? 255 : 0);
    edge_->setPosition(shown ? kEdgeUp : kEdgeDown);
    panel_->setOpacity(shown ? 255 : 0);
    if (!shown) {
        stopAllPoint(-1);
        if (startParticles_)
            startParticles_->stopEmitting();
    }
    framePicture_->setVisible(shown);
    panel_->setVisible(shown);
    maps_[0].view->setInnerContainerPosition(kHiddenFrameMap);
    maps_[0].view->setVisible(!shown);
    maps_[1].view->setVisible(shown);
}

void UIGuild_ExploreMap::setInfoPanelVisible(bool shown)
{
    info_->setVisible(shown);
}

void UIGuild_ExploreMap::moveToButton(MapIndex index)
{
    map(index)->scrollToBottom(kScrollSeconds);
}

// The timer runs on the view itself, so the stopAllActions calls on the frame's parts and on the
// maps cannot cancel it and leave isMove_ on.
void UIGuild_ExploreMap::endMoveAfter(float seconds)
{
    runAction(act::sequence({act::delay(seconds), act::call([this] { setIsMove(false); })}));
}

void UIGuild_ExploreMap::appearAnimation()
{
    setIsMove(true);
    framePicture_->stopAllActions();
    framePicture_->setScaleY(0);
    framePicture_->setOpacity(kFrameStartOpacity);
    framePicture_->setVisible(true);
    framePicture_->runAction(act::spawn({act::scaleTo(kSlideSeconds, 1, 1), act::fadeIn(kSlideSeconds)}));
    edge_->stopAllActions();
    edge_->setPosition(kEdgeDown);
    edge_->runAction(act::moveTo(kSlideSeconds, kEdgeUp));
    panel_->stopAllActions();
    panel_->setOpacity(0);
    panel_->setVisible(true);
    panel_->runAction(act::sequence({act::delay(kSlideSeconds), act::fadeIn(kSlideSeconds)}));

    ScrollView* large = maps_[0].view;
    ScrollView* small = maps_[1].view;
    const auto& points = maps_[1].points;
    // point_ has to be set before this runs, since its height decides how far the small map may be
    // lowered. Without a valid point the height counts as 0.
    const float pointY = point_ >= 0 && point_ < static_cast<int>(points.size())
                             ? points[static_cast<std::size_t>(point_)].root()->getPosition().y
                             : 0;
    // The small map is placed while it is still hidden, so it turns up at its final place.
    small->setInnerContainerPosition(smallMapOffset(large->getInnerContainerPosition(), pointY));
    small->runAction(act::sequence({act::delay(2 * kSlideSeconds), act::show()}));
    large->runAction(act::sequence({act::delay(2 * kSlideSeconds), act::hide()}));
    endMoveAfter(kSlideSeconds);
}

// Runs the other way round: the panel fades out from 0 to 0.3 s, then the picture and edge sink
// until 0.6 s. The large map is shown at once and the small one hidden at 0.3 s.
void UIGuild_ExploreMap::disappearAnimation()
{
    setIsMove(true);
    framePicture_->stopAllActions();
    framePicture_->setScaleY(1);
    framePicture_->setOpacity(255);
    framePicture_->setVisible(true);
    framePicture_->runAction(
        act::sequence({act::delay(kSlideSeconds),
                       act::spawn({act::scaleTo(kSlideSeconds, 1, 0), act::fadeOut(kSlideSeconds)}), act::hide()}));
    edge_->stopAllActions();
    edge_->setPosition(kEdgeUp);
    edge_->runAction(act::sequence({act::delay(kSlideSeconds), act::moveTo(kSlideSeconds, kEdgeDown)}));
    panel_->stopAllActions();
    panel_->setOpacity(255);
    panel_->setVisible(true);
    panel_->runAction(act::sequence({act::fadeOut(kSlideSeconds), act::hide()}));

    ScrollView* large = maps_[0].view;
    ScrollView* small = maps_[1].view;
    // A hide still waiting from appearAnimation would make the large map vanish again after it is
    // shown below, and a waiting show would bring the small one back.
    large->stopAllActions();
    small->stopAllActions();
    large->setInnerContainerPosition(largeMapOffset(small->getInnerContainerPosition()));
    large->setVisible(true);
    small->runAction(act::sequence({act::delay(kSlideSeconds), act::hide()}));
    if (startParticles_)
        startParticles_->stopEmitting();
    endMoveAfter(kSlideSeconds);
}

// Called for each newly chosen point. The touch handlers are set anew because they capture this
// point's step and hero ids.
void UIGuild_ExploreMap::setInfoPanelData(int index, Vec2 position)
{
    const auto* record = pointAt(index);
    if (!record)
        return;
    const int step = record->stepNeeded;
    manager::MyPicManager::loadToImageView(stepPicture_, manager::EPicType::HeadFrame, step);
    onTouchPhase(stepPicture_, [this, step](TouchPhase phase) { touchStepLimitPic(phase, step); });
    costItem_->setByItemID(record->costItem.get());
    for (std::size_t i = 0; i < 4; ++i) {
        UIHeadComEX* head = recommended_[i];
        const int heroId = record->recommendedHeroes[i].get();
        // An id of 0 in the table means that the place is empty: the head or item is hidden and
        // its old content left alone.
        if (heroId != 0) {
            head->setHeadAndStepLvByHeroID(heroId, 0, 0);
            head->setTouchEnabled(true);
            // The position where the press began is passed on, so the hero card stands where the
            // finger came down.
            head->addTouchEventListener([this, heroId](UISpecialCom* sender, TouchPhase phase) {
                touchRecommendedHero(phase, sender->getTouchBeganPosition(), heroId);
            });
        }
        head->setVisibleEX(heroId != 0);
        UIItemComEX* reward = rewards_[i];
        const int itemId = record->rewardItems[i].get();
        if (itemId != 0)
            reward->setByItemID(itemId);
        reward->setVisibleEX(itemId != 0);
    }
    info_->setPosition(infoPanelPlace(position));
}

// Rebuilds the list and drops the former choice: hero_ goes back to 0, meaning none, and the start
// button stays locked until touchHeadCom picks a hero.
void UIGuild_ExploreMap::setHeroHeadCom(const std::vector<Choice>& heroes)
{
    start_->setTouchEnabled(false);
    setGrey(start_, true);
    // The chosen hero's highlight may be running its endless blink, which is stopped before the
    // highlights are removed.
    for (Node* child : std::vector(heroList_->getInnerContainer()->getChildren()))
        child->stopAllActions();
    heroList_->removeAllChildren();
    heroCount_ = static_cast<int>(heroes.size());
    hero_ = 0;
    heroIds_.clear();
    // Each hero takes 98, plus 10 in all: six heroes need 598, so the minimum of 600 holds, while
    // seven widen the container to 696.
    heroList_->setInnerContainerSize({std::max<float>(static_cast<float>(kHeroPitch * heroCount_ + 10), 600), 104});
    for (int i = 0; i < heroCount_; ++i) {
        const Choice& choice = heroes[static_cast<std::size_t>(i)];
        heroIds_.push_back(choice.heroId);
        ImageView* highlight = slicedPicture("Frame_026.pkm", Rect{{25, 25}, {1, 1}}, {105, 105});
        highlight->setColor({0, 255, 255});
        highlight->setPosition({static_cast<float>(kHeroPitch * i + 52), 54});
        highlight->setVisible(false);
        // The tag carries the hero and the name the position. touchHeadCom looks the highlights up
        // by name from 0 to heroCount_ - 1 and compares the tags, so the two must stay in step
        // with it.
        highlight->setTag(choice.heroId);
        highlight->setName(fmt::format("point_bg_{}", i));
        heroList_->addChild(highlight, 1);
        UIHeadComEX* head = UIHeadComEX::create(heroList_, EUIHeadComScaleKind::Unbuilt, 2);
        head->setScaleEX(0.7f);
        head->setPosition({static_cast<float>(kHeroPitch * i + 5), 5});
        head->setHeadAndStepLvByHeroID(choice.heroId, choice.step, choice.star);
        // A taken hero gets no listener, so no touch can make it hero_.
        if (choice.taken) {
            head->setIsGray(true);
            head->setTouchEnabled(false);
            continue;
        }
        head->setTouchEnabled(true);
        const int heroId = choice.heroId;
        head->addTouchEventListener([this, heroId](UISpecialCom*, TouchPhase phase) {
            if (phase == TouchPhase::Ended)
                touchHeadCom(heroId);
        });
    }
}

// A tap counts if the finger lifts within 0.2 s of the press and isMove_ is off. point_ is stored
// before appearAnimation, which reads it to keep the point in sight.
void UIGuild_ExploreMap::touchPoint(TouchPhase phase, int index)
{
    if (phase == TouchPhase::Began) {
        // A press that rests longer than a tap chooses nothing.
        setIsClick(true);
        runAction(act::sequence({act::delay(kTapSeconds), act::call([this] { setIsClick(false); })}));
        return;
    }
    if (phase != TouchPhase::Ended || !isClick_ || isMove_)
        return;
    point_ = index;
    stopAllPoint(index);
    startPoint(index);
    // When the frame is already up the large map is hidden, so picking another point on the small
    // map changes the mark and the panel without a second slide.
    if (maps_[0].view->isVisible())
        appearAnimation();
    setInfoPanelVisible(true);
    if (handlers_.point)
        handlers_.point(index);
    if (startParticles_)
        startParticles_->stopEmitting();
    const auto& points = maps_[1].points;
    if (index < static_cast<int>(points.size()))
        setInfoPanelData(index, points[static_cast<std::size_t>(index)].root()->getPosition() + Vec2{0, -25});
}

// Puts point_ back to -1, no choice. hero_ keeps its value until setHeroHeadCom fills the list
// again.
void UIGuild_ExploreMap::touchMap()
{
    if (isMove_ || !maps_[1].view->isVisible())
        return;
    point_ = -1;
    stopAllPoint(-1);
    disappearAnimation();
    setInfoPanelVisible(false);
}

// Moves the blink to the picked hero: after 12, a tap on 15 stops and hides the highlight tagged
// 12 and starts the one tagged 15.
void UIGuild_ExploreMap::touchHeadCom(int heroId)
{
    start_->setTouchEnabled(true);
    setGrey(start_, false);
    for (int i = 0; i < heroCount_; ++i) {
        Node* highlight = heroList_->getInnerContainer()->getChildByName(fmt::format("point_bg_{}", i));
        if (!highlight)
            continue;
        if (highlight->getTag() == heroId) {
            // hero_ still holds the former pick here, so a second tap on the same hero leaves its
            // blink running and does not stack another endless action on it. This is why hero_ is
            // set only after the loop.
            if (hero_ == heroId)
                continue;
            highlight->setOpacity(0);
            highlight->setVisible(true);
            highlight->runAction(
                act::forever(act::sequence({act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds)})));
            if (startParticles_)
                startParticles_->startSystem();
        } else {
            highlight->stopAllActions();
            highlight->setVisible(false);
        }
    }
    hero_ = heroId;
}

// setHeroHeadCom locks the button until touchHeadCom has run, so once a list is filled a press
// brings a picked hero and not 0.
void UIGuild_ExploreMap::touchBtn()
{
    if (handlers_.start)
        handlers_.start(point_, hero_);
}

void UIGuild_ExploreMap::touchStepLimitPic(TouchPhase phase, int step)
{
    if (phase == TouchPhase::Began) {
        // The panel is anchored at its top middle, so the tip goes 50 below that. The place is
        // read at each press because the panel changes sides with the point.
        stepTip_.root()->setPosition(info_->getPosition() - Vec2{0, 50});
        showExploreTip(stepTip_,
                       composeUIWord(Word::StepNeeded, ToWordString(WordId{static_cast<int>(Word::StepName) + step})));
    } else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        stepTip_.root()->setVisible(false);
    }
}

// Shows the card while the finger is down. Lifting it only hides the card, which stays a child of
// the root until the next press or onExit removes it; without the removal at the press, hidden
// cards would pile up there.
void UIGuild_ExploreMap::touchRecommendedHero(TouchPhase phase, Vec2 at, int heroId)
{
    if (phase == TouchPhase::Began) {
        if (heroCard_)
            std::exchange(heroCard_, nullptr)->removeFromParent();
        heroCard_ = UIStageInfo_com::create(heroId, UIStageInfo_com::EShowInfoType::Hero, [](int) { return false; });
        if (!heroCard_)
            return;
        const Rect& screen = viewport().visibleRect();
        heroCard_->setPosition(heroCardPlace(at, heroCard_->getContentSize(), screen.left(), screen.right()));
        root()->addChild(heroCard_, kHeroCardZ);
    } else if (heroCard_ && (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)) {
        heroCard_->setVisible(false);
    }
}
