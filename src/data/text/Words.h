// The texts that the player reads: UI words by number, with values put into their markers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

/// A UI word's number, from an integer, a table field or an enumeration of words. It is taken modulo 65536.
class WordId {
public:
    template <class Number>
    requires std::is_enum_v<Number> || std::is_convertible_v<Number, std::int64_t>
    constexpr WordId(Number number) : id_(static_cast<std::uint16_t>(static_cast<std::int64_t>(number))) {}

    constexpr std::uint16_t value() const { return id_; }

private:
    std::uint16_t id_;
};

/// The word's whole text; "Error" when it or one of its continuations is missing.
std::string ToWordString(WordId id);
/// For the few texts that the game can do without.
std::string wordOr(WordId id, std::string_view fallback);

// Numbers replace "%d1" to "%d5" and texts "%s1" and "%s2", in the order of the arguments.
// A later value also replaces the markers that an earlier text brought in.
std::string composeUIWord(WordId id, int a);
std::string composeUIWord(WordId id, int a, int b);
std::string composeUIWord(WordId id, int a, int b, int c);
std::string composeUIWord(WordId id, int a, int b, int c, int d, int e);
std::string composeUIWord(WordId id, std::string_view s);
std::string composeUIWord(WordId id, std::string_view s, std::string_view t);
std::string composeUIWord(WordId id, int a, std::string_view s);
std::string composeUIWord(WordId id, std::string_view s, int a);
std::string composeUIWord(WordId id, int a, int b, std::string_view s);

using std::to_string;

/// The integer that the text begins with, after any blanks; 0 when there is none. Unlike std::stoi it never throws,
/// so write `::stoi` when passing a std::string.
int stoi(std::string_view text);
