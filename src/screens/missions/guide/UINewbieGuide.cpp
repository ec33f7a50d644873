/*
 * Draws the guide's overlay and turns touches on it into calls of the six handlers. The
 * constructor builds all nodes once; after that, setMaskDisplay blocks input and hides the parts,
 * setObjectsDisplay stores the step's targets and places finger, dialogue and spotlight around the
 * first of them, and setOnClose lets the targets go. playFocusAction animates what
 * setObjectsDisplay has prepared, so it has to come later. Two listeners share the input: one
 * swallows touches, the other reports them, and they are switched separately. A shop notice reuses
 * the notice panel without setting targets.
 */
#include "screens/missions/guide/UINewbieGuide.h"

#include "data/text/Words.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Viewport.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/text/Fonts.h"
#include "ui/text/StoryCast.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UISpecialCom.h"

#include <algorithm>
#include <cmath>

namespace act = engine::act;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

// Used for the mask and for the dark layer of the spotlight, so both cover the same area.
constexpr float kMaskScaleX = 22, kMaskScaleY = 37;
constexpr int kTapSparks = 22, kSwipeSparks = 21;
constexpr const char* kFingerUp = "UI_044_001_1.pkm";
constexpr const char* kFingerDown = "UI_044_001_2.pkm";
constexpr const char* kFingerSheet = "GUI/UI_Teach/044_Teach0.plist";
// Cut out of either finger picture, so that swapping them leaves size and place unchanged.
const engine::Rect kFingerRect{{0, 1}, {100, 140}};
constexpr float kSwipeLength = 150;
constexpr float kSqrt2 = 1.41421354f;

// The mask lies lowest, then the notice, the spotlight with its frame, the bubble with text and
// character, the finger, and on top the node that reports touches.
enum ZOrder { kNotice = 0, kMask = -2, kSpotlight = 10, kFocusFrame = 11, kBubble = 1000 };
constexpr int kBubbleText = 1001, kCharacter = 1002, kFinger = 1021, kTouchNode = 2000;
// Separate tags let one effect be stopped while another goes on: the finger runs its entrance fade
// and its hint loop at the same time.
constexpr int kFadeTag = 1147, kDarkeningTag = 1148, kHintTag = 1149;

constexpr WordId kNoticeCaption{54030};
struct NoticeOfShop {
    UINewbieGuide::EUnlockShopType kind;
    const char* picture;
    WordId text;
};
constexpr NoticeOfShop kShopNotices[] = {
    {UINewbieGuide::EUnlockShopType::GnomeShop, "UI_057_006.pkm", WordId{44054}},
    {UINewbieGuide::EUnlockShopType::BlackMarket, "UI_057_010.pkm", WordId{44055}},
    {UINewbieGuide::EUnlockShopType::FriendBattle, "UI_057_013.pkm", WordId{44056}},
    {UINewbieGuide::EUnlockShopType::SoulStoneShop, "UI_057_016.pkm", WordId{44093}},
};

// Both ends are included.
struct GuideRange {
    int first, last;
};
struct NoticePicture {
    GuideRange guides;
    const char* picture;
};
// Ids outside these ranges, such as 50, get the default picture.
constexpr NoticePicture kNoticePictures[] = {
    {{46, 49}, "UI_057_001.pkm"}, {{51, 51}, "UI_057_002.pkm"}, {{52, 52}, "UI_057_003.pkm"},
    {{55, 55}, "UI_057_004.pkm"}, {{56, 56}, "UI_057_005.pkm"}, {{57, 57}, "UI_057_012.pkm"},
    {{58, 58}, "UI_057_007.pkm"}, {{59, 59}, "UI_057_008.pkm"}, {{60, 60}, "UI_057_009.pkm"},
    {{74, 74}, "UI_057_006.pkm"}, {{75, 75}, "UI_057_010.pkm"}, {{301, 316}, "UI_057_011.pkm"},
};
constexpr const char* kDefaultNoticePicture = "UI_057_001.pkm";

