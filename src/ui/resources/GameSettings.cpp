/*
 * Keeps the volumes and switches in a JSON file. The live volumes belong to AudioManager as
 * fractions, while this class and the file use percent: 80 here is 0.8 there. readFile() applies
 * the stored values; a setter changes the live value and then saves all of them. readFile() must
 * therefore come before any setter, or the save replaces stored values with those in memory.
 */
#include "ui/resources/GameSettings.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "session/account/AuthManager.h"
#include "ui/resources/AudioManager.h"

namespace {

constexpr const char* kMusicKey = "MusicVolume";
constexpr const char* kEffectKey = "EffectVolume";
constexpr int kDefaultPercent = 50;
constexpr float kFullPercent = 100;

std::string path()
{
    return AuthManager::getInstance().getAccountInfoDir() + "GameSetting.json";
}

std::string flagKey(int index)
{
    // The keys run from "Flag0" to "Flag9".
    return "Flag" + std::to_string(index);
}

template <class... Kinds>
bool holds(const engine::Value& value)
{
    // True when the value holds any one of the listed kinds.
    return (std::holds_alternative<Kinds>(value.content()) || ...);
}

engine::Value writeDefaults()
{
    engine::Dictionary defaults{{kMusicKey, kDefaultPercent}, {kEffectKey, kDefaultPercent}};
    for (int index = 0; index < GameSettings::kFlagCount; ++index)
        defaults[flagKey(index)] = true;
    engine::files::write(path(), engine::printJson(defaults));
    // Handing back what was written lets readFile() go on without reading the file again.
    return defaults;
}

/// As a float, 53 / 100 * 100 is a hair under 53, and would lose a percent at every save.
int wholePercent(float percent)
{
    return static_cast<int>(percent + 0.001f);
}

} // namespace

void GameSettings::readFile()
{
    engine::Value file = engine::readJson(path()).value_or(engine::Value());
    if (!holds<engine::Dictionary>(file))
        file = writeDefaults();

    // A value of another kind is passed over and the current volume stays. A stored 50 is applied
    // as 0.5.
    if (holds<std::int64_t, double>(file[kMusicKey]))
        AudioManager::getInstance()->setMusicVolume(static_cast<float>(file[kMusicKey].asInt()) / kFullPercent);
    if (holds<std::int64_t, double>(file[kEffectKey]))
        AudioManager::getInstance()->setEffectVolume(static_cast<float>(file[kEffectKey].asInt()) / kFullPercent);
    for (int index = 0; index < kFlagCount; ++index)
        if (const engine::Value& flag = file[flagKey(index)]; holds<bool>(flag))
            flags_[index] = flag.asBool();
}

void GameSettings::saveFile() const
{
    if (!engine::files::exists(path()))
        return;
    engine::Dictionary file = engine::readJson(path()).value_or(engine::Value()).asDictionary();
    file[kMusicKey] = wholePercent(getMusicVolume());
    file[kEffectKey] = wholePercent(getEffectVolume());
    for (int index = 0; index < kFlagCount; ++index)
        file[flagKey(index)] = flags_[index];
    engine::files::write(path(), engine::printJson(file));
}

void GameSettings::SetSettingFlag(int index, bool on)
{
    // A bad index changes nothing and does not touch the file.
    if (!isFlag(index))
        return;
    flags_[index] = on;
    saveFile();
}

float GameSettings::getMusicVolume() const
{
    return AudioManager::getInstance()->getMusicVolume() * kFullPercent;
}

float GameSettings::getEffectVolume() const
{
    return AudioManager::getInstance()->getEffectVolume() * kFullPercent;
}

void GameSettings::SetMusicVolume(float percent)
{
    AudioManager::getInstance()->setMusicVolume(percent / kFullPercent);
    saveFile();
}

void GameSettings::SetEffectVolume(float percent)
{
    AudioManager::getInstance()->setEffectVolume(percent / kFullPercent);
    saveFile();
}
