/*
 * Draws one skill of a hero as a row and turns touches on it into the owner's callbacks. The
 * constructor builds all the nodes once and sorts those around the button into three groups, one
 * for each button mode. `setSkillID` then refills them for a skill; it reads level and price from
 * the owned hero, so `setHeroID` has to come first. It also shows the button of its mode without
 * regard to a lock, so `setWakeUpEnable` has to come after it. The touch handlers work on the
 * slot, skill and level that the last fill left behind.
 */
#include "screens/hero/detail/UIHeroInfo_com.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/skill/CUISkillInfoCom.h"
#include "screens/hero/skill/UISkillCom.h"
#include "session/GameObjs.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/Pieces.h"

using namespace engine;

namespace {

enum class Word { OpensAtLevel = 64, Level = 86, GoTo = 10013 };
enum Currency { kGameMoney = 1, kBlueCrystals = 2 };

constexpr int kFirstConditionWord = 16989; // plus the row's type: what opens the skill of that row
constexpr int kFirstLevelUpItem = 1150;    // its picture is "UI_016_048_1.pkm", the next item's "_2" and so on
// A distance, not a time: the finger may drift by less than this along either axis before the tip
// goes.
constexpr float kLongestPress = 10;
constexpr int kHighestBonusShown = 99;
constexpr int kHighestLevelShown = 999;

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kButtonPlace{468, 76};
constexpr float kTextSize = 20;
constexpr float kPriceSize = 18;
/// The line of the item a level costs: above the money it also costs, or alone in the middle.
constexpr float kItemLine = 91;
constexpr float kItemLineAlone = 79;
// Count and need are both anchored on the right, so the count ends at 495, just before the "/1"
// that ends at 515.
constexpr float kItemIconX = 431, kItemCountX = 495, kItemNeedX = 515;

Text* addText(Node* parent, Vec2 position, Vec2 anchor, float size, int z, std::string_view words = {})
{
    return addAt(parent, anchored(Text::create(words, kTextFont, size), anchor), position, z);
}

Button* addButton(Node* parent, int z)
{
    Button* button = anchored(Button::create(), kMiddle);
    setPicture(button, "FrameBtn_055.pkm");
    return addAt(parent, button, kButtonPlace, z);
}

/// The row's type counts the shown slots from the super skill on: slot 1 is type 0, slot 3 type 1 and so on.
int rowType(SkillKindIndex slot)
{
    // Slot 1 would give 1 - 2 = -1, hence the case of its own below; slot 3 gives 1.
    const int index = static_cast<int>(slot);
    return slot == SkillKindIndex::Super ? 0 : index - 2;
}

/// What opens the row's skill. A plain row's word is read without the words that continue it.
std::string conditionOf(SkillKindIndex slot)
{
    if (isSpecialSkill(slot))
        return composeUIWord(Word::OpensAtLevel, GetCommonValueValueByTableID(conditionOfSpecialSkill(slot)));
    // Slot 3 is type 1 and reads word 16990.
    const WordId word = kFirstConditionWord + rowType(slot);
    const auto* record = TABLES::UIWord::find(word.value());
    return record ? std::string(record->text.view()) : ToWordString(word);
}

// Hides by opacity because visibility is already in use: `showGroup` and `setWakeUpEnable` turn
// whole sets of nodes visible, and a missing bonus or a price of zero must stay unseen through
// that.
void setOpaque(Node* node, bool opaque)
{
    node->setOpacity(opaque ? 255 : 0);
}

} // namespace