// Moves the spotlight away from the target's own position for the listed guide steps, in the
// overlay's units.
struct SpotlightShift {
    std::initializer_list<int> guides;
    Vec2 offset;
};
// An initializer_list only points to its numbers. They last here because the table is initialised
// in place at namespace scope; an entry copied from a temporary would be left dangling.
const SpotlightShift kSpotlightShifts[] = {
    {{10, 23}, {0, 30}},
    {{17, 29, 41, 48, 89, 97}, {140, 100}},
    {{18, 30, 32, 34, 36, 38, 71}, {60, 60}},
    {{54}, {160, 110}},
    {{72}, {10, 90}},
    {{104}, {0, -35}},
};

// In world coordinates, so callers convert it before placing a node. The origin is added because
// the visible area need not begin at 0.
Vec2 visibleMiddle()
{
    return engine::viewport().visibleOrigin() + engine::viewport().visibleSize().asVec2() * 0.5f;
}

/// The entrance of a part: invisible, then a fade of 0.15 s after the delay.
void fadeInAfter(Node* part, float delay)
{
    // An earlier fade would go on changing the opacity set below. Only opacity is touched, so a
    // part that is hidden stays hidden through its entrance.
    part->stopActionsByTag(kFadeTag);
    part->setOpacity(0);
    part->runAction(act::sequence({act::delay(delay), act::fadeIn(0.15f)})->withTag(kFadeTag));
}

} // namespace

UINewbieGuide* UINewbieGuide::create(Handlers handlers)
{
    auto* view = engine::keepForFrame(new UINewbieGuide(std::move(handlers)));
    // The cast fails for a null root as well as for one of another type. It is checked only after
    // the constructor has built every part.
    if (!dynamic_cast<engine::LayoutRoot*>(view->notice_.root()))
        return nullptr;
    return view;
}

UINewbieGuide::UINewbieGuide(Handlers handlers) : handlers_(std::move(handlers))
{
    setAnchorPoint({0, 0});
    setContentSize(engine::viewport().designSize());
    // The order counts: buildListeners hangs the blocking listener on the mask, which
    // buildSpotlight creates.
    buildNotice();
    buildSpotlight();
    buildBubble();
    buildFinger();
    buildListeners();
}

void UINewbieGuide::buildNotice()
{
    notice_ = Panel::load("GUI/UI_Unlock/Unlock.ExportJson", this);
    notice_.root()->setLocalZOrder(kNotice);
    notice_.root()->setAnchorPoint({0, 0});
    notice_.image("Frame_105");
    notice_.image("UI_057_001");
    // The caption stays the same for all notices; later calls change only the picture and the text
    // under "Word".
    notice_.setWord("Word_2", kNoticeCaption);
    notice_.root()->setVisible(false);
}

void UINewbieGuide::buildSpotlight()
{
    mask_ = addAt(this, anchored(makeImage(kPlainPicture), {0, 0}), {0, 0}, kMask);
    mask_->setColor(engine::kBlack);
    mask_->setScaleX(kMaskScaleX);
    mask_->setScaleY(kMaskScaleY);
    // Blocking is not left to the widget's own touch handling but to the listener added in
    // buildListeners.
    mask_->setTouchEnabled(false);

    stencil_ = anchored(makeImage(kPlainPicture), {0.5f, 0.5f});
    Node* stencilHolder = engine::make<Node>();
    stencilHolder->addChild(stencil_);
    spotlight_ = addAt(this, engine::ClippingNode::create(stencilHolder), {0, 0}, kSpotlight);
    // Inverted clipping draws the dark layer everywhere except on the stencil, which makes the
    // stencil the hole of light.
    spotlight_->setInverted(true);
    spotlight_->setVisible(false);
    spotlightDark_ = addAt(spotlight_, anchored(makeImage(kPlainPicture), {0, 0}), {0, 0});
    spotlightDark_->setColor(engine::kBlack);
    spotlightDark_->setOpacity(10);
    spotlightDark_->setScaleX(kMaskScaleX);
    spotlightDark_->setScaleY(kMaskScaleY);

    focusFrame_ = addAt(this, hidden(makeImage("UI_000_103.pkm")), {0, 0}, kFocusFrame);
    focusFrame_->setTextureRect({{0, 0}, {100, 100}});
    // Only the middle pixel stretches, so the borders keep their width at any size.
    // spotlightSizeOf stays at 100 or more, the size of this picture.
    focusFrame_->setCapInsets({{50, 50}, {1, 1}});
    focusFrame_->setColor(engine::kBlack);
    focusFrame_->setOpacity(150);
}

