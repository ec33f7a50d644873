/*
 * Reads two tables, one to compare an event's period with the game clock and one to draw a random
 * name.
 */
#include "ui/common/TableHelpers.h"

#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

bool checkInEventShowTime(int eventId)
{
    const auto* event = TABLES::EventList::find(eventId);
    const std::int64_t now = GetLocalGameTimeT();
    return event && ConvertGlobalTimeToTimeT(event->start.time()) < now &&
           now < ConvertGlobalTimeToTimeT(event->end.time());
}

std::string randomName()
{
    constexpr int kFirstLastName = 3001;
    const auto names = TABLES::RandomName::all();
    const int count = static_cast<int>(names.size());
    // Rows before the first one with id 3001 hold first names, the rest last names. The check
    // below keeps both draws from an empty range.
    const int split = static_cast<int>(
        std::ranges::find_if(names, [](const auto& name) { return name.id == kFirstLastName; }) - names.begin());
    if (split == 0 || split == count)
        return {};

    // Calls within the same second start from the same seed.
    engine::Random dice(static_cast<std::uint32_t>(engine::clock::seconds()));
    const std::string first = names[dice.below(split)].name.str();
    return first + " " + names[split + dice.below(count - split)].name.str();
}
