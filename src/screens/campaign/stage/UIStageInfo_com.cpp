/*
 * Fills one card layout with the words and picture of an item, a hero or an NPC found by id in the
 * tables. The constructor builds a head cell and an item cell, both hidden; filling the card shows
 * one and hides the other, so a card can change its subject through setCom(). Placing is a
 * separate step that measures the card in world coordinates and adds the move from
 * shiftOntoScreen().
 */
#include "screens/campaign/stage/UIStageInfo_com.h"

#include "data/tables/Tables.h"
#include "engine/scene/Viewport.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemComEX.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLevelWord = 32;
constexpr float kCellScale = 0.7f;

/// What follows the "+" behind a name, by step.
constexpr std::array kStepBonus{0, 0, 1, 0, 1, 2, 0, 1, 2, 3};

std::string levelLine(int level)
{
    return ToWordString(kLevelWord) + to_string(level);
}

// Each value is 1 shifted left by the corner's index in cornersOf(), so the two orders must change
// together. Going round the box, two indices on (modulo 4) is the corner diagonally across.
enum Corner : unsigned { BottomLeft = 1, TopLeft = 2, TopRight = 4, BottomRight = 8 };

/// In the order of `Corner`.
std::array<Vec2, 4> cornersOf(const Rect& box)
{
    return {box.origin, {box.left(), box.top()}, {box.right(), box.top()}, {box.right(), box.bottom()}};
}

} // namespace

UIStageInfo_com* UIStageInfo_com::create(int id, EShowInfoType kind, BossTest isBoss)
{
    auto* card = make<UIStageInfo_com>(std::move(isBoss));
    card->setCom(kind, id);
    return card;
}

UIStageInfo_com::UIStageInfo_com(BossTest isBoss)
    : View("GUI/UI_StageInfo/HeroInfo.ExportJson", Reading::Fresh), isBoss_(std::move(isBoss)),
      head_(UIHeadComEX::create(root(), EUIHeadComScaleKind::Unbuilt, 2)),
      item_(UIItemComEX::create(root(), EUIItemScaleKind::Unbuilt, 2))
{
    setAnchorPoint({0.5f, 0.5f});
    blockTouches();
    loadPictures({"Frame_105"});
    head_->setScaleEX(kCellScale);
    head_->setPositionEX({4, 45});
    head_->setVisibleEX(false);
    item_->setScaleEX(kCellScale);
    item_->setPositionEX({8, 46});
    item_->setVisibleEX(false);
}

void UIStageInfo_com::setCom(EShowInfoType kind, int id)
{
    switch (kind) {
    case EShowInfoType::Npc: return showNpc(id);
    case EShowInfoType::Item: return showItem(id);
    case EShowInfoType::Hero: return showHero(id);
    }
}

void UIStageInfo_com::showItem(int id)
{
    const auto* item = TABLES::Item::find(id);
    if (!item)
        return;
    setWord("Word_1", item->nameWord);
    setText("Word_2", levelLine(item->level));
    setText("Word_3", fmt::format("${}", item->sellPrice.get()));
    setShown("Word_3", true);
    if (item->kind == TABLES::ItemKind::Equipment)
        setItemProb(*item);
    else
        setWord("Word_4", item->descriptionWord);
    item_->setByItemID(id);
    item_->setBtnAndWordVisible(false, false);
    item_->setVisibleEX(true);
    head_->setVisibleEX(false);
}

void UIStageInfo_com::setItemProb(const TABLES::TItemType& item)
{
    std::string lines;
    for (int line = 0; line < TABLES::kAttributeCount; ++line) {
        // The same position picks both the name and the value, so the two stay paired when
        // swapped. A bonus of zero or less gets no line.
        const int position = line == 1 ? 2 : line == 2 ? 1 : line; // agility is listed before intellect
        if (const int value = item.bonus.attribute(position); value > 0)
            lines += fmt::format("{}+{}\n", ToWordString(TABLES::kFirstAttributeWord + position), value);
    }
    setText("Word_4", lines);
}