void UINewbieGuide::buildBubble()
{
    bubble_ = addAt(this, makeImage("UI_044_008.pkm"), {0, 0}, kBubble);
    bubble_->setTextureRect({{0, 1}, {131, 131}});
    bubble_->setCapInsets({{65, 65}, {1, 1}});
    bubble_->setContentSize({600, 180});

    bubbleText_ = addAt(this, engine::Text::create("", kTextFont, 22), {0, 0}, kBubbleText);
    bubbleText_->setColor({255, 215, 150});
    // Its position names the middle of its left edge, which the offset in setDialogueDisplay
    // relies on.
    bubbleText_->setAnchorPoint({0, 0.5f});
    bubbleText_->setHorizontalAlignment(engine::TextAlign::Left);
    bubbleText_->setVerticalAlignment(engine::VerticalAlign::Centre);
    bubbleText_->setTextAreaSize({340, 0});

    character_ = addAt(this, makeImage("UI_044_007.pkm"), {0, 0}, kCharacter);
    character_->setTextureRect({{0, 1}, {228, 208}});
}

void UINewbieGuide::buildFinger()
{
    // The finger's two pictures share their sheet with the formation's lessons.
    engine::SpriteFrameCache::instance().addSheet(kFingerSheet);
    // Anchored at the upper left, so that corner is what setFingerDisplay puts on the target.
    finger_ = addAt(this, anchored(makeImage(kFingerUp), {0, 1}), {0, 0}, kFinger);
    finger_->setTextureRect(kFingerRect);
    const float top = finger_->getContentSize().height - 15;
    // The sparks are children of the finger and move with it. They stay silent until a hint starts
    // them, and may be null, so each use tests the pointer.
    const auto sparks = [this, top](int number, float x) {
        MyParticleSystem* system = MyParticleSystem::create(number);
        if (!system)
            return system;
        addAt(finger_, system, {x, top});
        system->stopEmitting();
        return system;
    };
    tapSparks_ = sparks(kTapSparks, 25);
    swipeSparks_ = sparks(kSwipeSparks, 38);
}

void UINewbieGuide::buildListeners()
{
    // Claims and swallows every touch while enabled. Keeping it apart from the reporting listener
    // lets a step pass touches on to the screen below and still hear of them.
    blockListener_ = mask_->addListener();
    blockListener_->swallowsTouches = true;
    blockListener_->onTouchBegan = [](const engine::Touch&) { return true; };

    touchNode_ = engine::make<Node>();
    addChild(touchNode_, kTouchNode);
    touchListener_ = touchNode_->addListener();
    touchListener_->onTouchBegan = [this](const engine::Touch& touch) { return touchBegan(touch); };
    touchListener_->onTouchMoved = [this](const engine::Touch&) { touchMoved(); };
    touchListener_->onTouchEnded = [this](const engine::Touch& touch) { touchEnded(touch); };
    // A touch that the system takes away performs nothing.
    touchListener_->onTouchCancelled = [this](const engine::Touch&) {
        // Only a touch that began on the target is reported as cancelled; one that began elsewhere
        // ends without a call.
        if (std::exchange(onTarget_, false))
            handlers_.cancelled();
    };
    // Stays off until setMaskDisplay or setUnlockShopDisplayData turns it on.
    touchListener_->enabled = false;
}

