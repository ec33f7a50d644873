/*
 * Lets the player pick a resistance on one of two slot pages, shows what its next level costs in
 * materials and crystals, and hands the choice to the pay handlers. resetHeroID leads to
 * readTable, which copies the type and level held in both slots, while a tap on a tab or a type
 * changes page_ or one of the two selections. Both ways lead to updateMiddleNeedItem, which
 * redraws from selectedType(), so the page, the selections and the held slots have to be set
 * before it runs. The held levels are copies and change when resetHeroID is called again.
 */
#include "screens/hero/growth/UIHero_SubProperty.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/text/ResistWords.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemComEX.h"

namespace {

constexpr Caption kCaptions[] = {{"Word_11", 335}, {"Word_12", 336}};
enum Word {
    kLearn = 371,
    kRaise = 379,
    kReplace = 380,
    kLevel = 387,
    kLearnForCrystals = 388,
    kReplaceForCrystals = 389,
    kNoEffect = 58016,
};

// Runs parallel to kCountTexts and to the price's materials: index k names one cell, its count
// text and its cost. The second material goes to grid 5, not grid 2, so the fill order differs
// from the numbers in the node names.
constexpr const char* kCellGrids[] = {"ItemGrid_1", "ItemGrid_5", "ItemGrid_2", "ItemGrid_4", "ItemGrid_3"};
constexpr const char* kCountTexts[] = {"Word_1", "Word_5", "Word_2", "Word_4", "Word_3"};

using Type = UIHero_SubProperty::ESubPropertyType;

struct TypeButton {
    Type type;
    const char* path;
    int firstRecord;     // of its level 1; the next levels follow
    WordId effectBefore; // its level's effect word is this plus the level
};
// Records run in blocks of three: Fire has 1 to 3, Water 4 to 6, and so on up to Dark with 13 to
// 15. The effect words also run in threes, from 58001 for Water's first level to 58015 for Dark's
// third. getPageIndex returns positions in this table, so the order of the entries counts.
constexpr TypeButton kTypes[] = {
    {Type::Fire, "Page_1/PageBtn_009_1", 1, 58006},  {Type::Water, "Page_1/PageBtn_009_2", 4, 58000},
    {Type::Wood, "Page_1/PageBtn_009_3", 7, 58003},  {Type::Light, "Page_2/PageBtn_009_1", 10, 58009},
    {Type::Dark, "Page_2/PageBtn_009_2", 13, 58012},
};
constexpr int kLevels = 3;
constexpr int kParticles = 62;

// Null for a type outside the table, such as the 0 of an empty slot.
const TypeButton* typeOf(int type)
{
    const auto* found = std::ranges::find(kTypes, type, &TypeButton::type);
    return found == std::end(kTypes) ? nullptr : found;
}

// The cast passes over a node that is not a button. The third picture is the unchosen one in both
// states.
void paintChosen(engine::Node* button, bool chosen)
{
    auto* widget = dynamic_cast<engine::Button*>(button);
    if (!widget)
        return;
    const char* normal = chosen ? "PageBtn_009_2.pkm" : "PageBtn_009_1.pkm";
    widget->loadTextures(normal, normal, "PageBtn_009_1.pkm", engine::PictureSource::Sheet);
}

} // namespace

WordId UIHero_SubProperty::getPropertyUIWord(int type)
{
    return resistWord(type);
}

// Whatever is not Fire, Water or Wood reads the second slot, unknown types included.
UIHero_SubProperty::SlotHeld UIHero_SubProperty::heldFor(int type) const
{
    return takesTheFirstSlot(type) ? held1_ : held2_;
}

// The distance from the start of the table: Light is the fourth entry and gives 3. An unknown type
// gives 0, the same as Fire, so 0 alone does not prove a match.
int UIHero_SubProperty::getPageIndex(ESubPropertyType type)
{
    const auto* found = typeOf(type);
    return found ? static_cast<int>(found - std::begin(kTypes)) : 0;
}

