// UIHeroInfo: the head of the screen, the pages, the figure and the swipe.

#include "screens/hero/detail/UIHeroInfo.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeroCard.h"

#include <algorithm>
#include <numbers>

using engine::Touch;
using engine::Vec2;
using uicontroler::guide;

namespace {

enum GuideStep { kDressSlot = 18, kBackToTheList = 21, kStepUp = 42, kSkillTab = 49, kDressAll = 111 };

constexpr Caption kCaptions[] = {
    {"Word_5", 354},
    {"Word_16", 347},
    {"Word_19", 384},
    {"Word_7", 356},
    {"Word_3", 91},
    {"Word_17", 353},
    {"Word_20", 346},
    {"Word_15", 345},
    {"ScrollView_1/Word_20", 341},
    {"ScrollView_1/Word_21", 93},
    {"ScrollView_1/Word_23", 94},
    {"ScrollView_1/Word_24", 222},
    {"ScrollView_1/Word_25", 223},
    {"ScrollView_2/Word_1", 303},
    {"ScrollView_2/Word_2", 304},
    {"ScrollView_3/Word_1", 87},
    {"ScrollView_3/Word_2", 88},
    {"ScrollView_3/Word_3", 89},
    {"ScrollView_3/Word_4", 40012},
    {"ScrollView_4/Word_1", 40009},
    {"ScrollView_4/Word_2", 45120},
    {"ScrollView_4/Word_3", 40010},
};
// In the order of HeroPage: entry i is the caption of page i, whose button is PageBtn_001_
// followed by i + 1.
constexpr Caption kTabs[] = {{"Word_11", 339}, {"Word_12", 337}, {"Word_13", 338}, {"Word_14", 340}, {"Word_22", 92}};

/// The heading over each run of skills.
constexpr struct {
    HeroPage page;
    const char* heading;
    // Both ends belong to the run, which relies on the order of SkillKindIndex. Runs of one page
    // are stacked from top to bottom in the order given here.
    SkillKindIndex first, last;
} kSkillRuns[] = {
    {HeroPage::Skills, "Word_1", SkillKindIndex::Aura, SkillKindIndex::Aura},
    {HeroPage::Skills, "Word_2", SkillKindIndex::Super, SkillKindIndex::Active2},
    {HeroPage::Skills, "Word_3", SkillKindIndex::Passive1, SkillKindIndex::Passive5},
    {HeroPage::SpecialSkills, "Word_1", SkillKindIndex::Talent, SkillKindIndex::Talent},
    {HeroPage::SpecialSkills, "Word_2", SkillKindIndex::RuneGroup, SkillKindIndex::RuneGroup},
};
// The height a heading takes up in its column.
constexpr float kHeadingRoom = 44;

/// The hint at the foot of each page of skills, which the rows stand above with a gap.
constexpr std::pair<HeroPage, const char*> kFootHints[] = {{HeroPage::Skills, "Word_4"},
                                                           {HeroPage::SpecialSkills, "Word_3"}};
constexpr float kGapAboveTheHint = 8;

/// A skill row is named 100 + the skill's type, the types counting the shown slots from the super skill on.
std::string skillRowName(SkillKindIndex slot)
{
    const int index = static_cast<int>(slot);
    // The super skill gives "100"; a slot whose index is 5 gives "103".
    return std::to_string(100 + (slot == SkillKindIndex::Super ? 0 : index - 2));
}

constexpr float kShortestSwipe = 150;
// In the figure's own space, so it moves and scales with the figure; x runs from -130 to 70.
constexpr engine::Rect kFigureArea({-130, 0}, {200, 200});

} // namespace

constexpr float kContentBottom = 130; // of the pages, and the top of the hero's frame, on the design screen
constexpr float kContentTop = 1017;

