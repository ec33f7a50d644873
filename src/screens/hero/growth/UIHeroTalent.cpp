/*
 * Presents one hero with its figure and held talent, a newly drawn talent that can be exchanged
 * for it, and a strip of heads for choosing another hero. resetHeroID fills the hero's side,
 * setting the id first because the talent text and the delayed figure both read it.
 * setChangeSkillInfo fills the drawn side and keeps its text, which setHaveSkillInfo prefers until
 * the hero is set again. Taps leave through the handlers, and the results come back through the
 * setters. The strip repeats its first heads at the end, and scrollEvent jumps between the two
 * ends so that it seems endless.
 */
#include "screens/hero/growth/UIHeroTalent.h"

#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/skill/SkillText.h"
#include "screens/hero/skill/UISkillCom.h"
#include "screens/missions/event/UIEvent.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

namespace {

namespace act = engine::act;

constexpr Caption kCaptions[] = {{"Word_11", 10011}, {"Word_8", 10014}, {"Word_9", 10012}};
constexpr WordId kNothingDrawnWord = 10006;
constexpr WordId kLevelWord = 32;
constexpr int kPriceValue = 92;
/// The talent event, whose mark shows while it runs.
constexpr int kTalentEvent = 26;

constexpr engine::Color kGreyed{150, 150, 150};
constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kPriceShort{255, 0, 0};
constexpr engine::Color kPriceMet{172, 243, 255};

constexpr float kHeadPitch = 140;
constexpr int kWrapHeads = 5; // the first heads again after the last, so that the strip can wrap
constexpr float kWrapZone = 40;
constexpr engine::Vec2 kFigureAt{480, 710};

} // namespace

UIHeroTalent::UIHeroTalent(Handlers handlers)
    : View("GUI/UI_HeroTalent/HeroTalent.ExportJson"), handlers_(std::move(handlers)),
      held_(addAt(find("SkillGrid_1"), UISkillCom::create(), {0, 0}, 6)),
      drawn_(addAt(find("SkillGrid_2"), UISkillCom::create(), {0, 0}, 6)),
      strip_(find<engine::ScrollView>("ScrollView"))
{
    blockTouches();
    setCaptions(kCaptions);
    loadPictures({"UI_000_001", "Frame_105", "Frame_102_1", "Frame_102_2", "UI_000_049_1", "Frame_070", "UI_013_001",
                  "Frame_037_2", "UI_036_001"});
    setPicture("UI_035_005", "UI_035_005_1.pkm");
    setText("Word_6", "");
    setWord("Word_7", kNothingDrawnWord);
    drawn_->setVisible(false);
    // The id is read at the moment of the tap, so the exchange concerns the hero then shown and
    // not the one set when the button was wired.
    onTap(button("FrameBtn_054_1"), [this] { handlers_.exchange(heroId_); });
    onTap(button("FrameBtn_054_2"), handlers_.refresh);
    setShown("UI_000_159", UIEvent::isEventOnTime(kTalentEvent));

    strip_->setDirection(engine::ScrollView::Direction::Horizontal);
    strip_->setClippingEnabled(true);
    strip_->addEventListener([this](engine::ScrollView*, engine::ScrollView::Event event) {
        if (event == engine::ScrollView::Event::Scrolling)
            scrollEvent();
    });
}

void UIHeroTalent::resetHeroID(int heroId, int level, int step, int talentSkillId, bool replaceRole)
{
    setHeroID(heroId);
    if (const auto* hero = TABLES::Hero::find(heroId))
        setHeroName(ToWordString(hero->nameWord));
    setHeroSpine(replaceRole);
    setHeroLv(level);
    setHeroStep(step);
    setHeroJob(heroId);
    setHaveSkillInfo(talentSkillId);
}

void UIHeroTalent::setHeroID(int heroId)
{
    heroId_ = heroId;
    // The drawn talent's text stands for the hero's own only until another hero is shown.
    changeSkillString_.clear();
}

std::string UIHeroTalent::describe(int skillId) const
{
    // The description asks for a base value by kind; the kind is ignored here, since the handler
    // needs only the skill.
    const auto baseValue = [this, skillId](SkillKindIndex) { return handlers_.baseValue(skillId); };
    return composeSkillDescription(heroId_, skillId, SkillKindIndex::Talent, 1, baseValue);
}

