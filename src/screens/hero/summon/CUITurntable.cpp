/*
 * Runs the prize wheel from the server's reply to the claimed prize. A reply is stored in the
 * screen; a free draw then opens the wheel and waits for a touch, while a paid draw spins the open
 * wheel at once. The view turns the chosen sector into a stop angle, speeds up, slows down and
 * shows the prize, opening the hero card screen if the prize is a hero. Buttons and the spin reach
 * the screen through callbacks, so the view must be set up for a wheel type before a result is
 * played.
 */
#include "screens/hero/summon/CUITurntable.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "screens/campaign/special/CUISpecialChapters.h"
#include "screens/hero/list/CUIHeroList.h"
#include "screens/hero/summon/CUIHeroSummonBox.h"
#include "screens/hero/summon/CUILotteryGetHero.h"
#include "screens/hero/summon/PrizeTip.h"
#include "screens/hero/summon/SkipButton.h"
#include "screens/hero/summon/SummonDraws.h"
#include "screens/missions/event/UIEvent.h"
#include "screens/shop/market/CUIMarket.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/frames/HeroFrames.h"
#include "session/requests/MissionRequests.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/resources/AudioManager.h"
#include "ui/screen/ScreenFit.h"
#include "ui/screen/Toast.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemCom.h"

using namespace engine::act;
using namespace summon;
using ETurntableType = uicontroler::CUITurntable::ETurntableType;

namespace {

enum class Word {
    Stop = 47,
    Take = 613,
    Leave = 634,
    Buy = 635,
    TurnAgain = 636,
    TimeHoleLocked = 40026,
    NoMoneyKey = 40027,
    NoMoneyBox = 40028,
    NoGemKey = 40029,
    NoGemBox = 40030,
};

// Stop and GetReward drive the middle button, Buy and Turn the right one, and BoxAndKey the panel
// with the two counts. None hides the waiting buttons and stores no action.
enum class EButtonStatue { None = 0, Stop = 1, GetReward = 2, Buy = 3, Turn = 4, BoxAndKey = 5 };

// The sector count times kSectorDegrees has to stay 360, and the stop angles picked in
// randomStopDegree have to fit inside one sector.
constexpr int kSectors = 10;
constexpr float kSectorDegrees = 36;
// Slowing down takes one second for each full turn still to go, plus kSlowDownExtraSeconds.
constexpr float kFullTurn = 360, kSpeedUpSeconds = 1.0f, kSlowDownExtraSeconds = 3.0f;
// An exponential slow-down creeps through its last degrees; below this speed the wheel counts as
// stopped.
constexpr float kSlowestSpeed = 2; // degrees a second
constexpr int kSpinTag = 300;
constexpr float kEnterBusySeconds = 2.5f;
constexpr int kSectorSparks = 73, kRewardSparks = 16;
constexpr int kFreeDrawMission = 12;
constexpr int kWheelCourse = 16, kWheelCourseFlag = 807, kFreeGoldFlag = 643;
constexpr int kTurntableEvent = 18;

// Nodes of the four wheel faces. The two free draws share "Turn"; setOnOpen hides all four before
// it shows one.
constexpr const char* kFaces[] = {"Turn", "Turn_Hero", "Turn_Coin", "Turn_Gem"};
// Entry b - 1 names the node that carries the sparks of sector b; the gem list below is read the
// same way.
constexpr const char* kCoinSectors[kSectors] = {"UI_026_063_1", "UI_026_063_2", "UI_026_053_1", "UI_026_063_3",
                                                "UI_026_063_4", "UI_026_054",   "UI_026_063_5", "UI_026_063_6",
                                                "UI_026_053_2", "UI_026_055"};
constexpr const char* kGemSectors[kSectors] = {"UI_026_056_1", "UI_026_056_2", "UI_026_057_1", "UI_026_058_1",
                                               "UI_026_059",   "UI_026_056_3", "UI_026_056_4", "UI_026_057_2",
                                               "UI_026_058_2", "UI_026_060"};

// Picks the large picture for a chest prize from the sector alone, not from the item won. Any type
// but GoldChest gets the gem pictures, where sectors 3 and 8 share one picture, as do 4 and 9.
std::string rewardPicture(int type, int sector)
{
    if (type == ETurntableType::GoldChest) {
        switch (sector) {
        case 1:
        case 2:
        case 5:
        case 7: return "UI_026_063.pkm";
        case 3:
        case 9: return "UI_026_053.pkm";
        case 6: return "UI_026_054.pkm";
        case 8: return "UI_026_052.pkm";
        case 10: return "UI_026_055.pkm";
        default: return "UI_026_051.pkm";
        }
    }
    switch (sector) {
    case 3:
    case 8: return "UI_026_057.pkm";
    case 4:
    case 9: return "UI_026_058.pkm";
    case 5: return "UI_026_059.pkm";
    case 10: return "UI_026_060.pkm";
    default: return "UI_026_056.pkm";
    }
}

/// What a prize stands for: its count times what one item is worth, or the count alone.
int prizeAmount(ItemProtocolTypes prize)
{
    const auto* item = TABLES::Item::find(prize.itemId);
    return item ? prize.count * item->value : int{prize.count};
}

// Adds sparks that stay still until startSystem is called. The result is null when the system
// cannot be created, so callers test it before use.
MyParticleSystem* stoppedSparks(engine::Node* holder, int number, engine::Vec2 at = {})
{
    MyParticleSystem* system = MyParticleSystem::create(number);
    if (system) {
        system->stopEmitting();
        system->setPosition(at);
        holder->addChild(system);
    }
    return system;
}

} // namespace

