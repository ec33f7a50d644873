/*
 * Builds the rune stone page from its layout and keeps it showing what its owner hands in. Data
 * comes in through the set and update methods, and taps go out through the handlers; the page
 * changes no hero or stone itself. Bag cells are left to bag_, while the hero heads and the four
 * slots are handled here. The chosen stone's id is the one state that two methods share: the
 * selection setter moves the mark, and a refill of the bag passes the id on so that the mark can
 * be put back.
 */
#include "screens/item/rune/UIRuneStoneEquip.h"

#include "data/hero/Hero.h"
#include "screens/item/rune/UIRuneStoneComEX.h"
#include "ui/widgets/UIHeadCom.h"

namespace {

// FirstPart is the first of four consecutive words, 45107 to 45110, one for each slot part. The
// constructor counts through them, so they must stay in part order without a gap.
enum class Word { Embed = 45101, Set = 45102, AllStones = 45106, FirstPart = 45107, Stones = 45111 };

constexpr float kBagPitch = 130;
constexpr float kHeroPitch = 110;
constexpr float kBagScale = 0.9f;
constexpr int kCellsPerTick = 5;
// The page reaches from the foot of the hero row up to the top of the hero's frame on the design screen.
constexpr float kContentBottom = 128;
constexpr float kContentTop = 1019;
constexpr engine::Color kSetSkillColor{82, 255, 251};
constexpr engine::Color kGreyText{150, 150, 150};

// Lays the bag out as one row, since every cell has y 0. The inner width never drops below the
// view's: in a view 600 wide, three stones need 390 and get 600, while ten get 1300. Cell 0 starts
// at x -7 and cell 2 at 253.
RuneStoneBagList::Shape bagShape()
{
    return {
        .innerWidth = [](int count,
                         float viewWidth) { return std::max(viewWidth, static_cast<float>(count) * kBagPitch); },
        .position = [](int index) { return engine::Vec2(std::trunc(static_cast<float>(index) * kBagPitch - 7), 0); },
        .scale = kBagScale,
        .perTick = kCellsPerTick,
    };
}

} // namespace

// The base class comes first because head_, heroList_ and bag_ look their widgets up in the layout
// while they are being initialised. The callbacks capture this and read handlers_ at the time of
// the tap.
UIRuneStoneEquip::UIRuneStoneEquip(Handlers handlers)
    : View("GUI/UI_TreasureCrypt/TreasureCrypt_Mix1.ExportJson"), handlers_(std::move(handlers)),
      head_(UIHeadComEX::create(find("HeadGrid"), EUIHeadComScaleKind::Normal, 1)),
      bag_(this, root(), find<engine::ScrollView>("ScrollView_1"), bagShape(),
           [this](int stoneId) { handlers_.bagStoneChosen(stoneId); })
{
    blockTouches();
    // A short screen's bars would cover the hero's frame and the hero row, and neither row of the lists can give way,
    // so all but the backdrop shrinks between them.
    uicommon::shrinkPageBetweenTheBars(root(), kContentBottom, kContentTop, uicommon::talkButtonLowering(),
                                       {"PageBack", "Frame_070"});
    loadPictures({"UI_000_049_1", "UI_000_049_2", "Frame_105", "UI_000_070", "Frame_070", "Frame_071"});
    head_->setPositionEX({0, 0});
    // Parts count from 1 in the widget names and the sift types but from 0 in slots_, hence the
    // part - 1 here and wherever a slot is reached.
    for (int part = 1; part <= 4; ++part) {
        UIRuneStoneComEX* slot = slots_[part - 1] =
            UIRuneStoneComEX::create(find(fmt::format("EmbedGrid_{}", part)), 1);
        slot->setCountVisible(false);
        // The frame's tag is handed on as the stone id, so the tag has to hold that id whenever a
        // slot can be tapped.
        slot->setTouchEvent([this](engine::Widget* frame, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended)
                handlers_.slotStoneTapped(frame->getTag());
        });
    }
    for (int lamp = 1; lamp <= 3; ++lamp)
        setPicture(fmt::format("UI_049_002_1_{}", lamp), "UI_049_002_1.pkm");

    setCaptions(
        {{"Word_3", Word::Embed}, {"Word_5", Word::Set}, {"Word_6", Word::AllStones}, {"Word_11", Word::Stones}});
    // Words and buttons run at different offsets from the part. Part 1 has Word_7, word 45107 and
    // button 2; part 4 has Word_10, word 45110 and button 5. Button 1 is the one for all stones.
    // The cast needs the sift type's values 1 to 4 to be the parts.
    for (int part = 1; part <= 4; ++part) {
        setWord(fmt::format("Word_{}", part + 6), static_cast<int>(Word::FirstPart) + part - 1);
        onTap(button(fmt::format("PageBtn_009_2_{}", part + 1)),
              [this, part] { handlers_.siftChosen(static_cast<RuneStoneBagSiftDisplayType>(part)); });
    }
    onTap(button("PageBtn_009_2_1"), [this] { handlers_.siftChosen(RuneStoneBagSiftDisplayType::All); });
    button("FrameBtn_054_3");
    onTap(button("FrameBtn_054_2"), [this] { handlers_.set(); });
    onTap(button("FrameBtn_054_1"), [this] { handlers_.compose(); });
    heroList_->setDirection(engine::ScrollView::Direction::Horizontal);
    heroList_->setClippingEnabled(true);
}

