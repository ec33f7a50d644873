/*
 * Runs the feeding view of one piece: item cells are picked into a selection, and each change
 * recomputes cost, bar, level name and ability lines. The constructor wires the widgets and ends
 * in InitBagScrollView, which shows the piece and lets a timer build the cells. Touches reach
 * AddMaterial and DelMaterial, which keep selection_ and selectedExp_ in step before
 * UpdateMaterialInfo derives the preview from them. Feeding passes the selection to a handler and
 * refreshes the bag, while the selection itself stays until UpdateInfo clears it.
 */
#include "screens/item/magic/UIEquipMagic2.h"

#include "data/hero/HeroGrowth.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "screens/item/magic/EquipAbilities.h"
#include "ui/common/TableHelpers.h"
#include "ui/nodes/CommonUtility.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIItemCom.h"
#include "ui/widgets/UIItemComEX.h"

#include <algorithm>

namespace act = engine::act;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Ids of texts for ToWordString and setWord. FirstLevelName is a base to which a level is added,
// so the ids that follow it belong to the level names.
enum class Word {
    Materials = 205,
    Cost = 206,
    FirstLevelName = 207,
    PickMaterials = 215,
    HighestReached = 219,
    NoMoreHeld = 220,
    Feeding = 221,
};

// Both 606 and 65 are row ids for GetCommonValueValueByTableID, not prices. Quality 2 reads row
// 606, quality 3 row 607, and so on.
constexpr int kPriceValueOfQuality2 = 606;
constexpr int kCrystalsPerExpValue = 65;
constexpr int kSaleEvent = 25;
constexpr int kParticle = 20;
// The piece shows one star at the lowest quality that takes equip magic, and two more for each quality above it.
constexpr int kLowestMagicQuality = 2;
constexpr int kStarsPerQuality = 2;

constexpr int kBagColumns = 6;
constexpr float kBagPitch = 96;
constexpr int kItemsInDefaultBag = 16;
constexpr float kDefaultBagHeight = 270;
constexpr float kCellScale = 0.7f;

constexpr float kAbilityRowHeight = 23;
constexpr float kAbilityX = -15;
constexpr float kAbilityMargin = -12;
constexpr int kLinesInDefaultList = 7;
constexpr float kDefaultAbilityHeight = 130;

constexpr float kRepeatSeconds = 0.2f;
constexpr float kAddDragLimit = 40;
constexpr float kRemoveDragLimit = 100;
constexpr float kHintWidth = 305;
constexpr float kFadeSeconds = 0.3f;
constexpr float kPlusRise = 20;

constexpr engine::Color kShortColor{255, 70, 60};

// Timer names. Whether a name is still scheduled is also state: the touch handlers use it to tell
// a live press from a dragged one, and UpDateBagList to see that the bag is still being filled.
const char* const kAddRepeat = "AddMaterial";
const char* const kRemoveRepeat = "DelMaterial";
const char* const kCellFilling = "CreateItem";

// An unknown item and an item without magic experience both give 0, which ResetItemCount takes as
// "not a material".
int magicExpOf(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    return item ? int{item->magicExp} : 0;
}

/// Red when the purse falls short.
void setShort(engine::Node* text, bool isShort)
{
    text->setColor(isShort ? kShortColor : engine::kWhite);
}

/// The fade with which the flying item and the "+" appear and go.
engine::Action* blink()
{
    // The three parts last 0.1 + 0.15 + 0.05 = 0.3 s, the same as the moves in addItemAnimation,
    // so the fade ends as the movement does. Change them together.
    return act::sequence({act::fadeIn(0.1f), act::delay(0.15f), act::fadeOut(0.05f)});
}

} // namespace