// Holds the nodes and plays the spin, but decides nothing about prizes or requests. It is built
// once and reused: setOnOpen prepares a wheel, setLotteryResult spins it, and setOnClose brings it
// back to rest.
class UITurntable final : public View {
public:
    /// A sector, 1 to 10: sector b spans the wheel's rotations from (b - 1) x 36 to b x 36 degrees, clockwise.
    using ETurntableBlock = int;

    // Does the work that holds for every opening: pictures, prize widgets, sparks and tap
    // handlers. What depends on the wheel type waits for setOnOpen.
    UITurntable(std::function<void()> spin, std::function<void()> exit)
        : View("GUI/UI_HeroSummon/HeroSummon_Turn.ExportJson"), spin_(std::move(spin))
    {
        blockTouches();
        loadPictures({"UI_000_049", "Turn/Num_1/UI_010_011", "Turn/Num_2_1/UI_010_011", "Turn/Num_2_2/UI_010_011",
                      "Turn/Num_3/UI_010_011", "UI_026_004", "Reward/UI_000_047_1", "Reward/UI_000_047_2",
                      "Reward/UI_000_048", "Reward/Frame_103", "TurnAgain/Frame_037_2"});
        for (int n = 1; n <= kSectors; ++n)
            loadPictures({fmt::format("Turn_Coin/Frame_103_{}", n), fmt::format("Turn_Gem/Frame_103_{}", n)});
        skip_ = SkipButton::make(root(), {576, 995}, 8, [this] { onTouchSkipBtn(); });

        for (int n = 1; n <= kSectors; ++n)
            addAt(find(fmt::format("Turn_Hero/HeadGrid_{}", n)), heads_[n - 1] = UIHeadCom::create(), {0, 0});
        for (int b = 1; b <= kSectors; ++b) {
            coinSparks_[b - 1] = sectorSparks(fmt::format("Turn_Coin/{}", kCoinSectors[b - 1]));
            gemSparks_[b - 1] = sectorSparks(fmt::format("Turn_Gem/{}", kGemSectors[b - 1]));
        }

        cell_ = anchored(addAt(find("Reward/ItemGrid"), UIItemCom::create(), {6, 7}), {0.5f, 0.5f});
        cell_->setBtnAndWordVisible(false, true);
        head_ = anchored(addAt(find("Reward/HeadGrid"), UIHeadCom::create(), {0, 0}), {0.5f, 0.5f});
        // The item is read when the press happens, so the tip follows the prize of the latest
        // spin.
        for (engine::Widget* prize : {static_cast<engine::Widget*>(cell_), static_cast<engine::Widget*>(head_)})
            showTipOnLongPress(
                prize, [this] { return prizeItem_; }, 0.5f);
        rewardSparks_ = stoppedSparks(find("Reward/PT_16"), kRewardSparks);

        middle_ = button("FrameBtn_054");
        // The handler looks up the action at the moment of the tap, so setButtonStatus can swap it
        // without registering a new handler.
        onTap(middle_, [this] {
            if (middleAction_)
                middleAction_();
        });
        onTap(button("FrameBtn_054_1"), std::move(exit));
        setWord("Word_1", Word::Leave);
        onTap(button("FrameBtn_054_2"), [this] {
            if (rightAction_)
                rightAction_();
        });
        // Taps during the enter animation are dropped, since the button is still fading in then.
        onTap(button("TurnAgain/FrameBtn_054"), [this] {
            if (turnAgainAction_ && !isEntering())
                turnAgainAction_();
        });
        setWord("TurnAgain/Word_3", Word::TurnAgain);
        loadPictures({"TurnAgain/UI_036_006", "TurnAgain/UI_036_007"});

        // An empty widget above the page catches the touch that starts a free spin. Its touch is
        // on only between StartWaitForFlick and StopWaitForFlick; left on, it would lie over the
        // buttons.
        flick_ = engine::Widget::create();
        flick_->setName("FlickArea");
        flick_->setContentSize({640, 1136});
        addChild(anchored(flick_, {0, 0}), 10);
        onTouchPhase(flick_, [this](engine::TouchPhase phase) { onFlick(phase); });
        flick_->setTouchEnabled(false);

        // Checked once, when the view is built; a later opening of the same view does not look at
        // the event again.
        find("Turn/UI_026_042")->setVisible(UIEvent::isEventOnTime(kTurntableEvent));
        animation("Turn")->setLoop(true);
        animation("GetLoop")->setLoop(true);
        animation("Remind")->setLoop(true);
        // The order matters: setOnOpen takes lights_[0] for the coin wheel and lights_[1] for the
        // gem wheel.
        for (const char* face : {"Turn_Coin", "Turn_Gem"}) {
            Panel light = Panel::load("GUI/UI_HeroSummon/Light.ExportJson", find(face + std::string("/Light")));
            light.loadPictures({"UI_000_047_1", "UI_000_047_2"});
            // Moves the panel back by half its size, so that its middle lies on the origin of the
            // holder.
            light.root()->setPosition(-light.root()->getContentSize().asVec2() / 2.0f);
            light.animation("Turn")->setLoop(true);
            lights_.push_back(light);
        }
        fillFaces();
        // On a short screen the button bar would cover the buttons and the chat ticker the title: all but the mask
        // shrinks between the button bar and the ticker's talk button, the skip button with it.
        uicommon::shrinkPageBetweenTheBars(root(), uicommon::kButtonBarTop, uicommon::kTalkButtonBottom,
                                           uicommon::talkButtonLowering(), {"UI_000_049"});
    }

