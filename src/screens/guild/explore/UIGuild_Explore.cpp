#include "screens/guild/explore/UIGuild_Explore.h"

#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "data/time/GameTime.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "ui/text/TextFitting.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using Index = UIGuild_Explore::EGuildExplorePageIndex;
using State = GuildExploreData::State;

namespace {

enum class Word {
    Day = 38,
    DaysLeft = 255,
    SlotName = 60952,
    ExtraSlotName = 60863,
    TeamsPage = 60950,
    FinishedPage = 60951,
    ExtraSlots = 60962,
    FreeSlot = 60970,
    Leader = 60968,
    Exploring = 60978,
    Collect = 60979,
    Finished = 60992,
};

constexpr int kSeats = 7;
constexpr int kSeatStep = 77;
constexpr int kHeaderHeight = 70;
constexpr std::int64_t kCollectSeconds = 2592000;
const Color kChosenCaption{255, 213, 144};
const Color kOtherCaption{170, 170, 170};

bool isExtra(int slot)
{
    return slot >= GuildExploreData::kFirstExtraSlot;
}

std::string digit(int number)
{
    return fmt::format("UI_000_107_{}.pkm", number);
}

} // namespace

int UIGuild_Explore::cardHeight(State state)
{
    switch (state) {
    case State::Free: return 150;
    case State::Exploring: return 320;
    case State::Finished: return 400;
    }
    return 0;
}

int UIGuild_Explore::shownNumber(int slot)
{
    return isExtra(slot) ? slot - 99 : slot + 1;
}

int UIGuild_Explore::daysLeft(std::int64_t endTime, std::int64_t now)
{
    return static_cast<int>(std::max<std::int64_t>(endTime + kCollectSeconds - now, 0) / 86400);
}

float UIGuild_Explore::progress(std::int64_t endTime, std::int64_t now, int minutes)
{
    if (minutes <= 0)
        return 100;
    const float percent = (1.f - static_cast<float>(endTime - now) / static_cast<float>(minutes * 60)) * 100.f;
    return std::clamp(percent, 0.f, 100.f);
}

UIGuild_Explore::UIGuild_Explore(i64 playerId, Handlers handlers)
    : View("GUI/UI_Guild/Guild_Explore.ExportJson"), playerId_(playerId), handlers_(std::move(handlers))
{
    blockTouches();
    loadPictures({"UI_000_049", "Frame_071", "UI_000_045"});
    info_ = button("Button_055");
    info_->setLocalZOrder(2000);
    onTap("Button_055", [this] {
        if (handlers_.info)
            handlers_.info();
    });
    for (int k = 0; k < 2; ++k) {
        Page& p = pages_[static_cast<std::size_t>(k)];
        p.button = button(fmt::format("PageBtn_001_{}", k + 1));
        p.caption = text(fmt::format("Word_{}", k + 1));
        p.list = find<ScrollView>(fmt::format("ScrollView_{}", k + 1));
        onTap(fmt::format("PageBtn_001_{}", k + 1), [this, k] { openPageByIndex(static_cast<Index>(k)); });
    }
    setCaptions({{"Word_1", Word::TeamsPage}, {"Word_2", Word::FinishedPage}});
    marker_ = image("UI_000_045");
    tip_ = panel("Tip");
    tip_.root()->setVisible(false);
    openPageByIndex(Index::Teams);
}

UIGuild_Explore::~UIGuild_Explore()
{
    unscheduleUpdate();
}

void UIGuild_Explore::startUpdate()
{
    scheduleUpdate();
}

void UIGuild_Explore::openPageByIndex(Index index)
{
    if (index == Index::None) {
        for (Page& p : pages_)
            p.list->setVisible(false);
        info_->setVisible(false);
        return;
    }
    page_ = index;
    for (int k = 0; k < 2; ++k) {
        Page& p = pages_[static_cast<std::size_t>(k)];
        const bool chosen = k == static_cast<int>(index);
        p.button->loadTextures(chosen ? "PageBtn_001_2.pkm" : "PageBtn_001_1.pkm", "PageBtn_001_2.pkm",
                               "PageBtn_001_1.pkm", PictureSource::Sheet);
        p.caption->setColor(chosen ? kChosenCaption : kOtherCaption);
        p.list->setVisible(chosen);
    }
    info_->setVisible(index == Index::Teams);
}

void UIGuild_Explore::clearVecByIndex(Index index)
{
    Page& p = page(index);
    p.records.clear();
    p.built = 0;
    if (index == Index::Finished)
        marker_->setVisible(false);
}

