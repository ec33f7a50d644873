/*
 * Shows a small panel about one item, sized to fit its text. `show` drives it: the view is opened,
 * the optional second text is set, the item's lines are filled in from the tables, and the panel
 * is placed last. Whatever can change the height ends in `rePermutate`, which lays the panel out
 * again from the current sizes.
 */
#include "ui/dialogs/CUIItemInfomation.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "session/GameObjs.h"
#include "ui/common/UICommon.h"
#include "ui/widgets/UIItemCom.h"

namespace {

using TABLES::ItemKind;

enum class Word { Level = 32, Owned = 109 };

constexpr float kGap = 25;
constexpr const char* kSecondText = "Word_4_0";
constexpr ItemKind kKeepsLines{30}; // takes the name and the cell, and keeps the lines of the item shown before

bool showsCount(ItemKind kind)
{
    using enum ItemKind;
    constexpr ItemKind kCounted[] = {Equipment,  Piece,     SoulStone, Sundry, HeroExp,      Scroll,
                                     Consumable, RuneStone, LuckyBag,  Token,  SummonTicket, ItemKind{24}};
    return std::ranges::count(kCounted, kind) > 0;
}

} // namespace

// The view gets the count through a function instead of asking the player itself, and calls it
// each time it fills in an item's lines.
UIItemInfomation::UIItemInfomation(std::function<int(int itemId)> countOf)
    : View("GUI/UI_ItemInfomation/ItemInfomation.ExportJson"), countOf_(std::move(countOf)), cell_(UIItemCom::create())
{
    root()->setTouchEnabled(true);
    find("HeadGrid")->addChild(cell_);
}

bool UIItemInfomation::setInfomationByItemID(int itemId)
{
    // An unknown id returns before anything is changed, and `show` then closes the panel.
    const auto* item = TABLES::Item::find(itemId);
    if (!item)
        return false;
    const ItemKind kind = item->kind;
    setWord("Word_1", item->nameWord);
    cell_->setByItemID(itemId);
    if (kind == kKeepsLines) {
        rePermutate();
        return true;
    }

    setShown("Word_2", kind == ItemKind::SoulStone || kind == ItemKind::HeroCard);
    // A soul stone of level 3 shows the level word followed by 3, a hero card just 3. For other
    // kinds the text is set too, but its line is hidden.
    setText("Word_2", (kind == ItemKind::SoulStone ? ToWordString(Word::Level) : "") + std::to_string(item->level));
    setShown({"Word_3", "UI_036_002"}, kind == ItemKind::ForSale);
    setNumber("Word_3", item->sellPrice);
    setShown("Word_5", showsCount(kind));
    setText("Word_5", ToWordString(Word::Owned) + std::to_string(countOf_(itemId)));
    setText("Word_4", kind == ItemKind::Equipment ? uicommon::UICommon::getEquipInfo(itemId)
                                                  : ToWordString(item->descriptionWord));
    rePermutate();
    return true;
}

void UIItemInfomation::setSubInfomationTextVisible(bool visible)
{
    setShown(kSecondText, visible);
    rePermutate();
}

void UIItemInfomation::setSubInfomationText(std::string_view text)
{
    setText(kSecondText, text);
    rePermutate();
}

// With a head of 100, a description of 40 and a visible second text of 20, the height is 100 + 40
// + 45 + 50 = 235. The head then goes to 235 - 12.5 - 100 = 122.5, the description to the same y,
// and the second text to 122.5 - 40 - 25 = 57.5. Hidden, the second text takes up neither its
// height nor its gap.
void UIItemInfomation::rePermutate()
{
    engine::Node* head = find("HeadGrid");
    engine::Node* second = find(kSecondText);
    const float headHeight = head->getContentSize().height * head->getScaleY();
    const float descriptionHeight = find("Word_4")->getContentSize().height;
    const float secondHeight = second->isVisible() ? kGap + second->getContentSize().height : 0;
    const engine::Size size(find("Frame_105")->getContentSize().width,
                            headHeight + descriptionHeight + secondHeight + 2 * kGap);
    find("Frame_105")->setContentSize(size);
    root()->setContentSize(size);
    setContentSize(size);

    const float headY = size.height - kGap / 2 - headHeight;
    // Taken before the loop, which moves the head itself. The lines beside it move by the same
    // amount and keep their offsets; a second call with unchanged sizes gives a rise of 0.
    const float rise = headY - head->getPositionY();
    for (const char* beside : {"HeadGrid", "Word_1", "Word_2", "Word_3", "Word_5"})
        find(beside)->setPositionY(find(beside)->getPositionY() + rise);
    find("Word_4")->setPositionY(headY);
    second->setPositionY(headY - descriptionHeight - kGap);
    // Placed after the loop, because it follows the price's new position, one text width to its
    // left.
    find("UI_036_002")
        ->setPosition(find("Word_3")->getPosition() - engine::Vec2(find("Word_3")->getContentSize().width, 0));
}

namespace uicontroler {

bool CUIItemInfomation::openUI()
{
    StandaloneCUI::openUI();
    return showView();
}

void CUIItemInfomation::show(int itemId, std::optional<std::string_view> secondText, engine::Vec2 point, bool clamp)
{
    if (!openUI())
        return;
    // No value hides the second line, whereas an empty string leaves it visible and taking up
    // space.
    setSubInfomationTextVisible(secondText.has_value());
    setSubInfomationText(secondText.value_or(""));
    // The position comes after the filling, since clamping needs the final size.
    if (view()->setInfomationByItemID(itemId))
        setShowPosition(point, clamp);
    else
        closeUI();
}

void CUIItemInfomation::hideUI(bool hide)
{
    if (hide)
        hideView();
    else
        openUI();
}

void CUIItemInfomation::setShowPosition(engine::Vec2 point, bool clamp)
{
    if (view())
        view()->setPosition(clamp ? uicommon::keptInCriticalArea(point, view()->getContentSize()) : point);
}

void CUIItemInfomation::setSubInfomationTextVisible(bool visible)
{
    if (view())
        view()->setSubInfomationTextVisible(visible);
}

void CUIItemInfomation::setSubInfomationText(std::string_view text)
{
    if (view())
        view()->setSubInfomationText(text);
}

// Passed to the view without an object, so it has to stay static.
int CUIItemInfomation::getItemCountByItemID(int itemId)
{
    return GameObjs::player().GetItemCount(itemId);
}

engine::Node* CUIItemInfomation::makeView()
{
    return engine::make<UIItemInfomation>(getItemCountByItemID);
}

} // namespace uicontroler
