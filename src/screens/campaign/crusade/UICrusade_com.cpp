/*
 * Draws one floor of the tower and plays its change from one state to the next. setCom hands over
 * the data, then updateCom picks the animation: mist for a locked floor, a hero walking in for the
 * open one, a grey hero fading in for a passed one. The timed steps run as actions on the widget
 * itself, while the mist and the hero carry their own, so each has to be stopped separately. The
 * hero's figure can be missing, and the methods that use it check for that.
 */
#include "screens/campaign/crusade/UICrusade_com.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Program.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/resources/AudioManager.h"
#include "ui/shaders/CustomShaders.h"
#include "ui/widgets/Pieces.h"

#include <fmt/format.h>

using namespace engine;

namespace {

enum class Word { Power = 13, FirstFloor = 54003 };

constexpr int kFloorParticles = 37;
constexpr int kHeroTrack = 1;
constexpr float kEnterFromX = 850;
constexpr float kMistStep = 0.01f;
// Frames the mist moves on at each step: 0.03 every 0.01 seconds is about 3 a second, so a round
// of 35 frames takes some 12 seconds.
constexpr float kMistAdvance = 0.03f;
constexpr const char* kMistTimer = "mist";

// Closed and opened, by box type.
constexpr const char* kBoxPictures[2][2] = {{"UI_000_110_3.pkm", "UI_000_110_4.pkm"},
                                            {"UI_000_110_1.pkm", "UI_000_110_2.pkm"}};

// Parts that are shown and hidden together. kDimmedFrame is the one that fades in to an opacity of
// 100 instead of 255.
constexpr const char* kBoxAndPower[] = {"UI_000_110_0", "UI_047_005", "Word_2", "Word_3", "UI_047_002", "Word_1"};
constexpr const char* kDimmedFrame = "UI_047_005";
constexpr std::uint8_t kDimmedOpacity = 100;

} // namespace

UICrusade_com* UICrusade_com::create(int floor)
{
    auto* floorWidget = make<UICrusade_com>(floor);
    return floorWidget->hasLayout() ? floorWidget : nullptr;
}

UICrusade_com::UICrusade_com(int floor) : View("GUI/UI_Crusade/Crusade_com.ExportJson"), floor_(floor)
{
    root()->setTouchEnabled(true);
    mask_ = addAt(this, anchored(Layout::create(root()->getContentSize()), root()->getAnchorPoint()),
                  root()->getPosition(), root()->getLocalZOrder() + 1);
    mask_->setName("TouchMask");
    mask_->setTouchEnabled(false);

    setWord("Word_2", Word::Power);
    setText("Word_3", "");
    setFloor(floor);
    hidden(collectHint_);
    // The mist only hides what lies below it.
    mist_->setTouchEnabled(false);
    mist_->setOpacity(255);
    mist_->setVisible(true);
    for (int holder = 1; holder <= 3; ++holder)
        if (auto* particles = MyParticleSystem::create(kFloorParticles))
            addAt(find(fmt::format("PT_37_{}", holder)), particles, {0, 0});
    playAnimation("Light");
    playAnimation("Get");
    onTap(boxPicture_, [this] { touchRewardBox(); });

    // type_ starts as None, so this first call is not skipped and starts the mist.
    updateCom(CRUSADE_COM_TYPE::Locked);
}

void UICrusade_com::setCom(int heroId, int power, int floor, bool rewardOpened, CRUSADE_BOX_TYPE box)
{
    setHeroID(heroId);
    setPower(power);
    setRewardBox(rewardOpened, box);
    setFloor(floor);
}

// A repeated state is skipped, so an animation plays once per change. None only records the state,
// which lets any other state play next.
void UICrusade_com::updateCom(CRUSADE_COM_TYPE type)
{
    if (type == type_)
        return;
    switch (type) {
    case CRUSADE_COM_TYPE::Open: playOpenAction(); break;
    case CRUSADE_COM_TYPE::Locked:
        playMistAction();
        setBoxAndPowerVisible(false);
        break;
    case CRUSADE_COM_TYPE::Passed: playDoneAction(); break;
    case CRUSADE_COM_TYPE::None: break;
    }
    type_ = type;
}