// ---- Showing.

int UINewbieGuide::maskOpacityOf(u8 percent)
{
    const float opacity = static_cast<float>(percent) / 100.0f * 256.0f;
    // 50 percent gives 128, but 100 percent gives 256, which the cast to eight bits in
    // setMaskDisplay would turn into 0, a clear mask; hence the cap at 255.
    return std::min(static_cast<int>(opacity), 255);
}

void UINewbieGuide::setMaskDisplay(u8 percent)
{
    mask_->setOpacity(static_cast<std::uint8_t>(maskOpacityOf(percent)));
    blockListener_->enabled = true;
    touchListener_->enabled = true;
    hideAllUIWithOutMask();
}

void UINewbieGuide::hideAllUIWithOutMask()
{
    // The spotlight and its frame are not in the list; the actions of playFocusAction hide them.
    for (Node* part : std::initializer_list<Node*>{finger_, bubble_, bubbleText_, character_, notice_.root()})
        part->setVisible(false);
}

void UINewbieGuide::setObjectsDisplay(const Record& record, std::span<Node* const> targets)
{
    targets_.clear();
    // Null entries are dropped, so the first target is the first node that exists, not necessarily
    // the first one passed.
    for (Node* node : targets) {
        if (!node)
            continue;
        // The first match decides: a node that is both a UISpecialCom and a widget counts as a
        // list cell.
        const TargetKind kind = dynamic_cast<UISpecialCom*>(node)     ? TargetKind::ListCell
                                : dynamic_cast<engine::Widget*>(node) ? TargetKind::Widget
                                                                      : TargetKind::Node;
        targets_.push_back(
            {kind, engine::Handle<Node>(node), engine::Weak<Node>(node->getParent()), node->getPosition()});
    }
    // Needs the targets filled in above, because a finger of kind 1 is placed on the first one.
    setFingerDisplay(record.fingerKind, record.fingerRotation, {float(+record.fingerX), float(+record.fingerY)});
    setDialogueDisplay(record);
    // With focus 0 touches reach the screen below, while the reporting listener stays as it was.
    blockListener_->enabled = record.focus != 0;
    if (record.focus != 0)
        setFocusAction(record.id);
    // Comes last and starts the fades for all parts, shown or not, once their places are set.
    playEntrance();
}

void UINewbieGuide::updateUIPosition(const Record& record)
{
    // Places the finger afresh on the target's present position and restarts its hint. Dialogue
    // and spotlight stay put, and no entrance is played.
    setFingerDisplay(record.fingerKind, record.fingerRotation, {float(+record.fingerX), float(+record.fingerY)});
}

void UINewbieGuide::playEntrance()
{
    // The finger is last: it starts at 0.35 s and is fully visible at 0.5 s, while the bubble is
    // there at 0.4 s.
    fadeInAfter(finger_, 0.35f);
    fadeInAfter(bubble_, 0.25f);
    fadeInAfter(bubbleText_, 0.3f);
    fadeInAfter(character_, 0.3f);
    fadeInAfter(notice_.root(), 0.25f);
}

Node* UINewbieGuide::firstTarget() const
{
    return targets_.empty() ? nullptr : targets_.front().node.get();
}

void UINewbieGuide::setFingerDisplay(u8 kind, int rotation, Vec2 offset)
{
    finger_->setRotation(0);
    // The hint loops run forever, so without this a second call would add another loop on top of
    // the first.
    finger_->stopActionsByTag(kHintTag);
    if (tapSparks_)
        tapSparks_->stopEmitting();
    if (swipeSparks_)
        swipeSparks_->stopEmitting();

    // A kind 1 step without a target falls through to the last branch and hides the finger. Kind 2
    // ignores target, rotation and offset.
    if (kind == 1 && firstTarget()) {
        finger_->setPosition(worldToLocal(firstTarget()->getWorldPosition()) + offset);
        finger_->setRotation(static_cast<float>(rotation));
        finger_->setVisible(true);
        playTapHint();
    } else if (kind == 2) {
        finger_->setPosition(worldToLocal(visibleMiddle()));
        finger_->setVisible(true);
        playSwipeHint(true);
    } else {
        finger_->setVisible(false);
    }
}

