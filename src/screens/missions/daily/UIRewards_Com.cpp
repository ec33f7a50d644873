/*
 * Builds and paints one day's cell in two forms: an item cell, and a wider hero cell that derives
 * from it. create constructs the cell and then calls the virtual myInit, which fills the layout
 * held in cell_. After that the setters can come in any number and write straight into that
 * layout's named parts. Two of them share a part: setColorful and the greying both decide whether
 * UI_000_058 shows, so the later call wins.
 */
#include "screens/missions/daily/UIRewards_Com.h"

#include "data/hero/HeroRecords.h"
#include "data/tables/Tables.h"
#include "screens/hero/skill/UISkillCom.h"
#include "ui/dialogs/CUIShowMessage.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemComEX.h"

#include <fmt/format.h>

namespace {

enum class Word { HeroCardDay = 928, Skills = 929 };

// A hero card shows the skills of these slots, left to right, small in a row.
constexpr std::size_t kCardSkillSlots[] = {6, 1, 3, 4};
constexpr engine::Vec2 kFirstSkillPlace{238, 16};
constexpr float kSkillStep = 64;
constexpr float kSkillScale = 0.4f;
constexpr int kSkillZ = 10;
constexpr float kItemScale = 0.7f;
constexpr float kSkillNameShift = 150;
constexpr int kFrame = 50;
// By EComStatus: a plain day, today, and today with its VIP double still due.
constexpr int kFrameOfStatus[] = {1, 6, 10};
constexpr engine::Color kGrey{130, 130, 130};
constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kVipGrey{192, 175, 65};
constexpr engine::Color kVipColour{255, 220, 0};

} // namespace

// Building is split in two because a virtual call made inside the base constructor would not reach
// UIRewards_Com2::myInit. A cell made without myInit has no picture of its reward and is not on
// the list.
UIRewards_Com* UIRewards_Com::create(engine::Node* list, const Touched& touched)
{
    auto* cell = engine::keepForFrame(
        new UIRewards_Com("GUI/UI_Daily/DailyRewards_com.ExportJson",
                          DayPlaces{.word = 109, .tens = 121, .units = 133, .wordWithTens = 96}, touched));
    cell->myInit(list);
    return cell;
}

// The handler keeps its own copy of touched, since the caller's reference need not last beyond
// this call. The touched widget is passed along so that the calendar can tell where the finger is.
UIRewards_Com::UIRewards_Com(std::string_view layout, const DayPlaces& places, const Touched& touched)
    : cell_(Panel::load(layout)), places_(places)
{
    auto* touch = cell_.find("Touch");
    onTouchPhase(touch, [touched, touch](engine::TouchPhase phase) { touched(phase, *touch); });
}

void UIRewards_Com::myInit(engine::Node* list)
{
    placeOver(list);
    // Only the day takes touches: the item is a picture of the reward.
    item_ = UIItemComEX::create(cell_.find("ItemGrid"), EUIItemScaleKind::Unbuilt, 1);
    item_->setScaleEX(kItemScale);
    item_->setName("Item");
}

void UIRewards_Com::placeOver(engine::Node* list)
{
    initEx(list, kZOffset);
    // The component takes the size of its layout, so code that measures the cell sees the size of
    // the picture drawn.
    setContentSize(cell_.root()->getContentSize());
    addMyChildren(cell_.root(), {0, 0}, 0);
}

void UIRewards_Com::setItem(int itemId)
{
    // item_ is made in this class's myInit alone; the hero cell replaces that method and leaves it
    // null.
    if (item_)
        item_->setByItemID(itemId);
}

void UIRewards_Com::setColorful(EComStatus status)
{
    // The status is the index into kFrameOfStatus: Normal gives frame 1, Today 6 and Double 10. A
    // new status needs an entry there, or the read runs past the table.
    manager::MyPicManager::loadFrameWithStatus(cell_.find<engine::ImageView>("Frame_050"), kFrame,
                                               kFrameOfStatus[static_cast<int>(status)]);
    cell_.setShown("UI_000_058", status == EComStatus::Today);
}

void UIRewards_Com::setVIPText(int vipLevel)
{
    // Level 0 hides both the badge and its number. The number is still written, but nobody sees
    // it.
    cell_.setShown({"UI_024_024", "Word_2"}, vipLevel > 0);
    cell_.setNumber("Word_2", vipLevel);
}

void UIRewards_Com::setItemCount(int count)
{
    cell_.setText("Word_1", fmt::format("X {}", count));
}

// Adds the count text to what setFrameGray covers. The hero cell has no count to grey, so its
// override calls setFrameGray directly and not this method.
void UIRewards_Com::setGray(bool grey)
{
    setFrameGray(grey);
    cell_.find<engine::Node>("Word_1")->setColor(grey ? kGrey : kWhite);
}

void UIRewards_Com::setFrameGray(bool grey) const
{
    for (const char* part : {"Frame_050", "UI_024_024", "ItemGrid"})
        cell_.find<engine::Node>(part)->setColor(grey ? kGrey : kWhite);
    // The VIP number goes to a dull yellow, not to the common grey, so it keeps its own tint on a
    // claimed day.
    cell_.find<engine::Node>("Word_2")->setColor(grey ? kVipGrey : kVipColour);
    cell_.setShown("UI_000_058", grey);
}

