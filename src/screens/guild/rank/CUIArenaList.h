// A popup listing the arenas with each one's best player; touching one hands its number to the caller.
#pragma once

#include "ui/screen/Screen.h"

class UIArenaList;

namespace uicontroler {

class CUIArenaList final : public Screen<CUIArenaList, UIArenaList, eUIName::ArenaList, TopLayerCUI> {
public:
    struct Sources {
        std::function<int()> count;
        std::function<int()> current;
        std::function<std::string(int arena)> nameOf; // from 1
        std::function<void(int arena)> select;
    };

    bool openUI(Sources sources);
    /// A fresh view at every opening.
    bool createUI() override;
    void reloadUIData() override;

private:
    engine::Node* makeView() override;

    Sources sources_;
};

} // namespace uicontroler
