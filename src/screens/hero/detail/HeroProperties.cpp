/*
 * Works out a hero's properties, compares two sets of them and lays them out on a scrolling page.
 * One table of rows drives all three, and a property is known everywhere by its row's index. Each
 * total is split into what equipment and enchanting add and the remainder. The page is filled with
 * real widgets, placed once the full height is known, then drawn into a single picture, after
 * which the widgets are hidden. Every refresh therefore shows the widgets again before drawing the
 * next picture.
 */
#include "screens/hero/detail/HeroProperties.h"

#include "data/hero/Hero.h"
#include "data/tables/Tables.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"

namespace {

// It cannot be 0, which is the attribute of the strength row.
constexpr int kNoBonus = -1;
// The first rows hold tenths, so a stored 25 is written as 2.5.
constexpr std::size_t kGrowthRows = 3;
constexpr std::size_t kAlwaysListed = 22; // the lesser properties below them show only when the hero has them
constexpr float kRowPitch = 50;
constexpr float kMargin = 25;
constexpr std::size_t kValuePart = 1; // of a row's widgets, after its label

// Turns a getter of Hero into a plain function that fits Row::value, whatever number type the
// getter returns.
template <auto Getter>
int get(const Hero& hero)
{
    return static_cast<int>((hero.*Getter)());
}

template <u8 TABLES::StarGrowth::*Member>
int growth(const Hero& hero)
{
    const auto* stars = TABLES::HeroStar::find(hero.GetID());
    // Star 1 reads entry 0. Star 0 wraps round to a huge index, which the bounds test below turns
    // into a growth of 0.
    const std::size_t index = hero.GetStarLv() - 1u;
    return stars && index < stars->growth.size() ? stars->growth[index].*Member : 0;
}

/// What the hero takes from attackers of that kind, by its own kind's row.
template <int AttackerKind>
int resist(const Hero& hero)
{
    // Needs a hero with a record; getHeroProperty checks that before it calls any row.
    const auto* row = TABLES::HeroResist::find(hero.record()->majorResist);
    return row ? row->against(AttackerKind) : 0;
}

// The order is a contract: kGrowthRows, kAlwaysListed, kAttackSpeedRow and kMaxHpProperty all
// refer to positions in this table, and lists of properties are matched to it by index. Moving or
// inserting a row means adjusting them.
constexpr struct Row {
    int (*value)(const Hero&);
    int attribute; // of an item's bonus
    int word;      // 0 for a row that the page never shows
    int widget;    // the number in its texts' names
    int icon;
    // A further picture that belongs to the row, or null for none.
    const char* mark = nullptr;
    // The number in the name of the plus text, normally the same as widget. It is 0 where the row
    // has no such text, and differs in two rows: the one with widget 25 uses Word_2_26_Plus.
    int plusWidget = widget;
} kRows[] = {
    {growth<&TABLES::StarGrowth::strength>, kNoBonus, 305, 1, 25, "UI_016_044", 0},
    {growth<&TABLES::StarGrowth::intelligence>, kNoBonus, 306, 2, 26, "UI_016_045", 0},
    {growth<&TABLES::StarGrowth::agility>, kNoBonus, 307, 3, 27, "UI_016_046", 0},
    {get<&Hero::GetAtkSpeed>, kNoBonus, 332, 28, 28, "UI_016_047"},
    {get<&Hero::GetMaxHp>, 3, 311, 4, 1},
    {get<&Hero::GetPhysicAtk>, 4, 312, 5, 2, "UI_043_011"},
    {get<&Hero::GetMagicAtk>, 5, 313, 6, 3, "UI_043_010"},
    {get<&Hero::GetCriticalPhyAtkVal>, 8, 316, 7, 4},
    {get<&Hero::GetCriticalMagAtkVal>, 9, 317, 8, 5},
    {get<&Hero::GetPhysicDef>, 6, 314, 18, 6},
    {get<&Hero::GetMagicDef>, 7, 315, 19, 7},
    {resist<1>, kNoBonus, 0, 29, 29},
    {resist<2>, kNoBonus, 0, 30, 30},
    {resist<3>, kNoBonus, 0, 31, 31},
    {resist<4>, kNoBonus, 0, 32, 32},
    {resist<5>, kNoBonus, 0, 33, 33},
    {resist<6>, kNoBonus, 0, 34, 34},
    {resist<7>, kNoBonus, 0, 35, 35},
    {resist<8>, kNoBonus, 0, 36, 36},
    {get<&Hero::GetStrength>, 0, 308, 15, 8},
    {get<&Hero::GetIntelligence>, 1, 309, 16, 9},
    {get<&Hero::GetAgility>, 2, 310, 17, 10},
    {get<&Hero::GetRestHpRecover>, 25, 318, 11, 11},
    {get<&Hero::GetRestSpRecover>, 26, 319, 24, 13},
    {get<&Hero::GetDodgeVal>, 12, 320, 10, 14},
    {get<&Hero::GetPiercePhyAtkVal>, 13, 321, 9, 15},
    {get<&Hero::GetPierceMagAtkVal>, 14, 322, 22, 16},
    {get<&Hero::GetSuckHpVal>, 15, 323, 23, 17},
    {get<&Hero::GetSpConsumeDec>, 16, 324, 25, 18, nullptr, 26},
    {get<&Hero::GetIncCureEff>, 17, 325, 12, 19},
    {get<&Hero::GetAntiSilence>, 18, 326, 13, 20},
    {get<&Hero::GetHitVal>, 19, 327, 20, 21},
    {get<&Hero::GetCriticalDmg>, 20, 328, 21, 22},
    {get<&Hero::GetAddPhysicDmg>, 21, 329, 14, 23},
    {get<&Hero::GetAddMagicDmg>, 22, 330, 26, 24, nullptr, 27},
};
// Catches a row added here without raising the count in the header.
static_assert(std::size(kRows) == kHeroPropertyCount);
constexpr std::size_t kAttackSpeedRow = 3; // its rising is no gain

/// What the pieces worn add.
int getEquipPlus(const Hero& hero, int attribute)
{
    int sum = 0;
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        const int itemId = hero.equipItemId(slot);
        // State 0 adds nothing, whatever item id the slot names.
        if (hero.GetEquipState(slot) == 0)
            continue;
        if (const auto* item = TABLES::Item::find(itemId))
            sum += item->bonus.attribute(attribute);
        else
            engine::logf("Data Error: item ID(%d) is wrong!", itemId);
    }
    return sum;
}