void UICrusade_com::setTouchComEvent(FloorEvent touched)
{
    touchCom_ = std::move(touched);
    onTap(root(), [this] { touchCom(); });
    onTap(heroPlace_, [this] { touchCom(); });
}

void UICrusade_com::touchCom()
{
    if (touchCom_)
        touchCom_(floor_);
}

void UICrusade_com::touchRewardBox()
{
    if (touchReward_)
        touchReward_(floor_);
}

// The four states

void UICrusade_com::playOpenAction()
{
    // The mist fades for 3 seconds. Meanwhile the hero sets off after 1 second and arrives after
    // 3, when the box and the power begin to fade in; the light follows after 4.
    mist_->stopAllActions();
    mist_->runAction(act::sequence({act::fadeOut(3), act::hide()}));
    setHeroEnterState();
    runAction(act::sequence({act::delay(1), act::call([this] { heroEnterAction(); }), act::delay(2),
                             act::call([this] { setBoxAndPowerVisible(true); }), act::delay(1),
                             act::call([this] { setRewardBoxLight(true); })}));
}

// Quicker than the open floor: the hero fades in from 1 second, the box and the power from 1.5,
// and the light and the hint come after 2.5. The hint appears only if the reward is still to be
// taken, as known at that moment.
void UICrusade_com::playDoneAction()
{
    mist_->stopAllActions();
    mist_->runAction(act::sequence({act::fadeOut(3), act::hide()}));
    setHeroFadeInState();
    runAction(act::sequence({act::delay(1), act::call([this] { heroFadeInAction(); }), act::delay(0.5f),
                             act::call([this] { setBoxAndPowerVisible(true); }), act::delay(1), act::call([this] {
                                 setRewardBoxLight(true);
                                 setBoxCrystal(rewardOpened_);
                             })}));
    setGrayHero();
    // A passed floor can no longer be entered. The box keeps its own touch setting, so an untaken
    // reward can still be collected.
    heroPlace_->setTouchEnabled(false);
    root()->setTouchEnabled(false);
}

void UICrusade_com::playMistAction()
{
    // A fade still running would go on lowering the opacity, so it is stopped first.
    mist_->stopAllActions();
    mist_->setOpacity(255);
    mist_->setVisible(true);
    // A random first frame keeps the mist of the floors from moving in step.
    mistTime_ = static_cast<float>(engine::random().below(mistFrames_));
    if (!timers().isScheduled(kMistTimer))
        timers().every(kMistTimer, kMistStep, [this](float) { mistAtcion(); });
}

// mistTime_ counts frames, and getUnitTime turns it into the animation's time. Past the last frame
// it starts over.
void UICrusade_com::mistAtcion()
{
    if (auto* mist = animation("Animation0"))
        mist->setCurrentTime(mistTime_ * mist->getUnitTime());
    mistTime_ += kMistAdvance;
    if (mistTime_ > static_cast<float>(mistFrames_))
        mistTime_ = 0;
}

// The hero

void UICrusade_com::setHeroEnterState()
{
    if (!hero_)
        return;
    hero_->stopAllActions();
    hero_->setPosition({kEnterFromX, heroPlace_->getPosition().y});
    hero_->setOpacity(255);
    hero_->setVisible(true);
}

void UICrusade_com::heroEnterAction()
{
    if (!hero_)
        return;
    if (const auto* record = TABLES::Hero::find(heroId_))
        AudioManager::getInstance()->playHeroVoice(record->voice);
    setHeroAnimation("move", true);
    heroMoveToAction();
    // The walk takes 2 seconds as well, so the win pose begins on arrival. idle is queued behind
    // it and then loops.
    hero_->runAction(act::sequence({act::delay(2), act::call([this] {
                                        setHeroAnimation("win", false);
                                        addHeroAnimation("idle", true);
                                    })}));
}

void UICrusade_com::heroMoveToAction()
{
    if (hero_)
        hero_->runAction(act::moveTo(2, heroPlace_->getPosition()));
}

void UICrusade_com::setHeroFadeInState()
{
    if (!hero_)
        return;
    hero_->stopAllActions();
    hero_->setPosition(heroPlace_->getPosition());
    hero_->setOpacity(0);
    hero_->setVisible(true);
}

