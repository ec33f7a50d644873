// The texts that the guild's management pages share.
#pragma once

#include "data/text/Words.h"

#include <string>

namespace guildmanage {

/// A join type from 1 to 2; any other reads as the first.
inline WordId joinTypeWord(int joinType)
{
    return WordId(joinType == 2 ? 54221 : 54220);
}

} // namespace guildmanage
