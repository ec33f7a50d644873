// The folders in which resources are looked for, in the shipped files and in every downloaded package.
#pragma once

#include <array>

inline constexpr std::array kResourceFolders = {
    "Effect/FrameSequence", "Effect/Particle", "Effect/Spine", "Effect", "Font", "GUI", "Role", "Scene",
    "Sound/Music",          "Sound/Effect",    "Table",        "i18n",
};