UIHeroInfo_com::UIHeroInfo_com()
    : background_(addAt(this, makeNineSlice("Frame_050_1.pkm", 60, {583, 175}), {273, 76}, 1)),
      cell_(addAt(this, UISkillCom::create(), {11, 19}, 3)),
      lock_(addAt(this, makeImage("UI_000_091.pkm"), {478, 85}, 11)),
      condition_(hidden(addText(this, {151, 55}, kLeft, 22, 12))),
      name_(addText(this, {150, 110}, kLeft, kTextSize, 13)),
      levelLabel_(addText(this, {151, 55}, kLeft, kTextSize, 14, ToWordString(Word::Level))),
      levelNumber_(addText(this, {0, 55}, kLeft, kTextSize, 15)),
      bonus_(addText(this, {286, 55}, kLeft, kTextSize, 16)),
      moneyIcon_(addAt(this, makeImage("UI_036_002.pkm", 0.6f), {432, 77}, 5)),
      money_(addText(this, {516, 77}, kRight, kPriceSize, 17)),
      smallMoneyIcon_(addAt(this, makeImage("UI_036_002.pkm", 0.5f), {431, 67}, 7)),
      itemIcon_(addAt(this, makeImage("UI_016_048_1.pkm"), {kItemIconX, kItemLine}, 8)),
      itemCount_(addText(this, {515, kItemLine}, kRight, kPriceSize, 18)),
      itemNeed_(addText(this, {kItemNeedX, kItemLine}, kRight, kPriceSize, 18, "/1")),
      smallMoney_(addText(this, {515, 67}, kRight, kPriceSize, 19))
{
    setAnchorPoint({0, 0});
    onTouchPhase(background_, [this](TouchPhase phase) { SkillinfoShow(phase); });

    ImageView* plate = addAt(this, anchored(makeImage("Frame_037_1.pkm"), kLeft), {137, 111}, 2);
    plate->setContentSize({285, 55});
    plate->setScaleX(0.9f);
    plate->setColor(kWhite);
    name_->setColor(kBlack);
    cell_->setScale(0.85f);
    // The background takes the presses for the whole row, so the cell must not catch those on the
    // skill's picture.
    cell_->setTouchEnabled(false);

    // The three buttons lie on the same spot, each at a depth just under the icons of its own
    // group. They would cover one another if more than one group were visible, and
    // `setSkillUpBtnStatus` sees to that.
    Button* forMoney = addButton(this, 4);
    Button* forItem = addButton(this, 6);
    Button* goTo = addButton(this, 9);
    onTap(forMoney, [this] { onGoToCallBtn(); });
    onTap(forItem, [this] { onGoToCallBtn(); });
    onTap(goTo, [this] { onGoToTalentBtn(); });
    Text* goToCaption = addText(this, kButtonPlace, kMiddle, kTextSize, 10, ToWordString(Word::GoTo));
    forMoney_ = {forMoney, moneyIcon_, money_};
    forItem_ = {forItem, smallMoneyIcon_, smallMoney_, itemIcon_, itemCount_, itemNeed_};
    goToButton_ = {goTo, goToCaption};

    levelLabel_->setContentSize({91, 23});
    levelLabel_->setTextAreaSize({91, 0});
    levelLabel_->ignoreContentAdaptWithSize(true);
    // Has to follow the sizing of the caption, whose width it uses: a caption 60 wide that starts
    // at 151 puts the number at 213, after a gap of 2.
    levelNumber_->setPositionX(levelLabel_->getContentSize().width + 151 + 2);
    bonus_->setColor({255, 255, 0});
}

