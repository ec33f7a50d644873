// The ".particles" files: "NAME SETTING... = RECIPE", where a setting is "KEY=VALUE" or the name of a preset.
#include "content/packer/Steps.h"
#include "content/packer/art/Pictures.h"

#include <algorithm>
#include <span>

namespace pack {
namespace {

using Settings = std::map<std::string, std::string>; // each key's value as the dictionary file holds it
using Presets = std::map<std::string, Settings>;

// These may carry a spread after "~" and are stored as two keys: speed=40~5 becomes speed 40 and
// speedVariance 5.
constexpr std::string_view kVaried[] = {"life", "x", "y", "angle", "speed", "startSize", "endSize", "rotation", "spin"};
constexpr std::string_view kNumbers[] = {
    "duration",           "maxParticles",          "rate", "burst", "gravityX", "gravityY",
    "radialAcceleration", "tangentialAcceleration"};
constexpr std::string_view kColours[] = {"startColor", "endColor"};
constexpr std::string_view kSwitches[] = {"additive", "followsEmitter"};

// Stores the value with its plist tags already around it, so that packParticles can print the map
// as it stands.
void set(Settings& settings, const Place& place, const std::string& key, const std::string& value)
{
    const auto among = [&](std::span<const std::string_view> keys) {
        return std::ranges::find(keys, key) != keys.end();
    };
    const auto real = [&](const std::string& text) { return fmt::format("<real>{:g}</real>", toNumber(place, text)); };

    if (among(kVaried)) {
        const size_t tilde = value.find('~');
        settings[key] = real(value.substr(0, tilde));
        // Without "~" a variance of 0 is stored, which also clears one that an earlier preset
        // brought: after life=2~1, life=3 leaves no spread.
        settings[key + "Variance"] = real(tilde == std::string::npos ? "0" : value.substr(tilde + 1));
    } else if (among(kNumbers)) {
        settings[key] = real(value);
    } else if (const auto colour = findColour(value); colour && among(kColours)) {
        settings[key] = "<string>" + colour->rgba() + "</string>";
    } else if (among(kSwitches) && (value == "true" || value == "false")) {
        settings[key] = "<" + value + "/>";
    } else {
        // A known key with an unfit value ends here too, such as additive=yes or startColor with a
        // word that findColour does not know.
        fail(place, "{}={} is not a setting of particles", key, value);
    }
}

// Words apply from left to right and the last value of a key wins, so a setting overrides a preset
// only when it stands after it.
Settings readSettings(const Place& place, std::span<const std::string> words, const Presets& presets)
{
    Settings settings;
    for (const std::string& word : words) {
        if (const size_t equals = word.find('='); equals != std::string::npos)
            set(settings, place, word.substr(0, equals), word.substr(equals + 1));
        else if (presets.contains(word))
            for (const auto& [key, value] : presets.at(word))
                settings[key] = value;
        else
            fail(place, "there is no preset \"{}\"", word);
    }
    return settings;
}

} // namespace

// The systems wait until all lines are read, so they may use a preset from a later line or file. A
// preset itself can build only on those read before it.
void packParticles(Packer& packer, Pictures& pictures)
{
    Presets presets;
    std::vector<Line> systems;
    packer.forEachLine(".particles", [&](const Line& line) {
        if (const std::vector<std::string> words = split(line.text); words[0] == "preset" && words.size() > 1)
            presets[words[1]] = readSettings(line.place, std::span(words).subspan(2), presets);
        else
            systems.push_back(line);
    });

    for (const Line& line : systems)
        packer.attempt([&] {
            // The blanks around the sign tell it from the one inside a setting such as speed=40.
            const size_t equals = line.text.find(" = ");
            if (equals == std::string::npos)
                fail(line.place, "the particle's picture is missing: \" = RECIPE\"");
            const std::vector<std::string> words = split(line.text.substr(0, equals));
            Settings settings = readSettings(line.place, std::span(words).subspan(1), presets);
            // Stored directly, since set() would refuse this key. A bare file name is enough
            // because the picture is declared below in the plist's own folder.
            settings["texture"] = "<string>" + words[0] + ".pkm</string>";

            std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
            for (const auto& [key, value] : settings)
                plist += fmt::format("<key>{}</key>{}\n", key, value);
            packer.write(line.place, "Effect/Particle/" + words[0] + ".plist", plist + "</dict></plist>\n");
            pictures.declare(line.place, "Effect/Particle/" + words[0], line.text.substr(equals + 3));
        });
}

} // namespace pack
