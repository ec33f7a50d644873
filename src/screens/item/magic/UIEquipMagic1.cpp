/*
 * Draws the page on which a hero's six-slot style grid of worn pieces leads to feeding.
 */
#include "screens/item/magic/UIEquipMagic1.h"

#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "screens/item/magic/EquipAbilities.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemCom.h"

namespace {

enum class Word {
    ChooseHero = 201,
    Equipment = 202,
    Attributes = 203,
    // The name for a state is this word + state - 1. State 1, a piece not yet raised, maps to 207
    // and stays hidden; state 2 shows 208.
    FirstLevelName = 207, // and one for each level after it
    NoHero = 213,
    PickAPiece = 214,
    AllRaised = 216,
    TakesNoMagic = 217,
    PieceRaised = 218,
    PieceCanRise = 226,
};

constexpr int kColumns = 2;
constexpr float kColumnWidth = 292;
constexpr float kLineHeight = 48;
constexpr float kColumnOffset = 0;
constexpr float kDefaultHeight = 155;
constexpr int kLinesInDefault = 8;
constexpr float kHintWidth = 305;
constexpr float kFadeSeconds = 0.3f;
constexpr engine::Color kGreyTint{120, 120, 120};

/// No hero yet: the frame of the first step, and no stars.
void showNoHero(UIHeadCom* head)
{
    head->setHeadAndGrid(EUIStarType::Yellow, 0, 1, 0, 0);
    head->setVisible(true);
}

/// Only these qualities take equip magic; the highest level is 2 x quality - 3.
bool takesMagic(int quality)
{
    // Among these, a piece of quality 3 tops out at level 3, which is state 4, since a state is 1
    // + the level. The tests against (quality - 1) * 2 below use that state.
    return quality >= 2 && quality <= 4;
}

void fadeIn(engine::Node* node)
{
    // Stops a fade still under way, so that quick taps do not leave two of them driving the same
    // opacity.
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(engine::act::fadeIn(kFadeSeconds));
}

} // namespace

UIEquipMagic1::UIEquipMagic1(Handlers handlers)
    : View("GUI/UI_EquipMagic/EquipMagic_1.ExportJson"), handlers_(std::move(handlers)), head_(UIHeadCom::create())
{
    blockTouches();
    loadPictures({"Frame_035", "Frame_102", "Frame_105_1", "Frame_105_2", "Frame_070", "UI_000_098", "UI_000_070",
                  "UI_000_049"});
    button("FrameBtn_054_1");
    for (int slot = 0; slot < kSlots; ++slot) {
        UIItemCom* cell = cells_[slot] = UIItemCom::create();
        cell->setName(fmt::format("Equip{}", slot + 1));
        // Tags count from 1 like the grid names, so the tap handler subtracts 1 to get the slot.
        cell->setTag(slot + 1);
        // Lets the grey tint set in ItemTouchEvent reach the cell's child pictures as well.
        cell->setCascadeColor(true);
        find(fmt::format("ItemGrid_{}", slot + 1))->addChild(cell, 1);
        onTap(cell, [this, cell] { ItemTouchEvent(cell->getTag() - 1); });
        cell->setReleaseSound("sound_ui_click");
    }
    find("HeadGrid")->addChild(head_);
    showNoHero(head_);

    setCaptions({{"Word_5", Word::ChooseHero}, {"Word_2", Word::Equipment}, {"Word_4", Word::Attributes}});
    setShown("Word_3", false);
    setText("Word_1", "");
    text("Word_10")->setTextAreaSize({kHintWidth, 0});
    onTap(feed_, [this] { GoToEquipMagic2Event(); });
    setAvailable(feed_, false);
    onTap("FrameBtn_054_1", [this] { SelectHeroBtnEvent(); });
}

void UIEquipMagic1::GoToEquipMagic2Event()
{
    // Feeding needs a chosen hero and a worn piece, so the state is asked again at the moment of
    // the tap.
    if (heroId_ != 0 && handlers_.stateOf(heroId_, slot_) > 0)
        handlers_.feed(heroId_, slot_);
}

void UIEquipMagic1::showEmpty(UIItemCom* cell)
{
    cell->setDetailPic(EItemComDetailType::ItemIcon, 0);
    cell->setGridKind(EItemComGridType::Whole, 1);
    cell->setPazzleKind(EItemComPazzleKind::None);
    // An empty slot takes no taps, so it never becomes the picked one; UpdateInfo turns touch on
    // again for a worn piece.
    cell->setTouchEnabled(false);
    cell->setStarCount(0);
}

void UIEquipMagic1::CleanInfo()
{
    heroId_ = 0;
    for (UIItemCom* cell : cells_) {
        showEmpty(cell);
        cell->setColor(engine::kWhite);
    }
    // Hiding Word_3 also makes the next picked piece fade in, because SetItemInfo takes its
    // visibility as the sign that a piece was already shown.
    setShown({"Word_3", "Word_9"}, false);
    showNoHero(head_);
    head_->setProperty(0);
    setText("Word_1", "");
    rows_->removeAllChildren();
    setHint(ToWordString(Word::NoHero));
    setAvailable(feed_, false);
}