void UIGuild_Explore::addIcon(Index index, const std::vector<GuildExploreData>& records)
{
    Page& p = page(index);
    p.records.insert(p.records.end(), records.begin(), records.end());
    while (p.cards.size() > p.records.size())
        deleteIcon(index, static_cast<int>(p.cards.size()) - 1);
    openPageByIndex(Index::None);
    if (index == Index::Finished && !records.empty())
        marker_->setVisible(true);
    if (!building_) {
        building_ = true;
        queueTask(this, [this] { setIcon(); });
    }
}

int UIGuild_Explore::isAddIconCompleted() const
{
    if (page(Index::Teams).built < static_cast<int>(page(Index::Teams).records.size()))
        return 0;
    if (page(Index::Finished).built < static_cast<int>(page(Index::Finished).records.size()))
        return 1;
    return -1;
}

int UIGuild_Explore::cardCount(Index index) const
{
    return static_cast<int>(page(index).cards.size());
}

Widget* UIGuild_Explore::card(Index index, int i) const
{
    const Page& p = page(index);
    return i >= 0 && i < static_cast<int>(p.cards.size()) ? p.cards[static_cast<std::size_t>(i)].root() : nullptr;
}

void UIGuild_Explore::setIcon()
{
    const int pending = isAddIconCompleted();
    if (pending < 0) {
        building_ = false;
        modifyIcon();
        addLine();
        openPageByIndex(Index::Teams);
        return;
    }
    const auto index = static_cast<Index>(pending);
    Page& p = page(index);
    if (static_cast<int>(p.cards.size()) <= p.built) {
        Panel made = Panel::load("GUI/UI_Guild/Guild_Explore_com1.ExportJson");
        made.root()->setName("Card");
        p.list->getInnerContainer()->addChild(made.root());
        p.cards.push_back(made);
    }
    setData(index, p.built);
    ++p.built;
    queueTask(this, [this] { setIcon(); });
}

void UIGuild_Explore::deleteIcon(Index index, int i)
{
    Page& p = page(index);
    if (i < 0 || i >= static_cast<int>(p.cards.size()))
        return;
    p.cards[static_cast<std::size_t>(i)].root()->removeFromParent();
    p.cards.erase(p.cards.begin() + i);
}