UIHeroInfo::UIHeroInfo(Handlers handlers)
    : View("GUI/UI_HeroList/HeroInfo.ExportJson"), handlers_(std::move(handlers)),
      flourish_(addAt(root(), engine::make<Node>(), {0, 0}, 100))
{
    blockTouches();
    setCaptions(kCaptions);
    setCaptions(kTabs);
    initButtons();
    initItems();
    playAnimation("Animation");
    // Shows one page and hides the others, so the screen starts in a consistent state. The figure
    // and the hero's data come only with the first update.
    doPage(HeroPage::Equipment);

    // In front of every widget, and hiding nothing from them.
    engine::Listener* fingers = flourish_->addListener();
    // The figure reacts as soon as it is pressed, even if the finger then goes on to swipe.
    // Claiming the touch while visible is what brings its end to onTouchEnded.
    fingers->onTouchBegan = [this](const Touch& touch) {
        if (isVisible() && figure_ && kFigureArea.contains(figure_->worldToLocal(touch.position)))
            tapFigure();
        return isVisible();
    };
    fingers->onTouchEnded = [this](const Touch& touch) { topTouchEnded(touch); };

    // A short screen's bars would cover the name row and the pages' foot, so all but the backdrop shrinks between them.
    uicommon::shrinkPageBetweenTheBars(root(), kContentBottom, kContentTop, uicommon::talkButtonLowering(),
                                       {"PageBack", "Frame_070"});
}

void UIHeroInfo::initButtons()
{
    onTap("Button_040_1", handlers_.previous);
    onTap("Button_040_2", handlers_.next);
    onTap("FrameBtn_086", handlers_.feed);
    onTap("FrameBtn_053_1", handlers_.friendship);
    onTap("FrameBtn_053_2", handlers_.subProperty);
    items_.onTap("FrameBtn_054_1", [this] {
        // Kept before the handler runs, since that may change the hero, so that the values from
        // before the press remain at hand.
        beforePress_ = properties_;
        handlers_.stepUp();
    });
    items_.onTap("FrameBtn_054_2", handlers_.stepDetail);
    items_.onTap("FrameBtn_054_3", handlers_.starUp);
    items_.onTap("FrameBtn_054_4", handlers_.starDetail);
    for (int page = 0; page < std::ssize(kTabs); ++page)
        onTap(fmt::format("PageBtn_001_{}", page + 1), [this, page] {
            // doPage overwrites page_, so the page being left is noted first for the handler.
            const HeroPage left = page_;
            doPage(HeroPage{page});
            handlers_.pageTurned(left);
        });
}

// Shows the chosen page and restyles every tab to match. It does not call pageTurned; only a tap
// on a tab does.
void UIHeroInfo::doPage(HeroPage page)
{
    page_ = page;
    for (int i = 0; i < std::ssize(kTabs); ++i) {
        const bool chosen = HeroPage{i} == page;
        pageOf(HeroPage{i}).root()->setVisible(chosen);
        setPicture(fmt::format("PageBtn_001_{}", i + 1), chosen ? "PageBtn_009_2.pkm" : "PageBtn_009_1.pkm");
        find(kTabs[i].path)->setColor(chosen ? kChosenTabText : kDimTabText);
    }
    if (page == HeroPage::Properties) {
        // Until its first picture is drawn, the page would show its rows where the layout has them.
        const Panel properties = pageOf(page);
        // On later visits the last picture is shown at once, until the timer draws a fresh one.
        properties.root()->setVisible(
            find<engine::ScrollView>(properties.root())->getInnerContainer()->getChildByName(kBakedProperties) !=
            nullptr);
        delayLoadHeroPerop();
    }
}

// Fills and draws the page from a timer instead of inside the caller. doPage calls it when the
// page opens, and setHeroProperty when data arrives while the page is open.
void UIHeroInfo::delayLoadHeroPerop()
{
    timers().once("delayLoadHeroPerop", 0, [this] {
        // The reader may have turned the page before the timer ran; page_ would then name another
        // panel.
        if (page_ != HeroPage::Properties)
            return;
        const Panel properties = pageOf(page_);
        updateHeroProperty(properties, properties_);
        properties.root()->setVisible(true);
    });
}