void UINewbieGuide::playTapHint()
{
    const auto show = [this](const char* picture) {
        return act::call([this, picture] {
            setPicture(finger_, picture);
            finger_->setTextureRect(kFingerRect);
        });
    };
    // One round lasts 0.5 + 0.17 + 0.5 = 1.17 s, with the pressed picture shown for 0.17 s of it.
    finger_->runAction(act::forever(act::sequence({act::delay(0.5f), show(kFingerDown), act::delay(0.17f),
                                                   show(kFingerUp), act::delay(0.5f)}))
                           ->withTag(kHintTag));
    if (tapSparks_)
        tapSparks_->startSystem();
}

void UINewbieGuide::playSwipeHint(bool towardsRight)
{
    const float half = engine::viewport().visibleOrigin().x + engine::viewport().visibleSize().width / 2;
    // With the middle at 480, the move to the right runs from 305 to 605 and the one to the left
    // from 580 to 280.
    const float startX = towardsRight ? half - 175 : half + 100;
    const Vec2 move{towardsRight ? 300.0f : -300.0f, 0};
    // Each round first sets x back to the start, since moveBy only adds to the present position.
    // The height remains the one set by setFingerDisplay.
    finger_->runAction(act::forever(act::sequence({
                                        act::call([this, startX] { finger_->setPositionX(startX); }),
                                        act::delay(0.3f),
                                        act::moveBy(1.5f, move),
                                        act::delay(0.6f),
                                    }))
                           ->withTag(kHintTag));
    if (swipeSparks_)
        swipeSparks_->startSystem();
}

void UINewbieGuide::setDialogueDisplay(const Record& record)
{
    const Vec2 origin = engine::viewport().visibleOrigin();
    const Size visible = engine::viewport().visibleSize();
    const Vec2 offset{float(+record.dialogueX), float(+record.dialogueY)};
    // Kind 1 shows the notice panel, kind 2 the bubble with its character, anything else neither.
    // Each branch hides what the others show, so steps can follow one another directly.
    if (record.dialogueKind == 1) {
        for (Node* part : std::initializer_list<Node*>{bubble_, bubbleText_, character_})
            part->setVisible(false);
        const Size panel = notice_.root()->getContentSize();
        // Anchor 1 is the top, 2 the bottom, anything else the middle. The panel is placed by its
        // lower left corner, so half its size is taken off below: for a visible height of 640 and
        // a panel of 200, the top anchor gives centre 540 and corner 440.
        const float centreY = record.dialogueAnchor == 1   ? visible.height - panel.height / 2
                              : record.dialogueAnchor == 2 ? panel.height / 2
                                                           : visible.height / 2;
        notice_.root()->setPosition(origin + Vec2(visible.width / 2 - panel.width / 2, centreY - panel.height / 2) +
                                    offset);
        notice_.root()->setVisible(true);
        const auto* shown = std::ranges::find_if(kNoticePictures, [&record](const NoticePicture& entry) {
            return record.id >= entry.guides.first && record.id <= entry.guides.last;
        });
        notice_.setPicture("UI_057_001", shown != std::end(kNoticePictures) ? shown->picture : kDefaultNoticePicture);
        showNoticeText(record.text);
    } else if (record.dialogueKind == 2) {
        notice_.root()->setVisible(false);
        const float characterHeight = character_->getContentSize().height;
        const float bubbleHeight = bubble_->getContentSize().height;
        // With a visible height of 640, a character of 208 and a bubble of 180, the top anchor
        // gives 640 - 104 - 28 = 508, and the bottom anchor gives 90.
        const float y = record.dialogueAnchor == 1
                            ? visible.height - characterHeight / 2 - (characterHeight - bubbleHeight)
                        : record.dialogueAnchor == 2 ? bubbleHeight / 2
                                                     : visible.height / 2;
        const Vec2 at = origin + Vec2(visible.width / 2, y) + offset;
        // Text and character are placed relative to this one point, so the record's offset moves
        // the whole group.
        bubble_->setPosition(at);
        bubbleText_->setPosition(at + Vec2(-75, 5));
        character_->setPosition(at + Vec2(-200, 30));
        character_->setVisible(true);
        bubble_->setVisible(true);
        // An unknown text id is logged and the bubble still appears, with the text it had before.
        if (const std::optional<std::string> line = StoryCast::storyWord(record.text))
            bubbleText_->setText(*line);
        else
            engine::logf("Data Error: uiWord ID(%d) is wrong!", +record.text);
        bubbleText_->setVisible(true);
    } else {
        for (Node* part : std::initializer_list<Node*>{notice_.root(), bubble_, bubbleText_, character_})
            part->setVisible(false);
    }
}

