// An emitter of sparks, smoke and the like, described by a dictionary file (docs/formats.md).
#pragma once

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe {
    /// A value, give or take its variance.
    struct Spread {
        float value = 0;
        float variance = 0;
    };

    Handle<Texture> texture;
    BlendMode blend = BlendMode::Normal;
    float duration = -1; // of emitting; endless below 0
    int maxParticles = 0;
    int burst = 0;
    float rate = 0;
    Spread life, x, y, angle, speed, startSize, endSize, rotation, spin;
    Vec2 gravity{0, 0};
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    Color startColor, endColor;
    bool followsEmitter = true;
};

/// It begins to emit as soon as it runs. The node's colour tints the particles.
class ParticleSystem : public Node {
public:
    /// Null, and reported, when the file or its picture is missing or damaged.
    static ParticleSystem* create(std::string_view file);

    ParticleSystem();
    bool load(std::string_view file);

    const ParticleRecipe& recipe() const { return recipe_; }
    void setDuration(float seconds) { recipe_.duration = seconds; }
    void setSpeed(float pointsPerSecond) { recipe_.speed.value = pointsPerSecond; }
    void setFollowsEmitter(bool follows) { recipe_.followsEmitter = follows; }

    bool isEmitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }
    void stopEmitting() { emitting_ = false; }
    /// From the start of the duration, keeping the particles that are alive.
    void restartEmitting();
    /// The same without them.
    void reset();
    /// Drops the particles that fall due in the next frame, which may be a long one after loading.
    void skipBurst() { skipsBurst_ = true; }

    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Particle {
        Vec2 emitter; // in the world, at birth
        Vec2 position;
        Vec2 velocity;
        float life, startSize, endSize, rotation, spin;
        float age = 0;
    };

    void emit(float seconds);
    void add(int count);

    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    Random random_;
    float elapsed_ = 0;
    float due_ = 0;
    bool emitting_ = true;
    bool burstPending_ = true;
    bool skipsBurst_ = false;
};

} // namespace engine
