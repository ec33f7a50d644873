/*
 * Shows a chosen battle on three tabbed pages for drops, enemies and star conditions, with the
 * boss's figure and the story above. The constructor dresses the layout and fits it to short
 * screens once; resetGameID then fills in one battle and can be called again for another. The
 * player's side arrives afterwards through setRemainAndRaid and setCurStar, both of which decide
 * anew whether sweeping is open. Holding an enemy or the boss opens one shared card, and letting
 * go closes it.
 */
#include "screens/campaign/stage/UIStageInfo.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "engine/scene/Viewport.h"
#include "screens/campaign/Tabs.h"
#include "screens/campaign/stage/UIStageInfo_com.h"
#include "session/GameObjs.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/screen/ScreenFit.h"
#include "ui/text/Fonts.h"
#include "ui/text/TextManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemCom.h"

#include <fmt/format.h>
#include <memory>

using namespace engine;

namespace {

enum class Word {
    EnemiesTab = 501,
    DropsTab = 502,
    Tickets = 503,
    Sweep = 504,
    Unlimited = 506,
    Battle = 507,
    PlaysLeft = 513,
    Drops = 515,
    StarsTab = 516,
    Lineup = 517,
    Advice = 518,
    Condition = 519,
};
// The two waiting steps of the newcomers' guide at which setOnActive points at the battle button.
enum GuideStep { FirstBattle = 11, SecondBattle = 24 };

constexpr int kPageCount = 3;
constexpr int kFullStars = 3;
constexpr float kHoldSeconds = 0.2f;
// Names the timer between touching the boss and showing its card, so that lifting the finger can
// cancel it.
constexpr std::string_view kBossHold = "boss held";
constexpr Color kChosenTab{255, 207, 135};
constexpr Color kUnavailable{166, 166, 166};

// The design leaves 42 points between the battle button and the button bar; a shorter screen keeps 10 of them, and as
// many of those between the title's plate and the currency bar.
constexpr float kDesignSpare = 42;
constexpr float kKeptSpare = 10;
// What the story keeps clear of the picture's edges there, and of the chat ticker's talk button above it.
constexpr float kStoryMargin = 4;
constexpr float kStoryBelowTalk = 10;

/// How far the page's ends come in from the bars on this screen: the battle button rises and the title comes down by
/// that much.
float inward()
{
    // A cut-off of up to 32 points is taken from the spare room and moves nothing; one of 60 moves
    // the ends by 28.
    return std::max(0.0f, viewport().cutOff() - (kDesignSpare - kKeptSpare));
}

/// How far the title comes down on this screen; its plate stands lower than the battle button stands high, below the
/// chat ticker's bar.
float titleInward(const Node* plate)
{
    // The free height between the plate's upper edge and the top bar, with the plate's position
    // taken as its centre.
    const float spare = uicommon::kTopBarBottom - (plate->getPositionY() + plate->getContentSize().height / 2);
    return std::max(0.0f, viewport().cutOff() - (spare - kKeptSpare));
}

// The boss's place before any rise for a short screen; the marks over it are scaled around the
// same height.
constexpr Vec2 kBossPlace{480, 760};

/// How much smaller the boss is drawn there: as much as keeps its head, risen with the page, below the top bar.
float bossShrink()
{
    const float headRoom = uicommon::kTopBarBottom - kBossPlace.y;
    // The share of the head room that is left after the cut-off, the kept spare and the rise. With
    // a head room of 200 and a cut-off of 60 it is (200 - 60 - 10 - 28) / 200 = 0.51.
    return (headRoom - viewport().cutOff() - kKeptSpare - inward()) / headRoom;
}

void moveBy(Node* node, Vec2 distance)
{
    node->setPosition(node->getPosition() + distance);
}

/// Sizes the list to its one child, which hangs from its top-left corner.
void hangFromTop(ScrollView* list, Node* content)
{
    // The content must have its final height by now. The list's inner height is read back below,
    // so the content hangs from whatever size the list has taken.
    list->setInnerContainerSize({list->getContentSize().width, content->getContentSize().height});
    content->setAnchorPoint({0, 1});
    content->setPosition({0, list->getInnerContainerSize().height});
    list->jumpToTop();
}

// The picture numbers run one ahead of the digits: 0 is UI_010_001.pkm and 9 is UI_010_010.pkm.
std::string digitPicture(int digit)
{
    return fmt::format("UI_010_{:03}.pkm", digit + 1);
}

void showDropTip(int itemId, Vec2 point)
{
    auto* tip = uicontroler::CUIItemInfomation::getInstance();
    tip->openUI(itemId, point, true);
    if (tip->view())
        tip->view()->setSubInfomationTextVisible(false);
}

} // namespace

