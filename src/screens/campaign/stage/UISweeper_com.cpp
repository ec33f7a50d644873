/*
 * Builds the two kinds of row in the sweep list: one for a single sweep with its experience, money
 * and drops, and one for the extra rewards. Both fill a fixed grid of item cells through
 * addCells() and set their own content height, which the list adds up to place them. A sweep row
 * grows by a second line when its drops need one.
 */
#include "screens/campaign/stage/UISweeper_com.h"

#include "ui/nodes/MyParticleSystem.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemComEX.h"

using namespace engine;

namespace {

enum class Word { SweepNumber = 505, NoDrops = 508, ExtraRewards = 511, Experience = 512 };

constexpr std::size_t kCellsInLine = 5;
constexpr std::size_t kSweepCells = 2 * kCellsInLine;
constexpr float kRowHeight = 200;
constexpr float kSecondLineHeight = 90;
constexpr float kExtraRowHeight = 230;
constexpr int kExtraParticles = 15;

/// `cells` cells, five to a line, the first line at `top`; those past the items are hidden, and items past the cells
/// are not shown.
void addCells(Node* row, std::size_t cells, std::span<const GetItem> items, float top, const SweptItemTouched& touched)
{
    constexpr float kPitchX = 93;
    constexpr float kPitchY = 88;
    for (std::size_t index = 0; index < cells; ++index) {
        UIItemComEX* cell = UIItemComEX::create(row, EUIItemScaleKind::Unbuilt, 2);
        cell->setScaleEX(0.75f);
        cell->setTag(static_cast<int>(index));
        // With top at 100, index 7 is the third cell of the second line: x is 93 * 2 + 8 = 194 and
        // y is 100 - 88 = 12.
        cell->setPositionEX({kPitchX * (index % kCellsInLine) + 8, top - kPitchY * (index / kCellsInLine)});
        if (index >= items.size()) {
            cell->setVisibleEX(false);
            continue;
        }
        const auto [itemId, count] = items[index];
        cell->setByItemID(itemId);
        // A single item shows no number.
        if (count >= 2)
            cell->setNumAndAmount(0, count);
        // The callback is captured by copy because it outlives the constructor call that passed
        // `touched` by reference.
        cell->setTouchItemTypeEvent([touched, id = itemId](TouchPhase phase, int) { touched(id, phase); });
    }
}

} // namespace

UISweeper_com::UISweeper_com(int number, const SweeperInfo& sweep, const SweptItemTouched& touched)
    : View("GUI/UI_StageInfo/Sweeper_2.ExportJson")
{
    blockTouches();
    setText("Word_1", composeUIWord(Word::SweepNumber, number));
    setText("Word_2", ToWordString(Word::Experience) + to_string(sweep.playerExp));
    setNumber("Word_3", sweep.gameMoney);
    loadPictures({"UI_000_049", "UI_036_002"});
    setPicture("Frame_057", "Frame_101.pkm");
    if (sweep.loot.empty())
        addAt(root(), Text::create(ToWordString(Word::NoDrops), kTextFont, 30), {239, 61}, 3)->setName("noDropItem");

    // Five drops keep the row at 200; a sixth makes it 290 and starts the cells at 100 instead of
    // 10. Room is made before addCells() runs, since it lifts every child of the root and the
    // cells already get the raised height.
    const bool twoLines = sweep.loot.size() > kCellsInLine;
    if (twoLines)
        makeRoomForSecondLine();
    const float raised = twoLines ? kSecondLineHeight : 0;
    setContentSize({getContentSize().width, kRowHeight + raised});
    addCells(root(), kSweepCells, sweep.loot, 10 + raised, touched);
}

void UISweeper_com::makeRoomForSecondLine()
{
    Widget* tray = anchored(find("Frame_057"), {0.5f, 1});
    // Hung by its top edge, the tray stretches downwards only. Doubling y finds that edge for a
    // tray centred on its position with its foot at 0: a centre at 60 means a top at 120.
    tray->setPositionY(2 * tray->getPositionY());
    tray->setScaleY(1.6f);
    for (Node* child : root()->getChildren())
        child->setPositionY(child->getPositionY() + kSecondLineHeight);
}

UISweeper_com1::UISweeper_com1(std::span<const GetItem> items, const SweptItemTouched& touched)
    : View("GUI/UI_StageInfo/Sweeper_1.ExportJson")
{
    blockTouches();
    setContentSize({getContentSize().width, kExtraRowHeight});
    loadPictures({"Frame_057", "UI_000_049", "Frame_101", "UI_036_002"});
    setWord("Word", Word::ExtraRewards);
    addCells(root(), kCellsInLine, items, 3, touched);

    // Either particle system may fail to be created, and the row then goes without it.
    if (auto* resting = MyParticleSystem::create(kExtraParticles)) {
        resting->stopEmitting();
        find("PT_15")->addChild(resting, 5);
    }
    if (auto* glitter = MyParticleSystem::create(kExtraParticles)) {
        glitter->setSpeed(0.8f);
        glitter->startSystem();
        find("PT_15")->addChild(glitter, 20);
    }
}
