/*
 * Shows the old and new values that go with a rise in level. The energy pair comes with the
 * TeamLevelUp itself, while the maximum energy, the hero level cap and the unlock text are worked
 * out from the Exp table. A rise either opens the popup at once or waits in heldBack_ until
 * openUIWithAlreadyData passes it to the same openUI.
 */
#include "ui/dialogs/CUITeamLvUp.h"

#include "data/tables/Tables.h"
#include "ui/resources/AudioManager.h"

namespace {

enum class Word { TeamLevel = 48013, Energy = 48014, MaxEnergy = 48015, HeroLevelCap = 48016, Unlocked = 48017 };

constexpr Caption kCaptions[] = {{"Word_1", Word::TeamLevel},
                                 {"Word_4", Word::Energy},
                                 {"Word_7", Word::MaxEnergy},
                                 {"Word_10", Word::HeroLevelCap},
                                 {"Word_13", Word::Unlocked}};

constexpr int kLightZ = 10; // in its holder

// Adds up the gains of rows 1 to level on top of 15. With gains of 0, 2 and 3 in the first three
// rows, level 3 has a cap of 20; level 0 has the bare 15.
int heroLevelCapAt(int level)
{
    int cap = 15;
    for (const auto& row : TABLES::Exp::all())
        if (row.id >= 1 && row.id <= level)
            cap += row.heroLevelCapGain;
    return cap;
}

int maxEnergyAt(int level)
{
    const auto* row = TABLES::Exp::find(level);
    return row ? row->maxPower : 0;
}

/// Of the highest level passed that unlocks something; 0 for none.
int unlockedWord(const TeamLevelUp& rise)
{
    // Runs downwards and leaves out the old level, whose unlock is no part of this rise. Going
    // from 5 to 8 with words at 6 and 7, it finds none at 8 and returns that of 7.
    for (int level = rise.newLevel; level > rise.oldLevel; --level)
        if (const auto* row = TABLES::Exp::find(level); row && row->unlockWord != 0)
            return row->unlockWord;
    return 0;
}

} // namespace

UITeamLvUp::UITeamLvUp(std::function<void()> exit)
    : View("GUI/UI_TeamLvUp/TeamLvUp.ExportJson"), light_(load("GUI/UI_TeamLvUp/Light.ExportJson", find("Light")))
{
    setPicture("Frame_009", "Frame_100.pkm");
    loadPictures({"Frame_101_1", "Frame_101_2", "Frame_101_3", "Frame_101_4", "Frame_101_5", "UI_000_094_1",
                  "UI_000_094_2", "UI_000_094_3", "UI_000_094_4", "UI_037_001"});
    swallowTouches(image("UI_000_049"));
    onTap(button("Button_038"), std::move(exit));
    setCaptions(kCaptions);
    // The unlock lines stay hidden until playAction finds something to put there.
    setShown({"Word_13", "Word_14"}, false);
    light_.root()->setLocalZOrder(kLightZ);
    light_.loadPictures({"UI_000_048", "UI_000_047"});
}

void UITeamLvUp::playAction(const TeamLevelUp& rise)
{
    AudioManager::getInstance()->playEffsound_hero_upgrade();
    light_.playAnimation("Appear");
    light_.playAnimation("Loop");
    playAnimation("Arrow");

    const std::pair<const char*, int> numbers[] = {{"Word_2", rise.oldLevel},
                                                   {"Word_3", rise.newLevel},
                                                   {"Word_5", rise.powerBefore},
                                                   {"Word_6", rise.powerAfter},
                                                   {"Word_8", maxEnergyAt(rise.oldLevel)},
                                                   {"Word_9", maxEnergyAt(rise.newLevel)},
                                                   {"Word_11", heroLevelCapAt(rise.oldLevel)},
                                                   {"Word_12", heroLevelCapAt(rise.newLevel)}};
    for (const auto& [path, number] : numbers)
        setNumber(path, number);

    const int unlocked = unlockedWord(rise);
    // Set in both directions, so a rise without an unlock also hides what an earlier one showed.
    setShown({"Word_13", "Word_14"}, unlocked != 0);
    if (unlocked != 0)
        setWord("Word_14", unlocked);
}

namespace uicontroler {

void CUITeamLvUp::openUI(TeamLevelUp rise)
{
    // The levels are compared first, so an empty rise doesn't open the screen at all.
    if (rise.oldLevel == rise.newLevel || !TopLayerCUI::openUI() || !showView())
        return;
    AudioManager::getInstance()->playEffsound_mission_gift();
    view()->playAction(rise);
    // Cleared only after a successful showing, so a held-back rise that could not open is kept for
    // another try. The parameter is a copy, which lets openUIWithAlreadyData pass this very
    // member.
    heldBack_ = {};
}

void CUITeamLvUp::closeUI()
{
    hideView();
    TopLayerCUI::closeUI();
}

} // namespace uicontroler
