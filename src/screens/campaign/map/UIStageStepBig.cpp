/*
 * Dresses a big stage by switching pairs of a bright image and a grey twin over it, plus a
 * skeleton boss for the elite type. The constructor builds the widgets once; afterwards
 * updateStatus sets the look for a known state, changeLevelTypeReset goes back to a locked look,
 * and nowPlayStepAction animates from grey to bright. What is unveiled, counted or measured
 * depends on type_, which the first two store, so one of them has to run first when the type
 * changes.
 */
#include "screens/campaign/map/UIStageStepBig.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/render/Program.h"
#include "session/GameObjs.h"
#include "ui/shaders/CustomShaders.h"
#include "ui/widgets/Pieces.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kHintWord = 972;
constexpr int kFewestPips = 3;
constexpr int kMostPips = 5;
constexpr int kBossAreaZ = 100;
constexpr int kFadingBossZ = 101;

void setFigureGray(Node* figure, bool gray)
{
    figure->setProgram(gray ? ProgramCache::instance().getGLProgram(CustomShaders::kSpineGrayScale) : nullptr);
}

} // namespace

void UIStageStepBig::Twins::show(bool showBright, bool showGray) const
{
    bright->setVisible(showBright);
    // Ends a fade begun by unveil and undoes its transparency; otherwise a grey image shown again
    // could stay invisible.
    gray->stopAllActions();
    gray->setOpacity(255);
    gray->setVisible(showGray);
}

void UIStageStepBig::Twins::offer(bool showBright, bool showGray) const
{
    show(showBright, showGray);
    bright->setTouchEnabled(showBright);
}

void UIStageStepBig::Twins::unveil() const
{
    show(true, true);
    // When the fade ends the grey is still visible, at zero opacity, until show resets it.
    gray->runAction(act::fadeOut(0.7f));
}

UIStageStepBig::UIStageStepBig(Panel map, int step, int bossId, std::string_view picture, ESpecialHintType hint,
                               Touched touched)
    : UIStageStepBase(map, step, "UI_009_044.pkm", std::move(touched)), bossId_(bossId), hintType_(hint)
{
    setGrey(gray_, true);
    plinth().offer(false, true);

    const std::string pictureName = fmt::format("StepPic_{}", step);
    map.setPicture(pictureName, picture);
    picture_ = twinsOf(pictureName);
    onTouchStepEvent(picture_.bright);
    picture_.bright->setPlaysReleaseSound(true);
    picture_.offer(false, true);

    const std::string badgeName = fmt::format("UI_009_003_{}", step);
    map.setPicture(badgeName, "UI_009_003.pkm");
    badge_ = twinsOf(badgeName);
    onTouchStepEvent(badge_.bright);
    badge_.show(false, false);
    badge_.bright->setTouchEnabled(true); // hidden, it takes no touch until a look shows it

    for (int index = 0; ImageView * &star : stars_) {
        star = map.find<ImageView>(fmt::format("Star_{}_{}", step, ++index));
        setPicture(star, "UI_009_001.pkm");
    }
    setStepStar(0);
    findPips();

    // The figure is null without an NPC record or a skeleton. The touch area is created only along
    // with it, so a test of boss_ also covers bossArea_.
    if ((boss_ = addBossFigure(picture_.bright->getLocalZOrder()))) {
        boss_->setName(fmt::format("BossFigure_{}", step));
        bossArea_ =
            addAt(map.root(), anchored(Layout::create(), boss_->getAnchorPoint()), boss_->getPosition(), kBossAreaZ);
        bossArea_->setName(fmt::format("Boss_{}", step));
        bossArea_->setContentSize({100, 120});
        onTouchStepEvent(bossArea_);
        showBoss(BossLook::Hidden);
    }
    if (hint != ESpecialHintType::None)
        buildHint();
}

UIStageStepBig::Twins UIStageStepBig::twinsOf(const std::string& name) const
{
    auto* bright = map_.find<ImageView>(name);
    const Twins twins{bright, twinOf(bright)};
    setGrey(twins.gray, true);
    return twins;
}