// Drops everything remembered about the previous hero and sets what stays the same for as long as
// this one is shown. Needs a hero with a record.
void UIHeroInfo::reset(const Hero& hero)
{
    const TABLES::THeroType& record = *hero.record();
    heroId_ = hero.GetID();
    // With properties_ empty, the first setHeroProperty puts an empty list into beforeChange_,
    // against which getPlusNum finds no gains. Another hero's numbers are thus never taken for
    // this one's progress.
    properties_ = beforeChange_ = beforePress_ = {};
    // Forgetting the slots keeps skills that this hero already has from counting as newly enabled.
    wasEnabled_.clear();
    newSkillId_ = 0;
    // Both are equal at first, so a change of hero does not look like a change of power.
    battlePower_ = previousBattlePower_ = hero.GetBattlePt();
    flourish_->removeAllChildren();
    removeFlyingPieces(); // of a step-up whose panel never came, the hero having changed meanwhile
    find<engine::ScrollView>("ScrollView_3")->scrollToTop(0.5f);

    setWord("Word_1", record.nameWord);
    setPicture("UI_013_001", clanPicture(record.clan));
    setWord("ScrollView_2/Word_1_1", record.descriptionWord);
    setWord("ScrollView_5/ScrollView/Word", record.storyWord);
    // The card is built once and afterwards only moved to the new hero.
    if (card_) {
        card_->resetHeroID(heroId_);
    } else {
        card_ = addAt(find("ScrollView_5/Card"), UIHeroCard::create(heroId_, handlers_.card), {0, -100});
        card_->setName("card");
        card_->setCardNameOpen(false);
        card_->setBackGroundOpacity(0);
    }
    setRoleSpAnim();
}

// Refreshes the whole screen from the hero. It can be called repeatedly: only another hero's id
// triggers reset, and the remembered earlier values move on only when something has changed.
void UIHeroInfo::update(const Hero& hero, const std::vector<HeroSkillInfo>& skills)
{
    const auto* level = TABLES::Exp::find(hero.GetLv());
    // Checked before anything is touched, so an unknown level leaves the screen as it was.
    if (!level)
        return engine::logf("Data Error: exp id(%d) is wrong!", int{hero.GetLv()});
    if (hero.GetID() != heroId_)
        reset(hero);
    // Going from 500 to 520 leaves 500 as the previous power, and further refreshes at 520 keep
    // it.
    if (hero.GetBattlePt() != battlePower_)
        previousBattlePower_ = std::exchange(battlePower_, hero.GetBattlePt());

    setNumber("Word_Level", hero.GetLv());
    setNumber("Word_Power", battlePower_);
    setText("Word_Exp", fmt::format("{}/{}", hero.GetExp(), level->heroExp.get()));
    // The divisor is at least 1, so a level that needs 0 experience cannot divide by zero. 30 of
    // 120 fills 25 percent.
    find<engine::LoadingBar>("Bar_018_01")->setPercent(100.0f * hero.GetExp() / std::max<int>(level->heroExp, 1));
    showStepGrade(text("Word_2"), hero.GetStepLv(), Ground::Dark);
    setPicture("UI_035_005", fmt::format("UI_035_005_{}.pkm", int{hero.GetStepLv()}));
    setPicture("UI_043_001_1", elementPicture(hero.record()->majorResist));
    setPicture("UI_043_001_2", elementPicture(hero.getMinorResist()));
    setPicture("UI_043_001_3", elementPicture(hero.getMinorResist2()));
    setShown("UI_000_045_1", canImprove(hero));

    setHeroStar(hero);
    setEquipmentStatus(hero);
    setHeroProperty(hero);
    setSkillInfo(skills);
}

void UIHeroInfo::setHeroProperty(const Hero& hero)
{
    // beforeChange_ takes the old list only when the new one differs, so a refresh without changes
    // does not lose it.
    if (HeroPropertyList now = getHeroProperty(hero); now != properties_)
        beforeChange_ = std::exchange(properties_, std::move(now));
    // On other pages nothing is drawn; doPage does it when this page is opened.
    if (page_ == HeroPage::Properties)
        delayLoadHeroPerop();
}

