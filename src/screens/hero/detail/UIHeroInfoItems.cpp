// UIHeroInfo: the six pieces of equipment that make the next step, and the six items that make the next star.

#include "screens/hero/detail/UIHeroInfo.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "session/GameObjs.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/widgets/Pieces.h"

using engine::Vec2;

namespace {

enum class Word { StepUp = 343, DressAll = 54033 };

constexpr int kGlowParticles = 13;
constexpr float kCellScale = 0.9f;
constexpr engine::Color kLacking{110, 110, 110};
constexpr engine::Color kEnough{136, 225, 255};

void setGlowing(MyParticleSystem* glow, bool glowing)
{
    // A glow that already runs is left alone, so a refresh does not start it again from nothing.
    if (!glowing)
        glow->stopEmitting();
    else if (!glow->isEmitting())
        glow->startSystem();
}

} // namespace

// Must run before `setEquipmentStatus` and `setHeroStar`, which use the cells, marks and glows
// made here without a test for null.
void UIHeroInfo::initItems()
{
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        // Three to a row: slot 4 is in column 1, at x 148, in the second row.
        const float x = 14 + 134 * (slot % 3);
        UIEquipCom* piece = equipment_[slot] = UIEquipCom::create(items_.root(), kCellScale, 2);
        piece->setScaleEX(kCellScale);
        piece->setPosition({x, slot < 3 ? 469.0f : 348.0f});
        piece->setTag(slot);
        piece->setTouchItemEvent([this](int tag) {
            // Tested at each tap, since the lock comes and goes after the cell is built.
            if (!locked_)
                handlers_.equipment(tag);
        });

        const Vec2 place(x, slot < 3 ? 175 : 28);
        addAt(items_.root(), anchored(makeImage("UI_016_009.pkm", kCellScale), {0, 0}), place, 1);
        UIItemComEX* cell = UIItemComEX::create(items_.root(), EUIItemScaleKind::ZeroNine, 2, handlers_.starItem);
        cell->setPosition(place);
        starItems_[slot] = {cell, addAt(items_.root(), makeImage("UI_016_007.pkm"), place + Vec2(63, 63), 20)};
    }
    for (const auto& [glow, anchor] : {std::pair{&stepGlow_, "PT_13_1"}, {&starGlow_, "PT_13_2"}}) {
        *glow = addAt(items_.find(anchor), MyParticleSystem::create(kGlowParticles), {0, 0}, 20);
        (*glow)->stopEmitting();
    }
    find<engine::ScrollView>(items_.root())->jumpToTop();
}

void UIHeroInfo::setEquipmentStatus(const Hero& hero)
{
    using enum EHeroEquipStatus;
    const std::vector<EquipSlot> slots = getHeroEquipStatus(hero);
    for (int i = 0; i < kEquipSlotCount; ++i) {
        UIEquipCom* cell = equipment_[i];
        // The list may hold fewer than six slots; the cells past its end are hidden and skipped.
        cell->setVisibleEX(i < std::ssize(slots));
        if (!cell->isVisible())
            continue;
        const auto [itemId, status, levelEnough] = slots[i];
        cell->setByItemID(itemId);
        cell->setColor(status == Worn ? engine::kWhite : kLacking);
        cell->setEquipStatus(status, true);
        // The plus marks a piece that is neither missing nor worn: green if the level is enough,
        // else yellow.
        cell->setEquipPlus(levelEnough ? EEquipPlusType::Green : EEquipPlusType::Yellow,
                           status != Missing && status != Worn);
        // State 3 shows two stars; states 0 and 1 both show none.
        cell->setEnchantStar(std::max(hero.GetEquipState(i) - 1, 0));
    }

    // Counted against all six slots, so a shorter or empty list is not dressed.
    const bool dressed = std::ranges::count(slots, Worn, &EquipSlot::status) == kEquipSlotCount;
    items_.setWord("Word_19", dressed ? Word::StepUp : Word::DressAll);
    setGlowing(stepGlow_, dressed);
}

void UIHeroInfo::setHeroStar(const Hero& hero)
{
    const int star = hero.GetStarLv();
    for (int i = 1; i <= kMaxHeroStar; ++i) {
        const char* picture = i <= star ? "UI_016_035_4.pkm" : "UI_016_035_0.pkm";
        setPicture(fmt::format("UI_016_035_{}", i), picture);
        setPicture(fmt::format("UI_016_035_{}_1", i), picture);
        setShown(fmt::format("UI_016_035_{}_1", i), i == star); // the newest one shines
    }

    const auto* stars = TABLES::HeroStar::find(hero.GetID());
    // Indexed by the present star: at star 2, `costs[2]` holds the price of the third. At the top
    // star, or without a record, an empty cost hides all six cells.
    const TABLES::StarCost cost = stars && star < kMaxHeroStar ? stars->costs[star] : TABLES::StarCost{};
    int used = 0, met = 0;
    for (int i = 0; i < std::ssize(starItems_); ++i) {
        const int itemId = cost.items[i].item, needed = cost.items[i].count;
        const int held = GameObjs::player().GetItemCount(itemId);
        const bool enough = held >= needed;
        used += itemId != 0;
        met += itemId != 0 && enough;

        const auto [cell, lackMark] = starItems_[i];
        cell->setVisibleEX(itemId != 0);
        lackMark->setVisible(itemId != 0 && !enough);
        if (itemId != 0) {
            cell->setByItemID(itemId);
            // The tap handler of these cells takes an item id, where that of the equipment takes a
            // slot.
            cell->setTag(itemId);
            cell->setColor(enough ? engine::kWhite : kLacking);
        }
        for (int part = 1;
             const std::string& words : {std::to_string(held), std::string("/"), std::to_string(needed)}) {
            // Item 0 writes Word_1 to Word_3 and item 5 Word_16 to Word_18, which leaves Word_19
            // to the caption in `setEquipmentStatus`.
            engine::Text* count = items_.text(fmt::format("Word_{}", 3 * i + part++));
            count->setText(words);
            count->setColor(enough ? kEnough : engine::kWhite);
            count->setVisible(needed > 0);
        }
    }
    // With four items asked for and three met there is no glow. Without the test of `used`, a hero
    // with nothing to collect would glow, as 0 equals 0.
    setGlowing(starGlow_, used > 0 && met == used);
}
