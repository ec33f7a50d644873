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

/// "Label: value". The label's own closing colon and blanks, if its word has them, are not doubled.
template <class W>
std::string labelled(W label, const std::string& value)
{
    std::string text = ToWordString(label);
    while (!text.empty() && (text.back() == ' ' || text.back() == ':'))
        text.pop_back();
    return text + ": " + value;
}

} // namespace guildmanage
