/*
 * Decodes UTF-8 by taking one character at a time off the front of a view. Counting and cutting by
 * characters repeat that step, so they agree on how damaged bytes count; cutting by bytes looks
 * just at continuation bytes.
 */
#include "engine/base/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool continues(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The number of leading one bits: 0 for ASCII, 1 for a stray continuation byte, otherwise the
    // length of the sequence.
    const std::size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;

    // substr stops at the end of the text, so a truncated sequence shows up as a short rest.
    const std::string_view rest = text.substr(0, length - 1);
    if (length == 1 || length > 4 || rest.size() != length - 1 || !std::ranges::all_of(rest, continues))
        return kReplacement;

    // For E2 82 AC the mask is 0x0F, leaving 2; adding six bits per byte gives 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : rest)
        character = character << 6 | (byte & 0x3F);
    text.remove_prefix(rest.size());
    return character;
}

std::size_t countCharacters(std::string_view text)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

std::string_view cutToBytes(std::string_view text, std::size_t limit)
{
    // Steps back while the cut would fall inside a character: three bytes of "a" followed by E2 82
    // AC become just "a".
    while (limit > 0 && limit < text.size() && continues(text[limit]))
        --limit;
    return text.substr(0, limit);
}

std::string_view cutToCharacters(std::string_view text, std::size_t limit)
{
    std::string_view rest = text;
    for (; limit > 0 && !rest.empty(); --limit)
        takeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace engine::utf8