// Gives nullptr when the battle's records are incomplete, so a caller has to expect no view.
UIStageInfo* UIStageInfo::create(int battleId, Handlers handlers)
{
    auto* view = make<UIStageInfo>(std::move(handlers));
    return view->resetGameID(battleId) ? view : nullptr;
}

// The handlers are called later without a test for being empty, so the creator must fill in all of
// them.
UIStageInfo::UIStageInfo(Handlers handlers)
    : View("GUI/UI_StageInfo/StageInfo.ExportJson"), handlers_(std::move(handlers))
{
    root()->setTouchEnabled(false);
    root()->setLocalZOrder(2);
    dress();
    // Has to follow dress, which loads the picture and shifts the marks that are measured here.
    standBetweenTheBars();

    onTap(battleButton_, [this] { onGoToNextBtn(); });
    dropsPage_.onTap(dropsPage_.button("FrameBtn_052_1"), handlers_.sweepOnce);
    // Reads the count at the moment of the tap, as setRemainAndRaid changes it later.
    dropsPage_.onTap(dropsPage_.button("FrameBtn_052_2"), [this] { handlers_.sweepSeveral(sweepCount_); });
    setOpenRaidBtn();
    for (int page = 0; page < kPageCount; ++page)
        onTap(fmt::format("PageBtn_001_{}", page + 1), [this, page] { doPage(EStageInfoPage{page}); });

    drops_->setDirection(ScrollView::Direction::Horizontal);
    addAt(enemiesPage_.find("ScrollView"), enemiesText_, {0, 324});
    // Head 0 goes into HeadGrid_1 and so on; showEnemies picks heads by the same count from 0.
    for (int cell = 0; UIHeadCom * &head : heads_) {
        head = UIHeadCom::create();
        enemiesPage_.find(fmt::format("HeadGrid_{}", cell + 1))->addChild(head, 0, cell);
        ++cell;
    }
}

void UIStageInfo::dress()
{
    setCaptions({{"Word_2", Word::DropsTab},
                 {"Word_3", Word::EnemiesTab},
                 {"Word_4", Word::StarsTab},
                 {"Word_5", Word::Battle}});
    dropsPage_.setCaptions({{"Word_6", Word::Sweep}, {"Word_4", Word::Sweep}, {"Word_7", Word::Drops}});
    enemiesPage_.setCaptions({{"Word_1", Word::Lineup}, {"Word_2", Word::Advice}});
    // The odd words are the headings; the even ones between them are filled per battle by
    // showTexts.
    for (const char* caption : {"Word_1", "Word_3", "Word_5"}) {
        starsPage_.setWord(caption, Word::Condition);
        moveBy(starsPage_.find(caption), {0, 10});
    }

    loadPictures({"Frame_071", "UI_000_049", "UI_000_001", "Frame_102", "UI_003_008"});
    dropsPage_.loadPictures({"UI_000_070"});
    enemiesPage_.loadPictures({"UI_000_093_1", "UI_000_093_2", "UI_000_093_3"});
    starsPage_.loadPictures({"UI_000_070_1", "UI_000_070_2"});
    swallowTouches("Frame_071");

    Widget* overBoss = find("UI_010_012");
    // Far above the order 5 that setRoleSpAnim gives the boss's figure.
    overBoss->setLocalZOrder(2000);
    moveBy(overBoss, {-20, -15});
    Widget* firstEntry = hidden(find("UI_010_024"));
    firstEntry->setLocalZOrder(1000000);
    moveBy(firstEntry, {-20, 0});
}

