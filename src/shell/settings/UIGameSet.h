// The three pages of the settings screen.
#pragma once

#include "engine/platform/DeviceLanguage.h"
#include "shell/settings/HeadPicker.h"

class UIHeadCom;

// Shows what it is given and reports what the player does; the owner supplies the data and carries
// out the actions.
class UIGameSet final : public View {
public:
    struct Profile {
        std::string name;
        std::string guild;
        int level;
        std::uint32_t exp;
        std::uint32_t expNeeded;
        int heroLevelCap;
        std::int64_t accountNumber;
        int headIcon;
        int headFrame;
        engine::Language language;
    };
    // isOn, musicVolume and effectVolume are called while the screen is being constructed, so they
    // must be set and ready by then. Calling an empty one would throw. The others are called only
    // on a tap or a drag.
    struct Handlers {
        std::function<HeadChoices::Owner()> headOwner;
        std::function<void(int icon)> chooseIcon;
        std::function<void(int frameId)> chooseFrame;
        std::function<void()> rename;
        std::function<void()> bindAccount;
        std::function<void()> switchAccount;
        std::function<void()> enterGiftCode;
        std::function<void()> enterReferralCode;
        std::function<void()> selectLanguage;
        std::function<void()> writeMail;
        // The switches, and the volumes in percent.
        std::function<bool(int flag)> isOn;
        std::function<void(int flag, bool on)> turn;
        std::function<float()> musicVolume;
        std::function<void(float percent)> setMusicVolume;
        std::function<float()> effectVolume;
        std::function<void(float percent)> setEffectVolume;
    };

    explicit UIGameSet(Handlers handlers);

    void UpdateInfo(const Profile& profile);
    /// Greys the bind button once the account is bound.
    void setWord();
    // Unlike setWord this works both ways, so the owner can give the button back.
    void setReferralCodeBtnEnable(bool enabled);
    // Counts from 0: the player, the settings, help.
    void changePage(int page);
    // The pickers of the head picture and of its frame.
    void OpenSelectHeadPage();
    void OpenSelectGridPage();

private:
    void standBetweenTheBars();
    void loadNamedPictures();
    void initPlayerPage();
    void initSettingsPage();
    void initSwitch(int flag);
    void initVolume(int number, float percent, std::function<void(float percent)> changed);
    void initHelpPage();
    void openPicker(HeadChoices choices, const std::function<void(int)>& chosen);

    Handlers handlers_;
    // The panels can be looked up here because the View base, which is given the layout file, is
    // constructed before the members. Declaring them after handlers_ has no influence on that.
    Panel player_ = panel("Page_1");
    Panel list_ = panel("Page_2/ScrollView");
    // Placed into the player page's HeadGrid during construction.
    UIHeadCom* head_;
    engine::Weak<HeadPicker> picker_;
};
