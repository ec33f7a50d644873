#include "screens/missions/daily/UIRewards.h"

#include "data/hero/HeroRecords.h"
#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/dialogs/CUIShowMessage.h"
#include "ui/nodes/CommonUtility.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemCom.h"

#include <cmath>
#include <fmt/format.h>

using TABLES::ItemKind;

namespace {

enum class Word {
    Ok = 116,
    Rewards = 163,
    RulesTitle = 901,
    Rules = 902,
    Title = 907,
    Logins = 908,
    MonthNames = 910,
    DayOfItem = 923,
    Days = 924,
    HeroCardDay = 928,
    Skills = 929
};

constexpr int kDaysInCalendar = 31;
// A hero card shows the skills of these slots, left to right.
constexpr std::size_t kCardSkillSlots[] = {6, 1, 3, 4};
constexpr float kCellWidth = 142;
constexpr float kCellHeight = 172;
constexpr float kHeroCellDrop = 10;
constexpr int kSlotsPerRow = 4;
constexpr int kHeroCardSlots = 4;
constexpr float kLeastHeight = 740;
constexpr int kFewestRowsToGrow = 15;
constexpr float kBuildInterval = 0.01f;
constexpr float kDetailSeconds = 0.5f;
constexpr float kClickTolerance = 70;
constexpr float kSkillNameShift = 150;
constexpr int kFrame = 50;
// By EComStatus: a plain day, today, and today with its VIP double still due.
constexpr int kFrameOfStatus[] = {1, 6, 10};

/// Where the word "Day" and the day's digits stand on a cell, for one digit and for two; the units never move.
struct DayPlaces {
    float word, tens, units;
    float wordWithTens;
};
constexpr DayPlaces kDayOnItem{109, 121, 133, 96};
constexpr DayPlaces kDayOnHeroCard{540, 551, 564, 527};
constexpr engine::Color kGrey{130, 130, 130};
constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kVipGrey{192, 175, 65};
constexpr engine::Color kVipColour{255, 220, 0};

const TABLES::TLoginRewardType* recordOf(int month, int day)
{
    return TABLES::LoginReward::find(TABLES::TLoginRewardType::idOf(month, day));
}

std::string cellName(int day)
{
    return fmt::format("RewardCom{}", day);
}

} // namespace

UIRewards::UIRewards(Handlers handlers)
    : View("GUI/UI_Daily/DailyRewards.ExportJson"), handlers_(std::move(handlers)),
      list_(find<engine::ScrollView>("ScrollView"))
{
    onTap(button("FrameBtn_054"), [this] { showDetail(); });
    list_->setTouchEnabled(true);
    list_->setBounceEnabled(false);
    list_->setClippingEnabled(true);
    list_->setDirection(engine::ScrollView::Direction::Vertical);
    list_->addEventListener([this](engine::ScrollView*, engine::ScrollView::Event event) {
        if (event == engine::ScrollView::Event::Scrolling)
            listTouchEvent();
    });
    for (const char* strip : {"Frame_010_1", "Frame_010_2", "Frame_010_3"})
        setPicture(strip, "Frame_010.pkm");
    setWord("Word_2", WordId(Word::Rewards));
    setShown({"PageBack", "Frame_070", "Button_038"}, false);
    countDays();
    timers().every("cells", kBuildInterval, [this] {
        createRewardCom();
        // A month's days are tried 31 times in all, also when the calendar ended early at a day without a reward.
        if (++runs_ >= kDaysInCalendar)
            timers().cancel("cells");
    });
}

void UIRewards::setExitEvent(std::function<void()> exit)
{
    exit_ = std::move(exit);
    setShown({"PageBack", "Frame_070", "Button_038"}, true);
    onTap("Button_038", [this] {
        if (exit_)
            exit_();
    });
}

float UIRewards::scrollHeightFor(int n)
{
    return n <= kFewestRowsToGrow ? kLeastHeight : std::ceil(n / static_cast<float>(kSlotsPerRow)) * kCellHeight;
}

