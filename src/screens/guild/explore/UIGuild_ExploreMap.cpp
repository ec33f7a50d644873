#include "screens/guild/explore/UIGuild_ExploreMap.h"

#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemCom.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

enum class Word {
    StepWord = 358,
    ChooseHero = 60976,
    Start = 60977,
    Lowest = 60971,
    Cost = 60972,
    Recommended = 60973,
    Rewards = 60974,
};

constexpr int kHeroStep = 98;
const Color kOpenName{150, 255, 250};
const Color kClosedName{212, 212, 212};
const Color kChosenName{255, 255, 0};

} // namespace

UIGuild_ExploreMap::UIGuild_ExploreMap(Handlers handlers)
    : View("GUI/UI_Guild/Guild_ExploreMap.ExportJson"), handlers_(std::move(handlers))
{
    blockTouches();
    loadPictures({"Frame_070"});
    map_ = find<ScrollView>("ScrollView");
    onTap("ScrollView/UI_059_051", [this] { touchMap(); });
    frame_ = find<Widget>("HeroFrame");
    heroList_ = find<ScrollView>("HeroFrame/List");
    start_ = button("HeroFrame/FrameBtn_054");
    setCaptions({{"HeroFrame/Word_1", Word::ChooseHero}, {"HeroFrame/Word_2", Word::Start}});
    onTap("HeroFrame/FrameBtn_054", [this] { touchBtn(); });
    info_ = panel("Info");
    info_.setCaptions(
        {{"Word_1", Word::Recommended}, {"Word_2", Word::Rewards}, {"Word_3", Word::Lowest}, {"Word_4", Word::Cost}});
    setHeroFrameVisible(false);
}

UIGuild_ExploreMap::~UIGuild_ExploreMap() = default;

void UIGuild_ExploreMap::addPoint(int index)
{
    const auto* record = TABLES::ExplorePoint::at(index);
    if (!record)
        return;
    Panel node = Panel::load("GUI/UI_Guild/Guild_ExploreMap_com1.ExportJson");
    node.root()->setName("Point");
    node.root()->setPosition({static_cast<float>(record->place.x.get()), static_cast<float>(record->place.y.get())});
    node.setShown({"UI_059_052_1", "UI_059_052_2"}, false);
    node.setText("Word", ToWordString(WordId{record->nameWord.get()}));
    map_->getInnerContainer()->addChild(node.root(), 1);
    if (record->open != 0)
        node.onTap("UI_059_053", [this, index] { touchPoint(index); });
    points_.push_back(node);
    stopPoint(index);
}

void UIGuild_ExploreMap::startPoint(int index)
{
    if (index < 0 || index >= pointCount())
        return;
    Panel& node = points_[static_cast<std::size_t>(index)];
    node.setShown({"UI_059_052_1", "UI_059_052_2", "UI_059_055"}, true);
    node.setShown("UI_059_055", false);
    node.text("Word")->setColor(kChosenName);
    node.setPicture("UI_059_053", "UI_059_053_3.pkm");
}

void UIGuild_ExploreMap::stopPoint(int index)
{
    if (index < 0 || index >= pointCount())
        return;
    const bool open = TABLES::ExplorePoint::at(index)->open != 0;
    Panel& node = points_[static_cast<std::size_t>(index)];
    node.setShown({"UI_059_052_1", "UI_059_052_2"}, false);
    node.setShown("UI_059_055", open);
    node.text("Word")->setColor(open ? kOpenName : kClosedName);
    node.setPicture("UI_059_053", open ? "UI_059_053_2.pkm" : "UI_059_053_1.pkm");
}

void UIGuild_ExploreMap::stopAllPoint(int except)
{
    for (int i = 0; i < pointCount(); ++i)
        if (i != except)
            stopPoint(i);
}

bool UIGuild_ExploreMap::heroFrameShown() const
{
    return frame_->isVisible();
}

void UIGuild_ExploreMap::setHeroFrameVisible(bool shown)
{
    frame_->setVisible(shown);
    if (!shown)
        stopAllPoint(-1);
    setInfoPanelVisible(shown);
}

void UIGuild_ExploreMap::setInfoPanelVisible(bool shown)
{
    info_.root()->setVisible(shown);
}

