/*
 * Lets the player pick a language and restarts the game in it. makeView builds the popup and marks
 * the language in use, and taps on the pictures then move the mark without storing anything. Only
 * the confirm button passes the choice to the controller, which stores it, asks for the restart
 * and closes the popup.
 */
#include "shell/settings/CUISelectLanguage.h"

#include "screens/social/rename/CUIRename.h"
#include "session/account/AuthManager.h"
#include "session/platform/PlatformImpl.h"
#include "ui/screen/View.h"

using engine::Language;

namespace {

enum class Word { Title = 44086, InUse = 44087, Confirm = 44088 };

constexpr struct {
    Language language;
    const char* picture;
    const char* marker;
} kOptions[] = {
    {Language::English, "UI_040_040_1", "Frame_026_1"},
    {Language::SimplifiedChinese, "UI_040_040_2", "Frame_026_2"},
    {Language::TraditionalChinese, "UI_040_040_3", "Frame_026_3"},
};

} // namespace

class UISelectLanguage final : public View {
public:
    UISelectLanguage(std::function<void()> closed, std::function<void(Language)> confirmed)
        : View("GUI/UI_GameSet/Info_4.ExportJson")
    {
        blockTouches();
        loadPictures({"Frame_100", "Frame_101"});
        setCaptions({{"Word_1", Word::Title}, {"Word_2", Word::InUse}, {"Word_3", Word::Confirm}});
        onTap(image("UI_000_049"), closed);
        onTap(button("Button_038"), std::move(closed));
        // Does nothing while no language is marked.
        onTap(button("FrameBtn_054"), [this, confirmed = std::move(confirmed)] {
            if (chosen_)
                confirmed(*chosen_);
        });
        // The handlers keep a reference to the table row, which is valid because kOptions lasts as
        // long as the program.
        for (const auto& option : kOptions) {
            image(option.marker);
            onTap(option.picture, [this, &option] {
                selectLanguageEvent(option.language);
            })->setTag(static_cast<int>(option.language));
        }
        // Simplified Chinese stays in kOptions, but with its picture hidden it cannot be picked by
        // tapping.
        setShown({"Frame_026_2", "UI_040_040_2"}, false);
    }

    void setNowLanguage(Language language)
    {
        manager::MyPicManager::loadLanguageTexture(find<engine::ImageView>("UI_040_040"), language);
        selectLanguageEvent(language);
    }

private:
    void selectLanguageEvent(Language language)
    {
        // An empty optional equals no language, so the first call always gets past this test and
        // sets all the markers.
        if (chosen_ == language)
            return;
        chosen_ = language;
        for (const auto& option : kOptions)
            setShown(option.marker, option.language == language);
    }

    std::optional<Language> chosen_; // until the language in use is marked
};

namespace uicontroler {

engine::Node* CUISelectLanguage::makeView()
{
    auto* popup = engine::make<UISelectLanguage>([this] { closeUI(); },
                                                 [this](Language language) { selectLanguageEvent(language); });
    popup->setNowLanguage(Language{AuthManager::getInstance().getLanguageType()});
    return popup;
}

void CUISelectLanguage::selectLanguageEvent(Language language)
{
    // The choice must be stored before the restart, which is what brings it into effect.
    AuthManager::getInstance().setLanguageType(static_cast<int>(language));
    PlatformImpl::getInstance().restart();
    closeUI();
}

// Cancelling and confirming both end here, so either way the rename dialog counts as seen from
// then on.
void CUISelectLanguage::closeUI()
{
    CUIRename::markAsSeen();
    destroyUI();
    Screen::closeUI();
}

} // namespace uicontroler