void UIStageStepBig::findPips()
{
    // For step 4 the second row is looked up as StepPoint_4_2_1 to StepPoint_4_2_5. Names that the
    // layout lacks are skipped.
    for (int group = 1; auto& pips : pips_) {
        for (int number = 1; number <= kMostPips; ++number) {
            if (auto* pip = map_.findIfPresent<ImageView>(fmt::format("StepPoint_{}_{}_{}", step_, group, number))) {
                setPicture(pip, "UI_009_045.pkm");
                pips.push_back(hidden(pip));
            }
        }
        ++group;
    }
}

void UIStageStepBig::buildHint()
{
    // The enum starts at 0 and the layout at 1: LeadHero, 1, takes UI_009_060_2, UI_009_062 and
    // Word_2.
    const int number = static_cast<int>(hintType_) + 1;
    hintFrame_ = twinsOf(fmt::format("UI_009_060_{}", number));
    hintPicture_ = twinsOf(fmt::format("UI_009_06{}", number));
    for (const Twins& twins : {hintFrame_, hintPicture_})
        twins.bright->setTouchEnabled(false);
    // A set hintText_ is the sign that the hint exists. The two setSpecialHint methods return
    // early without it, so it is assigned before they are called.
    hintText_ = map_.text(fmt::format("Word_{}", number));
    hintText_->setText(ToWordString(kHintWord));
    setSpecialHint(hintType_);
    setSpecialHintVisible(false, true, true);
}

CustomSpAnim* UIStageStepBig::addBossFigure(int z) const
{
    const auto* npc = TABLES::NPC::find(bossId_);
    CustomSpAnim* figure = npc ? CustomSpAnim::createWithName(npc->skeleton.view()) : nullptr;
    if (!figure)
        return nullptr;
    // An empty skin or the text 0 leaves the figure with the skin it was created with.
    if (const std::string_view skin = npc->skin.view(); !skin.empty() && skin != "0")
        figure->setSkin(skin);
    figure->setScale(0.7f);
    return addAt(map_.root(), figure, getStagePos(), z);
}

void UIStageStepBig::showBoss(BossLook look)
{
    if (!boss_)
        return;
    // Cancels a pending idle start from wakeBoss, which would otherwise set a grey or hidden boss
    // moving.
    boss_->stopAllActions();
    boss_->setVisible(look != BossLook::Hidden);
    setFigureGray(boss_, look == BossLook::Gray);
    setActive(bossArea_, look == BossLook::Awake);
    if (look == BossLook::Awake)
        boss_->setAnimation(0, Role::ANIM_IDLE, true);
    else
        boss_->clearTracks();
}

void UIStageStepBig::updateStatus(LevelType type, bool open, bool now)
{
    type_ = type;
    setSpecialHintVisible(false, false, false);
    if (!CheckStoryBattleKind(type))
        return;
    // A Normal stage with open false and now true is playable: bright plinth and picture, no road,
    // and the hint in colour. With both false the greys show, hint included. An elite stage that
    // is not playable shows just its grey boss, without plinth, picture or badge.
    const bool playable = open || now;
    const bool elite = type == LevelType::Elite;
    showRoad(open && !now);
    plinth().offer(playable, !elite && !playable);
    picture_.offer(!elite && playable, !elite && !playable);
    badge_.offer(elite && playable, false);
    showBoss(!elite ? BossLook::Hidden : playable ? BossLook::Awake : BossLook::Gray);
    if (type == LevelType::Normal && !open)
        setSpecialHintVisible(now, !now, true);
}

void UIStageStepBig::changeLevelTypeReset(LevelType type)
{
    // With an unchanged type nothing is touched, so the look already drawn for it is kept.
    if (std::exchange(type_, type) == type)
        return;
    const bool elite = type == LevelType::Elite;
    const bool hinted = type == LevelType::Normal;
    setStepStar(0);
    showRoad(false);
    // Twins::show stops actions on the grey image only, so those on the bright ones are ended
    // here. Without a hint its two pairs are null.
    for (const Twins& twins : {plinth(), picture_, hintPicture_, hintFrame_})
        if (twins.bright)
            twins.bright->stopAllActions();
    setSpecialHintVisible(false, hinted, hinted);
    if (!CheckStoryBattleKind(type))
        return;
    plinth().offer(false, true);
    picture_.offer(false, !elite);
    badge_.offer(false, elite);
    showBoss(elite ? BossLook::Gray : BossLook::Hidden);
    if (!elite)
        setPlayTimesVisibale(false);
}