void UIGuild_ExploreMap::setInfoPanelData(int index)
{
    const auto* record = TABLES::ExplorePoint::at(index);
    if (!record)
        return;
    info_.setText("Word_Step", ToWordString(WordId{static_cast<int>(Word::StepWord) + record->stepNeeded}));
    if (const auto* cost = TABLES::Item::find(record->costItem.get()))
        info_.setText("Word_Cost", ToWordString(WordId{cost->nameWord.get()}));
    for (int i = 0; i < 4; ++i) {
        auto* holder = info_.find<Node>(fmt::format("HeadGrid_{}", i + 1));
        holder->removeAllChildren();
        const int heroId = record->recommendedHeroes[static_cast<std::size_t>(i)].get();
        if (heroId != 0) {
            auto* head = UIHeadComEX::create(holder, EUIHeadComScaleKind::Unbuilt, 8);
            head->setScale(0.5f);
            head->setHeadAndStepLvByHeroID(heroId, 0, 0);
        }
        auto* reward = info_.find<Node>(fmt::format("ItemGrid_{}", i + 1));
        reward->removeAllChildren();
        const int itemId = record->rewardItems[static_cast<std::size_t>(i)].get();
        if (itemId != 0) {
            UIItemCom* cell = UIItemCom::create();
            cell->setByItemID(itemId);
            cell->setShowInfomation(true);
            cell->setScale(0.5f);
            reward->addChild(cell);
        }
    }
}

void UIGuild_ExploreMap::setHeroHeadCom(const std::vector<Choice>& heroes)
{
    setGrey("HeroFrame/FrameBtn_054", true);
    start_->setTouchEnabled(false);
    heroList_->getInnerContainer()->removeAllChildren();
    heroes_ = heroes;
    hero_ = 0;
    const float width = std::max<float>(static_cast<float>(kHeroStep * heroCount() + 10), 600);
    heroList_->setInnerContainerSize({width, 104});
    for (int i = 0; i < heroCount(); ++i) {
        const Choice& choice = heroes_[static_cast<std::size_t>(i)];
        Panel cell = Panel::load("GUI/UI_Guild/Guild_ExploreMap_com2.ExportJson");
        cell.root()->setPosition({static_cast<float>(kHeroStep * i + 5), 5});
        cell.root()->setName(fmt::format("hero_{}", i));
        cell.setShown("Frame_026", false);
        auto* head = UIHeadComEX::create(cell.find<Node>("HeadGrid"), EUIHeadComScaleKind::Unbuilt, 2);
        head->setScale(0.7f);
        head->setHeadAndStepLvByHeroID(choice.heroId, choice.step, choice.star);
        heroList_->getInnerContainer()->addChild(cell.root());
        if (choice.taken) {
            cell.setGrey("HeadGrid", true);
            continue;
        }
        const int heroId = choice.heroId;
        cell.onTap("HeadGrid", [this, heroId] { touchHeadCom(heroId); });
    }
}

void UIGuild_ExploreMap::touchPoint(int index)
{
    point_ = index;
    stopAllPoint(index);
    startPoint(index);
    frame_->setVisible(true);
    setInfoPanelVisible(true);
    if (handlers_.point)
        handlers_.point(index);
    setInfoPanelData(index);
}

void UIGuild_ExploreMap::touchMap()
{
    if (!frame_->isVisible())
        return;
    point_ = -1;
    setHeroFrameVisible(false);
}

void UIGuild_ExploreMap::touchHeadCom(int heroId)
{
    setGrey("HeroFrame/FrameBtn_054", false);
    start_->setTouchEnabled(true);
    hero_ = heroId;
    for (int i = 0; i < heroCount(); ++i) {
        auto* cell = heroList_->getInnerContainer()->getChildByName(fmt::format("hero_{}", i));
        if (!cell)
            continue;
        Panel(dynamic_cast<Widget*>(cell)).setShown("Frame_026", heroes_[static_cast<std::size_t>(i)].heroId == heroId);
    }
}

void UIGuild_ExploreMap::touchBtn()
{
    if (handlers_.start)
        handlers_.start(point_, hero_);
}