// The View base loads the layout first, because the member initialisers in the header look their
// widgets up in it. InitBagScrollView comes last, since it calls UpdateInfo, which needs
// equipment_ to exist.
UIEquipMagic2::UIEquipMagic2(int equipmentId, std::vector<int> bagIds, Handlers handlers)
    : View("GUI/UI_EquipMagic/EquipMagic_2.ExportJson"), handlers_(std::move(handlers)), equipmentId_(equipmentId),
      bagIds_(std::move(bagIds))
{
    blockTouches();
    loadPictures({"Frame_035", "Frame_102", "UI_000_049", "Frame_037_2_1", "Frame_037_2_2", "Frame_070", "Frame_105_2",
                  "Frame_037_2_3", "Frame_105_1", "UI_000_098", "UI_036_001", "UI_036_002", "Bar_013_00"});
    setShown(image("UI_000_167"), checkInEventShowTime(kSaleEvent));
    setPicture(bar_, "Bar_013_01.pkm");
    onTap("UI_000_049", [this] { onOpenBag(); });

    text("Word_10")->setTextAreaSize({kHintWidth, 0});
    setCaptions({{"Word_3", Word::Materials}, {"Word_5", Word::Cost}});
    text("Word_2")->setFontSize(20);
    plus_->setOpacity(0);
    // The resting place is taken before any animation has moved the "+", and each later run starts
    // from it.
    plusHome_ = plus_->getPosition();

    equipment_ = UIItem::create();
    equipment_->setName("Equip");
    find("ItemGrid")->addChild(equipment_, 1);

    onTap(feedButton_, [this] { GameMoneyMagic(); });
    onTap(crystalButton_, [this] { RealMoneyMagic(); });
    abilities_->setClippingEnabled(true);

    flying_ = addAt(root(), hidden(UIItemCom::create()), {0, 0}, 10);
    flying_->setTouchEnabled(false);
    flying_->setCascadeOpacity(true);

    particles_ = MyParticleSystem::create(kParticle);
    if (particles_) {
        find("PT_20")->addChild(particles_);
        particles_->stopEmitting();
    }
    setHint(ToWordString(Word::NoMoreHeld));
    InitBagScrollView();
}

// ---- The piece and the preview.

int UIEquipMagic2::passedExp(int quality, int level)
{
    // Level 3 sums the needs of levels 0, 1 and 2. Level 0 gives 0, and so does the -1 that an
    // empty slot's state yields, because the loop does not run.
    int passed = 0;
    for (int below = 0; below < level; ++below)
        passed += equipMagicLevelNeed(quality, below);
    return passed;
}

void UIEquipMagic2::UpdateInfo(int equipmentId)
{
    equipmentId_ = equipmentId;
    selectedExp_ = 0;
    top_ = false;
    // The minus buttons are hidden while selection_ still names the cells that show them, so this
    // loop has to precede the clear.
    for (const auto& entry : selection_)
        if (UIItemComEX* cell = cellOf(entry.itemId))
            cell->setBtnAndWordVisible(false, true);
    selection_.clear();
    // With selectedExp_ at 0 this shows the piece as it stands, with a cost of 0 and the feed
    // button off. It reads equipmentId_ and selectedExp_, so both are set above.
    UpdateMaterialInfo();
    setHint(ToWordString(Word::PickMaterials));

    // The state is 1 + the level, so 1 means level 0 and an empty slot gives -1.
    const int level = handlers_.state() - 1;
    const auto* item = TABLES::Item::find(equipmentId);
    if (!item)
        return;
    setWord("Word_1", item->nameWord);
    equipment_->setItemByItemID(equipmentId);
    equipment_->setStarCount(level);
    // Quality 2 gives 1 star, quality 3 gives 3 and quality 4 gives 5. Quality 1 would give -1,
    // which is raised to 0.
    equipment_->setEmptyStarCount(std::max(0, kStarsPerQuality * (item->quality - kLowestMagicQuality) + 1));
    oldLevel_ = level;

    // Experience still missing to the top, counted from level 0. With a bound of 100, 30 passed in
    // lower levels and 10 within this one, 60 remain, and the crystal cost is 60 times the table's
    // rate. Chosen materials do not lower it.
    const int remaining = getEquipMagicUpperBound(equipmentId) - (passedExp(item->quality, level) + handlers_.exp());
    crystalCost_ = GetCommonValueValueByTableID(kCrystalsPerExpValue) * remaining;
    setText("Word_4", remaining > 0 ? std::to_string(crystalCost_) : "0");
    const bool affordable = crystalCost_ < handlers_.crystals() && remaining > 0;
    setShort(find("Word_4"), !affordable);
    setAvailable(crystalButton_, affordable);
}