// A type that is not held is priced at its level 1, even when the slot holds another type at a
// higher level. With Water held at level 1, the next level is 2 and the record 4 + 2 - 1 = 5. At
// level 3 the minimum keeps record 6, so the index does not run on into Wood's block.
int UIHero_SubProperty::getSubPropertyIndex(ESubPropertyType type) const
{
    const auto* found = typeOf(type);
    if (!found)
        return 0;
    const auto [heldType, heldLevel] = heldFor(type);
    const int level = heldType == type ? std::min(heldLevel + 1, kLevels) : 1;
    return found->firstRecord + level - 1;
}

UIHero_SubProperty::UIHero_SubProperty(Handlers handlers)
    : View("GUI/UI_HeroList/SortStone.ExportJson"), handlers_(std::move(handlers))
{
    blockTouches();
    setCaptions(kCaptions);
    loadPictures({"UI_000_049_1", "UI_000_049_2", "Frame_071", "Frame_103", "UI_000_048", "UI_036_001"});
    // The tag is the index into materialIds_, and a tap reads the id from there at that moment, so
    // the handler stays valid while the materials change.
    for (int k = 0; k < std::ssize(cells_); ++k) {
        UIItemComEX* cell = cells_[k] = UIItemComEX::create(find(kCellGrids[k]), EUIItemScaleKind::Unbuilt, 1,
                                                            [this](int tag) { handlers_.material(materialIds_[tag]); });
        cell->setScaleEX(0.9f);
        cell->setPosition({0, 0});
        cell->setTag(k);
    }
    for (int page : {1, 2})
        onTap(fmt::format("PageBtn_009_{}", page), [this, page] {
            changePage(page);
            updateMiddleNeedItem();
        });
    // Button names repeat on the two pages, so the page prefix in the path tells them apart. For
    // Light the prefix is Page_2 and the picture node Page_2/UI_043_006.
    for (const TypeButton& entry : kTypes) {
        find(entry.path)->setTag(entry.type);
        const std::string_view page = std::string_view(entry.path).substr(0, std::string_view(entry.path).find('/'));
        setPicture(fmt::format("{}/UI_043_{:03}", page, entry.type), fmt::format("UI_043_{:03}.pkm", entry.type));
        onTap(entry.path, [this, type = entry.type] {
            (page_ == 1 ? selectedType1_ : selectedType2_) = type;
            paintTypes();
            updateMiddleNeedItem();
        });
    }
    onTap(button("Button_039"), handlers_.rule);
    onTap(button("FrameBtn_052_2"), [this] { handlers_.replace({selectedType(), 1}); });
    onTap(button("FrameBtn_052_1"), [this] { handlers_.oneClick({selectedType(), 1}); });
    setShown("Word_7", false);
    text("Word_13")->ignoreContentAdaptWithSize(true);
    text("Word_13")->setTextAreaSize({512, 0});

    // Emission waits for showUpAnimation. If the creation fails, the pointer stays null, which
    // both places allow for.
    particles_ = MyParticleSystem::create(kParticles);
    if (particles_) {
        find("PT_62")->addChild(particles_, 20);
        particles_->stopEmitting();
    }
}

// The same hero keeps the page and the selections and only has the held slots read again. Another
// hero starts on page 1 with nothing carried over from the last one.
void UIHero_SubProperty::resetHeroID(int heroId)
{
    if (heroId == heroId_)
        return readTable(heroId, false);
    page_ = 1;
    selectedType1_ = Fire;
    selectedType2_ = Light;
    held1_ = held2_ = {};
    materialIds_ = {};
    heroId_ = heroId;
    readTable(heroId, true);
}

// With reset, each page selects the type that its slot holds, and an empty slot falls back to Fire
// or Light. An unknown hero leaves the display as it was. slot1 and slot2 have to be set, while
// vipLevel may be absent, and then the crystal button keeps its state.
void UIHero_SubProperty::readTable(int heroId, bool reset)
{
    if (!TABLES::Hero::find(heroId))
        return;
    if (reset) {
        const int first = handlers_.slot1(heroId).first, second = handlers_.slot2(heroId).first;
        selectedType1_ = first != 0 ? static_cast<ESubPropertyType>(first) : Fire;
        selectedType2_ = second != 0 ? static_cast<ESubPropertyType>(second) : Light;
    }
    held1_ = handlers_.slot1(heroId);
    held2_ = handlers_.slot2(heroId);
    // Comes after the selections are set, because it repaints the type buttons from them.
    changePage(page_);
    if (handlers_.vipLevel) {
        const auto* vip = TABLES::VIP::find(handlers_.vipLevel());
        if (!vip)
            return;
        switchOneClickBtn(vip->allowsCrystalResists != 0);
    }
    updateMiddleNeedItem();
}

