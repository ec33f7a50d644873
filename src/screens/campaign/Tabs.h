// The look of the tabs on the campaign's screens.
#pragma once

#include "ui/screen/Controls.h"

inline constexpr const char* kDimTab = "PageBtn_001_1.pkm";
inline constexpr const char* kLitTab = "PageBtn_001_2.pkm";
