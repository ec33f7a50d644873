// The fonts that screens ask for by name; the language decides which files they stand for.
#pragma once

inline constexpr const char* kTextFont = "Cambria.ttf";
inline constexpr const char* kDisplayFont = "BernardMTCondensed.ttf";
