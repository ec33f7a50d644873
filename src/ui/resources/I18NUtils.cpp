/*
 * Picks the folder of the current language and puts it in front of paths. The font and picture
 * hooks look at the language each time they run, so another initialize() redirects later lookups.
 */
#include "ui/resources/I18NUtils.h"

#include "data/tables/Tables.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/text/Font.h"
#include "ui/nodes/CommonUtility.h"

#include <fmt/format.h>

using engine::Language;

Language I18NUtils::getIniDLLanguage()
{
    // Traditional Chinese is the only device language followed here; a Japanese or Simplified
    // Chinese device starts in English.
    return engine::deviceLanguage() == Language::TraditionalChinese ? Language::TraditionalChinese
                                                                    : getDefaultLanguage();
}

std::string I18NUtils::getI18nPath(Language language)
{
    switch (language) {
    case Language::SimplifiedChinese: return "zh_cn";
    case Language::Japanese: return "ja_jp";
    case Language::TraditionalChinese: return "zh_tw";
    default: return "en_us";
    }
}

bool I18NUtils::initialize(Language language)
{
    language_ = language;
    folder_ = getI18nPath(language);
    TABLES::bindLanguagePath(appendI18nPath);
    engine::Font::setNameHook(replaceI18NFont);
    engine::LayoutRoot::setImageHook(replaceI18NImage);
    return true;
}

std::string I18NUtils::appendI18nPath(std::string_view path)
{
    return fmt::format("{}/{}", i18nPath(), path);
}

std::string I18NUtils::replaceI18NFont(const std::string& font)
{
    // A name that already holds "Font/" counts as a full path and gets no second folder.
    if (font.find("Font/") != std::string::npos)
        return font;
    return appendI18nPath("Font/" + (language_ == Language::English ? font : "DroidSansFallback"));
}

bool I18NUtils::replaceI18NImage(std::string_view image, std::string_view layoutFolder, std::string& file)
{
    constexpr std::string_view kPrefix = "i_";
    if (image.size() <= kPrefix.size() || !CommonUtility::iPrefixStrCmp(image, kPrefix))
        return false;
    // In English, "i_title" with the layout folder "GUI/Login/" becomes
    // "en_us/GUI/Login/title.pkm".
    file = appendI18nPath(fmt::format("{}{}.pkm", layoutFolder, image.substr(kPrefix.size())));
    return true;
}