void UIStageStepBig::nowPlayStepAction()
{
    plinth().unveil();
    bright_->setTouchEnabled(true);
    if (!CheckStoryBattleKind(type_))
        return;
    const bool elite = type_ == LevelType::Elite;
    const Twins& shown = elite ? badge_ : picture_;
    shown.unveil();
    shown.bright->setTouchEnabled(true);
    if (elite)
        return wakeBoss();
    badge_.offer(false, false);
    if (type_ == LevelType::Normal && hintText_) {
        hintPicture_.unveil();
        hintFrame_.unveil();
        hintText_->setVisible(true);
    }
}

void UIStageStepBig::wakeBoss()
{
    // A second, grey figure is laid over the boss and fades for 0.5 s while the coloured one shows
    // through beneath. The idle animation starts as the fade ends, and the copy removes itself at
    // 0.6 s.
    CustomSpAnim* statue = boss_ ? addBossFigure(kFadingBossZ) : nullptr;
    if (!statue)
        return;
    setFigureGray(statue, true);
    statue->runAction(act::sequence({act::fadeOut(0.5f), act::delay(0.1f), act::removeSelf()}));

    // Its area keeps the touch it had: the step and the badge already choose the stage.
    boss_->setVisible(true);
    setFigureGray(boss_, false);
    boss_->runAction(
        act::sequence({act::delay(0.5f), act::call([this] { boss_->setAnimation(0, Role::ANIM_IDLE, true); })}));
}

void UIStageStepBig::setStepStar(int stars)
{
    // Two stars leave indexes 0 and 1 in colour and index 2 grey.
    for (int index = 0; ImageView * star : stars_)
        setGrey(star, index++ >= stars);
}

void UIStageStepBig::setPlayTimes(int limit, int count)
{
    if (count > limit)
        return;
    setPlayTimesVisibale(false);
    if (type_ != LevelType::Elite || limit < kFewestPips || limit > kMostPips)
        return;
    // With limit 5 and count 2 the third row shows, indexes 0 to 2 in colour and 3 and 4 grey, so
    // the coloured pips are the plays left.
    for (int index = 0; ImageView * pip : pips_[limit - kFewestPips]) {
        pip->setVisible(true);
        setGrey(pip, index++ >= limit - count);
    }
}

void UIStageStepBig::setPlayTimesVisibale(bool visible)
{
    for (const auto& pips : pips_)
        for (ImageView* pip : pips)
            pip->setVisible(visible);
}

void UIStageStepBig::setSpecialHint(ESpecialHintType type)
{
    constexpr std::array kLeadHeroBySex{"UI_009_064.pkm", "UI_009_065.pkm"};
    // As an unsigned number, a negative value fails the range test below too, and the picture
    // stays as it was.
    const auto sex = static_cast<std::size_t>(GameObjs::player().GetSex());
    if (type != ESpecialHintType::LeadHero || !hintText_ || sex >= kLeadHeroBySex.size())
        return;
    for (ImageView* picture : {hintPicture_.bright, hintPicture_.gray})
        setPicture(picture, kLeadHeroBySex[sex]);
}

void UIStageStepBig::setSpecialHintVisible(bool picture, bool gray, bool text)
{
    if (!hintText_)
        return;
    hintPicture_.show(picture, gray);
    hintFrame_.show(picture, gray);
    hintText_->setVisible(text);
}

Size UIStageStepBig::getStageContentSize() const
{
    if (type_ != LevelType::Elite || !boss_)
        return picture_.bright->getContentSize();
    // Updates the skeleton without advancing time, so that the box is measured on a current pose.
    boss_->update(0);
    return boss_->getBoundingBox().size;
}
