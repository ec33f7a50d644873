/*
 * Presents one hero on a page that scrolls sideways between two stops, with the story text at the
 * left stop and skill texts at the right one. The view keeps the current stop in side_ and the
 * live scroll position in progress_. A touch on the card, figure, skill cells or scroll area goes
 * through onTouched, which first snaps the page by way of checkPageState and setSide and then runs
 * the tap's own action. The figure walks while the page is dragged and returns to idle shortly
 * after it settles. The screen class stores the hero's id and hands it to the view, both when
 * building it and on a refresh.
 */
#include "screens/hero/summon/CUIHeroSpotlight.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "data/hero/HeroRecords.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "screens/hero/detail/HeroPopups.h"
#include "screens/hero/skill/UISkillCom.h"
#include "ui/nodes/CommonUtility.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeroCard.h"

using engine::Vec2;
using namespace engine::act;

namespace {

enum class Word { Story = 92 };

enum class ESpotlightSide { Left = 0, Right = 1 };

constexpr int kStars = 5;
constexpr int kSkillCells = 4;
// The skill slots of a new hero that the four cells show, in their order.
constexpr int kShownSlots[kSkillCells] = {6, 1, 3, 4};
constexpr int kFirstPoseSkill = 3, kSecondPoseSkill = 4; // the hero's skills that its figure shows off
constexpr int kPoses = 5;
// kIdleTag and kSkillScaleTag can both be 100 because tags are looked up on one node at a time:
// the first is used on the view, the second on the skill cells.
constexpr int kContentTag = 201, kIdleTag = 100, kSkillScaleTag = 100;
constexpr float kPageSeconds = 0.5f, kIdleDelay = 0.5f;
constexpr float kLongestTap = 40;
// Fractions of the scroll range at which a release turns the page. They differ by direction so
// that a quarter of the way is enough from either side.
constexpr float kToRight = 0.25f, kToLeft = 0.75f;
constexpr float kDescriptionWidth = 575; // the description's body grows downwards at this width

} // namespace

class UIHeroSpotlight final : public View {
public:
    UIHeroSpotlight(int heroId, std::function<void()> openCard)
        : View("GUI/UI_HeroSpotlight/HeroInfo.ExportJson"), openCard_(std::move(openCard))
    {
        blockTouches();
        loadPictures({"UI_000_049", "Frame_115", "Frame_070"});
        area_ = find<engine::ScrollView>("ScrollView");
        const Panel area(area_);
        area.loadPictures({"UI_000_001_1", "UI_000_001_2"});
        for (int n = 1; n <= kStars; ++n)
            area.loadPictures({fmt::format("UI_000_050_{}", n)});
        area_->setDirection(engine::ScrollView::Direction::Horizontal);
        area_->setInnerContainerSize({1020, 540});
        // The page has to stop under the finger, because checkPageState reads progress_ on release
        // and starts its own scroll from there.
        area_->setInertiaEnabled(false);
        area_->setLocalZOrder(10);
        area_->addEventListener(
            [this](engine::ScrollView*, engine::ScrollView::Event event) { onScrollViewEvent(event); });
        // The empty function means a plain tap on the area only snaps the page.
        onTouchPhase(area_, [this](engine::TouchPhase phase) { onTouched(phase, area_, {}); });

        for (int n = 1; n <= 2; ++n) {
            engine::Button* arrow = button(fmt::format("Button_040_{}", n));
            arrow->setLocalZOrder(11);
            onTap(arrow, [this] { onTouchArrowEvent(); });
            arrows_[n - 1] = arrow;
        }
        // The page opens at the left stop, and this arrow leads back to it.
        arrows_[0]->setVisible(false);
        text("ScrollView_2/Word_2")->setTextAreaSize({kDescriptionWidth, 0});

        const auto* hero = TABLES::Hero::find(heroId);
        card_ = UIHeroCard::create(heroId);
        if (hero)
            card_->resetHeroID(heroId);
        card_->setBackGroundOpacity(0);
        addAt(area.find("card"), card_, {0, -110});
        onTouchPhase(card_, [this](engine::TouchPhase phase) { onTouched(phase, card_, openCard_); });

        // Touches for the figure go to a widget of their own, since setHeroByHeroID replaces the
        // figure and a handler on it would go with it.
        spineTouch_ = engine::Widget::create();
        spineTouch_->setContentSize({300, 300});
        addAt(area.find("HeroSpine"), anchored(spineTouch_, {0.5f, 0}), {0, 0}, 2);
        onTouchPhase(spineTouch_,
                     [this](engine::TouchPhase phase) { onTouched(phase, spineTouch_, [this] { onTouchSpine(); }); });

        for (int i = 0; i < kSkillCells; ++i) {
            engine::Node* grid = area.find(fmt::format("SkillGrid_{}", i + 1));
            UISkillCom* cell = UISkillCom::create();
            // The tag is the cell's index. The tap handler reads it to pick the skill, and
            // setSkillContent reads it to find the selected cell.
            cell->setTag(i);
            cell->setAnchorPoint({0.5f, 0.5f});
            addAt(grid, cell, grid->getContentSize().asVec2() / 2.0f);
            onTouchPhase(cell, [this, cell](engine::TouchPhase phase) {
                onTouched(phase, cell, [this, i = cell->getTag()] { onTouchSkillCom(i); });
            });
            skills_[i] = cell;
        }

        // Stored here as well because setHeroByHeroID leaves heroId_ alone when the table has no
        // such hero.
        heroId_ = heroId;
        setHeroByHeroID(heroId);
        if (hero)
            setContent(ToWordString(Word::Story), ToWordString(hero->storyWord));
        animation("pageMoving")->setCurrentTime(0);
        animation("Animation")->setLoop(true);
        playAnimation("Animation");
    }

