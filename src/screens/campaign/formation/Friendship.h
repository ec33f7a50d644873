// A friendly buff as the screens present it: its record, its members and the step that they need.
#pragma once

#include "data/tables/Tables.h"

#include <optional>

struct Friendship {
    /// Nothing when the record or its skill is missing.
    static std::optional<Friendship> find(int friendlyId)
    {
        const auto* record = TABLES::Friendly::find(friendlyId);
        const auto* skill = record ? TABLES::SkillData::find(record->skill) : nullptr;
        if (!skill)
            return std::nullopt;
        Friendship found{record, skill->stepNeeded, {}};
        for (const int heroId : record->members) {
            if (heroId == 0)
                break;
            found.members.push_back(heroId);
        }
        return found;
    }

    /// Whether its members need two rows of heads.
    bool isLarge() const { return members.size() > 4; }

    const TABLES::TFriendlyType* record;
    int stepNeeded;
    std::vector<int> members;
};
