#include "ui/nodes/MyParticleSystem.h"

#include <fmt/format.h>

MyParticleSystem* MyParticleSystem::create(std::string_view file)
{
    MyParticleSystem* system = create();
    return system->load(file) ? system : nullptr;
}

MyParticleSystem* MyParticleSystem::create(int number)
{
    return create(fmt::format("Particle/PT_{:02}.plist", number));
}