void UIHeroInfo_com::setSkillID(const HeroSkillInfo& skill)
{
    // Slot and id are stored ahead of the early return, since `setSkillUpBtnStatus`,
    // `setWakeUpEnable` and the touch handlers read them for an empty row too.
    slot_ = skill.slot;
    skillId_ = skill.skillId;
    if (skill.skillId < 1) {
        for (EBtnStatus mode : {EBtnStatus::GoTo, EBtnStatus::Item, EBtnStatus::Currency})
            showGroup(mode, false);
        forgetSkill();
        return;
    }
    const auto* record = TABLES::SkillData::find(skill.skillId);
    if (!record)
        return;

    name_->setText(ToWordString(record->nameWord));
    cell_->setSkillBySkillID(skill.skillId);
    if (skill.bonusLevel < 1) {
        // Made clear, not invisible: `setWakeUpEnable` would make it visible again with the rest
        // of the level.
        setOpaque(bonus_, false);
    } else if (skill.bonusLevel <= kHighestBonusShown) {
        setOpaque(bonus_, true);
        bonus_->setText(fmt::format("+ {}", skill.bonusLevel));
    }
    // The shown level includes the bonus, which has a text of its own: level 12 with a bonus of 3
    // reads "9" and "+ 3".
    if (skill.shownLevel <= kHighestLevelShown)
        levelNumber_->setText(std::to_string(skill.shownLevel - skill.bonusLevel));

    // Sets `mode_`, which `showCost` reads below to choose the texts it fills, so the two calls
    // cannot change places.
    setSkillUpBtnStatus(isSpecialSkill(skill.slot) ? EBtnStatus::GoTo
                        : record->costItem != 0    ? EBtnStatus::Item
                                                   : EBtnStatus::Currency);
    const Hero* hero = ownedHero(heroId_);
    const SkillInfo* held = hero ? hero->GetSkillInfo(skill.slot) : nullptr;
    // The tip gets the level with its bonus, but the price goes by the level without it. A hero
    // who is not owned, or has nothing in this slot, counts as level 0.
    totalLevel_ = held ? held->totalLevel() : 0;
    showCost(*record, held ? held->level() : 0);
    if (skill.slot != SkillKindIndex::Super) // the super skill is open from the start
        condition_->setText(conditionOf(skill.slot));
}

void UIHeroInfo_com::forgetSkill()
{
    // The row is refilled for each hero that the page shows: one without a skill here must not show another's.
    name_->setText("");
    cell_->setPicture("Pic", manager::EPicType::SkillIcon, 1); // the cell's first picture
    setGrey(cell_, false);
    levelNumber_->setText("");
    setOpaque(bonus_, false);
    lock_->setVisible(true);
    condition_->setVisible(false);
    // `setWakeUpEnable` returns early for a row without a skill, so what a locked skill hid before
    // has to be shown again here.
    for (Node* level : std::initializer_list<Node*>{levelLabel_, levelNumber_, bonus_})
        level->setVisible(true);
    totalLevel_ = 0;
}

void UIHeroInfo_com::showCost(const SkillInfo::Record& record, int slotLevel)
{
    // Both icons get the picture, whichever group is on show; a currency other than these two
    // leaves them as they were.
    for (ImageView* icon : {moneyIcon_, smallMoneyIcon_}) {
        if (record.costCurrency == kGameMoney)
            setPicture(icon, "UI_036_002.pkm");
        else if (record.costCurrency == kBlueCrystals)
            setPicture(icon, "UI_000_071.pkm");
    }
    // Item 1152 gives 1152 - 1150 + 1 = 3, so "UI_016_048_3.pkm".
    if (record.costItem != 0)
        setPicture(itemIcon_, fmt::format("UI_016_048_{}.pkm", record.costItem - kFirstLevelUpItem + 1));

    // Level 0 has no row of prices. Without a row, or with another currency than the two known
    // here, the cost stays 0.
    const auto* prices = slotLevel != 0 ? TABLES::Exp::find(slotLevel) : nullptr;
    const bool priced = prices && (record.costCurrency == kGameMoney || record.costCurrency == kBlueCrystals);
    const u32 cost = priced ? prices->skillCost(record.costColumn) : 0;
    if (mode_ == EBtnStatus::Currency)
        money_->setText(std::to_string(cost));
    if (mode_ != EBtnStatus::Item)
        return;
    const int owned = GameObjs::player().GetItemCount(record.costItem);
    itemCount_->setText(std::to_string(owned));
    // A level takes one item, as the fixed "/1" beside it says, so a single one is enough for
    // white.
    itemCount_->setColor(owned >= 1 ? kWhite : Color{255, 0, 0});
    smallMoney_->setText(std::to_string(cost));
    // With no money to pay, the item's line moves from 91 to 79, the middle of the button, and the
    // money below it is made clear.
    const float line = cost != 0 ? kItemLine : kItemLineAlone;
    itemIcon_->setPosition({kItemIconX, line});
    itemCount_->setPosition({kItemCountX, line});
    itemNeed_->setPosition({kItemNeedX, line});
    setOpaque(smallMoneyIcon_, cost != 0);
    setOpaque(smallMoney_, cost != 0);
}