    // Shows the face of one wheel type and hides the rest. An unknown type leaves face_ null and
    // type_ unchanged, so no spin may follow it.
    void setOnOpen(int type)
    {
        for (const char* face : kFaces)
            setShown(face, false);
        setShown("Reward", false);
        face_ = nullptr;
        switch (type) {
        case ETurntableType::FreeBronze:
        case ETurntableType::FreeGold: {
            const bool bronze = type == ETurntableType::FreeBronze;
            face_ = find("Turn");
            setPicture("Turn/Num_1/UI_010_001_1", bronze ? "UI_010_003.pkm" : "UI_010_007.pkm");
            setPicture("Turn/Num_1/UI_010_001_2", "UI_010_001.pkm");
            setPicture("Turn/Num_3/UI_010_001_1", bronze ? "UI_010_001.pkm" : "UI_010_002.pkm");
            setPicture("Turn/Num_3/UI_010_001_2", bronze ? "UI_010_004.pkm" : "UI_010_001.pkm");
            setShown("Turn/Num_2_1", bronze);
            setShown("Turn/Num_2_2", !bronze);
            if (bronze) {
                setPicture("Turn/Num_2_1/UI_010_001_1", "UI_010_006.pkm");
                setPicture("Turn/Num_2_1/UI_010_001_2", "UI_010_001.pkm");
            } else {
                setPicture("Turn/Num_2_2/UI_010_001_1", "UI_010_003.pkm");
                setPicture("Turn/Num_2_2/UI_010_001_2", "UI_010_006.pkm");
                setPicture("Turn/Num_2_2/UI_010_001_3", "UI_010_001.pkm");
            }
            playAnimation("Remind");
            // Only the free wheels start by touch; the others start from a button whose request
            // brings a reply.
            StartWaitForFlick();
            break;
        }
        case ETurntableType::Heroes: face_ = find("Turn_Hero"); break;
        case ETurntableType::GoldChest:
        case ETurntableType::GemChest: {
            const bool gold = type == ETurntableType::GoldChest;
            face_ = find(gold ? "Turn_Coin" : "Turn_Gem");
            setPicture("TurnAgain/UI_036_006", gold ? "UI_036_004.pkm" : "UI_036_006.pkm");
            setPicture("TurnAgain/UI_036_007", gold ? "UI_036_005.pkm" : "UI_036_007.pkm");
            for (const auto& sparks : gold ? coinSparks_ : gemSparks_)
                if (sparks)
                    sparks->startSystem();
            lights_[gold ? 0 : 1].playAnimation("Turn");
            break;
        }
        default: return;
        }
        face_->setVisible(true);
        skip_.vanish();
        type_ = type;
    }