// Works in two passes. The first creates or updates a row for each skill and collects what stands
// on each page with its height; the second sizes each page and stacks its column from the top.
void UIHeroInfo::setSkillInfo(const std::vector<HeroSkillInfo>& skills)
{
    std::map<HeroPage, std::vector<std::pair<Node*, float>>> columns; // what stands on each page, and how tall
    for (const auto& run : kSkillRuns) {
        const Panel page = pageOf(run.page);
        columns[run.page].emplace_back(page.find(run.heading), kHeadingRoom);
        for (const HeroSkillInfo& skill : skills) {
            if (skill.slot < run.first || skill.slot > run.last)
                continue;
            // A reference to the stored pointer, so a row made here is found again on the next
            // update.
            UIHeroInfo_com*& row = skillRows_[skill.slot];
            if (!row) {
                row = addAt(page.root(), engine::make<UIHeroInfo_com>(), {30, 0});
                row->setName(skillRowName(skill.slot));
                // The talent's and the rune stones' buttons lead to their screens; the others raise the skill.
                if (isSpecialSkill(skill.slot))
                    row->setGoToTalentEvent([this, slot = skill.slot] { handlers_.skill(slot); });
                else
                    row->setGoToCallEvent([this](SkillKindIndex slot) { handlers_.skill(slot); });
                // Asks for the id when needed, because the row outlives a change of hero.
                row->setGetHeroID([this] { return heroId_; });
            }
            row->setHeroID(heroId_);
            row->setSkillID(skill);
            row->setWakeUpEnable(skill.enabled);
            // An ordinary slot without a skill is hidden and gets no room in the column, while
            // special ones are shown even when empty.
            row->setVisible(skill.skillId != 0 || isSpecialSkill(skill.slot));
            if (row->isVisible())
                columns[run.page].emplace_back(row, UIHeroInfo_com::kHeight);

            // try_emplace stores the state only for a slot not met before, so a first sighting
            // never counts as new. From then on a change from disabled to enabled sets
            // newSkillId_; if several change in one update, the last one met stays.
            const auto [seen, isNew] = wasEnabled_.try_emplace(skill.slot, skill.enabled);
            if (!std::exchange(seen->second, skill.enabled) && skill.enabled && !isSpecialSkill(skill.slot))
                newSkillId_ = skill.skillId;
        }
    }

    for (const auto& [page, column] : columns) {
        const Panel panel = pageOf(page);
        auto* scroll = find<engine::ScrollView>(panel.root());
        // The hint's own height counts, so that a page whose rows fit its view shows the hint whole, undragged.
        const auto hint = std::ranges::find(kFootHints, page, &std::pair<HeroPage, const char*>::first);
        // y starts as the room needed below the rows: a hint whose top is at 60 makes it 68.
        float y =
            hint == std::end(kFootHints) ? 0 : panel.find(hint->second)->getBoundingBox().top() + kGapAboveTheHint;
        for (const auto& [node, height] : column)
            y += height;
        // With 68 below and items of 44 and 100 the column needs 212; in a view 300 high it is
        // raised to 300, and the items are placed at 256 and 156.
        y = std::max(y, scroll->getContentSize().height);
        // The page jumps to its top only when its height changes, so an ordinary refresh does not
        // disturb the reader.
        if (y != scroll->getInnerContainerSize().height) {
            scroll->setInnerContainerSize({scroll->getContentSize().width, y});
            scroll->jumpToTop();
        }
        for (const auto& [node, height] : column)
            node->setPositionY(y -= height);
    }
}

// Replaces the figure. The old one goes at once and the new one is created from a timer, so
// figure_ is null in between, and stays null if creation fails.
void UIHeroInfo::setRoleSpAnim()
{
    // The pointer is cleared before the node is removed, so figure_ never refers to a figure that
    // has left the screen.
    if (figure_)
        std::exchange(figure_, nullptr)->removeFromParent();
    timers().once("delayLoadRoleTimer", 0, [this] {
        // heroId_ is read when the timer runs, so the figure is that of the hero shown then.
        figure_ = Role::createWithRoleID(heroId_, GameConst::EActor::Hero);
        if (!figure_)
            return;
        addAt(root(), figure_, {490, 720}, 5)->setName("role");
        const int scale = TABLES::Hero::find(heroId_)->scale;
        // Scales are in thousandths, 0 standing for 1000, and 250 is added: 0 gives 1.25 and 800
        // gives 1.05.
        figure_->setScale(((scale != 0 ? scale : 1000) + 250) / 1000.0f);
        figure_->getSpineAnim()->setAnimation(0, Role::ANIM_IDLE, true);
        figure_->setOpacity(0);
        figure_->runAction(engine::act::fadeIn(0.2f));
    });
}