void UIRewards::countDays()
{
    claimed_ = handlers_.claimed();
    doubleClaimed_ = handlers_.doubleClaimed();
    today_ = handlers_.loginCount() + (claimed_ ? 0 : 1);
    const int month = handlers_.month();
    days_ = 0;
    int heroCards = 0;
    for (int day = 1; day <= kDaysInCalendar; ++day) {
        const auto* record = recordOf(month, day);
        if (!record)
            continue;
        ++days_;
        const auto* item = TABLES::Item::find(record->reward.item);
        if (item && item->kind == ItemKind::HeroCard)
            ++heroCards;
    }
    setText("Word_1", composeUIWord(WordId(Word::Title), ToWordString(WordId(int(Word::MonthNames) + month))));
    setWord("Word_3", WordId(Word::Logins));
    setNumber("Word_4", handlers_.loginCount());
    setWord("Word_5", WordId(Word::Days));
    // The words end where the number begins, and the number where "days" begins: the layout anchors the words at
    // their right and their left edges, and the number at its middle.
    auto* count = text("Word_4");
    const engine::Vec2 halfCount(count->getContentSize().width / 2, 0);
    count->setPosition(text("Word_3")->getPosition() + halfCount);
    text("Word_5")->setPosition(count->getPosition() + halfCount);
    height_ = scrollHeightFor(heroCards * (kHeroCardSlots - 1) + days_);
    const float shift = height_ - list_->getInnerContainerSize().height;
    list_->setInnerContainerSize({list_->getInnerContainerSize().width, height_});
    for (int day = 1; day <= built_; ++day)
        if (auto* cell = list_->getChildByName(cellName(day)))
            cell->setPositionY(cell->getPositionY() + shift);
}

void UIRewards::createRewardCom()
{
    const int day = built_ + 1;
    const auto* record = recordOf(handlers_.month(), day);
    const auto* item = record ? TABLES::Item::find(record->reward.item) : nullptr;
    if (!item)
        return; // the calendar ends at the first day without a reward
    const bool heroCard = item->kind == ItemKind::HeroCard;
    Panel cell = Panel::load(heroCard ? "GUI/UI_Daily/DailyRewards_com2.ExportJson"
                                      : "GUI/UI_Daily/DailyRewards_com.ExportJson");
    if (heroCard)
        heroDays_.push_back(day);
    cell.root()->setName(cellName(day));
    list_->addChild(cell.root());
    auto* touch = cell.find<engine::Widget>("Touch");
    onTouchPhase(touch, [this, day, touch](engine::TouchPhase phase) { touchCell(day, phase, *touch); });
    auto* slot = cell.find<engine::Widget>("ItemGrid");
    if (heroCard) {
        heads_[day] = UIHeadComEX::create(slot, EUIHeadComScaleKind::ZeroSeven, 1);
    } else {
        auto* itemCell = UIItemCom::create();
        itemCell->setScale(0.7f);
        itemCell->setName("Item");
        slot->addChild(itemCell);
    }
    ++built_;
    updateRewardCom(day);
}

void UIRewards::setRewardComPosition(engine::Widget* cell, int day)
{
    const int heroDaysBefore =
        static_cast<int>(std::ranges::count_if(heroDays_, [day](int heroDay) { return heroDay < day; }));
    const int slot = day - 1 + heroDaysBefore * (kHeroCardSlots - 1);
    float y = height_ - (slot / kSlotsPerRow + 1) * kCellHeight;
    if (std::ranges::count(heroDays_, day) > 0)
        y -= kHeroCellDrop;
    cell->setPosition({(slot % kSlotsPerRow) * kCellWidth, y});
}

