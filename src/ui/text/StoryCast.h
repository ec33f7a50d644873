// The names and cards of those who speak in stories and battle talks.
#pragma once

#include <optional>
#include <string>

/// Any other speaker is a hero's id.
enum Speaker { kNobody = 0, kOwnLeader = -1, kOtherLeader = -2, kNarrator = -3 };

/// A missing record is logged and gives nothing.
class StoryCast {
public:
    explicit StoryCast(bool playerIsMale) : male_(playerIsMale) {}

    static std::optional<std::string> storyWord(int id);

    bool isMale() const { return male_; }
    /// `nameText` replaces any name but those of the two leaders.
    std::optional<std::string> nameOf(int speaker, int nameText = 0) const;
    std::string cardOf(int speaker) const;
    /// Puts `ownName` for every "%" and the other leader's name for every "^".
    std::optional<std::string> withNames(std::string_view line, std::string_view ownName) const;

private:
    bool isTheMan(int leader) const { return (leader == kOwnLeader) == male_; }

    bool male_;
};
