/*
 * Runs the home town, whose layers scroll at different paces and carry the buildings, their name
 * plates and the mine marks. The constructor builds the scene, and initSetting later connects the
 * touches and starts the updates. On each update the scroll advances and the plates and red points
 * are brought up to date. A touch is both offered to the scroller and checked against tapAreas_,
 * and a tap that did not scroll opens what lies under it. plates_ and the first entries of
 * tapAreas_ share the order of buildingPlans(), which several look-ups by index rely on.
 */
#include "shell/town/MainMenu.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/skeleton/SkeletonCaches.h"
#include "data/tables/Tables.h"
#include "engine/scene/Director.h"
#include "screens/guild/hall/CUIGuild_Main.h"
#include "screens/shop/mine/CUIMagicMine.h"
#include "screens/social/ticker/CUITalkMessage.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "shell/NotificationManager.h"
#include "shell/hud/HudRules.h"
#include "shell/town/TestPanel.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/resources/AudioManager.h"
#include "ui/resources/I18NUtils.h"
#include "ui/widgets/Pieces.h"

using namespace engine;

namespace {

constexpr WordId kQuitWord = 44053;
constexpr int kBackdropScene = 2;
constexpr int kMarkZ = 15;

// A scroll of 100 moves the front layer by 164 and the two at the back by 100, which gives the
// town its depth.
constexpr float kLayerPace[] = {1.64f, 1.36f, 1.18f, 1, 1}; // from the front

// Scrolled this far up, the storm in the front layer is out of sight.
constexpr float kStormLeftBehind = -515;
constexpr int kThunderEffect = 1033;

// The workshop's plate stands over an area of the second layer that is neither in the town nor tapped.
constexpr int kWorkshopPlate = 38;
constexpr int kWorkshopLayer = 2;
constexpr Vec2 kWorkshopCentre{295, 1060};
constexpr Size kWorkshopArea{180, 160};

// Plate 36 is UI_034_036_2.pkm when open and UI_034_036_1.pkm when locked.
std::string platePicture(int plateNumber, bool open)
{
    return fmt::format("UI_034_{:03}_{}.pkm", plateNumber, open ? 2 : 1);
}

std::string platePicture(const BuildingPlan& plan, bool open)
{
    return platePicture(plan.plateNumber, open);
}

} // namespace

MainMenu::MainMenu()
{
    // Goes from the back to the front, so that the front layer gets the highest order and is drawn
    // over the others.
    for (int i = kLayers - 1; i >= 0; --i) {
        layers_[i] = make<Node>();
        scrollNode_->addLayer(layers_[i], kLayers - 1 - i, {0, kLayerPace[i]}, kLayerOffset);
    }
    addChild(scrollNode_);
    // Needs the layers made above, as it hangs the scenery, plates and marks on them.
    setObject();
    addAt(this, hidden(make<TestPanel>()), viewport().visibleRect().centre());
    addChild(backdropNode_, -1);
    ScreenRegistry::instance().hooks().loadBattleBackground(backdropNode_, kBackdropScene);
    setVisible(hud::stack().isTownVisible());
    listener_->onKeyReleased = [this](Key key) { onKeyReleased(key); };
}

void MainMenu::setObject()
{
    SpriteFrameCache::instance().addSheet(I18NUtils::appendI18nPath("mainUI/mms_resource0.plist"));
    for (int i = 0; i < kLayers; ++i) {
        const std::string file = fmt::format("GUI/MainMenuScene/scene_{}", i + 1);
        sceneAnims_[i] =
            CustomSpAnim::createWithFile(file + ".json", file + ".atlas", 1, CustomSpAnim::EReplacement::Empty);
        sceneAnims_[i]->setAnimation(0, sceneAnims_[i]->getFirstAnimation(), true);
        layers_[i]->addChild(sceneAnims_[i]);
    }
    sceneAnims_[0]->setSkin("no_thunder");

    // Must come before the mines and keep the order of the plans, since both plates and tap areas
    // are later found by the building's index.
    for (const BuildingPlan& plan : buildingPlans())
        addBuilding(plan);
    // The workshop's plate is hidden every frame.
    sparePlate_ =
        addPlate(layers_[kWorkshopLayer - 1], platePicture(kWorkshopPlate, true), kWorkshopCentre, kWorkshopArea, false)
            .picture;
    // The top of the black market's area takes no tap.
    tapAreas_[static_cast<int>(Building::BlackMarket)].size.height = 160;

    using enum EMagicMineType;
    // The order must be that of the enum, whose value is used as the index into mines_. Their tap
    // areas come after those of the buildings, so a mark wins over a building behind it.
    for (const EMagicMineType mine : {RedCrystal, GameMoney, SmallCrystal, BigCrystal}) {
        // Only the node and the enum value are kept for the tap, because mines_ may move its
        // elements as it grows.
        Node* hint = mines_.emplace_back(mine, layers_).hint();
        tapAreas_.push_back({hint, hint->getContentSize(), [this, mine] { return mining_hint_CB(mine); }, [](bool) {}});
    }
}

