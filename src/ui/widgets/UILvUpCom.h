// The level-up effect over a hero: one of three clips and a burst of particles.
#pragma once

#include "ui/nodes/MyParticleSystem.h"
#include "ui/screen/View.h"

class UILvUpCom final : public View {
public:
    enum class ELvUpActionType { Loop = 0, Appear = 1, ExpMax = 2 };

    UILvUpCom();
    static UILvUpCom* create() { return engine::make<UILvUpCom>(); }

    void play(ELvUpActionType clip);
    /// Stops the particles.
    void stop();
    void setCurrentTime(ELvUpActionType clip, float seconds);

private:
    engine::LayoutAnimation* findClip(ELvUpActionType clip) const;

    MyParticleSystem* particles_;
};
