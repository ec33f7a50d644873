// Walking and cutting UTF-8 text without ever reading past its end.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

/// Removes the first character from a text that is not empty. A damaged sequence gives U+FFFD and loses one byte.
char32_t takeCharacter(std::string_view& text);

std::size_t countCharacters(std::string_view text);

/// Whether a byte begins a character of two bytes or more.
constexpr bool opensWideCharacter(char byte)
{
    return static_cast<unsigned char>(byte) >= 0xC0;
}

/// The longest beginning of `text` that has at most `limit` bytes and ends at a character boundary.
std::string_view cutToBytes(std::string_view text, std::size_t limit);
std::string_view cutToCharacters(std::string_view text, std::size_t limit);

} // namespace engine::utf8