// Both pages' selections are lit at once, so a page already shows the right button when it is
// turned to.
void UIHero_SubProperty::paintTypes()
{
    for (const TypeButton& entry : kTypes) {
        const int index = getPageIndex(entry.type);
        paintChosen(find(entry.path), index == getPageIndex(selectedType1_) || index == getPageIndex(selectedType2_));
    }
}

// The price area is left alone here. Callers follow up with updateMiddleNeedItem, since page_
// decides which selection counts.
void UIHero_SubProperty::changePage(int page)
{
    setShown("Page_1", page == 1);
    setShown("Page_2", page == 2);
    paintChosen(find("PageBtn_009_1"), page == 1);
    paintChosen(find("PageBtn_009_2"), page == 2);
    page_ = page;
    paintTypes();
}

void UIHero_SubProperty::updateMiddleNeedItem()
{
    const ESubPropertyType type = selectedType();
    const auto* price = TABLES::SubProperty::find(getSubPropertyIndex(type));
    if (!price)
        return;
    setNumber("Word_9", price->crystalPrice);
    find("Word_9")->setColor(handlers_.crystals() >= price->crystalPrice ? engine::Color{255, 255, 255}
                                                                         : engine::Color{255, 0, 0});
    setShown("UI_000_092", typeOf(type) != nullptr);
    if (typeOf(type))
        setPicture("UI_000_092", fmt::format("UI_000_092_{}.pkm", type));
    // Item 0 marks an unused place: its cell is hidden and its stored id cleared, so nothing
    // remains from a type that needs more materials.
    for (int k = 0; k < std::ssize(cells_); ++k) {
        const TABLES::ItemCost& cost = price->materials[k];
        cells_[k]->setVisibleEX(cost.item != 0);
        if (cost.item != 0)
            cells_[k]->setByItemID(cost.item);
        materialIds_[k] = cost.item;
        if (handlers_.itemCount)
            setText(kCountTexts[k], cost.item == 0
                                        ? std::string()
                                        : fmt::format("{}/{}", handlers_.itemCount(cost.item), int{cost.count}));
    }
    setButtonWord();
    setWord("Word_6", getPropertyUIWord(type));
}

// Compares the selection with what its slot holds: the same type is raised, another type is
// replaced, and an empty slot learns.
void UIHero_SubProperty::setButtonWord()
{
    const ESubPropertyType type = selectedType();
    const auto [heldType, heldLevel] = heldFor(type);
    if (heldType == type) {
        setWord("Word_10", kRaise);
        setWord("Word_8", kLearnForCrystals);
        if (heldLevel >= 1) {
            setShown("Word_7", true);
            setText("Word_7", ToWordString(kLevel) + std::to_string(heldLevel));
            // Water at level 2 gives the word 58000 + 2 = 58002.
            if (const auto* entry = typeOf(type))
                setWord("Word_13", WordId(entry->effectBefore.value() + heldLevel));
        } else {
            setWord("Word_13", kNoEffect);
        }
        return;
    }
    setWord("Word_10", heldType != 0 ? kReplace : kLearn);
    setWord("Word_8", heldType != 0 ? kReplaceForCrystals : kLearnForCrystals);
    setShown("Word_7", false);
    setWord("Word_13", kNoEffect);
}

// Without the crystal button, the material button moves from x 474 to 321. Its word is a separate
// node and has to be moved along with it.
void UIHero_SubProperty::switchOneClickBtn(bool allowed)
{
    setShown({"FrameBtn_052_1", "Word_8", "UI_036_001", "Word_9", "Frame_103"}, allowed);
    const engine::Vec2 place = allowed ? engine::Vec2(474, 285) : engine::Vec2(321, 285);
    find("FrameBtn_052_2")->setPosition(place);
    find("Word_10")->setPosition(place);
    setPicture("FrameBtn_052_2", "FrameBtn_052.pkm");
}

void UIHero_SubProperty::showUpAnimation()
{
    if (particles_)
        particles_->startSystem();
    playAnimation("Animation0");
}