void UICrusade_com::heroFadeInAction()
{
    if (hero_)
        hero_->runAction(act::fadeIn(2));
}

void UICrusade_com::setHeroAnimation(std::string_view name, bool loop)
{
    if (hero_)
        hero_->setAnimation(kHeroTrack, name, loop);
}

void UICrusade_com::addHeroAnimation(std::string_view name, bool loop)
{
    if (hero_)
        hero_->addAnimation(kHeroTrack, name, loop);
}

void UICrusade_com::setHeroID(int heroId)
{
    // Nothing to do for a hero already shown, or for 0 when none is shown. The same id without a
    // figure is tried again.
    if (heroId == heroId_ && (hero_ || heroId == 0))
        return;
    heroId_ = heroId;
    if (hero_) {
        hero_->removeFromParent();
        hero_ = nullptr;
    }
    const auto* record = TABLES::Hero::find(heroId);
    if (!record)
        return;
    const std::string name = record->skeleton.str();
    hero_ = CustomSpAnim::createWithFile(name + ".json", name + ".atlas", 1, CustomSpAnim::EReplacement::Empty);
    if (!hero_)
        return;
    if (!TABLES::EmptyStrField(record->skin.view()))
        hero_->setSkin(record->skin.view());
    // The pose is brought up to date before the size is read, because heroPlace_ takes that size
    // as the area for touches on the hero.
    hero_->update(0);
    heroPlace_->setContentSize(hero_->getBoundingBox().size);
    heroPlace_->removeAllChildren();
    setHeroAnimation("idle", true);
    hero_->setName("HeroFigure");
    addAt(root(), hero_, heroPlace_->getPosition(), heroPlace_->getLocalZOrder());
}

// Hides the hero and ends its walk or fade, ready for the next state.
void UICrusade_com::setHeroState()
{
    if (!hero_)
        return;
    hero_->setOpacity(0);
    hero_->stopAllActions();
}

void UICrusade_com::setGrayHero()
{
    if (hero_)
        hero_->setProgram(ProgramCache::instance().getGLProgram(CustomShaders::kSpineGrayScale));
}

void UICrusade_com::setMaskTouchEnable(bool enabled)
{
    mask_->setTouchEnabled(enabled);
}

// The box, the power and the title

void UICrusade_com::setBoxAndPowerVisible(bool visible)
{
    for (const char* path : kBoxAndPower) {
        Node* element = find<Node>(path);
        // An older fade is stopped first, or it would work against the new one.
        element->stopAllActions();
        element->setVisible(visible);
        if (!visible)
            continue;
        element->setOpacity(0);
        element->runAction(act::fadeTo(1, std::string_view(path) == kDimmedFrame ? kDimmedOpacity : 255));
    }
}

// The light is off afterwards in both cases; the sequences started by updateCom turn it on later.
// An opened box takes no more touches.
void UICrusade_com::setRewardBox(bool opened, CRUSADE_BOX_TYPE box)
{
    rewardOpened_ = opened;
    box_ = box;
    ::setPicture(boxPicture_, kBoxPictures[static_cast<int>(box)][opened ? 1 : 0]);
    if (opened) {
        boxPicture_->setTouchEnabled(false);
        setBoxCrystal(true);
    } else {
        boxPicture_->setTouchEnabled(true);
    }
    setRewardBoxLight(false);
}

// A small or an opened box stays dark even when on is true.
void UICrusade_com::setRewardBoxLight(bool on)
{
    const bool lit = on && box_ == CRUSADE_BOX_TYPE::Big && !rewardOpened_;
    boxLight_->setVisible(lit);
    if (lit)
        playAnimation("Light");
}

// The flag hides: false shows the hint and plays its animation.
void UICrusade_com::setBoxCrystal(bool hide)
{
    collectHint_->setVisible(!hide);
    if (!hide)
        playAnimation("Get");
}

void UICrusade_com::setPower(int power)
{
    setNumber("Word_3", power);
}

// Sets only the title and leaves floor_ alone. The word is 54003 plus the floor, so floor 1 uses
// 54004 and floor 10 uses 54013.
void UICrusade_com::setFloor(int floor)
{
    setWord("Word_1", static_cast<int>(Word::FirstFloor) + floor);
}
