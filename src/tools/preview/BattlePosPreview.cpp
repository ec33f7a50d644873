/*
 * Builds the preview's scene and handles its input: three tabbed pages at the foot of the view, a
 * background, sliders, a result card and up to two line-up wheels. init() makes the pages before
 * it wires the HUD, because later handlers use the page pointers without a null check. Each tab
 * goes through pressTab(), which records currentPage, and other handlers test that number before
 * they act. A turn reported by the HUD runs through onMemberChange() to OnLineupSwitch(), which
 * gives the units their slots. Every frame, update() moves the wheels and draw() queues the grid
 * after the base scene.
 */
#include "tools/preview/BattlePosPreview.h"

#include "battleview/effects/Effect.h"
#include "battleview/hud/UIBattleTalk.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/LineupSwitch.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Slider.h"
#include "screens/missions/guide/UINewbieGuide.h"
#include "session/GameLogic.h"
#include "tools/preview/PreviewWidgets.h"

#include <cmath>

using namespace engine;
using namespace preview;

namespace {

constexpr int kPreviewZ = 1142; // the title and the pages, over the HUD
constexpr int kBackPageZ = 2000;
constexpr int kFrontPageZ = 2001;
constexpr int kTabTag = 100;
constexpr float kGridGlobalZ = 1143;
constexpr float kPageHeight = 350;
constexpr float kTabStrip = 40;
constexpr float kSlideSeconds = 0.3f;
constexpr Color kPageColour{100, 100, 100, 255};
constexpr Color kGrey{100, 100, 100};

// The first background fills the design's height from a picture drawn for a window of 577 by 1024.
constexpr const char* kFirstBackground = "bg003.pkm";
// The picture's 1024 rows become 1136 points, and its 577 columns about 640, the width of a page.
constexpr float kBackgroundScale = 1136.0f / 1024.0f;
constexpr Rect kBackgroundPart{{0, 0}, {577, 1024}};

constexpr float kBandWidthStep = 83.333336f; // a slider of 0 to 1000 gives -6 to 6
constexpr float kBandWidthLimit = 6;
constexpr float kSpeedStep = 10; // a slider of 0 to 200 gives 0 to 20

/// What a pause in a colour leaves running.
bool isLeftRunning(const Node& node)
{
    return dynamic_cast<const UIBattleTalk*>(&node) || dynamic_cast<const UINewbieGuide*>(&node) ||
           dynamic_cast<const UIGamePlay*>(&node);
}

} // namespace

Scene* BattlePosPreview::createScene()
{
    BattlePosPreview* preview = create();
    Scene* scene = SceneLayer::sceneWith(preview, SceneTag::BattlePreview);
    // A failed create() passes null to sceneWith(). When no scene comes back, an empty one with
    // the same tag is returned, so the caller need not handle null.
    if (!scene) {
        scene = make<Scene>();
        scene->setTag(static_cast<int>(SceneTag::BattlePreview));
    }
    return scene;
}

BattlePosPreview* BattlePosPreview::create()
{
    // The object goes through keepForFrame() before init() runs, so the failing path just returns
    // null and deletes nothing by hand.
    auto* preview = keepForFrame(new BattlePosPreview());
    return preview->init() ? preview : nullptr;
}

BattlePosPreview::BattlePosPreview() : BasicFightScene(BattleLevelType::PVP), greyPause(isLeftRunning) {}

BattlePosPreview::~BattlePosPreview()
{
    // Members are destroyed after this body, so the handles still reach their labels here and each
    // can be taken off its parent.
    for (auto& labels : {&gridRowTexts, &gridColTexts})
        for (Text* text : *labels)
            text->removeFromParent();
}

bool BattlePosPreview::init()
{
    // Record 1 stands in for the whole table: without it, init() fails before any page is built.
    if (!TABLES::BattlePos::find(1))
        return false;
    if (hud_)
        hud_->setAutoBtnTouchEvent([this](bool on) { onAutoBtn(on); });

    addBattlePosPage();
    addRolePage();
    addFxPage();
    // The pages were added at kPreviewZ, not kFrontPageZ, so this first press brings the page
    // forward without expanding anything. All three pages must exist by now, as backAllPage() goes
    // through them all.
    toggleBattlePosBtn_OnClick(nullptr, TouchPhase::Ended);

    const Viewport& view = viewport();
    // A picture that can't be loaded leaves bgSprite null, and the preview still comes up.
    if (Sprite* background = Sprite::create(kFirstBackground)) {
        bgSprite = background;
        background->setAnchorPoint({0, 0});
        background->setPosition({0, 0});
        background->setScale(kBackgroundScale);
        background->setTextureRect(kBackgroundPart);
        addChild(background, 0);
    }

    titleText = Text::create("BattlePosPreview", kFont, 24);
    const float height = titleText->getContentSize().height;
    titleText->setPosition({view.visibleSize().width / 2, view.visibleOrigin().y + view.visibleSize().height - height});
    addChild(titleText, kPreviewZ);

    // Wired after the pages, since the event ends in OnLineupSwitch(), which reads the
    // battle-position fields, and those start out null.
    if (hud_)
        hud_->setTurnTeamMemberEvent([this](float member) { onMemberChange(member); });
    return true;
}