    // Each group of statuses keeps its action in its own slot, so setting a waiting status leaves
    // the middle button's action in place. The screen relies on this: it sets Stop first and then
    // Buy, Turn or BoxAndKey.
    void setButtonStatus(EButtonStatue status, std::function<void()> action)
    {
        using enum EButtonStatue;
        for (engine::Node* node : {static_cast<engine::Node*>(middle_), find<engine::Node>("Word")}) {
            // Also cancels the delayed step from showTakeButton, which would otherwise switch the
            // middle button's touch on again after this call.
            node->stopAllActions();
            node->setOpacity(0);
        }
        middle_->setTouchEnabled(false);
        if (status == Stop || status == GetReward) {
            middleAction_ = std::move(action);
            setWord("Word", status == Stop ? Word::Stop : Word::Take);
        } else if (status == Buy || status == Turn) {
            rightAction_ = std::move(action);
            setWord("Word_2", status == Buy ? Word::Buy : Word::TurnAgain);
        } else if (status == BoxAndKey) {
            turnAgainAction_ = std::move(action);
        }
        const bool waiting = status == Buy || status == Turn || status == BoxAndKey;
        setShown({"FrameBtn_054_1", "Word_1"}, waiting);
        setShown({"FrameBtn_054_2", "Word_2"}, status == Buy || status == Turn);
        setShown("TurnAgain", status == BoxAndKey);
    }

    // Shows what the bag holds against the one box and one key that a turn asks for.
    void setBoxAndKeyCount(int boxes, int keys)
    {
        setText("TurnAgain/Word_2", fmt::format("{} / 1", boxes));
        setText("TurnAgain/Word_1", fmt::format("{} / 1", keys));
    }

    // Fills the reward panel while it is still hidden, then starts the spin towards the sector. It
    // needs the face and type from setOnOpen; an unknown type returns before anything turns.
    void setLotteryResult(ETurntableBlock sector, ItemProtocolTypes prize, int heroId, int star, bool owned)
    {
        heroId_ = heroId;
        star_ = star;
        owned_ = owned;
        playAnimation("Turn");
        setShown({cell_, head_, "Reward/UI_026_051", "Reward/Frame_103", "Reward/Word"}, false);
        std::vector<Part> shown;
        switch (type_) {
        case ETurntableType::FreeBronze:
        case ETurntableType::FreeGold:
            cell_->setByItemID(prize.itemId);
            cell_->setAmount(prize.count);
            // The button and word are hidden only for a hero the player does not own yet; an owned
            // hero or a plain item keeps them.
            cell_->setBtnAndWordVisible(!(heroId != 0 && !owned));
            shown = {cell_};
            break;
        case ETurntableType::Heroes:
            // Takes away the buttons that could ask for another turn during the spin. The stored
            // Stop action survives and runs when the wheel halts. The free wheels open without
            // such buttons.
            setButtonStatus(EButtonStatue::None, {});
            head_->setHeadAndStepLvByHeroID(heroId, 1, star);
            shown = {head_};
            break;
        case ETurntableType::GoldChest:
        case ETurntableType::GemChest:
            setButtonStatus(EButtonStatue::None, {});
            setPicture("Reward/UI_026_051", rewardPicture(type_, sector));
            setNumber("Reward/Word", prizeAmount(prize));
            shown = {"Reward/UI_026_051", "Reward/Frame_103", "Reward/Word"};
            break;
        default: return;
        }
        for (const Part& part : shown)
            setShown(part, true);
        prizeItem_ = prize.itemId;
        stop_ = randomStopDegree(sector);
        increaseSpeed();
    }

