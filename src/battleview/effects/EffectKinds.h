// The four kinds of effect: a skeleton, a row of pictures, particles, and a bundle of other effects.
#pragma once

#include "battleview/effects/Effect.h"

class CustomSpAnim;
namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine
namespace TABLES {
struct TEffectDataType;
}

/// An effect that is one node, which its record scales, mirrors and tints.
class SingleEffect : public Effect {
public:
    void pauseWithColor(engine::Color color) override;
    void resumeWithColor(engine::Color color) override;

protected:
    /// Adds the node as the record wants it to look, and plays the record's sound.
    void show(engine::Node* content, const TABLES::TEffectDataType& record);
    virtual void hold(bool held);

private:
    engine::Handle<engine::Node> content_;
    engine::Color restoreColor_;
    bool held_ = false;
};

class SpineEffect : public SingleEffect {
public:
    static SpineEffect* createWithEffectID(int id);
    bool initialize(int id);

    CustomSpAnim* getSkeleton() const { return skeleton_; }
    float getDuration(std::string_view animation) const;

    void stopSystem() override;
    void setStopEvent(bool stopped) override;

private:
    void hold(bool held) override;

    CustomSpAnim* skeleton_ = nullptr;
};

/// A single frame stays until the effect's owner removes it.
class FrameSeqEffect : public SingleEffect {
public:
    static FrameSeqEffect* createWithEffectID(int id);
    bool initialize(int id);
};

class ParticleEffect : public SingleEffect {
public:
    static ParticleEffect* createWithEffectID(int id);
    bool initialize(int id);

    /// Particles have a grey of their own.
    void pauseWithColor(engine::Color color) override;
    void skipBurst() override;
    void stopSystem() override;

private:
    void hold(bool held) override;

    engine::ParticleSystem* particles_ = nullptr;
};

/// It removes itself once its children have.
class CombineEffect : public Effect {
public:
    static CombineEffect* createWithEffectID(int id);
    bool initialize(int id);

    void pauseWithColor(engine::Color color) override;
    void resumeWithColor(engine::Color color) override;
    void update(float seconds) override;
};
