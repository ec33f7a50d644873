// Choosing the game's language, which takes a restart.
#pragma once

#include "engine/platform/DeviceLanguage.h"
#include "ui/screen/Screen.h"

class UISelectLanguage;

namespace uicontroler {

class CUISelectLanguage final
    : public Screen<CUISelectLanguage, UISelectLanguage, eUIName::SelectLanguage, HalfMiddleLayerCUI> {
public:
    CUISelectLanguage() { setRedPointMask(RedPoint::Player); }

    void closeUI() override;

private:
    engine::Node* makeView() override;
    void selectLanguageEvent(engine::Language language);
};

} // namespace uicontroler