    // Stops all that a spin may have left running and turns the face back to 0. It also runs
    // before each enter animation, so it must cope with no face chosen and with sparks that are
    // gone.
    void setOnClose()
    {
        if (rewardSparks_)
            rewardSparks_->stopEmitting();
        for (const char* name : {"Turn", "GetAppear", "GetLoop", "Remind"})
            animation(name)->stop();
        if (face_) {
            face_->stopAllActions();
            face_->setRotation(0);
        }
        StopWaitForFlick();
        timers().cancel("updateTurntable");
        // Without this, a hero card still waiting for its second could open over whatever screen
        // comes next.
        timers().cancel("showHero");
        for (const auto& sparks : {coinSparks_, gemSparks_})
            for (const auto& system : sparks)
                if (system)
                    system->stopEmitting();
        for (const Panel& light : lights_)
            light.animation("Turn")->stop();
    }

    // Starts the layout animation and fades the buttons and faces in by code, which ends after 0.8
    // + 0.8 = 1.6 seconds, within kEnterBusySeconds.
    void playEnterAnimation()
    {
        AudioManager::getInstance()->playEffsound_turntable_build();
        entering_ = playAnimation("EnterAnimation");
        constexpr const char* kFading[] = {"Turn",   "Turn_Hero",      "Turn_Coin", "Turn_Gem", "FrameBtn_054_1",
                                           "Word_1", "FrameBtn_054_2", "Word_2",    "TurnAgain"};
        int tag = 101;
        for (const char* name : kFading) {
            engine::Node* node = find(name);
            // Each node has its own tag, 101 to 109, so a second entry replaces the old fade
            // instead of running two at once.
            node->stopActionsByTag(tag);
            node->setOpacity(0);
            node->runAction(sequence({delay(0.8f), fadeIn(0.8f)})->withTag(tag++));
        }
        find("UI_026_004")->setOpacity(0);
        find("UI_026_004")->runAction(sequence({delay(0.8f), fadeIn(0.8f)}));
        for (const auto& [name, after] : {std::pair{"UI_026_003", 1.2f}, std::pair{"UI_026_025", 0.8f}}) {
            find(name)->setVisible(false);
            find(name)->runAction(sequence({delay(after), show()}));
        }
    }

    // False before the first entry, when entering_ is still null.
    bool isEntering() const { return entering_ && entering_->isPlaying(); }

private:
    engine::Weak<MyParticleSystem> sectorSparks(const std::string& picture)
    {
        engine::Node* sector = find(picture);
        return stoppedSparks(sector, kSectorSparks, sector->getContentSize().asVec2() / 2.0f);
    }

    // Puts the table's prizes on the hero, coin and gem faces. Heroes use rows 1 to 10, gems 201
    // to 210 and coins 401 to 410; a missing row or item shows 0.
    void fillFaces()
    {
        for (int b = 1; b <= kSectors; ++b) {
            const auto* hero = TABLES::TurntableHero::find(b);
            const auto* card = hero ? TABLES::Item::find(hero->prize.item) : nullptr;
            const int heroId = card && card->kind == TABLES::ItemKind::HeroCard ? int{card->value} : 0;
            // The nodes are numbered against the sectors: row 3 goes to heads_[7], which is
            // HeadGrid_8, and its coin amount from row 403 to Word_8.
            heads_[kSectors - b]->setHeadAndStepLvByHeroID(heroId, 1, 0);
            for (const auto& [face, first] : {std::pair{"Turn_Coin", 400}, std::pair{"Turn_Gem", 200}}) {
                const auto* row = TABLES::TurntableHero::find(first + b);
                const auto* item = row ? TABLES::Item::find(row->prize.item) : nullptr;
                setNumber(fmt::format("{}/Word_{}", face, kSectors + 1 - b), item ? row->prize.count * item->value : 0);
            }
        }
    }

    /// Between 5 and 30 degrees into the sector.
    static float randomStopDegree(ETurntableBlock sector)
    {
        // Sector 3 starts at 72 degrees, so the result lies between 77 and 102. The margins keep
        // the stop off the borders at 72 and 108, even if the spin ends a little early.
        return (sector - 1) * kSectorDegrees + 5 + static_cast<float>(engine::random().below(26));
    }

    void StartWaitForFlick()
    {
        flick_->setTouchEnabled(true);
        flickBegan_ = false;
    }

    void StopWaitForFlick() { flick_->setTouchEnabled(false); }