// ---- Pages

Node* BattlePosPreview::addPage(std::string_view title, float tabX, std::function<void(Widget*, TouchPhase)> onTab)
{
    auto* page = ColorLayer::create(kPageColour, {640, 160});
    page->setContentSize({640, kPageHeight});
    page->setCascadeColor(false);
    // This must match the collapsed place in moveAllPage(). With the view's bottom at 0 the page
    // sits at y = -310, which leaves its top 40 points in sight.
    page->setPosition({0, viewport().visibleOrigin().y - (kPageHeight - kTabStrip)});
    addChild(page, kPreviewZ);
    Button* tab = button(page, {tabX, -kTabStrip}, "button_n.pkm", "button_p.pkm", title, std::move(onTab));
    tab->setTitleFontSize(20);
    tab->setName(fmt::format("{}Tab", title));
    tab->setColor(NORMALBTN_COLOR);
    // pressTab() and backAllPage() find the tab again by this tag to recolour it.
    tab->setTag(kTabTag);
    return page;
}

Vec2 BattlePosPreview::toOptionLayerSpace(Vec2 fromTop)
{
    // A point 290 below the top becomes y = 60. A negative distance lands above the page, as with
    // the tabs: -40 becomes 390.
    return {fromTop.x, kPageHeight - fromTop.y};
}

void BattlePosPreview::toggleBattlePosBtn_OnClick(Widget*, TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        pressTab(0, battlePosPage);
}

void BattlePosPreview::toggleRoleBtn_OnClick(Widget*, TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        pressTab(1, rolePage);
}

void BattlePosPreview::toggleFxBtn_OnClick(Widget*, TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        pressTab(2, fxPage);
}

// A press on the page in front expands or collapses all the pages; a press on another page only
// brings it forward. The number must fit the tests elsewhere: 0 for battle positions, 1 for roles,
// 2 for effects.
void BattlePosPreview::pressTab(int page, Node* node)
{
    currentPage = page;
    node->stopAllActions();
    // The z order itself records which page is in front, so no separate flag has to be kept in
    // step.
    if (node->getLocalZOrder() == kFrontPageZ) {
        isPageExpanded = !isPageExpanded;
        moveAllPage(isPageExpanded);
        return;
    }
    // This resets every page, the pressed one included, so it has to come before the new z order
    // and tab colour.
    backAllPage();
    node->setLocalZOrder(kFrontPageZ);
    if (Node* tab = node->getChildByTag(kTabTag))
        tab->setColor(FOCUSBTN_COLOR);
}

void BattlePosPreview::backAllPage()
{
    for (Node* page : {battlePosPage, rolePage, fxPage}) {
        page->setLocalZOrder(kBackPageZ);
        if (Node* tab = page->getChildByTag(kTabTag))
            tab->setColor(NORMALBTN_COLOR);
    }
}

void BattlePosPreview::moveAllPage(bool expand)
{
    const float bottom = viewport().visibleOrigin().y;
    const Vec2 place{0, expand ? bottom : bottom - (kPageHeight - kTabStrip)};
    // All the pages slide together, so a change of tab shows the next page at the same height.
    for (Node* page : {battlePosPage, rolePage, fxPage})
        page->runAction(act::moveTo(kSlideSeconds, place));
}

// ---- Mouse and sliders