void UIEquipMagic2::UpdateMaterialInfo()
{
    const auto* item = TABLES::Item::find(equipmentId_);
    if (!item)
        return;
    const int quality = item->quality;
    const int factor =
        equipMagicMaxLevel(quality) > 0 ? GetCommonValueValueByTableID(kPriceValueOfQuality2 + quality - 2) : 0;
    // Widened before the multiplication, so that a large price times a large experience does not
    // overflow an int.
    const std::int64_t cost = std::int64_t{factor} * selectedExp_;
    setNumber("Word_6", cost);
    // A cost of at least 1 is required, so an empty selection, or a quality that takes no magic,
    // cannot be fed even though 0 is within the purse.
    const bool payable = handlers_.gameMoney() >= cost && cost >= 1;
    setShort(find("Word_6"), !payable);
    feedButton_->setTouchEnabled(payable);

    const int state = handlers_.state();
    // Counted from level 0: the levels already passed, the experience within the current one, and
    // what the selection would add. With 30, 10 and 25 the total is 65.
    const int total = handlers_.exp() + selectedExp_ + passedExp(quality, state - 1);
    // The conversion functions take the total plus 1, in 16 bits, so a piece without experience is
    // passed as 1.
    const auto preview = static_cast<std::uint16_t>(total + 1);
    const int level = previewLevel_ = ConvertEquipStateToMagicLV(equipmentId_, preview);
    const int exp = ConvertEquipStateToMagicNowLevelEXP(equipmentId_, preview);
    const int highest = equipMagicMaxLevel(quality);
    if (highest == 0) {
        // Nothing to raise: the bar stays full and the piece takes no material.
        bar_->setPercent(100);
        setText("Word_2", "");
        top_ = true;
        setShown("Word_9", false);
        return;
    }
    if (level > highest)
        return;
    // At the top there is no next level to measure against, so the bar is full and the text
    // repeats the need of the last level taken, as "120 / 120". Setting top_ makes AddMaterial
    // refuse more.
    if (level == highest) {
        const int last = equipMagicLevelNeed(quality, highest - 1);
        bar_->setPercent(100);
        setText("Word_2", fmt::format("{} / {}", last, last));
        top_ = true;
    } else {
        // Progress towards the next level: 30 of a needed 120 sets the bar to 25 percent. Clearing
        // top_ lets materials be added again after one was taken away.
        const int needed = equipMagicLevelNeed(quality, level);
        setText("Word_2", fmt::format("{} / {}", exp, needed));
        bar_->setPercent(100.0f * static_cast<float>(exp) / static_cast<float>(needed));
        top_ = false;
    }
    // Below the top the name is that of the next level, at the top that of the level itself. Level
    // 0 gives 207 + 0 + 1 = 208, and a top level of 3 gives 207 + 3 = 210.
    setWord("Word_9", static_cast<int>(Word::FirstLevelName) + level + (top_ ? 0 : 1));
    setShown("Word_9", true);
    SetMagicItemInfo(equipmentId_);
}

float UIEquipMagic2::abilityHeightFor(int lines)
{
    // Six lines keep the default 130, and seven give 23 * 7 - 24 = 137.
    return lines < kLinesInDefaultList ? kDefaultAbilityHeight : kAbilityRowHeight * lines - 24;
}

void UIEquipMagic2::SetMagicItemInfo(int itemId)
{
    lines_ = equipAbilityLines(itemId, EquipAbilityVariant::Growth);
    abilities_->removeAllChildren();
    // The height is set before any row is placed, because setAbilityPosition measures down from
    // it.
    setAbilityScrollViewHeight(static_cast<int>(lines_.size()));
    for (int i = 0; i < std::ssize(lines_); ++i) {
        auto* row = engine::make<UIAbilityCom>(UIAbilityCom::EAbilityComType::Bare);
        abilities_->addChild(row);
        // The bonus follows the previewed level, not the current one: a magicValue of 5 at preview
        // level 3 shows 15. UpdateMaterialInfo therefore sets previewLevel_ before it calls this
        // method.
        row->setAbility(lines_[i].word, lines_[i].value, lines_[i].magicValue * previewLevel_);
        setAbilityPosition(row, i);
    }
}

void UIEquipMagic2::setAbilityScrollViewHeight(int lines)
{
    abilities_->setInnerContainerSize({abilities_->getContentSize().width, abilityHeightFor(lines)});
    abilities_->jumpToTop();
}

void UIEquipMagic2::setAbilityPosition(engine::Node* row, int index)
{
    const float height = abilities_->getInnerContainerSize().height;
    // The origin is at the bottom, so rows are counted down from the inner height. With 130, row 0
    // lies at 130 - 12 - 23 = 95 and row 1 at 72.
    row->setPosition({kAbilityX, height + kAbilityMargin - kAbilityRowHeight * static_cast<float>(index + 1)});
}

