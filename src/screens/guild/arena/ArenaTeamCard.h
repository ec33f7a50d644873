// The card of an arena player's team: who he is, his ranks, and his five heroes. The arena and the ranking board
// show it while a finger rests on a player.
#pragma once

#include "session/frames/ArenaFrames.h"
#include "ui/screen/Panel.h"

class UIHeadCom;

class ArenaTeamCard {
public:
    /// Builds the card on first use, hidden, as a child of the parent.
    void build(engine::Node* parent, engine::Vec2 place, int z);
    bool isBuilt() const { return card_.root() != nullptr; }
    engine::Widget* root() const { return card_.root(); }

    void show(bool shown) const;
    /// The team's power is the caller's sum, since the lists count it in different ways.
    void fill(const PVPProtocolType& player, int teamPower) const;

    /// The sum of the five heroes' battle points.
    static int teamPoints(const PVPProtocolType& player);

private:
    Panel card_;
    std::array<UIHeadCom*, 6> heads_{}; // the player's, then the five heroes'
};