void BattlePosPreview::battlePosPreview_OnMouseMove(Vec2 position)
{
    // The mouse arrives in design points at any window size; x goes to the nearest point and y is cut.
    const int x = static_cast<int>(std::floor(position.x + 0.5f));
    // At (99.5, 99.5) the label reads 100 and 99. Floor also rounds downward below zero, where a
    // bare cast would not: y = -0.5 gives -1.
    const int y = static_cast<int>(std::floor(position.y));
    cursorText->setText(fmt::format("cursor: ( {} , {} )", x, y));
    if (gridCursorText) {
        gridCursorText->setText(fmt::format("( {} , {} )", x, y));
        gridCursorText->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
}

void BattlePosPreview::battlePosPreview_OnMouseUp(MouseButton button)
{
    if (button != MouseButton::Right)
        return;
    // A right click dismisses the pop-ups of the role and effect pages alike, whichever page is in
    // front.
    for (ListView* list : {rolePageSelector, paSelector, fxSelector})
        closeList(list, true);
}

void BattlePosPreview::closeList(ListView* list, bool empty)
{
    // With `empty` false the entries stay in the hidden list. The effect page's handlers use that,
    // as they are called from an entry's own touch.
    if (empty)
        list->removeAllItems();
    list->setVisible(false);
}

void BattlePosPreview::silBandWidth_OnEvent(Widget* sender)
{
    // The cast is unchecked, so this handler may be attached only to a Slider.
    const auto* slider = static_cast<Slider*>(sender);
    // A percent of 750 gives 750 / 83.333336 - 6, about 3. The clamp holds rounding at the ends
    // within -6 to 6.
    const float value = std::clamp(static_cast<float>(slider->getPercent()) / kBandWidthStep - kBandWidthLimit,
                                   -kBandWidthLimit, kBandWidthLimit);
    silWidthText->setText(fmt::format("silWidth: {:f}", value));
}

void BattlePosPreview::silBandWidth_OnClick(Widget*, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        for (Role* role : teammates_)
            role->performBeginSwitch();
    else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        for (Role* role : teammates_)
            role->performEndSwitch();
}

void BattlePosPreview::silSpeed_OnEvent(Widget* sender)
{
    // A percent of 10 gives 1, the normal speed, and 0 gives a time scale of 0.
    const float speed = static_cast<float>(static_cast<Slider*>(sender)->getPercent()) / kSpeedStep;
    silSpeedText->setText(fmt::format("silSpeed: {:f}", speed));
    scheduler().setTimeScale(speed);
}

void BattlePosPreview::reloadHNSBE_OnClick(Widget*, TouchPhase phase)
{
    // Works only while the role page is the current one.
    if (phase != TouchPhase::Ended || currentPage != 1)
        return;
    TABLES::ReleaseTHero();
    TABLES::ReleaseTNPC();
    TABLES::ReleaseTSkillData();
    TABLES::ReleaseTBuffData();
    TABLES::ReleaseTEffectData();
    TABLES::THero();
    TABLES::TNPC();
    TABLES::TSkillData();
    TABLES::TBuffData();
    TABLES::TEffectData();
    // Time returns to normal speed, whatever the speed slider had set.
    scheduler().setTimeScale(1);
}

void BattlePosPreview::stepForward(Widget*, TouchPhase) {}

void BattlePosPreview::onAutoBtn(bool) {}

// ---- Every frame

void BattlePosPreview::update(float)
{
    // Either wheel may be missing: PVE has no enemy wheel, and before addSwitch() there are none.
    for (LineupSwitch* wheel : {teamSwitch.get(), enemySwitch.get()})
        if (wheel)
            wheel->updateSwitch(hud_.get());
}

void BattlePosPreview::draw(Renderer& renderer, const Transform& world)
{
    // The base scene queues its drawing first. The grid's callback holds `world` by copy, because
    // it runs from the render queue and not within this call.
    BasicFightScene::draw(renderer, world);
    // At a global z above every node's, the grid lies over the whole scene: its pages and its own labels too.
    gridCommand.init(kGridGlobalZ, [this, world](Renderer& queuedTo) { drawGrid(queuedTo, world); });
    renderer.addCommand(gridCommand);
}

// ---- Pause and resume in a colour. Nothing in the preview calls these; they are for a designer's own hook.

void BattlePosPreview::PauseAll()
{
    greyPause.forget();
    pauseWithColor(this, kGrey);
}

void BattlePosPreview::ResumeAll()
{
    resumeWithColor(this, kGrey);
}

void BattlePosPreview::ResumeOne(AIProtocol* unit)
{
    // Null, or a unit that is not a Role, is passed over.
    if (auto* role = dynamic_cast<Role*>(unit))
        resumeWithColor(role, kWhite);
}

// ---- The line-up wheels

void BattlePosPreview::addSwitch(BattleLevelType type)
{
    // Both old wheels go first, whatever the type, so a call never leaves a wheel from the
    // previous kind of battle.
    for (auto* wheel : {&teamSwitch, &enemySwitch}) {
        if (*wheel)
            (*wheel)->removeFromParent();
        *wheel = nullptr;
    }
    const auto make = [this](ETurnTeamType kind, bool mirrored, BattleLevelType levelKind) {
        LineupSwitch* wheel = LineupSwitch::createWithType(kind);
        if (!wheel)
            return wheel;
        wheel->setScaleY(0.7f);
        // The enemy's wheel is the same wheel flipped left to right.
        if (mirrored)
            wheel->setScaleX(-1);
        wheel->setLevelKind(static_cast<int>(levelKind));
        addChild(wheel, BattleZ::Hud);
        return wheel;
    };
    // PVE takes its wheel's kind from the HUD, so without a HUD it gets none. PVP needs no HUD and
    // makes a pair.
    if (type == BattleLevelType::PVE && hud_) {
        teamSwitch = make(hud_->getTeamTurnType(), false, BattleLevelType::PVE);
    } else if (type == BattleLevelType::PVP) {
        teamSwitch = make(ETurnTeamType::Four, false, BattleLevelType::PVP);
        enemySwitch = make(ETurnTeamType::Four, true, BattleLevelType::PVP);
    }
}

void BattlePosPreview::setSwitchPosition(ECamp camp, std::uint16_t battlePosId)
{
    // The id is narrowed to 8 bits for the lookup, so it has to lie within 0 to 255.
    const auto* record = TABLES::BattlePos::find(static_cast<std::uint8_t>(battlePosId));
    LineupSwitch* wheel = camp == ECamp::Player ? teamSwitch.get() : camp == ECamp::Enemy ? enemySwitch.get() : nullptr;
    if (record && wheel)
        wheel->setPosition({static_cast<float>(record->switchWheel.x), static_cast<float>(record->switchWheel.y)});
}

void BattlePosPreview::onMemberChange(float memberPos)
{
    // The HUD counts members from 0 and the line-up places start at 1, so member 0 puts place 1
    // first.
    OnLineupSwitch(ECamp::Player, memberPos + 1);
    OnLineupSwitch(ECamp::Enemy, memberPos + 1);
}

void BattlePosPreview::OnLineupSwitch(ECamp camp, float firstPos)
{
    const bool team = camp == ECamp::Player;
    LineupSwitch* wheel = team ? teamSwitch.get() : enemySwitch.get();
    if (!wheel)
        return;
    const RoleList& side = team ? teammates_ : enemies_;
    // The id is read from the side's text field at each turn, so an edited number counts from the
    // next turn on.
    const std::uint16_t id = leadingNumber((team ? teamBattlePosField : enemyBattlePosField)->getText());

    constexpr int kNoSlot = 255;
    const int bound = wheel->slotBound();
    std::vector<int> slots(side.size(), kNoSlot);
    // Slots run from 1 to bound - 1, and each takes the first unit whose place is the whole part
    // of firstPos. With a bound of 5 and firstPos 3, slots 1 to 4 get places 3, 4, 1 and 2.
    for (int slot = 1; slot < bound; ++slot) {
        const int wanted = static_cast<int>(std::floor(firstPos));
        for (std::size_t i = 0; i < side.size(); ++i)
            if (static_cast<int>(side[i]->getOrganizePos()) == wanted) {
                slots[i] = slot;
                break;
            }
        // Past the last place the count starts again at 1, since there is no place 0.
        firstPos = static_cast<int>(std::floor(firstPos + 1)) >= bound ? 1.0f : firstPos + 1;
    }
    for (std::size_t i = 0; i < side.size(); ++i)
        if (slots[i] != kNoSlot)
            side[i]->setIdlePos(id, ELineupPos{slots[i]});
}

// ---- The result card

BattleRstMenu* BattleRstMenu::create(bool isWin, Node* firstItem)
{
    auto* menu = make<BattleRstMenu>();
    // The first item may be null. It is added before the card, so the card lies over it.
    if (firstItem)
        menu->addChild(firstItem);
    menu->SetupResult(isWin);
    return menu;
}

bool BattleRstMenu::SetupResult(bool isWin)
{
    setPosition({0, 0});
    if (Sprite* card = Sprite::create("testbattleRst.pkm")) {
        card->setOpacity(100);
        // The card and the words are wrapped in items without a callback, so only the restart
        // button has an action.
        MenuItem* cardItem = MenuItem::create(card);
        cardItem->setAnchorPoint({0, 0});
        cardItem->setPosition({0, 0});
        addChild(cardItem);
    }
    MenuItem* restart =
        MenuItem::create(Sprite::create("btnRestartNormal.pkm"), Sprite::create("btnRestartSelected.pkm"),
                         [this] { menuRestartCallback(this); });
    restart->setPosition({320, 500});
    addChild(restart);

    Text* outcome = Text::create(isWin ? "YOU WIN!!" : "YOU LOSE!!", kFont, 40);
    outcome->setColor({255, 250, 100});
    MenuItem* words = MenuItem::create(outcome);
    words->setPosition({320, 600});
    addChild(words);
    return true;
}

void BattleRstMenu::menuRestartCallback(Node*)
{
    // Restart leads to the home town, not back into the same fight.
    GameLogic::Instance().SetGameState(E_GameState::InPlay, "");
    GameLogic::Instance().SetGameStage(GameConst::GameStage::HomeTown, 0, false);
}
