/*
 * Builds one chapter's stages once, draws them as cleared, current or locked from the stored
 * progress, and plays the way on from a stage just cleared. setLevelType comes before
 * updateStatus, which reads the type and redraws everything. After a win updateStatus(true) leaves
 * the next stage alone and playStepEndAction opens it, handing over to playStepStartAction where a
 * run of small stages follows a big one. One pair of swords and one light serve the whole map and
 * are moved to the current stage. Both animations end in setOnActive, which gives the newbie guide
 * its target once the swords are in place.
 */
#include "screens/campaign/map/UIStagePage.h"

#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animate.h"
#include "engine/render/Sprite.h"
#include "screens/campaign/map/Chapters.h"
#include "screens/campaign/map/UIStageStepBig.h"
#include "screens/campaign/map/UIStageStepSmall.h"
#include "session/Commands.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/widgets/Pieces.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kFirstCloud = 52;
constexpr int kLightParticles = 60;
constexpr const char* kLightAnimation = "Animation0";
constexpr float kBeat = 0.4f; // seconds between two moments of an animation

enum GuideStep { FirstStage = 10, SecondStage = 23, FirstChapterNotice = 303, LastChapterNotice = 316 };
constexpr int kFlagOfChapterNotice = 382; // added to the guide step

// Steps 6, 12 and 18 of chapter 1 have a hint. In any other chapter the switch sees 0 and falls
// through to None.
ESpecialHintType hintAt(int chapter, int step)
{
    switch (chapter == 1 ? step : 0) {
    case 6: return ESpecialHintType::First;
    case 12: return ESpecialHintType::LeadHero;
    case 18: return ESpecialHintType::Third;
    default: return ESpecialHintType::None;
    }
}

} // namespace

UIStagePage::UIStagePage(int chapter, Handlers handlers)
    : View(fmt::format("GUI/UI_StagePage/StagePage_{}.ExportJson", chapter)), chapter_(chapter),
      handlers_(std::move(handlers))
{
    root()->setTouchEnabled(false);
    initSwords();
    // Without a stage set the map keeps no stages at all, so the methods below ask hasStage or
    // loop up to stageCount before they touch a node.
    if (const auto* stageSet = findStageSet(type_, chapter))
        buildStages(std::min<int>(stageSet->stepCount, kMaxChapterStep));
    // The next name follows from how many clouds were found: UI_009_052, then UI_009_053, until
    // one is missing. A gap in the layout's numbering would end the search early.
    while (Widget* cloud = findIfPresent(fmt::format("UI_009_0{}", kFirstCloud + clouds_.size())))
        clouds_.push_back(cloud);
    cloudAtlasAction();
    buildLight();
}

void UIStagePage::initSwords()
{
    swords_ = addAt(root(), hidden(anchored(Sprite::create(), {0.5f, 0})), {0, 0}, 5);
    swords_->setName("Swords");
    std::vector<SpriteFrame> frames;
    // The sprite loads each picture just to lend its frame. Inserting at the front turns the order
    // round, so the animation runs 36, 37 and the sprite is left showing 36, its first frame.
    for (const int number : {37, 36}) {
        ::setPicture(swords_, fmt::format("UI_009_0{:02}.pkm", number));
        frames.insert(frames.begin(), swords_->frame());
    }
    swords_->runAction(act::forever(act::sequence({act::animate(std::move(frames), 0.3f), act::delay(0.5f)})));

    swordsTouch_ = addAt(swords_, Layout::create(), {0, 0}, 100);
    swordsTouch_->setName("Touch");
    swordsTouch_->setContentSize({80, 80});
    swordsTouch_->setPlaysReleaseSound(true);
    onTouchPhase(swordsTouch_, [this](TouchPhase phase) { onTouchSwords(phase); });
}

// The touch area lies over the stage, so a tap on it must choose that stage, and a drag that began
// on it must still be able to turn the page.
void UIStagePage::onTouchSwords(TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        handlers_.touchStage(targetStep_);
    else if (phase == TouchPhase::Cancelled)
        slidePage(swordsTouch_->getTouchBeganPosition(), swordsTouch_->getTouchEndPosition());
}

