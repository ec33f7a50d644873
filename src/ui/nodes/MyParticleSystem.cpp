/*
 * Loads numbered effects through their file path, padding to two digits: 7 reads
 * "Particle/PT_07.plist".
 */
#include "ui/nodes/MyParticleSystem.h"

#include <fmt/printf.h>

MyParticleSystem* MyParticleSystem::create(std::string_view file)
{
    MyParticleSystem* system = create();
    return system->load(file) ? system : nullptr;
}

MyParticleSystem* MyParticleSystem::create(int number)
{
    return create(fmt::sprintf("Particle/PT_%.2d.plist", number));
}