/// What enchanting adds: a piece in state s has been enchanted s - 1 times.
int getEnchantPlus(const Hero& hero, int attribute)
{
    int sum = 0;
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        const int state = hero.GetEquipState(slot);
        // States 0 and 1 carry no enchanting. A piece in state 4 whose growth is 5 adds 3 * 5 =
        // 15.
        if (state <= 1)
            continue;
        if (const auto* magic = TABLES::EquipMagic::find(hero.equipItemId(slot)))
            sum += (state - 1) * magic->growth.attribute(attribute);
    }
    return sum;
}

// Writes one row's texts and returns all its widgets, so that the caller can show, hide and place
// them together. The value must stay second, where kValuePart looks for it.
std::vector<engine::Widget*> fillRow(const Panel& page, std::size_t index, HeroPropertyPlus property)
{
    const Row& row = kRows[index];
    engine::Text* label = page.text(fmt::format("Word_2_{}", row.widget));
    engine::Text* value = page.text(fmt::format("Word_2_{}_Num", row.widget));
    label->setText(ToWordString(row.word));
    value->setText(index < kGrowthRows ? fmt::format("{}", property.base / 10.0) : std::to_string(property.base));
    // Done after the label's text is set, since the label's width depends on it.
    value->setPositionX(label->getPositionX() + label->getContentSize().width + 5);

    std::vector<engine::Widget*> parts{label, value, page.find(fmt::format("UI_016_039_{}", row.icon))};
    if (row.mark)
        parts.push_back(page.image(row.mark));
    if (row.plusWidget != 0) {
        parts.push_back(page.text(fmt::format("Word_2_{}_Plus", row.plusWidget)));
        // An empty text at 0 wipes a plus left from an earlier fill.
        page.setText(parts.back(), property.plus != 0 ? fmt::format("+{}", property.plus) : "");
    }
    return parts;
}

/// Draws what is shown of the page into one picture, which then scrolls in place of some 150 widgets. The picture
/// reaches a margin above the top of the list.
void bake(engine::ScrollView& scroll, const std::vector<std::pair<engine::Widget*, float>>& parts)
{
    constexpr float kBakedRise = 12;
    engine::Node* inner = scroll.getInnerContainer();
    // The old picture goes first, or it would be drawn into the new one.
    inner->removeChildByName(kBakedProperties);
    const engine::Size size = inner->getContentSize();
    engine::RenderTexture* picture = engine::RenderTexture::create({size.width, size.height + kMargin});
    // Without a picture the widgets stay visible and the page scrolls them directly.
    if (!picture)
        return;
    // For a list 600 high the picture is 625 high and centred at 312, so it spans -0.5 to 624.5
    // and nearly all of the margin lies above the top.
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2 + kBakedRise));
    // The picture's corner, in the list's own space, is where the list is drawn from.
    const engine::Vec2 corner = picture->getPosition() -
                                engine::Vec2(picture->getContentSize().width / 2, picture->getContentSize().height / 2);
    const engine::Vec2 scrolled = inner->getPosition();
    inner->setPosition(-corner);
    picture->render(*inner);
    // The list was moved only for the drawing; restoring it keeps the reader's scroll position.
    inner->setPosition(scrolled);
    // Hidden only after rendering, since hidden widgets would be missing from the picture.
    for (const auto& [part, depth] : parts)
        part->setVisible(false);
    picture->setName(kBakedProperties);
    scroll.addChild(picture);
}

} // namespace

