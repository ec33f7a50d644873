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

enum class Word { OpensAtLevel = 64, Level = 86, GoTo = 10013, NoTalentYet = 40011 };
enum Currency { kGameMoney = 1, kBlueCrystals = 2 };

constexpr int kFirstConditionWord = 16990; // of the first active skill; one for each slot after it
constexpr int kFirstLevelUpItem = 1150;
constexpr float kLongestPress = 10;

constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr float kTextSize = 20;
constexpr float kPriceSize = 18;
/// The line of the item a level costs: above the money it also costs, or alone in the middle.
constexpr float kItemLine = 91;
constexpr float kItemLineAlone = 79;

Text* addText(Node* parent, Vec2 position, Vec2 anchor, float size, std::string_view words = {})
{
    return addAt(parent, anchored(Text::create(words, kTextFont, size), anchor), position, 12);
}

std::string conditionOf(SkillKindIndex slot)
{
    if (isSpecialSkill(slot))
        return composeUIWord(Word::OpensAtLevel, GetCommonValueValueByTableID(conditionOfSpecialSkill(slot)));
    const int after = static_cast<int>(slot) - static_cast<int>(SkillKindIndex::Active1);
    return after < 0 ? "" : ToWordString(kFirstConditionWord + after);
}

} // namespace

UIHeroInfo_com::UIHeroInfo_com(std::function<void()> pressed)
    : background_(addAt(this, makeNineSlice("Frame_050_1.pkm", 60, {583, 175}), {273, 76}, 1)),
      cell_(addAt(this, UISkillCom::create(), {11, 19}, 3)), name_(addText(this, {150, 110}, kLeft, kTextSize)),
      button_(addAt(this, Button::create(), {468, 76}, 4)), levelNumber_(addText(levels_, {0, 55}, kLeft, kTextSize)),
      bonus_(addText(levels_, {286, 55}, kLeft, kTextSize)), condition_(addText(locked_, {151, 55}, kLeft, 22)),
      moneyIcon_(addAt(forMoney_, makeImage({}, 0.6f), {432, 77})),
      money_(addText(forMoney_, {516, 77}, kRight, kPriceSize)),
      itemIcon_(addAt(forItem_, makeImage(), {431, kItemLine})),
      itemCount_(addText(forItem_, {495, kItemLine}, kRight, kPriceSize)),
      itemNeed_(addText(forItem_, {515, kItemLine}, kRight, kPriceSize, "/1")),
      smallMoneyIcon_(addAt(forItem_, makeImage({}, 0.5f), {431, 67})),
      smallMoney_(addText(forItem_, {515, 67}, kRight, kPriceSize))
{
    setAnchorPoint({0, 0});
    onTouchPhase(background_, [this](TouchPhase phase) { SkillinfoShow(phase); });
    addAt(this, anchored(makeImage("Frame_037_1.pkm"), kLeft), {137, 111}, 2)->setScaleX(0.9f); // the name plate
    name_->setColor(kBlack);
    cell_->setScale(0.85f);
    cell_->setTouchEnabled(false);
    setPicture(button_, "FrameBtn_055.pkm");
    onTap(button_, std::move(pressed));

    const Text* label = addText(levels_, {151, 55}, kLeft, kTextSize, ToWordString(Word::Level));
    levelNumber_->setPositionX(label->getPositionX() + label->getContentSize().width + 2);
    bonus_->setColor({255, 255, 0});
    addAt(locked_, makeImage("UI_000_091.pkm"), {478, 85});
    addText(goTo_, {468, 76}, {0.5f, 0.5f}, kTextSize, ToWordString(Word::GoTo));
}

Node* UIHeroInfo_com::addGroup()
{
    return addAt(this, make<Node>(), {0, 0}, 10);
}