void UIStageInfo_com::showHero(int id)
{
    const auto* hero = TABLES::Hero::find(id);
    if (!hero)
        return;
    setWord("Word_1", hero->nameWord);
    showUnit(id, hero->descriptionWord, hero->majorResist);
    head_->setHeadAndStepLvByID(EHeadComType::Hero, id, 1, 0);
}

void UIStageInfo_com::showNpc(int id)
{
    const auto* npc = TABLES::NPC::find(id);
    if (!npc)
        return;
    // Steps count from 1 and the table from 0: step 6 reads entry 5 and gives "+2", while step 4
    // reads a 0 and leaves the name bare. A step outside 1 to 10 counts as no bonus.
    const int bonus = npc->step >= 1 && npc->step <= kStepBonus.size() ? kStepBonus[npc->step - 1] : 0;
    setText("Word_1", ToWordString(npc->nameWord) + (bonus > 0 ? fmt::format("+{}", bonus) : ""));
    setText("Word_2", levelLine(npc->level));
    showUnit(id, npc->descriptionWord, npc->majorResist);
    head_->setHeadAndStepLvByID(EHeadComType::Npc, id, npc->step, 0);
}

void UIStageInfo_com::showUnit(int id, WordId description, int element)
{
    // showItem() writes a price into this same field, so the caption read from the layout at
    // construction is put back here. An empty isBoss_ hides it and is not called, as that would
    // throw.
    setText("Word_3", bossCaption_);
    setShown("Word_3", isBoss_ && isBoss_(id));
    setWord("Word_4", description);
    head_->setProperty(element);
    head_->setVisibleEX(true);
    item_->setVisibleEX(false);
}

void UIStageInfo_com::setPositionWithAutoAdjust(Vec2 point)
{
    setPosition(point);
    // Must follow the first setPosition(), on which the world position depends. The anchor is the
    // middle, so half the size is taken off to reach the bottom-left corner.
    const Rect box(getWorldPosition() - getContentSize().centre(), getContentSize());
    setPosition(point + shiftOntoScreen(box, viewport().visibleSize()));
}

Vec2 UIStageInfo_com::shiftOntoScreen(const Rect& box, Size screenSize)
{
    const Rect screen({0, 0}, screenSize);
    const auto corners = cornersOf(box);
    auto gaps = cornersOf(screen); // from each corner of the box to the same corner of the screen
    for (std::size_t corner = 0; corner < gaps.size(); ++corner)
        gaps[corner] -= corners[corner];

    // What is pushed in lies opposite the corners that are inside; with none inside, it is what is nearest its place.
    unsigned opposite = 0;
    unsigned nearest = 0;
    const float least = length(std::ranges::min(gaps, {}, length));
    for (std::size_t corner = 0; corner < gaps.size(); ++corner) {
        // Take a 640 by 1136 screen and a 300 by 200 box at (500, 400): both left corners are
        // inside, which marks TopRight and BottomRight, and the move is {640 - 800, 0}, or 160 to
        // the left. With all four corners inside, all four bits are set and the default moves
        // nothing.
        opposite |= screen.contains(corners[corner]) ? 1u << (corner + 2) % 4 : 0;
        nearest |= length(gaps[corner]) == least ? 1u << corner : 0;
    }
    switch (opposite != 0 ? opposite : nearest) {
    case BottomLeft: return gaps[0];
    case TopLeft: return gaps[1];
    case TopRight: return gaps[2];
    case BottomRight: return gaps[3];
    case BottomLeft | TopLeft: return {gaps[0].x, 0};
    case TopLeft | TopRight: return {0, gaps[1].y};
    case TopRight | BottomRight: return {gaps[2].x, 0};
    case BottomRight | BottomLeft: return {0, gaps[3].y};
    default: return {0, 0};
    }
}