/// On a screen shorter than the design the bars would cover the battle button and the title: both come in, the tabs and
/// their pages rise with the button, and the picture of the stage between gives way.
void UIStageInfo::standBetweenTheBars()
{
    // The moves below are relative, so this may run only once per view; a second call would shift
    // everything again.
    const float by = inward();
    if (by <= 0)
        return;
    moveUp({"FrameBtn_051", "Word_5", "UI_003_008", "UI_010_001_1", "UI_010_001_2", "Tray"}, by);
    // Each tab's caption is numbered one ahead of it: PageBtn_001_1 goes with Word_2 and Page_1.
    for (int page = 1; page <= kPageCount; ++page)
        moveUp({fmt::format("PageBtn_001_{}", page), fmt::format("Word_{}", page + 1), fmt::format("Page_{}", page)},
               by);
    const float titleBy = titleInward(find("Frame_071"));
    moveUp({"Frame_071", "Word_1"}, -titleBy);

    // The picture loses at its foot what the tabs rise, and at its top what the title comes down.
    ImageView* picture = image("UI_000_001");
    const Size shown = picture->getContentSize();
    const Size whole = picture->getPictureSize();
    // Pixels of the picture per point on screen, needed because the cut is known in points but the
    // texture rectangle is in pixels.
    const float perPoint = whole.height / shown.height;
    // The rectangle counts from the picture's top. For a picture of 1000 pixels shown 500 points
    // high, with 28 cut below and 10 above, it starts at pixel 20 and is 924 high; the 462 points
    // set next keep the scale unchanged.
    picture->setTextureRect({{0, titleBy * perPoint}, {whole.width, whole.height - (by + titleBy) * perPoint}});
    picture->setContentSize({shown.width, shown.height - by - titleBy});
    // The foot rises by one amount and the top sinks by the other, so the centre moves by half the
    // difference: 28 and 10 give 9 up.
    moveBy(picture, {0, (by - titleBy) / 2});
    // The boss's marks keep their places on the smaller boss.
    for (const char* mark : {"UI_010_012", "UI_010_024"}) {
        Node* over = find(mark);
        // A mark's distance from the boss's place shrinks with the boss: at a shrink of 0.5, one
        // 100 points above it ends 50 above the risen place.
        over->setPositionY(kBossPlace.y + by + (over->getPositionY() - kBossPlace.y) * bossShrink());
    }

    // The story hangs from the picture's top, below the talk button, and scrolls when it is longer.
    const float pictureTop = picture->getPositionY() + picture->getContentSize().height / 2;
    const float pictureBottom = pictureTop - picture->getContentSize().height;
    const float talkBottom = uicommon::kTalkButtonBottom - viewport().cutOff() - uicommon::talkButtonLowering();
    auto* story = find<ScrollView>("ScrollView");
    // The lower of the two limits wins, so the story clears both the picture's edge and the talk
    // button.
    const float storyTop = std::min(pictureTop - kStoryMargin, talkBottom - kStoryBelowTalk);
    const float storyBottom = pictureBottom + kStoryMargin;
    story->setContentSize({story->getContentSize().width, storyTop - storyBottom});
    // The position refers to the anchor, so the anchor's share of the new height is added to the
    // lower edge.
    story->setPositionY(storyBottom + story->getAnchorPoint().y * (storyTop - storyBottom));
}

