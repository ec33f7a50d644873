// The effect page: twelve slots, each spawning a particle file or an effect record at a place of its own.
#include "battleview/effects/Effect.h"
#include "data/tables/Tables.h"
#include "engine/base/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Viewport.h"
#include "tools/preview/BattlePosPreview.h"
#include "tools/preview/PreviewWidgets.h"

#include <algorithm>

using namespace engine;
using namespace preview;

namespace {

// Slots fill columns of four: slot / 4 is the column and slot % 4 the row, for the buttons and the
// spawn places alike. Slot 6 is column 1, row 2, and spawns at (275, 700). The three entries of
// kSpawnX cover exactly twelve slots.
constexpr int kSlotRows = 4;
constexpr std::array<float, 3> kSpawnX{50, 275, 475};
constexpr std::array<float, kSlotRows> kSpawnY{1000, 850, 700, 500};
constexpr int kSpawnZ = 2000;
constexpr float kEntryHeight = 40;
constexpr float kListWidth = 103;
// The title of a slot with nothing chosen; spawnFxBtn_OnClick() compares against it.
constexpr const char* kNone = "none";
constexpr const char* kParticleFolder = "Effect/Particle";

std::string_view kindTag(int kind)
{
    constexpr std::string_view kTags[] = {"SP", "FR", "PA", "CO", "ST"};
    // Kinds count from 1, so 3 gives "PA"; a number outside 1 to 5 must not reach the array.
    return kind >= 1 && kind <= 5 ? kTags[kind - 1] : "unknow";
}

} // namespace

void BattlePosPreview::addFxPage()
{
    fxPage = addPage("Fx", 220, [this](Widget* sender, TouchPhase phase) { toggleFxBtn_OnClick(sender, phase); });

    // Both lists start at the same place, and selectFxBtn_OnClick() moves them beside the pressed
    // button.
    paSelector = list(fxPage, {10, 290}, {620, 70}, false, true);
    fxSelector = list(fxPage, {10, 290}, {620, 70}, false, true);
    paSelector->setName("PaSelector");
    fxSelector->setName("FxSelector");
    for (ListView* popup : {paSelector, fxSelector})
        popup->addSelectionListener([this](ListView* sender, ListView::Selection selection) {
            fxComboSelector_OnSelect(sender, static_cast<int>(selection));
        });
    for (int slot = 0; slot < kFxSlots; ++slot) {
        const float x = 150.0f * static_cast<float>(slot / kSlotRows);
        const float y = 10 + 50.0f * static_cast<float>(slot % kSlotRows);
        fxSelectBtns[slot] =
            button(fxPage, {10 + x, y}, "mid_button_n.pkm", "mid_button_p.pkm", kNone,
                   [this, slot](Widget* sender, TouchPhase phase) { selectFxBtn_OnClick(sender, phase, slot); });
        fxSpawnBtns[slot] =
            button(fxPage, {55 + x, y}, "mini_button_n.pkm", "mini_button_p.pkm", "+",
                   [this, slot](Widget* sender, TouchPhase phase) { spawnFxBtn_OnClick(sender, phase, slot); });
        fxClearBtns[slot] =
            button(fxPage, {81 + x, y}, "mini_button_n.pkm", "mini_button_p.pkm", "-",
                   [this, slot](Widget* sender, TouchPhase phase) { clearFxBtn_OnClick(sender, phase, slot); });
        // Names count from 1 while slots count from 0: slot 6 is "FxSelect7".
        fxSelectBtns[slot]->setName(fmt::format("FxSelect{}", slot + 1));
        fxSpawnBtns[slot]->setName(fmt::format("FxSpawn{}", slot + 1));
        fxClearBtns[slot]->setName(fmt::format("FxClear{}", slot + 1));
        fxSpawnBtns[slot]->setTitleFontSize(26);
        fxClearBtns[slot]->setTitleFontSize(26);
    }
}

