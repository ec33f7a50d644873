// The language that the device is set to, as a number that the game stores and chooses its folders by.
#pragma once

#include <string_view>

namespace engine {

enum class Language {
    English = 0,
    SimplifiedChinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
    Norwegian = 13,
    Polish = 14,
    TraditionalChinese = 15,
};

/// The host reports "zh_CN", "zh_TW", "zh_HK" or a two-letter code. Any other text means English.
void setDeviceLanguage(std::string_view code);
Language deviceLanguage();

} // namespace engine
