/*
 * Fills two popups from the data tables. The list popup remembers what it was opened for, and its
 * reload turns a hero's step or star entry into up to six item ids, which the view shows in its
 * cells. A tapped cell hands its item id back to the screen, which picks the screen to open next.
 * The card popup only passes its hero on to a card widget.
 */
#include "screens/hero/detail/HeroPopups.h"

#include "data/hero/HeroGrowth.h"
#include "data/tables/Tables.h"
#include "screens/item/Recipes.h"
#include "screens/item/detail/CUIItemDetail.h"
#include "screens/item/mix/CUIItemSearch.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeroCard.h"
#include "ui/widgets/UIItemCom.h"

#include <algorithm>
#include <optional>

namespace {

enum class Word { Needs = 370, StarTitle = 385, StarLine = 386 };
// Step 3, for example, is named by word 361.
constexpr int kStepTitleWord = 358; // the steps' names follow it
constexpr int kFirstNamedStep = 2, kLastNamedStep = 10;

} // namespace

class UIHeroInfo_StepList final : public View {
public:
    using Items = std::array<int, 6>;

    // The tap handlers are installed once and read the cell's tag when tapped, so they follow
    // whatever item readTable last put there.
    UIHeroInfo_StepList(const std::function<void(int itemId)>& tapped, std::function<void()> closed)
        : View("GUI/UI_HeroList/LVUpItemsList.ExportJson")
    {
        blockTouches();
        loadPictures({"UI_000_049", "Frame_100", "Frame_101"});
        onTap(button("Button_038"), std::move(closed));
        for (int grid = 1; UIItemCom * &cell : cells_) {
            cell = addAt(find(fmt::format("ItemGrid_{}", grid++)), UIItemCom::create(), {8, 8}, 2);
            onTap(cell, [cell, tapped] { tapped(cell->getTag()); });
        }
    }

    /// Without a line the one shown stays.
    void readTable(WordId title, const std::optional<std::string>& line, const Items& items)
    {
        setWord("Word_1", title);
        if (line)
            setText("Word_2", *line);
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            // Id 0 marks an empty cell: it is hidden and never passed to setByItemID.
            cells_[i]->setVisible(items[i] != 0);
            cells_[i]->setTag(items[i]);
            if (items[i] != 0)
                cells_[i]->setByItemID(items[i]);
        }
    }

private:
    std::array<UIItemCom*, 6> cells_{};
};

namespace uicontroler {

bool CUIHeroInfo_StepList::openUI(EDetailType type, int heroId, int stepOrStar)
{
    type_ = type;
    heroId_ = heroId;
    listLevel_ = stepOrStar;
    return Screen::openUI();
}

engine::Node* CUIHeroInfo_StepList::makeView()
{
    return engine::make<UIHeroInfo_StepList>([this](int itemId) { touchEquipment(itemId); }, [this] { closeUI(); });
}

void CUIHeroInfo_StepList::reloadUIData()
{
    if (heroId_ < 1)
        return;
    // The list ends at the first empty entry; the cells after it show nothing.
    UIHeroInfo_StepList::Items items{};
    // Copies ids until the first 0, the end of the entries or the sixth cell, so 5, 7, 0, 9 is
    // listed as 5, 7 and four empty cells. idOf lets steps, which hold bare ids, and stars, which
    // hold cost records, share the loop.
    const auto listed = [&items](const auto& entries, auto idOf) {
        for (std::size_t i = 0; i < items.size() && i < entries.size() && idOf(entries[i]) != 0; ++i)
            items[i] = idOf(entries[i]);
    };
    if (type_ == EDetailType::Step) {
        const auto* step = TABLES::HeroStep::find(TABLES::THeroStepType::idOf(heroId_, listLevel_));
        if (!step)
            return;
        listed(step->equipment, [](auto id) { return int{id}; });
        // Only steps 2 to 10 have a name.
        const bool named = listLevel_ >= kFirstNamedStep && listLevel_ <= kLastNamedStep;
        // Level 3 gives word 361, a space and word 370. Levels such as 1 or 11 pass no line.
        view()->readTable(
            kStepTitleWord,
            named ? std::optional(ToWordString(kStepTitleWord + listLevel_) + " " + ToWordString(Word::Needs))
                  : std::nullopt,
            items);
        return;
    }
    const auto* stars = TABLES::HeroStar::find(heroId_);
    // For a star, listLevel_ is a zero-based index into the costs, so 0 takes the first entry.
    // Outside the range the view is left as it was.
    if (!stars || listLevel_ < 0 || listLevel_ >= std::ssize(stars->costs))
        return;
    listed(stars->costs[listLevel_].items, [](const auto& cost) { return int{cost.item}; });
    view()->readTable(Word::StarTitle, ToWordString(Word::StarLine), items);
}

bool CUIHeroInfo_StepList::isCanMix(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    return item && namesAnyMaterial(*item);
}

// A step's piece opens its detail, and so does a star's item unless it is the hero's own soul
// stone, which opens the item search instead.
void CUIHeroInfo_StepList::touchEquipment(int itemId)
{
    CUIItemDetail* detail = CUIItemDetail::getInstance();
    detail->setUpdateEquipStatusEvent({}); // a piece of a later step is on no slot of the hero
    if (type_ == EDetailType::Step) {
        detail->openUI(itemId, isCanMix(itemId) ? EUIItemDetilType::Mixable : EUIItemDetilType::Plain);
        return;
    }
    if (!TABLES::Hero::find(heroId_))
        return;
    if (itemId != GetHeroSummonSoulStoneItemID(heroId_)) {
        detail->openUI(itemId, EUIItemDetilType::StarItem);
        return;
    }
    // The search shares one instance, so it is told the hero before it opens.
    CUIItemSearch::getInstance()->setHeroID(heroId_);
    CUIItemSearch::getInstance()->openUI(itemId, EUIFROMType::Plain);
}

bool CUIHeroCard::openUI(int heroId)
{
    // Set before the screen opens, because makeView builds the card from it.
    heroId_ = heroId;
    return TABLES::Hero::find(heroId) && Screen::openUI();
}

engine::Node* CUIHeroCard::makeView()
{
    UIHeroCard* card = UIHeroCard::create(heroId_, [this] { closeUI(); });
    // Fully opaque here, whereas the card set into the hero page has its background at 0.
    card->setBackGroundOpacity(255);
    return card;
}

void CUIHeroCard::reloadUIData()
{
    // Moves an existing card to the current hero without building a new one.
    view()->resetHeroID(heroId_);
}

} // namespace uicontroler