/// There the boss stands on the shorter picture, drawn smaller.
void UIStageInfo::standBossBetweenTheBars()
{
    const float by = inward();
    if (by <= 0 || !boss_)
        return;
    // Both changes build on the values set just before by setRoleSpAnim, so each new figure gets
    // them exactly once.
    boss_->setPositionY(boss_->getPositionY() + by);
    boss_->setScale(boss_->getScale() * bossShrink());
}

// Fills the view for another battle. With incomplete records it returns false, but the card is
// closed, the drops are emptied and the first page is shown by then, while the stored battle stays
// the former one. Plays, tickets and stars are not refreshed here; the controller sends them
// afterwards.
bool UIStageInfo::resetGameID(int battleId)
{
    closeCard();
    drops_->removeAllChildren();
    doPage(EStageInfoPage::Drops);
    const auto preview = StagePreview::read(battleId);
    if (!preview)
        return false;

    battleId_ = battleId;
    bossId_ = preview->boss().id;
    energyCost_ = preview->battle->energyCost;
    showTexts(*preview->battle);
    showDrops(*preview);
    showEnemies(*preview);
    // Needs battleId_ from above, for which it asks the player's limit.
    readJoinLimit();
    setRoleSpAnim(preview->boss());
    return true;
}

void UIStageInfo::showTexts(const TABLES::TBattleDataType& battle)
{
    setWord("Word_1", battle.nameWord);

    const auto* story = TABLES::StoryWord::find(battle.storyText);
    Text* storyLabel = text("ScrollView/Word");
    // Keeps the width and leaves the height at 0; the height is read by hangFromTop only after the
    // text is in.
    storyLabel->setTextAreaSize({storyLabel->getContentSize().width, 0});
    storyLabel->setText(story ? story->text.view() : "");
    hangFromTop(find<ScrollView>("ScrollView"), storyLabel);

    // The words are added as children, so the previous battle's must go first.
    enemiesText_->removeAllChildren();
    TextManager::setTextByRule1(enemiesText_, ToWordString(battle.enemiesWord), 360, kWhite, 20, kTextFont);
    hangFromTop(enemiesPage_.find<ScrollView>("ScrollView"), enemiesText_);

    // The conditions go to Word_2, Word_4 and Word_6, hence the steps of two.
    for (int number = 2; const auto& word : battle.starWords) {
        Text* condition = starsPage_.text(fmt::format("Word_{}", number));
        condition->setTextAreaSize({420, 0});
        condition->setText(ToWordString(word));
        number += 2;
    }
}

void UIStageInfo::showDrops(const StagePreview& preview)
{
    constexpr int kPitch = 98;
    constexpr int kDropsInSight = 5;
    const int count = static_cast<int>(preview.drops.size());
    // Seven drops make the inner area 686 points wide; up to five fit in sight, and then the list
    // takes no touches.
    drops_->setInnerContainerSize({count * kPitch, drops_->getContentSize().height});
    drops_->jumpToLeft();
    drops_->setTouchEnabled(count > kDropsInSight);

    for (int index = 0; index < count; ++index) {
        const TABLES::TItemType& item = *preview.drops[index];
        UIItemCom* cell = addAt(drops_, UIItemCom::create(), {kPitch * index + 9, 0});
        cell->setScale(0.7f);
        cell->setTag(index);
        // An item of quality 0 keeps its place in the row but stays invisible, with no picture and
        // no tip.
        cell->setVisible(item.quality > 0);
        if (item.quality == 0)
            continue;
        cell->setByItemID(item.id);
        // The tip stands over the cell where the finger came down, though the list may have slid since.
        auto touchedAt = std::make_shared<Vec2>();
        // The shared point outlives this loop and links the two callbacks: began writes it and
        // held reads it. The item id is copied, because the preview is gone once resetGameID
        // returns.
        onLongPress(cell, {.held = [touchedAt, id = item.id.get()] { showDropTip(id, *touchedAt + Vec2(0, 100)); },
                           .released = [] { uicontroler::CUIItemInfomation::getInstance()->closeUI(); },
                           .seconds = kHoldSeconds,
                           .began = [cell, touchedAt] { *touchedAt = cell->getWorldPosition(); }});
    }
}

