// The size of a team's wheel.
#pragma once

/// By its members, the leader not counted. Three all fight at once, and need no wheel.
enum class ETurnTeamType { Three = 0, Four = 1, Five = 2, Six = 3 };
