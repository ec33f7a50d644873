/*
 * Simulates and draws particles from a recipe file. Loading fills the recipe and resets the
 * system; after that each `update` moves and ages the living particles, removes the expired and
 * lets `emit` decide how many to add. Positions are relative to the emitter, whose world position
 * is also stored in each particle at birth, and `draw` picks between that and the node's present
 * origin.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

#include <algorithm>

namespace engine {
namespace {

// Limits both the particles alive and those that can fall due in one update.
constexpr int kMostParticles = 10000;

// Particles have generators of their own, so that what is on screen never shifts the game's random numbers.
std::uint32_t systemsMade = 0;

Vec2 direction(float degrees)
{
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

ParticleRecipe readRecipe(const Value& file)
{
    // A key "speed" of 100 with "speedVariance" of 20 gives speeds from 80 to 120.
    const auto spread = [&](const std::string& key, float fallback) {
        return ParticleRecipe::Spread{file[key].asFloat(fallback), file[key + "Variance"].asFloat()};
    };
    ParticleRecipe recipe;
    recipe.blend = file["additive"].asBool() ? BlendMode::Additive : BlendMode::Normal;
    recipe.duration = file["duration"].asFloat(-1);
    recipe.maxParticles = std::clamp(file["maxParticles"].asInt(100), 0, kMostParticles);
    recipe.burst = file["burst"].asInt();
    recipe.life = spread("life", 1);
    // The default rate replaces particles as fast as they die: 100 particles living 2 seconds need
    // 50 a second. It relies on `maxParticles` and `life` being read already.
    recipe.rate = file["rate"].asFloat(static_cast<float>(recipe.maxParticles) / std::max(recipe.life.value, 0.01f));
    recipe.x = spread("x", 0);
    recipe.y = spread("y", 0);
    recipe.angle = spread("angle", 90);
    recipe.speed = spread("speed", 0);
    recipe.startSize = spread("startSize", 16);
    // Without an end size the particles keep the size they started with.
    recipe.endSize = spread("endSize", recipe.startSize.value);
    recipe.rotation = spread("rotation", 0);
    recipe.spin = spread("spin", 0);
    recipe.gravity = {file["gravityX"].asFloat(), file["gravityY"].asFloat()};
    recipe.radialAcceleration = file["radialAcceleration"].asFloat();
    recipe.tangentialAcceleration = file["tangentialAcceleration"].asFloat();
    recipe.startColor = Color::parse(file["startColor"].asString(), kWhite);
    recipe.endColor = Color::parse(file["endColor"].asString(), {255, 255, 255, 0});
    recipe.followsEmitter = file["followsEmitter"].asBool(true);
    return recipe;
}

} // namespace

ParticleSystem* ParticleSystem::create(std::string_view file)
{
    auto* system = make<ParticleSystem>();
    return system->load(file) ? system : nullptr;
}

ParticleSystem::ParticleSystem() : random_(++systemsMade)
{
    scheduleUpdate();
}

bool ParticleSystem::load(std::string_view file)
{
    const std::string path = files::fullPath(file);
    const Value description = readDictionary(path);
    const std::string picture = description["texture"].asString();
    // The picture is looked for beside the particle file. Without one loading fails before the
    // recipe is touched.
    Texture* texture = picture.empty() ? nullptr : TextureCache::instance().load(files::folderOf(path) + picture);
    if (!texture) {
        reportMissing("particle system", file);
        return false;
    }
    recipe_ = readRecipe(description);
    // Has to follow the line above, which replaces the whole recipe.
    recipe_.texture = texture;
    particles_.reserve(recipe_.maxParticles);
    reset();
    return true;
}

// Particles already alive stay; `reset` removes them as well.
void ParticleSystem::restartEmitting()
{
    emitting_ = burstPending_ = true;
    elapsed_ = due_ = 0;
}

void ParticleSystem::reset()
{
    particles_.clear();
    restartEmitting();
}

void ParticleSystem::update(float seconds)
{
    for (Particle& particle : particles_) {
        const float distance = length(particle.position);
        // A particle exactly on the emitter has no outward direction and feels gravity alone;
        // dividing by its distance would be a division by 0.
        const Vec2 outward = distance > 0 ? particle.position / distance : Vec2(0);
        const Vec2 acceleration = recipe_.gravity + outward * recipe_.radialAcceleration +
                                  Vec2(-outward.y, outward.x) * recipe_.tangentialAcceleration;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // After the removal, so that expired particles have made room, and new ones are first moved in
    // the next update.
    if (emitting_)
        emit(seconds);
}

void ParticleSystem::emit(float seconds)
{
    if (std::exchange(burstPending_, false))
        add(recipe_.burst);

    // Fractions are carried over: at 50 a second and steps of 0.03 seconds, 1.5 falls due, one is
    // added and 0.5 waits, so the next step adds two. The upper limit keeps the conversion to int
    // in range after a long pause.
    due_ = std::fmax(0.0f, std::fmin(due_ + seconds * recipe_.rate, static_cast<float>(kMostParticles)));
    const int count = static_cast<int>(due_);
    due_ -= static_cast<float>(count);
    // The exchange clears the flag, so it withholds the rate's particles for one update only. They
    // are already taken off `due_` and do not come later.
    if (!std::exchange(skipsBurst_, false))
        add(count);

    elapsed_ += seconds;
    // A negative duration never ends. With 0, emission stops after a single update, which still
    // adds the burst.
    emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
}

void ParticleSystem::add(int count)
{
    const auto draw = [this](ParticleRecipe::Spread spread) {
        return spread.value + spread.variance * random_.between(-1, 1);
    };
    const Vec2 emitter = localToWorld({0, 0});
    // Particles above the limit are dropped, not postponed.
    for (; count > 0 && std::ssize(particles_) < recipe_.maxParticles; --count) {
        const Vec2 heading = direction(draw(recipe_.angle));
        // Braces evaluate from left to right, so the order of these draws decides which random
        // number each property gets. The floor on life keeps `draw` from dividing by 0.
        particles_.push_back({emitter, Vec2{draw(recipe_.x), draw(recipe_.y)}, heading * draw(recipe_.speed),
                              std::max(draw(recipe_.life), 0.001f), draw(recipe_.startSize), draw(recipe_.endSize),
                              draw(recipe_.rotation), draw(recipe_.spin)});
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& world)
{
    const Material material{recipe_.texture, program(), recipe_.blend};
    const Color tint = displayedColor();
    for (const Particle& particle : particles_) {
        // Stays below 1, as `update` removes a particle once its age reaches its life.
        const float t = particle.age / particle.life;
        // The sprite's x axis, as long as the sprite is wide: from size 16 to 0, halfway gives 8.
        // Negative sizes, which the variance can produce, count as 0.
        const Vec2 across = direction(particle.rotation + particle.spin * particle.age) *
                            std::max(std::lerp(particle.startSize, particle.endSize, t), 0.0f);
        // Particles that do not follow stay around their place of birth, yet still take the node's
        // current rotation and scale from its axes.
        const Transform emitter{world.xAxis, world.yAxis, recipe_.followsEmitter ? world.origin : particle.emitter};
        renderer.drawRect(material, emitter * Transform{across, {-across.y, across.x}, particle.position},
                          {-0.5f, -0.5f, 1, 1}, {{0, 0}, recipe_.texture->size()},
                          mix(recipe_.startColor, recipe_.endColor, t) * tint);
    }
}

} // namespace engine