    // Any touch that begins and ends here counts; its direction is not checked. One that begins
    // during the enter animation is ignored, even if it ends later.
    void onFlick(engine::TouchPhase phase)
    {
        if (phase == engine::TouchPhase::Began)
            flickBegan_ = !isEntering();
        if (phase != engine::TouchPhase::Ended || !flickBegan_)
            return;
        AudioManager::getInstance()->playEffsound_turntip();
        // Switched off before the spin starts, so a second touch cannot start another.
        StopWaitForFlick();
        animation("Remind")->stop();
        spin_();
    }

    // First of three stages: half a turn in one second, then normalSpeed, then the long slow-down.
    void increaseSpeed()
    {
        // The eased start is slower than kSlowestSpeed, so a running watch would end the spin in
        // its first frames.
        speedWatch_ = false;
        // An interval of 0 calls updateTurntable on every frame.
        if (!timers().isScheduled("updateTurntable"))
            timers().every("updateTurntable", 0, [this](float seconds) { updateTurntable(seconds); });
        face_->runAction(
            sequence({easeExponentialIn(rotateBy(kSpeedUpSeconds, kFullTurn * 0.5f)), call([this] { normalSpeed(); })})
                ->withTag(kSpinTag));
        skip_.fadeIn(0, 0.4f);
    }

    // Sets the angle outright, so the landing does not depend on where the speed-up began or
    // ended.
    void normalSpeed()
    {
        face_->setRotation(kFullTurn * 0.5f);
        // With stop_ at 77 the rest is 1260 + 77 = 1337 degrees. From 180 that ends at 1517, which
        // is four full turns and 77 degrees.
        newDecreaseSpeed(static_cast<float>(double{kFullTurn} * 3.5 + double{stop_}));
    }

    void newDecreaseSpeed(float total)
    {
        // 1337 degrees take 1337 / 360 + 3, about 6.7 seconds. The call at the end is reached only
        // if the speed watch has not cut the spin short.
        face_->runAction(sequence({easeExponentialOut(rotateBy(total / kFullTurn + kSlowDownExtraSeconds, total)),
                                   call([this] { turntableStop(); })})
                             ->withTag(kSpinTag));
        speedWatch_ = true;
        // The face stands at 180 here, so the first speed reading comes out high and cannot end
        // the spin.
        previous_ = 0;
    }

    // Measures the speed from the angle gained since the last frame and ends the spin once it is
    // too slow to notice. The wheel then rests about 2 degrees before stop_, which the 5 degree
    // margin of randomStopDegree absorbs.
    void updateTurntable(float seconds)
    {
        if (!speedWatch_ || seconds <= 0)
            return;
        const float speed = (face_->getRotation() - previous_) / seconds;
        previous_ = face_->getRotation();
        if (speed < kSlowestSpeed) {
            // Must come before turntableStop, or the rest of the sequence would call it a second
            // time.
            face_->stopActionsByTag(kSpinTag);
            turntableStop();
        }
    }

    // Every spin ends here, whether it ran out, grew too slow or was skipped.
    void turntableStop()
    {
        speedWatch_ = false;
        timers().cancel("updateTurntable");
        // The copy keeps the running function alive: touchStopBtn calls setButtonStatus, which
        // assigns a new action to middleAction_.
        if (const std::function<void()> action = middleAction_) // it may replace itself
            action();
        setShown("Reward", true);
        if (rewardSparks_)
            rewardSparks_->startSystem();
        if (heroId_ == 0) {
            playAnimation("GetAppear");
            showTakeButton();
        } else {
            playAnimation("GetAppear", [this] {
                timers().once("showHero", 1.0f, [this] {
                    // A card that cannot open now leaves the prize on the wheel, to be taken like any other.
                    if (!uicontroler::CUILotteryGetHero::getInstance()->openUI(heroId_, star_, owned_, {}, false))
                        showTakeButton();
                });
            });
        }
        playAnimation("GetLoop");
        AudioManager::getInstance()->playEffsound_turntable();
        skip_.vanish();
    }

    // Touch comes on only after the 0.4 second fade, so the button cannot be pressed before it is
    // fully visible.
    void showTakeButton()
    {
        for (engine::Node* node : {static_cast<engine::Node*>(middle_), find<engine::Node>("Word")})
            node->runAction(fadeIn(0.4f));
        middle_->runAction(sequence({delay(0.4f), call([this] { middle_->setTouchEnabled(true); })}));
    }