    // Fills the page for a hero and can be called again on a live view. An unknown id returns
    // before anything on the page changes.
    void setHeroByHeroID(int heroId)
    {
        HeroProtocolTypes record{};
        GetHeroInitData(static_cast<u16>(heroId), record);
        const auto* hero = TABLES::Hero::find(heroId);
        if (!hero)
            return;
        heroId_ = heroId;
        const Panel area(area_);
        engine::Node* holder = area.find("HeroSpine");
        // The holder node keeps the figure alive, so the old one is detached before the pointer is
        // overwritten. The new one may be null, and each later use tests for that.
        if (figure_)
            figure_->removeFromParent();
        figure_ = Role::createWithRoleID(heroId, GameConst::EActor::Hero);
        if (figure_) {
            figure_->setScale(1.2f);
            holder->addChild(figure_, 1);
        }
        setWord("Word_1", hero->nameWord);
        for (int i = 0; i < kSkillCells; ++i) {
            // The first cell takes slot 6 of the record and the second takes slot 1. The ids are
            // kept so that setSkillContent can look up the texts later.
            skillIds_[i] = record.skills[kShownSlots[i]].id;
            skills_[i]->setSkillBySkillID(skillIds_[i]);
        }
        // A hero with 3 stars keeps pictures 1 to 3 coloured and greys 4 and 5.
        for (int n = 1; n <= kStars; ++n)
            area.setGrey(fmt::format("UI_000_050_{}", n), n > record.star);
        // The number is padded to three digits, so a value of 7 picks UI_043_007.pkm.
        setPicture("UI_043_001", fmt::format("UI_043_{:03}.pkm", int{hero->majorResist}));
    }

    void playEnterAnimation()
    {
        lockTouchEvent(true);
        playAnimation("enterAnimation", [this] { lockTouchEvent(false); });
    }

private:
    // Swaps the text while the panel is faded out. Stopping the earlier sequence first lets the
    // latest request win when skills are tapped quickly. The strings are copied into the callback
    // because it runs about 0.3 seconds after this method returns.
    void setContent(const std::string& title, const std::string& body)
    {
        engine::Node* panel = find("ScrollView_2");
        panel->stopActionsByTag(kContentTag);
        panel->runAction(sequence({fadeOut(0.1f), delay(0.2f),
                                   call([this, title, body] { setScrollViewContent(title, body); }), fadeIn(0.1f)})
                             ->withTag(kContentTag));
    }

    // Stacks heading and body from the top down, with y growing upwards. For a heading of 30, a
    // body of 200 and a panel of 180, the height is max(200 + 30 + 30, 180) = 260, the heading
    // goes to 250 and the body to 210. The lower bound keeps a short text at the top of the panel.
    void setScrollViewContent(const std::string& title, const std::string& body)
    {
        auto* panel = find<engine::ScrollView>("ScrollView_2");
        engine::Text* heading = text("ScrollView_2/Word_3");
        engine::Text* words = text("ScrollView_2/Word_2");
        heading->setText(title);
        words->setText(body);
        const float titleHeight = heading->getContentSize().height;
        const float height =
            std::max(words->getContentSize().height + titleHeight + 30, panel->getContentSize().height);
        heading->setPositionY(height - 10);
        words->setPositionY(height - titleHeight - 20);
        panel->setInnerContainerSize({panel->getContentSize().width, height});
        panel->jumpToTop();
    }

