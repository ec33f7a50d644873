// The two volumes and ten switches of "GameSetting.json", which belong to the device rather than to an account.
#pragma once

#include "ui/core/Singleton.h"

#include <array>

class GameSettings : public Singleton<GameSettings> {
public:
    static constexpr int kFlagCount = 10;

    GameSettings() { flags_.fill(true); }

    /// Applies the stored volumes. A missing or damaged file is replaced with the defaults.
    void readFile();
    /// Never creates the file, and keeps the keys that it does not know.
    void saveFile() const;

    // Every setter saves.

    /// False for an index that has no flag.
    bool GetSettingFlag(int index) const { return isFlag(index) && flags_[index]; }
    void SetSettingFlag(int index, bool on);

    // In percent.
    float getMusicVolume() const;
    float getEffectVolume() const;
    void SetMusicVolume(float percent);
    void SetEffectVolume(float percent);

private:
    static bool isFlag(int index) { return index >= 0 && index < kFlagCount; }

    std::array<bool, kFlagCount> flags_;
};