// The callbacks keep a reference to the plan, so it has to be a row of the lasting table and not a
// temporary copy.
void MainMenu::addBuilding(const BuildingPlan& plan)
{
    Node* layer = layers_[plan.layer - 1];
    Node* area = addAt(layer, anchored(make<Node>(), {0.5f, 0.5f}), plan.centre, kMarkZ);
    area->setName(plan.name);
    area->setContentSize(plan.size);
    tapAreas_.push_back(
        {area, plan.size, [&plan] { return plan.enter(); }, [this, &plan](bool on) { highlight(plan, on); }});

    plates_.push_back(
        addPlate(layer, platePicture(plan, true), plan.centre, plan.size, &plan == &planOf(Building::BattleGate)));
}

// With an area 180 high and a plate 40 high, toEdge is 70. The plate's centre then lies 70 below
// the area's centre, so their feet meet; a hanging one lies 70 - 40 = 30 above it.
MainMenu::NamePlate MainMenu::addPlate(Node* layer, const std::string& picture, Vec2 centre, Size area, bool hangs)
{
    constexpr int kRedPointTag = 1;
    constexpr float kHangBelowTop = 40;
    ImageView* plate = ImageView::create(picture);
    const Size size = plate->getContentSize();
    // On the area's foot, or hanging from its top.
    const float toEdge = (area.height - size.height) / 2;
    addAt(layer, plate, centre + Vec2(0, hangs ? toEdge - kHangBelowTop : -toEdge), kMarkZ);
    Node* redPoint = addAt(plate, hidden(makeImage(hud::kRedPoint)), {size.width - 12, size.height - 7});
    redPoint->setTag(kRedPointTag);
    return {plate, redPoint};
}

void MainMenu::initSetting()
{
    // Brings the plates and red points up to date at once, before the first scheduled update.
    update(0);
    listener_->onTouchBegan = [this](const Touch& touch) {
        scroller_.begin();
        checkTouchPos(touch, TouchPhase::Began);
        return true;
    };
    listener_->onTouchMoved = [this](const Touch& touch) {
        // A purely sideways move neither scrolls the town nor changes the highlights.
        if (touch.delta().y == 0)
            return;
        scroller_.move(touch.delta());
        checkTouchPos(touch, TouchPhase::Moved);
    };
    listener_->onTouchEnded = [this](const Touch& touch) {
        // A touch that counted as a tap is not released to the scroller, as it moved nothing.
        if (!checkTouchPos(touch, TouchPhase::Ended))
            scroller_.release();
    };
    scheduleUpdate();
    UIGlobalManager::getInstance()->checkPlayerMagicMineData(this);
}

// The backdrop is shown whenever the town is not. Coming back clears busy_, which lets buildings
// be opened again after a screen has been closed.
void MainMenu::setVisible(bool visible)
{
    scrollNode_->setVisible(visible);
    backdropNode_->setVisible(!visible);
    if (!visible)
        return;
    busy_ = false;
    if (running() == this && hud::stack().isOnMainMenu())
        setOnActive();
}

void MainMenu::update(float)
{
    scroller_.update();
    // The front layer storms from -515 upwards; at -600, for example, it takes the quiet skin and
    // its thunder effect is skipped, so that it does not play for a storm out of sight.
    const bool stormy = scrollNode_->getPositionY() >= kStormLeftBehind;
    sceneAnims_[0]->setSkin(stormy ? "thunder" : "no_thunder");
    if (stormy)
        sceneAnims_[0]->clearSkipEventFx();
    else
        sceneAnims_[0]->addSkipEventFx(kThunderEffect);

    checkEvent();
    // Repeated on every update while the town is in front, so setOnActive has to bear being called
    // again and again.
    if (running() == this && hud::stack().isOnMainMenu())
        setOnActive();
}

// Does nothing while the town is hidden; the plates catch up on the first update after it is
// shown.
void MainMenu::checkEvent()
{
    if (!scrollNode_->isVisible())
        return;
    sparePlate_->setVisible(false);
    plates_[static_cast<int>(Building::MailBox)].redPoint->setVisible(
        ScreenRegistry::instance().hasNews(eUIName::Mail));
    plates_[static_cast<int>(Building::SummonHall)].redPoint->setVisible(
        ScreenRegistry::instance().hasNews(eUIName::HeroSummon));

    // A plate that hides is checked every time, so it can appear and vanish. A plate with a lock
    // is checked only until it opens, apart from the guild's, and one that stays is left alone.
    for (std::size_t i = 0; i < plates_.size(); ++i) {
        const BuildingPlan& plan = buildingPlans()[i];
        NamePlate& plate = plates_[i];
        if (plan.plate == BuildingPlan::Plate::Hides) {
            plate.picture->setVisible(plan.isUnlocked());
        } else if (plan.plate == BuildingPlan::Plate::ShowsLock &&
                   (!plate.unlocked || &plan == &planOf(Building::Guild))) {
            // Only the guild hall can close again.
            plate.unlocked = plan.isUnlocked();
            plate.picture->loadTexture(platePicture(plan, plate.unlocked), PictureSource::Sheet);
        }
    }
}