    // Fades the face out, puts it at the final angle unseen and fades it in again. The wheel keeps
    // turning during the fade.
    void onTouchSkipBtn()
    {
        skip_.vanish();
        // Keeps the speed watch from ending the turn while the face fades out.
        speedWatch_ = false;
        face_->runAction(sequence({fadeOut(0.3f), call([this] {
                                       // The fade sequence carries no tag, so stopping the spin by
                                       // its tag does not stop the sequence this call runs in.
                                       face_->stopActionsByTag(kSpinTag);
                                       face_->setRotation(stop_);
                                       turntableStop();
                                       face_->runAction(fadeIn(0.4f));
                                   })}));
    }

    std::function<void()> spin_;
    // One slot for each button that changes its meaning; setButtonStatus fills them.
    std::function<void()> middleAction_, rightAction_, turnAgainAction_;
    engine::Button* middle_ = nullptr;
    engine::Widget* flick_ = nullptr;
    bool flickBegan_ = false;
    summon::SkipButton skip_;
    // In the order of the HeadGrid nodes, which runs against the sectors.
    std::array<UIHeadCom*, kSectors> heads_{};
    // Weak because the sector nodes hold the sparks; an entry is empty if its system could not be
    // created.
    std::array<engine::Weak<MyParticleSystem>, kSectors> coinSparks_, gemSparks_;
    std::vector<Panel> lights_;
    UIItemCom* cell_ = nullptr;
    UIHeadCom* head_ = nullptr;
    engine::Weak<MyParticleSystem> rewardSparks_;
    // The face in use, and the node that turns. Null until setOnOpen has accepted a type.
    engine::Node* face_ = nullptr;
    engine::LayoutAnimation* entering_ = nullptr;
    int type_ = 0;
    int prizeItem_ = 0;
    int heroId_ = 0, star_ = 0;
    bool owned_ = false;
    // stop_ is the target within one turn, without the full turns before it; previous_ is the
    // angle at the last speed reading.
    float stop_ = 0, previous_ = 0;
    bool speedWatch_ = false;
};

