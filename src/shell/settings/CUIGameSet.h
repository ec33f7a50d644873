// The settings screen: the player's profile, the device's settings and help. Its controller also keeps the device's
// settings file, "GameSetting.json", with the two volumes and ten switches.
#pragma once

#include "ui/screen/Screen.h"

#include <array>

class UIGameSet;

namespace uicontroler {

class CUIGameSet final : public Screen<CUIGameSet, UIGameSet, eUIName::GameSet, FullMiddleLayerCUI> {
public:
    static constexpr int kFlagCount = 10;

    /// Reads the settings file.
    CUIGameSet();

    /// With the rename dialog on top, until the player has dealt with that once.
    bool openUI();
    void reloadUIData() override;
    void setRefresh() override;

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

    // What the model refuses is dropped without a word.
    void SetHeadIcon(int icon);
    void SetHeadFrame(int frameId);

    /// Asks what the mail is about, then opens the device's mail with that subject.
    void onMailEvent();
    void onMailButtonTouchEvent(int id);

private:
    static bool isFlag(int index) { return index >= 0 && index < kFlagCount; }

    engine::Node* makeView() override;

    std::array<bool, kFlagCount> flags_;
};

} // namespace uicontroler
