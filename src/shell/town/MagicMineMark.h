// The mark over a full magic mine in the town, and the sparkle and digits that rise when it is collected.
#pragma once

#include "data/player/PlayerTypes.h"
#include "engine/widgets/ImageView.h"

class MyParticleSystem;

class MagicMineMark {
public:
    /// `layers` are the town's, the front one first.
    MagicMineMark(EMagicMineType mine, std::span<engine::Node* const> layers);

    /// Also the tap area, even while it is hidden.
    engine::Node* hint() const { return hint_; }

    void startPulsing();
    void stop();
    void playCollected(int amount);

private:
    engine::Node* hint_;
    std::vector<MyParticleSystem*> particles_;
    std::array<engine::ImageView*, 7> digits_{};
    float amountOffset_;
};