void UIHeroTalent::setHaveSkillInfo(int skillId)
{
    if (skillId == 0) {
        // A hero without a talent shows none, rather than that of the hero shown before.
        setText("Word_4", "");
        setText("Word_5", "");
        held_->setVisible(false);
        return;
    }
    const auto* skill = TABLES::SkillData::find(skillId);
    // An id that the table does not know leaves the talent shown before in place.
    if (!skill)
        return;
    held_->setVisible(true);
    setWord("Word_4", skill->nameWord);
    setText("Word_5", changeSkillString_.empty() ? describe(skillId) : changeSkillString_);
    held_->setSkillBySkillID(skillId);
    held_->setNumAndAmount(0, 0);
}

void UIHeroTalent::setChangeSkillInfo(int skillId, int level)
{
    auto* exchange = find<engine::Button>("FrameBtn_054_1");
    // Both zero means that nothing is drawn, and the exchange button is greyed and closed to
    // touch. The remembered text is kept, so setHaveSkillInfo can still use it afterwards.
    if (skillId == 0 && level == 0) {
        setText("Word_6", "");
        setWord("Word_7", kNothingDrawnWord);
        drawn_->setVisible(false);
        drawnSkillId_ = drawnSkillLevel_ = 0;
        exchange->setColor(kGreyed);
        find("Word_8")->setColor(kGreyed);
        exchange->setTouchEnabled(false);
        return;
    }
    const auto* skill = TABLES::SkillData::find(skillId);
    if (!skill)
        return;
    drawnSkillId_ = skillId;
    drawnSkillLevel_ = level;
    drawn_->setVisible(true);
    setWord("Word_6", skill->nameWord);
    changeSkillString_ = describe(skillId);
    setText("Word_7", changeSkillString_);
    drawn_->setSkillBySkillID(skillId);
    drawn_->setNumAndAmount(level, skill->maxLevel);
    exchange->setColor(kWhite);
    find("Word_8")->setColor(kWhite);
    exchange->setTouchEnabled(true);
}

void UIHeroTalent::setRealMoney(int crystals)
{
    const auto* price = TABLES::CommonValue::find(kPriceValue);
    if (!price)
        return;
    setNumber("Word_10", price->value);
    // Having exactly the price is enough: at a price of 100, 100 crystals give the met colour and
    // 99 the short one.
    find("Word_10")->setColor(crystals < price->value ? kPriceShort : kPriceMet);
}

void UIHeroTalent::setHeroName(const std::string& name)
{
    setText("Word_1", name);
}

void UIHeroTalent::setHeroLv(int level)
{
    setText("Word_3", ToWordString(kLevelWord) + " " + std::to_string(level));
}

void UIHeroTalent::setHeroStep(int step)
{
    // Indexed by step - 1, the number within a colour tier: step 3 shows +1, step 6 shows +2 and
    // step 10 shows +3, while steps 1, 2, 4 and 7 have 0 and hide the text.
    constexpr int kPlus[] = {0, 0, 1, 0, 1, 2, 0, 1, 2, 3};
    engine::Text* plus = text("Word_2");
    if (step >= 1 && step <= std::ssize(kPlus)) {
        plus->setText(fmt::format("+{}", kPlus[step - 1]));
        plus->setVisible(kPlus[step - 1] >= 1);
    }
    setPicture("UI_035_005", fmt::format("UI_035_005_{}.pkm", step));
    constexpr struct {
        int last;
        engine::Color color;
    } kColours[] = {
        {1, {255, 255, 255}}, {3, {139, 255, 135}}, {6, {124, 234, 255}}, {10, {239, 135, 255}}, {11, {255, 196, 119}}};
    // Without this a step below 1 would match the first tier. The search takes the first tier
    // whose last step is not below the given one, so step 5 gets the colour of the tier ending at
    // 6.
    if (step < 1)
        return;
    for (const auto& tier : kColours)
        if (step <= tier.last)
            return plus->setColor(tier.color);
}

void UIHeroTalent::setHeroJob(int heroId)
{
    if (const auto* hero = TABLES::Hero::find(heroId))
        setPicture("UI_013_001", clanPicture(hero->clan));
}

void UIHeroTalent::setHeroSpine(bool replace)
{
    // The old figure is hidden at once, and a load still waiting is cancelled, so quick changes of
    // hero build a figure only for the last one chosen.
    if (engine::Node* shown = root()->getChildByName("role"))
        shown->setVisible(false);
    replaceRole_ = replace;
    timers().cancel("delayLoadRoleTimer");
    timers().once("delayLoadRoleTimer", 0, [this] { delayLoadRoleTimer(); });
}

