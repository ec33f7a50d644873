// Player ids as players read and type them, in base 36, and the id of a new guest account.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Digits 0-9 and A-Z; empty for 0 and below.
std::string Hex_10_36(std::int64_t value);

/// Letters count in either case and any other character as the digit 0; 0 when the value does not fit.
std::int64_t Hex_36_10(std::string_view text);

/// Whether the text's value fits a player's id, so that `Hex_36_10` reads it as it stands.
bool fitsPlayerId(std::string_view text);

/// The decimal digits read YYMMDDhhmmssRR: the game time, then two random ones.
std::int64_t GenGUID();