void UIHeroInfo_com::setSkillID(int heroId, const HeroSkillInfo& skill)
{
    const SkillInfo& held = *ownedHero(heroId)->GetSkillInfo(skill.slot);
    const auto* record = TABLES::SkillData::find(skill.skillId);
    heroId_ = heroId;
    skill_ = skill;
    level_ = held.totalLevel();

    hasRecord_ = record != nullptr;
    cell_->setVisible(hasRecord_);
    cell_->setSkillBySkillID(skill.skillId);
    // A hero starts without a talent, and its row then leads to where one is drawn.
    const bool noTalent = !record && skill.slot == SkillKindIndex::Talent;
    name_->setText(record ? ToWordString(record->nameWord) : noTalent ? ToWordString(Word::NoTalentYet) : "");
    levelNumber_->setText(std::to_string(skill.shownLevel - skill.bonusLevel));
    bonus_->setText(skill.bonusLevel > 0 ? fmt::format("+ {}", skill.bonusLevel) : "");
    condition_->setText(conditionOf(skill.slot));

    const bool special = isSpecialSkill(skill.slot);
    const bool raises = record && !special;
    setSkillUpBtnStatus(special                           ? EBtnStatus::GoTo
                        : raises && record->costItem != 0 ? EBtnStatus::Item
                                                          : EBtnStatus::Currency);
    setWakeUpEnable(skill.enabled);
    if (raises && held.record())
        showCost(held);
}

void UIHeroInfo_com::setSkillUpBtnStatus(EBtnStatus mode)
{
    mode_ = mode;
    showButtonGroup();
}

void UIHeroInfo_com::setWakeUpEnable(bool enabled)
{
    skill_.enabled = enabled;
    setGrey(cell_, !enabled);
    levels_->setVisible(enabled && hasRecord_);
    locked_->setVisible(!enabled);
    showButtonGroup();
}

void UIHeroInfo_com::showButtonGroup()
{
    // An empty talent or rune stone row keeps its way to the screen where one is given.
    const bool shown = skill_.enabled && (hasRecord_ || mode_ == EBtnStatus::GoTo);
    goTo_->setVisible(shown && mode_ == EBtnStatus::GoTo);
    forItem_->setVisible(shown && mode_ == EBtnStatus::Item);
    forMoney_->setVisible(shown && mode_ == EBtnStatus::Currency);
    button_->setVisible(shown);
}

void UIHeroInfo_com::showCost(const SkillInfo& skill)
{
    const SkillInfo::Record& record = *skill.record();
    const auto* prices = TABLES::Exp::find(skill.level());
    const bool priced = prices && (record.costCurrency == kGameMoney || record.costCurrency == kBlueCrystals);
    const u32 cost = priced ? prices->skillCost(record.costColumn) : 0;
    for (ImageView* icon : {moneyIcon_, smallMoneyIcon_})
        setPicture(icon, record.costCurrency == kBlueCrystals ? "UI_000_071.pkm" : "UI_036_002.pkm");
    for (Text* price : {money_, smallMoney_})
        price->setText(std::to_string(cost));
    if (record.costItem == 0)
        return;

    const int held = GameObjs::player().GetItemCount(record.costItem);
    setPicture(itemIcon_, fmt::format("UI_016_048_{}.pkm", record.costItem - kFirstLevelUpItem + 1));
    itemCount_->setText(std::to_string(held));
    itemCount_->setColor(held > 0 ? kWhite : Color{255, 0, 0});
    smallMoneyIcon_->setVisible(cost != 0);
    smallMoney_->setVisible(cost != 0);
    for (Node* part : std::initializer_list<Node*>{itemIcon_, itemCount_, itemNeed_})
        part->setPositionY(cost != 0 ? kItemLine : kItemLineAlone);
}

void UIHeroInfo_com::SkillinfoShow(TouchPhase phase)
{
    auto* tip = uicontroler::CUISkillInfoCom::getInstance();
    const Vec2 moved = background_->getTouchMovePosition() - background_->getTouchBeganPosition();
    if (phase == TouchPhase::Began && skill_.skillId != 0) {
        tip->openUI(skill_.skillId, level_, heroId_, skill_.slot);
        tip->setSkillComPostion(background_->getWorldPosition() + Vec2(-250, 60));
    } else if (phase != TouchPhase::Moved || std::max(std::abs(moved.x), std::abs(moved.y)) >= kLongestPress) {
        tip->destroyUI();
    }
}

void UIHeroInfo_com::playSkillUpAnimation()
{
    const Panel light = Panel::load("GUI/UI_HeroList/SKill_Light.ExportJson");
    addAt(cell_, light.root(), {13, 13}, 1000);
    light.loadPictures({"Frame_027", "Frame_028"});
    light.playAnimation("Light", [flash = light.root()] { flash->runAction(act::removeSelf()); });
}
