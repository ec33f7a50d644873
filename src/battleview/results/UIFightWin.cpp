/*
 * Plays the victory in steps, each started by the end of the one before: the appearance, the stars
 * one after another, then the loop and the loot. Members and items have to be added before the
 * loot step, which picks its animation and layout by their number.
 */
#include "battleview/results/UIFightWin.h"

#include "battleview/hud/HudParts.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/resources/AudioManager.h"

UIFightWin::UIFightWin() : ResultView("GUI/UI_GameCount/GameWin.ExportJson")
{
    setPicture("PicLight1", "UI_000_048.pkm");
    setPicture("PicLight2", "UI_000_047.pkm");
    setPicture("PicLight3", "UI_000_048.pkm");
    for (std::size_t i = 0; i < sparks_.size(); ++i) {
        const Panel group = panel(fmt::format("Star{}", i + 1));
        group.setPicture("Star", "UI_001_015.pkm");
        group.setPicture("StarBg", "UI_001_014.pkm");
        group.setPicture("Shine", "UI_001_012.pkm");
        sparks_[i] = {addStoppedParticles(group.find("PT_01"), 1), addStoppedParticles(group.find("PT_02"), 2)};
        if (sparks_[i][1])
            sparks_[i][1]->setDuration(-1);
    }
}

void UIFightWin::playStartAciont(EFightWinType type, int stars)
{
    AudioManager::getInstance()->playEffsound_battle_win();
    // Both are put at their first moment now, although Appear1_2 can play only later, from
    // revealLoot.
    for (const char* name : {"Appear1", "Appear1_2"})
        if (engine::LayoutAnimation* waiting = animation(name))
            waiting->setCurrentTime(0);

    const bool rated = type != EFightWinType::Plain;
    setShown({"Star1", "Star2", "Star3"}, rated);
    setShown("PicWin", !rated);
    // Limiting the stars to 3 keeps lightStars within the three groups of sparks.
    playThen(rated ? "Appear1" : "Appear2", [this, stars = rated ? std::clamp(stars, 0, 3) : 0] { lightStars(stars); });
}

void UIFightWin::lightStars(int stars)
{
    if (stars > 0)
        playAnimation(fmt::format("Star{}", stars));
    // Three stars take a first run and two repeats; the third run brings lit to 3 and reveals the
    // loot. Without stars the single run finds 0 equal to 0 and goes straight there.
    timers().start("lightStar", {.interval = 0.2f, .repeats = std::max(stars - 1, 0)},
                   [this, stars, lit = 0]() mutable {
                       if (stars > 0)
                           for (MyParticleSystem* particles : sparks_[lit++])
                               setEmitting(particles, true);
                       if (lit == stars) {
                           playAnimation("Loop");
                           revealLoot();
                       }
                   });
}