void UIHeroTalent::delayLoadRoleTimer()
{
    // The hero is looked up when the timer fires. If the hero or the figure cannot be had, the old
    // figure stays in the tree, hidden by setHeroSpine.
    const auto* hero = TABLES::Hero::find(heroId_);
    if (!hero)
        return;
    Role* figure = Role::createWithRoleID(heroId_, GameConst::EActor::Hero);
    if (!figure)
        return;
    figure->setPosition(kFigureAt);
    const int scale = hero->scale != 0 ? int{hero->scale} : 1000; // thousandths, 0 being full size
    // A quarter of full size is added to the table's scale: 1000 gives 1.25 and 800 gives 1.05.
    figure->setScale((scale + 250) / 1000.0f);
    figure->setOpacity(0);
    engine::Node* old = root()->getChildByName("role");
    // Renamed because an old figure removed by an action is still a child when the new one is
    // added, and a lookup of "role" must find the new one.
    if (old)
        old->setName("leaving");
    if (old && replaceRole_)
        old->runAction(act::sequence({act::call([old] { old->setVisible(false); }), act::removeSelf()}));
    else if (old)
        old->removeFromParent();
    root()->addChild(figure, 5);
    figure->setName("role");
    figure->runAction(act::fadeIn(0.2f));
}

void UIHeroTalent::setAllHeros(std::vector<int> heroIds)
{
    // The sizes are compared before the move, which replaces the list they are compared with.
    listChanged_ = heroIds.size() != heroIds_.size();
    heroIds_ = std::move(heroIds);
    initCom();
}

void UIHeroTalent::initCom()
{
    if (!handlers_.star || !listChanged_)
        return;
    strip_->getInnerContainer()->removeAllChildren();
    const int count = static_cast<int>(heroIds_.size());
    // With 8 heroes, 13 heads are made in a width of 8 * 140 + 740 = 1860; with 3 heroes there are
    // no copies and the width is 460.
    const int shown = count >= kWrapHeads ? count + kWrapHeads : count;
    const float width = count * kHeadPitch + (count < kWrapHeads ? 40 : 740);
    strip_->setInnerContainerSize({width, strip_->getContentSize().height});
    for (int i = 0; i < shown; ++i) {
        const int heroId = heroIds_[i % count];
        UIHeadComEX* head = UIHeadComEX::create(strip_->getInnerContainer(), EUIHeadComScaleKind::Unbuilt, 1);
        head->setScaleEX(0.86f);
        head->setHeadAndStepLvByHeroID(heroId, handlers_.step(heroId), handlers_.star(heroId));
        head->setPosition({i * kHeadPitch + 9, 3});
        head->setTag(i);
        head->setName(fmt::format("Head{}", heroId));
        head->setTouchEvent([this](engine::Widget* sender, engine::TouchPhase phase) {
            // The tag counts heads, copies included, and the remainder leads back to the hero:
            // with 8 heroes, tag 9 is the copy of index 1.
            if (phase == engine::TouchPhase::Ended && !heroIds_.empty())
                handlers_.touchHero(heroIds_[sender->getTag() % heroIds_.size()]);
        });
    }
    if (count > 0)
        strip_->scrollToPercentHorizontal(0.01f, 0.001f, true);
}

void UIHeroTalent::scrollEvent()
{
    const float width = strip_->getInnerContainerSize().width - strip_->getContentSize().width;
    const float x = strip_->getInnerContainer()->getPositionX();
    // When the content is no wider than the view there is nothing to wrap, and the percentages
    // below would divide by zero.
    if (width <= 0)
        return;
    // The container's x falls from 0 towards -width as the strip moves on, so a positive
    // difference means forwards. A stored 0 stands for no earlier position and counts as no
    // movement.
    const float moved = lastScrollX_ == 0 ? 0 : lastScrollX_ - x;
    lastScrollX_ = x;
    // Moving back within 40 of the start jumps to 5 before the end, and moving on within 40 of the
    // end jumps to 5 after the start. With a width of 1260 the first lands at 1255.
    if (x > -kWrapZone && moved < 0) {
        strip_->jumpToPercentHorizontal((width - 5) / width * 100);
        // Forgetting the position keeps the jump itself from being read as a long move the other
        // way, which could send the strip straight back.
        lastScrollX_ = 0;
    } else if (-x > width - kWrapZone && moved > 0) {
        strip_->jumpToPercentHorizontal(5 / width * 100);
        lastScrollX_ = 0;
    }
}