    // Enlarges the chosen cell and shrinks the others. A skill missing from the table leaves the
    // previous text standing.
    void setSkillContent(int index)
    {
        for (UISkillCom* cell : skills_) {
            cell->stopActionsByTag(kSkillScaleTag);
            cell->runAction(scaleTo(0.3f, cell->getTag() == index ? 1.0f : 0.8f)->withTag(kSkillScaleTag));
        }
        if (const auto* skill = TABLES::SkillData::find(skillIds_[index]))
            setContent(ToWordString(skill->nameWord), ToWordString(skill->summaryWord));
    }

    // Also called with the side the page is already on, to pull it back after a short drag. The
    // texts change only when the side really changes, so a chosen skill stays selected after such
    // a pull; side_ is therefore written last, after the comparisons with the old side.
    void setSide(ESpotlightSide side)
    {
        if (side == ESpotlightSide::Right) {
            area_->scrollToRight(kPageSeconds, true);
            if (side_ != ESpotlightSide::Right)
                setSkillContent(0);
            delayToIdle(side);
        } else {
            const auto* hero = TABLES::Hero::find(heroId_);
            if (!hero)
                return;
            if (side_ == ESpotlightSide::Right)
                setContent(ToWordString(Word::Story), ToWordString(hero->storyWord));
            for (UISkillCom* cell : skills_) {
                cell->stopActionsByTag(kSkillScaleTag);
                cell->runAction(scaleTo(0.3f, 1.0f)->withTag(kSkillScaleTag));
            }
            area_->scrollToLeft(kPageSeconds, true);
            delayToIdle(side);
        }
        side_ = side;
    }

    // Restarts the wait on each call, so the figure stops and an arrow returns only half a second
    // after the latest snap or edge event. The arrow shown is the one that leads away from the
    // given side.
    void delayToIdle(ESpotlightSide side)
    {
        stopActionsByTag(kIdleTag);
        runAction(sequence({delay(kIdleDelay), call([this, side] {
                                setRoleToIdle();
                                arrows_[side == ESpotlightSide::Right ? 0 : 1]->setVisible(true);
                            })})
                      ->withTag(kIdleTag));
    }

    void setRoleToIdle()
    {
        // Only a walk is ended here. A tap on the figure also schedules this call through the
        // snap, and without the test its pose would be cut off after half a second.
        if (walking_ && figure_)
            figure_->getSpineAnim()->setAnimation(0, Role::ANIM_IDLE, true);
        walking_ = false;
    }

    // From the left, a progress of 0.3 turns the page; from the right, 0.8 springs back and 0.7
    // turns it.
    void checkPageState()
    {
        if (side_ == ESpotlightSide::Left)
            setSide(progress_ > kToRight ? ESpotlightSide::Right : ESpotlightSide::Left);
        else
            setSide(progress_ < kToLeft ? ESpotlightSide::Left : ESpotlightSide::Right);
    }

    void lockTouchEvent(bool locked)
    {
        for (engine::Widget* widget :
             {static_cast<engine::Widget*>(arrows_[0]), static_cast<engine::Widget*>(arrows_[1]),
              static_cast<engine::Widget*>(card_), spineTouch_, static_cast<engine::Widget*>(area_)})
            widget->setTouchEnabled(!locked);
        for (UISkillCom* cell : skills_)
            cell->setTouchEnabled(!locked);
    }

    void onScrollViewEvent(engine::ScrollView::Event event)
    {
        using enum engine::ScrollView::Event;
        if (event == Scrolling) {
            // The inner container's x runs from 0 at the left stop to -room at the right one. With
            // a room of 400 and x at -100, progress_ is 0.25. The clamp absorbs any overshoot, and
            // no room at all counts as the left stop.
            const float room = area_->getInnerContainerSize().width - area_->getContentSize().width;
            progress_ = room > 0 ? std::clamp(-area_->getInnerContainerPosition().x / room, 0.0f, 1.0f) : 0;
            animation("pageMoving")->setCurrentTime(progress_ * animation("pageMoving")->getTotalTime());
            for (engine::Button* arrow : arrows_)
                arrow->setVisible(false);
        } else if (event == ReachedLeft || event == ReachedRight) {
            delayToIdle(side_);
        }
    }