// Runs only from the constructor, while type_ is still Normal, so which stages are big and which
// picture they get is settled for Normal and kept for all three level types.
void UIStagePage::buildStages(int count)
{
    const Panel map(root());
    for (int step = 1; step <= count; ++step) {
        if (!IsLevelBig(type_, chapter_, step)) {
            stages_.push_back(std::make_unique<UIStageStepSmall>(map, step, handlers_.touchStage));
            continue;
        }
        // Only the elite map shows its bosses.
        const auto* battle = TABLES::BattleData::find(getBattleDataID(chapter_, LevelType::Elite, step));
        // A missing battle or layout ends the building instead of skipping one stage. Step n is
        // looked up at index n - 1, so a gap would shift each later stage by one.
        const auto* enemies = battle ? TABLES::NPCLayout::find(battle->bossWave().npcLayout) : nullptr;
        if (!enemies)
            return;
        const std::string picture = GetBattlesPicName({type_, chapter_, step}) + ".pkm";
        stages_.push_back(std::make_unique<UIStageStepBig>(map, step, enemies->boss, picture, hintAt(chapter_, step),
                                                           handlers_.touchStage));
    }
}

// The light starts hidden and takes no touches, as it is laid over the map at the current stage.
// The particle system may fail to be created, so sparks_ is checked at each use.
void UIStagePage::buildLight()
{
    light_ = Panel::load("GUI/UI_StagePage/StagePage_Light.ExportJson", root());
    hidden(anchored(light_.root(), {0.5f, 0.5f}))->setTouchEnabled(false);
    if ((sparks_ = MyParticleSystem::create(kLightParticles))) {
        sparks_->stopEmitting();
        root()->addChild(sparks_);
    }
}

int UIStagePage::getBattleDataID(int chapter, LevelType type, int step)
{
    const auto* stageSet = findStageSet(type, chapter);
    return stageSet && CheckChaperStep(step) ? stageSet->step(step)->battle.get() : 0;
}

// Progress still names the old chapter until the first stage here is won. With chapter 2 cleared
// to its final step, this is true for the map of chapter 3 alone.
bool UIStagePage::checkIsLastChapterLastStep() const
{
    const LevelProgress progress = storyProgress(type_);
    return chapter_ == progress.chapterId + 1 && CheckBattleIsFinalStep(type_, progress.chapterId, progress.step);
}

bool UIStagePage::isFinal(int step) const
{
    return CheckBattleIsFinalStep(type_, chapter_, step);
}

// Callers treat the result as an exclusive end. With steps 1 and 2 small and 3 big, a run from 1
// ends at 3 and covers 1 and 2; a run that starts on a big step is empty. For a step within the
// map the result never passes stageCount, and a step beyond it comes back unchanged.
int UIStagePage::endOfRun(int step) const
{
    while (step < stageCount() && !stage(step).isBig() && !isFinal(step))
        ++step;
    return step;
}

// Only resets the nodes for the new type; updateStatus has to follow to show progress in it.
void UIStagePage::setLevelType(LevelType type)
{
    type_ = type;
    for (const auto& node : stages_)
        node->changeLevelTypeReset(type);
}

void UIStagePage::updateStatus(bool animated)
{
    const LevelProgress progress = storyProgress(type_);
    const bool justEntered = checkIsLastChapterLastStep();
    // In a chapter just entered, progress.step still counts the previous chapter's stages, so the
    // target is 1 and not progress.step + 1.
    targetStep_ = justEntered ? 1 : progress.step + 1;
    // Both markers go first, because a chapter that is already finished points at nothing and
    // would otherwise keep the old one.
    stepLightStopAction();
    swordsCloseAction();
    if (chapter_ == 1 && type_ == LevelType::Normal)
        updateSpecialHint(progress.step);

    if ((progress.step == 0 || justEntered) && !animated)
        openOneStage(1);
    if (chapter_ < progress.chapterId) {
        openAllStage();
    } else if (chapter_ == progress.chapterId) {
        openProgressStage(progress.step, animated);
        // After the final step the next stage belongs to another chapter, so none is opened here.
        if (!isFinal(progress.step) && !animated)
            openOneStage(progress.step + 1);
    }
    cloudAtlasAction();
}

// Stars and daily plays exist for big stages only. The battle is looked up for the current level
// type, so the same stage shows other counts in elite than in hell.
void UIStagePage::showStage(int step, bool open, bool now)
{
    UIStageStepBase& node = stage(step);
    node.updateStatus(type_, open, now);
    if (!node.isBig())
        return;
    if (handlers_.stars)
        node.setStepStar(handlers_.stars(type_, chapter_, step));
    const auto battleId = static_cast<std::uint16_t>(getBattleDataID(chapter_, type_, step));
    if (handlers_.joinLimit && handlers_.joinCount)
        node.setPlayTimes(handlers_.joinLimit(type_, battleId), handlers_.joinCount(type_, battleId));
}

