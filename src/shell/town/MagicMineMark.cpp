/*
 * Builds the mark of one mine, a hint picture with particles and seven digits in front of it, and
 * plays its two animations. The nodes are put on one of the town's layers and only pointers are
 * kept, so the mark must not be used after the layers are gone. startPulsing and stop go together
 * as the town comes and goes; playCollected hides the hint and sends the amount upwards.
 */
#include "shell/town/MagicMineMark.h"

#include "engine/actions/Actions.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/screen/Controls.h"
#include "ui/widgets/Pieces.h"

#include <fmt/format.h>

namespace {

namespace act = engine::act;

struct MinePlan {
    const char* picture;
    int layer;
    engine::Vec2 position;
    float anchorX;
    int firstParticles;
    int lastParticles;
    float amountOffset;
};

// Indexed by the mine's enum value, so the rows must keep that order. Layers count from 1 at the
// front.
constexpr MinePlan kMines[] = {
    {"UI_000_044.pkm", 1, {530, 1000}, 0.3f, 32, 36, 15},
    {"UI_000_043.pkm", 5, {45, 1230}, 0.3f, 26, 31, 15},
    {"UI_000_101.pkm", 5, {40, 1040}, 0.7f, 55, 59, -5},
    {"UI_000_101.pkm", 5, {100, 1140}, 0.7f, 55, 59, -5},
};

// The most that seven digits can show, matching the size of digits_; larger amounts are shown as
// this.
constexpr int kLargestAmount = 9'999'999;
constexpr float kDigitPitch = 15;

} // namespace

MagicMineMark::MagicMineMark(EMagicMineType mine, std::span<engine::Node* const> layers)
{
    const MinePlan& plan = kMines[static_cast<int>(mine)];
    engine::Node* layer = layers[plan.layer - 1];
    amountOffset_ = plan.amountOffset;
    hint_ = addAt(layer, hidden(anchored(makeImage(plan.picture), {plan.anchorX, 0})), plan.position, 15);

    engine::Node* effect = addAt(layer, engine::make<engine::Node>(), plan.position, 16);
    // A system that cannot be created is skipped, so particles_ may be shorter than the range.
    for (int number = plan.firstParticles; number <= plan.lastParticles; ++number)
        if (MyParticleSystem* particles = MyParticleSystem::create(number))
            particles_.push_back(addAt(effect, particles, {0, 0}));
    for (engine::ImageView*& digit : digits_)
        digit = addAt(effect, hidden(makeImage()), {0, 0});
    stop();
}

// Call stop before calling this again, or two pulses would run on the same hint.
void MagicMineMark::startPulsing()
{
    hint_->runAction(act::forever(act::sequence({act::scaleTo(0.5f, 0.9f), act::scaleTo(0.5f, 1)})));
}

void MagicMineMark::stop()
{
    hint_->stopAllActions();
    for (MyParticleSystem* particles : particles_)
        particles->stopEmitting();
}

void MagicMineMark::playCollected(int amount)
{
    for (MyParticleSystem* particles : particles_)
        particles->startSystem();
    hint_->setVisible(false);

    // With an amount of 0 or less the particles still play, but no digit appears.
    const std::string number = amount > 0 ? std::to_string(std::min(amount, kLargestAmount)) : "";
    // Centres the number on amountOffset_. Three digits with an offset of 15 start at 15 - 15 * 2
    // / 2 = 0 and stand at 0, 15 and 30. The size becomes a float before 1 is taken off, as an
    // empty number would otherwise wrap round.
    const float left = amountOffset_ - kDigitPitch * (static_cast<float>(number.size()) - 1) / 2;
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        // Ends a rise still running from an earlier collection, whose hide would otherwise cut
        // this one short.
        digits_[i]->stopAllActions();
        digits_[i]->setVisible(i < number.size());
        if (i >= number.size())
            continue;
        // The pictures count from 1, so digit 0 is UI_010_001 and digit 9 is UI_010_010.
        setPicture(digits_[i], fmt::format("UI_010_0{:02}.pkm", number[i] - '0' + 1));
        digits_[i]->setPosition({left + kDigitPitch * static_cast<float>(i), 0});
        digits_[i]->runAction(act::sequence({act::moveBy(0.8f, {0, 80}), act::hide()}));
    }
}
