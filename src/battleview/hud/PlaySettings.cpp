/*
 * Keeps the battle settings as text values in a file with the suffix below. load() falls back to
 * defaults and writes them at once when the file is empty; save() writes the whole set.
 */
#include "battleview/hud/PlaySettings.h"

#include "ui/resources/AccountFile.h"

namespace {

constexpr std::string_view kSuffix = "_GamePlaySet.txt";

std::string rateText(float rate)
{
    return fmt::format("{:.7f}", rate);
}

} // namespace

PlaySettings PlaySettings::load()
{
    const AccountFile file(kSuffix);
    PlaySettings settings{.showsInformation = true};
    if (file.empty()) {
        settings.save();
        return settings;
    }

    // Anything but the exact text "false" counts as on.
    const auto flag = [&file](const char* key) { return file[key].asString() != "false"; };
    settings.showsInformation = flag("InfoType");
    settings.autoBattle = flag("isAuto");
    settings.oneSeatOnly = flag("isOneSeatOnly");
    // Only these two rates are recognised, by the same text that save() writes, such as
    // "1.5000000"; anything else leaves the rate at 1.
    for (const float rate : {1.5f, 2.0f})
        if (file["BoostRate"].asString() == rateText(rate))
            settings.rate = rate;
    return settings;
}

void PlaySettings::save() const
{
    AccountFile(kSuffix)
        .set("InfoType", fmt::to_string(showsInformation))
        .set("BoostType", fmt::to_string(static_cast<int>(boostType)))
        .set("BoostRate", rateText(rate))
        .set("isAuto", fmt::to_string(autoBattle))
        .set("isOneSeatOnly", fmt::to_string(oneSeatOnly))
        .save();
}