void UINewbieGuide::showNoticeText(int storyWord)
{
    // As in the bubble, an unknown id leaves the former text in place.
    if (const std::optional<std::string> line = StoryCast::storyWord(storyWord))
        notice_.setText("Word", *line);
    else
        engine::logf("Data Error: uiWord ID(%d) is wrong!", storyWord);
}

// ---- The spotlight.

Size UINewbieGuide::spotlightSizeOf(Size target)
{
    // A target of 200 by 50 gives 260 by 100: the width grows by 30 percent, and the height of 65
    // is raised to the minimum.
    return {std::max(target.width * 1.3f, 100.0f), std::max(target.height * 1.3f, 100.0f)};
}

void UINewbieGuide::setFocusAction(int guideId)
{
    const Node* target = firstTarget();
    if (!target)
        return;
    // Hiding it here also lets playFocusAction start again, since that method takes a visible
    // spotlight as one still running.
    spotlight_->setVisible(false);
    spotlightDark_->stopAllActions();
    stencil_->stopAllActions();
    const Size size = spotlightSizeOf(target->getContentSize());
    focusFrame_->setContentSize(size);
    stencil_->setContentSize(size);

    const auto* shift = std::ranges::find_if(kSpotlightShifts, [guideId](const SpotlightShift& entry) {
        return std::ranges::count(entry.guides, guideId) > 0;
    });
    // For step 17, a target at (300, 200) puts the light at (440, 300); steps without an entry use
    // the target's position as it is.
    const Vec2 centre =
        worldToLocal(target->getWorldPosition()) + (shift != std::end(kSpotlightShifts) ? shift->offset : Vec2{0, 0});
    // Frame and hole share one centre. The spotlight node sits at (0, 0) of the overlay, so the
    // same coordinates fit both.
    focusFrame_->setPosition(centre);
    stencil_->setPosition(centre);
}

void UINewbieGuide::playFocusAction()
{
    // Visibility doubles as the sign of a run in progress, so repeated calls do nothing until the
    // stencil's sequence hides the spotlight after 0.3 + 0.5 = 0.8 s.
    if (!firstTarget() || spotlight_->isVisible())
        return;
    // Seconds: the spotlight closes in on the target, and the frame then holds it.
    constexpr float kClosing = 0.3f;
    constexpr float kHeld = 0.5f;
    constexpr float kDarkening = 0.5f;
    spotlight_->setVisible(true);
    spotlightDark_->setOpacity(0);
    // The darkening is cut short when the spotlight has closed, at about 60 %.
    spotlightDark_->runAction(act::fadeIn(kDarkening)->withTag(kDarkeningTag));
    // Carries no tag itself, so stopping by tag ends the darkening alone and leaves the opacity
    // where it stands.
    spotlightDark_->runAction(
        act::sequence({act::delay(kClosing), act::call([this] { spotlightDark_->stopActionsByTag(kDarkeningTag); })}));
    // The hole starts at seven times its size, 1820 wide for a light of 260, and shrinks to fit
    // the target.
    stencil_->setScale(7);
    stencil_->runAction(act::sequence(
        {act::scaleTo(kClosing, 1), act::delay(kHeld), act::call([this] { spotlight_->setVisible(false); })}));
    // Appears when the hole has closed and goes at 0.8 s, together with the spotlight.
    focusFrame_->runAction(act::sequence({act::delay(kClosing), act::show(), act::delay(kHeld), act::hide()}));
}