// A null hero blanks the level and resets the head with zeros, but the name is still written, so
// the caller decides what stands there.
void UIRuneStoneEquip::setDisplayHeroData(const Hero* hero, std::string_view name)
{
    setText("Word_1", name);
    if (!hero) {
        setText("Word_2", "");
        head_->setHeadAndStepLvByHeroID(0, 0, 0);
        return;
    }
    setText("Word_2", fmt::format("LV:{}", hero->GetLv()));
    head_->setHeadAndStepLvByHeroID(static_cast<int>(hero->GetID()), hero->GetStepLv(), hero->GetStarLv());
}

void UIRuneStoneEquip::updateHeroList(const std::vector<const Hero*>& heroes)
{
    // heads_ holds plain pointers, and clearing it only forgets them. The old heads have to be
    // purged first, or nothing here could reach them again.
    for (UIHeadComEX* head : heads_)
        head->purge();
    heads_.clear();
    const engine::Size size = heroList_->getInnerContainerSize();
    // The row is 110 for each hero but at least as wide as the visible list: ten heroes give 1100,
    // and an empty list keeps the full view width.
    heroList_->setInnerContainerSize(
        {std::max(heroList_->getContentSize().width, static_cast<float>(heroes.size()) * kHeroPitch), size.height});
    for (int index = 0; index < std::ssize(heroes); ++index) {
        UIHeadComEX* head = UIHeadComEX::create(heroList_, EUIHeadComScaleKind::ZeroEight, 1);
        // Entries are read without a check, so the list must not hold null. Only numbers are taken
        // from the hero; the pointer is not kept.
        const Hero* hero = heroes[index];
        head->setHeadAndStepLvByHeroID(static_cast<int>(hero->GetID()), hero->GetStepLv(), hero->GetStarLv());
        // The tag is the position in this list, not the hero's id. Whoever handles heroTapped must
        // look it up in a list of the same order.
        head->setTag(index);
        head->setName(fmt::format("Hero{}", hero->GetID()));
        head->setPositionEX({static_cast<float>(index) * kHeroPitch, 0});
        head->setTouchEvent([this](engine::Widget* sender, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended)
                handlers_.heroTapped(sender->getTag());
        });
        heads_.push_back(head);
    }
}

void UIRuneStoneEquip::updateTempEquipRuneStoneData(const RuneStoneSlots& slots)
{
    for (int part = 1; part <= 4; ++part) {
        UIRuneStoneComEX* slot = slots_[part - 1];
        slot->setRuneStone(slots[part - 1], 1);
        // A stone id of 0 means an empty slot. The part is set after the stone, so that it is the
        // last thing applied to such a slot.
        if (slots[part - 1] == 0)
            slot->setPart(part);
    }
}

// The three lamps switch together, as a set is either complete or not. Only the skill text changes
// colour; the bonuses keep theirs.
void UIRuneStoneEquip::updateTempRuneStoneGroupSkillHint(bool grouped, std::string_view bonuses, std::string_view skill)
{
    for (int lamp = 1; lamp <= 3; ++lamp)
        setPicture(fmt::format("UI_049_002_1_{}", lamp), grouped ? "UI_049_002_2.pkm" : "UI_049_002_1.pkm");
    find("Word_4")->setColor(grouped ? kSetSkillColor : kGreyText);
    setText("Word_12", bonuses);
    setText("Word_4", skill);
}

void UIRuneStoneEquip::setEquipRuneStoneBtnEnable(bool enabled)
{
    // Repeated calls with the same value stop here. The flag starts true, so the first call with
    // true leaves the button just as the layout made it.
    if (enabled == setEnabled_)
        return;
    setEnabled_ = enabled;
    engine::Button* set = find<engine::Button>("FrameBtn_054_2");
    set->setTouchEnabled(enabled);
    setGrey(set, !enabled);
    find("Word_5")->setColor(enabled ? engine::kWhite : kGreyText);
}

void UIRuneStoneEquip::setLatestSelectedRuneStoneID(int stoneId)
{
    // The old mark goes before the new one is set. If stone 7 is chosen twice, it is unmarked and
    // marked again; the other way round it would end up unmarked. An id of 0 means no stone and
    // just clears the mark.
    if (latestSelected_ != 0)
        bag_.setSelected(latestSelected_, false);
    latestSelected_ = stoneId;
    if (stoneId != 0)
        bag_.setSelected(stoneId, true);
}

// The kept id goes into the fill, so a selection outlives a change of sift. A new selection made
// before this call is the one that the fill receives.
void UIRuneStoneEquip::updateTempRuneStoneBagData(RuneStoneBagSiftDisplayType sift, const RuneStoneBag& stones)
{
    RuneStoneBagList::markSiftButtons(*this, sift);
    bag_.fill(stones, latestSelected_);
}