// ---- Choosing materials.

bool UIEquipMagic2::AddMaterial(int itemId)
{
    // Stopping the repeat here ends a hold at the top level, and the release that follows finds no
    // timer and adds nothing.
    if (top_) {
        timers().cancel(kAddRepeat);
        setHint(ToWordString(Word::HighestReached));
        return false;
    }
    setHint(ToWordString(Word::PickMaterials));
    auto entry = std::ranges::find(selection_, itemId, [](const Material::Entry& e) { return int{e.itemId}; });
    if (entry != selection_.end()) {
        if (entry->count >= handlers_.countOf(itemId)) {
            setHint(ToWordString(Word::NoMoreHeld));
            return false;
        }
        entry->count = static_cast<u16>(entry->count + 1);
    } else {
        selection_.push_back({static_cast<u16>(itemId), 1});
        // push_back may move the storage, so the iterator is taken anew before the count is read
        // below.
        entry = std::prev(selection_.end());
    }
    const int exp = magicExpOf(itemId);
    selectedExp_ += exp;
    setText(plus_, fmt::format("+{}", exp));
    setMaterialCountText(itemId, entry->count);
    UpdateMaterialInfo();
    addItemAnimation(itemId);
    return true;
}

// Takes one unit back. An item that is not selected changes no count, so ticks of a hold that goes
// on past zero merely refresh the hint and the preview.
void UIEquipMagic2::DelMaterial(int itemId)
{
    const auto entry = std::ranges::find(selection_, itemId, [](const Material::Entry& e) { return int{e.itemId}; });
    if (entry != selection_.end()) {
        entry->count = static_cast<u16>(entry->count - 1);
        selectedExp_ -= magicExpOf(itemId);
        // Copied out because erase invalidates the entry, while the cell text still needs the
        // count.
        const int left = entry->count;
        if (left == 0) {
            selection_.erase(entry);
            timers().cancel(kAddRepeat);
        }
        setMaterialCountText(itemId, left);
    }
    setHint(ToWordString(Word::PickMaterials));
    UpdateMaterialInfo();
}

// A press adds or takes away one unit, and a hold one more every 0.2 s, until the finger lifts or drags away.
void UIEquipMagic2::onAddMaterial(TouchPhase phase, int itemId)
{
    UIItemComEX* cell = cellOf(itemId);
    if (!cell)
        return;
    const engine::Widget* area = cell->touchArea();
    switch (phase) {
    case TouchPhase::Began:
        // The timer callback carries no item, so its ticks act on whatever pressed_ holds.
        pressed_ = itemId;
        if (!timers().isScheduled(kAddRepeat))
            timers().every(kAddRepeat, kRepeatSeconds, [this] { timerAddMaterial(); });
        break;
    case TouchPhase::Moved:
        if (!CommonUtility::checkTwoPosCanClick(area->getTouchBeganPosition(), area->getTouchMovePosition(),
                                                kAddDragLimit))
            timers().cancel(kAddRepeat);
        break;
    default:
        // A timer that is still scheduled means the finger did not drag too far, so the release
        // itself counts as one more unit. After a drag the timer is gone and nothing is added.
        if (timers().isScheduled(kAddRepeat)) {
            timers().cancel(kAddRepeat);
            AddMaterial(itemId);
        }
    }
}

void UIEquipMagic2::onDelMaterial(TouchPhase phase, int itemId)
{
    UIItemComEX* cell = cellOf(itemId);
    if (!cell)
        return;
    // Works as onAddMaterial does, but on the cell's button, with its own timer and a drag limit
    // of 100 instead of 40.
    const engine::Widget* area = cell->buttonArea();
    switch (phase) {
    case TouchPhase::Began:
        pressed_ = itemId;
        if (!timers().isScheduled(kRemoveRepeat))
            timers().every(kRemoveRepeat, kRepeatSeconds, [this] { timerDelMaterial(); });
        break;
    case TouchPhase::Moved:
        if (area && !CommonUtility::checkTwoPosCanClick(area->getTouchBeganPosition(), area->getTouchMovePosition(),
                                                        kRemoveDragLimit))
            timers().cancel(kRemoveRepeat);
        break;
    default:
        if (timers().isScheduled(kRemoveRepeat)) {
            timers().cancel(kRemoveRepeat);
            DelMaterial(itemId);
        }
    }
}

