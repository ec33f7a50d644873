// Unpacking a downloaded zip package.
#pragma once

#include <string>

/// Writes the entries below `root`, in place of the files that are there. Every name and checksum is tested first, so
/// a damaged or hostile package changes nothing.
bool unpackPackage(const std::string& zipFile, const std::string& root);