void UIRewards::updateRewardCom(int day)
{
    auto* root = dynamic_cast<engine::Widget*>(list_->getChildByName(cellName(day)));
    if (!root)
        return;
    const Panel cell(root);
    const auto* record = recordOf(handlers_.month(), day);
    if (!record) {
        root->setVisible(false);
        return;
    }
    const auto* item = TABLES::Item::find(record->reward.item);
    if (!item)
        return;
    root->setVisible(true);
    root->setTag(day);
    if (auto* itemCell = dynamic_cast<UIItemCom*>(cell.find<engine::Widget>("ItemGrid")->getChildByName("Item")))
        itemCell->setByItemID(record->reward.item);
    UIHeadComEX* const head = heads_.contains(day) ? heads_.at(day) : nullptr;
    const bool heroCard = item->kind == ItemKind::HeroCard;
    if (heroCard) {
        const auto* hero = TABLES::Hero::find(item->value);
        if (head) {
            // The hero as the card gives it: its first step and stars.
            HeroProtocolTypes start{};
            GetHeroInitData(item->value, start);
            head->setHeadAndStepLvByHeroID(item->value, start.step, start.star);
        }
        cell.setWord("Word_3", hero ? WordId(hero->nameWord) : WordId(item->nameWord));
        cell.setWord("Word_6", WordId(Word::HeroCardDay));
        cell.setWord("Word_7", WordId(Word::Skills));
        if (hero) {
            cell.setPicture("UI_013", fmt::format("UI_013_{:03d}.pkm", hero->clan));
            for (std::size_t i = 0; i < std::size(kCardSkillSlots); ++i) {
                const auto* skill = TABLES::SkillData::find(hero->skills[kCardSkillSlots[i]]);
                const std::string icon = fmt::format("Skill_{}", i + 1);
                cell.setShown(icon, skill != nullptr);
                if (!skill)
                    continue;
                cell.setPicture(icon, manager::EPicType::SkillIcon, skill->icon);
                auto* picture = cell.find<engine::Widget>(icon);
                onTouchPhase(picture, [name = WordId(skill->nameWord), picture](engine::TouchPhase phase) {
                    auto* toast = uicontroler::CUIShowMessage::getInstance();
                    if (phase == engine::TouchPhase::Began)
                        toast->open(name, false, uicontroler::CUIShowMessage::ELayoutType::Centre,
                                    picture->getWorldPosition() - engine::Vec2(kSkillNameShift, 0));
                    else if (phase != engine::TouchPhase::Moved)
                        toast->close();
                });
            }
        }
    }
    setRewardComPosition(root, day);
    if (!heroCard) { // a hero card shows no count: it is one hero
        const int units = item->kind == ItemKind::VipExp ? static_cast<int>(item->value) : 1;
        cell.setText("Word_1", fmt::format("X {}", record->reward.count * units));
    }
    const int vip = record->doublingVipLevel;
    cell.setShown({"UI_024_024", "Word_2"}, vip > 0);
    cell.setNumber("Word_2", vip);
    // The day in pictures: the word, then one or two digits.
    const bool twoDigits = day >= 10;
    const DayPlaces& places = heroCard ? kDayOnHeroCard : kDayOnItem;
    cell.setPicture("Day_0", "UI_024_010.pkm");
    cell.find<engine::Node>("Day_0")->setPositionX(twoDigits ? places.wordWithTens : places.word);
    cell.setPicture("Day_1", fmt::format("UI_024_{:03d}.pkm", twoDigits ? day / 10 : day % 10));
    cell.find<engine::Node>("Day_1")->setPositionX(twoDigits ? places.tens : places.units);
    cell.setPicture("Day_2", fmt::format("UI_024_{:03d}.pkm", day % 10));
    cell.find<engine::Node>("Day_2")->setPositionX(places.units);
    cell.setShown("Day_2", twoDigits);

    const auto setStatus = [&](EComStatus status) {
        manager::MyPicManager::loadFrameWithStatus(cell.find<engine::ImageView>("Frame_050"), kFrame,
                                                   kFrameOfStatus[static_cast<int>(status)]);
        cell.setShown("UI_000_058", status == EComStatus::Today);
    };
    const auto setGray = [&](bool grey) {
        for (const char* part : {"Frame_050", "UI_024_024", "ItemGrid"})
            cell.find<engine::Node>(part)->setColor(grey ? kGrey : kWhite);
        if (!heroCard)
            cell.find<engine::Node>("Word_1")->setColor(grey ? kGrey : kWhite);
        cell.find<engine::Node>("Word_2")->setColor(grey ? kVipGrey : kVipColour);
        cell.setShown("UI_000_058", grey);
        if (!head)
            return;
        head->setColor(grey ? kGrey : kWhite);
        for (const char* part : {"Word_6", "Word_7", "UI_013", "Skill_1", "Skill_2", "Skill_3", "Skill_4"})
            cell.find<engine::Node>(part)->setColor(grey ? kGrey : kWhite);
    };
    if (day < today_) {
        setStatus(EComStatus::Normal);
        setGray(true);
    } else if (day == today_ && !claimed_) {
        setStatus(EComStatus::Today);
        setGray(false);
    } else if (day == today_ && (doubleClaimed_ || vip == 0)) {
        setStatus(EComStatus::Today);
        setGray(true);
    } else if (day == today_) {
        setStatus(EComStatus::Today);
        setGray(false);
        setStatus(EComStatus::Double);
    } else {
        setGray(false);
        setStatus(EComStatus::Normal);
    }
}

