// How the ranking rows and the arena list's cells write the name of a player or a guild.
#pragma once

#include "engine/base/Utf8.h"
#include "engine/widgets/Text.h"

#include <string_view>

/// Names are in any script, so they take the font that has every letter.
inline constexpr const char* kRankNameFont = "DroidSans";
inline constexpr float kRankNameSize = 22;
/// A name shows at most this many bytes, up to its first zero.
inline constexpr std::size_t kRankNameBytes = 32;

inline void lookLikeRankName(engine::Text* text)
{
    text->setFontName(kRankNameFont);
    text->setFontSize(kRankNameSize);
}

/// The part of a name that a row shows, cut between letters.
inline std::string_view shownRankName(std::string_view name)
{
    return engine::utf8::cutToBytes(name.substr(0, name.find('\0')), kRankNameBytes);
}