void UIEquipMagic2::addItemAnimation(int itemId)
{
    const UIItemComEX* cell = cellOf(itemId);
    if (!cell)
        return;
    flying_->setByItemID(itemId);
    // One node serves every flight, so a quick second add first stops the old actions and resets
    // opacity, scale and position.
    flying_->stopAllActions();
    flying_->setVisible(true);
    flying_->setOpacity(0);
    flying_->setScale(1);
    // The cell sits inside the scroll view and the flying item under the root, so both ends of the
    // flight go through world coordinates.
    flying_->setPosition(root()->worldToLocal(cell->getWorldPosition()));
    const Vec2 goal = root()->worldToLocal(bar_->getWorldPosition());
    flying_->runAction(act::moveTo(0.3f, goal));
    flying_->runAction(act::scaleTo(0.3f, 0.2f));
    flying_->runAction(blink());

    plus_->stopAllActions();
    // moveBy is relative: without this reset an interrupted run would leave the "+" higher each
    // time.
    plus_->setPosition(plusHome_);
    plus_->runAction(act::moveBy(0.3f, {0, kPlusRise}));
    plus_->runAction(blink());
}

// ---- The bag.

float UIEquipMagic2::bagHeightFor(int items)
{
    if (items < kItemsInDefaultBag)
        return kDefaultBagHeight;
    // Rows are rounded up: 16 items fill 2 rows and start a third, giving 3 * 96 + 10 = 298.
    return static_cast<float>(items / kBagColumns + (items % kBagColumns != 0 ? 1 : 0)) * kBagPitch + 10;
}

Vec2 UIEquipMagic2::bagCellPosition(int index, float innerHeight)
{
    // Cells run left to right, then down from the top. Index 7 in a height of 298 is column 1, row
    // 1: x = 96 - 4 = 92 and y = 298 - 96 - 96 - 4 = 102.
    return {static_cast<float>(index % kBagColumns) * kBagPitch - 4,
            innerHeight - static_cast<float>(index / kBagColumns) * kBagPitch - kBagPitch - 4};
}

void UIEquipMagic2::InitBagScrollView()
{
    bag_->setTouchEnabled(true);
    bag_->setBounceEnabled(false);
    bag_->setClippingEnabled(true);
    setScrollViewHeight(static_cast<int>(bagIds_.size()));
    bag_->jumpToTop();
    UpdateInfo(equipmentId_);
    // Cells are made one per tick, which spreads the work of a large bag. The one extra tick meets
    // the guard in createItemList and does nothing.
    timers().start(kCellFilling, {.interval = 0.01f, .repeats = static_cast<int>(bagIds_.size()) + 1},
                   [this] { createItemList(); });
    // Closed empties Word_7, which Open alone would leave as it is. Open then hides it, shows the
    // bag and turns the opener off.
    setBagstate(BagState::Closed);
    setBagstate(BagState::Open);
}

UIItemComEX* UIEquipMagic2::makeCell(int itemId, int owned)
{
    UIItemComEX* cell = UIItemComEX::create(bag_, EUIItemScaleKind::Unbuilt, 2);
    cell->setScaleEX(kCellScale);
    cell->setTouchItemTypeEvent([this](TouchPhase phase, int tag) { onAddMaterial(phase, tag); });
    cell->setTouchBtnEvent([this](TouchPhase phase, int tag) { onDelMaterial(phase, tag); });
    cell->setByItemID(itemId);
    // The touch events hand back an int that the handlers look up as an item id, so the tag must
    // be the item id.
    cell->setTag(itemId);
    cell->setName(fmt::format("ItemCom{}", itemId));
    cell->setBtnAndWordVisible(false, true);
    cell->setNumAndAmount(0, owned);
    // Registers the cell for cellOf. Placing it is left to the caller.
    cells_[itemId] = cell;
    return cell;
}

UIItemComEX* UIEquipMagic2::cellOf(int itemId) const
{
    const auto found = cells_.find(itemId);
    return found != cells_.end() ? found->second : nullptr;
}

void UIEquipMagic2::createItemList()
{
    if (cellsMade_ >= bagIds_.size())
        return;
    const int itemId = bagIds_[cellsMade_];
    setItemPosition(makeCell(itemId, handlers_.countOf(itemId)), static_cast<int>(cellsMade_));
    ++cellsMade_;
}

