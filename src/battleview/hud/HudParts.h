// The small moving parts of the battle HUD.
#pragma once

#include "ui/screen/Panel.h"

class MyParticleSystem;

/// The value behind a bar, which the bar follows within 0.3 s.
class GaugeValue {
public:
    float maximum = 0;

    /// False, changing nothing, for a negative value or one that needs no redrawing.
    bool set(float value, bool atOnce);
    /// False when it was at rest.
    bool advance(float seconds);

    float current() const { return current_; }
    float shown() const;
    float percent() const { return maximum > 0 ? shown() / maximum * 100 : 0; }
    bool isFull() const { return maximum > 0 && current_ >= maximum && shown() >= maximum; }
    bool isMoving() const { return elapsed_ < kSeconds; }
    /// Full while it shows its maximum, on its way down from it too.
    bool showsFull() const { return maximum > 0 && shown() >= maximum; }

private:
    static constexpr float kSeconds = 0.3f;

    float current_ = 0;
    float from_ = 0;
    float elapsed_ = kSeconds;
};

/// The glow of a skill that is ready: a layout and the particles in it.
class TMemberEffectData {
public:
    TMemberEffectData() = default;
    /// Each number's particles go into the layout's "PT_" of that number.
    TMemberEffectData(engine::Node* holder, std::string_view layout, std::initializer_list<int> particles);

    engine::Node* layout() const { return layout_; }
    bool isOn() const { return on_; }
    /// True when this has lit it.
    bool setOn(bool on);

private:
    engine::Node* layout_ = nullptr;
    std::vector<MyParticleSystem*> particles_;
    bool on_ = false;
};

/// At the holder's origin, and stopped; null when the file is missing.
MyParticleSystem* addStoppedParticles(engine::Node* holder, int number);
void setEmitting(MyParticleSystem* particles, bool emitting);