void UIStageInfo::showEnemies(const StagePreview& preview)
{
    constexpr int kNoElement = -1;
    // The heads are reused, and the new battle may fill fewer cells than the last, so all are
    // emptied before any is set.
    for (UIHeadCom* head : heads_) {
        head->setHeadAndStepLvByHeroID(0, 0, 0);
        head->setProperty(kNoElement);
        head->setTouchEnabled(false);
    }
    Widget* bossMark = hidden(enemiesPage_.find("UI_010_014"));
    for (const auto& [npc, cell] : preview.enemies) {
        // Guards the index, as a cell from the tables may be out of range, and leaves out enemies
        // without a step or a head picture.
        if (cell < 0 || cell >= std::ssize(heads_) || npc->step == 0 || npc->headPicture == 0)
            continue;
        UIHeadCom* head = heads_[cell];
        head->setProperty(npc->majorResist);
        head->setHeadAndStepLv(npc->headPicture, npc->step, npc->star);
        onLongPress(head, {.held =
                               [this, id = npc->id.get()] {
                                   memberShow(id, {230, 445});
                               },
                           .released = [this] { closeCard(); },
                           .seconds = kHoldSeconds});
        if (isBoss(npc->id)) {
            // The mark is placed by the grid the head sits in, since the head's own position is
            // relative to that grid.
            bossMark->setPosition(head->getParent()->getPosition() + Vec2(34, 57));
            bossMark->setVisible(true);
        }
    }
}

void UIStageInfo::doPage(EStageInfoPage page)
{
    for (int index = 0; index < kPageCount; ++index) {
        const bool chosen = EStageInfoPage{index} == page;
        // A tab at rest is lit when chosen and dim otherwise, and while pressed it shows the
        // opposite look.
        const char* resting = chosen ? kLitTab : kDimTab;
        setShown(fmt::format("Page_{}", index + 1), chosen);
        find<Button>(fmt::format("PageBtn_001_{}", index + 1))
            ->loadTextures(resting, chosen ? kDimTab : kLitTab, resting, PictureSource::Sheet);
        text(fmt::format("Word_{}", index + 2))->setColor(chosen ? kChosenTab : kDimTabText);
    }
}

// A limit of 0 means unlimited, which friend battles always are here. Sweeping needs a limited
// stage or a big level. The level type comes from the current selection, so that has to be the
// battle this view shows.
void UIStageInfo::readJoinLimit()
{
    const SelectBattleType stage = GameObjs::getSelectBattleData();
    const bool unlimited = stage.levelType == LevelType::FriendBattle;
    joinLimit_ = unlimited ? 0 : GameObjs::player().GetLevelMaxJoinCount(stage.levelType, battleId_);
    sweepAllowed_ = joinLimit_ > 0 || IsLevelBig(stage.levelType, stage.chapterId, stage.step);
}

void UIStageInfo::setRemainAndRaid(int playsLeft, int tickets)
{
    readJoinLimit();
    // With a limit, a negative rest counts as 0. Without one the negative value is kept, because
    // countSweeps takes it as no limit.
    playsLeft_ = joinLimit_ > 0 ? std::max(playsLeft, 0) : playsLeft;
    tickets_ = tickets;
    dropsPage_.setText("Word_2", ToWordString(Word::Tickets) + to_string(tickets));
    setChallengeTime();
    // Comes after the plays are settled and before setOpenRaidBtn, which closes sweeping at a
    // count of 0.
    sweepCount_ = countSweeps(handlers_.energy(), energyCost_, tickets, playsLeft_);
    dropsPage_.setText("Word_5", fmt::format(" X{}", sweepCount_));
    setOpenRaidBtn();
}