void UIGuild_Explore::setData(Index index, int i)
{
    Page& p = page(index);
    const GuildExploreData& record = p.records[static_cast<std::size_t>(i)];
    Panel& c = p.cards[static_cast<std::size_t>(i)];
    Widget* root = c.root();
    root->setLocalZOrder((static_cast<int>(p.records.size()) - i) * 100);
    const bool extra = isExtra(record.slot);
    const bool free = record.state == State::Free;
    const bool finished = record.state == State::Finished;
    const float n = finished ? 80.f : 0.f;
    const float height = static_cast<float>(cardHeight(record.state));
    root->setContentSize({590, height});

    c.setPicture("Frame_050_1", extra ? "Frame_050_13.pkm" : "Frame_050_1.pkm");
    c.setPicture("Frame_103_1", extra ? "Frame_116.pkm" : "Frame_103.pkm");
    c.find<Node>("Frame_103_1")->setColor(extra ? Color{255, 255, 255} : Color{255, 220, 150});
    c.find<Node>("Frame_050_1")->setContentSize({590, height});
    c.find<Node>("Frame_050_1")->setPosition({0, height - 1});
    c.find<Node>("Frame_113")->setPosition({23, height - 8});
    c.find<Node>("UI_059_054")->setPosition({31, height - 30});

    const int number = shownNumber(record.slot);
    auto* ones = c.image("UI_000_107_1");
    auto* tens = c.image("UI_000_107_2");
    setPicture(ones, digit(number % 10));
    setPicture(tens, digit(number / 10));
    const bool twoDigits = number >= 10;
    ones->setPosition({twoDigits ? 39.f : 31.f, height - 30});
    ones->setScale(twoDigits ? 0.95f : 1.f);
    tens->setPosition({24, height - 30});
    tens->setVisible(twoDigits);

    const int slotWord =
        extra ? static_cast<int>(Word::ExtraSlotName) + record.slot : static_cast<int>(Word::SlotName) + record.slot;
    c.setText("Word_1", ToWordString(WordId{slotWord}));
    c.find<Node>("Word_1")->setPosition({64, height - 27});
    const auto* point = TABLES::ExplorePoint::find(record.pointId);
    auto* action = c.button("FrameBtn_054");
    if (free) {
        c.find<Node>("Frame_103_1")->setPosition({24, 88});
        c.find<Node>("Frame_103_1")->setContentSize({335, 60});
        c.setWord("Word_2", Word::FreeSlot);
        c.find<Node>("Word_2")->setPosition({44, 58});
        action->setPosition({466, 57});
        action->setScale(0.7f);
        const int slot = record.slot;
        c.onTap("FrameBtn_054", [this, slot] {
            if (handlers_.createTeam)
                handlers_.createTeam(slot);
        });
        c.setShown("Frame_103_2", extra);
        c.setShown({"Word_3", "UI_036_001"}, extra);
        c.find<Node>("UI_000_156")->setPosition({extra ? 514.f : 466.f, 57});
        if (extra) {
            c.setPicture("Frame_103_2", "Frame_037_2.pkm");
            c.find<Node>("Frame_103_2")->setColor({26, 62, 74});
            c.find<Node>("Frame_103_2")->setContentSize({130, 60});
            c.find<Node>("Frame_103_2")->setAnchorPoint({0.5f, 0.5f});
            c.find<Node>("Frame_103_2")->setScale(0.7f);
            c.find<Node>("Frame_103_2")->setPosition({438, 58});
            c.find<Node>("Word_3")->setAnchorPoint({1, 0.5f});
            c.find<Node>("Word_3")->setPosition({472, 57});
            c.find<Node>("Word_3")->setColor({255, 255, 255});
            const auto exploring = std::ranges::count_if(p.records, [](const GuildExploreData& team) {
                return isExtra(team.slot) && team.state == State::Exploring;
            });
            const auto* price = TABLES::ExploreEX::at(exploring);
            c.setText("Word_3", price ? std::to_string(price->crystalPrice.get()) : std::string("Error"));
            c.find<Node>("UI_036_001")->setPosition({414, 57});
        }
    } else {
        c.find<Node>("Frame_103_1")->setPosition({25, n + 259});
        c.find<Node>("Frame_103_1")->setContentSize({540, 110});
        c.setPicture("Frame_103_2", "Frame_103.pkm");
        c.find<Node>("Frame_103_2")->setColor(extra ? Color{97, 55, 31} : Color{79, 64, 45});
        c.find<Node>("Frame_103_2")->setContentSize({540, 120});
        c.find<Node>("Frame_103_2")->setAnchorPoint({0, 1});
        c.find<Node>("Frame_103_2")->setScale(1);
        c.find<Node>("Frame_103_2")->setPosition({25, n + 146});
        c.setShown("Frame_103_2", true);
        c.find<Node>("Bar_013_00")->setPosition({293, n + 179});
        c.find<Node>("Bar_013_01")->setPosition({293, n + 179});
        c.find<Node>("Word_4")->setPosition({288, n + 179});
        action->setPosition({452, 62});
        action->setScale(0.9f);
        c.onTap("FrameBtn_054", [this, i] {
            const Page& finishedPage = page(Index::Finished);
            if (i < static_cast<int>(finishedPage.records.size()) && handlers_.getReward)
                handlers_.getReward(finishedPage.records[static_cast<std::size_t>(i)]);
        });
        c.setWord("Word_5", Word::Collect);
        c.find<Node>("Word_5")->setPosition({452, 62});
        c.setShown("UI_036_001", false);
        c.setText("Word_2", composeUIWord(Word::Leader, record.seats[0].name.view()));
        c.find<Node>("Word_2")->setPosition({45, n + 237});
        c.setShown("Word_3", true);
        c.find<Node>("Word_3")->setAnchorPoint({0, 0.5f});
        c.find<Node>("Word_3")->setPosition({45, n + 210});
        c.find<Node>("Word_3")->setColor({0, 0, 0});
        if (point)
            c.setText("Word_3", composeUIWord(finished ? Word::Finished : Word::Exploring,
                                              ToWordString(WordId{point->nameWord.get()})));
        c.setText("Word_6", ToWordString(Word::DaysLeft) +
                                std::to_string(daysLeft(record.endTime, GetServerGameTimeT())) + " " +
                                ToWordString(Word::Day));
        c.find<Node>("Word_6")->setPosition({45, 62});
    }
    for (int s = 0; s < kSeats; ++s) {
        const GuildExploreSeat& seat = record.seats[static_cast<std::size_t>(s)];
        const float x = static_cast<float>(kSeatStep * (6 - s) + 25);
        const bool filled = seat.playerId != 0;
        auto* seatPicture = c.image(fmt::format("UI_000_056_{}", s + 1));
        seatPicture->setPosition({x, n + 54});
        c.onTap(fmt::format("UI_000_056_{}", s + 1), [this, i] {
            const Page& teams = page(Index::Teams);
            if (i < static_cast<int>(teams.records.size()) && handlers_.joinTeam)
                handlers_.joinTeam(teams.records[static_cast<std::size_t>(i)]);
        });
        seatPicture->setVisible(record.state == State::Exploring && !filled);
        auto* name = c.text(fmt::format("Name_{}", s + 1));
        name->setPosition({x + 38, n + 45});
        autoCutOffWord(name, seat.name.view(), 50);
        name->setVisible(!free && filled);
        auto* holder = c.find<Node>(fmt::format("HeadGrid_{}", s + 1));
        holder->removeAllChildren();
        holder->setPosition({x, n + 54});
        holder->setVisible(!free && filled);
        if (!free && filled) {
            auto* head = UIHeadComEX::create(holder, EUIHeadComScaleKind::Unbuilt, 20);
            head->setScale(0.55f);
            head->setHeadAndStepLvByHeroID(seat.heroId, seat.step, seat.star);
            const std::string seatName(seat.name.view());
            c.onTouchPhase(fmt::format("HeadGrid_{}", s + 1),
                           [this, seatName](TouchPhase phase) { touchHeadCom(phase, seatName); });
        }
    }
    c.setShown({"Bar_013_00", "Bar_013_01", "Word_4"}, !free);
    c.setShown("FrameBtn_054", record.state != State::Exploring);
    c.setShown("UI_000_156", free);
    c.setShown({"Word_5", "Word_6"}, finished);
}

