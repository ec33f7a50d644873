/*
 * Turns a speaker's number into the name and card a dialogue shows, and fills names into a line.
 * Names come from the story words or the hero table, and an id without a record is logged and
 * passed up as nullopt. The flag given at construction settles which leader is the man, so names
 * and cards agree.
 */
#include "ui/text/StoryCast.h"

#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "engine/base/Log.h"

namespace {

enum StoryWord { kNarratorName = 15052, kManName = 15053, kWomanName = 15054 };

bool isLeader(int speaker)
{
    return speaker == kOwnLeader || speaker == kOtherLeader;
}

} // namespace

std::optional<std::string> StoryCast::storyWord(int id)
{
    if (const auto* word = TABLES::StoryWord::find(id))
        return word->text.str();
    engine::logf("Data Error: storyWordData ID(%d) is wrong!", id);
    return std::nullopt;
}

std::optional<std::string> StoryCast::nameOf(int speaker, int nameText) const
{
    if (speaker == kNobody)
        return "";
    // With `male_` true, kOwnLeader gives word 15053 and kOtherLeader 15054; with false they swap.
    if (isLeader(speaker))
        return storyWord(isTheMan(speaker) ? kManName : kWomanName);
    if (nameText != 0)
        return storyWord(nameText);
    if (speaker == kNarrator)
        return storyWord(kNarratorName);
    if (const auto* hero = TABLES::Hero::find(speaker))
        return ToWordString(hero->nameWord);
    engine::logf("Data Error: hero ID(%d) is wrong!", speaker);
    return std::nullopt;
}

std::string StoryCast::cardOf(int speaker) const
{
    if (isLeader(speaker))
        return isTheMan(speaker) ? "card/a.pkm" : "card/b.pkm";
    return speaker == kNarrator ? "card/c.pkm" : fmt::format("card/card{:03}.pkm", speaker);
}

std::optional<std::string> StoryCast::withNames(std::string_view line, std::string_view ownName) const
{
    // Going byte by byte cannot split a UTF-8 character, whose later bytes never equal "%" or "^".
    // One missing name gives up the whole line.
    std::string result;
    for (const char letter : line) {
        if (letter == '%') {
            result += ownName;
        } else if (letter != '^') {
            result += letter;
        } else if (const std::optional<std::string> name = nameOf(kOtherLeader)) {
            result += *name;
        } else {
            return std::nullopt;
        }
    }
    return result;
}