// Gives one entry for every row of the table, in its order, or none at all.
HeroPropertyList getHeroProperty(const Hero& hero)
{
    HeroPropertyList properties;
    if (!hero.record() || !TABLES::HeroStar::find(hero.GetID()))
        return properties;
    for (const Row& row : kRows) {
        const int plus =
            row.attribute == kNoBonus ? 0 : getEquipPlus(hero, row.attribute) + getEnchantPlus(hero, row.attribute);
        // With a total of 1200, 150 from items and 30 from enchanting, the plus is 180 and the
        // base 1020.
        properties.push_back({row.value(hero) - plus, plus});
    }
    return properties;
}

std::vector<std::string> getPlusNum(const HeroPropertyList& now, const HeroPropertyList& before)
{
    std::vector<std::string> texts;
    // Lists of different lengths cannot be matched by index, so the loop does not run for them.
    for (std::size_t i = 0; now.size() == before.size() && i < now.size(); ++i) {
        // Compares totals: from 1000 + 200 to 1020 + 300 is a gain of 120, wherever it came from.
        const int gain = now[i].base + now[i].plus - before[i].base - before[i].plus;
        // Losses, rows without a word and attack speed are passed over. A growth gain of 5 reads
        // as +0.5.
        if (gain > 0 && kRows[i].word != 0 && i != kAttackSpeedRow)
            texts.push_back(ToWordString(kRows[i].word) + "+" +
                            (i < kGrowthRows ? fmt::format("{:.1f}", gain / 10.0) : std::to_string(gain)));
    }
    return texts;
}

void updateHeroProperty(const Panel& page, const HeroPropertyList& properties)
{
    // Depths are measured down from the top, because the page's height is known only after the
    // last row.
    std::vector<std::pair<engine::Widget*, float>> depths{{page.find("Word_1"), kMargin}};
    float depth = 2 * kMargin;
    depths.emplace_back(page.find("Word_1_1"), depth);
    // The list starts below this text, so a longer one pushes everything down: at a height of 80,
    // Word_2 stands at 50 + 80 + 37.5 = 167.5. The text must be set before this runs.
    depth += page.find("Word_1_1")->getContentSize().height + 1.5f * kMargin;
    depths.emplace_back(page.find("Word_2"), depth);
    for (const auto& [heading, below] : depths)
        heading->setVisible(true); // the last picture hid them

    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (kRows[i].word == 0)
            continue; // the resistances, whose pictures stand beside the hero's name instead
        const bool listed = i < kAlwaysListed || properties[i] != HeroPropertyPlus{};
        // A row left out takes no room, so the rows after it close up. It is still filled, because
        // its widgets may be showing from before and have to be hidden.
        depth += listed ? kRowPitch : 0;
        const std::vector<engine::Widget*> parts = fillRow(page, i, properties[i]);
        for (engine::Widget* part : parts) {
            part->setVisible(listed);
            depths.emplace_back(part, depth);
        }
        // A lesser property that only equipment gives shows its plus alone.
        parts[kValuePart]->setVisible(listed && (i < kAlwaysListed || properties[i].base != 0));
    }

    auto* scroll = page.find<engine::ScrollView>(page.root());
    // Never less than the view, so that a short list still starts at the top.
    const float height = std::max(depth + kMargin, scroll->getContentSize().height);
    // A refresh that leaves the height alone keeps the scroll position.
    if (height != scroll->getInnerContainerSize().height) {
        scroll->setInnerContainerSize({scroll->getContentSize().width, height});
        scroll->jumpToTop();
    }
    // Positions count upwards from the bottom: a depth of 50 on a page 800 high becomes 750.
    for (const auto& [part, below] : depths)
        part->setPositionY(height - below);
    // Comes last, as it draws the widgets with the places and visibility they have now.
    bake(*scroll, depths);
}
