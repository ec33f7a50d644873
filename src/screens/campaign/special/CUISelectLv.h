// The levels of a special chapter as a grid of pictures, over the level chooser; the open ones can be picked.
#pragma once

#include "data/rules/LevelType.h"
#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

class UISelectLv final : public View {
public:
    // Either function may be left empty; the view tests each before calling it.
    struct Handlers {
        std::function<void()> close;
        std::function<void(int level)> levelTouched;
    };

    explicit UISelectLv(Handlers handlers);
    static UISelectLv* createWithParam(Handlers handlers);

    // Replaces all cells. Both highestOpen and current count from one, so 0 means that no level is
    // open or marked.
    void setBattleLv(int count, int highestOpen, int current);

private:
    void touchBattleLv(int cell);

    Handlers handlers_;
    // Looked up after the View base has been constructed with the layout, so the widget can
    // already be found.
    engine::Widget* grid_ = find("Frame_101");
    // In level order: the index of a cell equals its tag.
    std::vector<Panel> cells_;
};

namespace uicontroler {

class CUISelectLv final : public Screen<CUISelectLv, UISelectLv, eUIName::SelectLv, TopLayerCUI> {
public:
    bool openUI(LevelType levelType, int chapterId, int count, int highestOpen, int current);
    // Stays set from one opening to the next until replaced, and is called before the screen
    // closes.
    void setLevelChosen(std::function<void(int level)> chosen) { levelChosen_ = std::move(chosen); }

    bool createUI() override;
    void reloadUIData() override;
    void touchCloseBtnEvent() { closeUI(); }
    void touchBattleLvEvent(int level);

private:
    engine::Node* makeView() override;

    LevelType levelType_ = LevelType::None;
    int chapterId_ = 0;
    int count_ = 0;
    int highestOpen_ = 0;
    int current_ = 0;
    std::function<void(int level)> levelChosen_;
};

} // namespace uicontroler
