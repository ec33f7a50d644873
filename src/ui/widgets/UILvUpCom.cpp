/*
 * Plays one of three layout clips at a time together with the particles, starting with the loop as
 * soon as it is made. Every clip is looked up by name through findClip, and one that is absent is
 * skipped. Stopping ends the emission but leaves the clip running.
 */
#include "ui/widgets/UILvUpCom.h"

#include "ui/widgets/Pieces.h"

#include <array>

UILvUpCom::UILvUpCom() : View("GUI/UI_LvUp/GameLvUp.ExportJson"), particles_(MyParticleSystem::create(3))
{
    setPicture("Pic3", "UI_004_004.pkm");
    setPicture("Pic1", "UI_004_001.pkm");
    find("Pic3")->setOpacity(0);
    find("Pic1")->setOpacity(0);
    if (particles_)
        addAt(this, particles_, {80, 0});
    play(ELvUpActionType::Loop);
}

engine::LayoutAnimation* UILvUpCom::findClip(ELvUpActionType clip) const
{
    constexpr std::array kNames = {"Loop", "Appear", "EXPMAX"};
    const auto index = static_cast<std::size_t>(clip);
    return hasLayout() && index < kNames.size() ? layoutRoot()->findAnimation(kNames[index]) : nullptr;
}

void UILvUpCom::play(ELvUpActionType clip)
{
    // All three are stopped first, the chosen one too, so that two clips never move the same
    // layout at once.
    for (const ELvUpActionType other : {ELvUpActionType::Loop, ELvUpActionType::Appear, ELvUpActionType::ExpMax})
        if (engine::LayoutAnimation* playing = findClip(other))
            playing->stop();
    if (engine::LayoutAnimation* chosen = findClip(clip))
        chosen->play();
    // The particles start even when the layout lacks the chosen clip.
    if (particles_)
        particles_->startSystem();
}

void UILvUpCom::stop()
{
    if (particles_)
        particles_->stopEmitting();
}

void UILvUpCom::setCurrentTime(ELvUpActionType clip, float seconds)
{
    if (engine::LayoutAnimation* chosen = findClip(clip))
        chosen->setCurrentTime(seconds);
}
