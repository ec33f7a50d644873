// Telling the player something in passing, and why an action was refused.
#pragma once

#include "data/text/Words.h"

#include <optional>
#include <span>

/// A toast that fades by itself.
void showToast(const std::string& text);
inline void showToast(WordId word)
{
    showToast(ToWordString(word));
}

/// The result of a model's check or of a reply, from any enumeration or integer. 0 is success.
class ResultCode {
public:
    template <class Code>
    requires std::is_enum_v<Code> || std::is_convertible_v<Code, int>
    constexpr ResultCode(Code code) : value_(static_cast<int>(code)) {}

    bool operator==(const ResultCode&) const = default;

private:
    int value_;
};

struct Refusal {
    ResultCode code;
    WordId word;
};

/// False for success. Any other code gives true and toasts its word, or else `otherwise`, or else nothing:
/// `if (refused(hero->IncStarLvCheck(), kStarUpRefusals)) return;`
bool refused(ResultCode code, std::span<const Refusal> refusals, std::optional<WordId> otherwise = {});
inline bool refused(ResultCode code, std::initializer_list<Refusal> refusals, std::optional<WordId> otherwise = {})
{
    return refused(code, std::span(refusals.begin(), refusals.size()), otherwise);
}