// Plays the next of four animations at each tap and then returns to idling. The caller must have
// checked figure_.
void UIHeroInfo::tapFigure()
{
    const auto& skillIds = TABLES::Hero::find(heroId_)->skills;
    const auto* first = TABLES::SkillData::find(skillIds[static_cast<int>(SkillKindIndex::Active1)]);
    const auto* second = TABLES::SkillData::find(skillIds[static_cast<int>(SkillKindIndex::Active2)]);
    if (!first || !second)
        return;
    const std::string show[] = {first->animation.str(), second->animation.str(), std::string(Role::ANIM_MOVE),
                                std::string(Role::ANIM_ATTACK)};
    CustomSpAnim* skeleton = figure_->getSpineAnim();
    // Animations that the skeleton lacks are skipped: if the second is missing, the tap after the
    // first plays the third. Four tries cover the whole list, so the loop ends even when none
    // exists.
    for (std::size_t tries = 0; tries < std::size(show); ++tries) {
        if (const std::string& name = show[figureTaps_++ % std::size(show)]; skeleton->haveAnimation(name)) {
            // Clears whatever pose an interrupted animation left behind.
            skeleton->setToSetupPose();
            skeleton->setAnimation(0, name, false);
            skeleton->addAnimation(0, Role::ANIM_IDLE, true);
            return;
        }
    }
}

void UIHeroInfo::topTouchEnded(const Touch& touch)
{
    // Start minus end, so x is positive when the finger moved left, which leads to the next hero.
    const Vec2 way = touch.start - touch.position;
    // The sideways way must exceed both 150 and about 1.41 times the vertical one, so that
    // scrolling a page does not change the hero. 200 across and 100 down counts; 200 across and
    // 150 down does not, as it would need more than 212.
    if (!locked_ && std::abs(way.x) > std::max(kShortestSwipe, std::abs(way.y) * std::numbers::sqrt2_v<float>))
        (way.x > 0 ? handlers_.next : handlers_.previous)();
}

// Points the guide at the widget its current step waits for; a step without a case here gets
// nothing.
void UIHeroInfo::setOnActive()
{
    // The guide's touches drive the button; the guide is handed what belongs to the button along with it.
    const auto pointAt = [](engine::Widget* button, std::initializer_list<engine::Node*> belonging = {}) {
        std::vector<engine::Node*> shown{button};
        shown.insert(shown.end(), belonging);
        uicommon::UICommon::pointGuideAt(shown, [button](engine::TouchPhase phase) { button->relayTouchEvent(phase); });
    };
    switch (guide().getWaitForSetNewbieGuideType()) {
    // Both steps point at the same button.
    case kStepUp:
    case kDressAll:
        return pointAt(items_.find<engine::Widget>("FrameBtn_054_1"), {items_.find("Word_19"), items_.find("PT_13_1")});
    case kSkillTab: return pointAt(find("PageBtn_001_3"));
    case kBackToTheList: return ScreenRegistry::instance().hooks().guideOnSecondBar(); // its back button
    case kDressSlot:
        const std::vector<EquipSlot> slots = getHeroEquipStatus(*ownedHero(heroId_));
        // The first slot that holds a wearable piece is the one pointed at; if there is none, the
        // guide is not pointed anywhere.
        const auto ready = std::ranges::find(slots, EHeroEquipStatus::Wearable, &EquipSlot::status);
        if (const auto slot = static_cast<int>(ready - slots.begin()); ready != slots.end())
            uicommon::UICommon::pointGuideAt(equipment_[slot], [this, slot](engine::TouchPhase phase) {
                // Only the end of the touch acts, so one tap calls the handler once and not for
                // every phase.
                if (phase == engine::TouchPhase::Ended)
                    handlers_.equipment(slot);
            });
    }
}