namespace uicontroler {

CUITurntable::CUITurntable()
{
    settings().showSecondButtonBar = false;
}

engine::Node* CUITurntable::makeView()
{
    return engine::make<UITurntable>([this] { slipTurntable(); }, [this] { touchExitBtn(); });
}

// Opens a wheel that the player starts with a button, so the waiting buttons are shown.
bool CUITurntable::openUI(int type)
{
    if (!FullTopLayerCUI::openUI())
        return false;
    type_ = type;
    setUpButtons(true);
    return true;
}

// Opens the wheel for a free draw already stored in type_ and the prize fields, without waiting
// buttons.
bool CUITurntable::openUI()
{
    if (!FullTopLayerCUI::openUI())
        return false;
    setUpButtons(false);
    const Player& player = GameObjs::player();
    if (player.GetGameFlag(kFreeGoldFlag) && !player.GetGameFlag(kWheelCourseFlag))
        BATCH_COMMAND(RequestLogCourse, kWheelCourse);
    return true;
}

void CUITurntable::setUpButtons(bool forType)
{
    // A hero prize takes the wheel off the stack without closing it, so a turn may still count as in flight.
    turnInFlight_ = false;
    if (!view())
        return;
    view()->setOnOpen(type_);
    // Set for every wheel, and before any waiting status: Stop hides the waiting buttons, so
    // setting it last would leave nothing to press.
    view()->setButtonStatus(EButtonStatue::Stop, [this] { touchStopBtn(); });
    if (!forType)
        return;
    const auto boxAndKey = [this](int box, int key) {
        view()->setBoxAndKeyCount(bagCount(box), bagCount(key));
        view()->setButtonStatus(EButtonStatue::BoxAndKey, [this] { touchBoxAndKeyBtn(); });
    };
    switch (type_) {
    case GoldChest: boxAndKey(kMoneyBoxItem, kMoneyKeyItem); break;
    case GemChest: boxAndKey(kGemBoxItem, kGemKeyItem); break;
    case Heroes:
        if (GameObjs::player().getCanFirstStoreTurn())
            view()->setButtonStatus(EButtonStatue::Turn, [this] { touchTurnBtn(); });
        else
            view()->setButtonStatus(EButtonStatue::Buy, [] { touchBuyBtn(); });
        break;
    default: break;
    }
}

void CUITurntable::closeUI()
{
    turnInFlight_ = false;
    if (view())
        view()->setOnClose();
    Screen::closeUI();
}

void CUITurntable::playEnterUIAction()
{
    if (view()) {
        view()->setOnClose(); // what a spin left when its hero took the wheel away without closing it
        view()->playEnterAnimation();
    }
    delayToCancelPlayingAction(kEnterBusySeconds);
}

void CUITurntable::touchTurnBtn()
{
    if (type_ == Heroes)
        requestHeroBox(EHeroBoxType::TurnHero);
}

// Asks for a chest turn if the bag holds a key and a box. The key is checked first, so a player
// who lacks both is told about the key.
void CUITurntable::touchBoxAndKeyBtn()
{
    if (turnInFlight_ || (type_ != GoldChest && type_ != GemChest))
        return;
    const bool gold = type_ == GoldChest;
    auto* box = cuimessage::CUIMessageBox::getInstance();
    if (bagCount(gold ? kMoneyKeyItem : kGemKeyItem) < 1)
        return box->show(ToWordString(gold ? Word::NoMoneyKey : Word::NoGemKey),
                         cuimessage::CUIMessageBox::gotoMarketSpecailPage);
    if (bagCount(gold ? kMoneyBoxItem : kGemBoxItem) < 1)
        return box->show(ToWordString(gold ? Word::NoMoneyBox : Word::NoGemBox), gotoTimeHole);
    requestHeroBox(gold ? EHeroBoxType::GoldMoneyBox : EHeroBoxType::CrystalBox);
    // Further taps are ignored until the wheel is set up again or closed.
    turnInFlight_ = true;
}

// Runs with the answer to the message box. A locked feature gives a toast with the value it
// requires instead of opening the screen.
void CUITurntable::gotoTimeHole(bool confirmed)
{
    if (!confirmed)
        return;
    if (CheckCommonValueCondition(&GameObjs::player(), FeatureValue::TimeHole))
        return static_cast<void>(CUITimeHole::getInstance()->openUI());
    showToast(composeUIWord(Word::TimeHoleLocked, GetCommonValueValueByTableID(FeatureValue::TimeHole)));
}

// Called by turntableStop rather than by a tap, since the middle button takes no touches while
// Stop is set. From here on that button claims the prize.
void CUITurntable::touchStopBtn()
{
    if (view())
        view()->setButtonStatus(EButtonStatue::GetReward, [this] { touchGetRewardBtn(); });
}

void CUITurntable::touchBuyBtn()
{
    CUIMarket::getInstance()->openUI(UIMarketPage::Crystal);
}

// Plays the stored result. The view calls it after the touch on a free wheel, and a paid reply
// calls it directly.
void CUITurntable::slipTurntable()
{
    if (view())
        view()->setLotteryResult(sector_, prize_, heroId_, star_, owned_);
}

// Stores the first item of a successful reply and brings the wheel into play. Failed replies and
// kinds that have no wheel are ignored.
void CUITurntable::recieveSummonResult(const MSG_HEROBOX_GTOC& reply)
{
    using enum EHeroBoxType;
    const EHeroBoxType kind = reply.boxKind;
    if (reply.result != 0 || (kind != BronzeFreeOne && kind != GoldenFreeOne && kind != TurnHero &&
                              kind != GoldMoneyBox && kind != CrystalBox))
        return;
    // Only the free kinds set the type here; for the paid ones it is still the type the wheel was
    // opened with.
    if (kind == BronzeFreeOne)
        type_ = FreeBronze;
    else if (kind == GoldenFreeOne)
        type_ = FreeGold;
    Player& player = GameObjs::player();
    player.HeroBoxLotteryResult(kind);

    // Read before AddItem below, so the draw is judged against what the player had before this
    // prize.
    const DrawnCard drawn = presentDraw(reply.items[0]);
    prize_ = drawn.shown;
    heroId_ = drawn.heroId;
    star_ = drawn.star;
    owned_ = drawn.owned;
    // Sectors are 1 to 10; the wheel stops inside the nearest one when the server names another.
    sector_ = std::clamp(int{reply.wheelSector}, 1, kSectors);
    if (reply.items[0].itemId != 0 && reply.items[0].count != 0)
        player.AddItem(reply.items[0].itemId, reply.items[0].count);
    if (drawn.isNewHero())
        CUIHeroList::getInstance()->updateHeroData(drawn.heroId);

    // The prize fields must be filled by now: openUI waits for a touch that plays them, and
    // slipTurntable plays them at once.
    if (kind == BronzeFreeOne || kind == GoldenFreeOne) {
        player.countDailyMission(kFreeDrawMission);
        openUI();
    } else {
        slipTurntable();
    }
}

} // namespace uicontroler