void UIStagePage::lockRun(int from)
{
    for (int step = from, end = endOfRun(from); step < end; ++step)
        showStage(step, false, false);
}

void UIStagePage::openAllStage()
{
    for (int step = 1; step <= stageCount(); ++step)
        showStage(step, true, false);
}

void UIStagePage::openProgressStage(int last, bool animated)
{
    // Progress may count more steps than were built, hence the min. When animated, the stage just
    // cleared is still drawn as the current one, so that nowEndStepAction has something to finish.
    for (int step = 1; step <= std::min(last, stageCount()); ++step)
        showStage(step, true, animated && step == last);
    if (hasStage(last) && !stage(last).isBig())
        lockRun(last + 1);
}

void UIStagePage::openOneStage(int step)
{
    if (!hasStage(step) || !CheckStoryBattleKind(type_))
        return;
    // Elite and hell are played from one big stage to the next.
    while (type_ != LevelType::Normal && !stage(step).isBig()) {
        // Small stages on the way stay locked. With 4 and 5 small and 6 big, opening 4 in elite
        // locks 4 and 5 and makes 6 current. If no big stage follows, nothing is pointed at.
        showStage(step, false, false);
        if (!hasStage(++step))
            return;
    }
    showStage(step, false, true);
    pointAt(step);
    if (!stage(step).isBig())
        lockRun(step + 1);
}

// A reached step of 7 covers steps 1 to 6, leaving out 7 itself; 0 covers the whole map.
void UIStagePage::updateSpecialHint(int reached)
{
    for (int step = 1; step <= stageCount(); ++step)
        if (reached == 0 || step < reached)
            stage(step).setSpecialHint(stage(step).getSpecialType());
}

void UIStagePage::cloudAtlasAction()
{
    for (Widget* cloud : clouds_) {
        // updateStatus may come again during a fade, and two fades at once would fight over the
        // opacity.
        cloud->stopAllActions();
        cloud->setOpacity(0);
        cloud->setVisible(true);
        cloud->runAction(act::fadeIn(0.5f));
    }
}

void UIStagePage::pointAt(int step)
{
    const UIStageStepBase& node = stage(step);
    if (node.isBig() || type_ != LevelType::Normal)
        stepLightPlayAction(node.getStagePos(), node.getStageLocalZorder());
    else
        swordsPlayAction(node.getStagePos() - Vec2(0, 10), node.getStageLocalZorder());
}

void UIStagePage::swordsPlayAction(Vec2 position, int z)
{
    swords_->setLocalZOrder(z);
    swords_->setPosition(position);
    swords_->setVisible(true);
    // setOnActive will not point the guide at the swords before this is set. Both play actions
    // clear it when they start.
    swordsPlaced_ = true;
}

void UIStagePage::swordsCloseAction()
{
    swords_->setVisible(false);
}

void UIStagePage::stepLightPlayAction(Vec2 position, int z)
{
    light_.playAnimation(kLightAnimation);
    light_.root()->setPosition(position);
    // The light goes just beneath its stage and the sparks well above it.
    light_.root()->setLocalZOrder(z - 1);
    light_.root()->setVisible(true);
    if (sparks_) {
        sparks_->setPosition(position);
        sparks_->setLocalZOrder(z + 100);
        sparks_->startSystem();
    }
}

void UIStagePage::stepLightStopAction()
{
    if (LayoutAnimation* shine = light_.animation(kLightAnimation))
        shine->stop();
    light_.root()->setVisible(false);
    if (sparks_)
        sparks_->stopEmitting();
}