void UIHeroInfo_com::showGroup(EBtnStatus mode, bool visible)
{
    const std::vector<Node*>& group = mode == EBtnStatus::GoTo   ? goToButton_
                                      : mode == EBtnStatus::Item ? forItem_
                                                                 : forMoney_;
    for (Node* node : group)
        node->setVisible(visible);
}

void UIHeroInfo_com::setSkillUpBtnStatus(EBtnStatus mode)
{
    if (skillId_ < 1) {
        for (EBtnStatus each : {EBtnStatus::GoTo, EBtnStatus::Item, EBtnStatus::Currency})
            showGroup(each, false);
        return;
    }
    // Kept for `setWakeUpEnable`, which has to know the group to hide or bring back.
    mode_ = mode;
    for (EBtnStatus each : {EBtnStatus::GoTo, EBtnStatus::Item, EBtnStatus::Currency})
        showGroup(each, each == mode);
}

// Like the two setters below, it changes the nodes and not `mode_`, so the next `setWakeUpEnable`
// still acts on the group of the mode.
void UIHeroInfo_com::setMoneyBtnVisible(bool visible)
{
    showGroup(EBtnStatus::Currency, visible);
}

void UIHeroInfo_com::setFriendBtnVisible(bool visible)
{
    showGroup(EBtnStatus::Item, visible);
}

void UIHeroInfo_com::setTalentBtnVisible(bool visible)
{
    showGroup(EBtnStatus::GoTo, visible);
}

void UIHeroInfo_com::setWakeUpEnable(bool enabled)
{
    if (skillId_ < 1)
        return;
    enabled_ = enabled;
    setGrey(cell_, !enabled);
    // Touches the group of the current mode and no other, so the two that `setSkillUpBtnStatus`
    // hid stay hidden.
    showGroup(mode_, enabled);
    lock_->setVisible(!enabled);
    // The condition is written at the same place as the level, (151, 55), so one must be hidden
    // whenever the other shows.
    condition_->setVisible(!enabled);
    for (Node* level : std::initializer_list<Node*>{levelLabel_, levelNumber_, bonus_})
        level->setVisible(enabled);
}

void UIHeroInfo_com::onGoToCallBtn()
{
    if (enabled_ && call_)
        call_(slot_);
}

void UIHeroInfo_com::onGoToTalentBtn()
{
    // `enabled_` is not asked here: a locked row hides this button along with its group.
    if (goTo_)
        goTo_();
}

void UIHeroInfo_com::SkillinfoShow(TouchPhase phase)
{
    auto* tip = uicontroler::CUISkillInfoCom::getInstance();
    const Vec2 moved = background_->getTouchMovePosition() - background_->getTouchBeganPosition();
    if (phase == TouchPhase::Began) {
        if (showInfo_)
            showInfo_(slot_, true);
        // Without a callback, or with a hero id of 0, no tip opens, though `showInfo_` has been
        // told of the press.
        if (const int heroId = getHeroId_ ? getHeroId_() : 0; heroId != 0) {
            tip->openUI(skillId_, totalLevel_, heroId, slot_);
            tip->setSkillComPostion(background_->getWorldPosition() + Vec2(-250, 60));
        }
    } else if (phase != TouchPhase::Moved || std::max(std::abs(moved.x), std::abs(moved.y)) >= kLongestPress) {
        // Reached when the touch ends in any way, or has moved 10 or more along one axis: a drift
        // of (6, 9) keeps the tip, (10, 0) closes it. A finger that moves on from there comes here
        // again, so `showInfo_` may hear false several times for one press.
        if (showInfo_)
            showInfo_(slot_, false);
        tip->destroyUI();
    }
}

void UIHeroInfo_com::playSkillUpAnimation()
{
    const Panel light = Panel::load("GUI/UI_HeroList/SKill_Light.ExportJson");
    // A child of the cell and far above its other parts; it removes itself when its animation
    // ends.
    addAt(cell_, light.root(), {13, 13}, 1000);
    light.loadPictures({"Frame_027", "Frame_028"});
    light.playAnimation("Light", [flash = light.root()] { flash->runAction(act::removeSelf()); });
}