void UIEquipMagic2::setMaterialCountText(int itemId, int count)
{
    if (UIItemComEX* cell = cellOf(itemId)) {
        cell->setBtnAndWordVisible(count > 0, true);
        cell->setNumAndAmount(count, handlers_.countOf(itemId));
    }
}

void UIEquipMagic2::UpDateBagList()
{
    // createItemList walks bagIds_ by index. Erasing or appending ids before it is done would
    // shift that index and skip or repeat items.
    if (timers().isScheduled(kCellFilling))
        return;
    // Goes through the whole item table, not just bagIds_, so that materials gained since the bag
    // was built get a cell.
    for (const auto& item : TABLES::Item::all())
        ResetItemCount(item.id, handlers_.countOf(item.id));
    rePermutate();
}

void UIEquipMagic2::ResetItemCount(int itemId, int owned)
{
    if (UIItemComEX* cell = cellOf(itemId)) {
        if (owned > 0) {
            // The minus button stays: the selection is kept until the piece is shown again.
            cell->setNumAndAmount(0, owned);
            cell->setVisibleEX(true);
            // A material that ran out and has come back takes its place at the end again.
            if (std::ranges::count(bagIds_, itemId) == 0)
                bagIds_.push_back(itemId);
        } else {
            std::erase(bagIds_, itemId);
            // The cell is hidden but stays in cells_, so it can be shown again if the item
            // returns.
            cell->setVisibleEX(false);
        }
    } else if (owned > 0 && magicExpOf(itemId) != 0) {
        makeCell(itemId, owned);
        bagIds_.push_back(itemId);
    }
}

// Closes the gaps left by used-up items. The height comes first, as every cell position is
// measured from it.
void UIEquipMagic2::rePermutate()
{
    setScrollViewHeight(static_cast<int>(bagIds_.size()));
    int index = 0;
    for (const int itemId : bagIds_)
        if (UIItemComEX* cell = cellOf(itemId))
            setItemPosition(cell, index++);
}

void UIEquipMagic2::setScrollViewHeight(int items)
{
    bag_->setInnerContainerSize({bag_->getContentSize().width, bagHeightFor(items)});
}

void UIEquipMagic2::setItemPosition(UIItemComEX* cell, int index)
{
    cell->setPositionEX(bagCellPosition(index, bag_->getInnerContainerSize().height));
}

void UIEquipMagic2::setBagstate(BagState state)
{
    engine::Widget* opener = find("UI_000_049");
    bag_->setVisible(state != BagState::Closed);
    opener->setTouchEnabled(state == BagState::Closed);
    if (state != BagState::Open)
        setText("Word_7", "");
    setShown("Word_7", state != BagState::Open);
}

// ---- Feeding.

void UIEquipMagic2::GameMoneyMagic()
{
    if (!handlers_.feed)
        return;
    // Read before feeding, which may raise the state, so that PlayMagicUp knows where the stars
    // start.
    oldLevel_ = handlers_.state() - 1;
    // A copy is passed, so the handler's list stays valid even if selection_ is cleared during the
    // call.
    handlers_.feed(Selection(selection_));
    UpDateBagList();
    setHint(ToWordString(Word::Feeding));
}

void UIEquipMagic2::RealMoneyMagic()
{
    if (!handlers_.buyRest || !handlers_.buyRest(crystalCost_))
        return;
    oldLevel_ = handlers_.state() - 1;
    UpDateBagList();
    setHint(ToWordString(Word::Feeding));
}

void UIEquipMagic2::PlayMagicUp()
{
    // UpdateInfo overwrites both levels, so the rise of the last feeding has to be played before
    // it is called.
    PlayMagicUp(oldLevel_, previewLevel_);
}

void UIEquipMagic2::PlayMagicUp(int from, int to)
{
    if (from >= to)
        return;
    if (particles_)
        particles_->startSystem();
    equipment_->playStarCount(from, to);
    timers().once("PlayMagicUp", 0.2f, [this, from, to] { equipment_->playStarCount(from, to); });
}

void UIEquipMagic2::setHint(std::string_view text)
{
    engine::Node* hint = find("Word_10");
    // Ends a fade still running from the previous hint, so that two fades do not drive the opacity
    // at once.
    hint->stopAllActions();
    hint->setOpacity(0);
    hint->runAction(act::fadeIn(kFadeSeconds));
    setText(hint, text);
}
