// What several scenes of the game's flow are made of.
#pragma once

#include "engine/skeleton/SkeletonNode.h"

/// The painting behind the agreement and the update.
void addTitleBackdrop(engine::Node& layer);

/// From the ".json" and ".atlas" files of that name; null when one is missing.
engine::SkeletonNode* loadSkeleton(const std::string& name);
/// Ignores a null skeleton.
void playFirstAnimation(engine::SkeletonNode* skeleton, int track, bool loop);