void UIRewards::listTouchEvent()
{
    // Only the cells within the window are drawn while the calendar moves.
    const int month = handlers_.month();
    for (int day = 1; day <= built_; ++day) {
        engine::Node* cell = list_->getChildByName(cellName(day));
        if (!cell || !recordOf(month, day))
            continue;
        const engine::Vec2 corner = cell->getWorldPosition();
        cell->setVisible(list_->hitTest(corner) || list_->hitTest(corner + engine::Vec2(0, kCellHeight)));
    }
}

void UIRewards::UpdateInfo()
{
    countDays();
    for (int day = 1; day <= kDaysInCalendar; ++day)
        updateRewardCom(day);
}

void UIRewards::showDetail()
{
    auto* box = cuimessage::CUIMessageBox::getInstance();
    box->show(ToWordString(WordId(Word::RulesTitle)), ToWordString(WordId(Word::Rules)));
    box->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, ToWordString(WordId(Word::Ok)), "");
}

void UIRewards::touchCell(int day, engine::TouchPhase phase, const engine::Widget& touched)
{
    const auto* record = recordOf(handlers_.month(), day);
    if (!record)
        return;
    switch (phase) {
    case engine::TouchPhase::Began:
        timers().once("detail", kDetailSeconds,
                      [day, item = record->reward.item.get(), at = touched.getTouchBeganPosition()] {
                          uicontroler::CUIItemInfomation::getInstance()->openUI(
                              item, composeUIWord(WordId(Word::DayOfItem), day), at, true);
                      });
        break;
    case engine::TouchPhase::Moved:
        // A finger that wanders off is scrolling the calendar, not asking about the day.
        if (!CommonUtility::checkTwoPosCanClick(touched.getTouchBeganPosition(), touched.getTouchMovePosition(),
                                                kClickTolerance))
            timers().cancel("detail");
        break;
    case engine::TouchPhase::Cancelled:
        timers().cancel("detail");
        uicontroler::CUIItemInfomation::getInstance()->closeUI();
        break;
    case engine::TouchPhase::Ended:
        timers().cancel("detail");
        uicontroler::CUIItemInfomation::getInstance()->closeUI();
        selected_ = day;
        for (int each = 1; each <= kDaysInCalendar; ++each)
            updateRewardCom(each);
        if (claimed_ && doubleClaimed_)
            return;
        if (selected_ == today_)
            handlers_.claim();
        break;
    }
}