// The waits add up. For three small stages before a big one they are 0.4, 0.8 and 1.2 seconds,
// then 1.3 before the next stage starts, 3.7 in all, and 1.7 more before the guide is served.
void UIStagePage::playStepStartAction(int first)
{
    if (!hasStage(first))
        return;
    swordsPlaced_ = false;
    const int end = endOfRun(first);
    std::vector<Action*> moments;
    float pause = 0; // each is longer than the one before
    for (int step = first; step < end; ++step) {
        moments.push_back(act::call([this, step] { stage(step).stepOutAction(); }));
        moments.push_back(act::delay(pause += kBeat));
    }
    for (int step = first; step < end; ++step)
        moments.push_back(act::call([this, step] { stage(step).roadFadeOutAction(); }));
    if (first < end)
        moments.push_back(act::delay(pause += 0.1f));

    targetStep_ = first;
    // Normal goes on with the first small stage, elite and hell with the big one that ends the
    // run. As first exists, so does end.
    const int next = type_ == LevelType::Normal ? first : end;
    moments.push_back(act::call([this, next] { stage(next).nowPlayStepAction(); }));
    // In Normal a big first stage has no run before it, so its light need not wait for the chain.
    if (type_ == LevelType::Normal && stage(next).isBig())
        pointAt(next);
    else
        moments.push_back(act::call([this, next] { pointAt(next); }));
    moments.push_back(act::delay(pause + kBeat));
    moments.push_back(act::call([this] { setOnActive(); }));
    runAction(act::sequence(moments));
}

void UIStagePage::playStepEndAction(int cleared)
{
    if (!hasStage(cleared))
        return;
    swordsPlaced_ = false;
    std::vector<Action*> moments{act::call([this, cleared] { stage(cleared).nowEndStepAction(); }), act::delay(kBeat)};
    float hold = kBeat;
    if (const int next = cleared + 1; !isFinal(cleared) && hasStage(next)) {
        targetStep_ = next;
        // A big stage is followed by a new run, which playStepStartAction plays as a chain of its
        // own beside this one. This chain may reach setOnActive first; swordsPlaced_ is then still
        // false, and the guide gets the swords from the call that ends the run.
        if (stage(cleared).isBig() && next < stageCount()) {
            moments.push_back(act::call([this, next] { playStepStartAction(next); }));
            moments.push_back(act::delay(hold = 2 * kBeat));
        } else {
            moments.push_back(act::call([this, next] {
                stage(next).nowPlayStepAction();
                pointAt(next);
            }));
        }
    }
    moments.push_back(act::call([this, cleared] { stage(cleared).roadBrightAction(); }));
    moments.push_back(act::delay(hold + kBeat));
    moments.push_back(act::call([this] { setOnActive(); }));
    runAction(act::sequence(moments));
}

void UIStagePage::setOnActive()
{
    const int waiting = uicontroler::guide().getWaitForSetNewbieGuideType();
    // Steps 303 to 316 need no target: the guide is given an empty list and flags 685 to 698
    // record them.
    if (waiting >= FirstChapterNotice && waiting <= LastChapterNotice) {
        uicontroler::guide().setGuideObjects({});
        SEND_COMMAND(RequestSetSpecFlag, waiting + kFlagOfChapterNotice, true);
        return;
    }

    // The same number serves as chapter and step: the first stage waits for progress 0-0, the
    // second for 1-1. Any other progress means that the guide's step does not fit this map.
    const int cleared = waiting == SecondStage ? 1 : 0;
    const LevelProgress progress = storyProgress(type_);
    if ((waiting != FirstStage && waiting != SecondStage) || !swordsPlaced_ || chapter_ != 1 ||
        progress.chapterId != cleared || progress.step != cleared || !hasStage(cleared + 1))
        return;
    std::vector<Node*> targets{swords_};
    for (int step = cleared + 1; step >= 1; --step)
        targets.insert(targets.end(), {stage(step).getBrightStep(), stage(step).getGrayStep()});
    uicommon::UICommon::pointGuideAt(targets, [this](TouchPhase phase) {
        // A finger that slips must not turn the page under the guide. Only a lift clicks.
        uicommon::UICommon::relayGuideTouch(swordsTouch_, phase == TouchPhase::Cancelled ? TouchPhase::Ended : phase,
                                            phase == TouchPhase::Ended ? uicommon::GuideClick::Clicks
                                                                       : uicommon::GuideClick::Silent);
    });
}

// A finger moving left gives a positive back.x and turns to the next chapter. A swipe from x 500
// to 300 counts, as 200 is over 150, but only while it strays less than about 141 up or down.
bool UIStagePage::slidePage(Vec2 began, Vec2 end)
{
    constexpr float kShortestSwipe = 150;
    constexpr float kFlatness = 1.4142135f;
    const Vec2 back = began - end;
    if (std::abs(back.x) <= kShortestSwipe || std::abs(back.x) <= std::abs(back.y) * kFlatness)
        return false;
    const auto& turn = back.x > 0 ? handlers_.nextChapter : handlers_.previousChapter;
    if (turn)
        turn();
    return static_cast<bool>(turn);
}
