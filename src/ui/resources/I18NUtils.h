// The current language, and the paths into its folder of words, fonts and lettered pictures.
#pragma once

#include "engine/platform/DeviceLanguage.h"

#include <string>
#include <string_view>

class I18NUtils {
public:
    static constexpr engine::Language getDefaultLanguage() { return engine::Language::English; }
    /// The language that a first start chooses for this device.
    static engine::Language getIniDLLanguage();
    /// The English folder for a language that has none of its own.
    static std::string getI18nPath(engine::Language language);

    /// From now on the word tables, every font and the layouts' "i_" pictures come from the language's folder.
    static bool initialize(engine::Language language);
    static engine::Language language() { return language_; }
    static const std::string& i18nPath() { return folder_; }
    static std::string appendI18nPath(std::string_view path);

    static std::string replaceI18NFont(const std::string& font);
    /// False, leaving `file` alone, unless the image's name begins with "i_".
    static bool replaceI18NImage(std::string_view image, std::string_view layoutFolder, std::string& file);

private:
    static inline engine::Language language_ = engine::Language::English;
    static inline std::string folder_ = "en_us";
};
