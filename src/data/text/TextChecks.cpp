#include "data/text/TextChecks.h"

#include "data/tables/Tables.h"
#include "engine/base/MessageBox.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

constexpr char kMask = '*';

bool isSign(char c)
{
    return (c >= ' ' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

char toLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The character at `at`: a lone byte when that begins none, and no more than is there when the text is cut off.
std::string_view characterAt(std::string_view text, std::size_t at)
{
    return text.substr(at, std::max(getCharUTF8ByteCount(static_cast<unsigned char>(text[at])), 1));
}

/// Where the word ends, if the text spells it from `at` on with nothing but signs between its characters.
std::optional<std::size_t> endOfMatch(std::string_view word, std::string_view text, std::size_t at)
{
    while (!word.empty()) {
        if (at >= text.size())
            return std::nullopt;
        const std::string_view character = characterAt(text, at);
        at += character.size();
        if (isSign(character.front()))
            continue;
        if (!std::ranges::equal(character, word.substr(0, character.size()), {}, toLower))
            return std::nullopt;
        word.remove_prefix(character.size());
    }
    return at;
}

} // namespace

bool replaceBanWord_V2_1(std::string& text)
{
    bool found = false;
    for (const auto& banned : TABLES::BanWord::all())
        found |= replaceBanWord_V2_2(banned.word.view(), text);
    return found;
}

bool replaceBanWord_V2_2(std::string_view word, std::string& text)
{
    if (word.empty())
        return false;

    bool found = false;
    for (std::size_t at = 0; at < text.size(); at += characterAt(text, at).size()) {
        // A match that starts at a sign is the match that starts at the next letter.
        if (isSign(text[at]))
            continue;
        if (const auto end = endOfMatch(word, text, at)) {
            std::ranges::replace_if(std::span(text).subspan(at, *end - at), std::not_fn(isSign), kMask);
            found = true;
        }
    }
    return found;
}

bool isSignExist(std::string_view text)
{
    return std::ranges::any_of(text, isSign);
}

int getCharUTF8ByteCount(unsigned char lead)
{
    constexpr int kLongestSequence = 6;
    const int ones = std::countl_one(lead);
    if (ones > kLongestSequence) {
        engine::showMessageBox("UTF-8 code over expect!", "Error");
        return 0;
    }
    if (ones == 0)
        return 1;
    return ones == 1 ? 0 : ones;
}

bool LimitStringLengthAndCutOffByByte(std::string& text, int maxBytes)
{
    if (std::ssize(text) <= maxBytes)
        return false;
    const auto limit = static_cast<std::size_t>(std::max(maxBytes, 0));

    std::size_t kept = 0;
    while (kept < limit) {
        const std::size_t length = characterAt(text, kept).size();
        if (kept + length > limit)
            break;
        kept += length;
    }
    text.resize(kept);
    return true;
}