void UIEquipMagic1::UpdateInfo(int heroId)
{
    // An unknown hero leaves the page and the stored id as they were.
    const auto* hero = TABLES::Hero::find(heroId);
    if (!hero)
        return;
    heroId_ = heroId;
    setWord("Word_1", hero->nameWord);
    setHeroSpine(heroId);
    // The attribute rows stay hidden until a piece is tapped.
    rows_->setVisible(false);
    const auto* step = TABLES::HeroStep::find(TABLES::THeroStepType::idOf(heroId, handlers_.stepOf(heroId)));
    if (!step)
        return;

    bool raisable = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        UIItemCom* cell = cells_[slot];
        // Removes the grey that an earlier pick left on the cell.
        cell->setColor(engine::kWhite);
        const int state = handlers_.stateOf(heroId, slot);
        const auto* item = TABLES::Item::find(step->equipment[slot]);
        if (state > 0 && item) {
            cell->setTouchEnabled(true);
            cell->setByItemID(item->id);
            cell->setStarCount(state - 1);
            // One worn piece below its top state is enough. Quality 3 has the limit 4, so states 1
            // to 3 can still rise; quality 1 has the limit 0, so no state can.
            raisable = raisable || state < (item->quality - 1) * 2;
        } else if (state == 0) {
            showEmpty(cell);
        }
    }
    setHint(ToWordString(raisable ? Word::PickAPiece : Word::AllRaised));
}

void UIEquipMagic1::ItemTouchEvent(int slot)
{
    // Remembered for the feed button, which passes this slot on.
    slot_ = slot;
    for (int i = 0; i < kSlots; ++i)
        cells_[i]->setColor(i == slot ? engine::kWhite : kGreyTint);
    SetItemInfo(slot);
}

void UIEquipMagic1::SetItemInfo(int slot)
{
    const auto* step = TABLES::HeroStep::find(TABLES::THeroStepType::idOf(heroId_, handlers_.stepOf(heroId_)));
    const auto* item = step ? TABLES::Item::find(step->equipment[slot]) : nullptr;
    if (!item)
        return;
    // A row in the equip magic table decides whether the button is offered and whether growth is
    // listed; a piece at its top state switches the button off again further down.
    const bool magic = TABLES::EquipMagic::find(item->id) != nullptr;
    rows_->setVisible(true);
    setAvailable(feed_, magic);
    lines_ = equipAbilityLines(item->id, magic ? EquipAbilityVariant::Full : EquipAbilityVariant::Plain);

    const int state = handlers_.stateOf(heroId_, slot);
    rows_->removeAllChildren();
    // Sets the inner height before the rows are placed, because setComPosition measures down from
    // it.
    setScrollViewHeight(static_cast<int>(lines_.size()));
    for (int i = 0; i < std::ssize(lines_); ++i) {
        auto* row = engine::make<UIAbilityCom>(UIAbilityCom::EAbilityComType::Backed);
        rows_->addChild(row);
        // The table value is the growth per level and state - 1 is the level. A value of 6 at
        // state 3 shows + 12, and at state 1 the product is 0, so no growth is shown.
        row->setAbility(lines_[i].word, lines_[i].value, lines_[i].magicValue * (state - 1));
        setComPosition(row, i);
    }

    engine::Node* name = find("Word_3");
    // Read before the name is made visible below. Only the first piece after CleanInfo fades in;
    // later picks just swap the texts.
    const bool firstShown = !name->isVisible();
    setWord("Word_3", item->nameWord);
    if (!takesMagic(item->quality)) {
        setHint(ToWordString(Word::TakesNoMagic));
        setShown("Word_9", false);
    } else {
        // For quality 3 the limit is 4: state 4 means level 3, the highest, and feeding is
        // switched off.
        if (state >= (item->quality - 1) * 2) {
            setHint(ToWordString(Word::PieceRaised));
            setAvailable(feed_, false);
        } else {
            setHint(ToWordString(Word::PieceCanRise));
        }
        setWord("Word_9", static_cast<int>(Word::FirstLevelName) + state - 1);
        setShown("Word_9", state >= 2);
    }
    if (firstShown) {
        fadeIn(name);
        fadeIn(find("Word_9"));
        name->setVisible(true);
    }
    rows_->setVisible(!lines_.empty());
}

void UIEquipMagic1::setHint(std::string_view text)
{
    engine::Node* hint = find("Word_10");
    // Runs for each new hint, even when the text stays the same.
    fadeIn(hint);
    setText(hint, text);
}

void UIEquipMagic1::setHeroSpine(int heroId)
{
    head_->setVisible(true);
    head_->setHeadAndStepLvByHeroID(heroId, handlers_.stepOf(heroId), handlers_.starOf(heroId));
}

float UIEquipMagic1::scrollViewHeightFor(int lines)
{
    if (lines <= kLinesInDefault)
        return kDefaultHeight;
    // Adding the remainder rounds up correctly only because there are two columns; with three, a
    // remainder of 2 would add two rows. Nine lines make 4 + 1 rows, so 5 * 48 - 4 = 236.
    return (lines / kColumns + lines % kColumns) * kLineHeight - 4;
}

void UIEquipMagic1::setScrollViewHeight(int lines)
{
    rows_->setInnerContainerSize({rows_->getContentSize().width, scrollViewHeightFor(lines)});
    rows_->jumpToTop();
}

// Fills the rows left to right and top to bottom, with y pointing up. In a height of 236, index 3
// is the second column of the second row, at x 292 and y 236 - 96 = 140.
void UIEquipMagic1::setComPosition(engine::Node* row, int index)
{
    const float height = rows_->getInnerContainerSize().height;
    row->setPosition(
        {(index % kColumns) * kColumnWidth + kColumnOffset, height - kLineHeight * (index / kColumns + 1)});
}
