#include "screens/hero/detail/HeroPopups.h"

#include "data/hero/HeroGrowth.h"
#include "data/tables/Tables.h"
#include "screens/item/detail/CUIItemDetail.h"
#include "screens/item/mix/CUIItemSearch.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeroCard.h"
#include "ui/widgets/UIItemCom.h"

namespace {

enum class Word { Needs = 370, StarTitle = 385, StarLine = 386 };
constexpr int kStepTitleWord = 358; // the steps' names follow it

} // namespace

class UIHeroInfo_StepList final : public View {
public:
    using Items = std::array<int, 6>;

    UIHeroInfo_StepList(std::function<void(int itemId)> tapped, std::function<void()> closed)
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

    void readTable(WordId title, std::string_view line, const Items& items)
    {
        setWord("Word_1", title);
        setText("Word_2", line);
        for (std::size_t i = 0; i < cells_.size(); ++i) {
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
    UIHeroInfo_StepList::Items items{};
    if (type_ == EDetailType::Step) {
        if (const auto* step = TABLES::HeroStep::find(TABLES::THeroStepType::idOf(heroId_, listLevel_)))
            std::ranges::copy(step->equipment, items.begin());
        view()->readTable(kStepTitleWord, ToWordString(kStepTitleWord + listLevel_) + " " + ToWordString(Word::Needs),
                          items);
        return;
    }
    if (const auto* stars = TABLES::HeroStar::find(heroId_); stars && listLevel_ < std::ssize(stars->costs))
        std::ranges::transform(stars->costs[listLevel_].items, items.begin(), &TABLES::ItemCost::item);
    view()->readTable(Word::StarTitle, ToWordString(Word::StarLine), items);
}

void CUIHeroInfo_StepList::touchEquipment(int itemId)
{
    if (type_ == EDetailType::Step)
        return CUIItemDetail::getInstance()->showItem(itemId);
    if (itemId != GetHeroSummonSoulStoneItemID(heroId_))
        return CUIItemDetail::getInstance()->showStarItem(itemId);
    CUIItemSearch::getInstance()->setHeroID(heroId_);
    CUIItemSearch::getInstance()->openUI(itemId, EUIFROMType::Plain);
}

bool CUIHeroCard::openUI(int heroId)
{
    heroId_ = heroId;
    return TABLES::Hero::find(heroId) && Screen::openUI();
}

engine::Node* CUIHeroCard::makeView()
{
    UIHeroCard* card = UIHeroCard::create(heroId_, [this] { closeUI(); });
    card->setBackGroundOpacity(255);
    return card;
}

void CUIHeroCard::reloadUIData()
{
    view()->resetHeroID(heroId_);
}

} // namespace uicontroler
