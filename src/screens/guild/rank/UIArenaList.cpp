/*
 * Builds a scrolling column of arena cells once, in the constructor, from functions the caller
 * supplies. setCom creates a cell for each arena and keeps it in cells_, through which updateCom
 * later renews the names alone. A tap on a cell's frame calls the caller's select with the arena's
 * number. A function that is not set is tolerated: the list stays empty, names are blank, no cell
 * is marked or the tap does nothing.
 */
#include "screens/guild/rank/UIArenaList.h"

#include "screens/guild/rank/RankNames.h"
#include "ui/resources/MyPicManager.h"

using namespace engine;

namespace {

enum class Word { Title = 44547, Arena = 44501, Mine = 44548 };

constexpr float kListWidth = 560;
constexpr float kLeastHeight = 664;
constexpr float kCellHeight = 172;
constexpr int kCellZ = 1000;
constexpr int kRowFrame = 50;

} // namespace

UIArenaList::UIArenaList(std::function<void()> onClose, uicontroler::CUIArenaList::Sources sources)
    : View("GUI/UI_Rank/ArenaList.ExportJson"), sources_(std::move(sources)), list_(find<ScrollView>("ScrollView"))
{
    blockTouches();
    list_->setVisible(true);
    list_->setTouchEnabled(true);
    list_->setClippingEnabled(true);
    loadPictures({"UI_000_049"});
    setPicture("Frame_039", "Frame_100.pkm");
    onTap(button("Button_038"), std::move(onClose));
    setWord("Word", Word::Title);
    setCom();
}

bool UIArenaList::isSameArena(int arena) const
{
    return sources_.current && sources_.current() == arena;
}

void UIArenaList::setCom()
{
    if (!sources_.count)
        return;
    const int count = sources_.count();
    // Cells are stacked from the top down, with y starting at the container's height: three arenas
    // need only 516, so 664 is used and the cells sit at 492, 320 and 148; five take 860 and the
    // last sits at 0.
    float y = std::max(kLeastHeight, static_cast<float>(count) * kCellHeight);
    list_->setInnerContainerSize({kListWidth, y});
    for (int arena = 1; arena <= count; ++arena) {
        auto* cell = make<UIArenaList_com>(arena, sources_.nameOf ? sources_.nameOf(arena) : std::string(),
                                           isSameArena(arena), sources_.select);
        y -= kCellHeight;
        cell->setPosition({0, y});
        list_->addChild(cell, kCellZ);
        cells_.push_back(cell);
    }
}

void UIArenaList::updateCom()
{
    if (!sources_.count)
        return;
    // No cells are added here, so a count that has grown since setCom is held to the cells there
    // are.
    const int count = std::min<int>(sources_.count(), static_cast<int>(cells_.size()));
    for (int arena = 1; arena <= count; ++arena)
        cells_[arena - 1]->setName(sources_.nameOf ? sources_.nameOf(arena) : std::string());
}

UIArenaList_com::UIArenaList_com(int arena, std::string_view name, bool belongs, std::function<void(int)> select)
    : View("GUI/UI_Rank/ArenaList_com.ExportJson"), select_(std::move(select))
{
    root()->setTouchEnabled(true);
    auto* frame = find<ImageView>("Frame_050");
    manager::MyPicManager::loadFrameWithStatus(frame, kRowFrame, 1);
    lookLikeRankName(text("Word_1"));
    // arena_ is read at the tap, so select gets the number that setArenaID set last.
    onTap(frame, [this] {
        if (select_)
            select_(arena_);
    });
    loadPictures({"Frame_037_1", "UI_052_008"});
    setWord("Word_3", Word::Mine);
    setArenaID(arena);
    setName(name);
    setBelongs(belongs);
}

void UIArenaList_com::setArenaID(int arena)
{
    arena_ = arena;
    setText("Word_2", ToWordString(Word::Arena) + " " + to_string(arena));
}

void UIArenaList_com::setName(std::string_view name)
{
    setText("Word_1", shownRankName(name));
}

void UIArenaList_com::setBelongs(bool belongs)
{
    setShown("Word_3", belongs);
}

engine::Size UIArenaList_com::getComContentSize() const
{
    return root()->getContentSize();
}

void UIArenaList_com::setComTouchEnable(bool enable)
{
    // The frame, not the root, carries the tap handler, so its touch state decides whether the
    // arena can be chosen.
    find("Frame_050")->setTouchEnabled(enable);
}