void UIRewards_Com::setDayCount(int day)
{
    // The word, then one or two digits.
    const bool twoDigits = day >= 10;
    // Day 7 puts the word at places_.word and picture 007 in Day_1 at the units place, with Day_2
    // hidden. Day 23 moves the word left to wordWithTens, puts 002 in Day_1 at the tens place and
    // 003 in Day_2 at the units. Day 100 would ask for picture 010, which is the word itself, so
    // days must stay below 100.
    cell_.setPicture("Day_0", "UI_024_010.pkm");
    cell_.find<engine::Node>("Day_0")->setPositionX(twoDigits ? places_.wordWithTens : places_.word);
    cell_.setPicture("Day_1", fmt::format("UI_024_{:03d}.pkm", twoDigits ? day / 10 : day % 10));
    cell_.find<engine::Node>("Day_1")->setPositionX(twoDigits ? places_.tens : places_.units);
    cell_.setPicture("Day_2", fmt::format("UI_024_{:03d}.pkm", day % 10));
    cell_.find<engine::Node>("Day_2")->setPositionX(places_.units);
    cell_.setShown("Day_2", twoDigits);
}

UIRewards_Com2* UIRewards_Com2::create(engine::Node* list, const Touched& touched)
{
    auto* cell = engine::keepForFrame(new UIRewards_Com2(touched));
    cell->myInit(list);
    return cell;
}

UIRewards_Com2::UIRewards_Com2(const Touched& touched)
    : UIRewards_Com("GUI/UI_Daily/DailyRewards_com2.ExportJson",
                    DayPlaces{.word = 540, .tens = 551, .units = 564, .wordWithTens = 527}, touched)
{}

// Replaces the base version without calling it, as a head takes the place of the item in ItemGrid.
// The four skill icons are made once here, and setItem only refills them.
void UIRewards_Com2::myInit(engine::Node* list)
{
    placeOver(list);
    head_ = UIHeadComEX::create(cell_.find("ItemGrid"), EUIHeadComScaleKind::ZeroSeven, 1);
    for (std::size_t i = 0; i < skills_.size(); ++i) {
        UISkillCom* skill = skills_[i] = UISkillCom::create();
        skill->setScale(kSkillScale);
        // The icons stand at x 238, 302, 366 and 430, all at y 16.
        skill->setPosition(kFirstSkillPlace + engine::Vec2(kSkillStep * static_cast<float>(i), 0));
        skill->setName(fmt::format("Skill_{}", i + 1));
        cell_.root()->addChild(skill, kSkillZ);
    }
}

void UIRewards_Com2::setItem(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    // An unknown item leaves the cell as it was. For a hero card the item's value is the hero's
    // id.
    if (!item)
        return;
    const auto* hero = TABLES::Hero::find(item->value);
    // The hero as a card gives it: its first step and star, and the skills it starts with.
    HeroProtocolTypes start{};
    GetHeroInitData(item->value, start);
    head_->setHeadAndStepLvByHeroID(item->value, start.step, start.star);
    cell_.setWord("Word_3", hero ? WordId(hero->nameWord) : WordId(item->nameWord));
    cell_.setWord("Word_6", WordId(Word::HeroCardDay));
    cell_.setWord("Word_7", WordId(Word::Skills));
    // Without a hero record the name falls back to the item's own, and the clan picture and skill
    // icons are left untouched.
    if (!hero)
        return;
    cell_.setPicture("UI_013", fmt::format("UI_013_{:03d}.pkm", hero->clan));
    for (std::size_t i = 0; i < skills_.size(); ++i) {
        UISkillCom* icon = skills_[i];
        // The first icon shows start.skills[6], the next ones slots 1, 3 and 4. The order of
        // kCardSkillSlots is therefore the order on screen, and it needs as many entries as
        // skills_.
        const auto* skill = TABLES::SkillData::find(start.skills[kCardSkillSlots[i]].id);
        icon->setVisible(skill != nullptr);
        if (!skill)
            continue;
        icon->setSkillBySkillID(skill->id);
        // The word that the card names a skill by is the record's short one.
        onTouchPhase(icon, [name = WordId(skill->summaryWord), icon](engine::TouchPhase phase) {
            touchSkillBtnEvent(phase, name, *icon);
        });
    }
}

void UIRewards_Com2::setGray(bool grey)
{
    setFrameGray(grey);
    head_->setColor(grey ? kGrey : kWhite);
    for (const char* part : {"Word_6", "Word_7", "UI_013"})
        cell_.find<engine::Node>(part)->setColor(grey ? kGrey : kWhite);
    for (UISkillCom* skill : skills_)
        skill->setColor(grey ? kGrey : kWhite);
}

void UIRewards_Com2::touchSkillBtnEvent(engine::TouchPhase phase, WordId skillName, const engine::Widget& icon)
{
    auto* toast = uicontroler::CUIShowMessage::getInstance();
    // The toast opens 150 to the left of the icon, so an icon at x 400 gives 250. A moving finger
    // leaves it open, and every phase other than Began and Moved closes it, so a cancelled touch
    // does not leave it behind.
    if (phase == engine::TouchPhase::Began)
        toast->open(skillName, false, uicontroler::CUIShowMessage::ELayoutType::Centre,
                    icon.getWorldPosition() - engine::Vec2(kSkillNameShift, 0));
    else if (phase != engine::TouchPhase::Moved)
        toast->close();
}