void UIStageInfo::setChallengeTime()
{
    // Two plays left of five read "2/5"; without a limit the word for unlimited stands instead.
    const std::string plays =
        joinLimit_ > 0 ? fmt::format("{}/{}", playsLeft_, joinLimit_) : ToWordString(Word::Unlimited);
    dropsPage_.setText("Word_1", ToWordString(Word::PlaysLeft) + plays);
    setCost();
}

void UIStageInfo::setCost()
{
    // A limited battle shows its cost only while plays are left, an unlimited one only when it
    // costs anything.
    const bool shown = joinLimit_ > 0 ? playsLeft_ > 0 : energyCost_ >= 1;
    const int cost = std::min(energyCost_, 99); // there are two digits
    setShown("UI_010_001_1", shown);
    setShown("UI_010_001_2", shown && cost >= 10);
    // Cost 25 puts 2 in the first picture and 5 in the second; cost 7 puts 7 in the first and the
    // second stays hidden.
    setPicture("UI_010_001_1", digitPicture(cost >= 10 ? cost / 10 : cost));
    setPicture("UI_010_001_2", digitPicture(cost % 10));
}

void UIStageInfo::setOpenRaidBtn()
{
    // All four must hold. Stars arrive by setCurStar and the rest by setRemainAndRaid, so both
    // call this and their order does not matter.
    const bool open = sweepAllowed_ && stars_ >= kFullStars && tickets_ != 0 && sweepCount_ != 0;
    // A grey tint alone leaves a green button green: the buttons lose their colour too.
    for (const char* sweepButton : {"FrameBtn_052_1", "FrameBtn_052_2"})
        setAvailable(dropsPage_.find(sweepButton), open);
    for (const char* part : {"FrameBtn_052_1", "FrameBtn_052_2", "Word_4", "Word_5", "Word_6"})
        dropsPage_.find(part)->setColor(open ? kWhite : kUnavailable);
}

void UIStageInfo::setCurStar(int stars)
{
    stars_ = stars;
    // The same star pictures stand on two pages, and both are set so that turning the page shows
    // the same rating.
    for (const Panel& page : {dropsPage_, starsPage_})
        for (int star = 1; star <= kFullStars; ++star)
            page.setPicture(fmt::format("UI_010_016_{}", star), star <= stars ? "UI_010_017.pkm" : "UI_010_016.pkm");
    setOpenRaidBtn();
}

void UIStageInfo::setFirstIn(bool first)
{
    setShown("UI_010_024", first);
    // A boss yet to be met appears as a black shape. This colours the present figure, so it has to
    // be called again after a new one is made.
    if (boss_)
        boss_->getSpineAnim()->setColor(first ? kBlack : kWhite);
}

// Only a limited battle with no plays left goes to the buy handler. With a limit of 3 and 0 left
// it does; with a limit of 0 it goes on, whatever the rest.
void UIStageInfo::onGoToNextBtn()
{
    (playsLeft_ != 0 || joinLimit_ <= 0 ? handlers_.next : handlers_.buy)();
}

void UIStageInfo::setRoleSpAnim(const TABLES::TNPCType& boss)
{
    if (boss_)
        boss_->removeFromParent();
    // If no figure can be made, boss_ is left null and the page works without one, which is why
    // other methods test it.
    if (!(boss_ = Role::createWithRoleID(boss.id, GameConst::EActor::Npc)))
        return;
    constexpr float kLifeSize = 1000;
    // The table's scale counts in thousandths, with 100 added: 900 gives 1.0, and a missing scale
    // counts as 1000 and gives 1.1.
    boss_->setScale(((boss.scale != 0 ? boss.scale.get() : kLifeSize) + 100) / kLifeSize);
    boss_->setPosition(kBossPlace);
    // Must follow the scale and position above, which would otherwise overwrite its adjustments.
    standBossBetweenTheBars();
    root()->addChild(boss_, 5, 1);

    Listener* touches = boss_->addListener();
    touches->swallowsTouches = true;
    touches->onTouchBegan = [this](const Touch& touch) { return bossTouchBegan(touch); };
    touches->onTouchEnded = touches->onTouchCancelled = [this](const Touch&) { bossTouchEnded(); };
}