// ---- Closing and notices.

void UINewbieGuide::setOnClose()
{
    // Gives up the hold on the target nodes, so a node that its screen has dropped is no longer
    // kept alive from here.
    targets_.clear();
    onTarget_ = false;
    blockListener_->enabled = false;
    touchListener_->enabled = false;
    // Ends the hint loop and any entrance fade still running. Nothing is hidden here.
    finger_->stopAllActions();
    if (tapSparks_)
        tapSparks_->stopEmitting();
    if (swipeSparks_)
        swipeSparks_->stopEmitting();
}

void UINewbieGuide::setUnlockShopDisplayData(EUnlockShopType kind)
{
    hideAllUIWithOutMask();
    // The mask becomes clear, and touches are reported through the same handlers as during a step.
    mask_->setOpacity(0);
    touchListener_->enabled = true;
    // With a visible height of 640 the panel's corner lies 30 from the left and 160 from the
    // bottom.
    notice_.root()->setPosition(engine::viewport().visibleOrigin() +
                                Vec2(30, engine::viewport().visibleSize().height * 0.25f));
    notice_.root()->setVisible(true);
    const auto* notice = std::ranges::find(kShopNotices, kind, &NoticeOfShop::kind);
    // For a kind without an entry the panel is already visible and keeps its former picture and
    // text.
    if (notice == std::end(kShopNotices))
        return;
    notice_.setPicture("UI_057_001", notice->picture);
    notice_.setWord("Word", notice->text);
}

// ---- Touches.

bool UINewbieGuide::isOnFirstTarget(Vec2 world) const
{
    const Node* target = firstTarget();
    if (!target)
        return false;
    // Measured in the target's own coordinates, so its scale and rotation are allowed for. The
    // edges count as inside.
    const Vec2 local = target->worldToLocal(world);
    const Size size = target->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool UINewbieGuide::touchBegan(const engine::Touch& touch)
{
    // Decided once for the whole touch; moving onto the target later does not make it a touch on
    // the target.
    onTarget_ = isOnFirstTarget(touch.position);
    if (onTarget_)
        handlers_.began();
    else
        touchStart_ = touch.position;
    // Claims touches outside the target as well, since touchEnded must see where they end to tell
    // a swipe from a tap.
    return true;
}

void UINewbieGuide::touchMoved()
{
    // Reported even after the touch has left the target; only the release checks the place again.
    if (onTarget_)
        handlers_.moved();
}

void UINewbieGuide::touchEnded(const engine::Touch& touch)
{
    // Cleared before any handler runs, so a handler that closes the guide or starts the next step
    // finds no touch under way.
    if (std::exchange(onTarget_, false)) {
        if (isOnFirstTarget(touch.position)) {
            handlers_.ended();
        } else {
            // A release outside the target makes two calls, touched first and then cancelled.
            handlers_.touched();
            handlers_.cancelled();
        }
        return;
    }
    // Positive when the touch moved left, so a move to the right can never count as a swipe.
    const float dx = touchStart_.x - touch.position.x;
    const float dy = touchStart_.y - touch.position.y;
    // From (500, 300) to (300, 200), dx is 200 and 100 * 1.41 = 141 is less, so it is a swipe.
    // With a height difference of 150 the product is 212, and it counts as a plain touch.
    if (dx > kSwipeLength && std::abs(dy) * kSqrt2 < std::abs(dx))
        handlers_.swiped();
    else
        handlers_.touched();
}