void UIGuild_Explore::modifyIcon()
{
    for (Page& p : pages_) {
        float sum = 0;
        for (int i = static_cast<int>(p.records.size()) - 1; i >= 0; --i) {
            p.cards[static_cast<std::size_t>(i)].root()->setPosition({0, sum});
            sum += static_cast<float>(cardHeight(p.records[static_cast<std::size_t>(i)].state));
        }
        const Size size = p.list->getContentSize();
        if (sum > size.height) {
            p.list->setInnerContainerSize({size.width, sum});
            continue;
        }
        p.list->setInnerContainerSize(size);
        for (Panel& c : p.cards)
            c.root()->setPosition(c.root()->getPosition() + Vec2{0, size.height - sum});
    }
}

void UIGuild_Explore::addLine()
{
    Page& p = page(Index::Teams);
    float h = 0;
    bool anyExtra = false;
    for (const GuildExploreData& record : p.records)
        if (isExtra(record.slot)) {
            h += static_cast<float>(cardHeight(record.state));
            anyExtra = true;
        }
    if (!anyExtra)
        return;
    if (!header_.root()) {
        header_ = Panel::load("GUI/UI_Guild/Guild_Explore_com2.ExportJson");
        header_.setWord("Word", Word::ExtraSlots);
        p.list->getInnerContainer()->addChild(header_.root());
    }
    if (header_.root()->getParent() != p.list->getInnerContainer())
        p.list->getInnerContainer()->addChild(header_.root());
    header_.root()->setPosition({0, h});
    const Size inner = p.list->getInnerContainerSize();
    p.list->setInnerContainerSize({inner.width, inner.height + kHeaderHeight});
    for (std::size_t i = 0; i < p.records.size(); ++i)
        if (!isExtra(p.records[i].slot))
            p.cards[i].root()->setPosition(p.cards[i].root()->getPosition() + Vec2{0, kHeaderHeight});
}

void UIGuild_Explore::update(float)
{
    const std::int64_t now = GetServerGameTimeT();
    for (Page& p : pages_) {
        for (int i = 0; i < p.built && i < static_cast<int>(p.cards.size()); ++i) {
            const GuildExploreData& record = p.records[static_cast<std::size_t>(i)];
            Panel& c = p.cards[static_cast<std::size_t>(i)];
            if (record.state == State::Finished) {
                c.find<LoadingBar>("Bar_013_01")->setPercent(100);
                c.setText("Word_4", "100%");
                continue;
            }
            if (record.state != State::Exploring)
                continue;
            const auto* point = TABLES::ExplorePoint::find(record.pointId);
            const float percent = progress(record.endTime, now, point ? point->minutes.get() : 0);
            c.find<LoadingBar>("Bar_013_01")->setPercent(percent);
            c.setText("Word_4", fmt::format("{}%", static_cast<int>(percent)));
            if (percent >= 100 && handlers_.completed) {
                handlers_.completed();
                break;
            }
        }
    }
}

void UIGuild_Explore::touchHeadCom(TouchPhase phase, const std::string& name)
{
    if (phase == TouchPhase::Began) {
        tip_.setText("Word", name);
        auto* frame = tip_.find<Node>("Frame_105");
        const float height = std::max(tip_.text("Word")->getContentSize().height + 40, 60.f);
        frame->setContentSize({frame->getContentSize().width, height});
        tip_.root()->setVisible(true);
    } else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        tip_.root()->setVisible(false);
    }
}