bool UIStageInfo::bossTouchBegan(const Touch& touch)
{
    static constexpr std::array kShowOff{Role::ANIM_WIN, Role::ANIM_MOVE, Role::ANIM_ATTACK, Role::ANIM_SKILL_1,
                                         Role::ANIM_SKILL_2};
    constexpr Rect kBody{-130, 0, 200, 200};
    // Tested in the figure's own coordinates, so the touch area shrinks and moves with the boss.
    if (!kBody.contains(boss_->worldToLocal(touch.position)))
        return false;

    CustomSpAnim* skeleton = boss_->getSpineAnim();
    skeleton->setToSetupPose();
    // Each touch plays the next animation in the row and skips those the skeleton lacks; after
    // five failures it gives up, so a figure with none of them cannot loop forever.
    for (std::size_t tries = 0; tries < kShowOff.size(); ++tries) {
        bossAnimation_ = (bossAnimation_ + 1) % std::ssize(kShowOff);
        if (skeleton->setAnimation(0, kShowOff[bossAnimation_], false))
            break;
    }
    // Queued behind the single show-off, so the boss goes back to idling when that ends.
    skeleton->addAnimation(0, Role::ANIM_IDLE, true);
    timers().once(kBossHold, kHoldSeconds,
                  [this, point = touch.position - Vec2(220, 50)] { memberShow(bossId_, point); });
    return true;
}

void UIStageInfo::bossTouchEnded()
{
    // A touch shorter than the hold time ends here before the card has opened; after a longer one
    // the next call closes it.
    timers().cancel(kBossHold);
    closeCard();
}

// There is one card for all enemies. While it is open it is only moved and npcId is not looked at,
// so closeCard must run before another enemy can be shown.
void UIStageInfo::memberShow(int npcId, Vec2 point)
{
    if (!card_) {
        card_ =
            UIStageInfo_com::create(npcId, UIStageInfo_com::EShowInfoType::Npc, [this](int id) { return isBoss(id); });
        addChild(card_, 99, 50);
    }
    card_->setPosition(point);
}

void UIStageInfo::closeCard()
{
    // Clears card_ in the same step, so that the next memberShow makes a new card instead of
    // moving a removed one.
    removeChild(std::exchange(card_, nullptr));
}

void UIStageInfo::setVisible(bool visible)
{
    View::setVisible(visible);
    // Unlike a widget's, the figure's listener would go on hearing touches while it is hidden.
    if (!visible && boss_) {
        boss_->removeAllListeners();
        // With the listeners gone the end of a touch is no longer heard, so a hold in progress is
        // ended here.
        bossTouchEnded();
    }
}

void UIStageInfo::setOnActive()
{
    const int waiting = uicontroler::guide().getWaitForSetNewbieGuideType();
    // At any other step of the guide the page needs no pointer.
    if (waiting != FirstBattle && waiting != SecondBattle)
        return;
    // The button's caption and cost pictures are separate nodes, so they are pointed at together
    // with it.
    const std::array<Node*, 5> targets{battleButton_, find("Word_5"), find("UI_003_008"), find("UI_010_001_1"),
                                       find("UI_010_001_2")};
    uicommon::UICommon::pointGuideAt(targets, [this](TouchPhase phase) {
        // The highlight comes with the first touch and goes when the touch ends or is cancelled;
        // moving leaves it as it is. Only a completed touch is passed on to the button.
        if (phase != TouchPhase::Moved)
            battleButton_->setHighlighted(phase == TouchPhase::Began);
        if (phase == TouchPhase::Ended)
            uicommon::UICommon::relayGuideTouch(battleButton_, phase);
    });
}