void BattlePosPreview::selectFxBtn_OnClick(Widget*, TouchPhase phase, int slot)
{
    // Opens only while the effect page is the current one.
    if (phase != TouchPhase::Ended || currentPage != 2)
        return;
    // The lists are emptied before they are refilled, since an entry's index must equal its index
    // in paFileList or fxEntryList.
    closeList(paSelector, true);
    closeList(fxSelector, true);

    paFileList.clear();
    getFolderFileList(kParticleFolder, "*.plist", true, paFileList);
    for (const std::string& name : paFileList)
        addEntry(paSelector, "button_p.pkm", name, ITEM_COLOR,
                 [this](Widget* sender, TouchPhase touch) { paFieldSelector_OnClick(sender, touch); });

    fxEntryList.clear();
    for (const TABLES::TEffectDataType& record : TABLES::EffectData::all()) {
        const std::string name(record.resource.view());
        // Records without a resource are left out. Id 12 of kind 1 with the resource "fire" is
        // listed as "12.[SP]fire", and the part before the first dot is what a choice keeps.
        if (!TABLES::EmptyStrField(name))
            fxEntryList.push_back(fmt::format("{}.[{}]{}", int(record.id), kindTag(record.kind), name));
    }
    for (const std::string& entry : fxEntryList)
        addEntry(fxSelector, "button_p.pkm", entry, ITEM2_COLOR,
                 [this](Widget* sender, TouchPhase touch) { fxFieldSelector_OnClick(sender, touch); });
    // The entries' handlers don't know which button opened the lists; they read it from here.
    curFxSlot = slot;

    const Button& anchor = *fxSelectBtns[slot];
    const float visible = viewport().visibleSize().height;
    // The effect list is shifted by 0 and the particle list by one list width, so the two stand
    // side by side.
    const std::pair<ListView*, float> lists[] = {{paSelector, kListWidth}, {fxSelector, 0}};
    for (const auto& [list, shift] : lists) {
        // Five entries make 200 points, and a long list is cut to the visible height. The top is
        // never less than the height, so a list hanging from it doesn't reach below the page's y =
        // 0.
        const float height = std::min(kEntryHeight * static_cast<float>(list->itemCount()), visible);
        const float top = std::max(std::floor(anchor.getPosition().y), height);
        list->setVisible(true);
        list->setContentSize({kListWidth, height});
        list->setPosition({anchor.getPosition().x + anchor.getContentSize().width + shift, top});
        list->arrange();
    }
}

void BattlePosPreview::paFieldSelector_OnClick(Widget*, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    // The index is taken before the lists close, and it may be -1 or out of range, which leaves
    // the title alone.
    const int index = paSelector->getSelectedIndex();
    closeList(paSelector, false);
    closeList(fxSelector, false);
    if (index < 0 || index >= std::ssize(paFileList))
        return;
    const std::string& name = paFileList[static_cast<std::size_t>(index)];
    // "fire.plist" becomes "fire", and spawning puts ".plist" back, so file names should have no
    // other dot.
    fxSelectBtns[curFxSlot]->setTitleText(name.substr(0, name.find('.')));
}

void BattlePosPreview::fxFieldSelector_OnClick(Widget*, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    const int index = fxSelector->getSelectedIndex();
    closeList(paSelector, false);
    closeList(fxSelector, false);
    if (index < 0 || index >= std::ssize(fxEntryList))
        return;
    const std::string& entry = fxEntryList[static_cast<std::size_t>(index)];
    // Only the id is kept: "12.[SP]fire" gives "12", which spawning recognises by its digits.
    fxSelectBtns[curFxSlot]->setTitleText(entry.substr(0, entry.find('.')));
}

void BattlePosPreview::spawnFxBtn_OnClick(Widget*, TouchPhase phase, int slot)
{
    if (phase != TouchPhase::Ended)
        return;
    const std::string title(fxSelectBtns[slot]->getTitleText());
    if (title == kNone)
        return;
    // The title alone tells the two sources apart: digits mean an effect record, anything else a
    // particle file.
    const bool isRecord = std::ranges::all_of(title, [](char c) { return c >= '0' && c <= '9'; });
    Node* node = isRecord ? static_cast<Node*>(Effect::createWithEffectID(leadingNumber(title)))
                          : static_cast<Node*>(ParticleSystem::create(title + ".plist"));
    // An effect or file that can't be made spawns nothing and leaves the slot as it was.
    if (!node)
        return;
    // Each press adds another node to the slot, and all are remembered so that clearFx() can
    // remove them together.
    fxSpawned[slot].emplace_back(node);
    node->setPosition(
        {kSpawnX[static_cast<std::size_t>(slot / kSlotRows)], kSpawnY[static_cast<std::size_t>(slot % kSlotRows)]});
    // The parent is the preview and not the page, so spawned nodes stay put while the pages slide.
    addChild(node, kSpawnZ);
}

void BattlePosPreview::clearFxBtn_OnClick(Widget*, TouchPhase phase, int slot)
{
    if (phase == TouchPhase::Ended)
        clearFx(slot);
}

void BattlePosPreview::clearFx(int slot)
{
    for (Node* node : fxSpawned[slot])
        if (node->getParent())
            node->removeFromParent();
    fxSpawned[slot].clear();
}

void BattlePosPreview::loadFxList()
{
    // This is the same list that selectFxBtn_OnClick() fills with effect records, so either call
    // replaces what the other put there.
    fxEntryList.clear();
    getFolderFileList(kParticleFolder, "*.plist", false, fxEntryList);
}

/// As on the role page, the entries carry their own handlers.
void BattlePosPreview::fxComboSelector_OnSelect(ListView*, int) {}