void MainMenu::highlight(const BuildingPlan& plan, bool on)
{
    // The area of a hidden building is still there, but it must not light up under a finger.
    if (plan.plate == BuildingPlan::Plate::Hides && !plan.isUnlocked())
        on = false;
    // Each slot's picture has the same name as the slot, so the name is passed twice to switch it
    // on.
    for (const char* slot : plan.highlightSlots)
        sceneAnims_[plan.layer - 1]->setAttachment(slot, on ? slot : "");
}

// Updates the highlights on every phase and opens something only when the touch ends. Returns true
// when the touch was used as a tap, even if nothing opened.
bool MainMenu::checkTouchPos(const Touch& touch, TouchPhase phase)
{
    if (!scrollNode_->isVisible())
        return false;
    const TapArea* tapped = nullptr;
    // The loop does not stop at the first hit: each area needs its highlight set, and the last one
    // hit is the one on top.
    for (const TapArea& area : tapAreas_) {
        const auto holds = [&area](Vec2 point) {
            return Rect({0, 0}, area.size).contains(area.node->worldToLocal(point));
        };
        // Both the start and the present point must lie inside, so a finger sliding from one
        // building to another lights neither. The end of the touch puts out all of them.
        area.highlight(phase != TouchPhase::Ended && holds(touch.start) && holds(touch.position));
        if (holds(touch.position))
            tapped = &area;
    }
    if (phase != TouchPhase::Ended || !tapped || scroller_.hasMoved())
        return false;

    AudioManager::getInstance()->playEffsound_ui_click();
    // Once a screen has opened, busy_ stays set until the town is shown again, so quick taps
    // cannot open a second one. The click is heard in either case.
    if (!busy_)
        busy_ = tapped->open();
    return true;
}

bool MainMenu::mining_hint_CB(EMagicMineType mine)
{
    // A hidden mark still takes the tap, so that the building behind it does not open; a mine is only collected.
    if (mines_[static_cast<int>(mine)].hint()->isVisible())
        uicontroler::CUIMagicMine::getInstance()->checkAndSendRecoveryData(mine);
    // No screen has opened, so busy_ stays clear and the next tap is taken.
    return false;
}

void MainMenu::setMagicMineHintVisible(EMagicMineType mine, bool visible)
{
    mines_[static_cast<int>(mine)].hint()->setVisible(visible);
}

void MainMenu::playMagicMineAnimation(EMagicMineType mine, int amount)
{
    // A negative value turns into a very large index here, so this one comparison rejects values
    // on both sides of the range.
    if (const auto index = static_cast<std::size_t>(mine); index < mines_.size())
        mines_[index].playCollected(amount);
}

void MainMenu::onEnter()
{
    AtlasCache::getInstance()->removeUnusedAtlasCache();
    TextureCache::instance().removeUnused();
    GameLogic::Instance().SetGameState(E_GameState::Ready);
    // Hidden hints pulse as well, so one that is shown later is already moving. onExit ends this,
    // which keeps pulses from piling up at the next entry.
    for (MagicMineMark& mine : mines_)
        mine.startPulsing();
    if (GameObjs::getIsGuildOpen())
        uicontroler::CUIGuild_Main::getInstance()->checkGuildData();
    hud::stack().refreshRedPoint(RedPoint::Player | RedPoint::Hero | RedPoint::Bag | RedPoint::CounterFlag |
                                 RedPoint::Friend);

    uicontroler::CUITalkMessage::getInstance()->openUI(); // welcomes the player the first time
}

void MainMenu::onExit()
{
    for (MagicMineMark& mine : mines_)
        mine.stop();
}

// Each press does one thing at most: it closes the chat, else is swallowed by a visible guide,
// else closes the open screen, and only in the bare town asks about quitting.
void MainMenu::onKeyReleased(Key key)
{
    if (key != Key::Back)
        return;
    // The cast gives null when there is no chat of this kind, and the key then goes on to the next
    // step.
    if (auto* chat = dynamic_cast<uicontroler::StandaloneCUI*>(uicontroler::ViewOwner::of(eUIName::Chat));
        chat && !chat->ishide())
        return chat->closeUI();
    if (uicontroler::guide().isVisible())
        return;
    if (hud::stack().getNowOpenUI())
        return hud::stack().mainMenuCloseUI();

    auto* box = cuimessage::CUIMessageBox::getInstance();
    box->show(wordOr(kQuitWord, "Are you sure you're done?"), closeGame);
    box->settings().backKeyCloses = false;
}

void MainMenu::closeGame(bool yes)
{
    if (!yes)
        return;
    // Has to come before the director is ended, while the game is still running.
    NotificationManager::getInstance()->CheckNotification();
    director().end();
}
