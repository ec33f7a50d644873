// A particle system made from a numbered effect file, which can start again without losing its live particles.
#pragma once

#include "engine/particles/ParticleSystem.h"

class MyParticleSystem : public engine::ParticleSystem {
public:
    static MyParticleSystem* create() { return engine::make<MyParticleSystem>(); }
    /// These two give null when the file cannot be read.
    static MyParticleSystem* create(std::string_view file);
    static MyParticleSystem* create(int number);

    void startSystem() { restartEmitting(); }
};
