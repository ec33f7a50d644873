/*
 * Eases the value behind a bar over 0.3 s and switches particle effects on and off. A gauge takes
 * a new target through set, moves towards it as advance adds up the seconds, and is drawn from
 * shown.
 */
#include "battleview/hud/HudParts.h"

#include "ui/nodes/MyParticleSystem.h"

#include <fmt/format.h>

bool GaugeValue::set(float value, bool atOnce)
{
    if (value < 0 || (value == current_ && !atOnce))
        return false;
    // Taken before the target and the clock change, so a value that arrives halfway from 0 to 100
    // starts from 50 without a jump.
    from_ = shown();
    current_ = value;
    elapsed_ = atOnce ? kSeconds : 0;
    return true;
}

bool GaugeValue::advance(float seconds)
{
    if (elapsed_ >= kSeconds)
        return false;
    elapsed_ += seconds;
    return true;
}

float GaugeValue::shown() const
{
    return elapsed_ >= kSeconds ? current_ : std::lerp(from_, current_, elapsed_ / kSeconds);
}

TMemberEffectData::TMemberEffectData(engine::Node* holder, std::string_view layout,
                                     std::initializer_list<int> particles)
{
    const Panel panel = Panel::load(layout, holder);
    layout_ = panel.root();
    for (const int number : particles)
        particles_.push_back(addStoppedParticles(panel.find(fmt::format("PT_{}", number)), number));
}

bool TMemberEffectData::setOn(bool on)
{
    // The old state comes back from exchange, so repeating a state does not restart the particles.
    if (std::exchange(on_, on) == on)
        return false;
    for (MyParticleSystem* particles : particles_)
        setEmitting(particles, on);
    return on;
}

MyParticleSystem* addStoppedParticles(engine::Node* holder, int number)
{
    MyParticleSystem* particles = MyParticleSystem::create(number);
    holder->addChild(particles);
    setEmitting(particles, false);
    return particles;
}

void setEmitting(MyParticleSystem* particles, bool emitting)
{
    if (particles)
        emitting ? particles->startSystem() : particles->stopEmitting();
}