    /// Every part of the page follows a drag and snaps to a side when the finger lifts; a tap acts after the snap.
    void onTouched(engine::TouchPhase phase, engine::Widget* widget, const std::function<void()>& tapped)
    {
        using enum engine::TouchPhase;
        if (phase == Began)
            dragged_ = false;
        // Once a touch has moved too far for a tap it stays a drag until the next touch begins,
        // even if the finger comes back.
        if (phase == Moved && !dragged_ &&
            !CommonUtility::checkTwoPosCanClick(widget->getTouchBeganPosition(), widget->getTouchMovePosition(),
                                                kLongestTap)) {
            dragged_ = true;
            // The walk starts once and keeps looping; restarting it on each move would hold it at
            // its first frames.
            if (!walking_ && figure_) {
                walking_ = true;
                figure_->getSpineAnim()->setAnimation(0, Role::ANIM_MOVE, true);
            }
        }
        if (phase != Ended && phase != Cancelled)
            return;
        // A cancelled touch must snap too, or the page would rest between the stops. Only one that
        // ended normally counts as a tap.
        checkPageState();
        if (phase == Ended && !dragged_ && tapped)
            tapped();
    }

    void onTouchArrowEvent()
    {
        if (side_ == ESpotlightSide::Left) {
            setSkillContent(0);
            setSide(ESpotlightSide::Right);
        } else {
            setSide(ESpotlightSide::Left);
        }
    }

    void onTouchSkillCom(int index)
    {
        // Turning the page selects the first skill, so the tapped one is set afterwards and
        // replaces it.
        if (side_ == ESpotlightSide::Left)
            setSide(ESpotlightSide::Right);
        setSkillContent(index);
    }

    // Steps through the five poses, one for each tap, and starts over after the last. Without both
    // skills or a figure nothing plays and pose_ stays where it is.
    void onTouchSpine()
    {
        const auto* hero = TABLES::Hero::find(heroId_);
        const auto* first = hero ? TABLES::SkillData::find(hero->skills[kFirstPoseSkill]) : nullptr;
        const auto* second = hero ? TABLES::SkillData::find(hero->skills[kSecondPoseSkill]) : nullptr;
        if (!first || !second || !figure_)
            return;
        const std::string poses[kPoses] = {std::string(Role::ANIM_WIN), std::string(Role::ANIM_ATTACK),
                                           std::string(Role::ANIM_MOVE), first->animation.str(),
                                           second->animation.str()};
        CustomSpAnim* spine = figure_->getSpineAnim();
        // Clears what the previous animation left on bones and slots. The pose then plays once,
        // with the looping idle queued behind it.
        spine->setToSetupPose();
        spine->setAnimation(0, poses[pose_], false);
        spine->addAnimation(0, Role::ANIM_IDLE, true);
        pose_ = (pose_ + 1) % kPoses;
    }

    std::function<void()> openCard_;
    engine::ScrollView* area_ = nullptr;
    std::array<engine::Button*, 2> arrows_{};
    UIHeroCard* card_ = nullptr;
    engine::Widget* spineTouch_ = nullptr;
    std::array<UISkillCom*, kSkillCells> skills_{};
    std::array<int, kSkillCells> skillIds_{};
    Role* figure_ = nullptr;
    ESpotlightSide side_ = ESpotlightSide::Left;
    // Outlives the touch: it is cleared by setRoleToIdle, not by the finger lifting.
    bool walking_ = false;
    bool dragged_ = false;
    // 0 at the left stop, 1 at the right one.
    float progress_ = 0;
    int pose_ = 0;
    int heroId_ = 0;
};

namespace uicontroler {

CUIHeroSpotlight::CUIHeroSpotlight()
{
    settings().exit = UIAnimation::None;
    settings().enter = UIAnimation::None;
}

bool CUIHeroSpotlight::openUI(int heroId)
{
    // Must be set before the base call, because makeView and updateUI read the hero from here.
    heroId_ = heroId;
    return ReturnBaseCUI::openUI();
}

engine::Node* CUIHeroSpotlight::makeView()
{
    return engine::make<UIHeroSpotlight>(heroId_, [this] { openHeroCard(); });
}

void CUIHeroSpotlight::reloadUIData()
{
    updateUI();
}

void CUIHeroSpotlight::updateUI()
{
    if (view())
        view()->setHeroByHeroID(heroId_);
}

void CUIHeroSpotlight::openHeroCard()
{
    CUIHeroCard::getInstance()->openUI(heroId_);
}

void CUIHeroSpotlight::playEnterUIAction()
{
    if (view())
        view()->playEnterAnimation();
    delayToCancelPlayingAction(1.1f);
}

void CUIHeroSpotlight::closeUI()
{
    // A close that arrives while another screen lies on top is ignored, and the page stays as it
    // is.
    if (!isOnTop())
        return;
    destroyUI();
    Screen::closeUI();
}

} // namespace uicontroler
