/*
 * Keeps one language for the whole process, English until setDeviceLanguage finds another in the
 * table of codes.
 */
#include "engine/platform/DeviceLanguage.h"

#include <utility>

namespace engine {
namespace {

using enum Language;

constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"zh_CN", SimplifiedChinese},
    {"zh_TW", TraditionalChinese},
    {"zh_HK", TraditionalChinese},
    {"en", English},
    {"fr", French},
    {"it", Italian},
    {"de", German},
    {"es", Spanish},
    {"ru", Russian},
    {"nl", Dutch},
    {"ko", Korean},
    {"ja", Japanese},
    {"hu", Hungarian},
    {"pt", Portuguese},
    {"ar", Arabic},
    {"nb", Norwegian},
    {"pl", Polish},
};

Language current = English;

} // namespace

void setDeviceLanguage(std::string_view code)
{
    // Reset first, so that an unknown code does not leave the previous language in place. Codes
    // must match in full: "zh_TW" gives TraditionalChinese, but "zh" or "fr_CA" gives English.
    current = English;
    for (const auto& [known, language] : kCodes)
        if (code == known)
            current = language;
}

Language deviceLanguage()
{
    return current;
}

} // namespace engine
