// Checks on the texts that players type: banned words, punctuation and length.
#pragma once

#include <string>
#include <string_view>

/// Masks every word of the banned word table with stars, one per byte; true when there was any.
bool replaceBanWord_V2_1(std::string& text);

/// Masks one lower-case word, whatever the case of the text's ASCII letters and whatever signs stand between them.
bool replaceBanWord_V2_2(std::string_view word, std::string& text);

/// Whether the text holds a space or ASCII punctuation.
bool isSignExist(std::string_view text);

/// The length of the UTF-8 sequence that begins with this byte; 0 when none does.
int getCharUTF8ByteCount(unsigned char lead);

/// Cuts the text to the whole characters that fit into `maxBytes`; true when it was longer.
bool LimitStringLengthAndCutOffByByte(std::string& text, int maxBytes);
